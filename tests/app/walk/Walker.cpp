/*
 * Drives the running program with random input from inside its own event loop. Whenever the loop
 * is about to wait, a queued call of OnIdle either lets the hands make the next event of an
 * unfinished gesture or picks a window and starts a new step in it. The kind of window decides
 * which Use method acts, and what it is about to do goes to the log first. Random choices come
 * from the dice, so their order is part of what makes a walk repeatable. Once the steps are used
 * up or a check has failed, the walker turns to closing windows.
 */
#include "walk/Walker.h"

#include "platform/Commands.h"
#include "platform/templates/TemplateBuilder.h"
#include "res/Strings.h"
#include "res/ids/Commands.h"
#include "ui/tabs/TabStrip.h"
#include "walk/Texts.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr int kStepsToLeave = 1000;
constexpr int kPatienceMs = 3000; ///< with a job such as ten thousand copies of every label
constexpr int kLongestFlashMs = 1000;

QString NameOf(const QAction& action)
{
    return QString("%1 %2").arg(action.data().toString(), action.text());
}

// Gives the path from the window down to the widget, cut to the widget and its three nearest
// ancestors: D inside W>A>B>C becomes A>B>C>D. The result is also the key in mTries, so unnamed
// siblings of one class share a count.
QString NameOf(const QWidget& widget)
{
    const QString own = widget.objectName().isEmpty() ? widget.metaObject()->className() : widget.objectName();
    return widget.isWindow() ? own : NameOf(*widget.parentWidget()).section(u'>', -3) + u'>' + own;
}

/// Whatever in a window may answer the mouse or the keys.
QWidgetList ControlsOf(const QWidget& window)
{
    // The search also finds children of dialogs that belong to this window, hence the comparison
    // of window() below. Only plain labels are dropped by their meta-object; a class derived from
    // QLabel with its own meta-object stays.
    QWidgetList controls = window.findChildren<QWidget*>();
    controls.removeIf([&](const QWidget* widget) {
        const bool onlyHoldsOthers = widget->layout() && widget->focusPolicy() == Qt::NoFocus;
        return widget->window() != &window || !widget->isVisible() || !widget->isEnabled() || onlyHoldsOthers ||
               widget->metaObject() == &QLabel::staticMetaObject || ControlId(*widget) == Ctl::Help;
    });
    return controls;
}

/// Lists and tabs, which turn pages and bring buttons to life.
bool IsChooser(const QWidget* control)
{
    return qobject_cast<const QAbstractItemView*>(control) || dynamic_cast<const TabStrip*>(control);
}

bool IsExit(const QWidget* control)
{
    return ControlId(*control) == Ctl::Ok || ControlId(*control) == Ctl::Cancel;
}

QList<QAction*> UsableActions(const QWidget& widget)
{
    QList<QAction*> actions = widget.actions();
    actions.removeIf([](const QAction* a) { return !a->isEnabled() || !a->isVisible() || a->isSeparator(); });
    return actions;
}

/// Off screen that never ends, and swallows every later click.
bool StartsDragAndDrop(const QWidget& control)
{
    const auto isTextBox = [](const QWidget* w) { return w->inherits("QTextEdit") || w->inherits("QPlainTextEdit"); };
    return isTextBox(&control) || isTextBox(control.parentWidget());
}

/// A box or radio button answers on its mark.
QPoint HotSpot(const QWidget& button)
{
    // Six pixels from the left edge, or the middle of a button narrower than twelve: a width of 8
    // gives 4.
    return {std::min(6, button.width() / 2), button.height() / 2};
}

} // namespace

Walker::Walker(Dice& dice, Fence& fence, StepLog& log, int steps, std::function<void()> happen)
    : mDice(dice), mFence(fence), mLog(log), mSteps(steps), mHappen(std::move(happen))
{
    qApp->installEventFilter(this);
    mSinceStep.start();
    mPatience.setInterval(kPatienceMs);
    connect(&mPatience, &QTimer::timeout, this, &Walker::CancelJob);
    // A modal dialog runs its own event loop on the same dispatcher, so the signal also comes
    // while a dialog is open. The flag keeps more than one call from being queued at a time.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
        if (!std::exchange(mIsCalled, true))
            QMetaObject::invokeMethod(this, &Walker::OnIdle, Qt::QueuedConnection);
    });
}

