// Dates, times, durations and lists as ASCII files spell them. One form is written, whatever the user's preferences;
// the forms that spreadsheets and people write are read too. A reading is nothing when the text is none of them.
#pragma once

#include "rvos/DateTime.h"

#include <QString>
#include <QStringList>

#include <optional>

/// "1995-07-19", or empty.
QString WriteAsciiDate(un_date_time date);
/// A time of day may follow the date. `dayFirst` settles what 3/4/1995 means.
std::optional<un_date_time> ReadAsciiDate(const QString& text, bool dayFirst);

/// "14:30", or empty.
QString WriteAsciiTime(int minutes);
/// Minutes since midnight, or un_date_time::kNoTime.
std::optional<int> ReadAsciiTime(const QString& text);

/// Whole minutes, from "90", "90 min", "1:30" or "1.5 hr".
std::optional<int> ReadAsciiDuration(const QString& text);

QString WriteAsciiDirection(bool incoming);
/// Whether the call is an incoming one.
std::optional<bool> ReadAsciiDirection(const QString& text);

/// Names with commas between them. A comma or backslash in a name has a backslash before it.
QString WriteAsciiList(const QStringList& names);
QStringList ReadAsciiList(QStringView text);
