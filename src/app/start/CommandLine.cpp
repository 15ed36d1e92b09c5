/*
 * Sorts the arguments into switches, which start with / or -, and the user's name. The first other
 * argument is the name, and later ones are ignored.
 */
#include "app/start/CommandLine.h"

#include <QFileInfo>

namespace {

constexpr qsizetype kMaxNameLength = 8;
constexpr QStringView kDefaultUser = u"Public";
constexpr QStringView kQuitSwitch = u"dbnmh:";

DatabaseLocation LocateDatabase(const QString& file)
{
    const QFileInfo info(file);
    QString path = info.absolutePath();
    // The root folder already ends in a slash.
    if (!path.endsWith('/'))
        path += '/';
    // Drops the last extension, then cuts to eight characters: /data/Customers.dat gives the name
    // Customer.
    return {path, info.completeBaseName().left(kMaxNameLength)};
}

void ApplySwitch(const QString& text, CommandLine& line)
{
    // What follows the colon must be a number other than 0; text that is no number counts as 0.
    if (text.startsWith(kQuitSwitch))
        line.quitAfterStartup = text.mid(kQuitSwitch.size()).toInt() != 0;
    else if (text.startsWith('x', Qt::CaseInsensitive) && text.size() > 1)
        line.startDatabase = LocateDatabase(text.mid(1));
}

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments)
{
    CommandLine line;
    for (const QString& argument : arguments) {
        if (argument.startsWith('/') || argument.startsWith('-'))
            ApplySwitch(argument.mid(1), line);
        else if (line.userName.isEmpty())
            line.userName = argument.left(kMaxNameLength);
    }
    if (line.userName.isEmpty()) {
        line.userName = kDefaultUser.toString();
        line.isDefaultUser = true;
    }
    return line;
}
