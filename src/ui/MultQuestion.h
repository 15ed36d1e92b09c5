// Before assignees or categories are changed in several entries at once: are the items about to be chosen to be added,
// removed, or put in place of what each entry has?
#pragma once

#include "rvdb/EntryTemplate.h"
#include "ui/Dialog.h"

class MNMultQuestion : public MNDialog
{
    Q_OBJECT

public:
    /// `answer` is preselected, and changed by OK.
    MNMultQuestion(QWidget* parent, WhoCatSort sort, SetChange::Mode& answer);

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    SetChange::Mode& mAnswer;
};
