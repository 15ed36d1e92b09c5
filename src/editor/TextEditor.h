// The notes editor: a plain-text window with word wrap, hanging indents, find and replace, and its own menu.
// It is the entry editor's Notes page and the note pane of a list window.
//
//     editor.ResetEditor({.text = note.text, .tabWidth = note.tabWidth, .wrapWidth = note.wrapWidth});
//     ...
//     if (const EditorTextData data = editor.GetTextData(); data.answer == Answer::Yes && Store(data))
//         editor.MarkSaved();
#pragma once

#include "editor/EditorKeys.h"
#include "editor/NoteMargins.h"
#include "editor/ShownRow.h"
#include "editor/text/NoteDocument.h"
#include "editor/text/TextSearch.h"
#include "rvdb/EntryRecord.h"
#include "rvdb/system/UserRecord.h"
#include "rvos/Errors.h"
#include "workspace/WorkspaceMenus.h"

#include <QFont>
#include <QFrame>
#include <QString>
#include <QTimer>

#include <optional>
#include <vector>

class MNEditorMenuButton;
class QAbstractButton;
class QScrollBar;

struct EditorCaretPos
{
    int firstLine = 0; ///< The row at the top of the window.
    int offset = 0;

    bool operator==(const EditorCaretPos&) const = default;
};

/// What `ResetEditor` shows, and how.
struct stEditorArgList
{
    std::optional<QString> text{}; ///< None keeps the text that is there.
    int tabWidth = 0;
    int wrapWidth = EntryNotes::kWrapToWindow;
    int maxCharacters = EntryNotes::kMaxText;
    bool focusOnClick = true;
    bool readOnly = false;
    std::optional<EditorCaretPos> caret = EditorCaretPos{}; ///< None keeps the caret's line and column.
    ScreenFont font{}; ///< Its face and size count; notes are never bold or italic.
};

struct EditorTextData
{
    Answer answer = Answer::No; ///< The rest is filled only when this is Yes.
    QString text{};
    int tabWidth = 0;
    int wrapWidth = EntryNotes::kWrapToWindow;
};

class MNTextEditor : public QFrame, public TextCommandTarget
{
    Q_OBJECT

public:
    enum class Buttons { None, MenuAndZoom };

    explicit MNTextEditor(QWidget* parent = nullptr, Buttons buttons = Buttons::None);
    ~MNTextEditor() override;

    /// The first call with a text activates the editor: it shows itself and takes the focus.
    void ResetEditor(const stEditorArgList& settings);

    /// Drops the text and hides the editor until the next `ResetEditor` with a text.
    void DeactivateEditor();

    bool IsActive() const { return mActive; }
    bool IsReadOnly() const { return mReadOnly; }
    bool IsModified() const { return mNote.IsModified(); }

    /// Answers No for a text that is not modified. With a `question` the user is first asked whether to save.
    /// The text stays modified until `MarkSaved` or the next load, so a write that fails loses nothing.
    EditorTextData GetTextData(std::optional<MessageButtons> question = std::nullopt);
    void MarkSaved();

    QString Text() const { return mNote.WholeText(); }
    QString SelectedText() const { return mNote.SelectedText().toString(); }
    EditorCaretPos GetCaretPos() const;
    TextRange SelectionRange() const { return Cursor().Selection(); }

    /// Selects between two offsets given in either order, with the caret at the later one.
    void SetSel(int start, int end);
    /// Selects the whole text with the caret at its start, so that typing replaces it.
    void SelectFromStart();
    void ReplaceSel(const QString& text);

    /// What Find Text offers the next time it is opened.
    void SetFindText(const QString& text) { mSearch.findText = text; }

    bool CanRunCommand(CmdId command) const override;
    void RunCommand(CmdId command) override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    void ModifiedChanged(bool modified);
    void CommitRequested(); ///< Ctrl+Enter.
    void EscapePressed();   ///< Esc, when there was no selection for it to drop.
    void ZoomRequested();   ///< The zoom button or Grow/Shrink Text; only from an editor that has the button.

    /// A visit to a menu does not count as losing the focus.
    void FocusChanged(bool focused);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    /// What the main window's menus were last told.
    struct MenuState
    {
        bool hasSelection = false;
        bool readOnly = false;

        bool operator==(const MenuState&) const = default;
    };

    TextCursor& Cursor() { return mNote.Cursor(); }
    const TextCursor& Cursor() const { return mNote.Cursor(); }
    void CreateButtons();
    void SetupEditorFont(const ScreenFont& choice);
    void PlaceCaret(int row, int column);
    void FinishEdit(LimitHit limit);
    bool RefuseIfReadOnly() const;

    void SetEditorFocus(bool focused);
    void EditorSetMenu();
    void DisplayStatus() const;

    // Geometry, scrolling and painting
    void GetWinDimension();
    void PlaceControls();
    int ScrollableWidth() const;
    void ScrollHorizontally(int origin);
    void FollowCaret();
    void SetScrollBars();
    void PaintEditor();
    void InvalidateChanges();
    void BlinkCaret();
    QRect RowRect(int visibleRow) const;
    QRect CaretRect() const;

    // Keyboard and mouse
    void RunKey(const KeyAction& action);
    void EvChar(const QString& typed);
    void MoveCaretTo(QPoint point, Selecting selecting);
    void ScrollWhileDragging();
    void EndDrag();

    // Commands
    LimitHit RunEditingCommand(CmdId command);
    void PopupMenu(QPoint point, Qt::Alignment alignment = Qt::AlignLeft);
    void PopupMenuAtTop();
    void EscapeKey();
    void GrowShrink();
    void CopyToClipboard() const;
    LimitHit PasteFromClipboard();
    void InsertDateFromCalendar();
    LimitHit InsertMergeCodes();
    void EditorTabsAndMargins();
    void FindTextDlg();
    LimitHit ReplaceTextDlg();
    void EditorDialer();

    NoteDocument mNote;
    NoteMargins mMargins;
    SearchSettings mSearch;
    NoteDocument::TypingMode mTypingMode = NoteDocument::TypingMode::Insert;
    QString mPreedit; ///< What an input method is still composing.
    bool mActive = false;
    bool mReadOnly = true;
    bool mFocused = false;
    bool mReportedModified = false;
    std::optional<MenuState> mMenuState;

    QScrollBar* mVerticalBar;
    QScrollBar* mHorizontalBar;
    MNEditorMenuButton* mMenuButton = nullptr;
    QAbstractButton* mZoomButton = nullptr;
    QFont mFont;
    int mLineHeight = 1;
    int mAverageWidth = 1;
    QRect mTextArea;
    int mOrigin = 0; ///< How far the text is scrolled to the left, in pixels.
    std::vector<ShownRow> mShownRows;
    QRect mShownCaret;
    bool mCaretLit = false;
    QTimer mBlinkTimer;

    std::optional<QPoint> mDragPoint;
    QTimer mDragTimer;
};
