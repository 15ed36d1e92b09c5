// How the view works with its note pane: showing it, the splitter, and when editing ends.
#include "editor/TextEditor.h"
#include "res/ids/Commands.h"
#include "views/pane/ViewPane.h"
#include "views/window/BookPage.h"
#include "views/window/ViewWindow.h"
#include "workspace/Workspace.h"

#include <QEvent>
#include <QRubberBand>

#include <algorithm>
#include <utility>

namespace {

// Below the note pane's caption there is room for at least so many headings and pixels.
constexpr int kHeadingsBelow = 3;
constexpr int kPixelsBelow = 8;

} // namespace

void MNViewWindow::ConnectNotePane()
{
    connect(mNotePane, &NotePane::TextClicked, this, [this] { SetNoteFocus(true); });
    connect(mNotePane, &NotePane::SaveRequested, this, &MNViewWindow::CmSave);
    // Discarding asks first; the edit ends without a write if the answer is No, and goes on after
    // Cancel.
    connect(mNotePane, &NotePane::DiscardRequested, this, [this] { LeaveNote(NotePane::Ask::Yes); });
    connect(mNotePane, &NotePane::EditingChanged, this, [this](bool editing) {
        for (const MNPaneLoc& place : mPanes)
            place.pane->EnableScrollBars(!editing);
    });

    mSplitterOutline->hide();
    connect(mNotePane, &NotePane::SplitterMoved, this, [this](int top) {
        QRect outline = mNotePane->Caption().translated(mNotePane->pos());
        // The same limit as at the drop, so the splitter lands where the outline was. The panes
        // themselves stay put until then.
        outline.moveTop(LimitSplitter(top, kLeastRoomDragged));
        mSplitterOutline->setGeometry(outline);
        mSplitterOutline->raise();
        mSplitterOutline->show();
    });
    connect(mNotePane, &NotePane::SplitterDropped, this, [this](int top) {
        mSplitterOutline->hide();
        mSplitter = LimitSplitter(top, kLeastRoomDragged);
        setPosition();
    });
    connect(mPage, &BookPage::Resized, this, [this] {
        // Only a stored position needs correcting; while there is none, getZoomRect derives one
        // from the current height at each call.
        if (mSplitter)
            mSplitter = LimitSplitter(*mSplitter, kLeastRoom);
    });
}

int MNViewWindow::SplitterBelow(RoomAbove room) const
{
    // A heading of 16, three lines of 14 and 4 extra pixels put the splitter at 62.
    return mStyle.headingMetrics.lineHeight + room.lines * mStyle.bodyMetrics.lineHeight + room.pixels;
}

int MNViewWindow::LimitSplitter(int top, RoomAbove room) const
{
    const int below = RibbonHeight() + kHeadingsBelow * mStyle.headingMetrics.lineHeight + kPixelsBelow;
    // The outer max lets the list win: with a page of 400, 80 needed below and 62 above, 350
    // becomes 320 and 10 becomes 62. On a page of 100 the result is still 62, which leaves the
    // note too little room; KeepRoomForNote guards against that.
    return std::max(std::min(top, mPage->height() - below), SplitterBelow(room));
}

// A window lower than that would hide the note pane below its bottom edge.
void MNViewWindow::KeepRoomForNote()
{
    const int below = RibbonHeight() + kHeadingsBelow * mStyle.headingMetrics.lineHeight + kPixelsBelow;
    const int lowest = IsNoteShown() ? SplitterBelow(kLeastRoom) + below : 0;
    // Taken before the minimum is set, because setMinimumHeight can itself enlarge the page and
    // hide the shortfall.
    const int shortBy = lowest - mPage->height();
    mPage->setMinimumHeight(std::max(lowest, kSmallestPageHeight));
    // The page gets its height from the window, so the window grows by what is lacking. A
    // maximized or minimized one keeps its size.
    if (shortBy > 0 && !isMaximized() && !isMinimized())
        resize(width(), height() + shortBy);
}

