// The password page of Database Options. It keeps what was typed while other pages are shown, and lets the password
// be changed or cleared only by someone who knows the old one.
#pragma once

#include "rvdb/DatabaseOptions.h"

#include <QString>

#include <optional>

class MNDialog;

class PasswordPage
{
public:
    PasswordPage(MNDialog& dialog, VerifyPassword stored);

    void Fill();
    /// False, with a beep, when the old password is wrong or the new one was not repeated.
    bool Read();

    /// The password that the database is to have, going by the page as it was last read.
    VerifyPassword Result() const;

private:
    void EvNewPassword();
    void EnableVerify();
    bool RequireOldPassword();

    MNDialog& mDialog;
    VerifyPassword mStored;
    std::optional<QString> mAccepted; ///< spares checking the same text again, which is slow by design
    QString mOld;
    QString mNew;
    QString mVerify;
    bool mClears = false;
};
