/*
 * Turns the file system into the lists that the database dialog shows. AsFolderPath gives folders
 * their closing slash, and FindPlace relies on it when it compares paths by their beginnings.
 * ListFolders and ListDatabases read the disk anew on each call.
 */
#include "admin/database/Places.h"

#include "admin/database/DatabaseNameEdit.h"
#include "res/Strings.h"
#include "res/ids/Databases.h"
#include "rvdb/Database.h"

#include <QDir>
#include <QStorageInfo>

#include <algorithm>

namespace {

constexpr QDir::SortFlags kByName = QDir::Name | QDir::IgnoreCase;

/// A disk or a share, as opposed to the system's own mounts.
bool HoldsUsersFiles(const QStorageInfo& volume)
{
    const QByteArray device = volume.device();
    // Accepts devices such as "/dev/sda1", "//server/share" and "server:/export", and passes over
    // "tmpfs" or "proc". The root volume is left out below because ListPlaces adds the root
    // itself.
    const bool isDiskOrShare = device.startsWith("/dev/") || device.startsWith("//") || device.contains(':');
    return isDiskOrShare && !volume.isRoot() && volume.fileSystemType() != "squashfs" &&
           !volume.rootPath().startsWith(u"/boot") && QFileInfo(volume.rootPath()).isDir();
}

} // namespace

std::vector<Place> ListPlaces(const QString& databasesFolder)
{
    std::vector<Place> places{{LoadString(Str::DatabasesPlace), AsFolderPath(databasesFolder)},
                              {LoadString(Str::HomePlace), AsFolderPath(QDir::homePath())}};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (HoldsUsersFiles(volume))
            places.push_back({volume.displayName(), AsFolderPath(volume.rootPath())});
    }
    places.push_back({LoadString(Str::RootPlace), QDir::rootPath()});
    return places;
}

int FindPlace(std::span<const Place> places, const QString& folder)
{
    // The longest matching root wins: for "/home/user/data/", the root "/" scores 1 and
    // "/home/user/" scores 11. The closing slash keeps "/home/user2/" from matching the latter. On
    // a tie the earlier place is taken. The list must not be empty.
    const auto depth = [&](const Place& place) { return folder.startsWith(place.root) ? place.root.size() : 0; };
    return static_cast<int>(std::ranges::max_element(places, {}, depth) - places.begin());
}

QString AsFolderPath(const QString& path)
{
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    // The root is already "/" after cleaning and must not become "//".
    return clean.endsWith(u'/') ? clean : clean + u'/';
}

QStringList ListFolders(const QString& folder)
{
    const QDir directory(folder);
    QStringList names = directory.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, kByName);
    // Stable, so both the visible and the hidden names stay sorted.
    std::ranges::stable_partition(names, [](const QString& name) { return !name.startsWith(u'.'); });
    if (!directory.isRoot())
        names.prepend(QStringLiteral(".."));
    return names;
}

QStringList ListDatabases(const QString& folder)
{
    QStringList names;
    // A folder that bears a database's name is listed too, so that opening it says why it cannot be opened.
    for (const QString& file : QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, kByName)) {
        if (!file.endsWith(MNDatabase::kDataExtension, Qt::CaseInsensitive))
            continue;
        // Names the dialog would refuse are not offered, such as one with a further dot in it or
        // an empty one.
        if (const QString name = file.chopped(MNDatabase::kDataExtension.size()); IsValidDatabaseName(name))
            names.append(name);
    }
    // The extension is matched in any case, so two files that differ only there give the same name
    // twice.
    names.removeDuplicates();
    return names;
}
