#include "res/EditControls.h"
#include "res/ToolkitControls.h"
#include "res/ids/Edits.h"

using namespace tpl;

namespace {

Node Arrow(int id, BmpId picture, StrId balloon)
{
    return SmartButton{id, picture, Balloon{balloon}, Repeats{}};
}

DialogTemplate DatePicker()
{
    using namespace date_picker;
    return {Dlg::DatePicker, "Date Selection",
            Column{Label{Caption, "September 1994", Centered, Bold}, MonthGrid{Days, Named{"Days"}},
                   Row{Arrow(LastMonth, Bmp::PreviousMonth, Str::BalloonLastMonth).With(NoTabStop),
                       Arrow(LastWeek, Bmp::Previous, Str::BalloonLastWeek).With(NoTabStop),
                       SmartButton{Today, Bmp::Today, Balloon{Str::BalloonToday}, NoTabStop, Grows},
                       Arrow(NextWeek, Bmp::Next, Str::BalloonNextWeek).With(NoTabStop),
                       Arrow(NextMonth, Bmp::NextMonth, Str::BalloonNextMonth).With(NoTabStop)}}};
}

DialogTemplate TimePicker()
{
    using namespace time_picker;
    return {Dlg::TimePicker, "Time Input",
            Column{Row{Arrow(Earlier, Bmp::Previous, Str::BalloonEarlierTimes), TimeRuler{Ruler, Named{"Timeline"}},
                       Arrow(Later, Bmp::Next, Str::BalloonLaterTimes)},
                   Gap{},
                   Row{TimeEdit{Time, Named{"Time"}}, SmartButton{Clear, Bmp::Clear, Balloon{Str::BalloonClearOption}},
                       Stretch{}, OkButton(), CancelButton(), HelpButton()}}};
}

const DialogTable kDialogs{DatePicker, TimePicker};

} // namespace
