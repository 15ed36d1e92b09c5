/*
 * Checks two conversions: typed inches into hundredths, and a set of merge codes into the lines of
 * an address.
 */
#include "editor/text/Inches.h"
#include "editor/text/MergeCodes.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

TEST(Inches, ReadsDigitsWithOnePoint)
{
    // Digits beyond the hundredths are cut, not rounded, so 2.567 gives 256. Empty text is 0, but
    // a sign, letter, blank or second point gives no value.
    const std::pair<QString, std::optional<int>> cases[] = {
        {"2", 200}, {"2.5", 250},  {"2.567", 256}, {"2.", 200}, {".05", 5},
        {"", 0},    {"2.5.1", {}}, {"2a", {}},     {"-1", {}},  {" 2", {}},
    };
    for (const auto& [text, hundredths] : cases)
        EXPECT_EQ(ParseInches(text), hundredths) << text.toStdString();
}

TEST(MergeCodes, AreSetOutAsAnAddress)
{
    using enum MergeCode;
    // Separators depend on what is chosen: the nickname is quoted between first and last name, but
    // not after [Mr/Ms].
    const std::pair<std::set<MergeCode>, const char*> cases[] = {
        {{}, ""},
        {{City, ZipCode}, "[City]  [Zip Code]"},
        {{MrMs, Nickname}, "[Mr/Ms] [Nickname]"},
        {{Title, State, Country}, "[Title]\n[State]\n[Country]"},
        {{FirstName, Nickname, LastName, City, State, ZipCode},
         "[First Name] \"[Nickname]\" [Last Name]\n[City], [State]  [Zip Code]"},
    };
    for (const auto& [chosen, text] : cases)
        EXPECT_EQ(MergeCodesText(chosen), text);
}
