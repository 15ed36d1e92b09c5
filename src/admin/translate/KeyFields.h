// Key fields are the fields of an older file for which an address has no place of its own. Before a translation each
// is given one of the twelve custom fields, or none.
#pragma once

#include <QString>

#include <optional>
#include <vector>

class MNCustomFields;

/// The custom field of each key field.
using KeyAssignment = std::vector<std::optional<int>>;

struct KeyFieldChoice
{
    enum class Kind { ByName, DoNotAdd, Unused };

    Kind kind = Kind::ByName;
    QString name;
};

/// The first custom field of addresses that has no name and that no earlier key field has taken.
std::optional<int> FirstFreeCustomField(const MNCustomFields& names, const KeyAssignment& earlier);

/// The custom field that the choice stands for. A name that no field has yet is given to the first free one.
std::optional<int> ResolveCustomField(const KeyFieldChoice& choice, MNCustomFields& names,
                                      const KeyAssignment& earlier);
