/*
 * Handles the choice of an entry's categories, assignees, mail recipients and rights, and shows a
 * short word on each. The handlers have two modes: if Changes() gives a template, choices are
 * recorded there as changes for a selection; otherwise the dialogs work on the entry itself. Each
 * handler ends in Fill, which rewrites all the summaries. Categories and assignees are chosen
 * under separate locks kept in this object, and mail recipients share the assignee lock.
 */
#include "entry/fields/AssignmentBlock.h"

#include "res/Strings.h"
#include "res/ids/EntryEditor.h"
#include "rvdb/Database.h"
#include "rvos/Errors.h"
#include "rvos/Text.h"
#include "search/RightsDialog.h"
#include "search/whocat/Assignment.h"
#include "search/whocat/MultQuestion.h"

#include <QShortcut>

using namespace entry_editor;

namespace {

/// A long name is cut, so that it cannot widen the editor.
QString Shortened(const QString& text)
{
    constexpr int kMaxSummary = 16;
    return RvosCopyField(text, kMaxSummary);
}

} // namespace

AssignmentBlock::AssignmentBlock(MNEntryModify& editor) : EditorPart(editor)
{
    OnClick(Categories, [this] { Assign(WhoCatSort::Category); });
    OnClick(Assignees, [this] { Assign(WhoCatSort::Assignee); });
    OnClick(MailTo, [this] { CmHandleEmailBtn(); });
    OnClick(Rights, [this] { CmHandleRightsBtn(); });
    // The shortcut belongs to the Rights button, so it does not respond while that button is
    // hidden.
    new QShortcut(QKeySequence(Qt::ALT | Qt::Key_V), &editor.Control(Rights), this, [this] { CmHandleRightsBtn(); });

    if (!Database().IsNetworked() || !Database().IsMember()) {
        for (const int id : {MailTo, MailToText, Rights, RightsText})
            editor.ShowControl(id, false);
    }
}

void AssignmentBlock::Fill()
{
    if (const EntryTemplate* changes = Changes()) {
        const auto show = [this](int id, bool changed) {
            mEditor.SetControlText(id, LoadString(changed ? Str::EditorChanged : Str::EditorUnchanged));
        };
        // A change that is present counts even if its set of items is empty.
        show(CategoryText, changes->categories.has_value());
        show(AssigneeText, changes->assignees.has_value());
        show(MailToText, changes->mailTo.has_value());
        show(RightsText, changes->view || changes->modify || changes->modifiersMayDelete.has_value());
        return;
    }
    const MNEntry& entry = mEditor.Entry();
    mEditor.SetControlText(CategoryText, Shortened(entry.GetCategoryText()));
    mEditor.SetControlText(AssigneeText, Shortened(entry.GetAssigneeText()));
    mEditor.SetControlText(MailToText, Shortened(entry.GetMailToText()));
    mEditor.SetControlText(RightsText,
                           LoadString(mRecord.rights.IsShared() ? Str::EntryIsShared : Str::EntryIsPrivate));
}

void AssignmentBlock::Assign(WhoCatSort sort)
{
    const bool isCategory = sort == WhoCatSort::Category;
    if (EntryTemplate* changes = Changes()) {
        AssignToSelection(sort, isCategory ? changes->categories : changes->assignees);
    } else if (HoldLock(sort)) {
        RunWhocatAssignmentDialog(&mEditor, sort, mRecord, !mEditor.MayModify());
        // For any other set the lock stays in this block after the dialog has closed.
        if (Database().WhoCat().IsOnlyDefault(sort, isCategory ? mRecord.categories : mRecord.assignees))
            LockOf(sort).Release();
    }
    Fill();
}

// Cancelling either dialog keeps what was chosen before.
void AssignmentBlock::AssignToSelection(WhoCatSort sort, std::optional<SetChange>& change)
{
    // Starts from the earlier mode but without the earlier items. The choices are collected in
    // this copy, and the caller's change is replaced only when all steps below succeed.
    SetChange next{.mode = change.value_or(SetChange()).mode, .items = {}};
    // The order matters: cancelling the question asks for no lock, and without the lock the second
    // dialog is not opened.
    if (MNMultQuestion(&mEditor, sort, next.mode).Execute() == Ctl::Ok && HoldLock(sort) &&
        RunWhocatAssignmentDialog(&mEditor, sort, next))
        change = next;
}

bool AssignmentBlock::HoldLock(WhoCatSort sort)
{
    // A lock held from an earlier choice is reused. A refusal is reported here, so callers just
    // stop when the answer is false.
    RecordLock& lock = LockOf(sort);
    if (!lock)
        lock = Database().WhoCat().LockForAssign(sort);
    if (!lock)
        RVErrorRecord::ShowMessage(Str::RecordLocked);
    return lock.IsHeld();
}

void AssignmentBlock::CmHandleEmailBtn()
{
    // Recipients are chosen as assignees are, hence the same sort and lock.
    if (EntryTemplate* changes = Changes())
        AssignToSelection(WhoCatSort::Assignee, changes->mailTo);
    else if (HoldLock(WhoCatSort::Assignee))
        RunMailToAssignmentDialog(&mEditor, mEditor.Entry(), !mEditor.MayModify());
    Fill();
}

void AssignmentBlock::CmHandleRightsBtn()
{
    // The network check covers both modes. For a single entry, the last argument of the rights
    // dialog depends on who owns the entry, whereas the other handlers go by MayModify.
    if (!Database().IsNetworked())
        RVErrorRecord::ShowMessage(Str::NetworkDatabaseRequired, {MessageIcon::None, MessageButtons::OkCancel});
    else if (EntryTemplate* changes = Changes())
        MNRightsDialog(&mEditor, *changes).Execute();
    else
        MNRightsDialog(&mEditor, mRecord, !mEditor.Entry().IsOwnedByUser()).Execute();
    Fill();
}
