#include "app/alarms/MainTimer.h"

#include "app/App.h"
#include "app/bars/StatusBar.h"
#include "app/frame/AddressBookFrame.h"
#include "links/pbx/PhoneServer.h"
#include "rvdb/Database.h"

#include <QApplication>

MainTimer::MainTimer(MNApp& app, AlarmWatcher& alarms) : mApp(app), mAlarms(alarms)
{
    // Queued, for a timer does not fire again while its own slot shows a dialog.
    QObject::connect(
        &mTimer, &QTimer::timeout, &mTimer, [this] { Tick(); }, Qt::QueuedConnection);
}

void MainTimer::Tick()
{
    const bool isMouseHeld = QGuiApplication::mouseButtons().testAnyFlags(Qt::LeftButton | Qt::RightButton);
    if (!isMouseHeld)
        PumpPBXCommands();
    if (!isMouseHeld && mApp.Database()->IsOpen()) {
        ShowOthersChanges();
        mAlarms.Tick(*mApp.Database());
    }
    mApp.MainFrame().StatusBar().UpdateDateTime();
    emit mApp.Events().Tick();
}

void MainTimer::ShowOthersChanges()
{
    // A refresh would move the rows under a command that is half given, and end the editing of a note.
    RVFrame& frame = mApp.MainFrame();
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget() || frame.Menus().HasTextEditor())
        return;
    if (mApp.Database()->PollChanges()) {
        frame.Menus().TweakAppMenu();
        frame.Refresh();
    }
}
