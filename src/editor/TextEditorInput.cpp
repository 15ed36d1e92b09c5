// The notes editor's keyboard, input method and mouse.
#include "editor/TextEditor.h"
#include "editor/text/Characters.h"

#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace {

constexpr QChar kBackspace{u'\b'};
constexpr int kSteadyHand = 2; // pixels that a click may slip without becoming a drag

/// What the key types, if anything.
QString TypedBy(const QKeyEvent& key)
{
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kLineEnd;
    case Qt::Key_Backspace:
        return kBackspace;
    case Qt::Key_Tab:
        return kTab;
    default:
        return key.text().isEmpty() || key.text().front().category() == QChar::Other_Control ? QString() : key.text();
    }
}

} // namespace

bool MNTextEditor::event(QEvent* event)
{
    // The editor's keys come before the shortcuts of the window it is in.
    if (event->type() == QEvent::ShortcutOverride && mActive) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (EditorTranslateAccelerator(key.keyCombination()) || !TypedBy(key).isEmpty()) {
            event->accept();
            return true;
        }
    }
    return QFrame::event(event);
}

bool MNTextEditor::focusNextPrevChild(bool next)
{
    return !mActive && QFrame::focusNextPrevChild(next);
}

void MNTextEditor::keyPressEvent(QKeyEvent* event)
{
    const std::optional<KeyAction> action = EditorTranslateAccelerator(event->keyCombination());
    const QString typed = TypedBy(*event);
    if (mActive && action)
        RunKey(*action);
    else if (mActive && !typed.isEmpty())
        EvChar(typed);
    else
        QFrame::keyPressEvent(event);
}

void MNTextEditor::RunKey(const KeyAction& action)
{
    if (const auto* key = std::get_if<CaretKey>(&action)) {
        Cursor().Move(key->move, key->selecting);
        FollowCaret();
    } else {
        RunCommand(std::get<CmdId>(action));
    }
}

void MNTextEditor::EvChar(const QString& typed)
{
    if (RefuseIfReadOnly())
        return;
    if (typed == kBackspace) {
        mNote.BackSpace();
        FollowCaret();
    } else {
        FinishEdit(mNote.Type(typed, mTypingMode));
    }
}

void MNTextEditor::inputMethodEvent(QInputMethodEvent* event)
{
    if (!mActive)
        return;
    mPreedit = mReadOnly ? QString() : event->preeditString();
    update(RowRect(Cursor().Row() - Cursor().FirstRow()));
    if (event->replacementLength() > 0 && !mReadOnly) {
        const int start = Cursor().Offset() + event->replacementStart();
        Cursor().Select(start, start + event->replacementLength());
        FinishEdit(mNote.Replace(Cursor().Selection(), FoldLineEnds(event->commitString())));
    } else if (!event->commitString().isEmpty()) {
        EvChar(event->commitString());
    }
}

// The text that an input method sees around the caret is the caret's row.
QVariant MNTextEditor::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const TextRange row = mNote.Text().Content(Cursor().Row());
    switch (query) {
    case Qt::ImCursorRectangle:
        return CaretRect();
    case Qt::ImFont:
        return mFont;
    case Qt::ImHints:
        return int(Qt::ImhMultiLine);
    case Qt::ImSurroundingText:
        return mNote.Text().Slice(row).toString();
    case Qt::ImCursorPosition:
    case Qt::ImAnchorPosition:
        return std::min(Cursor().Offset(), row.end) - row.start;
    default:
        return QFrame::inputMethodQuery(query);
    }
}

// The second click of a double click comes here too, and so drops the selection.
void MNTextEditor::mousePressEvent(QMouseEvent* event)
{
    if (!mActive || event->button() != Qt::LeftButton)
        return;
    mDragPoint = event->pos();
    const Selecting selecting = event->modifiers().testFlag(Qt::ShiftModifier) ? Selecting::Yes : Selecting::No;
    // Only a click without a selection goes on to the row below the window; with one it means the last row in view.
    QPoint point = event->pos();
    if (selecting == Selecting::Yes || Cursor().HasSelection())
        point.setY(std::min(point.y(), RowRect(Cursor().VisibleRows() - 1).bottom()));
    MoveCaretTo(point, selecting);
}

void MNTextEditor::mouseMoveEvent(QMouseEvent* event)
{
    if (!mDragPoint || (!mDragTimer.isActive() && (event->pos() - *mDragPoint).manhattanLength() <= kSteadyHand))
        return;
    mDragPoint = event->pos();
    if (!mDragTimer.isActive())
        mDragTimer.start();

    // Only the timer scrolls, so that the pace does not depend on how much the mouse moves.
    const int lastY = RowRect(Cursor().VisibleRows() - 1).bottom();
    MoveCaretTo({event->pos().x(), std::clamp(event->pos().y(), mTextArea.top(), lastY)}, Selecting::Yes);
}

void MNTextEditor::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        EndDrag();
}

void MNTextEditor::EndDrag()
{
    mDragPoint.reset();
    mDragTimer.stop();
}

void MNTextEditor::ScrollWhileDragging()
{
    const QPoint point = mDragPoint.value_or(mTextArea.center());
    if (mTextArea.contains(point))
        return;
    const int row = Cursor().Row();
    const double rowEnd = mNote.Text().XOf(row, mNote.Text().Row(row).end);
    if (point.x() < mTextArea.left())
        ScrollHorizontally(mOrigin - mAverageWidth);
    else if (point.x() > mTextArea.right() && rowEnd > mOrigin + mTextArea.width())
        ScrollHorizontally(mOrigin + mAverageWidth);
    MoveCaretTo(point, Selecting::Yes);
}

// A point above or below the whole rows in view means the next row that way, and scrolls to it.
void MNTextEditor::MoveCaretTo(QPoint point, Selecting selecting)
{
    const int y = point.y() - mTextArea.top();
    const int visibleRow = y < 0 ? -1 : std::min(y / mLineHeight, Cursor().VisibleRows());
    const int x = std::max(std::min(point.x() - mTextArea.left(), mTextArea.width()), 0);
    Cursor().MoveToPoint(Cursor().FirstRow() + visibleRow, x + mOrigin, selecting);
    PaintEditor();
}

void MNTextEditor::contextMenuEvent(QContextMenuEvent* event)
{
    if (!mActive || mDragPoint)
        return;
    if (event->reason() == QContextMenuEvent::Mouse)
        PopupMenu(event->pos());
    else
        PopupMenuAtTop();
}
