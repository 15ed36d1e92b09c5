/*
 * Fills a combo box with the default code and the defined ones, and converts between rows and code
 * indexes.
 */
#include "links/dialer/DialCodes.h"

#include "links/dialer/DialString.h"
#include "res/Strings.h"
#include "res/ids/Links.h"

#include <QComboBox>

void MNDialCodes::FillOutLB(const DialPlan& plan, int selectedCode)
{
    mCombo.clear();
    mCombo.addItem(LoadString(Str::DefaultDialCode), kDefaultDialCode);
    for (int code = kFirstSystemDialCode; code < kFirstUserDialCode + kDialCodesPerOwner; ++code) {
        // Undefined codes get no row, so row and code differ: if only codes 1 and 5 are defined,
        // they are in rows 1 and 2. The index is therefore stored as the row's data.
        if (const QString description = plan.Code(code).description; !description.isEmpty())
            mCombo.addItem(description, code);
    }
    mCombo.setMaxVisibleItems(mCombo.count());
    ChangeLBSelection(selectedCode);
}

void MNDialCodes::ChangeLBSelection(int code)
{
    if (const int row = mCombo.findData(code); row >= 0)
        mCombo.setCurrentIndex(row);
}

int MNDialCodes::GetListBoxResult() const
{
    return mCombo.currentData().toInt();
}
