/*
 * Reads and changes single entries of an INI file kept as plain lines. Each call reads the whole
 * file again and keeps nothing, so edits made elsewhere count from the next call on. WriteString
 * changes or adds one entry and writes the other lines back in their order, comments included.
 */
#include "platform/WinIni.h"

#include "rvos/File.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

/// Where a key stands among the lines of the file, or where it would be added.
struct Place
{
    // Both are -1 while nothing is found. sectionEnd is the index just after the section's last
    // line that is not blank.
    qsizetype keyLine = -1;
    qsizetype sectionEnd = -1;
};

Status ReadLines(QStringList& lines)
{
    QByteArray bytes;
    const Status status = RvosReadFile(WinIni::Path(), bytes);
    // Trimming also drops the final line break, which would otherwise yield an empty last line.
    const QString text = QString::fromUtf8(bytes).remove(u'\r').trimmed();
    lines = text.isEmpty() ? QStringList() : text.split(u'\n');
    // A missing file counts as an empty one, so reads fall back and the first write can create it.
    return status == Status::NotFound ? Status::Ok : status;
}

bool IsSame(QStringView a, QStringView b)
{
    // Only `a`, the text from the file, is trimmed; `b` must come without blanks around it.
    return a.trimmed().compare(b, Qt::CaseInsensitive) == 0;
}

Place Locate(const QStringList& lines, QStringView section, QStringView key)
{
    Place place;
    bool inSection = false;
    // Stops at the first match, so of two equal keys the upper one counts.
    for (qsizetype i = 0; i < lines.size() && place.keyLine < 0; ++i) {
        const QString line = lines[i].trimmed();
        if (line.startsWith(u'['))
            inSection = IsSame(line.mid(1).section(u']', 0, 0), section);
        else if (inSection && line.contains(u'=') && IsSame(line.section(u'=', 0, 0), key))
            place.keyLine = i;
        // With "[ports]", "COM1=x", a blank line and "[fonts]", sectionEnd is 2, so a new key goes
        // above the blank line. The header counts too, which serves a section without keys.
        if (inSection && !line.isEmpty())
            place.sectionEnd = i + 1;
    }
    return place;
}

} // namespace

QString WinIni::Path()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/rvab/win.ini";
}

QString WinIni::GetString(QStringView section, QStringView key, const QString& fallback)
{
    QStringList lines;
    if (Failed(ReadLines(lines)))
        return fallback;
    const Place place = Locate(lines, section, key);
    // Takes all that follows the first equals sign: "a=b=c" gives "b=c".
    return place.keyLine < 0 ? fallback : lines[place.keyLine].section(u'=', 1).trimmed();
}

int WinIni::GetInt(QStringView section, QStringView key, int fallback)
{
    bool isNumber = false;
    // A missing key gives an empty text, which is no number, so it ends in the fallback just as a
    // malformed value does.
    const int value = GetString(section, key).toInt(&isNumber);
    return isNumber ? value : fallback;
}

QStringList WinIni::Keys(QStringView section)
{
    QStringList lines;
    if (Failed(ReadLines(lines)))
        return {};
    QStringList keys;
    bool inSection = false;
    // Keys come in file order, and repeated ones are repeated here.
    for (const QString& rawLine : lines) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(u'['))
            inSection = IsSame(line.mid(1).section(u']', 0, 0), section);
        else if (inSection && line.contains(u'=') && !line.startsWith(u';'))
            keys << line.section(u'=', 0, 0).trimmed();
    }
    return keys;
}

Status WinIni::WriteString(QStringView section, QStringView key, const QString& value)
{
    // A line break would split the entry and leave its rest as a line of its own.
    if (value.contains(u'\n') || value.contains(u'\r'))
        return Status::BadArgument;
    QStringList lines;
    // Going on after a failed read would replace the whole file by this one entry.
    if (const Status status = ReadLines(lines); Failed(status))
        return status;

    const QString line = key.toString() + u'=' + value;
    if (const Place place = Locate(lines, section, key); place.keyLine >= 0)
        lines[place.keyLine] = line;
    else if (place.sectionEnd >= 0)
        lines.insert(place.sectionEnd, line);
    else
        lines << QString("[%1]").arg(section) << line;

    QDir().mkpath(QFileInfo(Path()).path());
    return RvosReplaceFile(Path(), (lines.join(u'\n') + u'\n').toUtf8());
}
