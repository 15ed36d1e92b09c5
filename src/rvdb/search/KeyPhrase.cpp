#include "rvdb/KeyPhrase.h"

#include "rvdb/Database.h"
#include "rvdb/index/Catalog.h"
#include "rvdb/search/Words.h"
#include "rvdb/store/EntryTable.h"
#include "rvdb/store/Store.h"
#include "rvos/Text.h"

#include <algorithm>

namespace {

constexpr std::size_t kEntriesPerStep = 500;
constexpr std::size_t kMaxRetests = 4096;

// Words hold only letters and digits, so within quotes none can be an operator.
QString IndexQuery(const QStringList& words, MNKeyPhrase::Match match)
{
    const QString close = match == MNKeyPhrase::Match::WordBeginnings ? "\"* " : "\" ";
    return u'"' + words.join(close + u'"') + close;
}

} // namespace

bool MNKeyPhrase::ParsePhrase(const QString& text, Match match)
{
    const QString phrase = RvosCopyField(text, kMaxLength);
    const QStringList words = WordsOf(phrase).split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return false;
    mText = phrase;
    mMatch = match;
    mWords = words;
    mFound.reset();
    return true;
}

Status MNKeyPhrase::Search(MNDatabase& database, RVTaskFeedbackProtocol& feedback)
{
    if (!IsActive())
        return Status::BadArgument;

    Store& store = database.GetStore();
    Found found;
    std::vector<EntryId> untested; // those that the index lacks, or that changed since the last search
    Status status = database.Look([&] {
        const ChangeLog& log = database.Catalog().Log();
        found.version = log.Current();
        if (auto changed = log.Since(mFound ? mFound->version : ChangeLog::kNever, kMaxRetests)) {
            found.entries = mFound->entries;
            untested = std::move(*changed);
            return Status::Ok;
        }
        for (SqlQuery row = store.Query("SELECT rowid FROM words(?)", IndexQuery(mWords, mMatch)); row.Step();)
            found.entries.Add(row.Int(0));
        for (SqlQuery row = store.Query("SELECT entry FROM words_pending"); row.Step();)
            untested.push_back(row.Int(0));
        return Status::Ok;
    });

    for (std::size_t done = 0; !Failed(status) && done < untested.size();) {
        status = database.Look([&] {
            for (const std::size_t end = std::min(done + kEntriesPerStep, untested.size()); done < end; ++done) {
                const std::optional<StoredEntry> stored = EntryTable(store).Find(untested[done], ReadParts::All);
                found.entries.SetMember(untested[done], stored && TestEntry(stored->record));
            }
            return Status::Ok;
        });
        if (!Failed(status))
            status = feedback.ReportProgress(static_cast<std::int64_t>(done), std::ssize(untested));
    }
    if (!Failed(status))
        mFound = std::make_shared<const Found>(std::move(found));
    return status;
}

const MNEntrySet& MNKeyPhrase::Results() const
{
    static const MNEntrySet kNothing;
    return mFound ? mFound->entries : kNothing;
}

bool MNKeyPhrase::TestEntry(const EntryRecord& record) const
{
    if (!IsActive())
        return true;
    const QString words = WordsOf(RvdbCollectEntryText(record));
    const QString end = mMatch == Match::WholeWords ? " " : "";
    return std::ranges::all_of(mWords, [&](const QString& word) { return words.contains(u' ' + word + end); });
}

QString RvdbCollectEntryText(const EntryRecord& record)
{
    QString text;
    const auto add = [&](const auto&... fields) {
        for (const QStringView field : {QStringView(fields)...}) {
            if (!field.isEmpty())
                text.append(field).append(u'\n');
        }
    };
    // A number is found as it is shown, and as its bare digits too.
    const auto addPhone = [&](const PhoneRow& phone) {
        add(phone.number, phone.extension, phone.HasAreaCodeForm() ? RvdbFormatPhoneNumber(phone) : QString());
    };

    if (const AddressFields& address = record.address; record.IsAddress()) {
        add(address.salutation, address.first, address.initial, address.last, address.nickname, address.title,
            address.company);
        for (const PostalAddress* place : {&address.work, &address.home})
            add(place->lines[0], place->lines[1], place->lines[2], place->city, place->state, place->zip,
                place->country);
        for (const EmailRow& email : address.emails)
            add(email.address);
        std::ranges::for_each(address.phones, addPhone);
    } else if (record.IsPhoneCall()) {
        add(record.call.party);
        addPhone(record.call.phone);
    } else {
        add(record.other.subject);
    }
    std::ranges::for_each(record.custom, add);
    add(record.notes.text);
    return text;
}
