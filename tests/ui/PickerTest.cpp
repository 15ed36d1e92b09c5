/*
 * Drives the date and time pickers as a user or a screen reader would and checks the value that
 * comes back, the pixels drawn and the accessible tree. The picker tests queue an action with the
 * modal script and then open the dialog, whose call returns when the action has closed it. The
 * other tests work on a calendar, ruler or spin control directly, without a dialog. A manual clock
 * held at 11 March 2026 gives the dates that depend on today fixed answers.
 */
#include "platform/Colors.h"
#include "res/ids/Edits.h"
#include "rvos/Clock.h"
#include "support/Desktop.h"
#include "support/Input.h"
#include "support/ModalScript.h"
#include "support/Printers.h"
#include "ui/calendar/Calendar.h"
#include "ui/calendar/CalendarControl.h"
#include "ui/calendar/CalendarDialog.h"
#include "ui/edits/PopupPlacement.h"
#include "ui/edits/Spin.h"
#include "ui/edits/TimeEdit.h"
#include "ui/timepicker/TimeControl.h"

#include <QAccessible>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The fixture's clock and script live for one test, so neither the date nor a queued dialog
// carries over to the next.
class Pickers : public testing::Test
{
protected:
    using Act = std::function<void(QDialog&)>;

    // An empty result means that the picker was cancelled. The act has to end in something that
    // closes the dialog, because Pick blocks until then.
    std::optional<un_date_time> PickDate(un_date_time start, Act act)
    {
        // The expectation has to be queued first: Pick runs the dialog's own event loop, so a line
        // after it would come too late to act.
        mScript.ExpectDialog(Dlg::DatePicker, std::move(act));
        return MNCalendarDlg::Pick(nullptr, start);
    }

    // Times are minutes since midnight, so 600 is ten o'clock. An empty optional is a cancel,
    // while kNoTime is a real answer: the user chose to have no time.
    std::optional<int> PickTime(int start, Act act)
    {
        mScript.ExpectDialog(Dlg::TimePicker, std::move(act));
        return MNTimeEdit().ProcessBtn(start, "Begin Time");
    }

    // The minutes are deliberately not zero here: the tests expect Today to give the date with 0
    // minutes, which shows that the time of day is dropped.
    ManualClock mClock{{2026, 3, 11, 600}};
    ModalScript mScript;
};

// March 2026 with the 11th selected and highlighted, laid out for the program's font at 12 pixels to the em.
struct MarchCalendar
{
    // Set in pixels, not points, so that the layout does not depend on the screen's resolution.
    static constexpr int kPixelSize = 12;

    // The body can use the metrics because members are initialized before it runs.
    MarchCalendar()
    {
        calendar.ShowMonthOf(un_date_time(QDate(2026, 3, 11), 600));
        calendar.SetDimensions(metrics, kPixelSize);
    }

    // Static because it supplies the initializer of a member, when the object is not yet complete.
    static QFont PixelFont()
    {
        QFont font("Liberation Sans");
        font.setPixelSize(kPixelSize);
        return font;
    }

    // The caller picks the background so that what it looks for stands out: white behind dark
    // digits, light gray behind the white lines of the frame.
    QImage Drawn(QSize size, const QColor& background) const
    {
        QImage canvas(size, QImage::Format_RGB32);
        canvas.fill(background);
        QPainter painter(&canvas);
        // The painter needs the very font that the metrics measured, or the digits would not fit
        // the cells laid out for them.
        painter.setFont(font);
        calendar.Draw(painter, ColorOfDay());
        return canvas;
    }

    // The order of these members matters: the metrics are built from the font, so the font must be
    // declared before them.
    QFont font = PixelFont();
    QFontMetrics metrics{font};
    MNCalendar calendar;
};

