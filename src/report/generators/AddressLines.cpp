/*
 * Chooses between an entry's work and home address and turns the chosen parts into lines of text.
 * The choice and the layout are separate steps: the functions that build lines take the address
 * they are told to and do not fall back to the other one. Labels follow the cells of an address
 * format, with each field appended to the last line of a growing list, while list columns use a
 * fixed order of name, work and home. Nothing is kept between calls.
 */
#include "report/generators/AddressLines.h"

#include "rvdb/labels/AddressCustomization.h"
#include "rvos/Text.h"
#include "rvos/Wording.h"

namespace {

constexpr int kMaxLabelLine = 54;
constexpr int kMaxListLine = 45;

WhichAddress OtherThan(WhichAddress which)
{
    return which == WhichAddress::Work ? WhichAddress::Home : WhichAddress::Work;
}

// Title and company belong to the work address, so they come out empty for a home one. Street and
// punctuation have no case here because AppendField deals with them itself.
QString FieldText(eAddressFieldID field, const AddressFields& address, WhichAddress which)
{
    const PostalAddress& postal = PostalAddressOf(address, which);
    switch (field) {
    case eAddressFieldID::Last:
        return address.last;
    case eAddressFieldID::First:
        return address.first;
    case eAddressFieldID::Initial:
        return address.initial.trimmed();
    case eAddressFieldID::Salutation:
        return address.salutation.trimmed();
    case eAddressFieldID::Nickname:
        return address.nickname;
    case eAddressFieldID::Title:
        return which == WhichAddress::Work ? address.title : QString();
    case eAddressFieldID::Company:
        return which == WhichAddress::Work ? address.company : QString();
    case eAddressFieldID::City:
        return postal.city;
    case eAddressFieldID::State:
        return postal.state;
    case eAddressFieldID::Zip:
        return postal.zip;
    case eAddressFieldID::Country:
        return postal.country;
    default:
        return {};
    }
}

// The first street line that is set continues the current line; each further one has a line of its own.
void AppendStreet(QStringList& lines, const PostalAddress& postal)
{
    bool first = true;
    for (const QString& street : postal.lines) {
        if (street.isEmpty())
            continue;
        // exchange returns the old value, so only the first filled street skips the new line.
        // Appended to an empty line, the streets "", "A", "B" give the two lines "A" and "B".
        if (!std::exchange(first, false))
            lines.emplace_back();
        lines.last() += street;
    }
}

// Adds one layout field to the last line, so `lines` must not be empty.
void AppendField(QStringList& lines, eAddressFieldID field, const AddressFields& address, WhichAddress which,
                 Names names)
{
    // A field left empty adds no second blank, so that a missing initial leaves no gap.
    QString& line = lines.last();
    const bool started = !line.isEmpty();
    // Punctuation closes up to the text before it and is dropped at the start of a line. "Boston"
    // followed by an empty state leaves "Boston ", and a comma then makes that "Boston,".
    if (field == eAddressFieldID::Comma || field == eAddressFieldID::Period) {
        if (started) {
            if (line.endsWith(u' '))
                line.chop(1);
            line += field == eAddressFieldID::Comma ? u',' : u'.';
        }
        return;
    }
    if (started && !line.endsWith(u' '))
        line += u' ';
    // AppendStreet may grow the list and so invalidate `line`, hence lines.last() is fetched
    // afresh below. The comparison relies on the order of the enum: fields up to Company count as
    // names and are left out for Omit. Street is tested first and so is printed in either case.
    if (field == eAddressFieldID::Street)
        AppendStreet(lines, PostalAddressOf(address, which));
    else if (names == Names::Include || field > eAddressFieldID::Company)
        lines.last() += FieldText(field, address, which);
}

QStringList ListedAddress(const PostalAddress& postal)
{
    QStringList lines(postal.lines.begin(), postal.lines.end());
    lines << RvosCityLine(postal.city, postal.state, postal.zip, u"  ") << postal.country;
    lines.removeAll(QString());
    return lines;
}

} // namespace

const PostalAddress& PostalAddressOf(const AddressFields& address, WhichAddress which)
{
    return which == WhichAddress::Work ? address.work : address.home;
}

bool HasAddress(const AddressFields& address, WhichAddress which)
{
    return !PostalAddressOf(address, which).IsEmpty();
}

bool HasPersonName(const AddressFields& address)
{
    return !address.last.isEmpty() || !address.first.isEmpty();
}

// The other address is returned without a test of its own, so with both empty a wish for Home
// gives Work.
WhichAddress ChooseMergeAddress(const AddressFields& address, WhichAddress wanted)
{
    return HasAddress(address, wanted) ? wanted : OtherThan(wanted);
}

// Without a last or first name the result is Work even if that address is empty. With a name and
// both addresses empty the wish stands, unlike in ChooseMergeAddress.
WhichAddress ChooseMailingAddress(const AddressFields& address, WhichAddress wanted)
{
    if (!HasPersonName(address))
        return WhichAddress::Work;
    return HasAddress(address, OtherThan(wanted)) ? ChooseMergeAddress(address, wanted) : wanted;
}

QStringList BuildAddressLines(const RVAddressCustomization& formats, WhichAddress which, Names names,
                              const AddressFields& address)
{
    const RVAddressFormat& format = formats.FormatOrDefault(address.formatId);
    QStringList lines;
    for (int line = 0; format.GetLayoutCell(line, 0); ++line) {
        // A row whose fields all came out empty is reused by the next row, so no gap appears in
        // the middle of a label. Only the last line can remain empty.
        if (lines.isEmpty() || !lines.last().isEmpty())
            lines.emplace_back();
        for (int position = 0; const auto field = format.GetLayoutCell(line, position); ++position)
            AppendField(lines, *field, address, which, names);
    }
    for (QString& line : lines)
        line = RvosCopyField(line, kMaxLabelLine);
    return lines.mid(0, kMostAddressLines);
}

QStringList formatAddrBook(const AddressFields& address, ListedParts parts)
{
    QStringList lines;
    if (parts.names) {
        const QString title = parts.work ? address.title : QString();
        const QString person = RvosJoinFilled({address.last, address.first}, u", ");
        // Without a person the company leads and the title follows it. The title needs the work
        // part to be listed, the company does not.
        lines =
            HasPersonName(address) ? QStringList{person, title, address.company} : QStringList{address.company, title};
        lines.removeAll(QString());
    }
    const QStringList work = parts.work ? ListedAddress(address.work) : QStringList();
    const QStringList home = parts.home ? ListedAddress(address.home) : QStringList();
    lines << work;
    // The separating line is added only between two addresses that both have something to show.
    if (!work.isEmpty() && !home.isEmpty())
        lines << " ";
    lines << home;
    for (QString& line : lines)
        line = RvosCopyField(line, kMaxListLine);
    return lines;
}
