/*
 * Hands out records one at a time: Next copies the defaults into a fresh record, lets the derived
 * class fill it in, and tries the next index when that class passes one over. The index and the
 * stop flag outlast the call, so a fault raised during one record ends the reading for later calls
 * too.
 */
#include "admin/translate/readers/SourceReader.h"

#include <algorithm>
#include <utility>

SourceReader::SourceReader(SourceDefaults defaults) : mDefaults(std::move(defaults))
{
    mDefaults.entry.address.salutation = kFiller;
}

std::optional<SourceRecord> SourceReader::Next()
{
    while (!mIsStopped && HasRecord(mDone)) {
        SourceRecord record;
        record.entry = mDefaults.entry;
        // The index moves on before the record is read, so one that is passed over still counts in
        // Done.
        if (ReadRecord(mDone++, record))
            return record;
    }
    return std::nullopt;
}

void SourceReader::Warn(StrId fault)
{
    if (std::ranges::count(mFaults, fault) == 0)
        mFaults.push_back(fault);
}

void SourceReader::Stop(StrId fault)
{
    Warn(fault);
    mIsStopped = true;
}

bool SourceReader::Require(const CompanionFile& file, StrId cannotOpen, StrId cannotRead)
{
    if (file.state == CompanionFile::State::Read)
        return true;
    // A missing companion file is reported as one that cannot be opened.
    Stop(file.state == CompanionFile::State::Unreadable ? cannotRead : cannotOpen);
    return false;
}

void SourceReader::SetPhone(EntryRecord& entry, int row, const QString& number, const QString& extension) const
{
    PhoneRow& phone = entry.address.phones[row];
    RvdbParsePhoneNumber(phone, number, mDefaults.areaCode);
    phone.extension = extension;
}

void SourceReader::SetModified(EntryRecord& entry, int year, int month, int day)
{
    if (year >= kFirstYear && year <= kLastYear && QDate::isValid(year, month, day))
        entry.modified = entry.modified.WithDateOf({year, month, day});
}

void SourceReader::SetModified(EntryRecord& entry, QStringView shortYear, QStringView month, QStringView day)
{
    constexpr int century = 1900;
    bool isNumber = false;
    const int year = shortYear.toUShort(&isNumber);
    // An empty month or day becomes 0, which QDate::isValid refuses, so the entry keeps its date.
    if (isNumber)
        SetModified(entry, century + year, month.toInt(), day.toInt());
}
