// How the setup dialogs take hold of the records that they are going to change.
#pragma once

#include "rvos/Status.h"

#include <source_location>

inline constexpr int kSetupLockTries = 3;

/// Check() for the locked read with which a dialog opens: that somebody else is at work is only information.
bool CheckLockedRead(Status status, std::source_location where = std::source_location::current());
