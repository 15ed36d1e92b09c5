/*
 * Drives picture buttons, their balloons, a ribbon and a menu button with simulated mouse and key
 * events, and checks what the user or a screen reader would get. Commands and status texts land in
 * a RecordingWorkspace, which is built before the window under test. The switch for balloons and
 * the current balloon are static, so they outlive a single dialog. Balloons and repeats come after
 * a delay, so the tests wait for a condition, or for a fixed time where nothing should happen.
 */
#include "res/ids/Buttons.h"

#include "platform/Bevels.h"
#include "platform/Colors.h"
#include "res/MenuTemplate.h"
#include "res/Strings.h"
#include "res/ToolkitControls.h"
#include "res/ids/Commands.h"
#include "res/ids/Pictures.h"
#include "support/Input.h"
#include "support/ModalScript.h"
#include "support/Printers.h"
#include "support/RecordingWorkspace.h"
#include "ui/Dialog.h"
#include "ui/buttons/HelpBalloon.h"
#include "ui/buttons/MenuButton.h"
#include "ui/buttons/Ribbon.h"
#include "ui/drawing/Gdi.h"

#include <QAccessible>
#include <QApplication>
#include <QPainter>

namespace {

using namespace tpl;

constexpr DlgId kButtons{90101};
enum : int { Field = 10, Arrow, Slot };

// Arrow has a name but no balloon, and Slot a balloon but no name. The tests of status help and of
// accessible names depend on that difference.
const DialogTable kDialogs{[] {
    return DialogTemplate{kButtons, "Buttons",
                          Row{Form{{"&Field:", Edit{Field}}}, SmartButton{Arrow, Bmp::Next, Repeats{}, Named{"Next"}},
                              SetupBarButton{Slot, Bmp::Copy, Balloon{StatusTextOf(Cmd::Copy)}}, OkCancelHelp{}}};
}};

// The workspace is declared before the dialog, so it is built first and destroyed last, and is
// there for as long as the dialog lives.
class SmartButtons : public testing::Test
{
protected:
    SmartButtons()
    {
        dialog.OnCommand(Arrow, [this] { ++clicks; });
        Activate(dialog);
    }

    // The switch is static: left on, it would show balloons in later tests that expect them to be
    // off.
    ~SmartButtons() override { MNHelpBalloon::SetEnabled(false); }

    void Hover(int id)
    {
        // Both the global cursor and the widget's own move event are needed, as code may ask
        // either for the position of the mouse. Settle then lets the pending events run before the
        // caller looks.
        QWidget& button = dialog.Control(id);
        QCursor::setPos(button.mapToGlobal(button.rect().center()));
        QTest::mouseMove(&button);
        Settle();
    }

    // Current() is null while there is no balloon, hence the test before the call. Being static,
    // the function can be passed to qWaitFor as it is.
    static bool BalloonShows() { return MNHelpBalloon::Current() && MNHelpBalloon::Current()->isVisible(); }

