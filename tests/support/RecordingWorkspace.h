// Stands in for the running program in the tests of the lower rooms. It has a real selection and real actions, keeps
// what it is told, and notes the calls that would have reached the main window:
//
//     RecordingWorkspace workspace(database);
//     ...
//     EXPECT_THAT(workspace.calls, Contains("Refresh"));
#pragma once

#include "rvdb/system/System.h"
#include "workspace/SelectionMgr.h"
#include "workspace/Workspace.h"

#include <QAction>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <vector>

// One object implements the workspace and the interfaces that it hands out, so a change made
// through one of them shows in the others. State that the program sets is kept in fields for the
// test to compare, and calls that leave nothing behind are noted in `calls`. A test can fill the
// set-up fields before it runs the code under test, and change them between steps.
class RecordingWorkspace : public Workspace,
                           public WorkspaceSession,
                           public WorkspaceFrame,
                           public WorkspaceMenus,
                           public WorkspaceStatusBar,
                           public WorkspaceViews,
                           public WorkspaceEditors,
                           public WorkspaceTelephony
{
public:
    /// As before login: there is no database object.
    RecordingWorkspace();
    /// As logged in with the database's user and installation. The database must outlive the workspace.
    explicit RecordingWorkspace(MNDatabase& database);
    // Deletes the editors that are still open as well as those that wait for deletion.
    ~RecordingWorkspace() override;

    /// Each call by its name, followed by its arguments where they matter: "Refresh", "FailureMsg Delete 2".
    QStringList calls;
    // Commands in the order they ran, whether by a triggered action or through
    // RunOfferedCommand().
    std::vector<CmdId> commandsRun;
    // The groups of the latest SetViewMenuItems(); each call replaces them all.
    std::vector<std::vector<CmdId>> viewMenuItems;
    // The editor attached last, not owned; null again once that same editor detaches.
    TextCommandTarget* textEditor = nullptr;
    // They belong to the workspace from AddEditor() on, so they must be created with `new` and not
    // be deleted by the test.
    std::vector<OpenEditor*> editors; ///< the open ones; closed ones are deleted by the event loop
    // What the status bar would show at this moment; earlier values are not kept.
    struct
    {
        // Empty before the first help text and again after ClearHelp().
        std::optional<StrId> help;
        int selectionCount = 0;
        bool editorMode = false;
        int line = 0;
        int column = 0;
        bool insert = false;
        bool readOnly = false;
    } status;

    // What the test may set up.
    QWidget* mainWindow = nullptr;
    // Not owned. A view that is destroyed before the workspace has to be taken out first, because
    // Refresh() calls each one listed.
    std::vector<ListView*> views; ///< these are refreshed, as the frame would
    // The one candidate for a drag. FindDragDestination() asks it and answers null if it does not
    // accept.
    DropTarget* dropTarget = nullptr;
    bool userAgrees = true; ///< to closing the views
    // The user's choice of dial code. While it is unset, ChooseDialCode() answers with the code it
    // was given, as if the user had changed nothing.
    std::optional<int> chosenDialCode;

    WorkspaceSession& Session() override { return *this; }
    WorkspaceFrame& Frame() override { return *this; }
    WorkspaceMenus& Menus() override { return *this; }
    WorkspaceStatusBar& StatusBar() override { return *this; }
    WorkspaceViews& Views() override { return *this; }
    WorkspaceEditors& Editors() override { return *this; }
    WorkspaceTelephony& Telephony() override { return *this; }

    // Null if the workspace was made without a database. After ReplaceDatabase() this is another
    // object, so a pointer fetched earlier must not be kept across that call.
    MNDatabase* Database() override { return mDatabase; }
    MNSelectionMgr& Selection() override { return mSelection; }
    MNSystem& System() override { return mSystem; }
    QString UserName() const override;
    Status VerifyUser(const QString& name) override;
    QString GetBootSystemPath() const override { return mSystem.GetUserSettingsPath(); }
    // Boot path and current path are the same here, so a test cannot tell by the value which of
    // them was used.
    QString GetCurrentSystemPath() const override { return GetBootSystemPath(); }
    void CloseDatabase() override;
    Status SwitchDb(const QString& path, const QString& name, MNLastPath* lastPath) override;
    Status ReplaceDatabase() override;

    QWidget* MainWindow() override { return mainWindow; }
    void DetermineRefreshStatus(const MNEntry* entry) override;
    void Refresh(bool force = false) override;
    void ChangeFont() override { calls << "ChangeFont"; }
    int ForEachSelected(MNEntry& entry, const EntryOperation& operation) override;
    void FailureMsg(EntryAction action, int count) override;
    // Answers the default states until SetButtonStates() has been called, then the latest ones.
    MainBarStates GetButtonStates() const override { return mButtonStates; }
    void SetButtonStates(const MainBarStates& states) override { mButtonStates = states; }
    void ReadStartup() override { calls << "ReadStartup"; }
    void CloseMainWindow() override { calls << "CloseMainWindow"; }

    QAction& Action(CmdId command) override;
    // Goes through the action, so other slots connected to it run too, and a disabled action does
    // nothing and leaves no note.
    void RunCommand(CmdId command) override { Action(command).trigger(); }
    // Notes the command without touching its action, so it is recorded even if that action is
    // disabled.
    void RunOfferedCommand(CmdId command) override { commandsRun.push_back(command); }
    void CheckMenuItem(CmdId command, bool check) override;
    void SetMenuItemText(CmdId command, const QString& text) override { Action(command).setText(text); }
    void UpdateEntryOptions() override { calls << "UpdateEntryOptions"; }
    void UpdateSearchOptions() override { calls << "UpdateSearchOptions"; }
    void TweakAppMenu() override { calls << "TweakAppMenu"; }
    void SetViewMenuItems(const std::vector<std::vector<CmdId>>& groups) override { viewMenuItems = groups; }
    void AttachTextEditor(TextCommandTarget& editor) override { textEditor = &editor; }
    void DetachTextEditor(TextCommandTarget& editor) override;

    void UpdateHelp(StrId text) override { status.help = text; }
    void ClearHelp() override { status.help.reset(); }
    void UpdateSelectionCount(int count) override { status.selectionCount = count; }
    void EditorMode(bool on) override { status.editorMode = on; }
    void UpdateLineCol(int line, int column) override;
    void UpdateInsertFlag(bool insert) override { status.insert = insert; }
    void UpdateReadOnlyFlag(bool readOnly) override { status.readOnly = readOnly; }

    // Whatever was set last; it is not checked against `views`, so a test that needs both must set
    // both.
    ListView* CurrentView() override { return mCurrentView; }
    void SetCurrentView(ListView* view) override { mCurrentView = view; }
    std::vector<ListView*> OpenViews() override { return views; }
    bool CloseAllViews() override;
    DropTarget* FindDragDestination(EntryDrag& drag) override;
    void SaveCurrentViews() override { calls << "SaveCurrentViews"; }
    void DeleteViewSettings() override { calls << "DeleteViewSettings"; }

    void AddEditor(OpenEditor& editor) override { editors.push_back(&editor); }
    void EditorClosed(OpenEditor& editor) override;
    OpenEditor* FindEditor(EntryId id) override;
    // Opens nothing: answers the dialog given to SetLinkDialog(), or null if there is none.
    LinkDialog* OpenLinkDialog() override { return mLinkDialog; }
    void SetLinkDialog(LinkDialog* dialog) override { mLinkDialog = dialog; }

    void ShowDialer(const QString& number, QWidget*) override { calls << "ShowDialer " + number; }
    void DialPhoneRow(const PhoneRowCall& call, QWidget*) override { calls << "DialPhoneRow " + call.number; }
    int ChooseDialCode(const QString& description, int dialCode, int row, QWidget* parent) override;

private:
    // Runs from the timer that EditorClosed() starts, and from the destructor.
    void DeleteClosedEditors();

    MNSystem mSystem;
    // Not owned. Points to the test's database or, after ReplaceDatabase(), to the object in
    // mReplacement.
    MNDatabase* mDatabase = nullptr;
    // Keeps the replacement alive for as long as mDatabase points to it; the database passed to
    // the constructor stays with its owner.
    std::shared_ptr<MNDatabase> mReplacement;
    MNSelectionMgr mSelection;
    MainBarStates mButtonStates = DefaultMainBarStates();
    // A std::map, because Action() hands out references: its elements stay where they are when
    // more are added, and a QAction cannot be moved.
    std::map<CmdId, QAction> mActions;
    ListView* mCurrentView = nullptr;
    LinkDialog* mLinkDialog = nullptr;
    // Closed but not yet deleted. Refresh() and FindEditor() no longer see these.
    std::vector<OpenEditor*> mClosedEditors;
};
