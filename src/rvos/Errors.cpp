/*
 * Brings messages from all the helpers here to RVErrorMgr::Report, which holds them back, echoes
 * them or presents them. Suspensions and echoes are counters shared by the whole program, so
 * scopes can nest and each call needs its counterpart.
 */
#include "rvos/Errors.h"

#include "res/Strings.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

std::vector<RVErrorRecord> gHeldBack;
int gSuspensions = 0;
int gEchoes = 0;

// The answer when nobody can be asked: the refusing one, or Ok where that is the only button.
Answer Declined(MessageButtons buttons)
{
    if (buttons == MessageButtons::Ok)
        return Answer::Ok;
    return buttons == MessageButtons::YesNo ? Answer::No : Answer::Cancel;
}

void HoldBack(const RVErrorRecord& message)
{
    // Messages are compared by text alone, so one that differs only in caption or style is not
    // held twice. Questions are not kept, since Report has already answered them by declining.
    const bool isHeld = std::ranges::find(gHeldBack, message.text, &RVErrorRecord::text) != gHeldBack.end();
    if (!isHeld && message.style.buttons == MessageButtons::Ok)
        gHeldBack.push_back(message);
}

void ShowWithSource(const QString& sentence, Status status, const std::source_location& where)
{
    const QString file = QFileInfo(where.file_name()).fileName();
    RVErrorRecord::ShowText(FormatString(Str::ErrorAtSource, sentence, ToInt(status), file, where.line()), Box::Stop);
}

} // namespace

Answer RVErrorRecord::ShowMessage(StrId text, MessageStyle style, StrId caption)
{
    return ShowText(LoadString(text), style, LoadString(caption));
}

Answer RVErrorRecord::ShowText(const QString& text, MessageStyle style, const QString& caption)
{
    return RVErrorMgr::Report({text, caption.isEmpty() ? LoadString(Str::ProductName) : caption, style});
}

void RVErrorRecord::ReportAtSource(Status status, const QString& detail, std::source_location where)
{
    ShowWithSource(detail.isEmpty() ? StatusText(status) : detail + '\n' + StatusText(status), status, where);
}

void RVErrorRecord::ReportAtSource(Status status, const QString& detail, const QString& advice,
                                   std::source_location where)
{
    ShowWithSource(detail + '\n' + StatusText(status) + '\n' + advice, status, where);
}

bool Check(Status status, const QString& detail, std::source_location where)
{
    // A locked record gets a plain message without code or source line. Cancelled and Reported
    // show nothing, yet still answer false, so the caller stops.
    if (status == Status::Locked)
        RVErrorRecord::ShowMessage(Str::RecordLocked);
    else if (Failed(status) && status != Status::Cancelled && status != Status::Reported)
        RVErrorRecord::ReportAtSource(status, detail, where);
    return status == Status::Ok;
}

void RvosAssertFailed(std::source_location where)
{
    ShowWithSource(LoadString(Str::ConsistencyCheckFailed), Status::BadArgument, where);
}

Answer RVErrorMgr::Report(const RVErrorRecord& message)
{
    if (gSuspensions > 0) {
        HoldBack(message);
        return Declined(message.style.buttons);
    }
    MessagePresenter* presenter = MessagePresenter::Installed();
    // Without a presenter, everything is written out, questions included. With one, only messages
    // with a lone Ok button are, and only while an echo is on.
    if (!presenter || (gEchoes > 0 && message.style.buttons == MessageButtons::Ok))
        std::fputs(qUtf8Printable(message.text + u'\n'), stderr);
    return presenter ? presenter->Present(message) : Declined(message.style.buttons);
}

void RVErrorMgr::Echo(bool isEchoing)
{
    gEchoes += isEchoing ? 1 : -1;
}

void RVErrorMgr::Suspend()
{
    ++gSuspensions;
}

void RVErrorMgr::Resume()
{
    // Only the outermost Resume shows what was held; by then the count is zero, so Report no
    // longer holds it back.
    if (--gSuspensions > 0)
        return;
    // The list is emptied before the first message is shown, so anything held back meanwhile goes
    // into a new list and not into the one being walked.
    for (const RVErrorRecord& message : std::exchange(gHeldBack, {}))
        Report(message);
}