    RecordingWorkspace workspace;
    MNDialog dialog{HelpId{1}, nullptr, kButtons};
    int clicks = 0;
};

TEST_F(SmartButtons, LeaveTheFocusToTheFieldAndExplainThemselvesWhenTheyHaveIt)
{
    Click(dialog, Arrow);
    EXPECT_EQ(QApplication::focusWidget(), &dialog.Control(Field));

    dialog.FocusControl(Ctl::Ok);
    EXPECT_EQ(workspace.status.help, Str::BalloonOk);
    dialog.FocusControl(Arrow);
    // Arrow has no balloon, so focusing it must also clear the help that OK left in the status.
    EXPECT_FALSE(workspace.status.help);

    PressKey(Qt::Key_Return);
    // One click came from the mouse at the start and one from Enter.
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(dialog.isVisible()) << "Enter goes to the focused button, not to OK";
}

TEST_F(SmartButtons, OnlyADefaultBorderShowsTheFocus)
{
    QWidget& arrow = dialog.Control(Arrow);
    const QImage unfocused = arrow.grab().toImage();
    dialog.FocusControl(Arrow);
    // Without this the comparison below would also succeed if the focus had never moved.
    ASSERT_TRUE(arrow.hasFocus());
    EXPECT_EQ(arrow.grab().toImage(), unfocused);

    QWidget& ok = dialog.Control(Ctl::Ok);
    const QImage okUnfocused = ok.grab().toImage();
    dialog.FocusControl(Ctl::Ok);
    EXPECT_NE(ok.grab().toImage(), okUnfocused);
}

TEST_F(SmartButtons, AButtonWithOnlyAPictureIsCalledByItsBalloon)
{
    QAccessibleInterface* slot = QAccessible::queryAccessibleInterface(&dialog.Control(Slot));
    EXPECT_EQ(slot->text(QAccessible::Name), LoadString(StatusTextOf(Cmd::Copy)));

    // A button of the bar's setup is switched on and off, and tells which it is as a check box does.
    EXPECT_EQ(slot->role(), QAccessible::CheckBox);
    EXPECT_FALSE(slot->state().checked);
    dialog.Control<MNSmartButton>(Slot).ChangeState(true);
    // The latch of a setup button is told as checked and not as pressed. The buttons of a ribbon
    // do the opposite and tell it as pressed.
    EXPECT_TRUE(slot->state().checkable && slot->state().checked && !slot->state().pressed);
    EXPECT_EQ(slot->actionInterface()->actionNames().first(), QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&dialog.Control(Arrow))->role(), QAccessible::Button);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&dialog.Control(Arrow))->text(QAccessible::Name), "Next");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&dialog.Control(Ctl::Ok))->text(QAccessible::Name), "OK");
}

TEST_F(SmartButtons, RepeatFromThePressUntilTheReleaseOrUntilGreyed)
{
    auto& arrow = dialog.Control<MNSmartButton>(Arrow);
    QTest::mousePress(&arrow, Qt::LeftButton);
    // The press itself runs the command once, before any delay has passed. Only the later runs
    // come from repeating.
    EXPECT_EQ(clicks, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return clicks > 1; }));
    const int held = clicks;
    QTest::mouseRelease(&arrow, Qt::LeftButton);
    EXPECT_EQ(clicks, held);
    EXPECT_FALSE(arrow.isDown());

    // The new handler still counts, but ++clicks < 0 is false for these counts, so its first run
    // greys the button while the mouse is held down.
    dialog.OnCommand(Arrow, [&] { arrow.setEnabled(++clicks < 0); });
    QTest::mousePress(&arrow, Qt::LeftButton);
    // Waits 50 ms beyond the first delay, 350 ms in all, so that a repeat that greying failed to
    // stop would be counted.
    QTest::qWait(static_cast<int>(RepeatDelay(1).count()) + 50);
    EXPECT_EQ(clicks, held + 1);
    QTest::mouseRelease(&arrow, Qt::LeftButton);

    int time = 0;
    int click = 0;
    // The sums stand for delays of 300, 250, 200, 150, 100, 50, 50 and 50 ms: each is 50 shorter
    // than the one before until 50 is reached, where it stays.
    for (const int expected : {300, 550, 750, 900, 1000, 1050, 1100, 1150})
        EXPECT_EQ(time += static_cast<int>(RepeatDelay(++click).count()), expected);
}