bool Walker::IsTired() const
{
    return mStep >= mSteps || testing::Test::HasFailure();
}

QStringList Walker::UnseenTemplates() const
{
    QStringList unseen;
    // The numbers are matched against the object names that eventFilter collected from Show
    // events, so a template counts as seen once a widget of that name was shown, even briefly.
    for (const auto& [id, dialog] : AllDialogs().All()) {
        const QString number = QString::number(ToInt(id));
        if (!mSeen.contains("dialog " + number) && !mSeen.contains("page " + number))
            unseen << number;
    }
    return unseen;
}

Answer Walker::Present(const RVErrorRecord& message)
{
    // Noted before the box opens, so the log already holds the message if the walk ends inside it.
    // The check below does not return on failure, but from then on IsTired is true and the walk
    // winds down.
    Note("is told: " + message.text);
    EXPECT_FALSE(message.text.contains(LoadString(Str::ConsistencyCheckFailed))) << qPrintable(message.text);
    return MessageBoxPresenter::Present(message);
}

bool Walker::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    mSeen.insert(widget->objectName());
    // A window that is shown again keeps its first place in the list. ChooseWindow later drops
    // those that are hidden or destroyed.
    if (widget->isWindow() && widget->windowType() != Qt::ToolTip && !mWindows.contains(widget))
        mWindows.append(widget);
    return false;
}

void Walker::OnIdle()
{
    // Cleared before anything else, because a step may open a modal dialog and not return until it
    // closes. The nested loop could otherwise never queue the calls that work the dialog.
    mIsCalled = false;
    // Each idle call restarts the timer, so it fires only when the loop has found no rest for
    // three seconds, as during a long job that still handles events.
    mPatience.start();
    if (QWidget* modal = QApplication::activeModalWidget())
        mFence.Guard(*modal);
    if (mHands.IsBusy()) {
        // Queued calls come in the middle of a gesture, or of the job that it starts.
        if (const int roll = mDice.Below(100); roll < 2)
            QMetaObject::invokeMethod(this, mHappen, Qt::QueuedConnection);
        else if (roll < 12)
            QMetaObject::invokeMethod(this, &Walker::CancelJob, Qt::QueuedConnection);
        return mHands.MakeNextEvent();
    }
    if (const QWidget* active = QApplication::activeWindow(); active && IsButtonFlashing(*active))
        return;
    // One more round of the event loop lets a new window become active.
    if (!std::exchange(mHasRested, !mHasRested))
        return;

    mSinceStep.restart();
    // With 500 steps, IsTired holds from step 500 on, and step 1501 aborts. Activating a window
    // counts as a step too. The abort raises SIGABRT, on which StepLog prints the last steps.
    if (++mStep > mSteps + kStepsToLeave) {
        Note("finds no way out");
        std::abort();
    }
    QWidget* window = ChooseWindow();
    if (!window)
        return;
    // A popup receives input without becoming the active window, so waiting for its activation
    // would never end.
    if (window->windowType() != Qt::Popup && QApplication::activeWindow() != window) {
        Note("activates " + NameOf(*window));
        window->activateWindow();
    } else if (IsTired()) {
        Leave(*window);
    } else {
        Step(*window);
    }
}

/// It is not noted as a step, so a job that will not stop counts as a hang.
void Walker::CancelJob()
{
    // A modal window with a progress bar in it is taken for a running job; other modal windows are
    // left alone.
    QWidget* progress = QApplication::activeModalWidget();
    if (progress && progress->findChild<QProgressBar*>())
        progress->close();
}

/// A button that was pressed by its letter clicks a moment later. Waiting for that keeps the walk repeatable.
bool Walker::IsButtonFlashing(const QWidget& window)
{
    // The time limit keeps a button that stays down from stopping the walk for good.
    return !QApplication::activePopupWidget() && !mSinceStep.hasExpired(kLongestFlashMs) &&
           std::ranges::any_of(window.findChildren<QAbstractButton*>(), [&](const QAbstractButton* button) {
               return button->isDown() && button->window() == &window;
           });
}

