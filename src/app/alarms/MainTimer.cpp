#include "app/alarms/MainTimer.h"

#include "app/App.h"
#include "app/bars/StatusBar.h"
#include "app/frame/AddressBookFrame.h"
#include "links/pbx/PhoneServer.h"
#include "rvdb/Database.h"

#include <QApplication>

namespace {

/// Another user may have deleted a selected entry or made it private, and no row would show that it is still selected.
void DropStaleSelection(MNSelectionMgr& selection, MNDatabase& database)
{
    if (selection.Count() > 0 &&
        selection.GetSelectedSet().CountIn(database.EntriesOfKind(EntryKind::Any)) < selection.Count())
        selection.ClearSelection();
}

} // namespace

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
        DropStaleSelection(mApp.Selection(), *mApp.Database());
        frame.Menus().TweakAppMenu();
        frame.Refresh();
    }
}
