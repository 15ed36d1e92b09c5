/*
 * Handles the change or removal of a password on a page whose controls are made anew at each
 * visit. Read takes the fields into members and checks them, Fill puts them back, and Result turns
 * them into the password to store. Nothing is stored here; the dialog asks for Result when it
 * writes.
 */
#include "admin/setup/PasswordPage.h"

#include "platform/Sound.h"
#include "res/ids/Setup.h"
#include "rvos/Errors.h"
#include "ui/Dialog.h"
#include "ui/edits/Edit.h"

using namespace password_setup;

PasswordPage::PasswordPage(MNDialog& dialog, VerifyPassword stored) : mDialog(dialog), mStored(std::move(stored)) {}

void PasswordPage::Fill()
{
    mDialog.EnableControl(OldLabel, mStored.IsSet());
    mDialog.EnableControl(Old, mStored.IsSet());
    mDialog.ShowControl(Clear, mStored.IsSet());

    mDialog.SetControlText(Old, mOld);
    mDialog.SetControlText(New, mNew);
    mDialog.SetControlText(Verify, mVerify);
    mDialog.SetChecked(Clear, mClears);
    // A change entered on an earlier visit has to find its controls enabled again.
    if (!mNew.isEmpty() || mClears) {
        EnableVerify();
        mDialog.EnableControl(Clear, true);
    }

    QObject::connect(&mDialog.Control<MNEdit>(New), &MNEdit::FocusEntered, &mDialog, [this] { EvNewPassword(); });
}

bool PasswordPage::Read()
{
    mOld = mDialog.ControlText(Old);
    mNew = mDialog.ControlText(New);
    mVerify = mDialog.ControlText(Verify);
    mClears = mDialog.IsChecked(Clear);
    // Nothing is to be changed, so the page can be left whatever the other fields hold.
    if (!mClears && mNew.isEmpty())
        return true;

    // Text can be dropped or pasted into the new field without its ever having the focus.
    if (!RequireOldPassword())
        return false;
    if (mClears || mNew.toLower() == mVerify.toLower())
        return true;

    EnableVerify();
    Beep();
    RVErrorRecord::ShowMessage(Str::PasswordVerificationFailed, Box::Information);
    return false;
}

VerifyPassword PasswordPage::Result() const
{
    if (mClears)
        return {};
    // An empty new password means no change; removing the password takes the Clear box.
    return mNew.isEmpty() ? mStored : VerifyPassword::For(mNew);
}

void PasswordPage::EvNewPassword()
{
    EnableVerify();
    if (RequireOldPassword())
        mDialog.EnableControl(Clear, true);
}

void PasswordPage::EnableVerify()
{
    mDialog.EnableControl(VerifyLabel, true);
    mDialog.EnableControl(Verify, true);
}

bool PasswordPage::RequireOldPassword()
{
    const QString typed = mDialog.ControlText(Old);
    if (!mStored.IsSet() || typed == mAccepted || mStored.Accepts(typed)) {
        mAccepted = typed;
        return true;
    }
    Beep();
    mDialog.FocusControl(Old);
    return false;
}
