// Which entries a run prints: the selection, or those that its search and its dates admit.
#include "report/dialogs/ReportDialog.h"
#include "res/Strings.h"
#include "res/ids/Commands.h"
#include "res/ids/Pictures.h"
#include "res/ids/PrintOptions.h"
#include "rvos/Clock.h"
#include "search/AccessMgr.h"
#include "ui/buttons/SmartButton.h"
#include "ui/edits/DateEdit.h"
#include "workspace/SelectionMgr.h"
#include "workspace/Workspace.h"

using namespace print_options;

namespace {

/// A signed offset starts from `current`; a text that is no date gives `fallback`.
un_date_time DateIn(MNDateEdit& edit, un_date_time current, un_date_time fallback)
{
    // A refused text and an accepted one without a date both end in `fallback`, so callers need no
    // check of their own. The parse is quiet because this also runs at each keystroke, through
    // handleDateFromToEdit.
    const ParseResult result = edit.ParseDate(current, EmptyDate::IsNoDate, OnReject::Quiet);
    return result && result.date.HasDate() ? result.date : fallback;
}

} // namespace

void MNReportDlg::BindEntryControls()
{
    OnCommand(AllApplicable, [this] { toggleSearchEntriesOptions(true); });
    OnCommand(SelectedEntries, [this] { toggleSearchEntriesOptions(false); });
    OnCommand(ByAssignee, [this] { ChangeSearch(AccessType::Assignee); });
    OnCommand(ByCategory, [this] { ChangeSearch(AccessType::Category); });
    OnCommand(ByWord, [this] { ChangeSearch(AccessType::Word); });
    OnCommand(ByType, [this] { CmHandleSearchType(); });
    OnCommand(ClearCriteria, [this] { CmHandleSearchClear(); });
    BindDateField(FromDate, FromCalendar, mParams.dateFrom);
    BindDateField(ToDate, ToCalendar, mParams.dateTo);
}

// The handlers keep `date` by reference, so it has to be a field that lives as long as the
// connections do; BindEntryControls passes two members of mParams. The calendar button and the
// edit's own picker signal share one handler.
void MNReportDlg::BindDateField(int editId, int buttonId, un_date_time& date)
{
    auto& edit = Control<MNDateEdit>(editId);
    const auto pick = [this, &date, editId] { bringUpCalendar(date, editId); };
    OnCommand(buttonId, pick);
    connect(&edit, &PickerEdit::OpenPicker, this, pick);
    // QLineEdit emits textEdited for typing but not for setText(), which is why bringUpCalendar
    // has to tick DatedFrom itself.
    connect(&edit, &QLineEdit::textEdited, this, [this, editId] { handleDateFromToEdit(editId); });
    connect(&edit, &MNEdit::FocusLeft, this, [&edit, &date] {
        const ParseResult result = edit.ParseDate(date, EmptyDate::IsNoDate);
        // A refused text leaves the stored date as it was. An empty one is accepted and stores "no
        // date", which the edit then shows as blank.
        if (!result)
            return;
        date = result.date;
        if (date.HasDate())
            edit.ShowDate(date);
        else
            edit.clear();
    });
}

void MNReportDlg::bringUpCalendar(un_date_time& date, int editId)
{
    auto& edit = Control<MNDateEdit>(editId);
    // The calendar opens on the date now in the field, or on the present day if the field holds
    // none. Without a picked day neither the date nor the tick changes.
    if (const auto day = edit.PickDate(DateIn(edit, date, RvosGetNow()))) {
        date = *day;
        edit.ShowDate(date);
        SetChecked(DatedFrom);
    }
}

// The tick follows the two fields together: a date in the edited one sets it, and only when both
// are without a date is it removed. With To still filled, clearing From leaves the tick as it
// stands.
void MNReportDlg::handleDateFromToEdit(int editId)
{
    const auto holdsDate = [this](int id) { return DateIn(Control<MNDateEdit>(id), {}, {}).HasDate(); };
    if (holdsDate(editId))
        SetChecked(DatedFrom);
    else if (!holdsDate(editId == FromDate ? ToDate : FromDate))
        SetChecked(DatedFrom, false);
}

// The buttons are refreshed last because updateSearchOptions reads the criteria that the access
// call may just have changed.
void MNReportDlg::ChangeSearch(AccessType type)
{
    mSearch.MnAccess(type, Apply::Later, this);
    mParams.collectPending = true;
    updateSearchOptions();
}

void MNReportDlg::CmHandleSearchType()
{
    if (mParams.Type() == ReportType::PhoneLog) {
        ChangeSearch(AccessType::CallStatus);
        return;
    }
    const SearchChange change = mSearch.GetQBEData(this, Apply::Later);
    mParams.customSearchPending = change == SearchChange::Changed;
    // The flag is accumulated, so leaving the search unchanged now does not cancel the collecting
    // that an earlier change asked for.
    mParams.collectPending |= change != SearchChange::None;
    updateSearchOptions();
}

