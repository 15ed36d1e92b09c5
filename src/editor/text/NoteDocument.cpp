/*
 * Carries out the edits of a note and keeps them within its limits. Typing, inserting and deleting
 * all end in Replace, which cuts the new text to fit, keeps mRoom and the modified flag in step
 * with it and places the caret. LoadText sets aside what exceeds a limit, and WholeText joins it
 * on again. The cursor refers to mText, so it has to be told whenever the text is wrapped anew.
 */
#include "editor/text/NoteDocument.h"

#include "editor/text/Characters.h"

#include <utility>

namespace {

bool IsSpace(QChar character)
{
    return IsBlank(character) || character == kLineEnd;
}

bool IsInWord(QChar character)
{
    return !IsSpace(character) && character != kIndentMarker;
}

// Control characters from the keyboard are dropped, except tab and line end.
bool IsTypable(QChar character)
{
    return character >= u' ' || IsSpace(character);
}

/// The start of `text` that holds no more than `lineEnds` line ends.
QStringView UpToLineEnds(QStringView text, int lineEnds)
{
    for (qsizetype at = text.indexOf(kLineEnd); at >= 0; at = text.indexOf(kLineEnd, at + 1)) {
        if (--lineEnds < 0)
            return text.first(at);
    }
    return text;
}

/// `text` without its unfinished last line; a very long line counts as several.
QStringView WholeLines(QStringView text)
{
    const int lineStart = int(text.lastIndexOf(kLineEnd)) + 1;
    const int fullRows = (int(text.size()) - lineStart) / LineBreaker::kLongestRow * LineBreaker::kLongestRow;
    // The line end before the unfinished line goes too; without any line end the offset is -1,
    // which CharacterStart limits to 0. A last line of 6000 code units keeps its first 5000.
    return text.first(CharacterStart(text, fullRows > 0 ? lineStart + fullRows : lineStart - 1));
}

} // namespace

NoteDocument::NoteDocument(LineBreaker breaker) : mText(std::move(breaker)) {}

LimitHit NoteDocument::LoadText(const QString& text, int maxCharacters)
{
    QStringView loaded = UpToLineEnds(text, kMaxLines - 1);
    LimitHit limit = loaded.size() < text.size() ? LimitHit::Lines : LimitHit::None;
    if (StoredLength(loaded) > maxCharacters) {
        loaded = WholeLines(WholeCharacters(loaded, maxCharacters));
        limit = LimitHit::Characters;
    }
    // The part that is not loaded counts as well, so a note that is too long starts with a
    // negative mRoom and takes nothing new until enough is deleted.
    mRoom = maxCharacters - StoredLength(text);
    mNotLoaded = text.sliced(loaded.size());
    mText.SetText(loaded.toString());
    mCursor.Place(0);
    mModified = false;
    return limit;
}

QString NoteDocument::WholeText() const
{
    // LoadText may cut between a CR and its LF, so the parts are joined before line ends are
    // folded.
    return FoldLineEnds(mText.Text() + mNotLoaded);
}

void NoteDocument::SetBreaker(LineBreaker breaker)
{
    mText.SetBreaker(std::move(breaker));
    mCursor.Rewrapped();
}

void NoteDocument::SetWidths(double tabWidth, double wrapWidth)
{
    mText.SetWidths(tabWidth, wrapWidth);
    mCursor.Rewrapped();
}

LimitHit NoteDocument::Type(QStringView typed, TypingMode mode)
{
    for (int at = 0; at < typed.size();) {
        const int next = NextCharacter(typed, at);
        if (IsTypable(typed[at])) {
            if (mCursor.HasSelection()) {
                RemoveSelectionButLineEnd();
                // The first character replaces the selection; those after it must not overwrite
                // the text behind.
                mode = TypingMode::Insert;
            }
            if (const LimitHit limit = InsertChar(typed.sliced(at, next - at), mode); limit != LimitHit::None)
                return limit;
        }
        at = next;
    }
    return LimitHit::None;
}

LimitHit NoteDocument::InsertText(const QString& text)
{
    // Replace would delete the selection if it were given an empty text.
    return text.isEmpty() ? LimitHit::None : Replace(mCursor.Selection(), FoldLineEnds(text));
}

LimitHit NoteDocument::InsertSetApart(const QString& text)
{
    const bool followsWord = !IsSpace(mText.At(mCursor.Selection().start - 1));
    if (const LimitHit limit = InsertText(followsWord ? u' ' + text : text); limit != LimitHit::None)
        return limit;
    return IsSpace(mText.At(mCursor.Offset())) ? LimitHit::None : InsertChar(u" ", TypingMode::Insert);
}

LimitHit NoteDocument::InsertIndent()
{
    mCursor.DropSelection();
    const int caret = mCursor.Offset();
    // A marker makes no sense in an empty row, and a second one beside another would mark the same
    // position.
    if (mText.Content(mCursor.Row()).IsEmpty() || mText.At(caret) == kIndentMarker ||
        mText.At(caret - 1) == kIndentMarker)
        return LimitHit::None;
    return InsertChar(QString(kIndentMarker), TypingMode::Insert);
}