TEST_F(SmartButtons, ShowABalloonUntilAKeyIsPressedOrTheMouseLeaves)
{
    Hover(Ctl::Cancel);
    EXPECT_FALSE(MNHelpBalloon::Current()) << "balloons are off";
    Hover(Slot);
    EXPECT_TRUE(QTest::qWaitFor(BalloonShows)) << "but not for the buttons of the bar's setup";

    MNHelpBalloon::SetEnabled(true);
    Hover(Ctl::Ok);
    // The balloon of Slot has to be gone at once, while that of OK has yet to wait for its delay.
    EXPECT_FALSE(BalloonShows());
    ASSERT_TRUE(QTest::qWaitFor(BalloonShows));
    const MNHelpBalloon& balloon = *MNHelpBalloon::Current();
    EXPECT_EQ(balloon.accessibleName(), "Save changes and close window");
    // The text wraps at 164 pixels, and the window fits the wrapped text, not the limit. A text of
    // 120 x 13 gives 126 x 49: 6 more across, and 4 more down plus 32 for the pointer.
    const QFontMetrics metrics(balloon.font());
    const QRect text = metrics.boundingRect({0, 0, 170 - 6, 0}, Qt::TextWordWrap, balloon.accessibleName());
    EXPECT_EQ(balloon.size(), QSize(6 + text.width(), 2 + text.height() + 2 + 32));
    const QRect ok = RVGdi::ClientToScreenRect(dialog.Control(Ctl::Ok), dialog.Control(Ctl::Ok).rect());
    EXPECT_EQ(balloon.geometry().left(), ok.left() + ok.width() / 2);
    // The balloon may stand above or below, depending on the room on the screen. QRect::bottom()
    // is the last row inside, so 1 is added to get the edge that touches the middle of the button.
    EXPECT_TRUE(balloon.geometry().bottom() + 1 == ok.top() + ok.height() / 2 ||
                balloon.geometry().top() == ok.top() + ok.height() / 2);
    PressKey(Qt::Key_A);
    EXPECT_FALSE(BalloonShows());

    Hover(Ctl::Help);
    ASSERT_TRUE(QTest::qWaitFor(BalloonShows));
    Hover(Field);
    EXPECT_TRUE(QTest::qWaitFor([] { return !BalloonShows(); }));
}

// A button whose face its owner draws.
struct FaceButton final : RVSmartButton
{
    // The balloon text is needed here, as the test waits for this button's balloon. The face
    // itself draws nothing.
    explicit FaceButton(QWidget* parent) : RVSmartButton(parent, Str::BalloonOk) {}
    void DrawButton(QPainter&, const QRect&, bool, bool) override {}
};

TEST_F(SmartButtons, APictureMindsTheLeftButtonAndTheSpotAndAFaceAnyKeyOrButtonHeld)
{
    // The balloon shows only with the mouse over its button, and moving the mouse there is a move of its own.
    const auto pointAt = [](QWidget& button) {
        // Leaves the cursor in the middle with no balloon showing, so that whatever appears
        // afterwards is due to the event that move sends.
        QCursor::setPos(button.mapToGlobal(button.rect().center()));
        Settle();
        MNHelpBalloon::Dismiss();
    };
    // Sends the event straight to the button, with the modifiers of the caller's choice. The spot
    // is one pixel off the middle, so the first call after pointAt is a real move, while a second
    // one repeats the same spot.
    const auto move = [](QWidget& button, Qt::KeyboardModifiers modifiers = {}) {
        const QPoint spot = button.rect().center() + QPoint(1, 1);
        QMouseEvent event(QEvent::MouseMove, spot, button.mapToGlobal(spot), Qt::NoButton, Qt::NoButton, modifiers);
        QApplication::sendEvent(&button, &event);
        Settle();
    };
    // How many milliseconds to wait before taking it that no balloon will come. It has to be
    // longer than the balloon's delay, or the checks for false would prove nothing.
    constexpr int kWhile = 300;
    MNHelpBalloon::SetEnabled(true);
    QWidget& ok = dialog.Control(Ctl::Ok);
    // The dialog is the parent and deletes the button.
    auto* face = new FaceButton(&dialog);
    face->setGeometry(0, 0, 20, 20);
    face->show();

    pointAt(ok);
    move(ok, Qt::ShiftModifier);
    EXPECT_TRUE(QTest::qWaitFor(BalloonShows)) << "Shift is not the left button";
    MNHelpBalloon::Dismiss();
    move(ok);
    EXPECT_FALSE(QTest::qWaitFor(BalloonShows, kWhile)) << "the mouse has not moved";

    pointAt(*face);
    move(*face, Qt::ControlModifier);
    EXPECT_FALSE(QTest::qWaitFor(BalloonShows, kWhile));
    move(*face);
    EXPECT_TRUE(QTest::qWaitFor(BalloonShows));
    MNHelpBalloon::Dismiss();
    move(*face);
    EXPECT_TRUE(QTest::qWaitFor(BalloonShows)) << "wherever the mouse was before";
}

