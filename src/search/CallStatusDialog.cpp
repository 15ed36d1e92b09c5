/*
 * Lets the user tick the call statuses that a search admits, kept as a bit mask with one bit per
 * status. The boxes are filled from the criteria when the window is set up, and OK gathers them
 * into a mask again. The criteria are written on OK or Clear, while All and None only alter the
 * boxes.
 */
#include "search/CallStatusDialog.h"

#include "res/ids/Search.h"
#include "rvdb/AccessMgr.h"
#include "rvdb/Database.h"

using namespace search_by_call_status;

// The loops here run over the dialog's boxes but use the index as a database status, so both
// counts must agree.
static_assert(kStatuses == CallFields::kStatuses);

MNCallStatusDlg::MNCallStatusDlg(QWidget* parent, MNAccessMgr& search)
    : MNDialog(Help::SearchByCallStatus, parent, Dlg::SearchByCallStatus), mSearch(search)
{
    OnCommand(All, [this] { ShowMask(SearchCriteria::kAnyCallStatus); });
    OnCommand(None, [this] { ShowMask(0); });
    OnCommand(Clear, [this] { CmHandleClearBtn(); });
}

void MNCallStatusDlg::SetupWindow()
{
    // A single & in a label would be taken as a mnemonic, so it is doubled to show as itself.
    for (int status = 0; status < kStatuses; ++status)
        SetControlText(FirstStatus + status, mSearch.Database().CallStatus().GetLabel(status).replace("&", "&&"));
    ShowMask(mSearch.Criteria().callStatusMask);
}

bool MNCallStatusDlg::CanClose()
{
    // Ticking statuses 0 and 2 gives 1 | 4 = 5. With no box ticked the mask is 0, which would
    // admit nothing, so the dialog stays open and the criteria keep their old mask.
    unsigned mask = 0;
    for (int status = 0; status < kStatuses; ++status)
        mask |= IsChecked(FirstStatus + status) ? 1U << status : 0;
    if (mask != 0)
        mSearch.Criteria().callStatusMask = mask;
    return mask != 0;
}

void MNCallStatusDlg::CmHandleClearBtn()
{
    mSearch.Criteria().callStatusMask = SearchCriteria::kAnyCallStatus;
    EndDialog(Ctl::Ok);
}

void MNCallStatusDlg::ShowMask(unsigned mask)
{
    for (int status = 0; status < kStatuses; ++status)
        SetChecked(FirstStatus + status, (mask & 1U << status) != 0);
}
