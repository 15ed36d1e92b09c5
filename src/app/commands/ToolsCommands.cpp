/*
 * Opens the calendar and the text indexing dialog, the latter only when
 * canModifyingCurrentDatabase reports that no entry editor is open any more.
 */
#include "admin/database/TextIndexDialog.h"
#include "app/frame/Frame.h"
#include "res/ids/Commands.h"
#include "res/ids/Shell.h"
#include "ui/calendar/CalendarDialog.h"

void RVFrame::BindToolsCommands()
{
    Bind(Cmd::Calendar, &RVFrame::CmCalendarBox);
    Bind(Cmd::SpeedupTextSearch, &RVFrame::CmIndexText);
}

void RVFrame::CmCalendarBox()
{
    MNCalendarDlg::ShowWindow(this);
}

void RVFrame::CmIndexText()
{
    if (canModifyingCurrentDatabase(Str::SpeedingUpTextSearch))
        MNIndexTextDlg(this).Execute();
}
