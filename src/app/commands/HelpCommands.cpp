/*
 * Binds the help commands, switches the help balloons together with their menu text, and shows the
 * About dialog.
 */
#include "app/frame/Frame.h"
#include "platform/help/Help.h"
#include "res/Strings.h"
#include "res/ids/Commands.h"
#include "res/ids/Shell.h"
#include "ui/buttons/HelpBalloon.h"
#include "ui/splash/Splash.h"

void RVFrame::BindHelpCommands()
{
    mMenus.Bind(Cmd::HelpContents, ShowHelpContents);
    mMenus.Bind(Cmd::HelpSearch, ShowHelpSearch);
    Bind(Cmd::HelpBalloons, &RVFrame::CmHelpBalloons);
    Bind(Cmd::About, &RVFrame::CmAboutMNWin);
    // Pairs the commands and help topics by offset: HelpTopic1 + 2 opens FirstTopic + 2. Both
    // ranges of ids must stay consecutive and in the same order.
    for (int topic = 0; topic <= ToInt(Cmd::HelpTopic7) - ToInt(Cmd::HelpTopic1); ++topic)
        mMenus.Bind(CmdId{ToInt(Cmd::HelpTopic1) + topic},
                    [topic] { ShowHelp(HelpId{ToInt(Help::FirstTopic) + topic}); });
}

void RVFrame::CmHelpBalloons()
{
    SetHelpBalloons(!MNHelpBalloon::IsEnabled());
}

void RVFrame::SetHelpBalloons(bool on)
{
    MNHelpBalloon::SetEnabled(on);
    // The item names what choosing it will do next, so it offers hiding while the balloons are on.
    mMenus.SetMenuItemText(Cmd::HelpBalloons, LoadString(on ? Str::HideHelpBalloons : Str::ShowHelpBalloons));
}

void RVFrame::CmAboutMNWin()
{
    if (MNSplash* splash = MNSplash::Current())
        splash->AboutDialog();
    else
        MNSplash(this).AboutDialog();
}
