// Numbers every field of an entry that can be exported, imported or printed in a column.
#pragma once

#include <optional>
#include <vector>

enum class FieldKind : int {
    Type,
    Date,
    AlarmTime,
    AdvanceNotice,
    BeginTime,
    EndTime,
    DateFinished,
    Priority,
    ElapsedTime,
    StartDate,
    StartTime,
    LastName,
    FirstName,
    Initial,
    MrMrs,
    NickName,
    Title,
    Organization,
    WorkAddress1,
    WorkAddress2,
    WorkAddress3,
    WorkCity,
    WorkState,
    WorkZip,
    WorkCountry,
    HomeAddress1,
    HomeAddress2,
    HomeAddress3,
    HomeCity,
    HomeState,
    HomeZip,
    HomeCountry,
    EMailAddress, ///< all of them together
    FirstEMail,
    LastEMail = FirstEMail + 3,
    FirstPhone,
    LastPhone = FirstPhone + 5,
    FromTo,
    NameCompany,
    WorkAddress, ///< the whole address
    HomeAddress,
    Phone, ///< a call's number, or all the numbers of an address
    Amount,
    Status,
    Submitted,
    CallOrExpenseType,
    Subject,
    Location,
    With,
    Purpose,
    Mileage,
    MileageRate,
    From,
    Addressee,
    Assignee,
    Category,
    Text,
    CustomField, ///< all of them together
    FirstCustom,
    LastCustom = FirstCustom + 11,
    FirstExtension,
    LastExtension = FirstExtension + 5,
    Unnamed,
};

inline constexpr int kFieldKinds = 83;
static_assert(static_cast<int>(FieldKind::Unnamed) == kFieldKinds - 1);

/// Fields in the order in which the user wants them.
using FieldOrder = std::vector<FieldKind>;

/// Consecutive kinds, such as the six phone numbers.
struct FieldRange
{
    FieldKind first;
    FieldKind last;

    constexpr int Count() const { return static_cast<int>(last) - static_cast<int>(first) + 1; }
    constexpr FieldKind At(int index) const { return FieldKind{static_cast<int>(first) + index}; }

    /// Counted from 0; nothing for a kind outside the range.
    constexpr std::optional<int> IndexOf(FieldKind kind) const
    {
        if (kind < first || kind > last)
            return std::nullopt;
        return static_cast<int>(kind) - static_cast<int>(first);
    }
};

inline constexpr FieldRange kAllFields{FieldKind::Type, FieldKind::Unnamed};
inline constexpr FieldRange kEMailFields{FieldKind::FirstEMail, FieldKind::LastEMail};
inline constexpr FieldRange kPhoneFields{FieldKind::FirstPhone, FieldKind::LastPhone};
inline constexpr FieldRange kCustomFieldKinds{FieldKind::FirstCustom, FieldKind::LastCustom};
inline constexpr FieldRange kExtensionFields{FieldKind::FirstExtension, FieldKind::LastExtension};
