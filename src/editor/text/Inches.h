// The tab and wrap widths of a note are kept in hundredths of an inch. This converts, writes and reads them.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

/// A stored tab width of 0 stands for a quarter of an inch.
int EffectiveTabWidth(int hundredths);

int HundredthsToUnits(int hundredths, int unitsPerInch);
int UnitsToHundredths(int units, int unitsPerInch);

/// Inches with two decimals: 250 is "2.50".
QString FormatInches(int hundredths);

/// Accepts digits with at most one point, and drops decimals beyond the second. An empty text is 0.
std::optional<int> ParseInches(QStringView text);
