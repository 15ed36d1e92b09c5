/*
 * Builds display texts from the address, call and note fields of an entry. PersonOnly is the base
 * of the name functions: its empty result means that no person is named, and the callers then fall
 * back to the company or leave the person out. Lists of lines are filled without checks first and
 * cleared of empty lines at the end.
 */
#include "rvdb/format/NameFormat.h"

#include "res/Strings.h"
#include "res/ids/Records.h"
#include "rvos/Wording.h"

namespace {

QString PersonOnly(const AddressFields& address, NameOrder order)
{
    // An initial alone names no person, so an address with only "B" and a company counts as the
    // company's.
    if (address.last.isEmpty() && address.first.isEmpty())
        return {};
    // Only a single letter gets a full stop: "B" becomes "B.", while "B." and "Jo" are just
    // trimmed.
    const bool isBareLetter = address.initial.size() == 1 && address.initial.front().isLetter();
    const QString given =
        RvosJoinFilled({address.first, isBareLetter ? address.initial + u'.' : address.initial.trimmed()}, u" ");
    return order == NameOrder::LastNameFirst ? RvosJoinFilled({address.last, given}, u", ")
                                             : RvosJoinFilled({given, address.last}, u" ");
}

} // namespace

QString RvdbFormatPersonName(const AddressFields& address, NameOrder order)
{
    const QString person = PersonOnly(address, order);
    return person.isEmpty() ? address.company : person;
}

QString RvdbEntryTypeName(EntryType type)
{
    static const QStringList kNames = LoadString(Str::EntryTypeNames).split(u'|');
    // The list follows the numeric values of EntryType; value() gives an empty text for a number
    // outside it.
    return kNames.value(static_cast<int>(type));
}

QString RvdbFormatEntryTitle(const EntryRecord& entry)
{
    QString title = entry.other.subject;
    if (entry.IsAddress())
        title = RvdbFormatPersonName(entry.address, NameOrder::FirstNameFirst);
    else if (entry.IsPhoneCall())
        title = entry.call.party.isEmpty() ? RvdbFormatPhoneNumber(entry.call.phone) : entry.call.party;
    return title.isEmpty() ? entry.notes.FirstLine() : title;
}

QStringList RvdbFormatPostalAddress(const PostalAddress& address)
{
    QStringList lines(address.lines.begin(), address.lines.end());
    lines << RvosCityLine(address.city, address.state, address.zip, u" ") << address.country;
    lines.removeAll(QString());
    return lines;
}

QStringList RvdbFormatAddress(const AddressFields& address, AddressHeading heading, bool showAddress)
{
    const QString person = PersonOnly(address, NameOrder::FirstNameFirst);
    // When only one of the two is set it is the heading already, so neither is repeated below.
    const bool hasBoth = !person.isEmpty() && !address.company.isEmpty();

    QStringList lines;
    if (hasBoth && heading == AddressHeading::Company)
        lines += person;
    if (showAddress)
        lines += address.title;
    if (hasBoth && heading == AddressHeading::Person)
        lines += address.company;
    if (showAddress)
        lines += RvdbFormatPostalAddress(address.work.IsEmpty() ? address.home : address.work);
    lines.removeAll(QString());
    return lines;
}

QString RvdbPrepareSpecialText(const EntryRecord& entry)
{
    const QString names =
        RvosJoinFilled({PersonOnly(entry.address, NameOrder::LastNameFirst), entry.address.company}, u", ");
    return RvosJoinFilled({names, entry.notes.text}, u": ");
}