TEST(Balloon, PointsAtTheMiddleOfItsControlFromAboveWhereThereIsRoom)
{
    // The screen starts at x = 1000 and ends before 1800, so a placement that forgot the screen's
    // own offset would fail.
    const QRect screen(1000, 0, 800, 600);
    const QSize body(106, 20);
    const struct
    {
        QRect control;
        QRect balloon;
    } cases[] = {
        {{1090, 52, 20, 20}, {1100, 10, 106, 52}},   // above, the pointer down to the middle
        {{1090, 42, 20, 20}, {1100, 0, 106, 52}},    // just room above
        {{1090, 41, 21, 21}, {1100, 51, 106, 52}},   // below, from the middle
        {{1684, 300, 20, 20}, {1694, 258, 106, 52}}, // just room at the right
        {{1685, 300, 20, 20}, {1589, 258, 106, 52}}, // to the left of the middle
    };
    // The height is 20 + 32 = 52. A middle at y = 52 leaves a top of 0, which just fits, but one
    // at 51 would need -1, so the balloon goes below. Across, 1694 + 106 = 1800 still fits, while
    // 1695 + 106 does not, so the balloon ends at the middle and starts at 1695 - 106 = 1589.
    for (const auto& [control, balloon] : cases) {
        const BalloonPlace place = PlaceBalloon(body, control, screen);
        EXPECT_EQ(place.geometry, balloon) << control.x() << "," << control.y();
        EXPECT_EQ(place.anchor, control.topLeft() + QPoint(control.width() / 2, control.height() / 2));
    }
}

TEST(ButtonFrame, OnlyTheDefaultBorderTakesTheBevelsOuterRing)
{
    using namespace Color;
    const QColor face = LightGray;
    // Draws the frame on a canvas of 10 x 10 and returns the colours of row 5 from left to right,
    // which crosses the left and right borders but no corner. The painter has to end before the
    // pixels are read.
    const auto middleRow = [&](ButtonLook look) {
        QImage canvas(10, 10, QImage::Format_RGB32);
        canvas.fill(face);
        QPainter painter(&canvas);
        DrawButtonFrame(painter, canvas.rect(), look);
        painter.end();
        QList<QColor> row;
        for (int x = 0; x < canvas.width(); ++x)
            row.append(canvas.pixelColor(x, 5));
        return row;
    };
    const QColor& o = face;
    EXPECT_EQ(middleRow({}), (QList<QColor>{Black, White, o, o, o, o, o, DarkGray, DarkGray, Black}));
    EXPECT_EQ(middleRow({.pushed = true}), (QList<QColor>{Black, DarkGray, DarkGray, o, o, o, o, o, White, Black}));
    EXPECT_EQ(middleRow({.isDefault = true}), (QList<QColor>{Black, Black, White, o, o, o, o, DarkGray, Black, Black}));
    // The pushed default button is not symmetrical: two black columns on the left, but one on the
    // right, where the white edge stays in column 8.
    EXPECT_EQ(middleRow({.pushed = true, .isDefault = true}),
              (QList<QColor>{Black, Black, o, DarkGray, o, o, o, o, White, Black}));
}

class TwoGroupRibbon : public MNRibbon
{
public:
    // SetupWindow is called here and not left to the base constructor, because the overrides below
    // take effect only once the base part is complete.
    TwoGroupRibbon() : MNRibbon(nullptr, 2) { SetupWindow(); }

protected:
    QString GetGroupName(int group) const override { return group == 0 ? "View" : "Actions"; }
    Alignment GetGroupAlignment(int group) const override { return group == 0 ? Alignment::Left : Alignment::Right; }
    int GetNumButtons(int) const override { return 1; }
    int GetLeftEdge(int, int) const override { return 0; }

