/*
 * Drives the category and assignee setup dialog and checks what adding, modifying, deleting and
 * setting defaults do to the lists. The tests queue dialog actions and message answers in one
 * script, then run the setup dialog, which returns once the script has closed it. A message that
 * is not queued fails the test, so the queued messages also tell which steps pass silently. Later
 * checks read the lists, the locks or a mock view.
 */
#include "SearchTest.h"
#include "search/whocat/SetupDialog.h"
#include "support/MockListView.h"

using namespace whocat;

namespace {

/// Presses a button for each of these rows, and closes.
auto OnRows(int listId, const QStringList& names, int button)
{
    // Captures by value, because the lambda runs only when the dialog appears, after the arguments
    // of this call are gone.
    return [=](QDialog& dialog) {
        for (const QString& name : names) {
            ClickRow(dialog, listId, name);
            Click(dialog, button);
        }
        Ok(dialog);
    };
}

void SetUpCategories()
{
    RunWhocatSetupDialog(nullptr, WhoCatSort::Category);
}

TEST_F(SearchTest, AddAndModifyStayOpenForANameThatCannotBeUsed)
{
    AddCategory("Golf");
    script.ExpectDialog(Dlg::WhoCatSetup, [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Category - Setup");
        Click(dialog, Add);
        EXPECT_THAT(MarkedRowsOf(dialog, PersonalList), ElementsAre(" None", "Golf"));
        // Modify works on the item just added, so it is None with its leading space that turns
        // into Work, while Golf stays.
        Click(dialog, Modify);
        EXPECT_THAT(MarkedRowsOf(dialog, PersonalList), ElementsAre("Golf", "Work"));
        EXPECT_EQ(TextOf(dialog, Description), "Colleagues");
        Ok(dialog);
    });
    script.ExpectDialog(Dlg::AddModWhoCat, [](QDialog& dialog) {
        EXPECT_FALSE(ControlOf(dialog, add_mod_item::Shared).isVisible());
        // Each Enter submits one attempt. Two blanks are turned down without a message, golf
        // clashes with Golf despite the case, and none is reserved; None with a leading space is
        // accepted and closes the dialog.
        TypeText("  \ngolf\nnone\n None\n");
    });
    script.ExpectMessage(Str::DuplicateName).ExpectMessage(Str::NoneIsReserved);
    // Golf is refused because another item has that name. After the tab, the text goes into the
    // description.
    script.ExpectDialog(Dlg::AddModWhoCat, [](QDialog&) { TypeText("Golf\nWork\tColleagues\n"); });
    script.ExpectMessage(Str::DuplicateName);
    SetUpCategories();
}

TEST_F(SearchTest, AllAndNoneWaitForAnItem)
{
    script.ExpectDialog(Dlg::WhoCatSetup, [](QDialog& dialog) {
        EXPECT_FALSE(IsEnabled(dialog, All));
        EXPECT_FALSE(IsEnabled(dialog, None));
        Click(dialog, Add);
        EXPECT_TRUE(IsEnabled(dialog, All));
        // A new item is not marked, so there is nothing yet for None to unmark.
        EXPECT_FALSE(IsEnabled(dialog, None));
        Ok(dialog);
    });
    script.ExpectDialog(Dlg::AddModWhoCat, [](QDialog&) { TypeText("Golf\n"); });
    SetUpCategories();
}

TEST_F(SearchTest, AFullListTakesNoMore)
{
    // Fills only the personal category groups, up to their limit; the dialog below must therefore
    // choose the group type to run into it.
    for (int number = 0; number < MaxItems(WhoCatKind::PersonalCatGroup); ++number)
        book.AddItem(WhoCatKind::PersonalCatGroup, QString::number(number));
    script.ExpectDialog(Dlg::WhoCatSetup, [](QDialog& dialog) {
        Click(dialog, Add);
        Ok(dialog);
    });
    script.ExpectDialog(Dlg::AddModWhoCat, [](QDialog& dialog) {
        Click(dialog, add_mod_item::TypeGroup);
        // Nothing is typed after this Enter, so the dialog has to close after the message; the
        // script reports a dialog that stays open.
        TypeInto(dialog, add_mod_item::Name, "More\n");
    });
    script.ExpectMessage(Str::TooManyItems);
    SetUpCategories();
}

TEST_F(SearchTest, OnlyAnUnusedItemIsDeleted)
{
    // Golf is held by an entry, Home by the default assignment, and Chess by nothing.
    AddFiled("Green", {AddCategory("Golf")});
    ASSERT_EQ(Lists().SetDefaultAssignment(WhoCatSort::Category, {AddCategory("Home")}), Status::Ok);
    const WhoCatId chess = AddCategory("Chess");

    script.ExpectDialog(Dlg::WhoCatSetup, [](QDialog& dialog) {
        EXPECT_TRUE(IsEnabled(dialog, Delete));
        // Tab moves the focus off the list, which greys Delete; clicking a row makes it usable
        // again.
        PressKey(Qt::Key_Tab);
        EXPECT_FALSE(IsEnabled(dialog, Delete));
        OnRows(PersonalList, {"Golf", "Home", "Chess", "Chess"}, Delete)(dialog);
    });
    script.ExpectMessage(Str::ItemHasEntries).ExpectMessage(Str::ItemInOwnDefault);
    // Chess is clicked twice in the dialog: the first answer keeps it, the second deletes it.
    script.ExpectMessage("Delete Chess?", Answer::No).ExpectMessage("Delete Chess?", Answer::Yes);
    SetUpCategories();
    EXPECT_EQ(Lists().Find(chess), nullptr);
    EXPECT_EQ(Lists().InUse(WhoCatSort::Category).Count(), 2);
    // The lock can be taken again, so the dialog has given it back by the time it returns.
    EXPECT_TRUE(Lists().LockForSetup(WhoCatSort::Category).IsHeld());
    EXPECT_FALSE(book->User().IsLocked());
}

TEST_F(SearchTest, TheDefaultSearchKeepsTheDefaultAssignmentAndReachesTheViews)
{
    for (const char* name : {"Golf", "Home", "Work"})
        AddCategory(name);
    // Being strict, the mock fails on a call that was not expected. The first run of the dialog,
    // closed with Ok and no change, must therefore leave the views alone.
    testing::StrictMock<MockListView> view;
    workspace.views = {&view};
    script.ExpectDialog(Dlg::WhoCatSetup, Ok);
    SetUpCategories();

    // Set only now, after the unchanged run, so that these single calls belong to the new default
    // search.
    EXPECT_CALL(view, ChangeSearch(AccessType::Reapply));
    EXPECT_CALL(view, setPosition());
    script.ExpectDialog(Dlg::WhoCatSetup, [](QDialog& dialog) {
        ClickRow(dialog, PersonalList, "Home");
        Click(dialog, SetDefaultAssignment);
        // Unmarks Home, yet the check below finds it marked beside Golf: a default search takes in
        // the default assignment.
        Click(dialog, None);
        ClickRow(dialog, PersonalList, "Golf");
        Click(dialog, SetDefaultSearch);
        EXPECT_THAT(MarkedRowsOf(dialog, PersonalList), ElementsAre(">Golf", ">Home", "Work"));
        Click(dialog, ShowDefaultAssignment);
        // Shows the default assignment alone, still Home after the default search was set.
        EXPECT_THAT(MarkedRowsOf(dialog, PersonalList), ElementsAre("Golf", ">Home", "Work"));
        Ok(dialog);
    });
    script.ExpectMessage(Str::BecomesDefaultAssignment).ExpectMessage(Str::BecomesDefaultSearch, Answer::Yes);
    script.ExpectMessage(Str::DefaultAssignmentStays);
    SetUpCategories();
}

TEST_F(NetworkedSearchTest, AMembershipHoldsOnlyForTheKindItWasChosenFor)
{
    using namespace add_mod_item;
    // A shared name that the membership dialog will offer to the new group.
    const WhoCatId room = Lists().AddItem(WhoCatKind::SharedWhoName, {"Room", {}, true}).item;
    script.ExpectDialog(Dlg::WhoCatSetup, [](QDialog& dialog) {
        // One Add for each pass of the loop below, which queues a shared and then a personal group
        // of the same name.
        Click(dialog, Add);
        Click(dialog, Add);
        Ok(dialog);
    });
    for (const int ownership : {Shared, Personal}) {
        script.ExpectDialog(Dlg::AddModWhoCat, [ownership](QDialog& dialog) {
            EXPECT_FALSE(IsEnabled(dialog, Resource));
            // The order matters: Resource starts out greyed, and clicking a greyed control fails.
            // Membership comes last because it opens the dialog queued after this one.
            for (const int control : {TypeGroup, Shared, Resource, Membership})
                Click(dialog, control);
            // Clicking Shared again leaves the kind as it was, and the membership with it.
            // Changing to Personal drops the membership that was chosen for a shared group.
            Click(dialog, ownership);
            TypeInto(dialog, Name, "Places\n");
        });
        script.ExpectDialog(Dlg::ItemMembership, [](QDialog& dialog) {
            EXPECT_THAT(MarkedRowsOf(dialog, item_members::List), ElementsAre("Room"));
            TypeText(" \n");
        });
    }
    RunWhocatSetupDialog(nullptr, WhoCatSort::Assignee);
    EXPECT_EQ(Lists().Find(WhoCatKind::SharedWhoGroup, "Places")->membership, WhoCatSet{room});
    EXPECT_TRUE(Lists().Find(WhoCatKind::PersonalWhoGroup, "Places")->membership.IsEmpty());
}

TEST_F(NetworkedSearchTest, AMemberChangesOnlyPersonalItems)
{
    book.AddItem(WhoCatKind::SharedCatName, "Clients");
    const AsUser bob(book, "Bob");
    script.ExpectDialog(Dlg::WhoCatSetup, [](QDialog& dialog) {
        ClickRow(dialog, SharedList, "Clients");
        Click(dialog, Modify);
        // The refused Modify leaves the row marked, so Delete acts on the same item and is refused
        // with the second message.
        EXPECT_THAT(MarkedRowsOf(dialog, SharedList), ElementsAre(">Clients"));
        for (const int button : {Delete, Add})
            Click(dialog, button);
        // Add still works for Bob, but with Shared greyed the new item goes into the personal
        // list.
        EXPECT_THAT(MarkedRowsOf(dialog, PersonalList), ElementsAre("Mine"));
        Ok(dialog);
    });
    script.ExpectMessage(Str::NoRightsForItem).ExpectMessage(Str::NoRightsForItem);
    script.ExpectDialog(Dlg::AddModWhoCat, [](QDialog& dialog) {
        EXPECT_FALSE(IsEnabled(dialog, add_mod_item::Shared));
        TypeText("Mine\n");
    });
    SetUpCategories();
}

TEST_F(NetworkedSearchTest, NothingIsDeletedFromUnderAnotherUser)
{
    const WhoCatId clients = book.AddItem(WhoCatKind::SharedCatName, "Clients");
    const auto bob = book.Login("Bob");
    // While Bob holds this lock, the deletion is refused as locked, whether or not the item is in
    // use.
    RecordLock assigning = bob->WhoCat().LockForAssign(WhoCatSort::Category);
    script.ExpectDialog(Dlg::WhoCatSetup, OnRows(SharedList, {"Clients"}, Delete)).ExpectMessage(Str::RecordLocked);
    SetUpCategories();

    assigning.Release();
    // With the lock gone, Bob's default assignment still protects the item, though it is not in
    // the default of the user who deletes.
    ASSERT_EQ(bob->WhoCat().SetDefaultAssignment(WhoCatSort::Category, {clients}), Status::Ok);
    script.ExpectDialog(Dlg::WhoCatSetup, OnRows(SharedList, {"Clients"}, Delete)).ExpectMessage(Str::ItemInAnyDefault);
    SetUpCategories();

    script.ExpectDialog(Dlg::WhoCatSetup, OnRows(SharedList, {"Bob"}, Delete)).ExpectMessage(Str::ItemIsUser);
    RunWhocatSetupDialog(nullptr, WhoCatSort::Assignee);
}

} // namespace
