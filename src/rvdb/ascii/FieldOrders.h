// The columns of an ASCII file: which fields of each type of entry make up a line, and in which order.
#pragma once

#include "rvdb/EntryTypes.h"
#include "rvdb/FieldKind.h"

#include <QString>

#include <array>

/// The types of entry that ASCII files hold.
inline constexpr std::array kAsciiTypes{EntryType::Address, EntryType::PhoneCall};

/// What the Type field says: "Address" or "Phone Call".
QString AsciiTypeName(EntryType type);

class FieldOrders
{
public:
    /// What the dialogs offer until the user arranges something else.
    static FieldOrders Defaults();

    FieldOrder& operator[](EntryType type) { return mOrders[static_cast<int>(type)]; }
    const FieldOrder& operator[](EntryType type) const { return mOrders[static_cast<int>(type)]; }

private:
    std::array<FieldOrder, kStoredEntryTypes> mOrders;
};
