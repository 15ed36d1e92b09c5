// The orders in which entries can be listed, and MNKey, a place in one of them.
#pragma once

#include "rvdb/EntryTypes.h"
#include "rvos/DateTime.h"

#include <QByteArray>
#include <QString>

#include <compare>
#include <cstdint>
#include <limits>

/// Texts sort without regard to case or accents; undated entries come last; ties go by id.
enum class IndexId {
    Date = 0,     ///< every entry, by date and time
    Modified = 1, ///< every entry, by last change
    Schedule = 2,
    NotePosition = 3,
    NoteDate = 4,
    Name = 5,     ///< addresses by last name, else first name, else company, else work zip code
    Company = 6,  ///< addresses by company, else as for Name
    FollowUp = 7, ///< addresses by follow-up date, then name
    Zip = 8,      ///< addresses by work zip code, else home zip code, then name
    OpenTasks = 9,
    FinishedTasks = 10,
    Messages = 12,
    CallDate = 15, ///< phone calls by date and time
};

/// A value that stays good for seeking after its entry has changed or gone. A new key is the lowest.
class MNKey
{
public:
    MNKey() = default;
    MNKey(std::int64_t number, QByteArray text, EntryId entry);

    static MNKey Highest();
    /// Just before the first entry whose sort text is not less than `text` (Name, Company, Zip).
    static MNKey FromText(const QString& text);
    /// Just before the first, or just after the last, entry of that day (the orders by date).
    static MNKey FromDate(un_date_time day);
    static MNKey FromDateReverse(un_date_time day);

    void Clear() { *this = {}; }
    void SetToHighest() { *this = Highest(); }
    bool IsLowest() const { return *this == MNKey{}; }

    /// The entry this is the key of; kNoEntry for a key made only to seek.
    EntryId Entry() const { return mEntry; }
    /// The upper-case text that the entry sorts by; empty in the orders by date.
    QString GetData() const;
    /// The date it sorts by; without a date for undated entries and in the orders by text.
    un_date_time GetDate() const;

    std::strong_ordering operator<=>(const MNKey& other) const;
    bool operator==(const MNKey& other) const = default;

private:
    std::int64_t mNumber = std::numeric_limits<std::int64_t>::min();
    QByteArray mText;
    EntryId mEntry = kNoEntry;
};
