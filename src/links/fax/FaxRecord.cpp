#include "links/fax/FaxRecord.h"

#include "rvos/Text.h"

namespace {

constexpr int kMaxSalutation = 7, kMaxName = 31, kMaxFirstName = 15, kMaxCompany = 42;
constexpr int kMaxStreet = 60, kMaxCity = 40, kMaxState = 20, kMaxZip = 15;
constexpr int kMaxPhoneText = 46, kMaxNotes = 79, kMaxEmail = 96;

const PhoneRow& RowOf(const AddressFields& address, FaxPhone phone)
{
    return address.phones[static_cast<int>(phone)];
}

QString WithExtension(const QString& number, const PhoneRow& row)
{
    return number + " X" + row.extension;
}

QString NameOrBlank(const QString& name, int length)
{
    return name.isEmpty() ? " " : RvosCopyField(name, length);
}

/// Country code, area code, number and extension.
QStringList NumberTexts(const PhoneRow& row)
{
    if (row.IsEmpty())
        return QStringList(4);
    if (row.isWholeText)
        return {"", "", WithExtension(RvdbFormatPhoneNumber(row), row), ""};
    return {"1", RvdbFormatAreaCode(row), RvdbFormatLocalNumber(row), row.extension};
}

} // namespace

QString FaxFullName(const AddressFields& address)
{
    return RvosCopyField(QString(address.last + ", " + address.first), kMaxName);
}

QString FaxCompany(const AddressFields& address)
{
    return RvosCopyField(address.company, kMaxCompany);
}

QString FaxPhoneText(const AddressFields& address, FaxPhone phone)
{
    static const QStringList kWords{"Office", "Fax", "Home", "Car"};
    const PhoneRow& row = RowOf(address, phone);
    if (row.IsEmpty())
        return {};
    const QString number = row.isWholeText
                               ? RvdbFormatPhoneNumber(row)
                               : QString("[1] (%1) %2").arg(RvdbFormatAreaCode(row), RvdbFormatLocalNumber(row));
    return RvosCopyField(WithExtension(kWords[static_cast<int>(phone)] + u' ' + number, row), kMaxPhoneText);
}

QStringList FaxEntireRecord(const EntryRecord& entry)
{
    const AddressFields& address = entry.address;
    const PostalAddress& work = address.work;
    QStringList texts;
    texts << RvosCopyField(address.salutation, kMaxSalutation) << NameOrBlank(address.last, kMaxName)
          << NameOrBlank(address.first, kMaxFirstName) << FaxCompany(address);
    texts << RvosCopyField(work.lines[0], kMaxStreet) << RvosCopyField(work.lines[1], kMaxStreet)
          << RvosCopyField(work.city, kMaxCity) << RvosCopyField(work.state, kMaxState)
          << RvosCopyField(work.zip, kMaxZip);
    texts << "" << RvosCopyField(entry.notes.text, kMaxNotes) << "";
    texts << NumberTexts(RowOf(address, FaxPhone::Office)) << "F" << NumberTexts(RowOf(address, FaxPhone::Fax));
    texts << QStringList(3) << RvosCopyField(address.emails[0].address, kMaxEmail) << QStringList(4);
    return texts;
}
