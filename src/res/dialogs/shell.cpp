/*
 * Builds the templates of the alarm box, the about and credits boxes and the view chooser. They
 * are independent of one another and share only the width of the wrapped text in the two
 * information boxes. Most of the layout work is done by Stretch, which centers content by taking
 * equal space on both sides.
 */
#include "res/ids/Shell.h"

#include "res/DialogTemplate.h"
#include "res/ToolkitControls.h"
#include "res/ids/Pictures.h"

using namespace tpl;

namespace {

constexpr Width kSplashText = Width::Chars(24);

DialogTemplate Alarm()
{
    using namespace alarm_box;
    // Clear is checked from the start, so the alarm has an answer even if the user just presses
    // OK, the only push button here.
    return {
        Dlg::Alarm, "Ravelin AddressBook Alarm",
        Column{Label{AlarmLine, "Alarm at 9:00 am in database ADDRBOOK.", Bold}, Label{Person, "For:"},
               Label{Message, Sunken, Wraps, Width::Chars(52), Height::Lines(3)},
               Row{Group{AnswerFrame, "", Row{RadioButton{Clear, "&Clear", Checked}, RadioButton{Snooze, "&Snooze"}}},
                   Group{DisableFrame, "", CheckBox{Disable, "&Disable this recurring alarm"}}},
               Gap{}, ButtonRow{OkButton()}}};
}

DialogTemplate About()
{
    using namespace about_box;
    return {Dlg::About, "About Ravelin AddressBook",
            Column{Stretch{}, Text{"Ravelin AddressBook", Bold, Centered}, Label{Version, "Version", Centered}, Gap{},
                   Text{"Your addresses and your phone calls, in one place.", Centered, Wraps, kSplashText}, Stretch{},
                   Row{Stretch{}, OkButton().With(Balloon{Str::CloseThisWindowHint}),
                       Button{Credits, "&Credits", Bmp::Credits, Balloon{Str::ShowCreditsHint}}, Stretch{}}}};
}

DialogTemplate Credits()
{
    using namespace credits_box;
    // Cancel is the only button and is also marked Default, so both the Enter and the Escape key
    // can close the box.
    return {Dlg::Credits, "Credits",
            Column{Stretch{}, Label{Title, "Ravelin AddressBook", Bold, Centered},
                   Label{Rights, "Copyright © 2026", Centered}, Label{Maker, "Ravelin", Centered}, Gap{},
                   Text{"Special thanks to the entire Development Team!", Centered, Wraps, kSplashText}, Stretch{},
                   Row{Stretch{}, CancelButton().With(Default, Balloon{Str::CloseThisWindowHint}), Stretch{}}}};
}

DialogTemplate ViewChooser()
{
    using namespace view_chooser;
    // The two views stand side by side at the top; the Stretch pushes Exit to the bottom.
    return {Dlg::ViewChooser, "Choose a View",
            Column{Row{SplashButton{AddressBook, "&Address Book", Bmp::ChooseAddressBook},
                       SplashButton{PhoneCalls, "&Phone Calls", Bmp::ChoosePhoneCalls}},
                   Stretch{}, SplashButton{Exit, "E&xit to Windows", Bmp::ChooseExit, CaptionBeside{}}}};
}

const DialogTable kDialogs{Alarm, About, Credits, ViewChooser};

} // namespace
