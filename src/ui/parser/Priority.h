// Priorities run from 0 (High) over 1..99, where A is 10, A1 is 11 and B is 20, to 100 (Low).
#pragma once

#include <QStringView>

#include <optional>

inline constexpr int kPriorityHigh = 0;
inline constexpr int kPriorityLow = 100;
inline constexpr int kPriorityNone = 255;

/// Whether a letter may be followed by the digit 0, as in "B0".
enum class ZeroDigit { Refused, Allowed };

/// Nothing when the text is no priority. An empty text is kPriorityNone.
std::optional<int> ParsePriority(QStringView text, ZeroDigit zeroDigit = ZeroDigit::Refused);
