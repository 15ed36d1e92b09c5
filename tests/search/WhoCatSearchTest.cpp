/*
 * Checks the type-ahead speller, the row layout, and the category and assignee searches through
 * their dialogs. A dialog test queues what the user does in the coming dialogs, in the order in
 * which they open, before it calls MnAccess; the queued lambdas run while that call is under way.
 * Afterwards it compares the returned change, the criteria or the entries found. In the marked
 * rows a leading > stands for a selected row.
 */
#include "SearchTest.h"
#include "search/whocat/RowPainters.h"
#include "search/whocat/Speller.h"

using namespace whocat;

namespace {

TEST(Speller, SpellsNamesAndWalksThroughInitials)
{
    const MNListBoxSpeller::Lists lists{{"Amber", "Blue", "Brown", "Black", "Red"}, {"Beige", "Teal"}};
    // Repeating an initial walks through the names that begin with it, the first list before the
    // second: b, bb, bbb and bbbb reach Blue, Brown, Black and Beige. Letters that continue a name
    // go straight to it, as bla does to Black, and case does not matter.
    const std::pair<const char*, const char*> cases[] = {
        {"b", "Blue"},
        {"bb", "Brown"},
        {"bbb", "Black"},
        {"bbbb", "Beige"},
        {"BR", "Brown"},
        {"bla", "Black"},
        {"be", "Beige"},
        {"bt", "Teal"},
        {"x", "Amber"},
        {"bxr", "Red"},
        // From the other list the count starts again there, and ends past the last name.
        {"bbbbb", "Beige"},
        {"bbbbbbb", "Blue"},
    };
    for (const auto& [typed, reached] : cases) {
        // Speller and caret start afresh for each case, since the result depends on the letters
        // typed before. The default caret stands on Amber, which is why a lone x ends there.
        MNListBoxSpeller speller;
        MNListBoxSpeller::Place caret;
        // A letter that reaches no name yields no place, so the caret stays: in bxr the x moves
        // nothing and r still finds Red.
        for (const QChar character : QString(typed))
            caret = speller.Spell(character, lists, caret).value_or(caret);
        EXPECT_EQ(lists[caret.list][caret.row], reached) << typed;
    }
}

TEST(WhoCatRows, MarksIconsAndNamesStandInTheirColumns)
{
    constexpr WhoCatRowLayout layout = WhoCatRowLayout::Of(16, 7);
    EXPECT_EQ(layout.iconColumn, 16);
    EXPECT_EQ(layout.text, 35);
    // With false the arrow lands at 16, the same position as the icon column; with true it stands
    // at 1, to the left of it.
    EXPECT_EQ(layout.ArrowAt(true), 1);
    EXPECT_EQ(layout.ArrowAt(false), 16);
}

// Four entries cover each way of being filed under two categories: one, the other, both and
// neither. The categories are member initializers, so they exist before the constructor body files
// entries under them.
class CategorySearchTest : public SearchTest
{
protected:
    CategorySearchTest()
    {
        AddFiled("Golfer", {golf});
        AddFiled("Both", {golf, work});
        AddFiled("Worker", {work});
        AddFiled("Unfiled", {});
    }

    void ExpectOperator(int button)
    {
        // Call this after queuing the search dialog: its Boolean button opens the operator dialog
        // while the search dialog is still open, and steps are met in queue order.
        script.ExpectDialog(Dlg::BooleanOperator, [button](QDialog& dialog) {
            Click(dialog, button);
            Ok(dialog);
        });
    }

