/*
 * Checks where text breaks into rows, on the screen and in print. A table gives the rows of short
 * texts, and a long run of random edits compares rows updated edit by edit with the same text
 * wrapped afresh. The print test uses made-up printers whose widths for a whole line differ from
 * the sum of its characters.
 */
#include "MarkedNote.h"
#include "editor/text/PrintLayout.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <random>

TEST(WordWrap, BreaksRows)
{
    // A word longer than a row is cut, and width 0 still puts one character on each row. Tabs go
    // to columns 4 and 8, which leaves no room for cde. Rows after an indent marker start below
    // it, until the line ends.
    const struct
    {
        const char* text;
        int columns;
        const char* rows;
    } cases[] = {
        {"", 10, ""},
        {"one\n", 10, "one/"},
        {"one two three four", 10, "one two /three four"},
        {"abcdefghij\nk", 10, "abcdefghij/k"},
        {"abcdefghijklm no", 5, "abcde/fghij/klm /no"},
        {"ab\nc", 0, "a/b/c"},
        {"a\tb\tcde", 10, "a\tb\t/cde"},
        {"1. >one two three\nnext one", 10, "1. >one /...two /...three/next one"},
        {"a😀😀e\u0301e\u0301", 2, "a😀/😀e\u0301/e\u0301"},
    };
    for (const auto& [text, columns, rows] : cases)
        EXPECT_EQ(MarkedNote(text, columns).Rows(), rows) << text;
}

TEST(WordWrap, RandomEditsAgreeWithAPlainStringWrappedAfresh)
{
    // The lone accent joins the character before it, so an insertion can change a character
    // outside the edited range.
    const QStringList pieces{"",   " ",  "  ",   "a",  "word",   "unbreakablylong",
                             "\t", "\n", "\x7f", "😀", "\u0301", "a b c"};
    // A fixed seed makes each run the same, so the edit number in a failure can be found again.
    std::mt19937 random(1);
    const auto upTo = [&](qsizetype most) { return std::uniform_int_distribution(0, int(most))(random); };

    for (const int columns : {0, 3, 8, 20}) {
        QString plain;
        WrappedText text(FixedPitch(columns));
        for (int edit = 0; edit < 3000; ++edit) {
            const int start = CharacterStart(plain, upTo(plain.size()));
            // Beyond 150 characters up to 20 are removed instead of 2, which keeps the text from
            // growing without end.
            const int end = CharacterStart(plain, start + upTo(plain.size() > 150 ? 20 : 2));
            const QString& piece = pieces[upTo(pieces.size() - 1)];
            plain.replace(start, end - start, piece);
            text.Replace({start, end}, piece);

            const WrappedText fresh(FixedPitch(columns), plain);
            ASSERT_EQ(text.Text(), plain);
            ASSERT_EQ(text.ParagraphCount(), fresh.ParagraphCount());
            ASSERT_EQ(text.RowCount(), fresh.RowCount()) << "edit " << edit << " at width " << columns;
            for (int row = 0; row < fresh.RowCount(); ++row) {
                ASSERT_EQ(text.Row(row), fresh.Row(row)) << "edit " << edit << " at width " << columns;
                // No row may start inside a character.
                ASSERT_EQ(CharacterStart(plain, fresh.Row(row).start), fresh.Row(row).start);
            }
        }
    }
}

TEST(PrintLayout, TrustsThePrintersMeasureOfWholeLines)
{
    // Alone a character measures 10; in a line the narrow printer sets it in 5 and the wide one in 20.
    const auto printer = [](int pitch) {
        return PrintDevice{[pitch](QStringView text) { return text.size() == 1 ? 10.0 : double(pitch * text.size()); },
                           300};
    };
    const QString text = "one two six ten";
    // Fifteen characters at 5 make 75, within 101. At 20 two words need 140, so each gets its own
    // line. Adding up single characters would give 150 for both printers and the same breaks.
    EXPECT_EQ(LayoutForPrint(printer(5), text, 0, 101).lines.size(), 1u);
    EXPECT_EQ(LayoutForPrint(printer(20), text, 0, 101).lines.size(), 4u);

    const PrintLayout layout = LayoutForPrint(printer(10), "1. \x7fone two three\n", 0, 101);
    EXPECT_EQ(layout.tabWidth, 75) << "a stored width of 0 is a quarter of an inch";
    ASSERT_EQ(layout.lines.size(), 4u);
    // The three characters before the marker take 3 * 10, and the continued line starts below the
    // text after them.
    EXPECT_EQ(layout.lines[2].x, 30);
    EXPECT_EQ(layout.lines[2].text, "three");
}