TEST_F(Pickers, CalendarKeysMoveTheDayAndScrollOnlyWhenNeeded)
{
    struct Case
    {
        QDate from;
        int key;
        QDate to;
        // The Sunday at the top left of the six weeks shown, which tells whether the key scrolled
        // them.
        QDate upperLeft;
    };
    // The grid holds 42 days. From 1 March 2026 it reaches 11 April, so Down from 31 March to 7
    // April scrolls nothing. May 2026 starts its grid on 26 April and ends it on 6 June, so 7 June
    // is one day too far and the grid moves a single week, to 3 May. Home goes to the clock's
    // today, and PageDown from 31 January settles for 28 February. At both ends of the calendar
    // the day stays put, though the grid may still show days before 1753.
    const Case cases[] = {{{2024, 2, 10}, Qt::Key_End, {2024, 2, 29}, {2024, 1, 28}},
                          {{2024, 2, 10}, Qt::Key_Home, {2026, 3, 11}, {2026, 3, 1}},
                          {{2026, 1, 31}, Qt::Key_PageDown, {2026, 2, 28}, {2026, 2, 1}},
                          {{2026, 3, 31}, Qt::Key_Down, {2026, 4, 7}, {2026, 3, 1}},
                          {{2026, 5, 31}, Qt::Key_Down, {2026, 6, 7}, {2026, 5, 3}},
                          {{2026, 3, 1}, Qt::Key_Left, {2026, 2, 28}, {2026, 2, 22}},
                          {{2026, 3, 4}, Qt::Key_Up, {2026, 2, 25}, {2026, 2, 22}},
                          {{2099, 12, 31}, Qt::Key_Right, {2099, 12, 31}, {2099, 11, 29}},
                          {{1753, 1, 5}, Qt::Key_PageUp, {1753, 1, 5}, {1752, 12, 31}}};
    for (const Case& move : cases) {
        // A new calendar for each case, so that no scroll position is left from the case before.
        MNCalendar calendar;
        calendar.ShowMonthOf(un_date_time(move.from, 0));
        calendar.ChangeDate(move.key);
        EXPECT_EQ(calendar.SelectedDate().ToQDate(), move.to);
        EXPECT_EQ(calendar.UpperLeftDate(), move.upperLeft);
    }
}

TEST_F(Pickers, CalendarWritesEachDayAsTwoCharactersAtTheLeftOfItsCell)
{
    const MarchCalendar march;
    const MNCalendar& calendar = march.calendar;
    const QFontMetrics& metrics = march.metrics;
    const QImage canvas = march.Drawn(calendar.Frame().size(), Qt::white);
    // Scans column by column from the left and returns the first one with a dark pixel, or -1 for
    // an empty box. The threshold of 100 passes over the pale edges of smoothed glyphs.
    const auto firstInkColumn = [&](const QRect& box) {
        for (int x = box.left(); x <= box.right(); ++x) {
            for (int y = box.top(); y <= box.bottom(); ++y) {
                if (qGray(canvas.pixel(x, y)) < 100)
                    return x;
            }
        }
        return -1;
    };
    for (const int day : {5, 15}) {
        // The width of 2 puts a space before a single digit, so 5 is measured as a space and a 5,
        // and 15 as it is.
        const QString text = QString::asprintf("%2d", day);
        const QRect cell = calendar.CellOf({2026, 3, day});
        // The text starts 2 pixels into the cell. The difference of the two advances is the width
        // of the leading space, which is zero for 15, and the tight rectangle adds the gap between
        // the pen position and the first ink of the glyph.
        const int expected = cell.left() + 2 + metrics.horizontalAdvance(text) -
                             metrics.horizontalAdvance(text.trimmed()) +
                             metrics.tightBoundingRect(text.trimmed()).left();
        // The box is taken in by a pixel on each side so that a line along the cell's edge is not
        // mistaken for a digit. One pixel of tolerance allows for smoothing.
        EXPECT_NEAR(firstInkColumn(cell.adjusted(1, 1, -1, -1)), expected, 1) << day;
    }
    // 1 March 2026 is a Sunday, so its cell gives the left edge of the column that the heading
    // stands over.
    const QRect sunday(calendar.Frame().topLeft() + QPoint(calendar.CellOf({2026, 3, 1}).left(), 0),
                       QSize(metrics.horizontalAdvance("Su"), metrics.height()));
    EXPECT_NEAR(firstInkColumn(sunday), sunday.left() + metrics.tightBoundingRect("Su").left(), 1);
}