void MNReportDlg::CmHandleSearchClear()
{
    mParams.customSearchPending = false;
    mSearch.Criteria().query = {};
    ChangeSearch(AccessType::Clear);
}

// No style lists tasks, so the search by priority stays greyed.
void MNReportDlg::toggleSearchEntriesOptions(bool enable)
{
    for (const int id :
         {ByAssignee, ByCategory, ByWord, ByType, ClearCriteria, DatedFrom, FromDate, FromCalendar, ToDate, ToCalendar})
        EnableControl(id, enable);
    EnableControl(ByPriority, false);
    updateSearchOptions();
}

// The state of each button is derived from the criteria and not from the click that led here, so
// this may be called after any change of search or style.
void MNReportDlg::updateSearchOptions()
{
    const SearchCriteria& criteria = mSearch.Criteria();
    Control<MNSmartButton>(ByAssignee).ChangeState(criteria.assignees.restricted);
    Control<MNSmartButton>(ByCategory).ChangeState(criteria.categories.restricted);
    Control<MNSmartButton>(ByWord).ChangeState(criteria.keyPhrase.IsActive());

    const bool listsCalls = mParams.Type() == ReportType::PhoneLog;
    auto& byType = Control<MNSmartButton>(ByType);
    // For phone calls only the picture changes: the balloon stays as the last style left it.
    byType.ChangeBitmap(listsCalls ? Bmp::SearchCallStatus : Bmp::CustomSearch);
    if (!listsCalls)
        byType.SetBalloon(StatusTextOf(Cmd::CustomSearch));
    byType.setAccessibleName(LoadString(StatusTextOf(listsCalls ? Cmd::SearchByCallStatus : Cmd::CustomSearch)));
    // A restricted call status lights the button only for the phone log. With the same mask,
    // another style shows it lit only if a custom search is set.
    byType.ChangeState(criteria.customSearch ||
                       (listsCalls && criteria.callStatusMask != SearchCriteria::kAnyCallStatus));
}

// A stored choice of Selected falls back to AllApplicable when nothing is selected now; mParams
// itself is not changed until the entries are collected.
void MNReportDlg::ShowEntries()
{
    const bool hasSelection = CurrentSelection().Count() > 0;
    const bool printsSelection = hasSelection && mParams.whichEntries == WhichEntries::Selected;
    EnableControl(SelectedEntries, hasSelection);
    SetChecked(printsSelection ? SelectedEntries : AllApplicable);
    toggleSearchEntriesOptions(!printsSelection);

    const bool dated = mParams.whichEntries == WhichEntries::DateRange;
    SetChecked(DatedFrom, dated);
    if (dated) {
        Control<MNDateEdit>(FromDate).ShowDate(mParams.dateFrom);
        Control<MNDateEdit>(ToDate).ShowDate(mParams.dateTo);
    } else {
        SetControlText(FromDate, {});
        SetControlText(ToDate, {});
    }
}

void MNReportDlg::CollectEntries()
{
    mSearch.Criteria().entryTypeMask = SearchCriteria::kAnyType;
    if (IsChecked(SelectedEntries)) {
        mSearch.SetEntries(CurrentSelection().GetSelectedSet());
        mParams.whichEntries = WhichEntries::Selected;
    } else {
        // This has to read whichEntries before the next line overwrites it. After a run of
        // Selected, mSearch still holds the selected set, so going over to the search marks a new
        // collection as pending. The same happens after DateRange, even if the dates stay the
        // same.
        mParams.collectPending |= mParams.whichEntries != WhichEntries::Admitted;
        mParams.whichEntries = WhichEntries::Admitted;
    }

    // The Admitted set just above is provisional: CollectDates turns it into DateRange. Without a
    // date range both dates go back to mWorkingDate, from which signed offsets in the fields then
    // start.
    if (mParams.whichEntries == WhichEntries::Admitted && IsChecked(DatedFrom))
        CollectDates();
    else
        mParams.dateFrom = mParams.dateTo = mWorkingDate;
}

void MNReportDlg::CollectDates()
{
    const un_date_time from = DateIn(Control<MNDateEdit>(FromDate), mParams.dateFrom, RvosGetNow());
    // An empty To takes the value of From, which gives a range of one day; with both empty that
    // day is the present one. The old dateTo is still needed here as the start of a signed offset.
    mParams.dateTo = DateIn(Control<MNDateEdit>(ToDate), mParams.dateTo, from);
    // A range that runs backwards shrinks to its end and is not swapped: from 10 May to 3 May
    // becomes 3 May to 3 May.
    mParams.dateFrom = RvosCompareDates(from, mParams.dateTo) > 0 ? mParams.dateTo : from;
    mParams.whichEntries = WhichEntries::DateRange;
}
