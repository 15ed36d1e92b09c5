/*
 * Shows the notes of one entry and lets them be edited in place. The lock on mEntry is itself the
 * editing state, as IsEditing asks for nothing else, so the order of locking, reading and showing
 * matters throughout. A click leads to BeginEditing, which locks and rereads; Save writes and
 * keeps the lock; EndEditing saves, unlocks and reloads. Buttons, keys and drags of the caption
 * are passed on as signals, and the owner of the pane decides what follows.
 */
#include "views/window/NotePane.h"

#include "editor/TextEditor.h"
#include "platform/Colors.h"
#include "res/Strings.h"
#include "res/ids/Pictures.h"
#include "res/ids/Views.h"
#include "rvdb/Database.h"
#include "ui/buttons/SmartButton.h"
#include "ui/drawing/Gdi.h"
#include "workspace/Workspace.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

namespace {

constexpr int kLockTries = 3;
constexpr QPoint kCaptionText{10, 1}; // from the caption row's corner
constexpr int kCaptionFrame = 1;      // the frame line above and below the heading
constexpr int kSavePlace = 5;         // button widths from the right edge
constexpr int kDiscardPlace = 4;

} // namespace

NotePane::NotePane(QWidget* parent)
    : QWidget(parent),
      mEditor(new MNTextEditor(this)),
      mSaveButton(NewButton(list_view::SaveNote, Bmp::SaveNote, Str::BalloonSaveNote)),
      mDiscardButton(NewButton(list_view::DiscardNote, Bmp::DiscardNote, Str::BalloonDiscardNote))
{
    setCursor(Qt::SizeVerCursor);
    // The filter gets a press before the editor does, so the entry is locked and its text reloaded
    // by the time the click arrives there.
    mEditor->installEventFilter(this);
    connect(mEditor, &MNTextEditor::CommitRequested, this, &NotePane::SaveRequested);
    connect(mEditor, &MNTextEditor::EscapePressed, this, &NotePane::DiscardRequested);
    connect(mSaveButton, &MNSmartButton::clicked, this, &NotePane::SaveRequested);
    connect(mDiscardButton, &MNSmartButton::clicked, this, &NotePane::DiscardRequested);
    hide();
}

MNSmartButton* NotePane::NewButton(int id, BmpId picture, StrId balloon)
{
    auto* button = new MNSmartButton(this, picture, balloon);
    button->setObjectName(QString::number(id));
    button->setAccessibleName(LoadString(balloon));
    // A click on the button must not take the focus out of the editor.
    button->setFocusPolicy(Qt::NoFocus);
    // A child widget would otherwise inherit the pane's resize cursor.
    button->setCursor(Qt::ArrowCursor);
    button->hide();
    connect(this, &NotePane::EditingChanged, button, &QWidget::setVisible);
    return button;
}

void NotePane::LoadNote(EntryId id)
{
    if (IsEditing())
        return;
    // exchange returns the entry shown before. A reload of the same one keeps the caret, another
    // one starts with a fresh position.
    const bool isSameEntry = std::exchange(mShown, id) == id;
    mEntry.emplace(CurrentDatabase());
    // mShown keeps the id even if the read fails; the empty mEntry then makes the text empty and
    // editing impossible.
    if (id == kNoEntry || Failed(mEntry->Read(id)))
        mEntry.reset();
    ShowText(isSameEntry);
}

void NotePane::Clear()
{
    if (IsEditing())
        return;
    mShown = kNoEntry;
    mEntry.reset();
    mEditor->DeactivateEditor();
}

void NotePane::ShowText(bool keepCaret)
{
    EntryNotes notes = mEntry ? mEntry->Record().notes : EntryNotes();
    // notes is a copy, so the replacement text does not get into the record.
    if (mEntry && !mEntry->CanView())
        notes.text = LoadString(Str::RowNoViewingRights);
    // readOnly follows the lock at this moment, so callers lock or unlock first.
    mEditor->ResetEditor({.text = notes.text,
                          .tabWidth = notes.tabWidth,
                          .wrapWidth = notes.wrapWidth,
                          .readOnly = !IsEditing(),
                          .caret = keepCaret ? mEditor->GetCaretPos() : EditorCaretPos{},
                          .font = CurrentDatabase().User().textFont});
}

bool NotePane::BeginEditing()
{
    // True here means that nobody needs to be told anything: the click may go on, into the running
    // edit or the read-only text.
    if (IsEditing() || !mEntry || !mEntry->CanModify())
        return true;
    // Read again under the lock, because the entry may have changed since it was shown. For the
    // same reason the right to modify is checked once more.
    const Status status = mEntry->Read(mShown, ReadParts::All, LockMode::Exclusive, kLockTries);
    if (status == Status::Ok && mEntry->CanModify()) {
        ShowText(true);
        emit EditingChanged(true);
        return true;
    }
    // The lock may have been obtained for an entry that turns out not to be modifiable. While it
    // lasted, IsEditing would be true and LoadNote below would do nothing.
    mEntry->Unlock();
    if (status == Status::Locked)
        RVErrorRecord::ShowMessage(Str::EntryInUseReadOnly, Box::Information);
    LoadNote(mShown);
    return status != Status::Locked;
}

