// How one entry of the address book or the phone book is set in a column.
#pragma once

#include "rvreport/sheets/ReportPage.h"

#include <vector>

/// One line of an entry. An entry that is longer than a column is split between rows.
struct BookRow
{
    ReportPage content;
    int height = 0;
};

using BookRows = std::vector<BookRow>;

BookRows SetAddressEntry(const ReportItem& item, const LayoutOptions& options, FontSet& fonts, int width);
BookRows SetPhoneEntry(const ReportItem& item, const LayoutOptions& options, FontSet& fonts, int width);

/// The word that the entry is sorted by, for the running head.
QString GuideWord(const ReportItem& item, SortBy sortBy);
/// The heading of the section that the entry belongs to: a letter, a zip code's first digit or a month.
QString SectionOf(const ReportItem& item, SortBy sortBy);