void NoteDocument::BackSpace()
{
    if (mCursor.HasSelection())
        RemoveSelectionButLineEnd();
    else
        Remove({PreviousCharacter(mText.Text(), mCursor.Offset()), mCursor.Offset()});
}

void NoteDocument::DelChar()
{
    if (mCursor.HasSelection())
        DeleteSelection();
    else if (mCursor.Offset() < mText.Row(mCursor.Row()).end)
        Remove({mCursor.Offset(), NextCharacter(mText.Text(), mCursor.Offset())});
}

void NoteDocument::DelLine()
{
    mCursor.DropSelection();
    const int row = mCursor.Row();
    const TextRow whole = mText.Row(row);
    // From inside a row, only the rest of it goes and its line end stays. The last row takes the
    // end of the row before with it, so that no empty row remains. Any other row goes whole.
    if (mCursor.Offset() > whole.start) {
        Remove({mCursor.Offset(), mText.Content(row).end});
    } else if (row > 0 && row == mText.LastRow()) {
        Remove({mText.Content(row - 1).end, whole.end});
        mCursor.Place(mText.Row(mText.LastRow()).start);
    } else {
        Remove({whole.start, whole.end});
    }
}

void NoteDocument::DelWord()
{
    mCursor.DropSelection();
    // After scrolling, the word is deleted where the user is looking, not at a caret out of sight.
    if (!mCursor.IsCaretInView())
        mCursor.Move(CaretMove::WindowTop);
    if (const TextRange word = WordToDelete(); !word.IsEmpty())
        Remove(word);
}

void NoteDocument::DeleteSelection()
{
    Remove(mCursor.Selection());
}

LimitHit NoteDocument::Replace(TextRange range, QStringView text)
{
    // Line ends in the replaced range become free: with 7999 paragraphs and 2 line ends in the
    // range, 8000 - 7999 + 2 = 3 may be put in.
    const int spareLines = kMaxLines - mText.ParagraphCount() + int(mText.Slice(range).count(kLineEnd));
    const QStringView lines = UpToLineEnds(text, spareLines);
    const int freed = StoredLength(mText.Slice(range));
    const QStringView fitting = WholeCharacters(lines, Room() + freed);
    // An empty range and nothing to insert leave the note unmodified, as with BackSpace at the
    // start of the text.
    if (!range.IsEmpty() || !fitting.isEmpty()) {
        mRoom += freed - StoredLength(fitting);
        mText.Replace(range, fitting);
        mModified = true;
    }

    // What was put in may have joined the character behind it.
    const int end = range.start + int(fitting.size());
    const int start = CharacterStart(mText.Text(), end);
    mCursor.Place(start == end ? end : NextCharacter(mText.Text(), start));

    if (fitting.size() < lines.size())
        return LimitHit::Characters;
    return lines.size() < text.size() ? LimitHit::Lines : LimitHit::None;
}

LimitHit NoteDocument::InsertChar(QStringView character, TypingMode mode)
{
    const int caret = mCursor.Offset();
    // Overtyping spares line ends, a typed line end pushes text down instead of replacing it, and
    // a combining mark joins the letter before it.
    const bool overwrites = mode == TypingMode::Overtype && mText.At(caret) != kLineEnd &&
                            character.front() != kLineEnd && !character.front().isMark();
    const TextRange replaced{caret, overwrites ? NextCharacter(mText.Text(), caret) : caret};
    // Checked before Replace, which would otherwise remove the overwritten character and then find
    // no room for the new one.
    if (StoredLength(character) > Room() + StoredLength(mText.Slice(replaced)))
        return LimitHit::Characters;
    return Replace(replaced, character);
}

void NoteDocument::Remove(TextRange range)
{
    static_cast<void>(Replace(range, {})); // Removing meets no limit.
}

void NoteDocument::RemoveSelectionButLineEnd()
{
    TextRange selection = mCursor.Selection();
    // The selection must not be empty, or its end would move before its start; the callers check
    // this.
    if (mText.At(selection.end - 1) == kLineEnd)
        --selection.end;
    Remove(selection);
}

// The word at the caret with the blanks behind it. Between words it is the next one, behind the last one that one.
TextRange NoteDocument::WordToDelete() const
{
    int start = mCursor.Offset();
    if (mText.At(start) == kLineEnd)
        return {};
    // The loops here have no bounds check of their own: they rely on At giving a line end in front
    // of and behind the text.
    while (!IsInWord(mText.At(start)) && mText.At(start) != kLineEnd)
        ++start;
    if (mText.At(start) == kLineEnd) {
        do
            --start;
        while (!IsInWord(mText.At(start)) && mText.At(start) != kLineEnd);
        if (mText.At(start) == kLineEnd)
            return {};
    }
    while (IsInWord(mText.At(start - 1)))
        --start;

    // In "one two  x" with the caret in "two", start is 4 and end becomes 9, behind both blanks.
    int end = start;
    while (IsInWord(mText.At(end)))
        ++end;
    while (IsBlank(mText.At(end)))
        ++end;
    return {start, end};
}
