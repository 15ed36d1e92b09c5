/*
 * Drives whole address list and phone log windows through clicks, keys and commands, then checks
 * the top row, the selection, the title and the saved settings. A test fills the book first and
 * then calls Open, which makes the new window the one that view and Pane() refer to, so after a
 * second Open the checks are about the newer window. Tests of saved settings write them from one
 * view and open another to see what it takes over. Where the date matters, a ManualClock is set
 * before the view opens.
 */
#include "ViewTest.h"
#include "rvdb/AccessMgr.h"
#include "rvdb/store/Store.h"
#include "rvdb/system/InitFile.h"
#include "rvdb/system/InstallationLock.h"
#include "rvos/Clock.h"
#include "ui/buttons/SmartButton.h"
#include "ui/tabs/ViewTabs.h"

#include <QComboBox>

namespace {

using testing::IsEmpty;

class Lists : public ViewTest
{
protected:
    // Tab 0 is for names that begin with no letter from A to Z, so 'A' is tab 1 and 'N' is tab 14.
    static int TabOf(char letter) { return letter - 'A' + 1; }
    MNViewTabsControl& Tabs() const { return ControlOf<MNViewTabsControl>(*view, list_view::Tabs); }
    void ClickTab(int tab) { QTest::mouseClick(&Tabs(), Qt::LeftButton, {}, Tabs().TabRect(tab).center()); }
    bool HasColumn(ColumnId id) const { return Pane().Rows().front().FindField(id) != nullptr; }

    // Only whole words match, so "ada" finds the first name Ada but not the last name Adams. The
    // criteria are changed in place, then the search is applied again and the panes are reset, so
    // that the rows checked next are the filtered ones.
    void SearchFor(const QString& word)
    {
        view->AccessMgr().Criteria().keyPhrase.ParsePhrase(word, MNKeyPhrase::Match::WholeWords);
        view->ReapplySearch();
        view->ResetPanes();
    }

