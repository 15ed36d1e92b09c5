// What the database dialog shows of the file system: its places, and the folders and databases in a folder.
// Every folder's path ends in '/'.
#pragma once

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

struct Place
{
    QString name;
    QString root;
};

/// The installation's own folder for databases, the user's home, the mounted volumes, and the root.
std::vector<Place> ListPlaces(const QString& databasesFolder);

/// The index of the innermost place that holds the folder.
int FindPlace(std::span<const Place> places, const QString& folder);

QString AsFolderPath(const QString& path);

/// ".." unless it is the root, then the folders inside it, the hidden ones last.
QStringList ListFolders(const QString& folder);

/// The names of the databases in it, as their files spell them.
QStringList ListDatabases(const QString& folder);
