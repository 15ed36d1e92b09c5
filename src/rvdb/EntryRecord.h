// The content of one entry, as a plain value. MNEntry reads and writes it; lengths are in
// characters, and Write cuts what is longer.
#pragma once

#include "rvdb/EntryTypes.h"
#include "rvdb/format/PhoneNumber.h"
#include "rvdb/schedule/Recurrence.h"
#include "rvdb/whocat/WhoCatSet.h"
#include "rvos/DateTime.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

struct PostalAddress
{
    static constexpr int kMaxLine = 39, kMaxCity = 24, kMaxState = 15, kMaxZip = 10;
    static constexpr int kMaxCountry = 24;

    std::array<QString, 3> lines;
    QString city;
    QString state;
    QString zip;
    QString country;

    bool IsEmpty() const { return *this == PostalAddress{}; }
    bool operator==(const PostalAddress&) const = default;
};

inline constexpr int kEmailRows = 4;

struct EmailRow
{
    static constexpr int kMaxDescription = 25, kMaxAddress = 100;

    QString description;
    QString address;

    bool operator==(const EmailRow&) const = default;
};

/// A missing name is an empty text.
struct AddressFields
{
    static constexpr int kMaxLast = 39, kMaxFirst = 29, kMaxInitial = 2, kMaxSalutation = 19;
    static constexpr int kMaxNickname = 19, kMaxTitle = 39, kMaxCompany = 59;
    static constexpr int kBuiltInFormat = 1;

    QString last;
    QString first;
    QString initial;
    QString salutation; ///< Mr/Ms
    QString nickname;
    QString title;
    QString company;
    int formatId = kBuiltInFormat;
    PostalAddress work;
    PostalAddress home;
    std::array<EmailRow, kEmailRows> emails;
    std::array<PhoneRow, kPhoneRows> phones;

    bool operator==(const AddressFields&) const = default;
};

struct CallFields
{
    static constexpr int kMaxParty = 49;
    static constexpr int kStatuses = 8;

    QString party; ///< To/From
    PhoneRow phone;
    int minutes = 0;
    int status = 0; ///< index of the call-status label
    bool incoming = false;

    bool operator==(const CallFields&) const = default;
};

enum class MessageStatus { Unread, Read, Outgoing };

/// What the types that this program only shows have beyond the common fields.
struct OtherFields
{
    static constexpr int kMaxSubject = 49;

    QString subject;    ///< of a message; the description of an expense
    un_date_time until; ///< when a task was finished, or a schedule entry ends
    int priority = 0;
    int amount = 0; ///< in thousandths
    int expenseType = 0;
    bool submitted = false;
    MessageStatus messageStatus = MessageStatus::Unread;

    bool operator==(const OtherFields&) const = default;
};

struct EntryNotes
{
    static constexpr int kMaxText = 61378;
    static constexpr int kMaxSummary = 1023; ///< what a summary read delivers
    static constexpr int kWrapToWindow = 0x7FFF;

    QString text; ///< lines end in LF
    int position = 0;
    int tabWidth = 0;              ///< in 1/100 inch; 0 stands for the default of 25
    int wrapWidth = kWrapToWindow; ///< in 1/100 inch

    QString FirstLine() const { return text.section(u'\n', 0, 0).left(kMaxSummary); }
    bool operator==(const EntryNotes&) const = default;
};

struct MNAttachment
{
    static constexpr int kShowNormally = 5;

    QString fileName;
    QString command; ///< the program that opens it; empty for the desktop's choice
    QString parameters;
    int showCommand = kShowNormally;
    int flag = 0;

    bool operator==(const MNAttachment&) const = default;
};

struct MNAttachmentList : std::vector<MNAttachment>
{
    static constexpr int kMaxStoredSize = 8192;

    using vector::vector;
    int GetStoredSize() const;
};

enum class Audience { Private, Listed, Everyone };

/// Who besides the owner has a right. `listed` holds shared assignee names (users, by their user
/// number) and shared assignee groups, and counts only for Audience::Listed.
struct Permission
{
    Audience audience = Audience::Private;
    WhoCatSet listed;

    bool operator==(const Permission&) const = default;
};

struct EntryRights
{
    Permission view;
    Permission modify; ///< includes viewing
    bool modifiersMayDelete = false;

    bool IsShared() const { return view.audience != Audience::Private || modify.audience != Audience::Private; }
    bool operator==(const EntryRights&) const = default;
};

struct AdvanceNotice
{
    int count = 0; ///< 0 for none
    int unit = 0;

    bool IsSet() const { return count > 0; }
    bool operator==(const AdvanceNotice&) const = default;
};

/// The stop watch of an entry, in tenths of a minute. Stopped, it has counted first + second;
/// running, (now - start) - first + second.
struct EntryTiming
{
    un_date_time start;
    int firstElapsed = 0;
    int secondElapsed = 0;
    bool stopped = false;

    bool operator==(const EntryTiming&) const = default;
};

inline constexpr int kCustomFields = 12;
inline constexpr int kMaxCustomField = 40;

struct EntryRecord
{
    EntryId id = kNoEntry; ///< until it is first written
    EntryType type = EntryType::Address;
    UserNumber owner = kNonMember;

    /// The follow-up date of an address, which may have none; the date and time of a call. For a
    /// recurring entry, the occurrence that is due.
    un_date_time date;
    un_date_time alarm; ///< set when it has a time of day; Write moves it to the entry's date
    AdvanceNotice advanceNotice;
    RecurrenceRule recurrence;
    un_date_time created;
    un_date_time modified;
    bool neverPurge = false;
    bool finished = false;

    EntryRights rights;
    WhoCatSet assignees;  ///< its personal items are the owner's
    WhoCatSet categories; ///< likewise
    WhoCatSet mailTo;

    AddressFields address; ///< for EntryType::Address
    CallFields call;       ///< for EntryType::PhoneCall
    OtherFields other;
    EntryTiming timing;
    std::array<QString, kCustomFields> custom;
    MNAttachmentList attachments;
    EntryNotes notes;

    bool IsStored() const { return id > kNoEntry; }
    bool IsAddress() const { return type == EntryType::Address; }
    bool IsPhoneCall() const { return type == EntryType::PhoneCall; }
    bool IsRecurring() const { return recurrence.IsRecurring(); }
    bool HasAlarm() const { return alarm.HasTime(); }
    bool operator==(const EntryRecord&) const = default;
};