TEST_F(Pickers, CalendarFramesTheDaysAndTheSelectedDayOnTheirFarCorners)
{
    const MarchCalendar march;
    const QFontMetrics& metrics = march.metrics;
    const int a = metrics.averageCharWidth();
    // 11 pixels of ascent, 2 of them room for accents, and 3 of descent: the rows are no taller than the em and its
    // descent, and the selected day's box is a pixel shorter.
    ASSERT_EQ(std::tuple(metrics.ascent(), metrics.descent(), metrics.leading()), std::tuple(11, 3, 0));
    // The ascent of 11 and descent of 3 make 14, with no leading. The sizes below rest on these
    // metrics, hence the assertion before them.
    const int row = 14;

    MNCalControl control;
    control.setFont(march.font);
    // Seven columns of four average characters, plus one more character and a pixel for the line.
    // In height, seven rows for the heading and six weeks: 7 * 14 + 2 * (14 / 3) + 1 is 98 + 8 + 1
    // = 107, as the division drops its remainder.
    EXPECT_EQ(control.sizeHint(), QSize(7 * 4 * a + a + 1, 7 * row + 2 * (row / 3) + 1)) << "the frame and its lines";
    const QImage canvas = march.Drawn(control.sizeHint(), Color::LightGray);
    // The last column and the last row must already hold the frame's lines: a size hint one pixel
    // too small would cut them off.
    EXPECT_EQ(canvas.pixelColor(canvas.width() - 1, canvas.height() / 2), Color::White);
    EXPECT_EQ(canvas.pixelColor(canvas.width() / 2, canvas.height() - 1), Color::White);

    int widestDigit = 0;
    for (const QChar digit : QStringLiteral("0123456789"))
        widestDigit = std::max(widestDigit, metrics.horizontalAdvance(digit));
    // A day of two digits begins with 1, 2 or 3, so the first place needs less room than the
    // second, which can hold any digit.
    const int widestOf123 =
        std::max({metrics.horizontalAdvance('1'), metrics.horizontalAdvance('2'), metrics.horizontalAdvance('3')});
    const QRect cell = march.calendar.CellOf({2026, 3, 11});
    // The box is as wide as the widest possible day plus 4 pixels, whatever day is selected. Its
    // lower line is at 13, the last pixel of a row of 14.
    const QPoint farCorner = cell.topLeft() + QPoint(widestDigit + widestOf123 + 4, row - 1);
    EXPECT_EQ(canvas.pixelColor(farCorner.x(), cell.center().y()), Color::DarkGray);
    // The pixel just beyond the line must be background again, which pins the line to one position
    // instead of merely finding it somewhere.
    EXPECT_EQ(canvas.pixelColor(farCorner.x() + 1, cell.center().y()), Color::LightGray);
    EXPECT_EQ(canvas.pixelColor(cell.left() + 3, farCorner.y()), Color::DarkGray);
    EXPECT_EQ(canvas.pixelColor(cell.left() + 3, farCorner.y() + 1), Color::LightGray);
}

TEST_F(Pickers, DateIsChosenByEnterClickOrToday)
{
    // With no date to start from, the picker opens on the clock's month. PageDown then goes from
    // 11 March to 11 April and End to the 30th, even after Tab has moved the focus.
    EXPECT_EQ(PickDate({},
                       [](QDialog& picker) {
                           EXPECT_EQ(ControlOf<QLabel>(picker, date_picker::Caption).text(), "March 2026");
                           // A release without a press must not choose a day: the Enter that
                           // opened the picker may be let go when the picker already has the
                           // focus.
                           QTest::keyRelease(picker.focusWidget(), Qt::Key_Return);
                           EXPECT_TRUE(picker.isVisible());
                           for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_Tab, Qt::Key_End, Qt::Key_Return})
                               PressKey(key);
                       }),
              un_date_time(2026, 4, 30, 0));

    EXPECT_EQ(PickDate({1996, 1, 15},
                       [](QDialog& picker) {
                           // This leads to February 1996, whose six weeks run from 28 January to 9
                           // March. The click on 2 March therefore lands on a day of the following
                           // month, which can be chosen like the others.
                           Click(picker, date_picker::NextMonth);
                           auto& days = ControlOf<MNCalControl>(picker, date_picker::Days);
                           QTest::mouseClick(&days, Qt::LeftButton, {}, days.Calendar().CellOf({1996, 3, 2}).center());
                       }),
              un_date_time(1996, 3, 2, 0));

    EXPECT_EQ(PickDate({1996, 1, 15}, [](QDialog& picker) { Click(picker, date_picker::Today); }),
              un_date_time(2026, 3, 11, 0));

    // The day has been moved before Escape, and the move must not leak out as a result.
    EXPECT_FALSE(PickDate({1996, 1, 15}, [](QDialog&) {
        PressKey(Qt::Key_Right);
        PressKey(Qt::Key_Escape);
    }));
}

