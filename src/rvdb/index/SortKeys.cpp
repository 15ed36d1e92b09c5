/*
 * Turns an entry into the texts and the number it is sorted by. Address fields are folded first,
 * then joined with kKeySeparator in the order that each key needs. Entries that are not addresses
 * get only a date key.
 */
#include "rvdb/index/SortKeys.h"

#include "rvos/Text.h"

#include <initializer_list>

namespace {

// Missing fields are left out, so that the next one takes their place.
QString Joined(std::initializer_list<QStringView> fields)
{
    QString key;
    for (const QStringView field : fields) {
        if (!key.isEmpty() && !field.isEmpty())
            key += QLatin1Char(kKeySeparator);
        key += field;
    }
    return key;
}

} // namespace

QString FoldedField(const QString& text)
{
    return text.isEmpty() ? text : RvosFoldText(QStringView(text).trimmed());
}

SortKeys SortKeysOf(const EntryRecord& record)
{
    SortKeys keys;
    keys.date = DateKeyOf(record.date);
    if (!record.IsAddress())
        return keys;

    const AddressFields& address = record.address;
    const QString person = Joined({FoldedField(address.last), FoldedField(address.first)});
    const QString company = FoldedField(address.company);
    const QString workZip = FoldedField(address.work.zip);

    keys.name = Joined({person, company});
    keys.company = Joined({company, person});
    // Name and company hold the same fields, so both are empty at once, and the work zip serves
    // for both.
    if (keys.name.isEmpty())
        keys.name = keys.company = workZip;
    // The separator is added even without a zip, so such entries sort ahead of those with one.
    keys.zip = (workZip.isEmpty() ? FoldedField(address.home.zip) : workZip) + QLatin1Char(kKeySeparator) + keys.name;
    return keys;
}

std::int64_t DateKeyOf(un_date_time date)
{
    if (!date.HasDate())
        return kUndatedKey;
    return (date.HasTime() ? date : date.WithMinutes(0)).Bits();
}
