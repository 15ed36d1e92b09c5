// The notes editor's life cycle, its text and its focus.
#include "editor/TextEditor.h"

#include "editor/AccessibleEditor.h"
#include "editor/EditorMenuButton.h"
#include "editor/text/Inches.h"
#include "platform/templates/ControlKind.h"
#include "res/EditorControls.h"
#include "res/Strings.h"
#include "res/ids/Commands.h"
#include "res/ids/Editor.h"
#include "res/ids/Pictures.h"
#include "ui/buttons/SmartButton.h"
#include "workspace/Workspace.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

constexpr std::chrono::milliseconds kDragScrollInterval{40};

LineBreaker BreakerFor(const QFontMetricsF& metrics)
{
    // The metrics are captured by value because the breaker outlives this call.
    return LineBreaker([metrics](QStringView text) { return metrics.horizontalAdvance(text.toString()); });
}

bool IsMenu(const QWidget* widget)
{
    // Any popup window counts as a menu here, so opening one does not end the editor's focus.
    return qobject_cast<const QMenuBar*>(widget) || widget->window()->windowType() == Qt::Popup;
}

const ControlKind kNotesEditorKind{tpl::NotesEditor::kKind, [](const tpl::Node&, QWidget* parent) {
                                       return new MNTextEditor(parent, MNTextEditor::Buttons::MenuAndZoom);
                                   }};

} // namespace

MNTextEditor::MNTextEditor(QWidget* parent, Buttons buttons)
    : QFrame(parent),
      mNote(BreakerFor(QFontMetricsF(font()))),
      mVerticalBar(new QScrollBar(Qt::Vertical, this)),
      mHorizontalBar(new QScrollBar(Qt::Horizontal, this))
{
    MakeEditorsAccessible();
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(LoadString(Str::NotesEditorName));
    for (QScrollBar* bar : {mVerticalBar, mHorizontalBar})
        bar->setAccessibleName(accessibleName());
    if (buttons == Buttons::MenuAndZoom)
        CreateButtons();
    setCursor(Qt::IBeamCursor);
    // Child widgets would otherwise inherit the I-beam. This has to follow CreateButtons, or the
    // buttons would be missed.
    for (QWidget* control : findChildren<QWidget*>())
        control->setCursor(Qt::ArrowCursor);

    connect(mVerticalBar, &QScrollBar::valueChanged, this, [this](int row) {
        Cursor().ScrollTo(row);
        PaintEditor();
    });
    // The bar counts in average character widths: step 3 at a width of 7 pixels scrolls to 21.
    connect(mHorizontalBar, &QScrollBar::valueChanged, this, [this](int step) {
        ScrollHorizontally(step * mAverageWidth);
        PaintEditor();
    });
    connect(&mBlinkTimer, &QTimer::timeout, this, &MNTextEditor::BlinkCaret);
    connect(&mDragTimer, &QTimer::timeout, this, &MNTextEditor::ScrollWhileDragging);
    mDragTimer.setInterval(kDragScrollInterval);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &MNTextEditor::EditorSetMenu);

    // The focus may go on from the menu bar to another window without coming back here.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // A null `now` means that no widget of this program has the focus, which is left to
        // focusOutEvent.
        if (now && now != this && !IsMenu(now))
            SetEditorFocus(false);
    });

    // The font comes first, because the line height and average width are only placeholders of 1
    // until it is set.
    SetupEditorFont({});
    GetWinDimension();
    SetScrollBars();
}

MNTextEditor::~MNTextEditor()
{
    // The focusChanged handler must not run on a half-destroyed editor. The blocker silences
    // FocusChanged, while SetEditorFocus still detaches the editor from the workspace's menus.
    qApp->disconnect(this);
    const QSignalBlocker parentMayBeGone(this);
    SetEditorFocus(false);
}

