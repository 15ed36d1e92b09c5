// Asks whether the items about to be chosen are added to those of several entries, taken from them, or replace them.
#pragma once

#include "rvdb/EntryTemplate.h"
#include "ui/Dialog.h"

class MNMultQuestion : public MNDialog
{
    Q_OBJECT

public:
    /// `answer` is offered at first, and is replaced on OK.
    MNMultQuestion(QWidget* parent, WhoCatSort sort, SetChange::Mode& answer);

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    SetChange::Mode& mAnswer;
};
