/*
 * Carries out the commands on entries, working on the whole selection or on its only entry.
 * Modifying several entries, deleting, finishing and duplicating first save the note of the view,
 * and stop if that fails. Deleting and finishing differ only in their questions and in the
 * operation they hand to ChangeSelectedEntries, which runs it over the selection, reports failures
 * and refreshes the window. Copying changes just an entry in memory and writes nothing back.
 */
#include "app/bars/MainRibbon.h"
#include "app/frame/Frame.h"
#include "entry/EntryModify.h"
#include "entry/links/LinkToDialog.h"
#include "platform/CursorScope.h"
#include "platform/Sound.h"
#include "res/Strings.h"
#include "res/ids/Commands.h"
#include "res/ids/Shell.h"
#include "rvdb/Entry.h"
#include "rvos/Errors.h"
#include "views/WorkHomeQuestionDialog.h"
#include "workspace/NoteOfView.h"
#include "workspace/SelectionMgr.h"
#include "workspace/Workspace.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

/// About one occurrence of a recurring entry the engine asks a question of its own.
bool EngineAsksAboutDeleting(const MNSelectionMgr& selection)
{
    return selection.Count() == 1 && selection.FlaggedCount() == 1 && selection.CountOf(EntryType::Address) == 0 &&
           selection.CountOf(EntryType::Note) == 0;
}

} // namespace

void RVFrame::BindEntryCommands()
{
    Bind(Cmd::AddEntry, &RVFrame::CmAddEntryPopup);
    Bind(Cmd::ModifyEntry, &RVFrame::CmModifyEntries);
    Bind(Cmd::DeleteEntry, &RVFrame::CmDeleteEntries);
    Bind(Cmd::FinishEntry, &RVFrame::CmFinishEntries);
    Bind(Cmd::DuplicateEntry, &RVFrame::CmDuplicateEntry);
    Bind(Cmd::Copy, &RVFrame::CmCopyEntryToClipboard);
    Bind(Cmd::LinkEntry, &RVFrame::CmEstablishLink);
    BindToView(Cmd::SelectAll, &ListView::SelectAll);
    BindToView(Cmd::GrowShrinkText, &ListView::CmToggleNote);
}

// Gives kNoEntry both for an empty selection and for several entries, so callers need a single
// test for either case.
EntryId RVFrame::OnlySelectedEntry()
{
    const MNSelectionMgr& selection = CurrentSelection();
    return selection.Count() == 1 ? selection.FindSelectedEntry() : kNoEntry;
}

void RVFrame::CmAddEntryPopup()
{
    mRibbon->ShowAddMenu();
}

void RVFrame::CmModifyEntries()
{
    const int count = CurrentSelection().Count();
    if (count == 0) {
        Beep();
    } else if (count == 1) {
        // A single entry is opened without a confirming question; only a larger selection asks
        // first.
        MNEntryModify::ModifyEntry(OnlySelectedEntry());
    } else if (AreYouSure(EntryAction::Modify, count) && !Failed(SaveNoteOfView())) {
        MNEntryModify::ModifySelection();
        activateWindow(); // the editor and its progress box close together, which can leave no window active
        Refresh();
    }
}

void RVFrame::CmDeleteEntries()
{
    const MNSelectionMgr& selection = CurrentSelection();
    if (!mViews.CurrentView() || selection.Count() == 0) {
        Beep();
        return;
    }
    // Spares the user a second question where the engine asks its own. Two or more entries are
    // always confirmed here, even when all of them are flagged.
    if (!EngineAsksAboutDeleting(selection) && !AreYouSure(EntryAction::Delete, selection.Count()))
        return;

    // One pass object is shared by all the deletions of this command, so it is made outside the
    // operation and captured by reference.
    DeletePass pass;
    ChangeSelectedEntries(EntryAction::Delete, [&pass](MNEntry& entry) {
        const Status status = entry.Delete(pass);
        return status == Status::Cancelled ? Status::Ok : status; // an entry that the user spares is no failure
    });
}

void RVFrame::CmFinishEntries()
{
    if (!mViews.CurrentView())
        Beep();
    else if (AreYouSure(EntryAction::Finish, CurrentSelection().Count()))
        ChangeSelectedEntries(EntryAction::Finish, &MNEntry::Finish);
}

// Runs the operation on each selected entry through one MNEntry object, which is unlocked after
// the pass. Failures are counted rather than shown singly: if 2 of 5 entries fail, one message
// reports 2. The selection is cleared in either case.
void RVFrame::ChangeSelectedEntries(EntryAction action, const EntryOperation& operation)
{
    // Nothing has been touched yet, so a failed save leaves the entries and the selection as they
    // were.
    if (Failed(SaveNoteOfView()))
        return;
    MNEntry entry(CurrentDatabase());
    const int failures = CurrentSelection().ForEach(entry, operation);
    entry.Unlock();

    DetermineRefreshStatus(nullptr);
    if (failures > 0)
        FailureMsg(action, failures);
    CurrentSelection().ClearSelection();
    Refresh();
}

void RVFrame::CmDuplicateEntry()
{
    const EntryId id = OnlySelectedEntry();
    if (!mViews.CurrentView() || id == kNoEntry) {
        Beep();
        return;
    }
    // Lives until the method returns, so the cursor also covers the refresh.
    const CursorScope hourglass;
    const QString doing = LoadString(Str::DuplicatingEntry);
    MNEntry entry(CurrentDatabase());
    // Each step runs only if those before it succeeded, so a copy is written only after a good
    // read and duplication. The refresh below follows in any case.
    if (!Failed(SaveNoteOfView()) && Check(entry.Read(id), doing) && Check(entry.Duplicate(), doing))
        Check(entry.Write(), doing);
    Refresh();
}

void RVFrame::CmCopyEntryToClipboard()
{
    const EntryId id = OnlySelectedEntry();
    MNEntry entry(CurrentDatabase());
    if (id == kNoEntry || !Check(entry.Read(id), LoadString(Str::ReadingEntry)))
        return;

    // A reference into the entry held in memory. Blanking an address here affects only the
    // clipboard text, since the entry is never written.
    AddressFields& address = entry.Record().address;
    if (!address.work.IsEmpty() && !address.home.IsEmpty()) {
        WorkOrHome chosen = WorkOrHome::Work;
        // Choosing Home empties the work address, and the reverse. If the question is not answered
        // with OK, both addresses stay and the text is still copied.
        if (MNWorkHomeQuestionDlg(chosen, this).Execute() == Ctl::Ok)
            (chosen == WorkOrHome::Work ? address.home : address.work) = {};
    }
    QGuiApplication::clipboard()->setText(entry.GetClipboardText());
}

void RVFrame::CmEstablishLink()
{
    // The command is a toggle: given while the link dialog is open, it closes it.
    if (mEditors.OpenLinkDialog()) {
        mEditors.CloseLinkDialog();
        return;
    }
    const EntryId id = OnlySelectedEntry();
    if (id == kNoEntry) {
        RVErrorRecord::ShowMessage(Str::SelectOnlyOneEntry, Box::Information);
        return;
    }
    // The id is fetched before this, since OnlySelectedEntry would find nothing afterwards.
    CurrentSelection().ClearSelection();
    (new MNLinkToDialog(this, id))->Create();
}
