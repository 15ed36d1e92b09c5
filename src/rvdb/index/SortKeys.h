// What entries are sorted by. The keys are stored beside each entry, and compare byte by byte.
// Private to rvdb.
#pragma once

#include "rvdb/EntryRecord.h"

#include <QString>

#include <cstdint>

/// Parts the fields of a key, and sorts before every character of a name.
inline constexpr char kKeySeparator = '\x01';
inline constexpr std::int64_t kUndatedKey = std::int64_t{1} << 32;

struct SortKeys
{
    QString name;
    QString company;
    QString zip;
    std::int64_t date = kUndatedKey;
};

/// A field as it is sorted and matched: in upper case, without accents or blanks around it.
QString FoldedField(const QString& text);

SortKeys SortKeysOf(const EntryRecord& record);

/// No time of day counts as the start of the day.
std::int64_t DateKeyOf(un_date_time date);
