/*
 * Tests the pane that shows the rows of a list: keys, mouse, scroll bar, drawing, popup menu,
 * dragging and accessibility. The pane knows a top position in the order, a focused row and a set
 * of selected entries, and most tests change one of these and check what became of the others.
 * Numbered names make the expected entry easy to work out, since NameOf(n) stands at position n
 * when nothing else is in the book. Limits depend on how many rows fit, so many counts are derived
 * from FullRows() instead of being fixed.
 */
#include "ViewTest.h"
#include "platform/Colors.h"

#include <QAccessible>
#include <QLabel>
#include <QWheelEvent>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PaneTest : public ViewTest
{
protected:
    // Counts the records read by the pane's order while the work runs. Settle comes before the
    // second reading, so that reads put off until later events are counted too.
    std::int64_t ReadsOf(const std::function<void()>& work)
    {
        const std::int64_t before = Pane().Order().RecordsRead();
        work();
        Settle();
        return Pane().Order().RecordsRead() - before;
    }

    // Gives row numbers on the screen and not positions in the list, so the same selected entry
    // has another number after scrolling.
    QList<int> SelectedRows() const
    {
        QList<int> rows;
        for (int row = 0; row < std::ssize(Pane().Rows()); ++row) {
            if (Pane().IsSelectedRow(row))
                rows += row;
        }
        return rows;
    }
};

TEST_F(PaneTest, KeysMoveTheFocusAndScroll)
{
    AddNumbered(100);
    Open();
    const int rows = Pane().FullRows();

    Press(Qt::Key_Up);
    EXPECT_THAT(SelectedRows(), ElementsAre(0));
    // The focus ends at entry rows + 1 in the bottom row, number rows - 1. The top is therefore
    // entry 2.
    Press(Qt::Key_Down, rows + 1);
    EXPECT_EQ(Top(), NameOf(2));
    EXPECT_EQ(Focus(), NameOf(rows + 1));
    EXPECT_THAT(SelectedRows(), ElementsAre(rows - 1));

    Press(Qt::Key_PageDown);
    // A page is one row less than fits: from 2 the top moves by rows - 1 to rows + 1, which was
    // the bottom entry before.
    EXPECT_EQ(Top(), NameOf(rows + 1));
    Press(Qt::Key_Home);
    // Home goes to the top row first, and only a second Home right after it goes to the start of
    // the list. The space key in between breaks the pair, so the Home after it counts as a first
    // one again.
    Press(Qt::Key_Space);
    Press(Qt::Key_Home);
    EXPECT_EQ(Focus(), NameOf(rows + 1));
    Press(Qt::Key_Home);
    EXPECT_EQ(Focus(), NameOf(0));
    Press(Qt::Key_PageDown);
    Press(Qt::Key_Home);
    ClickRow(2);
    Press(Qt::Key_Home);
    EXPECT_EQ(Top(), NameOf(0)) << "a click is not a key between the two";

    Press(Qt::Key_End);
    EXPECT_EQ(Focus(), NameOf(rows - 1));
    // End works in the same two steps. The second one puts the last entry in the top row, with
    // empty rows below it.
    Press(Qt::Key_End);
    EXPECT_EQ(Top(), NameOf(99));
    Press(Qt::Key_Down);
    EXPECT_EQ(Selection().Count(), 0) << "the focus is on an empty row";
    Press(Qt::Key_Return);
    EXPECT_THAT(workspace.commandsRun, ElementsAre(Cmd::AddAddress));

    // From the empty row at position 100, three steps up lead to entry 97.
    Press(Qt::Key_Up, 3);
    EXPECT_EQ(Focus(), NameOf(97));
    Press(Qt::Key_PageUp, 100);
    EXPECT_EQ(Top(), NameOf(0));
    Press(Qt::Key_Return);
    EXPECT_EQ(workspace.commandsRun.back(), Cmd::ModifyEntry);
}

