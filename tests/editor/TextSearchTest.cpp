/*
 * Checks finding, replacing and the history of search strings. Searches start from the caret of a
 * marked note and leave the match selected, so the marked text shows both what was found and where
 * the next search begins. Replacing is run with scripted answers, or without asking when there are
 * none.
 */
#include "editor/text/TextSearch.h"

#include "MarkedNote.h"
#include "editor/SearchStrings.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <deque>

using enum SearchDirection;

TEST(TextSearch, Finds)
{
    using enum MatchAtCaret;
    // Skipped passes over the match at the caret, and if there is no other the note stays as it
    // was. A match may span two wrapped rows. İ grows when put in lower case, which must not shift
    // the match behind it, and a plain e does not match an e with an accent.
    const struct
    {
        const char* before;
        const char* wanted;
        SearchDirection direction;
        MatchAtCaret atCaret;
        const char* after;
    } cases[] = {
        {"|Cat cat", "cAt", Down, Counts, "|Cat^ cat"},
        {"|Cat^ cat", "cAt", Down, Skipped, "Cat |cat^"},
        {"cat |cat^", "cat", Down, Skipped, "cat |cat^"},
        {"cat |cat", "cat", Up, Counts, "|cat^ cat"},
        {"a|a", "a", Up, Counts, "|a^a"},
        {"aa|a^", "a", Up, Skipped, "a|a^a"},
        {"|cat", "cat", Up, Counts, "|cat"},
        {"cat cat|", "cat", FromBeginning, Skipped, "|cat^ cat"},
        {"|one two three", "two three", Down, Counts, "one |two three^"},
        {"|İİ MÜLLER", "müller", Down, Counts, "İİ |MÜLLER^"},
        {"|e\u0301 e", "e", Down, Counts, "e\u0301 |e^"},
    };
    for (const auto& [before, wanted, direction, atCaret, after] : cases) {
        MarkedNote note(before);
        SearchSettings settings;
        settings.findText = wanted;
        settings.direction = direction;
        SearchText(note, settings, atCaret);
        EXPECT_EQ(note.Marked(), after) << wanted << " in " << before;
    }
}

TEST(TextSearch, Replaces)
{
    using enum ReplaceAnswer;
    using enum ReplaceResult;
    // Replacing goes from the caret to the end and does not search the new text again: abAba from
    // offset 1 gives abaabaa. With twelve places, the first 123 brings nine characters to eleven,
    // so the second is cut to 12 and the result is NoRoom.
    const struct
    {
        const char* before;
        const char* what;
        const char* with;
        std::deque<ReplaceAnswer> answers; // None: without verifying.
        ReplaceResult result;
        const char* after;
    } cases[] = {
        {"a|bAba", "a", "aa", {}, Done, "abaab|aa^"},
        {"|a-b-", "-", "", {}, Done, "ab|"},
        {"|abc", "x", "y", {}, NotFound, "|abc"},
        {"|abc", "", "y", {}, NotFound, "|abc"},
        {"|a a a a a", "a", "123", {}, NoRoom, "123 12| a a a"},
        {"|a a a a a", "a", "123", {Replace, Replace}, NoRoom, "123 12| a a a"},
        {"|cat Cat cat", "cat", "ox", {Replace, Replace, Skip}, Done, "ox ox |cat^"},
        {"|cat Cat cat", "cat", "ox", {Replace, Stop}, Done, "ox |Cat^ cat"},
    };
    // Copied rather than bound by reference, since the answers are taken out of the queue as they
    // are used.
    for (auto [before, what, with, answers, result, after] : cases) {
        MarkedNote note(before, 10, 12);
        SearchSettings settings;
        settings.replaceWhat = what;
        settings.replaceWith = with;
        settings.verify = !answers.empty();
        const auto ask = [&left = answers] {
            // Throws when more questions are asked than there are answers, so one question too
            // many fails the test.
            const ReplaceAnswer answer = left.at(0);
            left.pop_front();
            return answer;
        };
        EXPECT_EQ(ReplaceText(note, settings, ask), result) << before;
        EXPECT_EQ(note.Marked(), after) << before;
    }
}

TEST(SearchStrings, KeepsTheLastTenWithoutImmediateRepeats)
{
    MNSearchStrings history;
    for (const QChar text : QStringView(u"abbcdefghijka"))
        history.Add(text);
    // Newest first. The second b in a row is not added; the later a is, as other strings lie
    // between, and the oldest ones drop out beyond ten.
    EXPECT_EQ(history.All().join(""), "akjihgfedc");
    EXPECT_EQ(history.Get(10), "");
}
