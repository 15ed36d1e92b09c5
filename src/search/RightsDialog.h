// Who may view, modify and delete an entry of a networked database. What the dialog is given changes only on OK.
#pragma once

#include "rvdb/EntryTemplate.h"
#include "search/RightsChoice.h"
#include "ui/Dialog.h"

class MNRightsDialog : public MNDialog
{
    Q_OBJECT

public:
    /// For one entry.
    MNRightsDialog(QWidget* parent, EntryRecord& record, bool viewOnly);
    /// For a Multiple Modify, where each right can also be left unchanged.
    MNRightsDialog(QWidget* parent, EntryTemplate& changes);

    /// For entries whose modifiers have no say in their deletion.
    void HideDeleteBox();

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    void CmHandleViewLB(int row);
    void CmHandleModifyLB(int row);
    void ShareViewing();
    void ShareModifying();
    bool AskMode(SetChange& change);
    void FillList(int id, RightState state);
    void ShowStates();

    EntryRecord* mRecord = nullptr;
    EntryTemplate* mChanges = nullptr;
    bool mViewOnly = false;
    RightsChoice mChoice;
};