    MNSmartButton* GetButtonPtr(int group, int) override
    {
        return group == 0 ? NewButton(Cmd::ViewPhoneLog, Bmp::PhoneLog) : NewButton(Cmd::Print, Bmp::PrintReport);
    }
};

TEST(Ribbon, ButtonsRunAndFollowTheirCommands)
{
    RecordingWorkspace workspace;
    // Greyed before the ribbon exists, so the first check shows that a new button takes over the
    // present state, and the later ones that it follows changes.
    workspace.Action(Cmd::Print).setEnabled(false);
    TwoGroupRibbon ribbon;
    Activate(ribbon);
    EXPECT_FALSE(ribbon.Button(Cmd::Print)->isEnabled());

    workspace.Action(Cmd::Print).setEnabled(true);
    workspace.CheckMenuItem(Cmd::ViewPhoneLog, true);
    // The number of the command serves as the control id of its button. The command has to be
    // enabled by now, or the click would do nothing.
    Click(ribbon, ToInt(Cmd::Print));
    EXPECT_EQ(workspace.commandsRun, std::vector{Cmd::Print});
    EXPECT_TRUE(ribbon.Button(Cmd::ViewPhoneLog)->IsLatched());
}

TEST(Ribbon, ScreenReadersFindTheButtonsInTheirGroupsAndHearWhichAreLatched)
{
    RecordingWorkspace workspace;
    workspace.Action(Cmd::Print).setEnabled(false);
    workspace.CheckMenuItem(Cmd::ViewPhoneLog, true);
    TwoGroupRibbon ribbon;
    Activate(ribbon);

    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(&ribbon);
    EXPECT_EQ(bar->role(), QAccessible::ToolBar);
    EXPECT_EQ(bar->text(QAccessible::Name), "Button Bar");
    // The children of the bar are its groups, and the buttons come one level below, so the path to
    // a button is bar, group, button.
    ASSERT_EQ(bar->childCount(), 2);
    QAccessibleInterface* actions = bar->child(1);
    EXPECT_EQ(actions->role(), QAccessible::Grouping);
    EXPECT_EQ(actions->text(QAccessible::Name), "Actions");
    EXPECT_EQ(bar->indexOfChild(actions), 1);
    EXPECT_EQ(actions->rect(), QRect(ribbon.mapToGlobal(ribbon.GroupFrame(1).topLeft()), ribbon.GroupFrame(1).size()));

    QAccessibleInterface* print = actions->child(0);
    ASSERT_EQ(actions->childCount(), 1);
    EXPECT_EQ(print->object(), ribbon.Button(Cmd::Print));
    EXPECT_EQ(print->parent(), actions);
    EXPECT_EQ(actions->indexOfChild(print), 0);
    EXPECT_EQ(print->text(QAccessible::Name), LoadString(StatusTextOf(Cmd::Print)));
    EXPECT_FALSE(print->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
        << "greyed";

    QAccessibleInterface* phoneLog = bar->child(0)->child(0);
    EXPECT_TRUE(phoneLog->state().pressed) << "latched";
    workspace.CheckMenuItem(Cmd::ViewPhoneLog, false);
    // The same interface is asked again, so the state has to be read from the button each time and
    // not kept from the first query.
    EXPECT_FALSE(phoneLog->state().pressed);
    phoneLog->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The command need not have run when doAction returns, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !workspace.commandsRun.empty(); }));
    EXPECT_EQ(workspace.commandsRun, std::vector{Cmd::ViewPhoneLog});
}

TEST(Ribbon, RightGroupKeepsToTheEdgeWhileThereIsRoom)
{
    RecordingWorkspace workspace;
    TwoGroupRibbon ribbon;
    // Qt holds back the resize events of a hidden widget, so the ribbon has to be shown for each
    // resize to move its buttons at once.
    ribbon.show();
    const auto rightEdgeAt = [&](int width) {
        ribbon.resize(width, ribbon.height());
        return ribbon.Button(Cmd::Print)->geometry().right() + 1;
    };
    const int needed = ribbon.sizeHint().width();
    EXPECT_EQ(rightEdgeAt(600), 590);
    // Too narrow a ribbon does not squeeze the groups together. With 40 pixels missing, the button
    // ends at needed - 9, which is 31 pixels beyond the visible edge.
    EXPECT_EQ(rightEdgeAt(needed - 40), needed - 9);
}

