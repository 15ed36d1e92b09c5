/*
 * Converts single field values to text and back. Each writer has one spelling, while the readers
 * of dates, times and durations ignore case and outer blanks and must match a whole pattern before
 * they compute anything. The date reader passes a trailing time on to ReadAsciiTime, so times
 * follow the same rules in both. An absent value differs from an unreadable one: it reads as an
 * empty date, kNoTime or zero minutes, and not as std::nullopt.
 */
#include "rvdb/ascii/AsciiValues.h"

#include "rvos/Units.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

constexpr int kHalfDay = 12;
constexpr qsizetype kFullYearDigits = 4;
constexpr int kCenturyPivot = 50; // 49 is 2049, and 50 is 1950

QRegularExpression Whole(const QString& pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern), QRegularExpression::CaseInsensitiveOption);
}

bool Says(const QString& text, QStringView word)
{
    return QStringView(text).trimmed().compare(word, Qt::CaseInsensitive) == 0;
}

bool SaysNothing(const QString& text)
{
    return Says(text, u"") || Says(text, u"None");
}

/// From its number, or from at least three letters of its English name; 0 for anything else.
int MonthOf(const QString& text)
{
    // Shorter texts skip the names, as "ma" would fit both March and May. Letters that name no
    // month become 0 in toInt, which makes the date invalid.
    for (int month = 1; month <= kMonthsPerYear && text.size() >= 3; ++month) {
        if (QLocale::c().monthName(month).startsWith(text, Qt::CaseInsensitive))
            return month;
    }
    return text.toInt();
}

int YearOf(const QString& text)
{
    const int year = text.toInt();
    return text.size() != 2 ? year : year + (year < kCenturyPivot ? 2000 : 1900);
}

} // namespace

QString WriteAsciiDate(un_date_time date)
{
    return date.HasDate() ? QString::asprintf("%04d-%02d-%02d", date.Year(), date.Month(), date.Day()) : QString();
}

std::optional<un_date_time> ReadAsciiDate(const QString& text, bool dayFirst)
{
    static const QRegularExpression form =
        Whole(R"((\d{1,4}|[a-z]{3,9})([-/. ]) ?(\d{1,2}|[a-z]{3,9})[-/., ] ?(\d{1,4})(?:[ T](.+))?)");
    if (SaysNothing(text))
        return un_date_time();
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;

    const QString first = match.captured(1);
    const QString second = match.captured(3);
    const QString third = match.captured(4);
    QDate day;
    // Four leading digits are a year. Otherwise a dot, or a month name in second place, puts the
    // day first whatever `dayFirst` says: "19.7.95" is 19 July 1995, while 3/4/1995 is 4 March
    // unless `dayFirst` is set.
    if (first.front().isDigit() && first.size() == kFullYearDigits)
        day = QDate(first.toInt(), MonthOf(second), third.toInt());
    else if (first.front().isDigit() && (dayFirst || second.front().isLetter() || match.captured(2) == u"."))
        day = QDate(YearOf(third), MonthOf(second), first.toInt());
    else
        day = QDate(YearOf(third), MonthOf(first), second.toInt());

    // With no time in the text the capture is empty and reads as kNoTime. A time that cannot be
    // read spoils the whole value.
    const std::optional<int> minutes = ReadAsciiTime(match.captured(5));
    if (!minutes || !day.isValid() || day.year() < kFirstYear || day.year() > kLastYear)
        return std::nullopt;
    return un_date_time(day, *minutes);
}

QString WriteAsciiTime(int minutes)
{
    if (minutes == un_date_time::kNoTime)
        return {};
    return QString::asprintf("%02d:%02d", minutes / kMinutesPerHour, minutes % kMinutesPerHour);
}

std::optional<int> ReadAsciiTime(const QString& text)
{
    static const QRegularExpression form = Whole(R"((\d{1,2})(?::([0-5]\d)(?::[0-5]\d)?)? ?(?:([ap])\.?m?\.?)?)");
    if (SaysNothing(text))
        return un_date_time::kNoTime;
    // The end of the day, 1440, just as "24:00" is; "12 am" gives 0 instead.
    if (Says(text, u"Midnight"))
        return kMinutesPerDay;
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;

    int hour = match.captured(1).toInt();
    if (const QString half = match.captured(3); !half.isEmpty()) {
        if (hour < 1 || hour > kHalfDay)
            return std::nullopt;
        // Twelve counts as 0 before the half day is added, so 12 pm is hour 12 and 2 pm is hour
        // 14.
        hour = hour % kHalfDay + (Says(half, u"p") ? kHalfDay : 0);
    }
    const int minutes = hour * kMinutesPerHour + match.captured(2).toInt();
    return minutes <= kMinutesPerDay ? std::optional(minutes) : std::nullopt;
}

std::optional<int> ReadAsciiDuration(const QString& text)
{
    static const QRegularExpression clock = Whole(R"((\d{1,5}):([0-5]\d)(?::[0-5]\d)?(?: ?h(?:rs?|ours?)?)?)");
    static const QRegularExpression number = Whole(R"((\d{1,7}(?:\.\d+)?) ?(?:(h(?:rs?|ours?)?)|m(?:in(?:ute)?s?)?)?)");
    if (SaysNothing(text))
        return 0;
    if (const QRegularExpressionMatch match = number.match(text.trimmed()); match.hasMatch()) {
        // The second group is filled only by a unit of hours: "1.5 hr" is 90 minutes, and so is a
        // bare "90". Fractions of a minute are rounded, and seven digits of hours still fit an
        // int.
        const int unit = match.hasCaptured(2) ? kMinutesPerHour : 1;
        return static_cast<int>(std::lround(match.captured(1).toDouble() * unit));
    }
    if (const QRegularExpressionMatch match = clock.match(text.trimmed()); match.hasMatch())
        return match.captured(1).toInt() * kMinutesPerHour + match.captured(2).toInt();
    return std::nullopt;
}

QString WriteAsciiDirection(bool incoming)
{
    return incoming ? QStringLiteral("Incoming") : QStringLiteral("Outgoing");
}

std::optional<bool> ReadAsciiDirection(const QString& text)
{
    // The beginning of a word is enough, such as "in". An empty text begins both words and so
    // reads as outgoing, which is tried first.
    for (const bool incoming : {false, true}) {
        if (WriteAsciiDirection(incoming).startsWith(text.trimmed(), Qt::CaseInsensitive))
            return incoming;
    }
    return std::nullopt;
}

QString WriteAsciiList(const QStringList& names)
{
    QString list;
    for (const QString& name : names) {
        if (!list.isEmpty())
            list += u", ";
        for (const QChar c : name) {
            if (c == u',' || c == u'\\')
                list += u'\\';
            list += c;
        }
    }
    return list;
}

QStringList ReadAsciiList(QStringView text)
{
    QStringList names(1);
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == u',') {
            names.emplaceBack();
            continue;
        }
        // A backslash is dropped only before a comma or another backslash; elsewhere it belongs to
        // the name. Taking the pair in one step keeps an escaped comma from ending the name.
        if (const QStringView rest = text.sliced(at); rest.startsWith(u"\\,") || rest.startsWith(u"\\\\"))
            ++at;
        names.back() += text[at];
    }
    for (QString& name : names)
        name = name.trimmed();
    // Drops what doubled or trailing commas leave behind, and the one empty name that an empty
    // text starts with.
    names.removeAll(QString());
    return names;
}
