// The dial codes page of Setup Dialer: the user's four codes, after the installation's four on a networked database.
#pragma once

#include <QString>

class MNDialog;
class MNPhoneSystem;
class MNUserPhone;
struct DialCode;

class DialCodesPage
{
public:
    DialCodesPage(MNDialog& dialog, MNPhoneSystem& shared, MNUserPhone& own);

    void Fill();
    /// Takes what the edits hold into the selected code.
    void StoreDialCode();

private:
    void EvDialCodeList(int row);
    void CmUseAsDefault();
    void ShowDialCode();
    void ShowDefault();
    DialCode& CodeOf(int number) const;
    QString ListText(int number) const;

    MNDialog& mDialog;
    MNPhoneSystem& mShared;
    MNUserPhone& mOwn;
    int mFirstListed; ///< these are the numbers of dial codes, 1 to 8
    int mSelected;
};