Status NotePane::Save(Ask ask)
{
    // The views are refreshed while a question or a message is up, and that must not answer for the user.
    if (mIsSaving)
        return Status::Cancelled;
    if (!IsEditing())
        return Status::Ok;
    // Reset on each return below, including a failed write.
    const QScopedValueRollback saving(mIsSaving, true);

    const auto question = ask == Ask::Yes ? std::optional(MessageButtons::YesNoCancel) : std::nullopt;
    const EditorTextData data = mEditor->GetTextData(question);
    // Answering No counts as success: nothing is written, and EndEditing goes on to unlock and
    // reload the stored notes. Cancel keeps the edit going.
    if (data.answer != Answer::Yes)
        return data.answer == Answer::Cancel ? Status::Cancelled : Status::Ok;

    EntryNotes& notes = mEntry->Record().notes;
    notes.text = data.text;
    notes.tabWidth = data.tabWidth;
    notes.wrapWidth = data.wrapWidth;
    // The kept lock is what lets editing continue after a save.
    if (!Check(mEntry->Write(MNEntry::AfterWrite::KeepLock)))
        return Status::Reported;
    // Reached only after a successful write, so a text that could not be stored is not marked as
    // saved.
    mEditor->MarkSaved();
    return Status::Ok;
}

Status NotePane::EndEditing(Ask ask)
{
    if (!IsEditing())
        return Status::Ok;
    if (const Status status = Save(ask); Failed(status))
        return status;
    // Unlocking comes first, since LoadNote returns at once during an edit. The signal comes last,
    // so its receivers find the pane read-only again.
    mEntry->Unlock();
    LoadNote(mShown);
    emit EditingChanged(false);
    return Status::Ok;
}

bool NotePane::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return false;
    const bool mayGoOn = BeginEditing();
    // Sent even if no lock was obtained, so a read-only note can still take the focus.
    emit TextClicked();
    // True swallows the press, which happens after the message that somebody else has the entry.
    return !mayGoOn;
}

void NotePane::SetCaptionStyle(const QFont& font, const QColor& color)
{
    mCaptionFont = font;
    mCaptionColor = color;
    PlaceControls();
}

int NotePane::CaptionHeight() const
{
    return QFontMetrics(mCaptionFont).height() + 2 * kCaptionFrame;
}

QRect NotePane::Caption() const
{
    return {kEditorOutset.left(), 0, width() - kEditorOutset.left(), CaptionHeight()};
}

void NotePane::PlaceControls()
{
    const int caption = CaptionHeight();
    // The editor overlaps the caption by its lower frame line: with a caption of 17 in a pane of
    // 100, it starts at 16 and is 84 high.
    mEditor->setGeometry(0, caption - kCaptionFrame, width(), std::max(height() - caption + kCaptionFrame, 0));
    // The buttons are squares of the caption's height, side by side: with a width of 300 and a
    // caption of 17, they start at 215 and 232.
    mSaveButton->setGeometry(width() - kSavePlace * caption, 0, caption, caption);
    mDiscardButton->setGeometry(width() - kDiscardPlace * caption, 0, caption, caption);
}

void NotePane::resizeEvent(QResizeEvent*)
{
    PlaceControls();
}

void NotePane::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect caption = Caption();
    painter.fillRect(caption, RVGdi::CreatePastelBrush(mCaptionColor));
    RVGdi::FrameRect(painter, caption, Color::Black);
    painter.setFont(mCaptionFont);
    painter.setPen(Color::Black);
    painter.drawText(caption.adjusted(kCaptionText.x(), kCaptionText.y(), 0, 0), Qt::AlignLeft | Qt::AlignTop,
                     LoadString(Str::HeadingText));
}

int NotePane::SplitterAt(QPoint point) const
{
    // The pane moves with the splitter, so the parent's coordinates are used. Half the caption is
    // taken off to centre it on the pointer: 200 with a caption of 17 gives 192.
    return mapToParent(point).y() - CaptionHeight() / 2;
}

void NotePane::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !Caption().contains(event->pos()))
        return;
    mIsDragging = true;
    // Reports the present place, so a listener can react before the mouse moves.
    emit SplitterMoved(y());
}

void NotePane::mouseMoveEvent(QMouseEvent* event)
{
    if (mIsDragging)
        emit SplitterMoved(SplitterAt(event->pos()));
}

void NotePane::mouseReleaseEvent(QMouseEvent* event)
{
    // Clearing the flag in the test means that a release without a press on the caption drops
    // nothing.
    if (event->button() == Qt::LeftButton && std::exchange(mIsDragging, false))
        emit SplitterDropped(SplitterAt(event->pos()));
}
