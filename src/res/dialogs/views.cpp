// The dialog of the list windows.
#include "res/ids/Views.h"

#include "res/DialogTemplate.h"

namespace {

using namespace tpl;

// Offers work and home as radio buttons, so one address is copied at a time, not both.
DialogTemplate CopyAddress()
{
    using namespace copy_address;
    return {Dlg::CopyAddress, "Copy Address To Clipboard",
            Column{Group{"Which address would you like on the clipboard?",
                         Column{RadioButton{Work, "Work"}, RadioButton{Home, "Home"}}},
                   Gap{}, ButtonRow{}}};
}

// A table even for a single dialog; a further builder is added to this list.
const DialogTable kDialogs{CopyAddress};

} // namespace
