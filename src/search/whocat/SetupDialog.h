// Maintains the list of categories or of assignees, and the user's default assignment and default search. Every
// command stores its change at once, and holds its locks no longer than it runs.
#pragma once

#include "search/whocat/Dialog.h"

void RunWhocatSetupDialog(QWidget* parent, WhoCatSort sort);

class WhocatSetupDialog : public WhocatDialog
{
    Q_OBJECT

public:
    WhocatSetupDialog(QWidget* parent, WhoCatSort sort);
    ~WhocatSetupDialog() override;

protected:
    void SetupWindow() override;
    void SelectionStateChanged(SelectionState state) override;

private:
    void CmAdd();
    void CmModify();
    void CmDelete();
    void CmShowDefaultAssignment();
    void CmSetDefaultAssignment();
    void CmShowDefaultSearch();
    void CmSetDefaultSearch();

    std::optional<StrId> DeleteItem(WhoCatId item);
    void Refresh();
    void UpdateItemButtons();
};
