// The main window: menu, button bar, views and status bar, and the commands that are not particular to addresses and
// phone calls. The commands are in app/commands/, a file for each menu.
#pragma once

#include "app/frame/EditorList.h"
#include "app/frame/FrameMenus.h"
#include "app/frame/HelpFilter.h"
#include "app/frame/ViewList.h"
#include "workspace/WorkspaceFrame.h"

#include <QMainWindow>

class MNApp;
class MNClient;
class MNMainRibbon;
class MNStatusBar;
enum class ReportType;

class RVFrame : public QMainWindow, public WorkspaceFrame
{
    Q_OBJECT

public:
    /// Binds the commands and builds the button bar, which needs the workspace to know the frame.
    virtual void SetupWindow();
    /// Deletes the editors, dialogs and views, while all that they call on their way out is still there.
    void DestroyChildren();

    FrameMenus& Menus() { return mMenus; }
    ViewList& Views() { return mViews; }
    EditorList& Editors() { return mEditors; }
    MNStatusBar& StatusBar() { return *mStatusBar; }
    MNMainRibbon& Ribbon() { return *mRibbon; }

    /// Closes the editors and views, if the user and they agree, and saves the settings if asked to.
    bool CanClose(bool saveSettings);

    QWidget* MainWindow() override { return this; }
    void DetermineRefreshStatus(const MNEntry* entry) override;
    void Refresh(bool force = false) override;
    void ChangeFont() override;
    int ForEachSelected(MNEntry& entry, const EntryOperation& operation) override;
    void FailureMsg(EntryAction action, int count) override;
    MainBarStates GetButtonStates() const override;
    void SetButtonStates(const MainBarStates& states) override;
    void ReadStartup() override;
    void CloseMainWindow() override { close(); }

signals:
    void Closed();

protected:
    explicit RVFrame(MNApp& app);

    template <typename Frame>
    void Bind(CmdId command, void (Frame::*handler)())
    {
        mMenus.Bind(command, [this, handler] { (static_cast<Frame*>(this)->*handler)(); });
    }
    /// For a command that only the current view carries out; without one it does nothing.
    void BindToView(CmdId command, std::function<void(ListView&)> handler);

    static bool AreYouSure(EntryAction action, int count);
    /// The id of the one selected entry; kNoEntry when there are none or several.
    static EntryId OnlySelectedEntry();
    void ChangeSearch(ListView& view, AccessType type);

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    /// Has the user save or drop the entries being edited before `operation`. False when the user would rather not.
    bool canModifyingCurrentDatabase(StrId operation);
    void ActivateIfAlone();
    void saveAtExit();

    void BindFileCommands();
    void CmNewDb();
    void CmOpenDb();
    void CmRenameDb();
    void CmCopyDb();
    void CmDeleteDb();
    void CmRestoreDb();
    void CmRebuildDb();
    void CmExport();
    void CmImport();
    void CmTranslate();
    static bool MayImport();

    void BindPrintCommands();
    void CmPaperHandling();
    void CmFormatReport();
    void CmPrintLabels();
    void CmPrintEnvelopes();
    void CmMailMerge();
    void FormatReport(ReportType type);
    void QuickPrintReport(ReportType type);

    void BindEntryCommands();
    void CmAddEntryPopup();
    void CmModifyEntries();
    void CmDeleteEntries();
    void CmFinishEntries();
    void CmDuplicateEntry();
    void CmCopyEntryToClipboard();
    void CmEstablishLink();
    void ChangeSelectedEntries(EntryAction action, const EntryOperation& operation);

    void BindSearchCommands();
    void CmClearSearch(ListView& view);
    void CmCustomSearch(ListView& view);
    void ShowSearchResult(ListView& view);

    void BindToolsCommands();
    void CmCalendarBox();
    void CmIndexText();

    void BindSetupCommands();
    void CmUserSetup();
    void CmStartupSetup();
    void CmCategorySetup();
    void CmCustomFieldsSetup();
    void CmDatabaseSetup();

    void BindWindowCommands();
    void BindBarToggle(CmdId command, QWidget& bar);

    void BindHelpCommands();
    void CmHelpBalloons();
    void CmAboutMNWin();
    void SetHelpBalloons(bool on);

    MNApp& mApp;
    MNClient* mClient;
    MNStatusBar* mStatusBar;
    MNMainRibbon* mRibbon = nullptr;
    FrameMenus mMenus;
    ViewList mViews;
    EditorList mEditors;
    HelpFilter mHelpFilter;
};
