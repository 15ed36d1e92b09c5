// Fills an entry's names and address into a letter that holds merge codes such as [First Name].
#pragma once

#include "rvdb/EntryRecord.h"
#include "rvreport/ReportRecords.h"

/// The first line of the letter is its name, and is left out; a letter of one line stays as it is.
QString mergeEntry(const AddressFields& address, WhichAddress wanted, const QString& letter);
