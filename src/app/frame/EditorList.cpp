/*
 * Tracks the open editors and the link dialog, and closes editors before an operation or at the
 * end. An editor leaves the list through EditorClosed, which schedules its window for deletion, or
 * when its window is destroyed. CloseEditors and DeleteEditors delete the waiting windows at once,
 * so none is left over when they return.
 */
#include "app/frame/EditorList.h"

#include "res/Strings.h"
#include "res/ids/Commands.h"
#include "res/ids/Shell.h"
#include "rvos/Errors.h"
#include "workspace/Workspace.h"

#include <algorithm>
#include <utility>

namespace {

/// Yes to save the entries, No to drop them.
Answer AskWhetherToSave(const QString& operation)
{
    const Answer answer = RVErrorRecord::ShowText(FormatString(Str::SaveEntriesBefore, operation), Box::YesNoCancel);
    // Dropping the entries takes a second confirmation, and anything but Yes there cancels the
    // whole operation.
    if (answer == Answer::No && RVErrorRecord::ShowMessage(Str::LoseChanges, Box::YesNo) != Answer::Yes)
        return Answer::Cancel;
    return answer;
}

} // namespace

void EditorList::AddEditor(OpenEditor& editor)
{
    mOpen.push_back(&editor);
    connect(&editor.Window(), &QObject::destroyed, this, [this, &editor] { CmDeleteAddModNode(&editor); });
}

void EditorList::EditorClosed(OpenEditor& editor)
{
    // A repeated report of the same editor ends here, so its window is queued only once.
    if (std::erase(mOpen, &editor) == 0)
        return;
    // A QPointer becomes null when its window is deleted, so this clears out the entries already
    // dealt with.
    std::erase(mClosed, nullptr);
    mClosed.emplace_back(&editor.Window());
    editor.Window().deleteLater();
}

// Runs while the window is being destroyed, so the pointer is compared but not followed. After
// EditorClosed the editor is no longer in the list, and only the raising is left to do.
void EditorList::CmDeleteAddModNode(OpenEditor* editor)
{
    std::erase(mOpen, editor);
    RaiseFirstEditor();
}

OpenEditor* EditorList::FindEditor(EntryId id)
{
    const auto found = std::ranges::find(mOpen, id, &OpenEditor::EditedEntry);
    // kNoEntry finds nothing, even if an open editor reports that id.
    return id != kNoEntry && found != mOpen.end() ? *found : nullptr;
}

void EditorList::SetLinkDialog(LinkDialog* dialog)
{
    mLinkDialog = dialog;
    WorkspaceMenus& menus = Workspace::Current().Menus();
    menus.SetMenuItemText(Cmd::LinkEntry, LoadString(dialog ? Str::CancelLinkEntryItem : Str::LinkEntryItem));
    menus.UpdateEntryOptions();
}

void EditorList::CloseLinkDialog()
{
    if (mLinkDialog)
        mLinkDialog->CloseWindow();
}

void EditorList::RefreshDialogControls()
{
    // By index, since an editor's refresh may show a message, under which the list can change.
    for (std::size_t index = 0; index < mOpen.size(); ++index) // NOLINT(modernize-loop-convert)
        mOpen[index]->RefreshDialogControls();
}

bool EditorList::CloseEditors(const QString& operation)
{
    DeleteClosedEditors();
    const Answer answer = mOpen.empty() ? Answer::No : AskWhetherToSave(operation);
    while (answer != Answer::Cancel && !mOpen.empty()) {
        OpenEditor* editor = mOpen.front();
        if (answer == Answer::Yes)
            editor->SaveAndClose();
        else
            editor->CloseWithoutSaving();
        // An editor that is still listed did not close. Going on would meet it again at the front
        // without end.
        if (std::ranges::count(mOpen, editor) > 0)
            break;
        DeleteClosedEditors();
    }
    RaiseFirstEditor();
    return mOpen.empty();
}

void EditorList::DeleteEditors()
{
    while (!mOpen.empty())
        EditorClosed(*mOpen.front());
    DeleteClosedEditors();
}

void EditorList::DeleteClosedEditors()
{
    // The list is emptied before the deletions, so a window that is queued meanwhile goes into a
    // fresh list and does not disturb the loop.
    for (const QPointer<QWidget>& window : std::exchange(mClosed, {}))
        delete window;
}

void EditorList::RaiseFirstEditor()
{
    if (mOpen.empty())
        return;
    mOpen.front()->Window().raise();
    mOpen.front()->Window().activateWindow();
}
