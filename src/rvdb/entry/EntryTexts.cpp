// MNEntry: the texts that describe it.
#include "res/Strings.h"
#include "res/ids/Records.h"
#include "rvdb/Database.h"
#include "rvdb/Entry.h"
#include "rvdb/format/NameFormat.h"

namespace {

// Paragraphs, as lists of lines.
using Paragraphs = QList<QStringList>;

// Gives three paragraphs: person with main address, second address, and contacts. Parts that do
// not apply stay empty, and GetClipboardText drops them.
Paragraphs AddressParagraphs(const MNDatabase& database, const AddressFields& address)
{
    const QString name = RvdbFormatPersonName(address, NameOrder::FirstNameFirst);
    // A salutation alone does not make a person; without a first or last name the line stays
    // empty.
    const bool hasPerson = !address.last.isEmpty() || !address.first.isEmpty();
    QStringList first{hasPerson ? (address.salutation + u' ' + name).trimmed() : QString(), address.title,
                      address.company};
    // The home address moves up when there is no work address. The second paragraph below is then
    // empty, so it does not appear twice.
    first += RvdbFormatPostalAddress(address.work.IsEmpty() ? address.home : address.work);

    QStringList contacts;
    for (int row = 0; row < kPhoneRows; ++row)
        contacts += database.FormatPhoneListText(address.phones[row], row);
    for (const EmailRow& email : address.emails)
        contacts += email.address.trimmed();
    return {first, address.work.IsEmpty() ? QStringList() : RvdbFormatPostalAddress(address.home), contacts};
}

// A time without a date is not shown. Trimming removes the space that is left when the time text
// is empty.
QString DateAndTime(const MNDatabase& database, un_date_time when)
{
    return when.HasDate() ? (database.FormatDate(when) + u' ' + database.FormatTime(when.Minutes())).trimmed()
                          : QString();
}

// Missing values become empty lines, so the order stays fixed here and the caller removes the
// gaps.
QStringList CallLines(const MNDatabase& database, const EntryRecord& record)
{
    // The duration formatter counts in tenths of a minute: a call of 90 minutes passes 900 and
    // reads "1:30 hr".
    constexpr std::int64_t kTenths = 10;
    const CallFields& call = record.call;
    return {DateAndTime(database, record.date),
            call.party.isEmpty() ? QString()
                                 : FormatString(call.incoming ? Str::CallFromParty : Str::CallToParty, call.party),
            RvdbFormatPhoneNumber(call.phone),
            call.minutes > 0 ? RvdbFormatDuration(call.minutes * kTenths) : QString(),
            database.CallStatus().GetLabel(call.status)};
}

} // namespace

// An owner number without a name reads as public.
QString MNEntry::GetOwnerText() const
{
    const QString name = mDatabase->WhoCat().NameOf(WhoOfUser(mRecord.owner));
    return name.isEmpty() ? LoadString(Str::ValuePublic) : name;
}

// The owner is passed along because the numbers of personal items mean something only together
// with their owner.
QString MNEntry::GetAssigneeText() const
{
    return mDatabase->WhoCat().ShortText(mRecord.assignees, mRecord.owner);
}

QString MNEntry::GetCategoryText() const
{
    return mDatabase->WhoCat().ShortText(mRecord.categories, mRecord.owner);
}

QString MNEntry::GetMailToText() const
{
    return mDatabase->WhoCat().ShortText(mRecord.mailTo, mRecord.owner);
}

// Joins lines with a single break and paragraphs with a blank line. It uses the notes as they are
// loaded, so notes read in part come out cut unless ReadWhole has run before.
QString MNEntry::GetClipboardText() const
{
    if (!CanView())
        return {};

    Paragraphs paragraphs;
    if (mRecord.IsAddress())
        paragraphs = AddressParagraphs(*mDatabase, mRecord.address);
    else if (mRecord.IsPhoneCall())
        paragraphs = {CallLines(*mDatabase, mRecord)};
    else
        paragraphs = {{DateAndTime(*mDatabase, mRecord.date), mRecord.other.subject}};
    // Notes form their own last paragraph for every type.
    paragraphs += QStringList{mRecord.notes.text};

    QStringList texts;
    for (QStringList& lines : paragraphs) {
        // Also matches strings that are empty but not null. An entry with no date and only a
        // subject thus starts with the subject, and a paragraph with no lines leaves no blank
        // space.
        lines.removeAll(QString());
        if (!lines.isEmpty())
            texts += lines.join(u'\n');
    }
    return texts.join("\n\n");
}
