/*
 * Provides the texts for the program's dealings with the outside: modem and telephone system, DDE,
 * mail and the word processor for mail merge. The dialing texts cover progress, success and
 * failure, and the mail subjects differ for meetings, tasks and addresses.
 */
#include "res/ids/Links.h"

#include "res/Strings.h"

namespace {

// MailDriverFailed also says that the external mail options are disabled, so it is true only where
// that is done. ModemDoesNotAnswer names the menu path Setup > Telephone and has to change if that
// menu does. DdeError takes a number: 5 gives "Error - 5". The angle brackets in DoNotLink set it
// apart from real names.
const StringTable kStrings{
    {Str::PortFailed, "Unable to initialize port."},
    {Str::ModemInitializing, "Initializing..."},
    {Str::PortDriverInvalid, "Invalid COMM.DRV detected."},
    {Str::NumberDialed, "Number Dialed Successfully"},
    {Str::UnableToDial, "Unable to dial."},
    {Str::NoDialTone, "No dial tone detected."},
    {Str::LineBusy, "Busy..."},
    {Str::MailDriverFailed, "Failed to load external mail driver, external mail options disabled."},
    {Str::PbxDialingFailed, "Unable to execute Inter-Tel Axxessory Connect."},
    {Str::PbxDialingSucceeded, "Inter-Tel Axxessory Connect Dialing Successful."},
    {Str::BalloonModifyCaller, "Modify selected entry"},
    {Str::BalloonLogCall, "Create new phone call entry"},
    {Str::BalloonRedial, "Redial last number dialed"},
    {Str::WordProcessorNotFound, "Unable to locate word processor.\n\nCheck that the path and command line options you "
                                 "gave are correct and try mail-merge again."},

    {Str::DialingNumber, "Dialing Number..."},
    {Str::HangUpButton, "OK"},
    {Str::DefaultDialCode, "Default Dial Code"},
    {Str::DoNotLink, "<Do Not Link>"},
    {Str::DdeError, "Error - %d"},
    {Str::DdeErrorCaption, "Error"},
    {Str::MeetingMailSubject, "Meeting Notification"},
    {Str::TaskMailSubject, "Task Assigned"},
    {Str::AddressMailSubject, "Mailing Address"},
    {Str::ModemDoesNotAnswer, "The modem does not answer. Check the modem, and its port in Setup > Telephone."},
};

} // namespace
