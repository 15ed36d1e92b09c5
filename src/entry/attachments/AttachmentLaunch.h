// Opens an attached file, with its own command or through the desktop, and says why that failed.
#pragma once

#include "res/Ids.h"

struct MNAttachment;

enum class LaunchResult {
    OutOfResources = 0,
    Failed = 1,
    FileNotFound = 2,
    PathNotFound = 3,
    TooManyFiles = 4,
    AccessDenied = 5,
    SeparateSegments = 6,
    NotEnoughMemory = 8,
    WrongVersion = 10,
    InvalidProgram = 11,
    OtherSystem = 12,
    OldSystem = 13,
    UnknownType = 14,
    RealMode = 15,
    SecondInstance = 16,
    Compressed = 19,
    InvalidLibrary = 20,
    NeedsExtensions = 21,
    NoAssociation = 31,
    Started = 32,
};

/// The command and the parameters are split into words; the file name is always one argument.
LaunchResult LaunchAttachment(const MNAttachment& attachment);

/// What to tell the user of any result but Started.
StrId LaunchMessage(LaunchResult result);
