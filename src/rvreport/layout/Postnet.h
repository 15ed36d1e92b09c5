// The POSTNET bar code of a United States zip code.
#pragma once

#include <QRect>
#include <QString>

#include <vector>

class ReportPage;

inline constexpr int kPostnetHeight = 125;

/// True for each tall bar. Empty unless the text is a zip code of 5, 9 or 11 digits.
std::vector<bool> PostnetBars(const QString& zip);

/// Draws the code with its top left corner at `at`, or further left to stay inside `room`. Where the whole code is too
/// wide for that, it draws the code of the first five digits.
void AddPostnet(ReportPage& page, QPoint at, const QRect& room, const QString& zip);