QWidget* Walker::ChooseWindow()
{
    // The order below follows who gets the input: an open popup comes before a modal window, and a
    // modal window before the rest. A tired walker takes the window shown last, so later windows
    // close before the earlier ones.
    mWindows.removeIf([](const QPointer<QWidget>& window) { return !window || !window->isVisible(); });
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (mWindows.isEmpty())
        return nullptr;
    if (IsTired())
        return mWindows.back();
    QWidget* active = QApplication::activeWindow();
    return mWindows.contains(active) && mDice.Percent(96) ? active : mDice.AnyOf(mWindows).data();
}

void Walker::Step(QWidget& window)
{
    // The order of the tests matters. A menu is a popup as well, and message boxes and file
    // dialogs would otherwise be treated as ordinary dialogs.
    if (mDice.Percent(3)) {
        mHappen();
    } else if (auto* menu = qobject_cast<QMenu*>(&window)) {
        UseMenu(*menu);
    } else if (window.windowType() == Qt::Popup) {
        UseDropDown(window);
    } else if (auto* box = qobject_cast<QMessageBox*>(&window)) {
        QAbstractButton* button = mDice.AnyOf(box->buttons());
        Note("answers " + button->text());
        mHands.Click(*button, HotSpot(*button));
    } else if (auto* files = qobject_cast<QFileDialog*>(&window)) {
        Note("answers " + window.windowTitle());
        mFence.Answer(*files);
    } else if (auto* main = qobject_cast<QMainWindow*>(&window)) {
        UseMainWindow(*main);
    } else {
        UseDialog(window);
    }
}

void Walker::Leave(QWidget& window)
{
    // A question may have to be answered one way or the other, and a dialog may only end by one of its buttons.
    if (qobject_cast<QMessageBox*>(&window) || (window.isModal() && mDice.Percent(20)))
        return Step(window);
    Note("closes " + NameOf(window));
    window.close();
}

void Walker::UseMenu(QMenu& menu)
{
    QAction* item = LeastTried(UsableActions(menu));
    if (!item || mDice.Percent(10)) {
        Note("leaves the menu");
        return mHands.Press(Qt::Key_Escape);
    }
    Note("chooses " + NameOf(*item));
    // Return acts on the highlighted item, so the item must be made active before the key is
    // pressed.
    menu.setActiveAction(item);
    mHands.Press(Qt::Key_Return);
}

void Walker::UseDropDown(QWidget& popup)
{
    auto* list = popup.findChild<QAbstractItemView*>();
    if (!list)
        return UseDialog(popup);
    const int row = mDice.Below(list->model()->rowCount());
    Note(QString("chooses row %1").arg(row));
    list->setCurrentIndex(list->model()->index(row, 0));
    mHands.Press(mDice.Percent(90) ? Qt::Key_Return : Qt::Key_Escape);
}

void Walker::UseMainWindow(QMainWindow& window)
{
    QList<QAction*> commands = UsableActions(window);
    const int roll = mDice.Below(100);
    // If the wanted command is not usable now, the list becomes empty, LeastTried returns null,
    // and the roll falls through to PressAnyKey.
    if (roll < 6) { // these lead to more than any other command
        const CmdId wanted = mDice.AnyOf({Cmd::SelectAll, Cmd::ModifyEntry, Cmd::ModifyEntry});
        commands.removeIf([wanted](const QAction* action) { return CommandOf(action) != wanted; });
    }

    if (QAction* command = roll < 34 ? LeastTried(commands) : nullptr) {
        Note("runs " + NameOf(*command));
        // This may not return before a dialog opened by the command has closed, with many steps
        // taken in between. Nothing after it may rely on the window's earlier state.
        command->trigger();
    } else if (roll < 57) {
        PressAnyKey();
    } else if (roll < 59) {
        const QSize size{400 + mDice.Below(700), 250 + mDice.Below(600)};
        Note(QString("resizes the main window to %1 by %2").arg(size.width()).arg(size.height()));
        // The bands are 34 to 56 for keys, 57 and 58 for a new size, 59 to 81 for the mouse on
        // whatever lies under a random point, and the rest for a control. A point with no child
        // under it also ends at a control.
        window.resize(size);
    } else if (QWidget* under = roll < 82 ? window.childAt(AnyPoint(window)) : nullptr) {
        UseMouse(*under);
    } else if (QWidget* control = LeastTried(ControlsOf(window))) {
        UseControl(*control);
    }
}

