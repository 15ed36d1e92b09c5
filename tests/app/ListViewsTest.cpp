// The real lists in the real main window.
#include "AppTest.h"
#include "res/ids/Views.h"
#include "rvdb/Entry.h"
#include "ui/MergeDialog.h"
#include "views/pane/ViewPane.h"
#include "views/window/ViewWindow.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

class ListViews : public AppTest
{
protected:
    // Needs an open view of this type: the cast to a reference throws for any other.
    MNViewWindow& View() const { return dynamic_cast<MNViewWindow&>(*app->Views().CurrentView()); }
    MNViewPane& Pane() const { return *View().ActivePane(); }
};

TEST_F(ListViews, CommandsReachTheListAndItShowsTheirResult)
{
    Start();
    AddAddress("Adams");
    AddAddress("Quill");
    // The entries were added behind the list's back, so it has to be refreshed before a key can
    // pick a row.
    Frame().Refresh();

    // Space selects the first row, Adams. Its duplicate sorts next to it, which makes row 1 Adams
    // and moves Quill to row 2.
    PressKey(Qt::Key_Space);
    Run(Cmd::DuplicateEntry);
    EXPECT_EQ(Pane().RowTexts(1).value(0), "Adams");

    Run(Cmd::GrowShrinkText);
    // Leaves unsaved text in the notes of the entry that is then deleted. The deletion must cope
    // with that and leave two of the three addresses.
    QTest::mouseClick(View().Notes().childAt(50, 50), Qt::LeftButton);
    TypeText("about to go");
    script.ExpectMessage("Delete 1 entry", Answer::Yes);
    Run(Cmd::DeleteEntry);
    EXPECT_EQ(CountOf(EntryType::Address), 2);

    Run(Cmd::SelectAll);
    EXPECT_EQ(StatusField(MNStatusBar::Selection), "2 Entries Selected");
}

TEST_F(ListViews, AnEntryThatItsOwnerMakesPrivateLeavesTheListAndTheSelection)
{
    MakeNetworked();
    // Ann works through a database object of her own beside the program, as if at another
    // computer. The setup uses ASSERT because each step needs the one before.
    RVDBListener deaf;
    MNSystemUserTable users;
    ASSERT_EQ(users.Transfer(installation), Status::Ok);
    MNDatabase anns(deaf, installation, "Ann", users.Find("Ann").value());
    anns.SetLocation(installation.FilesPath(), "SHARED");
    ASSERT_EQ(anns.Open(), Status::Ok);
    ASSERT_EQ(anns.AddMember("Bob"), Status::Ok);
    MNEntry entry(anns);
    entry.InitNew(EntryType::Address);
    entry.Record().address.last = "Quill";
    ASSERT_EQ(entry.Write(), Status::Ok);

    Start({"Bob", Opening("SHARED")});
    Run(Cmd::SelectAll);
    ASSERT_EQ(app->Selection().Count(), 1);
    // Ann takes the rights away and writes the entry while Bob has it selected. The tick makes the
    // program look for changes now instead of waiting for its timer.
    entry.Record().rights = {};
    ASSERT_EQ(entry.Write(), Status::Ok);
    app->Timer().Tick();
    EXPECT_THAT(Pane().RowTexts(0), testing::IsEmpty());
    EXPECT_EQ(app->Selection().Count(), 0);
}

TEST_F(ListViews, AnAddressIsAddedListedModifiedAndThereAfterARestart)
{
    // Runs a command that opens the editor, types into it and returns to the frame. The line feed
    // at the end of the keys closes the editor, and Settle() lets the list catch up.
    const auto typeInEditor = [this](CmdId command, const QString& keys) {
        Run(command);
        Activate(*Frame().findChild<MNMergeDialog*>());
        TypeText(keys);
        Settle();
        Activate(Frame());
    };

    Start();
    typeInEditor(Cmd::AddAddress, "o'neil\n");
    EXPECT_EQ(Pane().RowTexts(0).value(0), "O'Neil");

    Run(Cmd::SelectAll);
    // The tab skips the last name, which stays as it was, and "ada" lands in the first name.
    typeInEditor(Cmd::ModifyEntry, "\tada\n");
    EXPECT_EQ(Pane().RowTexts(0).value(0), "O'Neil, Ada");

    Start();
    EXPECT_EQ(Pane().RowTexts(0).value(0), "O'Neil, Ada");
}

TEST_F(ListViews, SavedViewsComeBack)
{
    Start();
    Run(Cmd::SortByZipCode);
    Run(Cmd::ViewPhoneLog);
    Run(Cmd::IncomingCalls);
    app->Views().SaveCurrentViews();

    Start();
    QStringList titles;
    for (ListView* view : app->Views().OpenViews())
        titles += view->Window().windowTitle();
    // Compared in any order, because the test is about which views return and with what sorting
    // and search.
    EXPECT_THAT(titles, testing::UnorderedElementsAre("Phone Log - Incoming Calls", "Address List - by Zip Code"));
    EXPECT_NE(app->Views().CurrentView(), nullptr);
}

TEST_F(ListViews, CopyAsksWhichOfTwoAddresses)
{
    Start();
    Select({AddAddress("Quill", [](EntryRecord& record) {
        record.address.work.city = "Boston";
        record.address.home.city = "Salem";
    })});
    // Answers the dialog in the given way and reports whether the work city and the home city are
    // on the clipboard.
    const auto copied = [this](std::function<void(QDialog&)> answer) {
        script.ExpectDialog(Dlg::CopyAddress, std::move(answer));
        Run(Cmd::Copy);
        const QString text = QGuiApplication::clipboard()->text();
        return std::pair(text.contains("Boston"), text.contains("Salem"));
    };
    const auto chooseHome = [](QDialog& dialog) {
        Click(dialog, copy_address::Home);
        dialog.accept();
    };
    EXPECT_EQ(copied(&QDialog::accept), std::pair(true, false));
    EXPECT_EQ(copied(chooseHome), std::pair(false, true));
    // Cancelling the question copies both addresses. The clipboard held just Salem before, so
    // finding both cities proves that a new text was copied.
    EXPECT_EQ(copied(&QDialog::reject), std::pair(true, true));
}

} // namespace
