// The dialogs that ask for a password. Neither knows it: they hand what is typed to a checker, three times at most.
#pragma once

#include "rvdb/DatabaseOptions.h"
#include "ui/splash/SplashDialog.h"

/// Counts the wrong passwords of one dialog.
class PasswordTries
{
public:
    PasswordTries(MNDialog& dialog, int editId, VerifyPassword checker);

    /// True for the right password. A wrong one is refused and cleared, and the third ends the dialog with Cancel.
    bool Try();

private:
    MNDialog& mDialog;
    int mEditId;
    VerifyPassword mChecker;
    int mFailures = 0;
};

/// Ends with Ctl::Ok when the password of the database was given.
class MNDbPasswordDialog : public MNDialog
{
    Q_OBJECT

public:
    MNDbPasswordDialog(QWidget* parent, const QString& databaseName, const VerifyPassword& checker);

protected:
    bool CanClose() override { return mTries.Try(); }

private:
    PasswordTries mTries;
};

/// Asks for a password at login, in the splash window.
class MNPasswordDialog : public MNSplashDialog
{
    Q_OBJECT

public:
    enum class Mode { PasswordOnly, NameAndPassword };

    MNPasswordDialog(HelpId helpContext, QWidget* parent, const VerifyPassword& checker, Mode mode);

protected:
    bool CanClose() override;

private:
    PasswordTries mTries;
    Mode mMode;
};
