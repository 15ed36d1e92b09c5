/*
 * Lets the user choose items and an operator, and stores them as the search's criteria for
 * categories or assignees. RunWhocatSearchDialog binds one of the two by reference, and reads it
 * again after the dialog has closed to report the outcome. Until OK, the operator lives in the
 * dialog's own member and the choice in its lists; CanClose writes both at once, while Clear
 * stores the default search directly.
 */
#include "search/whocat/SearchDialog.h"

#include "res/Strings.h"
#include "res/ids/WhoCat.h"

#include <utility>

namespace {

constexpr std::pair<int, BooleanOp> kOperators[] = {
    {boolean_operator::Or, BooleanOp::Or},
    {boolean_operator::And, BooleanOp::And},
    {boolean_operator::Not, BooleanOp::Not},
};

} // namespace

SearchChange RunWhocatSearchDialog(QWidget* parent, WhoCatSort sort, MNAccessMgr& search)
{
    WhoCatCriteria& criteria =
        sort == WhoCatSort::Category ? search.Criteria().categories : search.Criteria().assignees;
    if (WhocatSearchDialog(parent, search.Database(), sort, criteria).Execute() == Ctl::Cancel)
        return SearchChange::None;
    // Clear ends the dialog with OK as well, so it gets past the test for Cancel and the flag
    // decides what is reported.
    return criteria.restricted ? SearchChange::Changed : SearchChange::Cleared;
}

WhocatSearchDialog::WhocatSearchDialog(QWidget* parent, MNDatabase& database, WhoCatSort sort, WhoCatCriteria& criteria)
    : WhocatDialog(sort == WhoCatSort::Category ? Help::CategorySearch : Help::AssigneeSearch, parent,
                   Dlg::WhoCatSearch, database, {sort}),
      mCriteria(criteria)
{
    setWindowTitle(FormatString(Str::SearchByCaption, SortName()));
    // The small dialog changes this dialog's mOperator and not the criteria, so a later Cancel
    // here drops that choice too.
    OnListCommand(whocat::Boolean, [this] { WhocatBooleanDialog(this, mOperator).Execute(); });
    OnCommand(whocat::Clear, [this] { CmClear(); });
}

bool WhocatSearchDialog::CanClose()
{
    // The default is cut down to the listed items before comparing: with a default of {A, B, C}
    // and only A and B listed, selecting both with OR still counts as no restriction.
    const bool isDefault = mOperator == BooleanOp::Or && Selection() == (WhoCat().GetDefaultSearch(Sort()) & Items());
    mCriteria = {.restricted = !isDefault, .op = mOperator, .selection = Selection()};
    return true;
}

void WhocatSearchDialog::SelectionStateChanged(SelectionState state)
{
    WhocatDialog::SelectionStateChanged(state);
    // The flag stays up once raised, so emptying the selection later does not bring the active
    // search back.
    mHasShownSelection = mHasShownSelection || !Selection().IsEmpty();
    if (Sort() == WhoCatSort::Assignee)
        EnableControl(Ctl::Ok, state != SelectionState::None);
}

void WhocatSearchDialog::CmShowSelection()
{
    // The flag is raised here too, because an active search that selects nothing would not raise
    // it, and the next call would overwrite the operator again.
    if (!std::exchange(mHasShownSelection, true)) {
        mOperator = mCriteria.op;
        ShowSelection(mCriteria.restricted ? mCriteria.selection : WhoCat().GetDefaultSearch(Sort()));
    }
    WhocatDialog::CmShowSelection();
}

void WhocatSearchDialog::CmClear()
{
    // Members not named here, the operator among them, take their initial values.
    mCriteria = {.selection = WhoCat().GetDefaultSearch(Sort())};
    EndDialog(Ctl::Ok);
}

WhocatBooleanDialog::WhocatBooleanDialog(QWidget* parent, BooleanOp& op)
    : MNDialog(Help::BooleanOperator, parent, Dlg::BooleanOperator), mOperator(op)
{
}

void WhocatBooleanDialog::SetupWindow()
{
    for (const auto& [button, op] : kOperators) {
        if (op == mOperator) {
            SetChecked(button);
            FocusControl(button);
        }
    }
}

bool WhocatBooleanDialog::CanClose()
{
    // With no button checked the operator stays as it was.
    for (const auto& [button, op] : kOperators) {
        if (IsChecked(button))
            mOperator = op;
    }
    return true;
}
