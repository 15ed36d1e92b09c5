// How messages, questions and failures reach the user. Every room reports through here; whoever can show a message
// (a message box, a terminal, a test) is the presenter.
#pragma once

#include "res/ids/Common.h"
#include "rvos/Seam.h"
#include "rvos/Status.h"

#include <QString>

#include <source_location>

enum class MessageIcon { None, Information, Question, Exclamation, Stop };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

constexpr bool Accepted(Answer answer)
{
    return answer == Answer::Ok || answer == Answer::Yes;
}

struct MessageStyle
{
    MessageIcon icon = MessageIcon::Exclamation;
    MessageButtons buttons = MessageButtons::Ok;
    bool defaultsToSecondButton = false;
};

/// The usual styles.
namespace Box {
inline constexpr MessageStyle Plain{MessageIcon::None};
inline constexpr MessageStyle Information{MessageIcon::Information};
inline constexpr MessageStyle Warning{MessageIcon::Exclamation};
inline constexpr MessageStyle Stop{MessageIcon::Stop};
inline constexpr MessageStyle OkCancel{MessageIcon::Question, MessageButtons::OkCancel};
inline constexpr MessageStyle YesNo{MessageIcon::Question, MessageButtons::YesNo};
inline constexpr MessageStyle YesNoCancel{MessageIcon::Question, MessageButtons::YesNoCancel};
} // namespace Box

/// One message for the user.
struct RVErrorRecord
{
    QString text;
    QString caption;
    MessageStyle style;

    static Answer ShowMessage(StrId text, MessageStyle style = Box::Warning, StrId caption = Str::ProductName);

    /// An empty caption stands for the product's name.
    static Answer ShowText(const QString& text, MessageStyle style = Box::Warning, const QString& caption = {});

    /// Says what was being done (`detail`) and what went wrong, then the code and where it was noticed.
    static void ReportAtSource(Status status, const QString& detail = {},
                               std::source_location where = std::source_location::current());
    /// The same, and then what may mend it.
    static void ReportAtSource(Status status, const QString& detail, const QString& advice,
                               std::source_location where = std::source_location::current());
};

/// Tells the user of a failure, unless there is nothing to tell: success, a cancel, or a failure already reported.
/// Answers true for success, so that `if (!Check(entry.Write())) return;` is all that most callers need.
bool Check(Status status, const QString& detail = {}, std::source_location where = std::source_location::current());

/// Reports a failed consistency check; the program carries on.
void RvosAssertFailed(std::source_location where = std::source_location::current());

/// Shows messages. The one constructed last is in use until it is destroyed.
class MessagePresenter : public Seam<MessagePresenter>
{
public:
    virtual Answer Present(const RVErrorRecord& message) = 0;
};

/// Hands messages to the presenter, or writes them to standard error when there is none.
class RVErrorMgr
{
public:
    static Answer Report(const RVErrorRecord& message);

    /// Between the two, messages are held back and questions are declined; Resume shows each held message once.
    static void Suspend();
    static void Resume();
    /// Calls nest, as for Suspend.
    static void Echo(bool isEchoing);
};

/// For a scope in which messages that only tell something, and ask nothing, are also written to standard error.
class EchoedErrors
{
public:
    EchoedErrors() { RVErrorMgr::Echo(true); }
    ~EchoedErrors() { RVErrorMgr::Echo(false); }
    Q_DISABLE_COPY_MOVE(EchoedErrors)
};

/// Holds messages back for a scope in which no box can be shown, such as while a list fills its rows.
class SuspendedErrors
{
public:
    SuspendedErrors() { RVErrorMgr::Suspend(); }
    ~SuspendedErrors() { RVErrorMgr::Resume(); }
    Q_DISABLE_COPY_MOVE(SuspendedErrors)
};
