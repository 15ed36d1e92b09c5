// The rule by which an entry recurs, and the days on which it does.
#pragma once

#include "rvos/DateTime.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>

#include <optional>
#include <set>

struct MNSysUserInfo;

/// In the order of the "Interval" list, after None.
enum class RecurrencePattern {
    None = -1,
    Daily,
    Weekly,           ///< weekdays
    BiWeekly,         ///< weekdays, weekParity
    MonthlyDate,      ///< day 1..31; a month that is too short has it on its last day
    MonthlyWeekday,   ///< occurrence 1..4, weekday
    QuarterlyDate,    ///< day 1..90
    QuarterlyWeekday, ///< occurrence 1..12, weekday
    YearlyDate,       ///< day, month; 29 February is the 28th in other years
    YearlyWeekday,    ///< occurrence 1..4, weekday, month
};

/// What a rule's days depend on besides the rule.
struct RecurrenceCalendar
{
    WeekStart weekStart = WeekStart::Sunday;
    int quarterStart = 101; ///< month x 100 + day
};

struct RecurrenceRule
{
    static constexpr int kLast = 99; ///< as a day or an occurrence
    static constexpr int kEveryWeekday = 127;
    static constexpr un_date_time kNoStart{kFirstYear, 1, 1, 0};
    static constexpr un_date_time kNever{kLastYear, 12, 31, kMinutesPerDay};

    RecurrencePattern pattern = RecurrencePattern::None;
    int weekdays = 0;   ///< bit 0 Sunday ... bit 6 Saturday
    int weekParity = 0; ///< RvosGetWeekParity of the weeks in which it occurs
    int day = 1;        ///< of the month or quarter, or kLast
    int occurrence = 1; ///< of the weekday, or kLast
    int weekday = 1;    ///< 1 Sunday ... 7 Saturday
    int month = 1;
    un_date_time start;       ///< the first day; a rule without one is not in force
    un_date_time end;         ///< the last day; without one it never ends
    std::set<QDate> excluded; ///< occurrences that were deleted or detached

    /// Bits of the stored form that belong to the entry and are carried through unchanged: bits 0-10 of its first
    /// word, then bits 0-1 of its second as bits 11-12.
    int entryBits = 0;
    /// The detail field of a Daily or Weekly rule, which these patterns leave as it was.
    int keptDetail = 0;

    bool IsRecurring() const;
    bool OccursOn(un_date_time date, const RecurrenceCalendar& calendar) const;
    /// The first occurrence on or after the day of `from`, with the time of day of `from`.
    std::optional<un_date_time> NextOccurrence(un_date_time from, const RecurrenceCalendar& calendar) const;
    void Exclude(un_date_time date) { excluded.insert(date.ToQDate()); }

    /// The detail field of the stored form: the parity of Bi-Weekly, a weekday or a month, or the one that was kept.
    int DetailField() const;
    /// No pattern and no days, with what the stored form holds besides still there.
    RecurrenceRule Ended() const;
    /// No pattern, with the days and exclusions as well: what a rule that is not in force keeps.
    RecurrenceRule Kept() const;

    /// "Every Mon, Wed", "Last Friday of every November": at most 59 characters.
    QString Describe(const MNSysUserInfo& preferences) const;

    /// The stored form. It keeps only the fields that the pattern uses, and Weekly on all seven days comes back as
    /// Daily. A rule that is not in force is stored without a pattern, and only while it keeps anything: its entry
    /// bits, its detail field, its days without their years or its exclusions. A rule stored without entry bits or a
    /// kept detail reads as it did before these were carried.
    QByteArray ToBytes() const;
    static RecurrenceRule FromBytes(QByteArrayView bytes);

    friend bool operator==(const RecurrenceRule&, const RecurrenceRule&) = default;
};
