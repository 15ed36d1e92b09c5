// An address's phone numbers as the lists show and print them.
#pragma once

#include <QStringList>

class MNEntry;

/// The numbers that are set, each after its label.
QStringList RvdbFormatPhoneLines(const MNEntry& entry);
