#include "app/App.h"

#include "app/bars/StatusBar.h"
#include "app/frame/AddressBookFrame.h"
#include "links/DdeLinks.h"
#include "platform/BootPath.h"
#include "platform/help/Help.h"
#include "res/ids/Commands.h"
#include "rvdb/Database.h"
#include "rvos/Errors.h"
#include "ui/splash/Splash.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTimer>

#include <cstdlib>
#include <tuple>

namespace {

int ExitCodeOf(Status status)
{
    const bool userGaveUp = status == Status::NoDatabase || status == Status::LoginAbandoned;
    return userGaveUp ? static_cast<int>(status) : EXIT_FAILURE;
}

/// It is stored too, or the next dialog to read the user's record would switch it off again. Failing that is not
/// worth a message.
void SwitchErrorBellOn(MNUserRecord& user)
{
    const bool mayStore = !user.preferences.errorBell && !Failed(user.LockForUpdate());
    user.preferences.errorBell = true;
    if (mayStore)
        std::ignore = user.SaveAndUnlock();
}

} // namespace

MNApp::MNApp(CommandLine commandLine)
    : mCommandLine(std::move(commandLine)),
      mUserName(mCommandLine.userName),
      mSystem(FindBootPath()),
      mListener(*this, mAlarms),
      mTimer(*this, mAlarms)
{
    QCoreApplication::setApplicationVersion(RVAB_VERSION);
    mFrame = std::make_unique<RVABFrame>(*this);
    mFrame->SetupWindow();
}

MNApp::~MNApp()
{
    mSplash.reset();
    mFrame->DestroyChildren();
    CloseDatabase();
}

int MNApp::Run()
{
    StartDdeLinks();
    const auto stopLinks = qScopeGuard(StopDdeLinks);

    if (const Status status = InitInstance(); Failed(status))
        return ExitCodeOf(status);
    if (mCommandLine.quitAfterStartup)
        return CanClose() ? EXIT_SUCCESS : EXIT_FAILURE;

    QObject::connect(
        mFrame.get(), &RVFrame::Closed, qApp, [] { QCoreApplication::exit(); }, Qt::QueuedConnection);
    QTimer::singleShot(0, mFrame.get(), [this] { ShowStartScreen(); });
    return QApplication::exec();
}

void MNApp::InitMainWindow()
{
    mFrame->show();
    if (!mFrame->isMinimized())
        mSplash = std::make_unique<MNSplash>(mFrame.get());
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

Status MNApp::InitInstance()
{
    // For whoever started the program from a terminal or a script, and may not see the box.
    const EchoedErrors refusalsToStandardError;
    InitMainWindow();
    if (const Status status = load(); Failed(status))
        return status;
    SwitchErrorBellOn(mDatabase->User());
    mMail.Initialize();
    return Status::Ok;
}

void MNApp::ShowStartScreen()
{
    const auto restoreViews = [this] { return mFrame->Views().ReadViewSettings(); };
    if (mSplash)
        mSplash->ViewDialog(restoreViews);
    else if (!restoreViews()) // a main window that starts minimised has no start screen, and needs a list all the same
        Menus().RunCommand(Cmd::ViewAddressList);
    mSplash.reset();
    mTimer.Start(); // only now, or a missed alarm would open over a start screen that is about to close
}

bool MNApp::CanClose()
{
    if (mAlarms.IsShowingAlarm()) {
        BringToFront();
        return false;
    }
    if (!mFrame->CanClose(!mCommandLine.quitAfterStartup))
        return false;
    mTimer.Stop();
    mMail.Unload();
    CloseDatabase();
    CloseHelp();
    return true;
}

void MNApp::BringToFront()
{
    mFrame->setWindowState(mFrame->windowState() & ~Qt::WindowMinimized);
    for (QWidget* window : {mFrame->window(), QApplication::activeModalWidget()}) {
        if (window) {
            window->raise();
            window->activateWindow();
        }
    }
}

WorkspaceFrame& MNApp::Frame()
{
    return *mFrame;
}

WorkspaceMenus& MNApp::Menus()
{
    return mFrame->Menus();
}

WorkspaceStatusBar& MNApp::StatusBar()
{
    return mFrame->StatusBar();
}

WorkspaceViews& MNApp::Views()
{
    return mFrame->Views();
}

WorkspaceEditors& MNApp::Editors()
{
    return mFrame->Editors();
}

QString MNApp::GetCurrentSystemPath() const
{
    return mDatabase && mDatabase->IsOpen() ? mDatabase->System().GetUserSettingsPath() : GetBootSystemPath();
}
