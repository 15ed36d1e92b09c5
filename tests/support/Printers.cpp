/*
 * GoogleTest finds these overloads by argument-dependent lookup when it prints a value.
 */
#include "support/Printers.h"

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(Status status, std::ostream* out)
{
    *out << "status " << static_cast<int>(status);
    // A status that is no failure shows its number alone.
    if (Failed(status))
        *out << " (" << StatusText(status).toStdString() << ')';
}

void PrintTo(un_date_time date, std::ostream* out)
{
    *out << date.Year() << '-' << date.Month() << '-' << date.Day() << " at minute " << date.Minutes();
}
