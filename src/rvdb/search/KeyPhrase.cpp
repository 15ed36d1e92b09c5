#include "rvdb/KeyPhrase.h"

#include "rvdb/Database.h"
#include "rvdb/format/PhoneNumber.h"
#include "rvdb/index/Catalog.h"
#include "rvdb/search/FieldScan.h"
#include "rvdb/search/Words.h"
#include "rvdb/store/EntryTable.h"
#include "rvdb/store/FieldValues.h"
#include "rvdb/store/Store.h"
#include "rvos/Text.h"

#include <sqlite3.h>

#include <algorithm>

namespace {

constexpr std::size_t kMaxRetests = 4096;

// Words hold only letters and digits, so within quotes none can be an operator.
QString IndexQuery(const QStringList& words, MNKeyPhrase::Match match)
{
    const QString close = match == MNKeyPhrase::Match::WordBeginnings ? "\"* " : "\" ";
    return u'"' + words.join(close + u'"') + close;
}

// Calls `text` for each text field that a word search looks at, and `phone` for each number, by the type of entry.
void VisitAddressTexts(auto& record, const auto& text, const auto& phone)
{
    auto& address = record.address;
    for (auto* field : {&address.salutation, &address.first, &address.initial, &address.last, &address.nickname,
                        &address.title, &address.company})
        text(*field);
    for (auto* place : {&address.work, &address.home}) {
        for (auto* field : {&place->lines[0], &place->lines[1], &place->lines[2], &place->city, &place->state,
                            &place->zip, &place->country})
            text(*field);
    }
    for (auto& email : address.emails)
        text(email.address);
    std::ranges::for_each(address.phones, phone);
}

void VisitCallTexts(auto& record, const auto& text, const auto& phone)
{
    text(record.call.party);
    phone(record.call.phone);
}

void VisitOtherTexts(auto& record, const auto& text, const auto&)
{
    text(record.other.subject);
}

void VisitCommonTexts(auto& record, const auto& text)
{
    std::ranges::for_each(record.custom, text);
    text(record.notes.text);
}

// A number is found as it is shown, and as its bare digits too.
void VisitSearchedTexts(const EntryRecord& record, const auto& text)
{
    const auto phone = [&](const PhoneRow& row) {
        text(row.number);
        text(row.extension);
        if (row.HasAreaCodeForm())
            text(RvdbFormatPhoneNumber(row));
    };
    if (record.IsAddress())
        VisitAddressTexts(record, text, phone);
    else if (record.IsPhoneCall())
        VisitCallTexts(record, text, phone);
    else
        VisitOtherTexts(record, text, phone);
    VisitCommonTexts(record, text);
}

// All the words, as bits of the `found` of FindWords. A phrase of kMaxLength characters has fewer words than the bits.
std::uint64_t AllOf(const QStringList& words)
{
    return (std::uint64_t{2} << (words.size() - 1)) - 1;
}

QByteArrayView Utf8Of(sqlite3_value* value)
{
    return {reinterpret_cast<const char*>(sqlite3_value_text(value)), sqlite3_value_bytes(value)};
}

// holds_words(words, whole words, n, n numbers, texts): whether the texts hold every one of the words, which are as
// WordsOf makes them, with a blank between them. Each number is found as it is shown too. TestEntry does the same.
void HoldsWords(sqlite3_context* context, int count, sqlite3_value** values)
{
    constexpr int kFirstNumber = 3;
    if (count < kFirstNumber) {
        sqlite3_result_error(context, "holds_words takes the words, whether whole, and the count of numbers", -1);
        return;
    }
    try {
        // Parsed once for the whole query, which binds the same words for every row.
        auto* words = static_cast<QStringList*>(sqlite3_get_auxdata(context, 0));
        std::unique_ptr<QStringList> parsed;
        if (!words) {
            parsed = std::make_unique<QStringList>(QString::fromUtf8(Utf8Of(values[0])).split(u' '));
            words = parsed.get();
        }
        const bool wholeWords = sqlite3_value_int(values[1]) != 0;
        const int numbers = std::clamp(sqlite3_value_int(values[2]), 0, count - kFirstNumber);
        const std::uint64_t all = AllOf(*words);
        std::uint64_t found = 0;
        for (int text = kFirstNumber + numbers; text < count && found != all; ++text)
            FindWords(Utf8Of(values[text]), *words, wholeWords, found);
        for (int number = kFirstNumber; number < kFirstNumber + numbers && found != all; ++number) {
            if (const QByteArrayView digits = Utf8Of(values[number]); !digits.isEmpty())
                FindWords(RvdbFormatPhoneNumber({.number = QString::fromUtf8(digits)}), *words, wholeWords, found);
        }
        sqlite3_result_int(context, found == all ? 1 : 0);
        if (parsed)
            sqlite3_set_auxdata(context, 0, parsed.release(),
                                [](void* list) { delete static_cast<QStringList*>(list); });
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    }
}

// The entries from ?3 to ?4 that hold the words ?1, as whole words when ?2, in the texts that their type has.
std::string HoldsWordsQuery()
{
    const EntryRecord record;
    const auto column = [&](const auto& field) { return EntryTable::ColumnOf(record, &field); };
    const auto test = [&](const auto& visit) {
        int numbers = 0;
        std::string shown;
        std::string texts;
        const auto text = [&](const QString& field) { texts += ", " + column(field); };
        const auto phone = [&](const PhoneRow& row) {
            text(row.number);
            text(row.extension);
            shown +=
                ", CASE WHEN ifnull(" + column(row.isWholeText) + ", 0) THEN NULL ELSE " + column(row.number) + " END";
            ++numbers;
        };
        visit(record, text, phone);
        VisitCommonTexts(record, text);
        return "holds_words(?1, ?2, " + std::to_string(numbers) + shown + texts + ")";
    };
    const auto type = [](EntryType type) { return std::to_string(ToStored(type)); };
    return "SELECT id FROM entries WHERE id BETWEEN ?3 AND ?4 AND CASE type WHEN " + type(EntryType::Address) +
           " THEN " + test([](const auto&... parts) { VisitAddressTexts(parts...); }) + " WHEN " +
           type(EntryType::PhoneCall) + " THEN " + test([](const auto&... parts) { VisitCallTexts(parts...); }) +
           " ELSE " + test([](const auto&... parts) { VisitOtherTexts(parts...); }) + " END";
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
    MNEntrySet untested; // those that the index lacks, or that changed since the last search
    Status status = database.Look([&] {
        const ChangeLog& log = database.Catalog().Log();
        found.version = log.Current();
        if (auto changed = log.Since(mFound ? mFound->version : ChangeLog::kNever, kMaxRetests)) {
            found.entries = mFound->entries;
            std::ranges::for_each(*changed, [&](EntryId id) { untested.Add(id); });
            return Status::Ok;
        }
        for (SqlQuery row = store.Query("SELECT rowid FROM words(?)", IndexQuery(mWords, mMatch)); row.Step();)
            found.entries.Add(row.Int(0));
        for (SqlQuery row = store.Query("SELECT entry FROM words_pending"); row.Step();)
            untested.Add(row.Int(0));
        return Status::Ok;
    });

    // SQLite tests the texts where they lie, and only of the entries that are still there.
    static const std::string query = HoldsWordsQuery();
    const QString words = mWords.join(u' ');
    MNEntrySet hits;
    const auto scan = [&](EntryId first, EntryId last) {
        store.DefineFunction("holds_words", HoldsWords);
        for (SqlQuery row = store.Query(query, words, mMatch == Match::WholeWords, first, last); row.Step();) {
            if (untested.Contains(row.Int(0)))
                hits.Add(row.Int(0));
        }
    };
    if (!Failed(status))
        status = ScanInSteps(database, untested, scan, feedback);
    if (Failed(status))
        return status;
    found.entries.Subtract(untested);
    found.entries.Union(hits);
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
    const std::uint64_t all = AllOf(mWords);
    std::uint64_t found = 0;
    VisitSearchedTexts(record, [&](const QString& text) {
        if (found != all)
            FindWords(text, mWords, mMatch == Match::WholeWords, found);
    });
    return found == all;
}

QString RvdbCollectEntryText(const EntryRecord& record)
{
    QString text;
    VisitSearchedTexts(record, [&](const QString& field) {
        if (!field.isEmpty())
            text.append(field).append(u'\n');
    });
    return text;
}
