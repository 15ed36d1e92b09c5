// The small value types by which entries and users are named everywhere.
#pragma once

#include <cstdint>

/// Identifies a stored entry for good: the ids of deleted entries are never given out again.
using EntryId = std::int32_t;
inline constexpr EntryId kNoEntry = 0;

enum class EntryType : std::uint8_t {
    Schedule = 0,
    Task = 1,
    Event = 2,
    Address = 3,
    Note = 4,
    Message = 5,
    PhoneCall = 6,
    Expense = 7,
    Multiple = 8, ///< only the template of a Multiple Modify; never stored
};
inline constexpr int kStoredEntryTypes = 8;

/// Groups of entries that the engine can name without reading a record. The values below
/// kStoredEntryTypes stand for the entry types: see KindOf.
enum class EntryKind {
    Any = kStoredEntryTypes,
    IncomingCalls,
    OutgoingCalls,
    Recurring,
    Finished,
    UnreadMessages,
    ReadMessages,
    OutgoingMessages,
    SubmittedExpenses,
    UnsubmittedExpenses,
};

constexpr EntryKind KindOf(EntryType type)
{
    return static_cast<EntryKind>(type);
}

/// A user's number within one database, which is also the number of the shared assignee name that
/// stands for the user. It is not the user's index in the installation's user table.
using UserNumber = int;
inline constexpr UserNumber kNonMember = 2046; ///< also the owner of what non-members add ("Public")
inline constexpr int kMaxMembers = 256;