void Walker::UseDialog(QWidget& dialog)
{
    QWidgetList controls = ControlsOf(dialog);
    QWidgetList choosers = controls;
    choosers.removeIf(std::not_fn(IsChooser));
    QWidgetList exits = controls;
    exits.removeIf(std::not_fn(IsExit));
    // Ok and Cancel are taken out so that they are clicked on purpose only on the way out. Keys
    // can still reach them.
    controls.removeIf(IsExit);

    // The more a dialog holds, the longer the walker stays.
    const int roll = mDice.Below(100);
    // With 8 other controls the walker leaves in 1 of 10 turns, with none in 1 of 2. On leaving,
    // rolls below 50 take the first exit, those up to 84 any exit, and the others close the window
    // itself.
    if (mDice.Below(controls.size() + 2) == 0) {
        if (roll < 85 && !exits.isEmpty())
            return UseControl(*(roll < 50 ? exits.front() : mDice.AnyOf(exits)));
        Note("closes " + NameOf(dialog));
        // The next branch also catches an empty list of controls, so LeastTried below cannot
        // return null.
        dialog.close();
    } else if (roll < 14 || controls.isEmpty()) {
        PressAnyKey();
    } else if (roll < 30 && !choosers.isEmpty()) {
        Choose(*mDice.AnyOf(choosers));
    } else {
        UseControl(*LeastTried(controls));
    }
}

void Walker::Choose(QWidget& chooser)
{
    QPoint at = AnyPoint(chooser);
    if (const auto* list = qobject_cast<QAbstractItemView*>(&chooser)) {
        const QRect row = list->visualRect(list->model()->index(mDice.Below(list->model()->rowCount()), 0));
        // A row that is scrolled out of view cannot be clicked, so the random point stays. The
        // row's place is relative to the viewport and has to be mapped to the list, which gets the
        // click.
        if (list->viewport()->rect().contains(row.center()))
            at = list->viewport()->mapTo(list, row.center());
    }
    Note(QString("chooses in %1 at %2,%3").arg(NameOf(chooser)).arg(at.x()).arg(at.y()));
    mHands.Click(chooser, at);
}

void Walker::UseControl(QWidget& control)
{
    const bool takesFocus = control.focusPolicy() & Qt::ClickFocus;
    // A kind that loses its roll goes on to the next test. A combo box that takes focus and text
    // input is dropped down in 70 of 100 cases, typed into in 24 and given to the mouse in 6.
    if (qobject_cast<QAbstractButton*>(&control) && mDice.Percent(90)) {
        Note("clicks " + NameOf(control) + u' ' + control.property("text").toString());
        mHands.Click(control, HotSpot(control));
    } else if (qobject_cast<QComboBox*>(&control) && mDice.Percent(70)) {
        Note("drops down " + NameOf(control));
        mHands.Click(control, {control.width() - 8, control.height() / 2});
    } else if (takesFocus && mDice.Percent(control.testAttribute(Qt::WA_InputMethodEnabled) ? 80 : 15)) {
        EnterText(control);
    } else {
        UseMouse(control);
    }
}

void Walker::UseMouse(QWidget& control)
{
    QPoint at = AnyPoint(control);
    // With text 16 pixels high, y = 200 becomes 200 % 48 = 8, inside the top three lines.
    if (mDice.Percent(40))
        at.ry() %= 3 * control.fontMetrics().height(); // where even a short list has rows
    const auto held = mDice.Percent(80) ? Qt::NoModifier : mDice.AnyOf({Qt::ShiftModifier, Qt::ControlModifier});
    const QString where = QString(" %1 at %2,%3").arg(NameOf(control)).arg(at.x()).arg(at.y());

    const int roll = mDice.Below(100);
    if (roll < 50) {
        Note("clicks" + where);
        mHands.Click(control, at, Qt::LeftButton, held);
    } else if (roll < 65) {
        Note("double-clicks" + where);
        mHands.DoubleClick(control, at);
    } else if (roll < 80) {
        Note("right-clicks" + where);
        mHands.Click(control, at, Qt::RightButton);
    } else if (roll < 95 && !StartsDragAndDrop(control.childAt(at) ? *control.childAt(at) : control)) {
        // A point of the window seen from the control, so it may be negative or beyond the
        // control's edge.
        const QPoint anywhere = control.mapFrom(control.window(), AnyPoint(*control.window()));
        Note("drags from" + where);
        mHands.Drag(control, at, mDice.Percent(60) ? AnyPoint(control) : anywhere, held);
    } else {
        Note("turns the wheel over" + where);
        mHands.TurnWheel(control, at, mDice.AnyOf({-30, -1, 1, 30}));
    }
}

