// The program's arguments: rvab [USER] [-xPATH/NAME] [/dbnmh:1]
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

/// Where a database lies.
struct DatabaseLocation
{
    QString path; ///< ends in a separator
    QString name;

    bool operator==(const DatabaseLocation&) const = default;
};

struct CommandLine
{
    QString userName;
    bool isDefaultUser = false;                    ///< no name was given
    std::optional<DatabaseLocation> startDatabase; ///< tried before the remembered ones
    bool quitAfterStartup = false;
};

/// `arguments` are those after the program's name.
CommandLine ParseCommandLine(const QStringList& arguments);
