/*
 * Collects the texts of an address's filled phone rows, in row order, each formatted by the
 * entry's database.
 */
#include "rvdb/format/PhoneLines.h"

#include "rvdb/Database.h"
#include "rvdb/Entry.h"

QStringList RvdbFormatPhoneLines(const MNEntry& entry)
{
    QStringList lines;
    for (int row = 0; row < kPhoneRows; ++row) {
        if (const PhoneRow& phone = entry.Record().address.phones[row]; !phone.IsEmpty())
            lines << entry.Database().FormatPhoneListText(phone, row);
    }
    return lines;
}
