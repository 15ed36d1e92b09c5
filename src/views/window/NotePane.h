// The area below a list that shows the notes of one entry. A click into the text locks the entry and starts editing.
// Typed text is only given up once it is stored, or when the user says so.
#pragma once

#include "res/Ids.h"
#include "rvdb/Entry.h"

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QWidget>

#include <optional>

class MNSmartButton;
class MNTextEditor;

class NotePane : public QWidget
{
    Q_OBJECT

public:
    enum class Ask { No, Yes };

    explicit NotePane(QWidget* parent);

    MNTextEditor& Editor() const { return *mEditor; }
    EntryId ShownEntry() const { return mShown; }
    bool IsEditing() const { return mEntry && mEntry->IsLocked(); }

    /// Puts the caption row at the top of `area` and the editor below it. The editor's frame stands a pixel out of the
    /// area to the left and below, on the caption's lower line.
    void SetArea(const QRect& area) { setGeometry(area + kEditorOutset); }
    void SetCaptionStyle(const QFont& font, const QColor& color);
    int CaptionHeight() const;
    /// Where the caption row is in the pane.
    QRect Caption() const;

    /// Shows the entry's notes read-only, or an empty text for kNoEntry. Does nothing while editing.
    void LoadNote(EntryId id);
    /// Empties the editor, before the pane is hidden. Does nothing while editing.
    void Clear();

    /// Locks the shown entry and makes its notes editable, where the user may modify it. False when the user has been
    /// told that somebody else has the entry.
    bool BeginEditing();
    /// Writes a changed text, and editing goes on. Failures are reported.
    Status Save(Ask ask = Ask::No);
    /// The same, and unless that fails or is cancelled the entry is unlocked.
    Status EndEditing(Ask ask = Ask::No);

signals:
    /// The entry has been locked or unlocked.
    void EditingChanged(bool editing);
    void TextClicked();
    void SaveRequested();
    void DiscardRequested();
    /// The caption is dragged. `top` is where its upper edge would be in the parent.
    void SplitterMoved(int top);
    void SplitterDropped(int top);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    static constexpr QMargins kEditorOutset{1, 0, 0, 1};

    MNSmartButton* NewButton(int id, BmpId picture, StrId balloon);
    void ShowText(bool keepCaret);
    void PlaceControls();
    int SplitterAt(QPoint point) const;

    MNTextEditor* mEditor;
    MNSmartButton* mSaveButton;
    MNSmartButton* mDiscardButton;
    QFont mCaptionFont;
    QColor mCaptionColor;

    EntryId mShown = kNoEntry;
    std::optional<MNEntry> mEntry; ///< of mShown, if that could be read; it holds the lock
    bool mIsSaving = false;
    bool mIsDragging = false;
};
