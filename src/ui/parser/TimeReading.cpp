/*
 * Reads a time of day as minutes since midnight. ReadTimeOfDay checks the separators, then reads a
 * single token as a keyword or a bare number and leaves longer texts to ReadClock. Both numeric
 * paths meet in MinutesOfDay, which has HourOfDay settle morning or afternoon and then checks the
 * ranges. Until then a ClockReading holds the numbers as typed, in or out of range.
 */
#include "rvos/Clock.h"
#include "ui/parser/Readings.h"
#include "ui/parser/Tokens.h"

namespace free_text {

namespace {

// Slash, hyphen and comma are missing, so "5/3" is no time and can still be tried as a date.
constexpr QStringView kTimeSeparators = u". :;'";
constexpr QStringView kMidnight = u"MIDNIGHT";
constexpr QStringView kNoon = u"NOON";
constexpr int kMinKeywordLetters = 3;
constexpr int kNoonHour = 12;
constexpr int kMidnightHour = 24;
constexpr int kLastAfternoonHour = 6;

struct ClockReading
{
    int hours = 0;
    int minutes = 0;
    std::optional<QString> word{}; // "am", "pm", "noon" or "midnight", or its beginning
};

// "930" is 9:30.
ClockReading SplitDigits(int number)
{
    // 1430 gives 14 and 30. The minutes may come out as high as 99, which MinutesOfDay refuses.
    return {number / 100, number % 100};
}

std::optional<int> ReadKeyword(const QString& word)
{
    if (word == u"NOW")
        return RvosGetNow().Minutes();
    if (word.size() < kMinKeywordLetters)
        return std::nullopt;
    // Three or more consecutive letters from anywhere in the keyword will do, so "night" is
    // midnight. That is 1440, the end of the day, not 0.
    if (kNoon.contains(word))
        return kNoonHour * kMinutesPerHour;
    return kMidnight.contains(word) ? std::optional(kMinutesPerDay) : std::nullopt;
}

// For two or more tokens.
std::optional<ClockReading> ReadClock(const Tokens& tokens)
{
    const std::optional<int> first = tokens[0].Number();
    if (!first) {
        if (tokens.count > 2 || AllDigits(tokens[0].text))
            return std::nullopt;
        return ClockReading{.word = tokens[1].text};
    }

    // Three digits or more hold the minutes too, as in "930 pm".
    ClockReading clock = tokens[0].text.size() > 2 ? SplitDigits(*first) : ClockReading{*first};
    const std::optional<int> minutes = tokens[1].Number();
    if (!minutes) {
        clock.word = tokens[1].text;
        return clock;
    }
    // A blank does not join hours and minutes, so "5 30" is no time.
    if (tokens[0].separator == u' ')
        return std::nullopt;
    clock.minutes = *minutes;
    // More tokens may follow the word, as in "9:30 p.m.".
    if (tokens.count == 3 || tokens[2].IsWord())
        clock.word = tokens[2].text;
    return clock;
}

std::optional<int> HourOfDay(const ClockReading& clock, bool clock24)
{
    if (!clock.word) {
        // Without a word, 1 to 6 are taken as afternoon hours on a 12-hour clock: "5" is 17:00,
        // but "7" is 7:00.
        const bool afternoon = !clock24 && clock.hours >= 1 && clock.hours <= kLastAfternoonHour;
        return afternoon ? clock.hours + kNoonHour : clock.hours;
    }

    const auto begins = [&](QStringView keyword) { return keyword.startsWith(*clock.word); };
    if (begins(kMidnight) || begins(kNoon)) {
        // Noon and midnight go with 12:00 alone, so "12:30 midnight" is refused.
        if (clock.hours != kNoonHour || clock.minutes != 0)
            return std::nullopt;
        return begins(kMidnight) ? kMidnightHour : kNoonHour;
    }
    // "12 am" is hour 0, whereas "12 midnight" is hour 24.
    if (begins(u"AM"))
        return clock.hours == kNoonHour ? 0 : clock.hours;
    // Hours from 12 up stay as they are, so "12 pm" is 12 and "15 pm" is 15.
    if (begins(u"PM"))
        return clock.hours < kNoonHour ? clock.hours + kNoonHour : clock.hours;
    return std::nullopt;
}

std::optional<int> MinutesOfDay(const ClockReading& clock, bool clock24)
{
    const std::optional<int> hour = HourOfDay(clock, clock24);
    // Checking the hour first also keeps the multiplication below from overflowing.
    if (!hour || *hour > kMidnightHour || clock.minutes >= kMinutesPerHour)
        return std::nullopt;
    const int minutes = *hour * kMinutesPerHour + clock.minutes;
    // "24:00" is 1440 and passes, "24:01" is refused.
    return minutes <= kMinutesPerDay ? std::optional(minutes) : std::nullopt;
}

} // namespace

std::optional<int> ReadTimeOfDay(QStringView text, const ParseOptions& options)
{
    const Tokens tokens = TokenizeText(text);
    if (!CheckSeparators(tokens, kTimeSeparators))
        return std::nullopt;

    if (tokens.count == 1) {
        const std::optional<int> number = tokens[0].Number();
        if (!number)
            return ReadKeyword(tokens[0].text);
        // The length of the text decides, not the value: "0030" is half past midnight, while "30"
        // is an hour out of range.
        const bool hasMinutes = text.size() == 3 || text.size() == 4;
        return MinutesOfDay(hasMinutes ? SplitDigits(*number) : ClockReading{*number}, options.clock24);
    }

    const std::optional<ClockReading> clock = ReadClock(tokens);
    return clock ? MinutesOfDay(*clock, options.clock24) : std::nullopt;
}

} // namespace free_text
