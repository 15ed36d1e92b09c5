/*
 * Shows a date by the user's preferences and reads it back through the shared free-text parser,
 * with the calendar as a second way to get a day.
 */
#include "ui/edits/DateEdit.h"

#include "rvos/Clock.h"
#include "ui/calendar/CalendarDialog.h"
#include "ui/edits/PopupPlacement.h"
#include "ui/edits/UserFormats.h"

namespace {

constexpr int kMaxChars = 19;

} // namespace

MNDateEdit::MNDateEdit(QWidget* parent) : PickerEdit(parent, kMaxChars, FieldType::Date) {}

void MNDateEdit::ShowDate(un_date_time date, DateStyle style)
{
    setText(RvdbFormatDate(date, style, UserPreferences()));
}

ParseResult MNDateEdit::ParseDate(un_date_time current, EmptyDate empty, OnReject onReject)
{
    ParseResult result = ParseField({.allowNone = true, .currentDate = current}, onReject);
    // Only the day of the present survives: the date is merged with the time of `current` below,
    // so an empty field with `current` at 14:30 yields today at 14:30.
    if (result.code == ParseCode::NoValue && empty == EmptyDate::IsToday)
        result.date = RvosGetNow();
    result.date = result ? current.WithDateOf(result.date) : current;
    return result;
}

std::optional<un_date_time> MNDateEdit::PickDate(un_date_time start)
{
    const std::optional<un_date_time> day = MNCalendarDlg::Pick(window(), start, ScreenRectOf(*this));
    setFocus();
    return day;
}
