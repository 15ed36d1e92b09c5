/*
 * Fills the dialogs that stand beside the logo: the about box shows the version and leads to the
 * credits, and the chooser turns its buttons into menu commands.
 */
#include "ui/splash/AboutDialog.h"

#include "res/Strings.h"
#include "res/ids/Commands.h"
#include "res/ids/Shell.h"
#include "workspace/Workspace.h"

#include <QCoreApplication>

MNAboutDialog::MNAboutDialog(QWidget* parent, Animation animation)
    : MNSplashDialog(Help::About, parent, Dlg::About, animation)
{
    SetControlText(about_box::Version, FormatString(Str::Version, QCoreApplication::applicationVersion()));
    OnCommand(about_box::Credits, [this] { BnCredits(); });
}

void MNAboutDialog::BnCredits()
{
    StopAnimation(); // or the start screen would close under the credits
    MNCreditsDialog(this).Execute();
    // Runs once the credits are closed, so both dialogs go away together.
    CmCancel();
}

MNCreditsDialog::MNCreditsDialog(QWidget* parent) : MNSplashDialog(Help::Credits, parent, Dlg::Credits, Animation::None)
{
}

MNViewDialog::MNViewDialog(HelpId helpContext, QWidget* parent) : MNSplashDialog(helpContext, parent, Dlg::ViewChooser)
{
    BindButton(view_chooser::AddressBook, Cmd::ViewAddressList);
    BindButton(view_chooser::PhoneCalls, Cmd::ViewPhoneLog);
    BindButton(view_chooser::Exit, Cmd::Exit);
}

void MNViewDialog::BindButton(int id, CmdId command)
{
    OnCommand(id, [this, command] {
        // The command is queued before the dialog ends but runs only when control is back in an
        // event loop. Its context is the workspace's object and it captures no dialog, so it still
        // runs if the dialog is gone by then.
        QTimer::singleShot(0, &Workspace::Current().Events(),
                           [command] { Workspace::Current().Menus().RunCommand(command); });
        EndDialog(Ctl::Ok);
    });
}
