// The view's search, and moving it by date.
#include "editor/TextEditor.h"
#include "rvdb/Database.h"
#include "search/AccessMgr.h"
#include "search/FindDateDialog.h"
#include "views/pane/ViewPane.h"
#include "views/window/ViewWindow.h"
#include "workspace/Workspace.h"

namespace {

un_date_time StartOfPeriod(un_date_time date, DateUnit period)
{
    if (period == DateUnit::Month)
        return {date.Year(), date.Month(), 1};
    if (period == DateUnit::Week) {
        const WeekStart weekStart = CurrentDatabase().User().preferences.FirstWeekday();
        RvosSubtractFromDate(date, RvosGetWeekday(date, weekStart) - 1, DateUnit::Day);
    }
    return date;
}

} // namespace

MNAccessMgr& MNViewWindow::AccessMgr()
{
    return *mAccessMgr;
}

bool MNViewWindow::ChangeSearch(AccessType type)
{
    if (mAccessMgr->MnAccess(type, Apply::Now, window()) == SearchChange::None)
        return false;
    mNeedsRefresh = true;
    if (type == AccessType::Word || type == AccessType::LastSearch)
        OfferPhraseToNotes();
    return true;
}

void MNViewWindow::OfferPhraseToNotes()
{
    if (const MNKeyPhrase& phrase = mAccessMgr->Criteria().keyPhrase; phrase.IsActive())
        mNotePane->Editor().SetFindText(phrase.Text());
}

bool MNViewWindow::CustomSearch()
{
    return mAccessMgr->GetQBEData(window()) != SearchChange::None;
}

void MNViewWindow::ReapplySearch()
{
    ChangeSearch(AccessType::Reapply);
}

// A search that is not restricted covers a new item as it is, and one that is restricted must not take it in.
void MNViewWindow::UpdateWhoCatBit(WhoCatKind, int)
{
    DetermineRefreshStatus(nullptr);
}

void MNViewWindow::Find()
{
    MNFindDateDlg dialog(window(), mDate);
    if (dialog.Execute() == Ctl::Ok)
        GotoDate(dialog.Date());
}

// The view's own date stays: Find Date and printing go on offering it.
void MNViewWindow::GotoDate(un_date_time date)
{
    GotoKey(mActivePane->Order().IsReverse() ? MNKey::FromDateReverse(date) : MNKey::FromDate(date));
}

un_date_time MNViewWindow::ScanEntries(ScanDirection direction)
{
    return NextPeriod(direction, DateUnit::Day);
}

// The view's date moves on by the period, so that the next step starts from there.
un_date_time MNViewWindow::NextPeriod(ScanDirection direction, DateUnit period)
{
    const bool isForward = direction == ScanDirection::Forward;
    un_date_time day = StartOfPeriod(mDate, period);
    if (!RvosAddToDate(day, isForward ? 1 : -1, isForward ? period : DateUnit::Day))
        return {};
    mDate = isForward ? day.WithoutTime() : day.WithMinutes(0);

    MNEntryCollector byDate(IndexId::Date, *mAccessMgr);
    const int position =
        isForward ? byDate.PositionOfKey(MNKey::FromDate(day)) : byDate.PositionOfKey(MNKey::FromDateReverse(day)) - 1;
    return position >= 0 && position < byDate.Count() ? byDate.KeyAtPosition(position).GetDate() : un_date_time();
}