void Walker::PressAnyKey()
{
    using namespace Qt;
    const int roll = mDice.Below(100);
    const Key letter = Key(Key_A + mDice.Below(26));
    QKeyCombination key;
    QString text;
    if (roll < 60) {
        const Key moving = mDice.AnyOf({Key_Up, Key_Down, Key_Down, Key_Left, Key_Right, Key_Home, Key_End, Key_PageUp,
                                        Key_PageDown, Key_Tab, Key_Tab, Key_Backspace, Key_Delete, Key_Insert});
        key = QKeyCombination(mDice.AnyOf<KeyboardModifiers>({{}, {}, {}, ShiftModifier, ControlModifier}), moving);
    } else if (roll < 72) {
        key = mDice.AnyOf({Key_Return, Key_Return, Key_Escape, Key_Menu});
    } else if (roll < 78) {
        key = Key(Key_F1 + mDice.Below(12));
    } else if (roll < 90) {
        key = QKeyCombination(mDice.AnyOf({ControlModifier, ControlModifier, AltModifier}), letter);
    } else {
        key = mDice.AnyOf({letter, Key_Space, Key_Plus, Key_Minus});
        // Key codes of letters, space, plus and minus equal the character codes, with letters in
        // upper case: Key_A is 0x41 and gives "a". In the other bands the key carries no text.
        text = QChar(key.key()).toLower();
    }
    const QWidget* focus = QApplication::focusWidget();
    Note("presses " + QKeySequence(key).toString() + (focus ? " in " + NameOf(*focus) : QString()));
    mHands.Press(key, text);
}

void Walker::EnterText(QWidget& control)
{
    // Mostly the same password, or the walk would soon be locked out.
    const auto* edit = qobject_cast<QLineEdit*>(&control);
    const bool isPassword = edit && edit->echoMode() != QLineEdit::Normal;
    const bool pastes = !isPassword && mDice.Percent(6);
    const QString text = pastes ? AnyLongText(mDice) : isPassword && mDice.Percent(90) ? "secret" : AnyText(mDice);
    Note(QString("%1 into %2: %3").arg(pastes ? "pastes" : "types", NameOf(control), text.left(40)));

    mHands.Click(control, {4, 4});
    // Line edits are emptied first, passwords in every case so that "secret" does not join what is
    // there. In one of five other cases the new text is added to the old.
    if (edit && (isPassword || mDice.Percent(80))) {
        mHands.Press(Qt::Key_End);
        mHands.Press(Qt::SHIFT | Qt::Key_Home);
        mHands.Press(Qt::Key_Backspace);
    }
    if (pastes) {
        QApplication::clipboard()->setText(text);
        mHands.Press(Qt::SHIFT | Qt::Key_Insert);
    } else {
        mHands.Type(text);
    }
}

template <typename Object>
Object* Walker::LeastTried(const QList<Object*>& choices)
{
    // Three random draws, which may be the same, compete, and the lowest count wins: of 4, 0 and 2
    // the one with 0. That favours what is new without a fixed round. A name not met before starts
    // at 0.
    if (choices.isEmpty())
        return nullptr;
    const std::array drawn{mDice.AnyOf(choices), mDice.AnyOf(choices), mDice.AnyOf(choices)};
    Object* choice = std::ranges::min(drawn, {}, [this](const Object* object) { return mTries[NameOf(*object)]; });
    ++mTries[NameOf(*choice)];
    return choice;
}

QPoint Walker::AnyPoint(const QWidget& widget)
{
    return {mDice.Below(widget.width()), mDice.Below(widget.height())};
}

void Walker::Note(const QString& what)
{
    // The text goes in last, so a %1 that the walk has typed is not taken for a place marker.
    mLog.Note(QString("%1 %2").arg(mStep).arg(what));
}
