// Search By Category and Search By Assignee, and the choice of how the selected items combine.
#pragma once

#include "search/AccessMgr.h"
#include "search/whocat/Dialog.h"

/// Changes the criteria and collects nothing. The user's default search with OR stands for no restriction.
SearchChange RunWhocatSearchDialog(QWidget* parent, WhoCatSort sort, MNAccessMgr& search);

class WhocatSearchDialog : public WhocatDialog
{
    Q_OBJECT

public:
    WhocatSearchDialog(QWidget* parent, MNDatabase& database, WhoCatSort sort, WhoCatCriteria& criteria);

protected:
    bool CanClose() override;
    void SelectionStateChanged(SelectionState state) override;
    void CmShowSelection() override;

private:
    void CmClear();

    WhoCatCriteria& mCriteria;
    BooleanOp mOperator = BooleanOp::Or;
    bool mHasShownSelection = false; ///< until then, Show search brings up the active one
};

class WhocatBooleanDialog : public MNDialog
{
    Q_OBJECT

public:
    WhocatBooleanDialog(QWidget* parent, BooleanOp& op);

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    BooleanOp& mOperator;
};