QRect MNViewWindow::getZoomRect() const
{
    QRect area = ListArea();
    area.setTop(mSplitter.value_or(LimitSplitter(SplitterBelow(kFirstRoom), kLeastRoom)));
    return area;
}

void MNViewWindow::LoadNote()
{
    if (IsNoteShown())
        mNotePane->LoadNote(mActivePane->FocusEntry().id);
}

void MNViewWindow::CmToggleNote()
{
    // Clear does nothing during an edit, so the edit has to end first; if it cannot, the pane
    // stays as it is.
    if (!LeaveNote())
        return;
    const bool show = !IsNoteShown();
    if (!show)
        mNotePane->Clear();
    mNotePane->setVisible(show);
    KeepRoomForNote();

    if (const RowEntry focus = mActivePane->FocusEntry(); focus.id != kNoEntry)
        mActivePane->PositionAt(focus.key);
    setPosition();
    SetNoteFocus(false);
    Workspace::Current().Menus().CheckMenuItem(Cmd::GrowShrinkText, show);
}

void MNViewWindow::SetNoteFocus(bool inNote)
{
    // The proxy also serves as the memory of which side has the focus: HasNoteFocus reads it, and
    // setFocus below is passed on to it. On the way back to the list, the focus moves only if the
    // editor holds it, so it is not pulled away from another widget.
    setFocusProxy(inNote ? static_cast<QWidget*>(&mNotePane->Editor()) : mActivePane);
    // Not hasFocus: right after a question the window is not yet the active one again.
    if (inNote || window()->focusWidget() == &mNotePane->Editor())
        setFocus();
}

bool MNViewWindow::HasNoteFocus() const
{
    return focusProxy() == &mNotePane->Editor();
}

void MNViewWindow::EditNote()
{
    // Where somebody else has the entry, that has been reported and the note stays read-only.
    mNotePane->BeginEditing();
    SetNoteFocus(true);
}

void MNViewWindow::CmSave()
{
    // A call that arrives during a running save gets Cancelled and so does not set off another
    // refresh.
    if (mNotePane->Save() == Status::Ok)
        Workspace::Current().Frame().Refresh();
}

// False when the note goes on being edited.
bool MNViewWindow::LeaveNote(NotePane::Ask ask)
{
    // Asked beforehand, because a successful EndEditing has already released the lock that
    // IsEditing goes by.
    const bool wasEditing = mNotePane->IsEditing();
    if (Failed(mNotePane->EndEditing(ask))) {
        SetNoteFocus(true);
        return false;
    }
    SetNoteFocus(false);
    // Presses in watched widgets come through here too, and without an edit there is nothing new
    // to repaint.
    if (wasEditing) {
        RepaintPanes();
        Workspace::Current().Frame().Refresh();
    }
    return true;
}

SavedNote MNViewWindow::SaveEditorText(MNEntry* entry)
{
    if (!mNotePane->IsEditing())
        return {};
    // Fetched before LeaveNote, whose refresh may have the pane show another entry.
    const EntryId id = mNotePane->ShownEntry();
    if (!LeaveNote())
        return {Status::Reported};
    // The caller's entry is read after the save, so it contains the text just written.
    return {entry ? entry->Read(id) : Status::Ok, id};
}

void MNViewWindow::WatchPresses(QWidget& widget)
{
    mWatched.append(&widget);
    mWatched.append(widget.findChildren<QWidget*>());
    // This runs over earlier widgets again, which is harmless: Qt keeps a filter once per object.
    // Children created later are not covered.
    for (QObject* each : std::as_const(mWatched))
        each->installEventFilter(this);
}

bool MNViewWindow::eventFilter(QObject* watched, QEvent* event)
{
    const bool isPress = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress;
    if (!isPress || !mWatched.contains(watched))
        return QMdiSubWindow::eventFilter(watched, event);

    if (auto* pane = qobject_cast<MNViewPane*>(watched); pane && pane != mActivePane) {
        // Switched before LeaveNote, which gives the focus to mActivePane.
        mActivePane = pane;
        EvRedrawEntries();
    }
    // If the note cannot be left, the press is swallowed and the focus stays with the editor.
    return !LeaveNote();
}
