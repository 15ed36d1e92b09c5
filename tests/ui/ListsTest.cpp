/*
 * These tests work the list controls and drag and drop with real mouse and key events, on widgets
 * or a dialog built from the template below. Positions are taken from the laid-out controls, so a
 * window is activated before it is clicked or dragged in. The results are read from what the
 * controls show and from what the mover, the scroller or the drag source reports afterwards.
 */
#include "res/ToolkitControls.h"
#include "res/ids/Pictures.h"
#include "support/Input.h"
#include "support/Printers.h"
#include "ui/DragNDropDialog.h"
#include "ui/lists/FieldMover.h"
#include "ui/lists/FieldScroller.h"
#include "ui/lists/PictureListBox.h"
#include "ui/lists/TabStops.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

namespace {

using namespace tpl;

constexpr DlgId kLists{90111};
enum : int { Available = 10, Used, Add, Remove, Source, Target };

// Nothing uses this table by name. The dialogs reach the template through kLists. The available
// list is 30 lines high, so that its last row can be clicked without scrolling.
const DialogTable kDialogs{[] {
    return DialogTemplate{
        kLists, "Lists",
        Row{ListBox{Available, Named{"Available"}, Height::Lines(30)},
            Column{Button{Add, "Add"}, Button{Remove, "Remove"}, Label{Source, "Source"}, Label{Target, "Target"}},
            DragList{Used, Named{"Used"}}}};
}};

// The point is in the coordinates of the list's viewport, so mouse events must go there and not to
// the list itself. The row must exist.
QPoint Middle(const QListWidget& list, int row)
{
    return list.visualItemRect(list.item(row)).center();
}

// Both points are in the coordinates of from, even if the end lies outside it. The widget that
// took the press also gets the move and the release.
void Drag(QWidget& from, QPoint start, QPoint end)
{
    QTest::mousePress(&from, Qt::LeftButton, {}, start);
    QTest::mouseMove(&from, end);
    QTest::mouseRelease(&from, Qt::LeftButton, {}, end);
}

class FieldMover : public testing::Test
{
protected:
    void Show(const FieldOrder& order)
    {
        // The same order fills both lists: once as the fields in use, once to decide what is left
        // to offer.
        mover.SetUsedFields(order, EntryType::PhoneCall);
        mover.SetAvailFields(order, EntryType::PhoneCall);
        Activate(dialog);
    }

    static void Select(QListWidget& list, int row)
    {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, Middle(list, row));
    }

    MNDialog dialog{HelpId{1}, nullptr, kLists};
    // Declared after the dialog, whose controls it works on. All custom fields get the same name,
    // "Status", so captions alone cannot tell them apart.
    MNFieldMover mover{
        dialog, {Available, Used, Add, Remove}, {BuiltInPhoneLabels(), [](EntryType, int) { return "Status"; }}};
    QListWidget& available = dialog.Control<QListWidget>(Available);
    QListWidget& used = dialog.Control<QListWidget>(Used);
};

TEST_F(FieldMover, MovesFieldsByButtonAndDoubleClickWithoutMixingUpTheirNames)
{
    using enum FieldKind;
    Show({Type, Unnamed});
    EXPECT_FALSE(dialog.Control(Add).isEnabled());

    // The last row is one of several called "Status", and the mover must still report LastCustom
    // for it.
    Select(available, available.count() - 1);
    Click(dialog, Add);
    EXPECT_FALSE(dialog.Control(Add).isEnabled()) << "nothing is selected after the last item has gone";

    // The double click moves Date and leaves the next row selected, so the button then moves
    // BeginTime. Unnamed, passed to Show above, does not come back in the result.
    Select(available, 0);
    QTest::mouseDClick(available.viewport(), Qt::LeftButton, {}, Middle(available, 0));
    Click(dialog, Add);
    EXPECT_EQ(mover.GetUsedFields(), (FieldOrder{Type, LastCustom, Date, BeginTime}));

    // A removed field goes to the end of the available list.
    Select(used, 0);
    Click(dialog, Remove);
    EXPECT_EQ(available.item(available.count() - 1)->text(), "Type");

    // Filling the lists again drops the selection, so both buttons have nothing to act on.
    Show({Date});
    EXPECT_FALSE(dialog.Control(Add).isEnabled());
    EXPECT_FALSE(dialog.Control(Remove).isEnabled());
}

