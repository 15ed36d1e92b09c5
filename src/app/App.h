// The application: it starts the program, logs the user in, holds the open database, and is the workspace through
// which the other rooms reach all that. Logging in and opening databases are in start/Login.cpp.
#pragma once

#include "app/AppListener.h"
#include "app/MnemonicFilter.h"
#include "app/alarms/AlarmWatcher.h"
#include "app/alarms/MainTimer.h"
#include "app/start/CommandLine.h"
#include "links/Telephony.h"
#include "links/mail/MailInterface.h"
#include "rvdb/system/System.h"
#include "workspace/SelectionMgr.h"
#include "workspace/Workspace.h"

#include <memory>
#include <utility>
#include <vector>

class MNSplash;
class RVABFrame;

class MNApp final : public Workspace, public WorkspaceSession
{
public:
    explicit MNApp(CommandLine commandLine);
    ~MNApp() override;

    /// Starts up, runs the event loop until the main window is closed, and answers the exit code.
    int Run();

    /// Shows the main window, logs in and opens a database. A failure has been told to the user.
    Status InitInstance();
    /// Opens the first views, takes the splash window away and starts the timer.
    void ShowStartScreen();
    /// Closes everything but the main window itself, unless the user or something that is open objects.
    bool CanClose();
    void BringToFront();

    RVABFrame& MainFrame() { return *mFrame; }
    MainTimer& Timer() { return mTimer; }

    WorkspaceSession& Session() override { return *this; }
    WorkspaceFrame& Frame() override;
    WorkspaceMenus& Menus() override;
    WorkspaceStatusBar& StatusBar() override;
    WorkspaceViews& Views() override;
    WorkspaceEditors& Editors() override;
    WorkspaceTelephony& Telephony() override { return mTelephony; }

    MNDatabase* Database() override { return mDatabase.get(); }
    MNSelectionMgr& Selection() override { return mSelection; }
    MNSystem& System() override { return mSystem; }
    QString UserName() const override { return mUserName; }
    Status VerifyUser(const QString& name) override;
    QString GetBootSystemPath() const override { return mSystem.GetUserSettingsPath(); }
    QString GetCurrentSystemPath() const override;
    void CloseDatabase() override;
    Status SwitchDb(const QString& path, const QString& name, MNLastPath* lastPath) override;
    Status ReplaceDatabase() override;

private:
    void InitMainWindow();

    Status load();
    Status OpenSystemFile();
    Status OpenFirstDatabase();
    /// Notes each database that was passed over because it could not be used.
    Status OpenFirstDatabase(std::vector<std::pair<DatabaseLocation, Status>>& unusable);
    Status OpenQuietly(const QString& path, const QString& name);

    CommandLine mCommandLine;
    MnemonicFilter mMnemonics;
    QString mUserName;
    int mUserIndex = kPublicIndex;
    MNSystem mSystem;
    AlarmWatcher mAlarms;
    RVAPPListener mListener;
    MNSelectionMgr mSelection;
    std::unique_ptr<MNDatabase> mDatabase;
    DialerTelephony mTelephony;
    MNXMailInterface mMail;
    std::unique_ptr<RVABFrame> mFrame;
    std::unique_ptr<MNSplash> mSplash;
    MainTimer mTimer;
};
