#include "app/frame/Frame.h"
#include "res/ids/Commands.h"
#include "ui/calendar/CalendarDialog.h"

void RVFrame::BindToolsCommands()
{
    Bind(Cmd::Calendar, &RVFrame::CmCalendarBox);
}

void RVFrame::CmCalendarBox()
{
    MNCalendarDlg::ShowWindow(this);
}
