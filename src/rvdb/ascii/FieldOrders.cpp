/*
 * Gives the text by which a line names its type and the column orders to start from, where Type
 * comes first for both types and the address order takes in the whole range of phone fields.
 */
#include "rvdb/ascii/FieldOrders.h"

QString AsciiTypeName(EntryType type)
{
    // A type other than PhoneCall gets the name of an address.
    return type == EntryType::PhoneCall ? QStringLiteral("Phone Call") : QStringLiteral("Address");
}

FieldOrders FieldOrders::Defaults()
{
    using enum FieldKind;
    FieldOrders orders;
    FieldOrder& address = orders[EntryType::Address];
    address = {Type,         Date,         AlarmTime,    LastName, FirstName, MrMrs,   Title,      Organization,
               WorkAddress1, WorkAddress2, WorkAddress3, WorkCity, WorkState, WorkZip, WorkCountry};
    for (int row = 0; row < kPhoneFields.Count(); ++row)
        address.push_back(kPhoneFields.At(row));
    address.insert(address.end(), {Text, Category});
    orders[EntryType::PhoneCall] = {Type, Date, BeginTime, ElapsedTime, NameCompany, Phone, Status, Text, Category};
    return orders;
}
