/*
 * Changes what a view, report or export searches for and, when asked, gathers the entries again. A
 * request goes first to the dialog for its kind of criterion, which edits the shared criteria in
 * place and answers with a SearchChange; only then is it decided whether to collect. Failures of a
 * collection are reported through Check, and the SearchChange goes back to the caller either way.
 */
#include "search/AccessMgr.h"

#include "rvos/Errors.h"
#include "search/CallStatusDialog.h"
#include "search/CustomSearchDialog.h"
#include "search/KeyPhraseDialog.h"
#include "search/whocat/SearchDialog.h"
#include "ui/progress/CursorFeedback.h"

SearchChange RVAccessMgr::MnAccess(AccessType type, Apply apply, QWidget* parent)
{
    const SearchChange change = ChangeCriterion(type, parent);
    // Without a stored last search the request falls through to the next branch, where the Changed
    // from ChangeCriterion collects the current criteria under Apply::Now.
    if (type == AccessType::LastSearch && HasLastSearch()) {
        RVCursorFeedback hourglass;
        Check(ApplyLastSearch(hourglass));
    } else if (type == AccessType::Reapply || (change != SearchChange::None && apply == Apply::Now)) {
        // The phrase has to be dropped before the second Collect, or that would run with the same
        // criteria that have just failed. The hourglass of the first attempt ended with
        // CollectWithHourglass, so this one needs its own.
        if (!CollectWithHourglass() && type == AccessType::Word && Criteria().keyPhrase.IsActive()) {
            Criteria().keyPhrase.ClearResults();
            RVCursorFeedback hourglass;
            static_cast<void>(Collect(hourglass)); // the failure has been told once
        }
    }
    return change;
}

SearchChange RVAccessMgr::GetQBEData(QWidget* parent, Apply apply)
{
    const SearchChange change = RunQueryForm(parent);
    if (change != SearchChange::None && apply == Apply::Now)
        CollectWithHourglass();
    return change;
}

SearchChange RVAccessMgr::ChangeCriterion(AccessType type, QWidget* parent)
{
    switch (type) {
    case AccessType::Word:
        return RunKeyPhraseDialog(parent, Database(), Criteria().keyPhrase);
    case AccessType::Category:
        return RunWhocatSearchDialog(parent, WhoCatSort::Category, *this);
    case AccessType::Assignee:
        return RunWhocatSearchDialog(parent, WhoCatSort::Assignee, *this);
    case AccessType::CallStatus:
        return MNCallStatusDlg(parent, *this).Execute() == Ctl::Ok ? SearchChange::Changed : SearchChange::None;
    case AccessType::Clear:
        ClearSearch();
        break;
    case AccessType::LastSearch:
    case AccessType::Reapply:
        break;
    }
    return SearchChange::Changed;
}

SearchChange RVAccessMgr::RunQueryForm(QWidget* parent)
{
    // The form's own answer counts, not the result of Execute: a category change made through the
    // form stands even if the form is then cancelled.
    RVQBE_SearchDlg form(parent, *this);
    form.Execute();
    switch (form.GetAnswer()) {
    case QueryAnswer::Nothing:
        break;
    case QueryAnswer::Criteria:
        Criteria().customSearch = true;
        return SearchChange::Changed;
    case QueryAnswer::Cleared:
        Criteria().customSearch = false;
        [[fallthrough]];
    case QueryAnswer::CategoriesChanged: // the form itself was left without criteria
        return SearchChange::Cleared;
    }
    return SearchChange::None;
}

bool RVAccessMgr::CollectWithHourglass()
{
    RVCursorFeedback hourglass;
    return Check(Collect(hourglass));
}

void ResetViewSearch(ListView& view)
{
    view.ChangeSearch(AccessType::Reapply);
    view.setPosition();
}