    EntryId AddCallOn(int day, bool incoming)
    {
        return book.AddCall("Ada", [=](EntryRecord& record) {
            record.date = {2027, 3, day, 600};
            record.call.incoming = incoming;
        });
    }
};

TEST_F(Lists, TabsGoToTheirLetterAndFollowTheTopRow)
{
    // The numbered names lie under N. Together with the four below, the name order is 3M, Éclair,
    // the forty numbered ones, Young and Ωmega.
    AddNumbered(40);
    book.AddAddress("3M");
    book.AddAddress("Éclair", {}, [](EntryRecord& record) { record.address.company = "Zinc"; });
    book.AddAddress("Young", {}, [](EntryRecord& record) { record.address.company = "Elm"; });
    book.AddAddress("Ωmega");
    Open();
    EXPECT_EQ(Tabs().GetCurTab(), 0);
    const TextMetrics& heading = Pane().Style().headingMetrics;
    EXPECT_EQ(Tabs().width(), heading.lineHeight + heading.leading) << "a line of the headings";

    ClickTab(TabOf('N'));
    EXPECT_EQ(Top(), NameOf(0));
    // A second click on the tab that is already current pages on by one row less than fits, so the
    // former bottom row becomes the top one.
    ClickTab(TabOf('N'));
    const QString paged = NameOf(Pane().FullRows() - 1);
    EXPECT_EQ(Top(), paged);
    // No name begins with Q, so neither the list nor the current tab moves.
    ClickTab(TabOf('Q'));
    EXPECT_EQ(Top(), paged);
    EXPECT_EQ(Tabs().GetCurTab(), TabOf('N'));
    // The last name is Ωmega. Its first letter is outside A to Z, so the current tab is 0 again,
    // although the list stands at its end.
    Pane().GoToEnd();
    EXPECT_EQ(Tabs().GetCurTab(), 0);
    ClickTab(0);
    EXPECT_EQ(Top(), "3M");

    ClickTab(TabOf('E'));
    // The accent does not count for the tab: Éclair is found under E.
    EXPECT_EQ(Top(), "Éclair");
    view->ChangeSort(Cmd::SortByOrganization);
    // The new order goes on at the letter of the chosen tab, and by organization the first E is
    // Elm, the company of Young.
    EXPECT_EQ(Top(), "Elm");

    // An order by date has no letters, so the tabs have no effect and the list stays at its first
    // entry.
    view->ChangeSort(Cmd::SortByDateDue);
    ClickTab(TabOf('N'));
    EXPECT_EQ(Pane().TopPosition(), 0);
    EXPECT_EQ(Tabs().GetCurTab(), 0);
    EXPECT_EQ(view->windowTitle(), "Address List - by Follow Up Date");
    EXPECT_EQ(workspace.Action(Cmd::Find).text(), "&Find Date...\tCtrl+F");
}

TEST_F(Lists, FindNameGoesToTheFirstNameThatIsNotLess)
{
    book.AddAddress("Adams");
    book.AddAddress({}, {}, [](EntryRecord& record) { record.address.company = "International Paper"; });
    book.AddAddress("International Bakers");
    Open();
    // "International Bakers" sorts before "international p", so the search passes it and stops at
    // "International Paper". Nothing follows "zz", which leaves an empty row on top, and case
    // makes no difference.
    for (const auto& [typed, top] : {std::pair{"international p", "International Paper"}, {"zz", ""}, {"a", "Adams"}}) {
        // The answer has to be scripted before Find is called, because the position is checked as
        // soon as that call returns.
        script.ExpectDialog<QDialog>([typed = typed](QDialog& dialog) {
            dialog.findChild<QComboBox*>()->setEditText(typed);
            dialog.accept();
        });
        view->Find();
        EXPECT_EQ(Top(), top);
    }
}

TEST_F(Lists, ThePhoneLogRunsBackwardsAndFiltersByDirection)
{
    // Even days are incoming calls and odd days outgoing ones, 14 of each.
    for (int day = 1; day <= 28; ++day)
        AddCallOn(day, day % 2 == 0);
    const ManualClock clock({2027, 3, 20});
    Open<MNPhoneLogView>();
    EXPECT_EQ(view->windowTitle(), "Phone Log - All Calls");
    EXPECT_EQ(Top(), "Mar 28, 2027");
    EXPECT_TRUE(HasColumn(ColumnId::Incoming));
    view->SelectAll();
    EXPECT_EQ(Selection().CountOf(EntryType::PhoneCall), 28);

    view->ChangeSort(Cmd::OutgoingCalls);
    EXPECT_EQ(view->windowTitle(), "Phone Log - Outgoing Calls");
    EXPECT_FALSE(HasColumn(ColumnId::Incoming));
    EXPECT_EQ(Selection().CountOf(EntryType::PhoneCall), 14) << "only what is still listed";
    view->GotoDate({2027, 3, 20});
    // The 20th is an incoming call and no longer listed. The log runs backwards, so the next row
    // from there is the 19th.
    EXPECT_EQ(Top(), "Mar 19, 2027");
    view->Refresh(true);
    Press(Qt::Key_Up);
    EXPECT_EQ(Top(), "Mar 21, 2027");
    // The rows from the top are now the 21st, 19th and 17th. The key left the anchor on the first,
    // so the click selects these three.
    ClickRow(2, Qt::ShiftModifier);
    EXPECT_EQ(Selection().Count(), 3);

    view->GotoDate({2027, 3, 27});
    EXPECT_EQ(Top(), "Mar 27, 2027");
    EXPECT_EQ(view->GetDate(), un_date_time(2027, 3, 20, 0)) << "the view's own date stays";

    // Each step moves the view's date on by its period, and finds the nearest entries from there.
    EXPECT_EQ(view->NextPeriod(ScanDirection::Back, DateUnit::Week), un_date_time(2027, 3, 13, 600));
    // The 14th is an incoming call, which the pane leaves out at this point, so scanning is not
    // bound to the direction shown.
    EXPECT_EQ(view->ScanEntries(ScanDirection::Forward), un_date_time(2027, 3, 14, 600));
    EXPECT_EQ(view->ScanEntries(ScanDirection::Forward), un_date_time(2027, 3, 15, 600));
    EXPECT_EQ(view->GetDate(), un_date_time(2027, 3, 15));
    EXPECT_EQ(view->ScanEntries(ScanDirection::Back), un_date_time(2027, 3, 14, 600));
    // A month after the 14th of March is past the last call on the 28th, and a result without a
    // date says that nothing was found.
    EXPECT_FALSE(view->NextPeriod(ScanDirection::Forward, DateUnit::Month).HasDate());
}

TEST_F(Lists, AnEntryThatNoLongerMeetsTheSearchLeaves)
{
    const EntryId id = book.AddAddress("Adams", "Ada");
    book.AddAddress("Brown", "Bob");
    book.AddAddress("Quill", "Ada");
    Open();
    SearchFor("ada");
    EXPECT_EQ(Heading(1), "Quill, Ada");
    ClickRow(0);

    // The entry is selected at this moment. It must leave the selection together with the list, or
    // a command would act on an entry that nobody can see.
    book.Modify(id, [](EntryRecord& record) { record.address.first = "Eve"; });
    workspace.Refresh();
    EXPECT_EQ(workspace.status.selectionCount, 0) << "Delete would have taken it unseen";
    EXPECT_EQ(Top(), "Quill, Ada");
}

TEST_F(Lists, ADroppedOccurrenceLeavesItsSeries)
{
    const ManualClock clock({2027, 3, 1, 0});
    const EntryId id = book.AddCall("Ada", [](EntryRecord& record) {
        record.date = record.alarm = {2027, 3, 1, 600};
        record.recurrence.pattern = RecurrencePattern::Daily;
        record.recurrence.start = {2027, 3, 1};
    });
    Open<MNPhoneLogView>();
    MNEntry copy(book.Database());
    // The copy is only filled in here and not written: it takes the day from the drop and the
    // time, 600, from the occurrence.
    EXPECT_OK(view->SetupDroppedEntry(copy, {.id = id, .date = Pane().TopEntry().date, .dropDate = {2027, 4, 9}}));

    EXPECT_EQ(copy.Record().date, un_date_time(2027, 4, 9, 600));
    EXPECT_FALSE(copy.Record().IsStored() || copy.Record().IsRecurring() || copy.Record().HasAlarm());
    // The series itself moves on to the 2nd of March, so the dropped occurrence does not stay in
    // it as well.
    EXPECT_EQ(book.Read(id).date, un_date_time(2027, 3, 2, 600));
}

TEST_F(Lists, OnlyAnotherViewEndsTheCurrentOnesTurn)
{
    AddNumbered(3);
    MNViewWindow& first = Open();
    ClickRow(0);
    QWidget dialog;
    Activate(dialog);
    EXPECT_EQ(workspace.CurrentView(), &first);
    // Leaving for a plain widget and coming back keeps the selection, while opening another view
    // below clears it.
    Activate(client);
    EXPECT_EQ(Selection().Count(), 1);

    MNViewWindow& second = Open();
    EXPECT_EQ(second.pos(), QPoint(12, 12));
    EXPECT_EQ(workspace.CurrentView(), &second);
    EXPECT_EQ(Selection().Count(), 0);
    second.ChangeSort(Cmd::SortByZipCode);
    // The order belongs to each view: sorting the second one leaves the first with its own button
    // latched.
    EXPECT_TRUE(ControlOf<MNSmartButton>(first, ToInt(Cmd::SortByName)).IsLatched());

    second.close();
    Settle();
    EXPECT_EQ(workspace.CurrentView(), &first);
    EXPECT_TRUE(workspace.Action(Cmd::SortByName).isChecked());
    first.showMinimized();
    // A minimized view does not count as current, and the view menu loses its items until the
    // window is restored.
    EXPECT_EQ(workspace.CurrentView(), nullptr);
    EXPECT_THAT(workspace.viewMenuItems, IsEmpty());
    first.showNormal();
    EXPECT_EQ(workspace.CurrentView(), &first);
}

TEST_F(Lists, SavedSettingsBecomeThoseOfNewViews)
{
    book.AddAddress("Adams");
    book.AddAddress("Quill");
    Open();
    view->ChangeSort(Cmd::SortByZipCode);
    view->SendCommandToPanes(Cmd::LessEntries);
    view->ToggleDisplayFlag();
    view->setGeometry(30, 40, 500, 300);
    SearchFor("quill");
    // The flag decides whether the search is saved along with the layout. With true the next view
    // shows only Quill, and with false, further down, it lists Adams again.
    EXPECT_OK(view->WriteToIni("Address List", true));

    Open();
    EXPECT_EQ(view->windowTitle(), "Address List - by Zip Code");
    EXPECT_EQ(view->geometry(), QRect(30, 40, 500, 300));
    EXPECT_EQ(Pane().LinesPerEntry(), 4);
    EXPECT_TRUE(HasColumn(ColumnId::OnList));
    EXPECT_EQ(Top(), "Quill");

    view->showMaximized();
    EXPECT_OK(view->WriteToIni("Address List", false));
    // The old view goes back to its normal size first, so the new one can only have its maximized
    // state from the settings.
    view->showNormal();
    EXPECT_THAT(MNUserInitFile(book->User()).Sections().filter("Search"), IsEmpty());
    Open();
    EXPECT_TRUE(view->isMaximized());
    EXPECT_EQ(Top(), "Adams");

    view->showMinimized();
    EXPECT_OK(view->WriteToIni("Address List", false));
    Open();
    EXPECT_TRUE(view->isMinimized());
    view->showNormal();
    EXPECT_EQ(Top(), "Adams");
    EXPECT_EQ(workspace.CurrentView(), view);
}

TEST_F(Lists, ARestoredViewWithoutASearchOfItsOwnKeepsItsKindsDefault)
{
    book.AddAddress("Adams");
    book.AddAddress("Quill");
    Open();
    SearchFor("quill");
    EXPECT_OK(view->WriteToIni("Address List", true));
    // This section is written without the search, although the view has one, while the section for
    // new views keeps it.
    EXPECT_OK(view->WriteToIni("View1", false));

    Open();
    ASSERT_OK(view->ReadFromIni("View1"));
    EXPECT_EQ(Top(), "Quill");
    // An empty second row shows that the search is still at work, since unfiltered the list would
    // hold both names.
    EXPECT_TRUE(Heading(1).isEmpty());
}

TEST_F(Lists, ASearchIsNotSavedWhereTheSettingsCannotBeWritten)
{
    const auto savedSearches = [this] {
        std::int64_t count = 0;
        Store& store = book->GetStore();
        EXPECT_OK(store.Read([&] { count = store.Scalar("SELECT count(*) FROM saved_searches"); }));
        return count;
    };
    book.AddAddress("Quill");
    Open();
    SearchFor("quill");
    // The lock is held until the test ends, so the settings stay closed to the view while it tries
    // to save.
    InstallationLock writer;
    ASSERT_OK(writer.Acquire(book->User().SettingsFolder(), InstallationLockId::Settings, LockMode::Exclusive, 1));
    EXPECT_EQ(view->WriteToIni("Address List", true), Status::Locked);
    // A refused write must not leave a stored search behind that no settings refer to.
    EXPECT_EQ(savedSearches(), 0);
}

TEST_F(Lists, OddSettingsDoNoHarm)
{
    {
        MNUserInitFile settings(book->User());
        settings.CreateSection("Address List");
        settings.WriteInt("LinesPerEntry", -3);
        settings.WriteInt("Sort", 4);
        // A position needs the other values too: X alone is passed over, and the window opens at
        // 4.
        settings.WriteInt("X", 200);
        settings.WriteString("Search", "gone");
        settings.CreateSection("Phone Log");
        settings.WriteInt("Sort", 7);
        settings.WriteString("Title", "Calls");
    }
    EXPECT_EQ(Open().GetPaneIndex(), IndexId::FollowUp);
    EXPECT_EQ(Pane().LinesPerEntry(), 3);
    EXPECT_EQ(view->x(), 4);
    EXPECT_EQ(Open<MNPhoneLogView>().Direction(), CallDirection::Both);
    EXPECT_EQ(view->windowTitle(), "Calls");
}

TEST_F(Lists, AViewSavedInALargerMainWindowComesBackWithinReach)
{
    {
        MNUserInitFile settings(book->User());
        settings.CreateSection("Address List");
        settings.WriteInt("X", 1500);
        settings.WriteInt("Y", 900);
        settings.WriteInt("Width", 1200);
        settings.WriteInt("Height", 400);
    }
    Open();
    // The saved place lies beyond the window's area, so the view is moved in. Its height of 400
    // fits and is kept.
    EXPECT_TRUE(client.viewport()->rect().contains(view->geometry()));
    EXPECT_EQ(view->height(), 400);
}

} // namespace