TEST_F(PaneTest, DownOnTheLastWholeRowScrollsAsTheBarsArrowDoes)
{
    Open();
    const int rows = Pane().FullRows();
    // The entries are added after opening, because their number depends on how many rows fit.
    AddNumbered(rows + 1);
    workspace.Refresh();
    // With entry 1 on top, the last entry, number rows, stands exactly in the bottom row, and
    // there End puts the focus.
    Pane().ScrollLines(1);
    Press(Qt::Key_End);
    ASSERT_EQ(Focus(), NameOf(rows));

    Press(Qt::Key_Down);
    EXPECT_EQ(Top(), NameOf(2)) << "the last entry leaves the bottom row";
    EXPECT_EQ(Focus(), NameOf(rows));
    // The list has moved up by one under the focus, so the same entry is now one row higher, at
    // rows - 2.
    EXPECT_THAT(SelectedRows(), ElementsAre(rows - 2));
}

TEST_F(PaneTest, ReadsOnlyWhatComesIntoSight)
{
    AddNumbered(200);
    Open();
    // This counts the rows that the pane holds, which need not equal the number of whole rows that
    // fit.
    const int rows = static_cast<int>(Pane().Rows().size());

    EXPECT_EQ(ReadsOf([&] { Pane().grab(); }), 0);
    EXPECT_EQ(ReadsOf([&] { Press(Qt::Key_Down); }), 0);
    EXPECT_LE(ReadsOf([&] { Pane().PageForward(); }), rows);
    EXPECT_EQ(ReadsOf([&] { Pane().ScrollLines(1); }), 1);
    // The row that comes back has to be read again, as it was dropped when it left the sight.
    EXPECT_EQ(ReadsOf([&] { Pane().ScrollLines(-1); }), 1);
    // Selecting all must not read the entries one by one, yet the count by type is known
    // afterwards.
    EXPECT_EQ(ReadsOf([&] { view->SelectAll(); }), 0);
    EXPECT_EQ(Selection().CountOf(EntryType::Address), 200);

    // The positions mix long jumps with steps of one or two in both directions, so rows are both
    // read afresh and carried over. Rows past entry 199 must be empty.
    for (const int position : {199, 197, 198, 190, 199 - rows, 0, 3}) {
        Pane().ScrollTo(position);
        for (int row = 0; row < rows; ++row)
            EXPECT_EQ(Heading(row), position + row < 200 ? NameOf(position + row) : QString()) << position;
    }
}