    WhoCatId golf = AddCategory("Golf");
    WhoCatId work = AddCategory("Work");
};

TEST_F(CategorySearchTest, CombinesTheSelectionAndTakesTheDefaultForAny)
{
    using namespace boolean_operator;
    // Or over both categories counts as no restriction, so the change is Cleared and even Unfiled
    // is found. Or over an empty selection is a real search that finds nothing.
    const struct
    {
        QStringList selected;
        int op;
        SearchChange change;
        QStringList found;
    } cases[] = {
        {{"Golf"}, Or, SearchChange::Changed, {"Golfer", "Both"}},
        {{"Golf"}, Not, SearchChange::Changed, {"Worker", "Unfiled"}},
        {{"Golf", "Work"}, And, SearchChange::Changed, {"Both"}},
        {{"Golf", "Work"}, Or, SearchChange::Cleared, {"Golfer", "Both", "Worker", "Unfiled"}},
        {{}, Or, SearchChange::Changed, {}},
    };
    for (const auto& test : cases) {
        script.ExpectDialog(Dlg::WhoCatSearch, [&](QDialog& dialog) {
            // No row is marked at the start of any case, though the case before may have left a
            // search active.
            EXPECT_THAT(MarkedRowsOf(dialog, PersonalList), ElementsAre("Golf", "Work"));
            EXPECT_FALSE(ControlOf(dialog, SharedList).isVisible());
            for (const QString& name : test.selected)
                ClickRow(dialog, PersonalList, name);
            Click(dialog, Boolean);
            Ok(dialog);
        });
        ExpectOperator(test.op);
        EXPECT_EQ(search.MnAccess(AccessType::Category), test.change);
        EXPECT_EQ(Found(), test.found);
    }

    // Clear closes the dialog by itself; no Ok follows.
    script.ExpectDialog(Dlg::WhoCatSearch, [](QDialog& dialog) { Click(dialog, Clear); });
    EXPECT_EQ(search.MnAccess(AccessType::Category), SearchChange::Cleared);
    EXPECT_EQ(search.GetCount(), 4);
}

TEST_F(CategorySearchTest, ShowSearchBringsBackTheActiveOneOnce)
{
    // The criteria are set directly, so the dialog opens with a search already active that it did
    // not make itself.
    search.Criteria().categories = {true, BooleanOp::Not, {golf, work}};
    script.ExpectDialog(Dlg::WhoCatSearch, [](QDialog& dialog) {
        Click(dialog, ShowSelection);
        Click(dialog, ShowSelection);
        Ok(dialog);
    });
    // Clicking Work takes it out of the active selection, which leaves Golf alone.
    script.ExpectDialog(Dlg::CurrentItemSelection, [](QDialog& dialog) {
        ClickRow(dialog, item_members::List, "Work");
        Ok(dialog);
    });
    // The second showing starts from the edited selection, not from the active search. Its None is
    // thrown away by Cancel, so the search runs as Not Golf and finds Worker and Unfiled.
    script.ExpectDialog(Dlg::CurrentItemSelection, [](QDialog& dialog) {
        EXPECT_THAT(MarkedRowsOf(dialog, item_members::List), ElementsAre(">Golf"));
        Click(dialog, item_members::None);
        Cancel(dialog);
    });
    search.MnAccess(AccessType::Category);
    EXPECT_THAT(Found(), ElementsAre("Worker", "Unfiled"));
}

TEST_F(CategorySearchTest, AGroupIsSelectedThroughItsMembersDialog)
{
    ASSERT_EQ(Lists().AddMember(book.AddItem(WhoCatKind::PersonalCatGroup, "Sport"), golf), Status::Ok);
    script.ExpectDialog(Dlg::WhoCatSearch, [](QDialog& dialog) {
        // Clicking a group opens its members dialog. That one is cancelled below, so Sport is
        // still unmarked afterwards.
        ClickRow(dialog, PersonalList, "Sport");
        Activate(dialog);
        // Down and Up bring the caret back to Sport without selecting anything, ready for Space to
        // open the members dialog again.
        PressKey(Qt::Key_Down);
        PressKey(Qt::Key_Up);
        EXPECT_THAT(MarkedRowsOf(dialog, PersonalList), ElementsAre("Sport", "Golf", "Work"));
        PressKey(Qt::Key_Space);
        EXPECT_THAT(MarkedRowsOf(dialog, PersonalList), ElementsAre(">Sport", "Golf", "Work"));
        Ok(dialog);
    });
    script.ExpectDialog(Dlg::GroupMembers, [](QDialog& dialog) {
        Click(dialog, item_members::All);
        EXPECT_THAT(MarkedRowsOf(dialog, item_members::List), ElementsAre(">Golf"));
        Cancel(dialog);
    });
    script.ExpectDialog(Dlg::GroupMembers, [](QDialog& dialog) {
        Click(dialog, item_members::GroupName);
        Ok(dialog);
    });
    search.MnAccess(AccessType::Category);
    // Both entries are filed under Golf, not Sport, so choosing the group by name still reaches
    // the entries of its members.
    EXPECT_THAT(Found(), ElementsAre("Golfer", "Both"));
}

TEST_F(NetworkedSearchTest, TypeAheadAndCurrentSelectionSpanBothLists)
{
    book.AddItem(WhoCatKind::PersonalCatGroup, "Blue");
    AddCategory("Teal");
    book.AddItem(WhoCatKind::SharedCatName, "teal");
    ASSERT_EQ(Lists().AddItem(WhoCatKind::SharedCatName, {"Amber", "Nearly gold"}).status, Status::Ok);

    script.ExpectDialog(Dlg::WhoCatSearch, [](QDialog& dialog) {
        // The letters carry the caret from the personal list into the shared one, and the space
        // then marks Amber.
        TypeText("am ");
        EXPECT_THAT(MarkedRowsOf(dialog, SharedList), ElementsAre(">Amber", "teal"));
        EXPECT_EQ(TextOf(dialog, Description), "Nearly gold");
        Click(dialog, All);
        EXPECT_FALSE(IsEnabled(dialog, All));
        EXPECT_TRUE(ControlOf(dialog, SharedList).hasFocus());
        Click(dialog, ShowSelection);
        Cancel(dialog);
    });
    script.ExpectDialog(Dlg::CurrentItemSelection, [](QDialog& dialog) {
        // Rows of both lists appear together, and teal and Teal remain two rows although they
        // differ only in case.
        EXPECT_THAT(MarkedRowsOf(dialog, item_members::List), ElementsAre(">Blue", ">Amber", ">teal", ">Teal"));
        Ok(dialog);
    });
    // Ok in the inner dialog is undone by Cancel in the outer one.
    EXPECT_EQ(search.MnAccess(AccessType::Category), SearchChange::None);
    EXPECT_FALSE(search.Criteria().IsRestricted());
}

TEST_F(NetworkedSearchTest, NoSearchShowsAnotherUserAPrivateEntry)
{
    const auto withView = [](Audience audience) {
        return [audience](EntryRecord& record) { record.rights = {.view = {audience, {}}, .modify = {}}; };
    };
    book.AddAddress("Secret", "Sam", withView(Audience::Private));
    const EntryId open = book.AddAddress("Open", "Sam", withView(Audience::Everyone));

    const AsUser bob(book, "Bob");
    RVAccessMgr bobsSearch(*bob.database);
    script.ExpectDialog(Dlg::SearchByWord, [](QDialog&) { TypeText("sam\n"); });
    script.ExpectDialog(Dlg::WhoCatSearch, [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Search By Assignee");
        EXPECT_FALSE(IsEnabled(dialog, Ctl::Ok));
        ClickRow(dialog, SharedList, "Ann");
        Ok(dialog);
    });
    for (const AccessType type : {AccessType::Word, AccessType::Assignee}) {
        // Clearing first keeps the criteria of the word search out of the assignee search.
        bobsSearch.MnAccess(AccessType::Clear);
        EXPECT_EQ(bobsSearch.MnAccess(type), SearchChange::Changed);
        EXPECT_EQ(bobsSearch.Entries(), MNEntrySet{open});
    }
}

} // namespace
