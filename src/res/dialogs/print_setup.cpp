#include "res/DialogTemplate.h"
#include "res/ids/Printing.h"

namespace {

using namespace tpl;

DialogTemplate PrintSetup()
{
    using namespace print_setup;
    const Form printer{{"&Printer:", ComboBox{Printer, Width::Chars(32), Grows}},
                       {"Paper Si&ze:", ComboBox{Paper, Grows}},
                       {"&Source:", ComboBox{Source, Grows}}};
    const Group orientation{"Orientation",
                            Column{RadioButton{Portrait, "P&ortrait"}, RadioButton{Landscape, "&Landscape"}}};
    const Group job{
        Job, "Output",
        Column{Form{{"&Copies:", Edit{Copies, Width::Chars(5), Limit{3}}}}, CheckBox{PrintToFile, "Print to &File"}}};
    return {Dlg::PrintSetup, "Print Setup",
            Row{Column{printer, Row{orientation, job}}, OkCancelHelp{Button{PaperTest, "Pape&r Handling..."}}}};
}

const DialogTable kDialogs{PrintSetup};

} // namespace
