// What a walk types: texts that fields want, and texts that none expects.
#pragma once

#include "walk/Dice.h"

#include <QString>

/// None of them begins a path or climbs out of a folder.
inline QString AnyText(Dice& dice)
{
    // Names take two of the six cases, so they come up twice as often as numbers, dates or odd
    // input.
    switch (dice.Below(6)) {
    case 0:
    case 1:
        return dice.AnyOf({"Doe", "Jane Doe", "Quill, Ada", "Acme", "BOOK", "SHARED", "COPY", "Ann", "Bob", "a", "e"});
    case 2:
        return dice.AnyOf({"0", "1", "2", "3", "7", "12", "31", "99", "0.5", "1.25", "8.5", "555", "10001"});
    case 3:
        return dice.AnyOf({"5/6/31", "5/7/2031", "2/29/32", "12/31/2099", "1/1/1900", "today", "tomorrow", "next fri",
                           "9:00", "11:59 pm", "noon", "212 555 1234", "(555) 555-0100 x12", "+44 20 7946 0000",
                           "jane@example.org", "Dr. Jane Q. Doe\rAcme\r1 Main St\rTroy, NY 12180"});
    case 4:
        // Values at the edges: 32768 is one more than a signed 16-bit number holds,
        // 99999999999999999999 does not fit in 64 bits, 1e308 is near the top of a double, and the
        // last text is one letter under two combining accents.
        return dice.AnyOf({"",
                           " ",
                           "-1",
                           "32768",
                           "99999999999999999999",
                           "1e308",
                           "nan",
                           "0/0/0",
                           "13/32/99999",
                           "25:61",
                           "%s%n%1",
                           "'; DROP TABLE entries; --",
                           "\"",
                           "a\" OR *",
                           "(",
                           "&&<b>",
                           "\\",
                           "[x]=;,",
                           "*?",
                           "Ærøskøbing ß İ",
                           "שלום",
                           "名前",
                           "😀😀😀",
                           "e\u0301\u0301"});
    default:
        // The longest result is "ab " 130 times, which is 390 characters. An emoji takes two
        // UTF-16 units, so 130 of them make 260.
        return QString(dice.AnyOf({"W", "9", "ab ", "😀", "x\r"})).repeated(dice.AnyOf({9, 41, 130}));
    }
}

/// For the clipboard: more than anyone would type.
inline QString AnyLongText(Dice& dice)
{
    // Five characters 14,000 times make 70,000, more than a 16-bit length can count. Line ends
    // come both as \n and as \r\n.
    return QString(dice.AnyOf({"word ", "W", "line\n", "a\tb\r\n", "😀", "\x01\x7f"}))
        .repeated(dice.AnyOf({3, 300, 14'000}));
}
