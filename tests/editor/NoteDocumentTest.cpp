/*
 * Runs edits on notes written as marked text, so that the caret and the selection are compared
 * along with the characters. Edits are handed as functions to one runner, which builds a new note
 * for each row of a table, so no row depends on another. The last two tests build their own notes,
 * because they need a small character limit, a note close to the line limit or a text too long to
 * load.
 */
#include "MarkedNote.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using enum NoteDocument::TypingMode;

namespace {

using Edit = std::function<void(NoteDocument&)>;

void ExpectEdit(const Edit& edit, const std::vector<std::pair<const char*, const char*>>& cases)
{
    for (const auto& [before, after] : cases) {
        MarkedNote note(before);
        const QString text = note.WholeText();
        edit(note);
        EXPECT_EQ(note.Marked(), after) << "from " << before;
        // The flag has to agree with the text itself: backspace at the very start changes nothing
        // and must leave the note unmodified.
        EXPECT_EQ(note.IsModified(), note.WholeText() != text) << "from " << before;
    }
}

// Captures by value, since the edit runs after this function has returned and its parameters are
// gone.
Edit Typing(const QString& text, NoteDocument::TypingMode mode)
{
    return [=](NoteDocument& note) { EXPECT_EQ(note.Type(text, mode), LimitHit::None); };
}

} // namespace

TEST(NoteDocument, Typing)
{
    // A line break at the end of the selection survives typing: in the second case b gives way to
    // x, but c stays on its own line.
    ExpectEdit(Typing("x", Insert), {{"a|b", "ax|b"}, {"a^b\n|c", "ax|\nc"}});
    // Overtyping takes a whole character, here both code units of the emoji. At the end of a line
    // it inserts, and a selection is replaced without touching the b after it.
    ExpectEdit(Typing("x", Overtype), {{"a|😀b", "ax|b"}, {"a|\nb", "ax|\nb"}, {"a|", "ax|"}, {"^a|b", "x|b"}});
    ExpectEdit(Typing("\n", Overtype), {{"a|b", "a\n|b"}});
    // A control character is dropped before it can replace the selection.
    ExpectEdit(Typing("\x01", Insert), {{"^a|b", "^a|b"}});
}

TEST(NoteDocument, Deleting)
{
    // With the same selection, BackSpace leaves the line break at its end while DelChar below
    // removes it.
    ExpectEdit(&NoteDocument::BackSpace, {{"|a", "|a"}, {"a\n|b", "a|b"}, {"a😀|", "a|"}, {"^a\n|b", "|\nb"}});
    ExpectEdit(&NoteDocument::DelChar, {{"a|", "a|"}, {"a|\nb", "a|b"}, {"|e\u0301x", "|x"}, {"^a\n|b", "|b"}});
    // From inside a row it deletes to the row's end; from the start it takes the row and its
    // break. The last line takes the break before it instead. Rows are wrapped ones: ten columns
    // hold "one two ", so "three" is left.
    ExpectEdit(&NoteDocument::DelLine, {{"|only", "|"},
                                        {"abcde|fgh\nx", "abcde|\nx"},
                                        {"a\n|b\nc", "a\n|c"},
                                        {"a\nb\n|c", "a\n|b"},
                                        {"|one two three", "|three"}});
    // The word goes with the blanks after it, wherever in it the caret is. From a blank the next
    // word is taken, or the one before if only blanks follow on the line. At a line's end, or in a
    // line of blanks, nothing happens.
    ExpectEdit(&NoteDocument::DelWord, {{"th|ink I can", "|I can"},
                                        {"last\n|first one", "last\n|one"},
                                        {"a| b c", "a |c"},
                                        {"a b|  \nc", "a |\nc"},
                                        {"1. |>one two", "1. >|two"},
                                        {"a|\nb", "a|\nb"},
                                        {"a\n | ", "a\n | "}});
}

TEST(NoteDocument, Inserting)
{
    // The length is given because the null would otherwise end the string. A CR LF pair becomes
    // one line break, a lone CR or null a blank.
    const QString mixed = QString::fromUtf16(u"x\r\ny\rz\0w", 8);
    ExpectEdit([&](NoteDocument& note) { EXPECT_EQ(note.InsertText(mixed), LimitHit::None); },
               {{"a|b", "ax\ny z w|b"}, {"^a\n|b", "x\ny z w|b"}});
    ExpectEdit([](NoteDocument& note) { EXPECT_EQ(note.InsertSetApart("9:00"), LimitHit::None); },
               {{"|", "9:00|"}, {"ab|cd", "ab 9:00 |cd"}, {"at|", "at 9:00|"}, {"a | b", "a 9:00| b"}});
    ExpectEdit([](NoteDocument& note) { EXPECT_EQ(note.InsertIndent(), LimitHit::None); },
               {{"1. |a", "1. >|a"}, {"1. >|a", "1. >|a"}, {"1. |>a", "1. |>a"}, {"a\n|", "a\n|"}});
}

TEST(NoteDocument, AFullNoteTakesOnlyWhatFits)
{
    // Two of six places are free. The emoji counts as one, e with its accent as two, so the
    // insertion stops before e rather than split it. Then y takes the last place, z is refused,
    // and ! can still replace c.
    MarkedNote note("ab|cd", 10, 6);
    EXPECT_EQ(note.InsertText("😀e\u0301"), LimitHit::Characters);
    EXPECT_EQ(note.Type(u"yz", Insert), LimitHit::Characters);
    EXPECT_EQ(note.Type(u"!", Overtype), LimitHit::None);
    EXPECT_EQ(note.Marked(), "ab😀y!|d");

    // This is one line short of the limit, so one more break fits: a and b go in, and the second
    // break is refused.
    MarkedNote lines(QString(NoteDocument::kMaxLines - 2, u'\n') + "|end", 10, 60000);
    EXPECT_EQ(lines.InsertText("a\nb\nc"), LimitHit::Lines);
    EXPECT_EQ(lines.Type(u"\n", Insert), LimitHit::Lines);
    EXPECT_TRUE(lines.Marked().endsWith("\na\nb|end"));
}

TEST(NoteDocument, WhatDoesNotLoadIsStillSaved)
{
    const QString manyLines = QString("a\n").repeated(NoteDocument::kMaxLines) + "last";
    const struct
    {
        QString text;
        int maxCharacters;
        LimitHit limit;
        // A line that does not fit is left out with its break, so "one" shows 3. A single long
        // line is cut at 5000. Of kMaxLines + 1 lines, kMaxLines letters and the breaks between
        // them show.
        int shown;
    } cases[] = {
        {"one\ntwo", 7, LimitHit::None, 7},
        {"one\ntwo!", 7, LimitHit::Characters, 3},
        {QString(6001, u'a'), 6000, LimitHit::Characters, 5000},
        {manyLines, 60000, LimitHit::Lines, 2 * NoteDocument::kMaxLines - 1},
    };
    for (const auto& [text, maxCharacters, limit, shown] : cases) {
        NoteDocument note(FixedPitch(80));
        EXPECT_EQ(note.LoadText(text, maxCharacters), limit);
        EXPECT_EQ(note.Text().Length(), shown);
        // Deletes the first character, to prove that a save after an edit still carries the part
        // that was not shown.
        note.DelChar();
        EXPECT_TRUE(note.WholeText() == text.sliced(1));
    }
}
