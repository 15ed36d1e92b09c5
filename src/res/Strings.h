// The string table. Each file of res/strings/ holds one StringTable.
#pragma once

#include "res/Ids.h"
#include "res/Registry.h"

#include <QString>
#include <QStringList>

#include <concepts>
#include <initializer_list>

/// Adds its rows to the string table: `const StringTable kStrings{{Str::Yes, "&Yes"}, ...};`
struct StringTable
{
    StringTable(std::initializer_list<std::pair<StrId, const char*>> rows);
};

const Registry<StrId, const char*>& AllStrings();

/// The text of that id; empty when there is none.
QString LoadString(StrId id);

/// Replaces each of %s, %d, %u, %ld and %lu in turn by the next value, and %% by a per cent sign.
QString FillPlaceholders(QStringView pattern, const QStringList& values);

inline QString PlaceholderText(const QString& value)
{
    return value;
}

QString PlaceholderText(std::integral auto value)
{
    return QString::number(value);
}

/// The text of that id with its placeholders filled by texts and whole numbers.
template <typename... Values>
QString FormatString(StrId id, const Values&... values)
{
    return FillPlaceholders(LoadString(id), {PlaceholderText(values)...});
}

/// A caption as it is read: without the & of its mnemonic, and with && as &.
QString WithoutMnemonic(QStringView caption);
