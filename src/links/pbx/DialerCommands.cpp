/*
 * Turns each request into one command text and sends it over DDE to the service named in the
 * user's profile. The settings are read anew for each request, so a changed setting takes effect
 * at the next one. Dialling alone may start the program and then try again.
 */
#include "links/pbx/DialerCommands.h"

#include "admin/setup/UserProfile.h"
#include "links/DdeLinks.h"
#include "links/pbx/PhoneCommand.h"
#include "platform/Launcher.h"

#include <QProcess>

using namespace dde_dialer;

namespace {

QString Setting(const char* key, int length = kMaxValue, const QString& fallback = {})
{
    return GetUserProfileString(kSection, key, length, fallback);
}

DdeResult Send(const QString& command, const QStringList& arguments)
{
    return ApplicationDdeClient().PerformExecute(Setting(kServer), "System", FormatPhoneCommand(command, arguments));
}

bool LaunchDialerProgram()
{
    // "0" is also the fallback, so without a launch setting nothing is started.
    if (!ApplicationDdeClient().IsInitialized() || Setting(kLaunch, kMaxValue, "0").startsWith(u'0'))
        return false;
    // Quotes keep a path with spaces together: "/opt/my dialer/run" -q becomes a program and one
    // argument.
    const QStringList words = QProcess::splitCommand(Setting(kLaunchCommand, kMaxCommand));
    if (words.isEmpty() || Failed(LaunchProgram(words.front(), words.sliced(1))))
        return false;
    ApplicationDdeClient().WaitForService(Setting(kServer));
    return true;
}

} // namespace

DdeResult MNDialerDialNumber(const QString& dialString, const QString& entryTitle)
{
    const auto dial = [&] { return Send("DialNumber", {"", dialString, entryTitle, ""}); };
    const DdeResult result = dial();
    // Only NoServer leads to a launch and a second attempt; other results are returned as they
    // are. If the launch fails, the first NoServer stands.
    return result == DdeResult::NoServer && LaunchDialerProgram() ? dial() : result;
}

DdeResult MNDialerAnswerCall(const QString& callId)
{
    return Send("AnswerCall", {callId});
}

DdeResult MNDialerDivertCall(const QString& callId)
{
    return Send("DivertCall", {callId, Setting(kVoiceMailDestination), Setting(kVoiceMailOutsideNumber), ""});
}

DdeResult MNDialerModifyCall(const QString& callId, const QString& number, const QString& entryTitle,
                             const QString& accountCode)
{
    return Send("ModifyCall", {callId, number, entryTitle, accountCode});
}

DdeResult MNDialerDropCall()
{
    return Send("DropCall", {});
}
