#include "res/ids/Progress.h"

#include "res/ToolkitControls.h"
#include "res/ids/Buttons.h"

namespace {

using namespace tpl;

DialogTemplate Progress()
{
    return {Dlg::Progress, "Progress Indicator",
            Column{Thermometer{progress::Bar, Named{"Progress"}, Width::Chars(44)}, Gap{},
                   Row{Stretch{}, CancelButton().With(Balloon{Str::BalloonCancelOperation}), Stretch{}}}};
}

const DialogTable kDialogs{Progress};

} // namespace
