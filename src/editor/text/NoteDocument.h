// A note being edited: its text, its cursor and every operation that changes it, within the limits of a note.
// Nothing here knows about read-only mode or shows a message; the editor window does both.
#pragma once

#include "editor/text/TextCursor.h"
#include "editor/text/WrappedText.h"

#include <QString>
#include <QStringView>

#include <algorithm>

/// The limit, if any, at which an operation stopped. What it did up to there stays.
enum class [[nodiscard]] LimitHit { None, Characters, Lines };

class NoteDocument
{
public:
    static constexpr int kMaxLines = 8000;

    enum class TypingMode { Insert, Overtype };

    explicit NoteDocument(LineBreaker breaker);
    NoteDocument(const NoteDocument&) = delete;
    NoteDocument& operator=(const NoteDocument&) = delete;

    /// The lines beyond a limit are not shown and cannot be edited, but remain part of `WholeText`.
    LimitHit LoadText(const QString& text, int maxCharacters);
    QString WholeText() const;

    const WrappedText& Text() const { return mText; }
    TextCursor& Cursor() { return mCursor; }
    const TextCursor& Cursor() const { return mCursor; }
    QStringView SelectedText() const { return mText.Slice(mCursor.Selection()); }

    bool IsModified() const { return mModified; }
    void SetModified(bool modified) { mModified = modified; }

    /// How many more characters the note can take.
    int Room() const { return std::max(mRoom, 0); }

    void SetBreaker(LineBreaker breaker);
    void SetWidths(double tabWidth, double wrapWidth);

    /// Puts in what a key or an input method produced, in place of the selection.
    LimitHit Type(QStringView typed, TypingMode mode);
    LimitHit InsertText(const QString& text);

    /// Inserts a date or a time, with blanks that set it apart from its neighbours.
    LimitHit InsertSetApart(const QString& text);
    LimitHit InsertIndent();

    void BackSpace();
    void DelChar();
    void DelLine();
    void DelWord();
    void DeleteSelection();

    /// Puts as much of `text` in place of `range` as the limits allow, and the caret behind it.
    LimitHit Replace(TextRange range, QStringView text);

private:
    LimitHit InsertChar(QStringView character, TypingMode mode);
    void Remove(TextRange range);
    void RemoveSelectionButLineEnd();
    TextRange WordToDelete() const;

    WrappedText mText;
    TextCursor mCursor{mText};
    QString mNotLoaded;
    int mRoom = 0; ///< Below 0 while the note is longer than it may be.
    bool mModified = false;
};