TEST_F(FieldMover, ReordersTheUsedFieldsByDragging)
{
    using enum FieldKind;
    Show({Type, Date, Phone, Category});
    // The dragged row takes the place of the one it is dropped on: Category lands before Date.
    Drag(*used.viewport(), Middle(used, 3), Middle(used, 1));
    EXPECT_EQ(mover.GetUsedFields(), (FieldOrder{Type, Category, Date, Phone}));

    // The press is on the last pixel line of the first row and the release two pixels lower, in
    // the second. The row changes, but the distance is too short to count as a drag.
    const QPoint edge = used.visualItemRect(used.item(0)).bottomLeft() + QPoint(5, 0);
    Drag(*used.viewport(), edge, edge + QPoint(0, 2));
    EXPECT_EQ(mover.GetUsedFields().front(), Type) << "a jitter moves nothing";

    // Dropping far below the list, and left of it, moves the row to the end, and the current row
    // follows it.
    Drag(*used.viewport(), Middle(used, 0), {-20, 5000});
    EXPECT_EQ(mover.GetUsedFields(), (FieldOrder{Category, Date, Phone, Type}));
    EXPECT_EQ(used.currentRow(), 3);
}

TEST(FieldScroller, TypedTextStaysWithItsItem)
{
    QLabel labels[2];
    QLineEdit edits[2];
    QScrollBar bar;
    // Two rows of widgets serve all the items, so a row's text has to be saved to its item before
    // the row shows another.
    RVFieldScroller scroller({{&labels[0], &edits[0]}, {&labels[1], &edits[1]}}, bar);
    for (const int id : {1, 2, 3, 4, 1})
        scroller.AddItem(id, QString("Label %1").arg(id), "old");
    EXPECT_EQ(scroller.GetItem(1), "old") << "empty rows are not saved over the items";
    scroller.SendDataToUI();

    edits[0].setText("first");
    bar.triggerAction(QScrollBar::SliderPageStepAdd);
    bar.triggerAction(QScrollBar::SliderPageStepAdd);
    EXPECT_EQ(labels[0].text(), "Label 4");
    EXPECT_EQ(edits[0].accessibleName(), "Label 4") << "a screen reader calls a row by its label";
    // This text is still only in the edit when GetItem(4) asks for it, so the scroller must take
    // in the visible rows before it answers.
    edits[0].setText("fourth");

    EXPECT_EQ(scroller.GetItem(4), "fourth");
    EXPECT_EQ(scroller.GetItem(1), "first");
    // An unknown id gives no value, which differs from an item with empty text.
    EXPECT_EQ(scroller.GetItem(9), std::nullopt);
    bar.setValue(0);
    EXPECT_EQ(edits[0].text(), "first");
}

TEST(TabStops, LineTheSecondColumnUpWhateverTheFirstHolds)
{
    QListWidget list;
    list.resize(400, 100);
    // Without focus no focus frame is drawn, which the search for ink could mistake for text.
    list.setFocusPolicy(Qt::NoFocus);
    list.setItemDelegate(new TabStopDelegate(&list, 100));
    list.addItems({"1\tX", "(212) 555-1234 x999\tX"});
    Activate(list);
    const QImage picture = list.viewport()->grab().toImage();

    // Searches a row from right to left for a dark pixel and so finds the right edge of the "X". A
    // blank row gives -1.
    const auto lastInk = [&](int row) {
        const QRect rect = list.visualItemRect(list.item(row));
        for (int x = rect.right(); x >= rect.left(); --x) {
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                if (qGray(picture.pixel(x, y)) < 128)
                    return x;
            }
        }
        return -1;
    };
    const int stop = DialogUnitsToPixels(list.fontMetrics(), 100);
    // The long text must end before the stop. Otherwise it would push its second column on, and
    // comparing the two rows would say nothing about the stop.
    EXPECT_GT(stop, list.fontMetrics().horizontalAdvance("(212) 555-1234 x999"));
    EXPECT_GT(lastInk(0), stop);
    EXPECT_EQ(lastInk(0), lastInk(1));
}

TEST(PictureList, RefusesWhatIsNotThere)
{
    MNODListBox list;
    // An unknown string id adds nothing, so the next item gets row 0 and there is no row 1 to
    // delete.
    EXPECT_FALSE(list.AddItem(StrId{99999}, Bmp::StyleLabels));
    EXPECT_TRUE(list.AddItem(Str::ProductName, Bmp::StyleLabels));
    EXPECT_FALSE(list.DeleteItem(1));
    EXPECT_TRUE(list.DeleteItem(0));
    EXPECT_EQ(list.count(), 0);
}

