#include "admin/translate/Translator.h"

#include "res/Strings.h"
#include "res/ids/Translation.h"
#include "rvdb/Database.h"
#include "rvos/Errors.h"

#include <span>
#include <utility>

namespace {

constexpr std::size_t kEntriesPerCommit = 1000;
constexpr int kMaxKeyValue = 39;
constexpr int kMaxNotes = 61377;

QString ComposeNotes(const SourceRecord& record, const QString& categoryLines)
{
    const QString& note = record.entry.notes.text;
    const bool isSetApart = record.setsNoteApart && !categoryLines.isEmpty() && !note.isEmpty();
    return record.notesHeading + categoryLines + (isSetApart ? u'\n' + note + u'\n' : note);
}

} // namespace

Translator::Translator(MNDatabase& database, KeyAssignment assignment)
    : mDatabase(database), mAssignment(std::move(assignment))
{
}

void Translator::Run(SourceReader& reader, RVTaskFeedbackProtocol& feedback)
{
    const Status status = TranslateAll(reader, feedback);
    Check(status, FormatString(Str::TranslationStopped, mAdded));
    for (const StrId fault : reader.Faults())
        RVErrorRecord::ShowMessage(fault, Box::Information);
}

Status Translator::TranslateAll(SourceReader& reader, RVTaskFeedbackProtocol& feedback)
{
    // Each category and each batch would be refused in turn, and the user told as often.
    if (const Status refused = mDatabase.RefuseIfReadOnly(); Failed(refused))
        return refused;
    const RecordLock keepsCategories = mDatabase.WhoCat().LockForAssign(WhoCatSort::Category);
    if (!keepsCategories)
        return Status::Locked;

    while (std::optional<SourceRecord> record = reader.Next()) {
        mBatch.push_back(MakeEntry(std::move(*record)));
        if (mBatch.size() == kEntriesPerCommit) {
            if (const Status status = WriteBatch(); Failed(status))
                return status;
        }
        if (Failed(feedback.ReportProgress(reader.Done(), reader.Total())))
            break;
    }
    return WriteBatch();
}

EntryRecord Translator::MakeEntry(SourceRecord record)
{
    EntryRecord& entry = record.entry;
    for (std::size_t key = 0; key < mAssignment.size(); ++key) {
        if (const std::optional<int> field = mAssignment[key])
            entry.custom[*field] = record.keys.value(static_cast<qsizetype>(key)).left(kMaxKeyValue);
    }
    const QString categoryLines = SetCategories(entry, record.categories);
    entry.notes.text = ComposeNotes(record, categoryLines).left(kMaxNotes);
    return std::move(entry);
}

QString Translator::SetCategories(EntryRecord& entry, const std::vector<SourceCategory>& categories)
{
    QString lines;
    for (const SourceCategory& category : categories) {
        if (const std::optional<WhoCatId> item = lines.isEmpty() ? AddCategory(category) : std::nullopt)
            entry.categories.Set(*item);
        else
            lines += category.code + " - " + category.description + u'\n';
    }
    return lines;
}

// Each record asks again for a code that could not be added before: the list may have room by now.
std::optional<WhoCatId> Translator::AddCategory(const SourceCategory& category)
{
    if (const auto known = mCategories.find(category.code); known != mCategories.end())
        return known->second;
    const WhoCatKind kind = mDatabase.IsNetworked() ? WhoCatKind::SharedCatName : WhoCatKind::PersonalCatName;
    const AddItemResult added = mDatabase.WhoCat().AddItem(kind, {category.code, category.description});
    if (added.status != Status::Ok && added.status != Status::Duplicate)
        return std::nullopt;
    mCategories.emplace(category.code, added.item);
    return added.item;
}

// A batch is written in one transaction. When that fails, its records are written one at a time up to the one that
// fails, so that every entry read before it stays, as if each had been written as soon as it was read.
Status Translator::WriteBatch()
{
    std::vector<EntryRecord> batch = std::exchange(mBatch, {});
    if (batch.empty())
        return Status::Ok;
    if (const Status status = mDatabase.AddEntries(batch); !Failed(status)) {
        mAdded += batch.size();
        return status;
    }
    for (EntryRecord& record : batch) {
        if (const Status status = mDatabase.AddEntries(std::span(&record, 1)); Failed(status))
            return status;
        ++mAdded;
    }
    return Status::Ok;
}
