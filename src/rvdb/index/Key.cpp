/*
 * Builds and compares the keys by which entries are ordered. The number decides first, then the
 * text, then the entry. Keys made from text share the number 0, and keys made from a date leave
 * the text empty.
 */
#include "rvdb/Key.h"

#include "rvdb/index/SortKeys.h"
#include "rvos/Text.h"

#include <utility>

MNKey::MNKey(std::int64_t number, QByteArray text, EntryId entry)
    : mNumber(number), mText(std::move(text)), mEntry(entry)
{
}

MNKey MNKey::Highest()
{
    return {std::numeric_limits<std::int64_t>::max(), {}, kNoEntry};
}

MNKey MNKey::FromText(const QString& text)
{
    return {0, RvosFoldText(QStringView(text).trimmed()).toUtf8(), kNoEntry};
}

MNKey MNKey::FromDate(un_date_time day)
{
    return {DateKeyOf(day.WithoutTime()), {}, kNoEntry};
}

MNKey MNKey::FromDateReverse(un_date_time day)
{
    // The extra one puts the key behind all entries with the same date number, whatever their text
    // and entry.
    return {DateKeyOf(day.WithMinutes(kMinutesPerDay)) + 1, {}, kNoEntry};
}

QString MNKey::GetData() const
{
    return mNumber == 0 ? QString::fromUtf8(mText).section(QLatin1Char(kKeySeparator), 0, 0) : QString();
}

un_date_time MNKey::GetDate() const
{
    // Rules out text keys, which hold 0, and undated ones from 2^32 up, so the cast to 32 bits
    // loses nothing.
    const bool isDate = mNumber > 0 && mNumber < kUndatedKey;
    return isDate ? un_date_time::FromBits(static_cast<std::uint32_t>(mNumber)) : un_date_time();
}

std::strong_ordering MNKey::operator<=>(const MNKey& other) const
{
    if (mNumber != other.mNumber)
        return mNumber <=> other.mNumber;
    const int order = mText.compare(other.mText);
    return order != 0 ? order <=> 0 : mEntry <=> other.mEntry;
}