TEST_F(Pickers, ScreenReadersReadEachDayAndChooseOne)
{
    const auto readAndChoose = [](QDialog& picker) {
        auto& days = ControlOf<MNCalControl>(picker, date_picker::Days);
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(&days);
        QAccessibleTableInterface* table = grid->tableInterface();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(std::pair(table->rowCount(), table->columnCount()), std::pair(6, 7));
        EXPECT_EQ(table->columnDescription(0), "Sunday");
        EXPECT_EQ(grid->childCount(), 42);
        EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Name), "Sunday, 1 March 2026");
        EXPECT_EQ(grid->text(QAccessible::Value), "Wednesday, 11 March 2026");

        // Rows and columns count from zero and weeks start on Sunday, so Wednesday the 11th is at
        // row 1, column 3. As a child its index is 1 * 7 + 3 = 10.
        QAccessibleInterface* eleventh = table->cellAt(1, 3);
        EXPECT_EQ(eleventh->tableCellInterface()->rowIndex(), 1);
        EXPECT_TRUE(eleventh->state().selected && eleventh->state().focused && eleventh->state().focusable);
        EXPECT_EQ(table->selectedCells(), QList{eleventh});
        EXPECT_EQ(grid->indexOfChild(eleventh), 10);
        const QPoint center = eleventh->rect().center();
        // Qt's accessible rectangles and childAt both use screen coordinates, so the center can be
        // handed straight back.
        EXPECT_EQ(grid->childAt(center.x(), center.y()), eleventh);

        // Child 31 is 31 days after 1 March, which is 1 April. Taking the focus selects the day
        // but leaves the picker open.
        grid->child(31)->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        EXPECT_EQ(days.Date(), un_date_time(2026, 4, 1, 0));
        EXPECT_EQ(days.Calendar().UpperLeftDate(), QDate(2026, 3, 1)) << "the weeks stay";
        EXPECT_FALSE(eleventh->state().selected);
        EXPECT_TRUE(picker.isVisible());
        // Pressing, unlike focusing, chooses and closes. The last cell has index 41, which is 11
        // April.
        table->cellAt(5, 6)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    };
    EXPECT_EQ(PickDate({2026, 3, 11, 0}, readAndChoose), un_date_time(2026, 4, 11, 0));
}

TEST_F(Pickers, StayOnTheScreenBesideTheirField)
{
    constexpr QRect kScreen(0, 0, 800, 600);
    constexpr QSize kPicker(200, 150);
    // The picker goes 5 pixels right of the field's left edge and directly under it, at 100 + 20 =
    // 120.
    EXPECT_EQ(PopupPosition({100, 100, 80, 20}, kPicker, kScreen), QPoint(105, 120));
    // Under the field it would end at 520 + 150 = 670, below the screen, so it goes above, at 500
    // - 150 = 350. On the right it stops 5 pixels short of the edge: 800 - 200 - 5 = 595.
    EXPECT_EQ(PopupPosition({700, 500, 80, 20}, kPicker, kScreen), QPoint(595, 350));
    // From 450 the picker ends at exactly 600, which still counts as fitting. On the left, -35 is
    // raised to 5.
    EXPECT_EQ(PopupPosition({-40, 430, 80, 20}, kPicker, kScreen), QPoint(5, 450));
}

TEST_F(Pickers, RulerRoundsAndKeepsItsMarkerInView)
{
    using enum MNTimeControl::Rounding;
    // Two minutes past a mark still fall back to it, while the third already goes on to the next
    // quarter of an hour.
    EXPECT_EQ(MNTimeControl::RoundTime(542, Forgiving, 15), 540);
    EXPECT_EQ(MNTimeControl::RoundTime(543, Forgiving, 15), 555);

    MNTimeControl ruler;
    // A key goes to the next multiple of five in its direction, so 543 becomes 540 or 545, not 538
    // or 548. The view stays at 420 while the marker is in it and otherwise moves to a full hour.
    // At 1440 it starts at 720, and at 0 there is nothing further left.
    const std::tuple<int, Qt::Key, int, int> cases[] = {
        {543, Qt::Key_Left, 540, 420}, {543, Qt::Key_Right, 545, 420},   {1225, Qt::Key_Right, 1230, 540},
        {420, Qt::Key_Left, 415, 360}, {1437, Qt::Key_Right, 1440, 720}, {0, Qt::Key_Left, 0, 0}};
    for (const auto& [from, key, to, viewStart] : cases) {
        ruler.Initialize(from, 420);
        QTest::keyClick(&ruler, key);
        EXPECT_EQ(std::pair(ruler.Time(), ruler.ViewStart()), std::pair(to, viewStart)) << from;
    }
}

