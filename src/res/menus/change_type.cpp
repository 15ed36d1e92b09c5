/*
 * Defines the popup that changes an entry into an address or a phone call.
 */
#include "res/MenuTemplate.h"
#include "res/ids/Timing.h"

namespace {

const MenuTemplate kChangeType{
    Menu::ChangeType,
    {{Cmd::ChangeToAddress, "Change to &Address..."}, {Cmd::ChangeToPhoneCall, "Change to &Phone Call..."}}};

} // namespace
