// The pane's keys and mouse: the focus row, the selection, and dragging an entry.
#include "platform/CursorScope.h"
#include "platform/Pictures.h"
#include "platform/help/Help.h"
#include "res/ids/Commands.h"
#include "res/ids/Pictures.h"
#include "rvos/Errors.h"
#include "views/pane/EntryPopup.h"
#include "views/pane/PaneSelection.h"
#include "views/pane/ViewPane.h"
#include "views/window/ViewWindow.h"
#include "workspace/SelectionMgr.h"
#include "workspace/Workspace.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

constexpr int kDragThreshold = 8; // pixels in any direction

EntryDrag DragOf(const RowEntry& entry, QPoint screenPoint)
{
    return {.position = screenPoint,
            .id = entry.id,
            .type = entry.type,
            .date = entry.date,
            .isFinished = entry.isFinished,
            .isOccurrence = entry.isRecurring};
}

// An entry that the user may not modify can only be linked.
DropTarget* FindDropTarget(EntryDrag& drag, bool mayModify)
{
    // The search comes first because DragOf leaves the cursor unset, and the rule for linking
    // reads it.
    DropTarget* target = Workspace::Current().Views().FindDragDestination(drag);
    return mayModify || drag.cursor == Cursor::DropLink ? target : nullptr;
}

void Drop(const RowEntry& entry, QPoint screenPoint)
{
    // The target is looked up anew at the point of release, not taken over from the last move.
    EntryDrag drag = DragOf(entry, screenPoint);
    DropTarget* target = FindDropTarget(drag, entry.mayModify);
    if (!target)
        return;
    if (const Status status = target->DropEntry(drag); status != Status::End)
        Check(status);

    const CursorScope hourglass;
    WorkspaceFrame& frame = Workspace::Current().Frame();
    frame.DetermineRefreshStatus(nullptr);
    frame.Refresh();
}

} // namespace

void MNViewPane::keyPressEvent(QKeyEvent* event)
{
    // Exchanged on each key, even an ignored one, so a second Home or End counts as repeated only
    // when no other key comes between.
    const bool isRepeated = std::exchange(mLastKey, event->key()) == event->key();
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (mView.isMinimized() || event->modifiers().testFlag(Qt::AltModifier)) {
        event->ignore();
    } else if (isEnter) {
        // The command that OpenFocusEntry runs gets no entry as an argument, so the focus entry is
        // selected first when nothing is.
        if (CurrentSelection().Count() == 0)
            SelectFocusEntry();
        OpenFocusEntry();
    } else {
        const CachedSelectionUpdates once(CurrentSelection());
        event->setAccepted(HandleKey(*event, isRepeated));
    }
}

// Keys that reach the end also select the focus entry. The early returns leave the selection
// alone: true when the key was used up, false when it was not.
bool MNViewPane::HandleKey(const QKeyEvent& event, bool isRepeated)
{
    switch (event.key()) {
    case Qt::Key_Space:
        if (FocusEntry().id == kNoEntry)
            return true;
        break;
    case Qt::Key_Up:
        StepUp();
        break;
    case Qt::Key_Down:
        StepDown();
        break;
    case Qt::Key_Home:
        // The first Home goes to the top visible row, a second to the start of the list.
        if (isRepeated)
            GoToStart();
        MoveFocus(0);
        break;
    case Qt::Key_End:
        if (isRepeated)
            GoToEnd();
        // With 8 whole rows but 5 entries this is row 4. Once GoToEnd has scrolled, the last entry
        // stands on top and the focus goes to row 0.
        MoveFocus(std::clamp(FullRows() - 1, 0, LastRowWithEntry()));
        break;
    case Qt::Key_PageUp:
        PageBackward();
        break;
    case Qt::Key_PageDown:
        PageForward();
        break;
    case Qt::Key_Plus:
    case Qt::Key_Minus:
        if (!event.modifiers().testFlag(Qt::KeypadModifier))
            return false;
        EvCommand(event.key() == Qt::Key_Plus ? Cmd::LessEntries : Cmd::MoreEntries);
        return true;
    case Qt::Key_F1:
        SetCurrentHelpContext(mView.GetHelpContext());
        ShowHelp(CurrentHelpContext());
        return true;
    default:
        return false;
    }
    SelectFocusEntry();
    return true;
}

void MNViewPane::StepUp()
{
    if (mFocus > 0)
        MoveFocus(mFocus - 1);
    else
        ScrollLines(-1);
}

// From the last whole row on, Down scrolls as the scroll bar's arrow does.
void MNViewPane::StepDown()
{
    // The next row may be empty. The focus can go below the last entry, which clears the
    // selection, and Enter there adds a new entry.
    if (mFocus + 1 < FullRows())
        MoveFocus(mFocus + 1);
    else
        ScrollLines(1);
}

void MNViewPane::MoveFocus(int row)
{
    if (std::exchange(mFocus, row) == row)
        return;
    RedrawEntries();
    emit FocusEntryChanged();
}

void MNViewPane::SelectFocusEntry()
{
    SelectOnly(FocusEntry());
}

