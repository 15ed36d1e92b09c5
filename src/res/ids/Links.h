// The dialer, the telephone-system link, caller ID, external mail and the word-processor launch.
#pragma once

#include "res/Ids.h"

namespace Dlg {
inline constexpr DlgId PhoneRowDialCode{1226};
inline constexpr DlgId EntryDialer{1228};
inline constexpr DlgId NumberDialer{1230};
inline constexpr DlgId ModemDialing{1232};
inline constexpr DlgId MailLogin{1908};
inline constexpr DlgId CallerId{3002};
inline constexpr DlgId PbxDialing{3500};
inline constexpr DlgId CallRinging{3502};
} // namespace Dlg

namespace Help {
inline constexpr HelpId MailLogin{170};
inline constexpr HelpId Dialing{325};
inline constexpr HelpId PhoneDialer{330};
inline constexpr HelpId PhoneRowDialCode{810};
inline constexpr HelpId CallerId{900};
} // namespace Help

namespace Str {
inline constexpr StrId PortFailed{136};
inline constexpr StrId ModemInitializing{137};
inline constexpr StrId PortDriverInvalid{138};
inline constexpr StrId NumberDialed{139};
inline constexpr StrId UnableToDial{140};
inline constexpr StrId NoDialTone{141};
inline constexpr StrId LineBusy{142};
inline constexpr StrId MailDriverFailed{178};
inline constexpr StrId PbxDialingFailed{378};
inline constexpr StrId PbxDialingSucceeded{379};
inline constexpr StrId BalloonModifyCaller{463};
inline constexpr StrId BalloonLogCall{475};
inline constexpr StrId BalloonRedial{476};
inline constexpr StrId WordProcessorNotFound{921};

inline constexpr StrId DialingNumber{35500};
inline constexpr StrId HangUpButton{35501};
inline constexpr StrId DefaultDialCode{35502};
inline constexpr StrId DoNotLink{35503};
inline constexpr StrId DdeError{35504};
inline constexpr StrId DdeErrorCaption{35505};
inline constexpr StrId MeetingMailSubject{35507};
inline constexpr StrId TaskMailSubject{35508};
inline constexpr StrId AddressMailSubject{35509};
inline constexpr StrId ModemDoesNotAnswer{35510};
} // namespace Str

namespace phone_dialer {
enum : int {
    Dial = 253,
    DialCodeList = 260,
    PhoneList = 261,
    Number = 262,
    Redial = 263,
    FirstKey = 264,
    LogCall = 276,
    NameLine = 277,
};

/// What the keys type, from FirstKey on.
inline constexpr char kKeys[] = "0123456789#*";
} // namespace phone_dialer

namespace phone_row_dial_code {
enum : int { Description = 101, DialCodeList = 102, Setup = 103 };
} // namespace phone_row_dial_code

namespace modem_dialing {
enum : int { LogCall = 276, StatusLine = 278 };
} // namespace modem_dialing

namespace pbx_dialing {
enum : int { StatusLine = 100, LogCall = 105 };
} // namespace pbx_dialing

/// The ids of the three buttons are also the dialog's results.
namespace call_ringing {
enum : int { Number = 101, Name = 102, Callers = 103, AnswerCall = 104, AnswerAndLog = 105, VoiceMail = 106 };
} // namespace call_ringing

namespace caller_id {
enum : int { Add = 101, Modify = 102, Find = 103, Number = 104, Callers = 105 };
} // namespace caller_id

namespace mail_login {
enum : int { NameEntry = 101, PasswordEntry = 102 };
} // namespace mail_login
