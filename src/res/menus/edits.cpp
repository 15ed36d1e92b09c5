/*
 * Defines the popups of plain and phone input fields from three shared clipboard items, to which
 * the phone field adds the dialer.
 */
#include "res/ids/Edits.h"

#include "res/MenuTemplate.h"
#include "res/ids/Commands.h"

namespace {

const MenuItem kCut{Cmd::Cut, "Cu&t\tCtrl+X"};
const MenuItem kCopy{Cmd::Copy, "&Copy\tCtrl+C"};
const MenuItem kPaste{Cmd::Paste, "&Paste\tCtrl+V"};

const MenuTemplate kEditField{Menu::EditField, {kCut, kCopy, kPaste}};
const MenuTemplate kPhoneField{Menu::PhoneField, {kCut, kCopy, kPaste, {Cmd::PhoneDialer, "P&hone Dialer..."}}};

} // namespace
