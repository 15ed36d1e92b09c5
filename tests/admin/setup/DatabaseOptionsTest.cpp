#include "SetupTest.h"
#include "admin/setup/DatabaseSettingDialog.h"

using namespace password_setup;
using testing::Contains;
using testing::ElementsAre;

namespace {

class DatabasePasswordTest : public SetupTest
{
protected:
    DatabasePasswordTest()
    {
        DatabaseOptions options = book->Options();
        options.password = VerifyPassword::For("old");
        EXPECT_OK(book->SaveOptions(options));
    }

    static void LeaveAndReturn(MNDialog& dialog)
    {
        ChoosePage(dialog, "Quarter Start");
        ASSERT_NE(dialog.FindControl(quarter_start::Month), nullptr);
        ChoosePage(dialog, "Password");
    }
};

} // namespace

TEST_F(SetupTest, ANewPasswordMustBeRepeatedInWhateverCase)
{
    const auto dialog = Open<MNDatabaseSettingDlg>();
    EXPECT_THAT(RowsOf(*dialog, options_dialog::List), ElementsAre("Password", "Quarter Start"));
    EXPECT_FALSE(IsEnabled(*dialog, Old) || IsEnabled(*dialog, Verify) || dialog->Control(Clear).isVisible());
    TypeInto(*dialog, New, "Secret\tsecreX");

    script.ExpectMessage("Password verification failed.").ExpectMessage("Password verification failed.");
    EXPECT_FALSE(Confirm(*dialog));
    ChoosePage(*dialog, "Quarter Start");
    const auto& list = dialog->Control<QListWidget>(options_dialog::List);
    EXPECT_TRUE(list.currentRow() == 0 && list.item(0)->isSelected());
    EXPECT_EQ(dialog->ControlText(New), "Secret");

    TypeInto(*dialog, Verify, "SECRET");
    ChoosePage(*dialog, "Quarter Start");
    EXPECT_EQ(CurrentHelpContext(), Help::QuarterStart);
    dialog->SetControlText(quarter_start::Month, "April");
    dialog->SetControlText(quarter_start::Day, "28");
    ASSERT_TRUE(Confirm(*dialog));
    EXPECT_TRUE(book->Options().password.IsSet() && book->Options().password.Accepts("secret"));
    EXPECT_EQ(book->Options().quarterStart, 428);
    EXPECT_THAT(workspace.calls, Contains("TweakAppMenu"));
}

TEST_F(DatabasePasswordTest, NothingChangesWithoutTheOldPassword)
{
    const auto dialog = Open<MNDatabaseSettingDlg>();
    TypeInto(*dialog, Old, "wrong\t");
    EXPECT_EQ(sounds.beeps, 1);
    EXPECT_TRUE(dialog->Control(Old).hasFocus());
    EXPECT_FALSE(IsEnabled(*dialog, Clear));

    dialog->SetControlText(New, "dropped");
    dialog->SetControlText(Verify, "dropped");
    EXPECT_FALSE(Confirm(*dialog));

    TypeInto(*dialog, Old, "OLD");
    ASSERT_TRUE(Confirm(*dialog));
    EXPECT_TRUE(book->Options().password.Accepts("dropped"));
}

TEST_F(DatabasePasswordTest, WhatThePageLastShowedDecides)
{
    const VerifyPassword before = book->Options().password;
    auto dialog = Open<MNDatabaseSettingDlg>();
    TypeInto(*dialog, Old, "old\tnew\tnew");
    LeaveAndReturn(*dialog);
    EXPECT_EQ(dialog->ControlText(Verify), "new");
    dialog->SetControlText(New, {});
    ASSERT_TRUE(Confirm(*dialog));
    EXPECT_EQ(book->Options().password, before);

    dialog = Open<MNDatabaseSettingDlg>();
    TypeInto(*dialog, Old, "old\t");
    Click(*dialog, Clear);
    LeaveAndReturn(*dialog);
    EXPECT_TRUE(dialog->IsChecked(Clear) && IsEnabled(*dialog, Clear));
    TypeInto(*dialog, New, "ignored");
    ASSERT_TRUE(Confirm(*dialog));
    EXPECT_FALSE(book->Options().password.IsSet());
}

TEST_F(SharedSetupTest, RightsReachTheOtherUsersOnOkOnly)
{
    using namespace database_rights;
    const auto cleo = book.Login("Cleo");
    const DatabaseOptions before = book->Options();
    for (const int button : {Ctl::Cancel, Ctl::Ok}) {
        EXPECT_EQ(book->Options(), before);
        const auto dialog = Open<MNDatabaseSettingDlg>();
        ChoosePage(*dialog, "Rights/Access");
        EXPECT_TRUE(dialog->IsChecked(MayView) && dialog->IsChecked(EveryoneModifies));
        Click(*dialog, MayAdd);
        Click(*dialog, Private);
        // Who keeps the shared lists, the manager and the members cannot be changed here.
        EXPECT_FALSE(dialog->Control(SelectEditors).isEnabled());
        ChoosePage(*dialog, "Membership");
        EXPECT_EQ(dialog->ControlText(database_membership::ManagerName), "Ann");
        for (const int id : {database_membership::Manager, database_membership::Members})
            EXPECT_FALSE(dialog->Control(id).isEnabled());
        EXPECT_FALSE(cleo->CanAddEntries());
        Click(*dialog, button);
    }
    cleo->PollChanges();
    EXPECT_TRUE(cleo->CanAddEntries());
    EXPECT_EQ(cleo->Options().defaultRights, DefaultRights::Private);
}

TEST_F(SharedSetupTest, OneUserAtATimeEditsTheOptionsAsTheyAreStored)
{
    const auto other = book.Login("Ann");
    ASSERT_OK(other->LockOptions());
    script.ExpectMessage(Str::RecordLocked);
    EXPECT_EQ(MNDatabaseSettingDlg().Execute(), Ctl::Cancel);
    EXPECT_EQ(script.Messages().back().style.icon, MessageIcon::Information);

    MNDatabaseSettingDlg dialog;
    DatabaseOptions options = other->Options();
    options.quarterStart = 706;
    ASSERT_OK(other->SaveOptions(options));
    dialog.Create();
    Activate(dialog);
    EXPECT_EQ(other->LockOptions(), Status::Locked);
    ChoosePage(dialog, "Quarter Start");
    EXPECT_EQ(dialog.ControlText(quarter_start::Month), "July");
    PressKey(Qt::Key_Escape);
    EXPECT_OK(other->LockOptions());
}
