/*
 * Finds the custom field for a key field by name or by taking the first free one; new names are
 * set in `names`, which the caller must write.
 */
#include "admin/translate/KeyFields.h"

#include "rvdb/labels/Labels.h"

#include <algorithm>

std::optional<int> FirstFreeCustomField(const MNCustomFields& names, const KeyAssignment& earlier)
{
    for (int field = 0; field < kCustomFields; ++field) {
        // Both tests are needed: a field taken as unused stays without a name, so the names alone
        // would offer it again. If fields 0 and 1 have no name and 0 is in `earlier`, the answer
        // is 1.
        if (!names.HasName(EntryType::Address, field) && std::ranges::count(earlier, std::optional(field)) == 0)
            return field;
    }
    return std::nullopt;
}

std::optional<int> ResolveCustomField(const KeyFieldChoice& choice, MNCustomFields& names, const KeyAssignment& earlier)
{
    if (choice.kind == KeyFieldChoice::Kind::DoNotAdd)
        return std::nullopt;
    const std::optional<int> free = FirstFreeCustomField(names, earlier);
    if (choice.kind == KeyFieldChoice::Kind::Unused)
        return free;

    for (int field = 0; field < kCustomFields; ++field) {
        if (names.HasName(EntryType::Address, field) && names.GetName(EntryType::Address, field) == choice.name)
            return field;
    }
    if (free && !choice.name.trimmed().isEmpty())
        names.SetName(EntryType::Address, *free, choice.name);
    // A blank name takes the free field without naming it. When no field is free, an unknown name
    // ends as no field.
    return free;
}
