// Custom Search: a query by example over the fields of addresses.
#pragma once

#include "rvdb/SearchCriteria.h"
#include "ui/Dialog.h"

#include <memory>

class MNDateEdit;
class RVAccessMgr;
class RVFieldScroller;

enum class QueryAnswer {
    Nothing,
    Criteria,          ///< the form was confirmed with something in it
    CategoriesChanged, ///< through the Category button, and the form was then cancelled or left empty
    Cleared,
};

/// In a zip code, wildcards may only stand at the end: one *, or any number of ?.
bool IsZipCodeSearch(const QString& text);

class RVQBE_SearchDlg : public MNDialog
{
    Q_OBJECT

public:
    /// OK and Clear replace the search's query; collecting is left to the caller.
    RVQBE_SearchDlg(QWidget* parent, RVAccessMgr& search);
    ~RVQBE_SearchDlg() override;

    QueryAnswer GetAnswer() const { return mAnswer; }

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    void CmHandleCalDateBtn();
    void CmHandleCategoryBtn();
    void CmHandleClearBtn();
    void SetupCustomFields();
    bool checkZipCodeEditBox(int id);
    bool ReadFollowUp();
    MNDateEdit& FollowUpField() const;

    RVAccessMgr& mSearch;
    CustomQuery mQuery;
    std::unique_ptr<RVFieldScroller> mScroller;
    QueryAnswer mAnswer = QueryAnswer::Nothing;
};