TEST_F(Pickers, TheRulerLooksTheSameWithTheFocus)
{
    PickTime(600, [](QDialog& picker) {
        auto& ruler = ControlOf<MNTimeControl>(picker, time_picker::Ruler);
        const QImage unfocused = ruler.grab().toImage();
        ruler.setFocus();
        // Without the focus the comparison below would hold for the wrong reason.
        ASSERT_TRUE(ruler.hasFocus());
        EXPECT_EQ(ruler.grab().toImage(), unfocused);
        // The result is of no interest here, but the dialog has to be closed for PickTime to
        // return.
        PressKey(Qt::Key_Escape);
    });
}

TEST_F(Pickers, ScreenReadersReadAndSetTheRulerAndTheSpinArrows)
{
    MNTimeControl ruler;
    ruler.Initialize(540, 420);
    const QSignalSpy changing(&ruler, &MNTimeControl::Changing);
    QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(&ruler);
    QAccessibleValueInterface* time = slider->valueInterface();
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(slider->role(), QAccessible::Slider);
    EXPECT_EQ(time->currentValue(), 540);
    EXPECT_EQ(std::pair(time->maximumValue(), time->minimumStepSize()), std::pair(QVariant(1440), QVariant(5)));
    EXPECT_EQ(slider->text(QAccessible::Description), ruler.ValueText()) << "the minutes say little by themselves";
    // A value beyond the end of the day is brought down to 1440, and it is announced just as a
    // user's change is.
    time->setCurrentValue(1500);
    EXPECT_EQ(ruler.Time(), 1440);
    EXPECT_EQ(changing.size(), 1) << "the time field follows";

    MNSpinCtrl arrows;
    arrows.Initialize(1, 10, 3);
    const QSignalSpy stepped(&arrows, &MNSpinCtrl::Stepped);
    QAccessibleInterface* spin = QAccessible::queryAccessibleInterface(&arrows);
    EXPECT_EQ(std::pair(spin->valueInterface()->currentValue(), spin->valueInterface()->minimumValue()),
              std::pair(QVariant(3), QVariant(1)));
    EXPECT_EQ(spin->text(QAccessible::Description), "");
    spin->valueInterface()->setCurrentValue(7);
    EXPECT_EQ(arrows.Position(), 7);
    // An assertion, because front() on an empty list is undefined.
    ASSERT_EQ(stepped.size(), 1);
    EXPECT_EQ(stepped.front().front(), 7);
}

TEST_F(Pickers, TimeIsClickedTypedOrCleared)
{
    using namespace time_picker;
    // The click sets 540 and the two keys add five minutes each, giving 550. A missing time is
    // shown as Midnight when the picker opens.
    EXPECT_EQ(PickTime(un_date_time::kNoTime,
                       [](QDialog& picker) {
                           EXPECT_EQ(picker.windowTitle(), "Begin Time");
                           EXPECT_EQ(ControlOf<MNTimeEdit>(picker, Time).text(), "Midnight");
                           auto& ruler = ControlOf<MNTimeControl>(picker, Ruler);
                           QTest::mouseClick(&ruler, Qt::LeftButton, {}, {ruler.XOf(540), 5});
                           PressKey(Qt::Key_Right);
                           PressKey(Qt::Key_Right);
                           Click(picker, Ctl::Ok);
                       }),
              550);
    // Typed text may be relative to the starting time: 600 + 60 = 660. The newline acts as Enter.
    EXPECT_EQ(PickTime(600, [](QDialog&) { TypeText("+1 h\n"); }), 660);
    EXPECT_EQ(PickTime(600,
                       [](QDialog& picker) {
                           Click(picker, Clear);
                           Click(picker, Ctl::Ok);
                       }),
              un_date_time::kNoTime);
    EXPECT_FALSE(PickTime(600, [](QDialog& picker) { Click(picker, Ctl::Cancel); }));

    // Created just before the pick it listens to, so beeps of earlier picks are not counted.
    const SoundRecorder sounds;
    // Text that is no time gives one beep, and the starting time comes back unchanged.
    EXPECT_EQ(PickTime(600, [](QDialog&) { TypeText("soon\n"); }), 600);
    EXPECT_EQ(sounds.beeps, 1);
}

} // namespace
