#include "res/ids/Links.h"

#include "res/DialogTemplate.h"
#include "res/EditControls.h"
#include "res/ToolkitControls.h"
#include "res/ids/Buttons.h"
#include "res/ids/Databases.h"
#include "res/ids/EntryEditor.h"
#include "res/ids/Pictures.h"

#include <string_view>

using namespace tpl;

namespace {

Node Key(const char* character, BmpId picture)
{
    const auto place = std::string_view(phone_dialer::kKeys).find(character);
    return Button{phone_dialer::FirstKey + static_cast<int>(place), picture, Named{character}, NoTabStop};
}

Node Keypad()
{
    return Column{Grid{Row{Key("1", Bmp::Key1), Key("2", Bmp::Key2), Key("3", Bmp::Key3)},
                       Row{Key("4", Bmp::Key4), Key("5", Bmp::Key5), Key("6", Bmp::Key6)},
                       Row{Key("7", Bmp::Key7), Key("8", Bmp::Key8), Key("9", Bmp::Key9)},
                       Row{Key("*", Bmp::KeyStar), Key("0", Bmp::Key0), Key("#", Bmp::KeyPound)}},
                  Stretch{}};
}

Node DialButton(int id)
{
    return Button{id, "&Dial", Bmp::Dial, Balloon{Str::BalloonDialPhone}, Default};
}

Node LogCallButton(int id)
{
    return Button{id, "&Log Call", Bmp::LogCall, Balloon{Str::BalloonLogCall}};
}

Node CancelDialerButton()
{
    return CancelButton().With(Balloon{Str::BalloonCancelOperation});
}

DialogTemplate EntryDialer()
{
    using namespace phone_dialer;
    return {
        Dlg::EntryDialer, "Phone Dialer",
        Column{Label{NameLine, Bold},
               Row{Column{Text{"&Number To Dial"}, Edit{Number, Grows}, Text{"&Phone Numbers"},
                          ListBox{PhoneList, Width::Chars(34), Height::Lines(7)}, Text{"Dial &Codes"},
                          ComboBox{DialCodeList, Grows}},
                   Gap{}, Keypad(), Gap{},
                   Column{DialButton(Dial), LogCallButton(LogCall), CancelDialerButton(), HelpButton(), Stretch{}}}}};
}

DialogTemplate NumberDialer()
{
    using namespace phone_dialer;
    return {Dlg::NumberDialer, "Phone Dialer",
            Row{Column{Text{"&Number To Dial"}, Edit{Number, Width::Chars(28), Grows}, Text{"Dial &Codes"},
                       ComboBox{DialCodeList, Grows}, Stretch{}},
                Gap{}, Keypad(), Gap{},
                Column{DialButton(Ctl::Ok), Button{Redial, "La&st Number", Bmp::Redial, Balloon{Str::BalloonRedial}},
                       LogCallButton(LogCall), CancelDialerButton(), HelpButton(), Stretch{}}}};
}

DialogTemplate PhoneRowDialCode()
{
    using namespace phone_row_dial_code;
    return {Dlg::PhoneRowDialCode, "Dial Codes",
            Row{Column{Label{Description, "Phone Number Description"},
                       ComboBox{DialCodeList, Named{"Dial code"}, Width::Chars(26)}, Stretch{}},
                OkCancelHelp{}}};
}

DialogTemplate ModemDialing()
{
    using namespace modem_dialing;
    return {Dlg::ModemDialing, "Dialing...",
            Column{Label{StatusLine, "Initializing port...", Centered, Width::Chars(34), Height::Lines(3)},
                   Row{Stretch{}, CancelButton().With(Default), LogCallButton(LogCall), Stretch{}}}};
}

DialogTemplate PbxDialing()
{
    using namespace pbx_dialing;
    return {Dlg::PbxDialing, "Dialing via Inter-Tel Axxessory Connect ...",
            Column{Label{StatusLine, Centered, Width::Chars(56), Height::Lines(3)},
                   ButtonRow{CancelButton().With(Default), LogCallButton(LogCall), HelpButton()}}};
}

DialogTemplate CallRinging()
{
    using namespace call_ringing;
    return {
        Dlg::CallRinging, ": Inter-Tel Axxessory Connect CALL RINGING",
        Row{Column{Form{{"Number:", Label{Number, Bold}}, {"Name:", Label{Name, Bold}}}, Gap{},
                   Text{"&Possible Callers (From Database):"}, ListBox{Callers, Width::Chars(66), Height::Lines(8)}},
            Column{Button{AnswerCall, "&Answer", Default}, Button{AnswerAndLog, "Answer, &Log"},
                   Button{VoiceMail, "To &Voice Mail"}, CancelButton(), HelpButton(), Stretch{}}}};
}

DialogTemplate CallerId()
{
    using namespace caller_id;
    return {Dlg::CallerId, "Caller ID",
            Row{Column{Row{Text{"Phone Number:"}, Edit{Number, Limit{20}, Grows}, Button{Find, "&Find", Default}},
                       ListBox{Callers, Named{"Matching entries"}, Width::Chars(52), Height::Lines(10)}},
                Column{Button{Add, "A&dd", Bmp::Add, Balloon{Str::BalloonAddAnother}},
                       Button{Modify, "&Modify", Bmp::Modify, Balloon{Str::BalloonModifyCaller}, Disabled},
                       CancelButton(), HelpButton(), Stretch{}}}};
}

DialogTemplate MailLogin()
{
    using namespace mail_login;
    return {Dlg::MailLogin, "External Mail Login",
            Column{Form{{"&Name", TextEdit{NameEntry, Limit{255}, Width::Chars(30), Grows}},
                        {"&Password", TextEdit{PasswordEntry, Password, Limit{255}, Width::Chars(30), Grows}}},
                   Gap{}, ButtonRow{OkButton().With(Balloon{Str::PasswordEnteredHint}), CancelButton(), HelpButton()}}};
}

const DialogTable kDialogs{EntryDialer, NumberDialer, PhoneRowDialCode, ModemDialing,
                           PbxDialing,  CallRinging,  CallerId,         MailLogin};

} // namespace