void MNViewPane::OpenFocusEntry()
{
    if (FocusEntry().id != kNoEntry)
        Workspace::Current().Menus().RunCommand(Cmd::ModifyEntry);
    else
        mView.AddEntry();
}

// True when the click was on an entry.
bool MNViewPane::ClickRow(QPoint point, Qt::KeyboardModifiers modifiers)
{
    const std::optional<int> row = RowAt(point);
    return row && PickRow(*row, modifiers);
}

bool MNViewPane::PickRow(int row, Qt::KeyboardModifiers modifiers)
{
    MoveFocus(row);

    // A copy, so that it holds even if the selection change leads to the rows being filled again.
    const RowEntry entry = FocusEntry();
    const bool hasEntry = entry.id != kNoEntry;
    // Shift wins over Control, and a click on an empty row clears the selection whatever keys are
    // held.
    if (hasEntry && modifiers.testFlag(Qt::ShiftModifier))
        SelectRange(*mOrder, entry);
    else if (hasEntry && modifiers.testFlag(Qt::ControlModifier))
        ToggleSelection(entry);
    else
        SelectOnly(entry);
    return hasEntry;
}

// The line between two rows is in neither.
std::optional<int> MNViewPane::RowAt(QPoint point) const
{
    if (!mCell.InCell(point))
        return std::nullopt;
    // Rows are stored as if not scrolled sideways, so a click at x 50 with an offset of 120 is
    // looked up at 170. The cell itself does not scroll and is tested with the point as it is.
    return mCell.InEntry(point + QPoint(HorizontalOffset(), 0));
}

void MNViewPane::mousePressEvent(QMouseEvent* event)
{
    mDrag.reset();
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    if (!ClickRow(event->pos(), event->modifiers()))
        return;

    // The row has been picked by now, so without Shift or Control the popup opens with this entry
    // alone selected.
    if (event->button() == Qt::RightButton) {
        unsetCursor();
        TrackEntryPopup(this, event->globalPosition().toPoint());
    } else if (!(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) {
        // The entry is copied, since the rows may be read again while the button is held.
        mDrag = Drag{event->pos(), FocusEntry()};
    }
}

void MNViewPane::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
    } else if (const std::optional<int> row = RowAt(event->pos())) {
        OpenRow(*row);
    }
}

void MNViewPane::OpenRow(int row)
{
    // No modifiers, so a double click with Control held does not toggle the entry instead of
    // selecting it.
    PickRow(row, Qt::NoModifier);
    OpenFocusEntry();
}

void MNViewPane::mouseMoveEvent(QMouseEvent* event)
{
    if (Workspace::Current().Editors().OpenLinkDialog()) {
        setCursor(LoadCursor(Cursor::PickLinkTarget));
        return;
    }
    if (mDrag) {
        const QPoint moved = event->pos() - mDrag->pressedAt;
        // Once started, a drag stays so even if the pointer returns. The larger of the two
        // distances counts: 9 across and 0 down starts it, 7 and 7 does not.
        mDrag->hasStarted |= std::max(std::abs(moved.x()), std::abs(moved.y())) > kDragThreshold;
    }
    if (!mDrag || !mDrag->hasStarted) {
        unsetCursor();
        return;
    }
    EntryDrag drag = DragOf(mDrag->entry, event->globalPosition().toPoint());
    const bool isWelcome = FindDropTarget(drag, mDrag->entry.mayModify) != nullptr;
    setCursor(LoadCursor(isWelcome ? drag.cursor.value_or(Cursor::DragEntry) : Cursor::NoDrop));
}

void MNViewPane::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Emptied before anything else runs, so no path leaves a drag behind; the local copy keeps the
    // entry through Drop and its refresh.
    const std::optional<Drag> drag = std::exchange(mDrag, std::nullopt);
    unsetCursor();
    if (LinkDialog* dialog = Workspace::Current().Editors().OpenLinkDialog()) {
        if (const EntryId target = CurrentSelection().FindSelectedEntry(); target != kNoEntry)
            dialog->LinkTo(target);
    } else if (drag && drag->hasStarted) {
        Drop(drag->entry, event->globalPosition().toPoint());
    }
}

// A notch moves about as many lines of text as in any other list, and at least one entry.
void MNViewPane::wheelEvent(QWheelEvent* event)
{
    const QPoint angle = event->angleDelta();
    if (std::abs(angle.x()) > std::abs(angle.y())) {
        if (mHorizontalBar->isEnabled())
            mHorizontalBar->setValue(mHorizontalBar->value() - angle.x());
        return;
    }
    // With 3 wheel lines and 3 lines per entry, a notch of 120 moves one entry. Three turns of 50
    // add up to 150: one step, and 30 stays for the next. Division rounds towards zero and the
    // remainder keeps its sign, so this holds in both directions.
    const int entriesPerNotch = std::max(QApplication::wheelScrollLines() / mLinesPerEntry, 1);
    mWheelAngle += angle.y() * entriesPerNotch;
    const int lines = mWheelAngle / QWheelEvent::DefaultDeltasPerStep;
    mWheelAngle %= QWheelEvent::DefaultDeltasPerStep;
    ScrollLines(-lines);
}
