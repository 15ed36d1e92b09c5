/*
 * Carries an entry from the database into an editor and back. Opening reads it, checks the rights
 * and takes the lock, and for a recurring entry may swap in a single detached occurrence while the
 * series is kept aside. Saving then takes one of three ways: a template applied to the selection,
 * an occurrence split from its series, or a plain write.
 */
#include "entry/EntryDraft.h"

#include "entry/EntryActions.h"
#include "entry/recurrence/OccurrenceDialog.h"
#include "platform/CursorScope.h"
#include "res/Strings.h"
#include "res/ids/EntryEditor.h"
#include "res/ids/Views.h"
#include "rvdb/Database.h"
#include "rvos/Errors.h"
#include "workspace/NoteOfView.h"
#include "workspace/SelectionMgr.h"
#include "workspace/Workspace.h"

#include <utility>

namespace {

EntryType TypeOfSelection(const MNSelectionMgr& selection)
{
    // A type counts only if it covers the whole selection: 3 calls out of 3 give PhoneCall, 2 out
    // of 3 give Multiple.
    for (const EntryType type : {EntryType::Address, EntryType::PhoneCall}) {
        if (selection.CountOf(type) == selection.Count())
            return type;
    }
    return EntryType::Multiple;
}

bool RaiseEditorOf(EntryId id)
{
    OpenEditor* editor = Workspace::Current().Editors().FindEditor(id);
    if (editor) {
        editor->Window().showNormal();
        editor->Window().raise();
        editor->Window().activateWindow();
    }
    return editor != nullptr;
}

} // namespace

EntryDraft EntryDraft::ForNewEntry(MNDatabase& database, EntryType type)
{
    EntryDraft draft(database);
    draft.mEntry.InitNew(type);
    return draft;
}

EntryDraft EntryDraft::ForSelection(MNDatabase& database, const MNSelectionMgr& selection)
{
    EntryDraft draft = ForNewEntry(database, TypeOfSelection(selection));
    draft.mEntry.KeepOriginal();
    draft.mChanges.emplace();
    return draft;
}

std::optional<EntryDraft> EntryDraft::SetupEntry(MNDatabase& database, EntryId id)
{
    EntryDraft draft(database);
    if (!Check(draft.Open(id), LoadString(Str::OpeningEntry)))
        return std::nullopt;
    // Comes after any occurrence was detached, so the original is the entry that the editor really
    // shows.
    draft.mEntry.KeepOriginal();
    return draft;
}

Status EntryDraft::Open(EntryId id)
{
    // The view's note is saved before the read, so that the entry is not read without it.
    if (const Status status = SaveNoteOfView(); Failed(status))
        return status;
    if (const Status status = mEntry.Read(id); Failed(status))
        return status;

    if (!mEntry.CanView()) {
        RVErrorRecord::ShowMessage(Str::NoViewingRights, Box::Warning, Str::ProductErrorCaption);
        return Status::Cancelled;
    }
    if (!mEntry.Record().IsAddress() && !mEntry.Record().IsPhoneCall()) {
        RVErrorRecord::ShowMessage(Str::EntryTypeNotEditable, Box::Information);
        return Status::Cancelled;
    }
    mMayModify = mEntry.CanModify();
    return mMayModify ? Lock(id) : Status::Ok;
}

// An entry that one of this program's editors holds is shown there; one that the user may only view opens once more.
Status EntryDraft::Lock(EntryId id)
{
    // The first read took no lock, so the entry is read again in full along with locking it.
    const Status status = ReadForChange(mEntry, id);
    mMayModify = mEntry.IsLocked();
    if (status == Status::Locked) {
        if (RaiseEditorOf(id))
            return Status::Cancelled;
        RVErrorRecord::ShowMessage(Str::EntryInUseReadOnly, Box::Information);
        return Status::Ok;
    }

    // The follow-up of an address recurs, but the address itself is always the same one.
    const bool hasOccurrences = mEntry.Record().IsRecurring() && !mEntry.Record().IsAddress();
    return mMayModify && hasOccurrences ? AskWhichOccurrences() : status;
}

Status EntryDraft::AskWhichOccurrences()
{
    const std::optional<OccurrenceChoice> choice =
        CycDeleteDlg(mEntry, mEntry.GetOccurrenceDate(), CycDeleteDlg::Mode::Modify, nullptr).Ask();
    if (!choice)
        return Status::Cancelled;
    if (choice->scope != OccurrenceChoice::Scope::Single)
        return Status::Ok;
    mOccurrence = choice->date;

    MNEntry occurrence(mEntry.Database());
    Status status = occurrence.Read(mEntry.Id());
    if (!Failed(status))
        status = occurrence.DetachOccurrence(mOccurrence);
    // The series moves aside only once the detaching has worked. From then on StoredId answers the
    // id of the series.
    if (!Failed(status))
        mSeries = std::exchange(mEntry, std::move(occurrence));
    return status;
}

bool EntryDraft::Save()
{
    if (IsMultiple()) {
        ApplyToSelection();
        return true;
    }
    const CursorScope hourglass;
    return Check(mSeries ? WriteOccurrence() : mEntry.Write(), LoadString(Str::SavingEntry));
}

// The occurrence leaves its series and becomes an entry of its own in one step, so it is never there twice or not at
// all.
Status EntryDraft::WriteOccurrence()
{
    MNDatabase& database = mEntry.Database();
    const Status status = database.Transact([&] {
        // Each step runs only if the one before succeeded, and a failure undoes them all. Linking
        // comes last because it needs the id that the occurrence gets from being written.
        Status step = mSeries->Read(mSeries->Id());
        if (!Failed(step))
            step = mSeries->ExcludeOccurrence(mOccurrence);
        if (!Failed(step))
            step = mEntry.Write();
        return Failed(step) ? step : database.LinkEntries(mEntry.Id(), mSeries->Id());
    });

    // Once stored, the occurrence is an ordinary entry. After a failure the series stays, so that
    // saving can be tried again.
    if (!Failed(status))
        mSeries.reset();
    else if (mEntry.Record().IsStored())
        Check(mEntry.Duplicate()); // its id was undone with the rest
    return status;
}

void EntryDraft::ApplyToSelection()
{
    MNEntry entry(mEntry.Database());
    // Entries that fail are counted and reported together, and do not make Save answer false.
    const int failures =
        CurrentSelection().ForEach(entry, [this](MNEntry& selected) { return selected.ApplyTemplate(*mChanges); });
    if (failures > 0)
        Workspace::Current().Frame().FailureMsg(EntryAction::Modify, failures);
}

Status EntryDraft::Delete()
{
    // Reading the stored entry overwrites the user's changes, so they are copied first.
    const EntryRecord edited = mEntry.Record();
    if (const Status status = mEntry.Read(edited.id); Failed(status))
        return status;

    const Status status = mEntry.Delete();
    if (status == Status::Cancelled) {
        Check(ReadForChange(mEntry, edited.id));
        // The original is taken from the stored state before the edits return; the other way
        // round, the edits would pass for the original.
        mEntry.KeepOriginal();
        mEntry.Record() = edited;
    }
    return status;
}

void EntryDraft::StartAnother()
{
    mEntry.InitNew(mEntry.Type());
    // The entry before may have been read-only, which must not carry over to the new one.
    mMayModify = true;
}

void EntryDraft::StartDuplicate()
{
    Check(mEntry.Duplicate());
    mMayModify = true;
}
