/*
 * Keeps a user's recent databases and folders in memory and converts them to and from flat lists
 * in a settings file. Load and Store use whichever section the caller has selected in that file.
 */
#include "rvdb/system/LastPath.h"

#include "rvdb/system/InitFile.h"

namespace {

// Both lists are stored flat, two items to a row.
void ForEachPair(const MNInitFile& file, const char* key, const auto& visit)
{
    const QStringList items = file.ReadList(key).value_or(QStringList());
    // Stops at the first pair with an empty half, and ignores an odd item at the end: "a", "b",
    // "c" gives one visit.
    for (qsizetype i = 0; i + 1 < items.size() && !items[i].isEmpty() && !items[i + 1].isEmpty(); i += 2)
        visit(items[i], items[i + 1]);
}

void WritePairs(MNInitFile& file, const char* key, const auto& rows)
{
    QStringList items;
    // Each row must unpack into exactly two parts, so a third field in RememberedDatabase would
    // not compile here.
    for (const auto& [first, second] : rows)
        items << first << second;
    file.WriteList(key, items);
}

} // namespace

std::optional<RememberedDatabase> MNLastPath::GetLastDatabase() const
{
    return mDatabases.empty() ? std::nullopt : std::optional(mDatabases.front());
}

void MNLastPath::Remember(const QString& path, const QString& name)
{
    // Removing the old entry first prevents duplicates, and means the list grows by one at most,
    // so a single pop_back restores the limit.
    Forget(path, name);
    mDatabases.insert(mDatabases.begin(), {path, name});
    if (mDatabases.size() > kMaxDatabases)
        mDatabases.pop_back();
}

void MNLastPath::Forget(const QString& path, const QString& name)
{
    std::erase_if(mDatabases, [&](const RememberedDatabase& known) {
        // Names match regardless of case, paths only exactly.
        return known.path == path && known.name.compare(name, Qt::CaseInsensitive) == 0;
    });
}

QString MNLastPath::GetDriveDirectory(const QString& placeRoot) const
{
    const auto found = mDirectories.find(placeRoot);
    return found == mDirectories.end() ? QString() : found->second;
}

void MNLastPath::SetDirectory(const QString& placeRoot, const QString& directory)
{
    // An empty folder removes the entry. This also keeps empty halves out of the stored list,
    // where one would end the reading early and lose the pairs behind it.
    if (placeRoot.isEmpty() || directory.isEmpty())
        mDirectories.erase(placeRoot);
    else
        mDirectories[placeRoot] = directory;
}

void MNLastPath::Load(const MNInitFile& file)
{
    mDatabases.clear();
    mDirectories.clear();
    ForEachPair(file, "Databases", [this](const QString& path, const QString& name) {
        // The list is stored latest first, so what is dropped beyond the limit is the oldest.
        if (mDatabases.size() < kMaxDatabases)
            mDatabases.push_back({path, name});
    });
    ForEachPair(file, "Folders", [this](const QString& root, const QString& folder) { SetDirectory(root, folder); });
}

void MNLastPath::Store(MNInitFile& file) const
{
    WritePairs(file, "Databases", mDatabases);
    WritePairs(file, "Folders", mDirectories);
}

void MNXportInfo::Load(const MNInitFile& file)
{
    // A missing key clears the field, so no value from before the load remains.
    directory = file.ReadString("Folder").value_or(QString());
    name = file.ReadString("Name").value_or(QString());
}

void MNXportInfo::Store(MNInitFile& file) const
{
    file.WriteString("Folder", directory);
    file.WriteString("Name", name);
}