TEST_F(PaneTest, AScaledScrollBarStillStepsToBothEnds)
{
    constexpr int kCount = 33'001;
    AddNumbered(kCount);
    Open();
    // The list is too long for one bar step per entry, so the bar runs to 33001 / 2 = 16500 and
    // one step stands for about two entries.
    EXPECT_EQ(Bar().maximum(), kCount / 2);

    Bar().triggerAction(QScrollBar::SliderSingleStepAdd);
    EXPECT_EQ(Top(), NameOf(1));
    // The list has moved by one entry, which is less than a bar step, so the bar's value alone
    // cannot tell the position.
    EXPECT_EQ(Bar().value(), Bar().minimum());
    Bar().triggerAction(QScrollBar::SliderSingleStepSub);
    EXPECT_EQ(Top(), NameOf(0));

    // While the slider is held, only the tip shows where it would lead. The list moves on release.
    Bar().setSliderDown(true);
    Bar().setSliderPosition(5000);
    ASSERT_TRUE(Bar().Tip());
    EXPECT_EQ(Bar().Tip()->text(), NameOf(9999));
    // As wide as a key's longest text in the widest characters, and beside the bar, half its width away.
    const TextMetrics& heading = Pane().Style().headingMetrics;
    const QRect tip = Bar().Tip()->geometry();
    // The bar's rectangle is mapped into the tip's parent, so that both are measured from the same
    // origin.
    const QRect bar(Bar().mapTo(Bar().Tip()->parentWidget(), QPoint()), Bar().size());
    EXPECT_EQ(tip.size(), QSize(30 * heading.maxCharWidth + 3, 3 + heading.lineHeight + heading.leading));
    EXPECT_EQ(tip.right() + 1, bar.left() - bar.width() / 2);
    EXPECT_EQ(tip.top(), bar.top() + bar.height() / 2 - tip.height() / 2);
    EXPECT_EQ(Top(), NameOf(0));
    Bar().setSliderDown(false);
    EXPECT_FALSE(Bar().Tip());
    EXPECT_EQ(Top(), NameOf(9999));
    EXPECT_EQ(Bar().value(), 5000);

    // The bar is at its maximum one entry before the end. The wheel must still get to the last
    // entry, so it cannot stop because the bar has.
    Pane().ScrollTo(kCount - 2);
    EXPECT_EQ(Bar().value(), Bar().maximum());
    QWheelEvent notch({}, {}, {}, {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&Pane(), &notch);
    EXPECT_EQ(Top(), NameOf(kCount - 1));
}

TEST_F(PaneTest, AnEmptyOrShortListDoesNotScroll)
{
    Open();
    for (const Qt::Key key : {Qt::Key_End, Qt::Key_End, Qt::Key_PageDown, Qt::Key_Down, Qt::Key_Up, Qt::Key_Space})
        Press(key);
    view->SelectAll();
    EXPECT_EQ(Selection().Count(), 0);
    EXPECT_FALSE(Bar().isEnabled());

    // Exactly as many entries as fit leave nothing to scroll, and a single one more turns the bar
    // on.
    AddNumbered(Pane().FullRows());
    workspace.Refresh();
    Press(Qt::Key_PageDown);
    EXPECT_EQ(Top(), NameOf(0));
    EXPECT_FALSE(Bar().isEnabled());

    book.AddAddress("Adams");
    workspace.Refresh();
    // Adams sorts first. The list stays at its start and shows the new entry, while the focus
    // stays with the entry that had it, now one row lower.
    EXPECT_EQ(Top(), "Adams");
    EXPECT_EQ(Focus(), NameOf(0));
    EXPECT_TRUE(Bar().isEnabled());
}

TEST_F(PaneTest, MovesEvenWhenNoRowFits)
{
    AddNumbered(5);
    Open();
    view->resize(400, 150);
    // More presses than needed: the lines for each entry stop growing at 10, which is too tall for
    // a window of this height.
    for (int step = 0; step < 12; ++step)
        PressKey(Qt::Key_Plus, Qt::KeypadModifier);
    ASSERT_EQ(Pane().LinesPerEntry(), 10);
    ASSERT_EQ(Pane().FullRows(), 0);
    EXPECT_TRUE(Pane().IsWide());

    // With no whole row in sight a page would be nothing, so it moves by one entry: page down to
    // 1, down to 2, page up to 1.
    Press(Qt::Key_PageDown);
    Press(Qt::Key_Down);
    EXPECT_EQ(Focus(), NameOf(2));
    Press(Qt::Key_PageUp);
    EXPECT_EQ(Focus(), NameOf(1));
}

TEST_F(PaneTest, KeepsItsPlaceWhenOthersDeleteWhatItShows)
{
    AddNumbered(50);
    Open();
    const auto other = book.Login("Public");
    // Deletes through a second login, so the pane learns nothing from the call itself. The delete
    // needs the exclusive lock taken by the read before it.
    const auto deleteTop = [&] {
        MNEntry entry(*other);
        EXPECT_OK(entry.Read(Pane().TopEntry().id, ReadParts::All, LockMode::Exclusive));
        EXPECT_OK(entry.Delete());
    };

    Pane().ScrollTo(10);
    deleteTop();
    // Entry 10 is gone, but no refresh has taken place. Scrolling up by one must still give 9 on
    // top and 11 right below it.
    Pane().ScrollLines(-1);
    EXPECT_EQ(Top(), NameOf(9));
    EXPECT_EQ(Heading(1), NameOf(11));

    // Here the last entry was on top. After it is deleted, the pane falls back to the new last
    // one, 48, instead of showing only empty rows.
    Pane().GoToEnd();
    deleteTop();
    book->PollChanges();
    workspace.Refresh();
    EXPECT_EQ(Top(), NameOf(48));
}

TEST_F(PaneTest, RowsStandBelowAHeadingBandOneFrameLineTallerThanItsText)
{
    AddNumbered(3);
    Open();
    const TextMetrics& heading = Pane().Style().headingMetrics;
    EXPECT_EQ(Pane().RowRect(0).top(), kRowInset + heading.lineHeight + 1);
    // The bar starts lower than the rows by the leading of the heading font.
    EXPECT_EQ(Bar().y(), kRowInset + heading.lineHeight + heading.leading + 1);

    const QImage band = Pane().grab().toImage();
    const int x = Pane().RowRect(0).left() + 1;
    EXPECT_EQ(band.pixelColor(x, heading.lineHeight), Color::Black) << "the band's lower frame line";
    EXPECT_EQ(band.pixelColor(x, heading.lineHeight + 1), Color::Window);
}

// Three lines on the row's own edge, the gaps between the rows left clear, and the focus inside the three.
TEST_F(PaneTest, TheSelectionIsFramedOnTheRowAndTheFocusInsideIt)
{
    AddNumbered(3);
    Open();
    ClickRow(1);
    const QRect row = Pane().RowRect(1);
    const int x = row.center().x();
    // Every call draws the pane anew, so it shows the state after the latest click. The column is
    // the middle of the row, away from the ends of the frame.
    const auto colour = [&](int y) { return Pane().grab().toImage().pixelColor(x, y); };
    const auto dotsOn = [&](int y) {
        const QImage image = Pane().grab().toImage();
        int black = 0;
        for (int dot = x; dot < x + 8; ++dot)
            black += image.pixelColor(dot, y) == Color::Text ? 1 : 0;
        return black;
    };
    EXPECT_EQ(colour(row.top() - 1), Color::Window);
    for (const int line : {0, 1, 2})
        EXPECT_EQ(colour(row.top() + line), Color::Highlight) << line;
    EXPECT_EQ(colour(row.bottom() - 2), Color::Highlight);
    EXPECT_EQ(colour(row.bottom() + 1), Color::Window);
    // Four black pixels out of eight are a line with every other pixel set.
    EXPECT_EQ(dotsOn(row.top() + 3), 4) << "the focus of a selected row";

    // The click with Ctrl takes the row out of the selection but leaves the focus on it. The
    // dotted line keeps its place, and only the frame around it changes.
    ClickRow(1, Qt::ControlModifier);
    ASSERT_THAT(SelectedRows(), IsEmpty());
    EXPECT_EQ(colour(row.top()), Color::LightGray);
    EXPECT_EQ(dotsOn(row.top() + 2), 0);
    EXPECT_EQ(dotsOn(row.top() + 3), 4) << "a dotted line";
}

TEST_F(PaneTest, ALayoutScrollsAWidePaneBackToItsLeftEdge)
{
    AddNumbered(3);
    Open();
    // The window is made narrower than the columns need, which brings up the horizontal bar.
    view->resize(300, 400);
    Settle();
    ASSERT_TRUE(Pane().IsWide());
    auto& sideways = ControlOf<QScrollBar>(Pane(), list_view::HorizontalBar);
    sideways.setValue(40);
    EXPECT_EQ(Pane().RowRect(0).left(), -40);

    view->resize(310, 400);
    Settle();
    EXPECT_EQ(sideways.value(), 0);
    EXPECT_EQ(Pane().RowRect(0).left(), 0);
}

TEST_F(PaneTest, ClicksSelect)
{
    AddNumbered(5);
    Open();
    // With no row clicked before, Shift selects only this row and makes it the anchor.
    ClickRow(3, Qt::ShiftModifier);
    EXPECT_THAT(SelectedRows(), ElementsAre(3));
    ClickRow(1, Qt::ShiftModifier);
    EXPECT_THAT(SelectedRows(), ElementsAre(1, 2, 3));
    ClickRow(2, Qt::ControlModifier);
    // Ctrl has taken row 2 out of the three and left 1 and 3.
    EXPECT_EQ(workspace.status.selectionCount, 2);
    ClickRow(4, Qt::ShiftModifier);
    // The range runs from the anchor at 3 to 4 and replaces the old selection, so row 1 is
    // dropped.
    EXPECT_THAT(SelectedRows(), ElementsAre(3, 4)) << "the anchor has stayed";
    QTest::mouseClick(&Pane(), Qt::LeftButton, {}, Pane().RowRect(2).topLeft() + QPoint(20, -1));
    EXPECT_THAT(SelectedRows(), ElementsAre(3, 4)) << "the line between two rows is in neither";
    ClickRow(6);
    EXPECT_THAT(SelectedRows(), IsEmpty());

    QTest::mouseDClick(&Pane(), Qt::LeftButton, {}, Pane().RowRect(1).center());
    QTest::mouseDClick(&Pane(), Qt::LeftButton, {}, Pane().RowRect(6).center());
    EXPECT_THAT(workspace.commandsRun, ElementsAre(Cmd::ModifyEntry, Cmd::AddAddress));
}

TEST_F(PaneTest, TheAnchorFollowsItsEntryIntoAnotherOrder)
{
    for (const auto& [last, zip] : {std::pair{"A", "3"}, {"B", "1"}, {"C", "4"}, {"D", "2"}})
        book.AddAddress(last, {}, [zip = zip](EntryRecord& record) { record.address.work.zip = zip; });
    Open();
    ClickRow(0);
    // By zip code the order is B, D, A, C. The clicked entry A is now in row 2, so the range to
    // row 1 covers rows 1 and 2 and not 0 and 1.
    view->ChangeSort(Cmd::SortByZipCode);
    ClickRow(1, Qt::ShiftModifier);
    EXPECT_THAT(SelectedRows(), ElementsAre(1, 2));
}

TEST_F(PaneTest, ThePopupSuitsTheSelection)
{
    const auto expectItems = [this](int count) {
        script.ExpectMenu([count](QMenu& menu) { EXPECT_EQ(menu.actions().size(), count); });
    };
    AddNumbered(3);
    book.AddCall("Ada");
    Open();

    ClickRow(0);
    expectItems(6);
    ClickRow(2, Qt::ShiftModifier, Qt::RightButton);
    expectItems(9);
    // Row 1 is inside the selection, yet a right click without Shift reduces the selection to this
    // row before the menu opens.
    ClickRow(1, {}, Qt::RightButton);
    EXPECT_THAT(SelectedRows(), ElementsAre(1));
    // The row is empty, so no menu is scripted for it.
    ClickRow(5, {}, Qt::RightButton);

    Open<MNPhoneLogView>();
    expectItems(5);
    ClickRow(0, {}, Qt::RightButton);
    script.ExpectMenu(Cmd::DeleteEntry);
    ClickRow(0, {}, Qt::RightButton);
    EXPECT_THAT(workspace.commandsRun, ElementsAre(Cmd::DeleteEntry));
}

TEST_F(PaneTest, ThePopupOffersItsItemsByItsOwnRulesNotByTheFrames)
{
    AddNumbered(2);
    Open();
    // The same commands are turned off in the frame, which the popup must not copy.
    for (const CmdId command : {Cmd::Copy, Cmd::PrintEnvelopes, Cmd::PrintLabels, Cmd::DeleteEntry})
        workspace.Action(command).setEnabled(false);

    script.ExpectMenu([](QMenu& menu) {
        for (const QAction* item : menu.actions())
            EXPECT_TRUE(item->isEnabled()) << qPrintable(item->text());
    });
    ClickRow(0, {}, Qt::RightButton);
    script.ExpectMenu(Cmd::Copy);
    ClickRow(0, {}, Qt::RightButton);
    EXPECT_THAT(workspace.commandsRun, ElementsAre(Cmd::Copy)) << "it runs although the frame has it greyed";
}

// Takes the place of both a drop target and an open link dialog. It accepts every drag and notes
// the ids it is given, so a test can see what arrived and in which order.
struct Receiver final : DropTarget, LinkDialog
{
    DropAnswer IsDragDestination(EntryDrag&) override { return DropAnswer::Accepted; }
    Status DropEntry(const EntryDrag& drag) override
    {
        dropped.push_back(drag.id);
        return Status::Ok;
    }
    void LinkTo(EntryId target) override { linked.push_back(target); }
    void CloseWindow() override {}

    std::vector<EntryId> dropped;
    std::vector<EntryId> linked;
};

TEST_F(PaneTest, EntriesAreDraggedOutAndPickedForLinking)
{
    const EntryId id = book.AddAddress("Quill");
    Open();
    Receiver receiver;
    workspace.dropTarget = &receiver;
    const QPoint start = Pane().RowRect(0).center();
    // The first move is too short to count as a drag. Only the second one, 40 pixels long, starts
    // one, so a single drop is recorded.
    for (const QPoint end : {start + QPoint(3, 3), start + QPoint(40, 0)}) {
        QTest::mousePress(&Pane(), Qt::LeftButton, {}, start);
        QTest::mouseMove(&Pane(), end);
        QTest::mouseRelease(&Pane(), Qt::LeftButton, {}, end);
    }
    EXPECT_THAT(receiver.dropped, ElementsAre(id));

    // While a link dialog is set, a click hands the entry to it. Row 1 is empty and gives nothing.
    workspace.SetLinkDialog(&receiver);
    ClickRow(1);
    ClickRow(0);
    EXPECT_THAT(receiver.linked, ElementsAre(id));
}

TEST_F(PaneTest, ScreenReadersGetTheRows)
{
    book.AddAddress("Adams");
    book.AddAddress("Quill", "Ada", [](EntryRecord& record) { record.address.company = "Ravelin"; });
    Open();
    ClickRow(1);

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&Pane());
    ASSERT_EQ(list->childCount(), 3) << "two rows and the scroll bar";
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->child(2)->role(), QAccessible::ScrollBar);
    // The bar comes after the rows, so its index equals the number of entries.
    EXPECT_EQ(list->indexOfChild(list->child(2)), 2);
    EXPECT_EQ(list->child(1)->text(QAccessible::Name), "Quill, Ada, Ravelin");
    EXPECT_TRUE(list->child(1)->state().selected);
    EXPECT_FALSE(list->child(0)->state().selected);
}

