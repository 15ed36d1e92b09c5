/*
 * Finds the entries that hold a phone number by a text range over the phone_numbers table, and
 * leaves out those that the catalog hides.
 */
#include "rvdb/PhoneLookup.h"

#include "rvdb/Database.h"
#include "rvdb/index/Catalog.h"
#include "rvdb/store/Store.h"

std::vector<PhoneMatch> RvdbFindPhoneNumber(MNDatabase& database, const PhoneRow& phone, PhoneMatching matching)
{
    constexpr qsizetype kLineDigits = 4;
    std::vector<PhoneMatch> matches;
    if (!phone.HasAreaCodeForm())
        return matches;

    // Near frees the last four digits, so 2125550123 searches from 2125550000 to 2125559999.
    // Otherwise nothing is freed and both bounds are the number itself.
    const qsizetype open = matching == PhoneMatching::Near ? std::min(kLineDigits, phone.number.size()) : 0;
    const QString lowest = phone.number.chopped(open) + QString(open, u'0');
    const QString highest = phone.number.chopped(open) + QString(open, u'9');

    const Status status = database.Look([&] {
        const MNEntrySet& hidden = database.Catalog().Hidden();
        SqlQuery row = database.GetStore().Query(
            "SELECT number, entry FROM phone_numbers WHERE number BETWEEN ? AND ? ORDER BY number, entry", lowest,
            highest);
        while (row.Step()) {
            PhoneMatch match;
            match.phone.number = row.Text(0);
            match.entry = row.Int(1);
            if (!hidden.Contains(match.entry))
                matches.push_back(match);
        }
        return Status::Ok;
    });
    // A failure part way through gives an empty list, not the matches read so far.
    return Failed(status) ? std::vector<PhoneMatch>() : matches;
}
