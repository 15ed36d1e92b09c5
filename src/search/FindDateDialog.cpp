/*
 * Asks for a single day, typed or picked from a calendar, and keeps it in mDate. The start date
 * loses its time of day at once, and mDate is replaced only by a valid entry or a picked day.
 */
#include "search/FindDateDialog.h"

#include "res/ids/Search.h"
#include "ui/edits/DateEdit.h"

MNFindDateDlg::MNFindDateDlg(QWidget* parent, un_date_time start)
    : MNDialog(Help::FindDate, parent, Dlg::FindDate), mDate(start.WithMinutes(0))
{
    OnCommand(find_date::Calendar, [this] { callupCalendar(); });
    connect(&Field(), &PickerEdit::OpenPicker, this, &MNFindDateDlg::callupCalendar);
}

void MNFindDateDlg::SetupWindow()
{
    Field().ShowDate(mDate);
    FocusControl(find_date::Day);
}

bool MNFindDateDlg::CanClose()
{
    // The date held so far is passed along to the parser, so a failed OK must leave it untouched.
    // A result without a date is refused as well, and the dialog stays open with the focus on the
    // field.
    const ParseResult parsed = Field().ParseDate(mDate, EmptyDate::IsToday);
    if (!parsed || !parsed.date.HasDate()) {
        FocusControl(find_date::Day);
        return false;
    }
    mDate = parsed.date;
    return true;
}

MNDateEdit& MNFindDateDlg::Field() const
{
    return Control<MNDateEdit>(find_date::Day);
}

void MNFindDateDlg::callupCalendar()
{
    if (const std::optional<un_date_time> day = Field().PickDate(mDate)) {
        mDate = *day;
        Field().ShowDate(mDate);
    }
}