void MNTextEditor::CreateButtons()
{
    mMenuButton = new MNEditorMenuButton(*this);

    mZoomButton = new MNSmartButton(this, Bmp::Zoom, StatusTextOf(Cmd::GrowShrinkText));
    mZoomButton->setObjectName(QString::number(notes_editor::ZoomButton));
    mZoomButton->setFocusPolicy(Qt::NoFocus);
    connect(mZoomButton, &QAbstractButton::clicked, this, &MNTextEditor::ZoomRequested);
}

void MNTextEditor::SetupEditorFont(const ScreenFont& choice)
{
    // An empty face means the application's font, and a size of 0 keeps the font's own size.
    QFont font = choice.face.isEmpty() ? QApplication::font() : QFont(choice.face);
    if (choice.points > 0)
        font.setPointSize(choice.points);

    // Without kerning and ligatures a row is as wide as its characters together.
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferNoShaping);
    if (font == mFont)
        return;

    mFont = font;
    const QFontMetrics metrics(mFont, this);
    mLineHeight = std::max(metrics.height(), 1);
    // At least 1, so that a step of the horizontal bar never comes to zero pixels.
    mAverageWidth = std::max(metrics.averageCharWidth(), 1);
    LineBreaker breaker = BreakerFor(QFontMetricsF(mFont, this));
    // The tab and wrap widths live in the breaker, so they are carried over before the old one is
    // replaced.
    breaker.SetWidths(mNote.Text().Breaker().TabWidth(), mNote.Text().Breaker().WrapWidth());
    mNote.SetBreaker(std::move(breaker));
    updateGeometry();
}

void MNTextEditor::ResetEditor(const stEditorArgList& settings)
{
    // Taken before the font and the text change, since either can break the rows differently.
    const int row = Cursor().Row();
    const int column = Cursor().Offset() - mNote.Text().Row(row).start;

    mReadOnly = settings.readOnly;
    mMargins = {settings.tabWidth, settings.wrapWidth};
    setFocusPolicy(settings.focusOnClick ? Qt::StrongFocus : Qt::TabFocus);
    setAttribute(Qt::WA_InputMethodEnabled, !mReadOnly);
    SetupEditorFont(settings.font);

    // The limit is only remembered here; FinishEdit reports it once the caret is placed and the
    // editor is shown.
    const LimitHit limit = settings.text ? mNote.LoadText(*settings.text, settings.maxCharacters) : LimitHit::None;
    GetWinDimension();
    if (settings.caret) {
        Cursor().ScrollTo(settings.caret->firstLine);
        Cursor().Place(settings.caret->offset);
    } else if (settings.text) {
        PlaceCaret(row, column);
    }

    // mActive is set before setFocus, because focusInEvent passes it on as the focus state. An
    // editor that is already active does not take the focus again. The direct call to
    // SetEditorFocus covers one that held the focus beforehand, for which Qt sends no new event.
    if (settings.text && !std::exchange(mActive, true)) {
        mTypingMode = NoteDocument::TypingMode::Insert;
        show();
        setFocus();
        SetEditorFocus(hasFocus());
    }
    FinishEdit(limit);
}

// Keeps the caret inside the text when the new one is shorter. For a row whose content runs from
// 20 to 25, column 9 gives 25; a row past the end becomes the last row.
void MNTextEditor::PlaceCaret(int row, int column)
{
    const TextRange content = mNote.Text().Content(std::min(row, mNote.Text().LastRow()));
    Cursor().Place(std::min(content.start + column, content.end));
}

void MNTextEditor::DeactivateEditor()
{
    mReadOnly = true;
    mPreedit.clear();
    EndDrag();
    if (std::exchange(mActive, false))
        hide();
    // Hiding may already have brought a focus-out event, in which case this call finds no change
    // and returns.
    SetEditorFocus(false);
    FinishEdit(mNote.LoadText({}, 0));
}

EditorTextData MNTextEditor::GetTextData(std::optional<MessageButtons> question)
{
    if (!IsModified())
        return {Answer::No};
    if (question) {
        const MessageStyle style{MessageIcon::Question, *question};
        const Answer answer = RVErrorRecord::ShowMessage(Str::SaveModifications, style, Str::EntryModifiedCaption);
        // Any answer but Yes goes back without the text, so the caller can tell a refusal from a
        // cancelled question.
        if (answer != Answer::Yes)
            return {answer};
    }
    return {Answer::Yes, Text(), EffectiveTabWidth(mMargins.tabWidth), mMargins.wrapWidth};
}

