/*
 * Notes calls as text and passes refreshes on to the views and editors that the test has
 * registered. The database functions act on a real MNDatabase, so their effects can be tested as
 * well as their order. An editor that closes moves from `editors` to a second list, and is deleted
 * from there once control is back in the event loop.
 */
#include "support/RecordingWorkspace.h"

#include "rvdb/Database.h"
#include "rvdb/Entry.h"
#include "workspace/ListView.h"

#include <QTimer>

#include <algorithm>
#include <array>

RecordingWorkspace::RecordingWorkspace() = default;

RecordingWorkspace::RecordingWorkspace(MNDatabase& database) : mSystem(database.System()), mDatabase(&database) {}

RecordingWorkspace::~RecordingWorkspace()
{
    // The views are forgotten first, so that a refresh during the clean-up reaches none.
    // EditorClosed() takes the front editor out of the list, which ends the loop; the direct
    // deletion is needed because the timers it starts may never fire.
    views.clear();
    mCurrentView = nullptr;
    while (!editors.empty())
        EditorClosed(*editors.front());
    DeleteClosedEditors();
}

bool RecordingWorkspace::CloseAllViews()
{
    calls << "CloseAllViews";
    return userAgrees;
}

QString RecordingWorkspace::UserName() const
{
    return mDatabase ? mDatabase->User().Name() : QStringLiteral("Public");
}

Status RecordingWorkspace::VerifyUser(const QString& name)
{
    calls << "VerifyUser " + name;
    return Status::Ok;
}

void RecordingWorkspace::CloseDatabase()
{
    calls << "CloseDatabase";
    // Sent before Close(), while listeners can still use the open database.
    emit Events().DatabaseClosing();
    mSelection.ClearSelection();
    mDatabase->Close();
}

Status RecordingWorkspace::SwitchDb(const QString& path, const QString& name, MNLastPath* lastPath)
{
    CloseDatabase();
    // Follows the "CloseDatabase" entry. The same MNDatabase object is kept and given a new
    // location; path "/tmp/" and name "BOOK" are noted as "SwitchDb /tmp/BOOK".
    calls << "SwitchDb " + path + name;
    mDatabase->SetLocation(path, name);
    return mDatabase->Open(MNDatabase::OpenMode::Interactive, lastPath);
}

Status RecordingWorkspace::ReplaceDatabase()
{
    CloseDatabase();
    calls << "ReplaceDatabase";
    // The new object takes listener, user name and index from the old one, which may be the
    // previous mReplacement. That is released by the assignment, after the arguments have been
    // read.
    mReplacement = std::make_shared<MNDatabase>(mDatabase->Listener(), mSystem, UserName(), mDatabase->User().Index());
    mDatabase = mReplacement.get();
    return mDatabase->Init();
}

void RecordingWorkspace::DetermineRefreshStatus(const MNEntry* entry)
{
    calls << "DetermineRefreshStatus";
    for (ListView* view : views)
        view->DetermineRefreshStatus(entry);
}

void RecordingWorkspace::Refresh(bool force)
{
    calls << "Refresh";
    for (ListView* view : views)
        view->Refresh(force);
    for (OpenEditor* editor : editors)
        editor->RefreshDialogControls();
}

int RecordingWorkspace::ForEachSelected(MNEntry& entry, const EntryOperation& operation)
{
    int failures = 0;
    // Walks a copy, since the operation may change the selection.
    for (const EntryId id : MNEntrySet(mSelection.GetSelectedSet())) {
        // An entry that cannot be read and locked counts as a failure and skips the operation. Of
        // three entries, one locked elsewhere and one whose operation fails give 2.
        if (Failed(entry.Read(id, ReadParts::All, LockMode::Exclusive)) || Failed(operation(entry)))
            ++failures;
        entry.Unlock();
    }
    return failures;
}

void RecordingWorkspace::FailureMsg(EntryAction action, int count)
{
    // Indexed by the value of EntryAction, so the order must match that enumeration; at() throws
    // for a value past the end.
    constexpr std::array kVerbs{"Modify", "Delete", "Finish"};
    calls << QStringLiteral("FailureMsg %1 %2").arg(kVerbs.at(static_cast<std::size_t>(action))).arg(count);
}

QAction& RecordingWorkspace::Action(CmdId command)
{
    const auto [place, isNew] = mActions.try_emplace(command);
    // Connected just once, when the action is made; otherwise one trigger would note the command
    // several times.
    if (isNew)
        QObject::connect(&place->second, &QAction::triggered, [this, command] { commandsRun.push_back(command); });
    return place->second;
}

void RecordingWorkspace::CheckMenuItem(CmdId command, bool check)
{
    // An action that is not checkable never reads as checked, whatever was set.
    Action(command).setCheckable(true);
    Action(command).setChecked(check);
}

void RecordingWorkspace::DetachTextEditor(TextCommandTarget& editor)
{
    // An editor that detaches late must not remove the one that has replaced it.
    if (textEditor == &editor)
        textEditor = nullptr;
}

void RecordingWorkspace::UpdateLineCol(int line, int column)
{
    status.line = line;
    status.column = column;
}

DropTarget* RecordingWorkspace::FindDragDestination(EntryDrag& drag)
{
    return dropTarget && dropTarget->IsDragDestination(drag) == DropAnswer::Accepted ? dropTarget : nullptr;
}

void RecordingWorkspace::EditorClosed(OpenEditor& editor)
{
    // A repeated report of the same editor ends here, so it is not queued for deletion twice.
    if (std::erase(editors, &editor) == 0)
        return;
    mClosedEditors.push_back(&editor);
    // The editor may be reporting from one of its own functions, so it must live until that has
    // returned.
    QTimer::singleShot(0, &Events(), [this] { DeleteClosedEditors(); });
}

void RecordingWorkspace::DeleteClosedEditors()
{
    // The list is emptied before anything is deleted. If two editors close before the event loop
    // runs, the first timer deletes both and the second finds nothing.
    for (const OpenEditor* editor : std::exchange(mClosedEditors, {}))
        delete editor;
}

OpenEditor* RecordingWorkspace::FindEditor(EntryId id)
{
    const auto found = std::ranges::find(editors, id, &OpenEditor::EditedEntry);
    // kNoEntry finds no editor, even if one reports that id.
    return id != kNoEntry && found != editors.end() ? *found : nullptr;
}

int RecordingWorkspace::ChooseDialCode(const QString& description, int dialCode, int, QWidget*)
{
    calls << "ChooseDialCode " + description;
    return chosenDialCode.value_or(dialCode);
}
