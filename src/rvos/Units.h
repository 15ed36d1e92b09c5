// The units in which lengths of time and lengths on paper are counted.
#pragma once

inline constexpr int kTenthsPerMinute = 10;
inline constexpr int kMonthsPerYear = 12;

inline constexpr int kMilsPerInch = 1000;
inline constexpr int kPointsPerInch = 72;
inline constexpr double kMillimetersPerInch = 25.4;
