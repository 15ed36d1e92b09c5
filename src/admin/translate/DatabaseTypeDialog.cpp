/*
 * Offers three kinds of older database, with Version2 preselected, and hands the answer to the
 * caller's variable when the dialog closes with OK.
 */
#include "admin/translate/DatabaseTypeDialog.h"

#include "res/ids/Translation.h"

MNTranslateDBTypeDlg::MNTranslateDBTypeDlg(QWidget* parent, OldDatabaseType& result)
    : MNDialog(Help::DatabaseType, parent, Dlg::DatabaseType), mType(result)
{
}

void MNTranslateDBTypeDlg::SetupWindow()
{
    SetChecked(database_type::Version2);
}

bool MNTranslateDBTypeDlg::CanClose()
{
    // Version2 is the answer when neither of the other buttons is checked.
    if (IsChecked(database_type::AddressBook))
        mType = OldDatabaseType::AddressBook;
    else
        mType = IsChecked(database_type::Version1) ? OldDatabaseType::Version1 : OldDatabaseType::Version2;
    return true;
}
