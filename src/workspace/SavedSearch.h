// A view's section of the user's settings names its type, and may name a search that is saved in the database.
#pragma once

#include <QString>

inline constexpr auto kViewTypeKey = "Type";
inline constexpr auto kSavedSearchKey = "Search";

/// Deletes the search that the section names, if any. To be called before the section is rewritten or deleted.
void ReleaseSavedSearch(const QString& viewSection);
