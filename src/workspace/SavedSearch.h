// A view's section of the user's settings may name a search that is saved in the database.
#pragma once

#include <QString>

inline constexpr auto kSavedSearchKey = "Search";

/// Deletes the search that the section names, if any. To be called before the section is rewritten or deleted.
void ReleaseSavedSearch(const QString& viewSection);
