/*
 * Moves a list view through time: each of the two buttons starts a scan in its direction, and the
 * outcome is told in the dialog, which stays open for further steps.
 */
#include "search/ScanTimeDialog.h"

#include "res/Strings.h"
#include "res/ids/Search.h"

MNFindEntries::MNFindEntries(QWidget* parent, ListView& view)
    : MNDialog(Help::ScanTime, parent, Dlg::ScanTime), mView(view)
{
    OnCommand(scan_time::Forward, [this] { Scan(ScanDirection::Forward); });
    OnCommand(scan_time::Back, [this] { Scan(ScanDirection::Back); });
}

void MNFindEntries::Scan(ScanDirection direction)
{
    const un_date_time found = mView.ScanEntries(direction);
    SetControlText(scan_time::Outcome, LoadString(found.HasDate() ? Str::ScanFoundEntries : Str::ScanFoundNothing));
    // A result without a date means that nothing was found, so the list stays where it is.
    if (found.HasDate())
        mView.GotoDate(found);
}