// The two ways in which a screen reader chooses: the item's action, and the list's selection of a row.
TEST(PictureList, AnItemChosenByAScreenReaderBecomesTheCurrentOne)
{
    MNODListBox list;
    for (const char* caption : {"One", "Two", "Three"})
        list.AddItem(caption, Bmp::StyleLabels);
    list.setCurrentRow(0);
    std::vector<int> chosen;
    // Connected after row 0 was made current, so that change is not recorded.
    QObject::connect(&list, &QListWidget::currentRowChanged, [&](int row) { chosen.push_back(row); });

    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&list);
    // Children count from 0, so this acts on "Three". Selecting row 1 then has to move both the
    // current row and the selection.
    reader->child(2)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    ASSERT_TRUE(reader->tableInterface()->selectRow(1));
    EXPECT_EQ(chosen, std::vector({2, 1}));
    EXPECT_EQ(list.selectedItems(), QList{list.item(1)});
}

// Source and target in one object, so a test can set the target's answers and read how the source
// saw each drag end. An empty cursor means the data is not wanted, while answer decides what
// happens on the drop itself.
struct Dragger : RVDragNDropChildSource, RVDragNDropChildTarget
{
    explicit Dragger(RVDragNDropDialog& dialog)
        : RVDragNDropChildSource(dialog, dialog.Control(Source)), RVDragNDropChildTarget(dialog, dialog.Control(Target))
    {
    }

    std::unique_ptr<RVDialogDragNDropData> DragNDropData(QPoint) override
    {
        return std::make_unique<RVDialogDragNDropData>();
    }
    // The source is told of every end, including drags that dropped nothing, so ends grows by one
    // entry per drag.
    void DragNDropDataDropped(const RVDialogDragNDropData&, DropLocation location) override
    {
        ends.push_back(location);
    }
    std::optional<CursorId> WantDragNDropData(const RVDialogDragNDropData&, QPoint) override { return cursor; }
    Status DropAcceptor(const RVDialogDragNDropData&, QPoint) override { return answer; }

    std::optional<CursorId> cursor = Cursor::FieldIntoLine;
    Status answer = Status::Ok;
    std::vector<DropLocation> ends;
};

// Wants everything dropped anywhere on its control, but is asked only where no target before it lies.
struct Catcher : RVDragNDropChildTarget
{
    using RVDragNDropChildTarget::RVDragNDropChildTarget;

    std::optional<CursorId> WantDragNDropData(const RVDialogDragNDropData&, QPoint) override
    {
        return Cursor::FieldIntoLine;
    }
    Status DropAcceptor(const RVDialogDragNDropData&, QPoint) override
    {
        ++drops;
        return Status::Ok;
    }

    int drops = 0;
};

TEST(DragNDropDialog, TellsTheSourceHowEachDragEnded)
{
    RVDragNDropDialog dialog(HelpId{1}, nullptr, kLists);
    Dragger dragger(dialog);
    // Covers the whole dialog, including the target, but is created after the dragger and so comes
    // behind it.
    Catcher wholeDialog(dialog, dialog);
    Activate(dialog);
    QWidget& source = dialog.Control(Source);
    const QPoint start = source.rect().center();
    // Both controls' positions are relative to the dialog, so subtracting the source's position
    // gives the point in the source's coordinates, as Drag expects.
    const QPoint overTarget = dialog.Control(Target).geometry().center() - source.pos();

    Drag(source, start, overTarget);
    Drag(source, start, source.mapFrom(&dialog, QPoint(-50, -50)));
    // The target still wants the data while it hovers, but refuses it when dropped, so the drag
    // ends as Refused and not as Outside.
    dragger.answer = Status::OutOfRange;
    Drag(source, start, overTarget);
    dragger.cursor.reset();
    Drag(source, start, overTarget); // the target under the point refuses, and the one behind it is not asked

    QTest::mousePress(&source, Qt::LeftButton);
    // Escape ends the drag while the button is still down. The release after it must not report a
    // second end, so five drags leave five entries.
    PressKey(Qt::Key_Escape);
    QTest::mouseRelease(&source, Qt::LeftButton);

    using enum DropLocation;
    EXPECT_EQ(dragger.ends, (std::vector{Accepted, Outside, Refused, Outside, Refused}));
    // A drag must remove its cursor however it ended, or the whole application would keep it.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(wholeDialog.drops, 0);
}

} // namespace
