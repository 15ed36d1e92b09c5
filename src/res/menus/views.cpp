// The menu that a right click on a list row opens.
#include "res/ids/Views.h"

#include "res/MenuTemplate.h"
#include "res/ids/Commands.h"

namespace {

// Pairs each command id with the text of its menu item. An ampersand marks the letter that chooses
// an item by keyboard: Duplicate uses U because Delete already has D. The two print items have no
// such letter. By menu convention, dots mean more is asked before anything happens.
const MenuTemplate kEntryPopup{Menu::EntryPopup,
                               {
                                   {Cmd::ModifyEntry, "&Modify..."},
                                   {Cmd::DeleteEntry, "&Delete..."},
                                   {Cmd::FinishEntry, "&Finish..."},
                                   {Cmd::DuplicateEntry, "D&uplicate"},
                                   {Cmd::Export, "&Export..."},
                                   {Cmd::PhoneDialer, "&D&ial..."},
                                   {Cmd::Copy, "&Copy to Clipboard"},
                                   {Cmd::PrintEnvelopes, "Print Envelopes"},
                                   {Cmd::PrintLabels, "Print Labels"},
                               }};

} // namespace
