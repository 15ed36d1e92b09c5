/*
 * Builds the one timing dialog, a row for the start date and time above an on/off choice for the
 * timer.
 */
#include "res/ids/Timing.h"

#include "res/DialogTemplate.h"
#include "res/EditControls.h"

namespace {

using namespace tpl;

DialogTemplate TimingInformation()
{
    using namespace timing_information;
    // The time edit and the two radio buttons are given full names, since "On" or "Off" alone
    // doesn't say what it switches.
    return {Dlg::TimingInformation, "Timing Information",
            Row{Form{{"&Started On", Row{DateField{Date, DateButton}, TimeEdit{Time, Named{"Start Time"}},
                                         SmartButton{TimeButton, Bmp::Clock}}},
                     {"Timer:", Radios{Row{RadioButton{TimerOn, "On", Named{"Timer on"}},
                                           RadioButton{TimerOff, "Off", Named{"Timer off"}}, Stretch{}}}}},
                OkCancelHelp{}}};
}

const DialogTable kDialogs{TimingInformation};

} // namespace
