/*
 * Asks for passwords and lets a dialog close with OK only once its checker accepts the entry. Both
 * dialogs hold a PasswordTries and call its Try from CanClose, where false keeps the window open.
 * The login dialog can ask for a user name too, which is verified before the password.
 */
#include "admin/database/PasswordDialogs.h"

#include "res/Strings.h"
#include "res/ids/Databases.h"
#include "rvdb/system/System.h"
#include "rvos/Errors.h"
#include "rvos/Wording.h"
#include "workspace/Workspace.h"

#include <QLineEdit>

namespace {

constexpr int kMaxTries = 3;

} // namespace

// Looks up the edit control at once, so the dialog must already have its controls; as a member, it
// is built after the dialog's base class.
PasswordTries::PasswordTries(MNDialog& dialog, int editId, VerifyPassword checker)
    : mDialog(dialog), mEditId(editId), mChecker(std::move(checker))
{
    mDialog.Control<QLineEdit>(mEditId).setMaxLength(VerifyPassword::kMaxLength);
}

bool PasswordTries::Try()
{
    if (mChecker.Accepts(mDialog.ControlText(mEditId)))
        return true;

    RVErrorRecord::ShowMessage(Str::InvalidPassword, Box::Stop, Str::InvalidPasswordCaption);
    // The first and second failures empty the field for another try; the third brings mFailures to
    // 3 and ends the dialog.
    if (++mFailures == kMaxTries) {
        mDialog.EndDialog(Ctl::Cancel);
    } else {
        mDialog.SetControlText(mEditId, {});
        mDialog.FocusControl(mEditId);
    }
    return false;
}

MNDbPasswordDialog::MNDbPasswordDialog(QWidget* parent, const QString& databaseName, const VerifyPassword& checker)
    : MNDialog(Help::DatabasePassword, parent, Dlg::DatabasePassword), mTries(*this, database_password::Entry, checker)
{
    const QString name = RvosCapitalize(databaseName);
    // The name is given twice, once for each of two placeholders.
    SetControlText(database_password::Prompt, FillPlaceholders(ControlText(database_password::Prompt), {name, name}));
}

MNPasswordDialog::MNPasswordDialog(HelpId helpContext, QWidget* parent, const VerifyPassword& checker, Mode mode)
    : MNSplashDialog(helpContext, parent, Dlg::LoginPassword),
      mTries(*this, login_password::Entry, checker),
      mMode(mode)
{
    using namespace login_password;
    Control<QLineEdit>(UserEntry).setMaxLength(kMaxUserName);
    SetControlText(UserName, Workspace::Current().Session().UserName());
    if (mode == Mode::NameAndPassword) {
        ShowControl(UserName, false);
        ShowControl(UserEntry, true);
    }
}

bool MNPasswordDialog::CanClose()
{
    if (mMode == Mode::PasswordOnly)
        return mTries.Try();

    Workspace& workspace = Workspace::Current();
    // An unknown user name returns before Try, so it does not use up one of the three tries.
    if (Failed(workspace.Session().VerifyUser(ControlText(login_password::UserEntry)))) {
        FocusControl(login_password::UserEntry);
        return false;
    }
    if (!mTries.Try())
        return false;
    workspace.Frame().ReadStartup();
    return true;
}