TEST(Ribbon, FramesEachGroupAndNamesItAtTheFramesTopLeft)
{
    RecordingWorkspace workspace;
    TwoGroupRibbon ribbon;
    ribbon.resize(600, ribbon.height());
    const QImage bar = ribbon.grab().toImage();

    const int nameWidth = ribbon.fontMetrics().horizontalAdvance("View");
    ASSERT_EQ(ribbon.Button(Cmd::ViewPhoneLog)->x(), 3 + nameWidth + 12);
    // A QRect made from two points includes both, so bottomRight() is a pixel of the border
    // itself, and the next one out must have the colour of the bar.
    const QRect frame(QPoint(3, 3), QPoint(3 + nameWidth + MNRibbon::ButtonSize().width() + 18, ribbon.height() - 5));
    EXPECT_EQ(bar.pixelColor(frame.topLeft()), Color::DarkGray);
    EXPECT_EQ(bar.pixelColor(frame.bottomRight()), Color::White);
    EXPECT_EQ(bar.pixelColor(frame.bottomRight() + QPoint(1, 0)), Color::LightGray);
    EXPECT_EQ(bar.pixelColor(frame.bottomRight() + QPoint(0, 1)), Color::LightGray);

    const auto isInk = [&](int x, int y) { return qGray(bar.pixel(x, y)) < 128; };
    // Searches for the topmost dark pixel of the name, starting inside the border so that the
    // frame is not taken for ink. The break leaves only the inner loop; the condition on
    // firstInkRow ends the outer one. If nothing is found, -1 fails the check below.
    int firstInkRow = -1;
    for (int y = frame.top() + 1; y < frame.bottom() && firstInkRow < 0; ++y) {
        for (int x = frame.left() + 1; x < frame.left() + 6 + nameWidth; ++x) {
            if (isInk(x, y)) {
                firstInkRow = y;
                break;
            }
        }
    }
    const QRect ink = ribbon.fontMetrics().tightBoundingRect("View");
    // The top of the ink is measured from the baseline and is negative. With a frame at 3, an
    // ascent of 11 and ink at -9, the first row is 3 + 6 + 11 - 9 = 11. One row of tolerance
    // allows for the rasterizing of the font.
    EXPECT_NEAR(firstInkRow, frame.top() + 6 + ribbon.fontMetrics().ascent() + ink.top(), 1);
}

TEST(MenuButton, RunsTheChosenCommandAndGreysWhatTheFrameHasGreyed)
{
    const MenuId kMenu{90101};
    static const MenuTemplate menu{kMenu, {{Cmd::AddAddress, "&Address..."}, {Cmd::AddPhoneCall, "&Phone Call..."}}};
    RecordingWorkspace workspace;
    workspace.Action(Cmd::AddAddress).setEnabled(false);
    MNAddMenuButton button(nullptr);
    button.SetMenuId(kMenu);
    Activate(button);

    ModalScript script;
    // The expectations are met in order: the mouse opens the first menu, which is only looked at,
    // and Space the second, where a command is chosen. So just one command is recorded.
    script.ExpectMenu([](QMenu& popup) { EXPECT_FALSE(popup.actions().first()->isEnabled()); });
    script.ExpectMenu(Cmd::AddPhoneCall);
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::keyClick(&button, Qt::Key_Space);
    EXPECT_EQ(workspace.commandsRun, std::vector{Cmd::AddPhoneCall});

    // With an id for which this test has defined no menu, nothing can pop up, and the button must
    // still come up again after the click.
    button.SetMenuId(MenuId{7});
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_FALSE(button.isDown());
}

} // namespace
