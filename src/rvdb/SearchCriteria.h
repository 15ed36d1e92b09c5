// What a search asks for, as a plain value. An entry must meet every criterion.
#pragma once

#include "rvdb/EntryRecord.h"
#include "rvdb/KeyPhrase.h"

#include <QByteArray>

#include <array>
#include <cstdint>
#include <optional>

enum class BooleanOp { Or, And, Not };

/// A group stands for itself and its members. Unrestricted, only the entries are hidden that have
/// items and none of them in the user's default search.
struct WhoCatCriteria
{
    bool restricted = false;
    BooleanOp op = BooleanOp::Or;
    WhoCatSet selection; ///< counts only when restricted

    bool operator==(const WhoCatCriteria&) const = default;
};

/// The custom search form. Every filled field must match the whole of its field in an address,
/// whatever the case and accents, with * and ? as wildcards. The postal fields must all match in the
/// work address or all in the home address; e-mail and phone match in any row.
struct CustomQuery
{
    static constexpr int kMaxPhone = 19, kMaxExtension = 9, kMaxNote = 199;

    QString last;
    QString first;
    QString initial;
    QString salutation;
    QString title;
    QString company;
    QString email;
    QString nickname;
    un_date_time followUp; ///< the same day, when it has a date
    std::array<QString, 3> lines;
    QString city;
    QString state;
    QString zipFrom; ///< with zipTo an inclusive range; either alone is a pattern
    QString zipTo;
    QString country;
    QString phone; ///< punctuation is ignored, and the area code may be left out
    QString extension;
    QString note; ///< anywhere in the notes
    std::array<QString, kCustomFields> custom;

    bool IsEmpty() const;
    bool operator==(const CustomQuery&) const = default;
};

struct SearchCriteria
{
    static constexpr unsigned kAnyType = 0xFF, kAnyCallStatus = 0xFF, kAnyExpenseType = 0xFFFF;
    static constexpr int kAnyPriority = -1;

    unsigned entryTypeMask = kAnyType;          ///< bit n admits EntryType n
    unsigned callStatusMask = kAnyCallStatus;   ///< bit n admits calls of status n; other types pass
    unsigned expenseTypeMask = kAnyExpenseType; ///< likewise for expenses
    int priorityFrom = kAnyPriority;            ///< likewise for tasks
    int priorityTo = kAnyPriority;
    MNKeyPhrase keyPhrase; ///< restricts while it IsActive
    WhoCatCriteria categories;
    WhoCatCriteria assignees;
    bool customSearch = false; ///< whether `query` restricts; the form keeps its texts either way
    CustomQuery query;

    /// Whether anything is asked for at all.
    bool IsRestricted() const;

    QByteArray ToJson() const;
    static std::optional<SearchCriteria> FromJson(const QByteArray& json);
    bool operator==(const SearchCriteria&) const = default;
};
