#include "SetupTest.h"
#include "admin/setup/CustomFieldsSetup.h"
#include "admin/setup/ExpenseTypesSetup.h"

using namespace custom_fields_setup;

TEST_F(SetupTest, CustomFieldNamesSurviveATabSwitchButNotCancel)
{
    const MNCustomFields& names = book->CustomFields();
    for (const int button : {Ctl::Cancel, Ctl::Ok}) {
        EXPECT_FALSE(names.HasName(EntryType::Address, 0));
        const auto dialog = Open<MNCustomFieldsSetup>();
        TypeText("Spouse\tUnused\tunused");
        PressKey(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(dialog->ControlText(FirstName), "");
        TypeText("Account number");
        PressKey(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(dialog->ControlText(FirstName), "Spouse");
        EXPECT_EQ(dialog->ControlText(FirstName + 1), "");
        Click(*dialog, button);
    }
    EXPECT_EQ(names.GetName(EntryType::Address, 0), "Spouse");
    EXPECT_EQ(names.GetName(EntryType::Address, 2), "unused");
    EXPECT_EQ(names.GetName(EntryType::PhoneCall, 0), "Account numb");
}

TEST_F(SharedSetupTest, OneUserAtATimeNamesTheCustomFields)
{
    const auto dialog = Open<MNCustomFieldsSetup>();
    const auto bob = book.Login("Bob");
    const RecordingWorkspace bobs(*bob);
    script.ExpectMessage(Str::RecordLocked);
    EXPECT_EQ(MNCustomFieldsSetup().Execute(), Ctl::Cancel);

    TypeInto(*dialog, LastName, "Birthday");
    ASSERT_TRUE(Confirm(*dialog));
    EXPECT_EQ(Open<MNCustomFieldsSetup>()->ControlText(LastName), "Birthday");
}

TEST_F(SharedSetupTest, ExpenseTypesAreStoredOnceNobodyElseHoldsThem)
{
    const auto bob = book.Login("Bob");
    MNExpenseType held(*bob);
    ASSERT_OK(held.Read(LockMode::Exclusive));

    const auto dialog = Open<MNExpenseTypesSetup>();
    EXPECT_EQ(dialog->ControlText(expense_types_setup::FirstLabel), book->ExpenseTypes().GetLabel(0));
    TypeInto(*dialog, expense_types_setup::LastLabel, "Ferries");
    script.ExpectMessage(Str::RecordLocked);
    EXPECT_FALSE(Confirm(*dialog));
    held.Unlock();
    ASSERT_TRUE(Confirm(*dialog));
    EXPECT_EQ(book->ExpenseTypes().GetLabel(15), "Ferries");
}