void MNTextEditor::MarkSaved()
{
    mNote.SetModified(false);
    PaintEditor();
}

EditorCaretPos MNTextEditor::GetCaretPos() const
{
    return {Cursor().FirstRow(), Cursor().Offset()};
}

void MNTextEditor::SetSel(int start, int end)
{
    // Select takes the fixed end first and the caret second: SetSel(8, 3) selects 3 to 8 with the
    // caret at 8. SelectFromStart passes the ends the other way round to put the caret at 0.
    Cursor().Select(std::min(start, end), std::max(start, end));
    FollowCaret();
}

void MNTextEditor::SelectFromStart()
{
    Cursor().Select(mNote.Text().Length(), 0);
    FollowCaret();
}

void MNTextEditor::ReplaceSel(const QString& text)
{
    FinishEdit(mNote.InsertText(text));
}

void MNTextEditor::FinishEdit(LimitHit limit)
{
    FollowCaret();
    if (limit != LimitHit::None) {
        const StrId message = limit == LimitHit::Lines ? Str::MaxLinesExceeded : Str::MaxCharactersExceeded;
        RVErrorRecord::ShowMessage(message, Box::Information);
    }
}

bool MNTextEditor::RefuseIfReadOnly() const
{
    if (mReadOnly)
        RVErrorRecord::ShowMessage(Str::EditorIsReadOnly, Box::Information);
    // True tells the caller to stop, and the user has then been told why.
    return mReadOnly;
}

void MNTextEditor::focusInEvent(QFocusEvent*)
{
    // An editor that is not active may receive Qt's focus, but does not count as focused.
    SetEditorFocus(mActive);
}

void MNTextEditor::focusOutEvent(QFocusEvent* event)
{
    EndDrag();
    // The editor stays attached to the menus while one is open, so that their commands can still
    // reach it. If the focus then moves elsewhere, the focusChanged handler ends it.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::MenuBarFocusReason)
        SetEditorFocus(false);
}

void MNTextEditor::SetEditorFocus(bool focused)
{
    // Several paths report the same change, such as focusOutEvent and the focusChanged handler.
    // Only the first gets past this test, so FocusChanged is emitted once per change.
    if (std::exchange(mFocused, focused) == focused)
        return;
    if (!focused) {
        mBlinkTimer.stop();
        // Forgotten so that the next focus starts with no record of what the menus were told.
        mMenuState.reset();
    }
    // There may be no workspace; the editor then still repaints and emits its signal.
    if (Workspace* workspace = Workspace::Find()) {
        if (!focused) {
            workspace->Menus().DetachTextEditor(*this);
            workspace->StatusBar().UpdateReadOnlyFlag(false);
        }
        workspace->StatusBar().EditorMode(focused);
    }
    PaintEditor();
    emit FocusChanged(focused);
}

void MNTextEditor::EditorSetMenu()
{
    // The clipboard signal reaches every editor, but only the focused one may attach itself to the
    // shared menus.
    if (Workspace* workspace = Workspace::Find(); workspace && mFocused) {
        mMenuState = MenuState{Cursor().HasSelection(), mReadOnly};
        workspace->Menus().AttachTextEditor(*this);
    }
}

void MNTextEditor::DisplayStatus() const
{
    if (Workspace* workspace = Workspace::Find()) {
        WorkspaceStatusBar& status = workspace->StatusBar();
        // Rows and columns count from 0 inside the editor and from 1 on the status bar.
        status.UpdateLineCol(Cursor().Row() + 1, Cursor().Column() + 1);
        status.UpdateInsertFlag(mTypingMode == NoteDocument::TypingMode::Insert);
        status.UpdateReadOnlyFlag(mReadOnly);
    }
}