TEST_F(PaneTest, ScreenReadersScrollByTheBarAndHearWhereItStands)
{
    AddNumbered(100);
    Open();
    QAccessibleInterface* scroll = QAccessible::queryAccessibleInterface(Pane().findChild<MNScrollBar*>());
    QAccessibleValueInterface* value = scroll->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(scroll->text(QAccessible::Name), "Entries");
    // The value counts entries, from 0 to 99 for a hundred of them.
    EXPECT_EQ(std::pair(value->currentValue(), value->maximumValue()), std::pair(QVariant(0), QVariant(99)));

    value->setCurrentValue(40);
    EXPECT_EQ(Top(), NameOf(40));
    EXPECT_EQ(value->currentValue(), 40);
    EXPECT_EQ(scroll->text(QAccessible::Description), Pane().TipText(40));
    EXPECT_TRUE(scroll->text(QAccessible::Description).contains(NameOf(40)));
}

TEST_F(PaneTest, ScreenReadersSelectRowsAndOpenTheirEntries)
{
    AddNumbered(4);
    Open();
    ClickRow(1);

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&Pane());
    QAccessibleTableInterface* table = list->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 4);
    EXPECT_EQ(table->columnCount(), 1);
    // The table and the list of children must give the same object for a row, or a screen reader
    // would see two.
    EXPECT_EQ(table->cellAt(2, 0), list->child(2));
    EXPECT_EQ(list->indexOfChild(list->child(3)), 3);
    EXPECT_THAT(table->selectedRows(), ElementsAre(1));

    EXPECT_TRUE(table->selectRow(3));
    EXPECT_TRUE(table->selectRow(3));
    EXPECT_THAT(SelectedRows(), ElementsAre(1, 3)) << "a row is added, and adding it again keeps it";
    EXPECT_TRUE(table->unselectRow(1));
    // Row 0 is not selected. Taking it out still succeeds and changes nothing.
    EXPECT_TRUE(table->unselectRow(0));
    EXPECT_THAT(SelectedRows(), ElementsAre(3));
    EXPECT_FALSE(table->selectRow(4)) << "no such row";
    EXPECT_EQ(workspace.status.selectionCount, 1);
    EXPECT_TRUE(table->cellAt(3, 0)->tableCellInterface()->isSelected());

    QAccessibleActionInterface* row = list->child(2)->actionInterface();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->actionNames().value(0), QAccessibleActionInterface::pressAction());
    // Setting the focus also makes the row the only selected one, but it runs no command. The
    // press action further down does both.
    row->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_THAT(SelectedRows(), ElementsAre(2));
    EXPECT_EQ(Focus(), NameOf(2));
    EXPECT_THAT(workspace.commandsRun, IsEmpty());

    list->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_THAT(SelectedRows(), ElementsAre(0));
    EXPECT_THAT(workspace.commandsRun, ElementsAre(Cmd::ModifyEntry)) << "as Enter opens it";
}

} // namespace
