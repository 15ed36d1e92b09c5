// Stand-ins for the views and entry editors, for the tests of what the frame does with them.
#pragma once

#include "AppTest.h"
#include "rvdb/AccessMgr.h"
#include "rvdb/system/InitFile.h"
#include "workspace/ListView.h"
#include "workspace/SavedSearch.h"

#include <QCloseEvent>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>

// A view without content. It logs the calls that tests look for, and its public fields decide how
// it answers the frame, so a test can make it refuse to close, to change its search or to save its
// note.
class FakeView final : public QMdiSubWindow, public ListView
{
public:
    // The search is bound to the current database, so one must be open when a view is created.
    explicit FakeView(ViewType type) : mType(type), mSearch(CurrentDatabase())
    {
        // Becoming active makes the view current. Losing activation changes nothing here; the
        // current view is cleared on closing.
        connect(this, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates, Qt::WindowStates now) {
            if (now.testFlag(Qt::WindowActive))
                BecomeCurrent(this);
        });
    }

    QStringList calls;
    bool searchChanges = true;
    bool mayClose = true;
    Status noteStatus = Status::Ok;

    QMdiSubWindow& Window() override { return *this; }
    ViewType GetType() const override { return mType; }
    HelpId GetHelpContext() const override { return HelpOf(Cmd::ViewAddressList); }
    un_date_time GetDate() const override { return {}; }
    void DetermineRefreshStatus(const MNEntry*) override { calls << "DetermineRefreshStatus"; }
    void Refresh(bool) override { calls << "Refresh"; }
    void ChangeFont() override {}
    void setPosition() override {}
    void ResetPanes() override { calls << "ResetPanes"; }
    MNAccessMgr& AccessMgr() override { return mSearch; }
    bool CustomSearch() override { return false; }
    void ReapplySearch() override {}
    void UpdateWhoCatBit(WhoCatKind, int) override {}
    void SelectAll() override {}
    void Find() override { calls << "Find"; }
    void CmToggleNote() override {}
    void ChangeSort(CmdId) override {}
    void SendCommandToPanes(CmdId) override {}
    bool ToggleDisplayFlag() override { return true; }
    void GotoDate(un_date_time) override {}
    un_date_time ScanEntries(ScanDirection) override { return {}; }
    // The status comes straight from the field, which lets a test play a note that blocks a
    // command or one that does not.
    SavedNote SaveEditorText(MNEntry*) override { return {noteStatus}; }
    Status SetupDroppedEntry(MNEntry&, const EntryDrag&) override { return Status::Ok; }
    DropAnswer IsDragDestination(EntryDrag&) override { return DropAnswer::Refused; }
    Status DropEntry(const EntryDrag&) override { return Status::Ok; }
    Status ReadFromIni(const QString&) override { return Status::Ok; }

    bool ChangeSearch(AccessType type) override
    {
        // Any access type but Clear counts as a restriction. When the change is refused, the
        // criteria stay as they were and the caller gets false.
        if (searchChanges)
            mSearch.Criteria().categories.restricted = type != AccessType::Clear;
        return searchChanges;
    }

    Status WriteToIni(const QString& section, bool) override
    {
        // Writes the view's type and the name of its search to the user's settings, then saves the
        // search under that same name. The answer is the status of that last step.
        MNUserInitFile settings(CurrentDatabase().User());
        settings.CreateSection(section);
        settings.WriteInt("Type", static_cast<int>(mType));
        settings.WriteString(kSavedSearchKey, savedSearch);
        return mSearch.SaveSearch(savedSearch);
    }
    QString savedSearch = "Some search";

private:
    // The view is set first, so both menu updates run with the new one as current, or with none
    // when the argument is null.
    static void BecomeCurrent(ListView* view)
    {
        Workspace& workspace = Workspace::Current();
        workspace.Views().SetCurrentView(view);
        workspace.Menus().UpdateSearchOptions();
        workspace.Menus().UpdateEntryOptions();
    }

    void closeEvent(QCloseEvent* event) override
    {
        // A refused close leaves the view current. An accepted one clears it, so the workspace
        // does not keep pointing at a closing window.
        event->setAccepted(mayClose);
        if (mayClose)
            BecomeCurrent(nullptr);
    }

    ViewType mType;
    MNAccessMgr mSearch;
};

// An editor that enters itself in the workspace's list when constructed and leaves it through
// Close. The log belongs to the test and must outlive the editor, which holds a reference to it.
class FakeEditor final : public QDialog, public OpenEditor
{
public:
    /// Notes "saved" or "dropped" in the log as it closes.
    explicit FakeEditor(QStringList& log) : mLog(log) { Workspace::Current().Editors().AddEditor(*this); }

    bool isValid = true;

    QWidget& Window() override { return *this; }
    EntryId EditedEntry() const override { return kNoEntry; }
    void RefreshDialogControls() override {}
    void CloseWithoutSaving() override { Close("dropped"); }
    void SaveAndClose() override
    {
        // Invalid content stops the save: nothing is logged and the editor stays in the list.
        if (isValid)
            Close("saved");
    }

private:
    void Close(const char* how)
    {
        // The log is written before the workspace is told, so the editor uses none of its members
        // after that call.
        mLog << how;
        Workspace::Current().Editors().EditorClosed(*this);
    }

    QStringList& mLog;
};

/// The application with fake views in place of the real ones.
class FrameTest : public AppTest
{
protected:
    // Launch calls this before InitInstance, so the fake types are registered by the time a view
    // is opened. The factories ignore the area they are given and return a view without a parent.
    void Prepare(RVABFrame& frame) override
    {
        frame.AddViewType(ViewType::AddressList, Cmd::ViewAddressList,
                          [](QMdiArea&) { return new FakeView(ViewType::AddressList); });
        frame.AddViewType(ViewType::PhoneLog, Cmd::ViewPhoneLog,
                          [](QMdiArea&) { return new FakeView(ViewType::PhoneLog); });
    }

    // Needs a current view. One that is not a FakeView makes the cast throw std::bad_cast.
    FakeView& View() const { return dynamic_cast<FakeView&>(*app->Views().CurrentView()); }
};
