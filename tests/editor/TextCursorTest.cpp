/*
 * Moves the caret through marked notes and compares where it and the selection end up. The first
 * two tests feed tables of moves to one runner, without and with selecting. The others look at
 * rows and scrolling, which the marked text cannot show. MarkedNote wraps at ten columns and shows
 * three rows, and the expected positions depend on both.
 */
#include "MarkedNote.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <vector>

using enum CaretMove;

namespace {

struct MoveCase
{
    const char* before;
    // Made one after another in the same note, so that what a move leaves behind, such as the
    // wanted column or a repeated Home, reaches the next.
    std::vector<CaretMove> moves;
    const char* after;
};

void ExpectMoves(Selecting selecting, const std::vector<MoveCase>& cases)
{
    for (const auto& [before, moves, after] : cases) {
        MarkedNote note(before);
        for (const CaretMove move : moves)
            note.Cursor().Move(move, selecting);
        EXPECT_EQ(note.Marked(), after) << "from " << before;
    }
}

} // namespace

TEST(TextCursor, Moves)
{
    // Down remembers its column: from column 4 it passes the short row f and is back at column 4
    // in ghijk. Home goes to the start of the row, then to the top visible row, then to the start
    // of the note, and another key in between starts this over. End does the same downwards.
    ExpectMoves(Selecting::No, {
                                   {"|ab", {Left, Up}, "|ab"},
                                   {"a|b", {Right, Right, Down}, "ab|"},
                                   {"|😀e\u0301x", {Right, Right}, "😀e\u0301|x"},
                                   {"👩‍👩‍👧🇩🇪|", {Left}, "👩‍👩‍👧|🇩🇪"},
                                   {"^ab|c", {Left}, "a|bc"},
                                   {"abcd|e\nf\nghijk", {Down}, "abcde\nf|\nghijk"},
                                   {"abcd|e\nf\nghijk", {Down, Down}, "abcde\nf\nghij|k"},
                                   {"|one  two\nsix", {NextWord}, "one  |two\nsix"},
                                   {"one  t|wo\nsix", {NextWord, NextWord}, "one  two\nsix|"},
                                   {"one two \n\n|six", {PreviousWord}, "one |two \n\nsix"},
                                   {"a\tb\t|c", {BackTab}, "a\tb|\tc"},
                                   {"a|\nb\nc\nd\ne\nf\ng", {PageDown}, "a\nb\nc\nd|\ne\nf\ng"},
                                   {"a|\nb\nc\nd\ne", {PageDown, PageDown}, "a\nb\nc\nd|\ne"},
                                   {"a\nb\nc\nd\ne|", {PageUp, PageUp}, "a\nb|\nc\nd\ne"},
                                   {"a\nb\nc\nd\ne|e", {Home, Home}, "a\nb\n|c\nd\nee"},
                                   {"a\nb\nc\nd\ne|e", {Home, Home, Home, Home}, "|a\nb\nc\nd\nee"},
                                   {"a\nb\nc\nd\ne|e", {Home, Right, Home}, "a\nb\nc\nd\n|ee"},
                                   {"|a\nb\nc\nd", {End, End}, "a\nb\nc|\nd"},
                                   {"|a\nb\nc\nd", {End, End, End}, "a\nb\nc\nd|"},
                               });
}

TEST(TextCursor, ExtendsTheSelection)
{
    // The anchor stays while the caret crosses it. Selecting with End takes in the line break.
    // Down on the last row runs to its end, yet a following Up still returns to column 1.
    ExpectMoves(Selecting::Yes, {
                                    {"a|b\ncd", {End}, "a^b\n|cd"},
                                    {"ab|cd", {Right, Left, Left}, "a|b^cd"},
                                    {"a|b\ncde", {Down, Down}, "a^b\ncde|"},
                                    {"a|b\ncde", {Down, Down, Up}, "a^b\nc|de"},
                                    {"abc|d\ne", {Down, Up}, "abc|d\ne"},
                                });
}

TEST(TextCursor, EndStaysOnAWrappedRow)
{
    MarkedNote note("|one two three");
    note.Cursor().Move(End);
    // Offset 8 is both the end of row 0, "one two ", and the start of row 1. End has to show the
    // caret on row 0; the next Right changes the row but not the offset.
    EXPECT_EQ(std::pair(note.Cursor().Row(), note.Cursor().Column()), std::pair(0, 8));
    note.Cursor().Move(Right);
    EXPECT_EQ(std::pair(note.Cursor().Row(), note.Cursor().Column()), std::pair(1, 0));
}

TEST(TextCursor, AKeyFetchesACaretThatWasScrolledAway)
{
    MarkedNote note("|a\nb\nc\ndd\ne\nf");
    // Scrolling leaves the caret on row 0, out of sight. Right first brings it to the start of row
    // 3, the top visible row, and then takes its step, so the view stays where it was.
    note.Cursor().ScrollTo(3);
    note.Cursor().Move(Right);
    EXPECT_EQ(note.Marked(), "a\nb\nc\nd|d\ne\nf");
    EXPECT_EQ(note.Cursor().FirstRow(), 3);
}
