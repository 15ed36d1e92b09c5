#include "platform/help/Help.h"

#include "platform/help/HelpWindow.h"
#include "res/ids/Common.h"

#include <QApplication>
#include <QPointer>

namespace {

HelpId gCurrentContext = Help::Contents;
QPointer<HelpWindow> gWindow;

/// A modal dialog blocks every window but its own children, so help opened from one belongs to it.
HelpWindow& RaiseWindow()
{
    QWidget* owner = QApplication::activeModalWidget();
    if (gWindow && gWindow->parentWidget() != owner)
        CloseHelp();
    if (!gWindow)
        gWindow = new HelpWindow(HelpBook::BuiltIn(), owner);
    gWindow->show();
    gWindow->raise();
    gWindow->activateWindow();
    return *gWindow;
}

} // namespace

HelpId CurrentHelpContext()
{
    return gCurrentContext;
}

void SetCurrentHelpContext(HelpId context)
{
    gCurrentContext = context;
}

void ShowHelp(HelpId context)
{
    RaiseWindow().ShowContext(context);
}

void ShowHelpContents()
{
    ShowHelp(Help::Contents);
}

void ShowHelpSearch()
{
    RaiseWindow().ShowSearch();
}

void CloseHelp()
{
    delete gWindow;
}
