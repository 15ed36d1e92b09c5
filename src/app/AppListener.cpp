/*
 * Passes the storage engine's notices on to the frame, the menus, the open views and the alarm
 * watcher, and answers its questions from a dialog, the current view or the settings. It keeps no
 * state of its own: what it needs is looked up through the application at each call.
 */
#include "app/AppListener.h"

#include "admin/database/PasswordDialogs.h"
#include "app/App.h"
#include "app/bars/StatusBar.h"
#include "app/frame/AddressBookFrame.h"
#include "entry/recurrence/OccurrenceDialog.h"
#include "platform/WinIni.h"
#include "rvdb/Database.h"

#include <QDir>
#include <QFileDialog>

void RVAPPListener::Broadcast_DetermineRefreshStatus(const MNEntry* entry)
{
    mApp.Frame().DetermineRefreshStatus(entry);
}

void RVAPPListener::Broadcast_UpdateDbName(const QString& name)
{
    mApp.MainFrame().StatusBar().UpdateDbName(name);
    mApp.Menus().TweakAppMenu();
}

void RVAPPListener::Broadcast_UpdateWhoCatBit(WhoCatKind kind, int item)
{
    for (ListView* view : mApp.Views().OpenViews())
        view->UpdateWhoCatBit(kind, item);
}

void RVAPPListener::Broadcast_UpdateNextAlarm(un_date_time due)
{
    // The watcher leaves the alarm file alone until its next due time has come, so it has to hear
    // of a change.
    mAlarms.SetNextAlarm(due);
}

bool RVAPPListener::Query_GetPassword(const QString& database, const VerifyPassword& verifier)
{
    return MNDbPasswordDialog(nullptr, database, verifier).Execute() == Ctl::Ok;
}

std::optional<OccurrenceChoice> RVAPPListener::Query_DeleteHowManyOcc(const MNEntry& entry, un_date_time occurrence)
{
    return CycDeleteDlg(entry, occurrence, CycDeleteDlg::Mode::Delete, nullptr).Ask();
}

std::optional<un_date_time> RVAPPListener::Query_WorkingDate()
{
    const ListView* view = mApp.Views().CurrentView();
    // Without a current view there is no working date to give.
    return view ? std::optional(view->GetDate()) : std::nullopt;
}

std::optional<QString> RVAPPListener::Query_GetSalvageEntryFileName()
{
    // A database must be open here, since its path is where the file box starts.
    const QString folder = QDir::cleanPath(mApp.Database()->Path());
    const QString file = QFileDialog::getSaveFileName(&mApp.MainFrame(), {}, folder);
    // A cancelled box gives an empty name, which is answered as no choice.
    return file.isEmpty() ? std::nullopt : std::optional(file);
}

QString RVAPPListener::Query_CountryString()
{
    return WinIni::GetString(u"Intl", u"sCountry", RVDBListener::Query_CountryString());
}
