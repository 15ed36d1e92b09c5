// The frame of Database Options, Setup Dialer and Preferences: a list of options, and beside it the page of the one
// chosen. The pages edit the dialog's own copy of the settings, so that nothing changes before OK.
#pragma once

#include "rvos/Status.h"
#include "ui/MergeDialog.h"

#include <functional>
#include <vector>

class MNODListBox;

struct OptionPage
{
    StrId caption;
    BmpId picture;
    DlgId templateId;
    HelpId help;
    /// Shows the settings in the page's newly made controls.
    std::function<void()> fill;
    /// Takes them back when the page is left or OK is pressed. False keeps the user on the page.
    std::function<bool()> read = {};
};

class OptionsDialog : public MNMergeDialog
{
    Q_OBJECT

public:
    void CmCancel() override;

protected:
    /// `saving` says what failed, should the records not be written.
    OptionsDialog(QWidget* parent, DlgId templateId, StrId saving);

    /// Reads the records that the dialog changes, and holds them against other users until UnlockRecords.
    virtual Status LockRecords() = 0;
    virtual void UnlockRecords() = 0;
    /// Asked once the records are locked.
    virtual std::vector<OptionPage> Pages() = 0;
    /// Stores the settings and puts them into effect.
    virtual Status WriteRecords() = 0;

    virtual void ShowPage(const OptionPage& page);
    DlgId CurrentPage() const { return mPages[mCurrent].templateId; }

    void SetupWindow() override;
    bool CanClose() override;

private:
    void EvOptionsList(int row);
    bool ReadPage();

    MNODListBox& mList;
    StrId mSaving;
    std::vector<OptionPage> mPages;
    int mCurrent = 0;
};
