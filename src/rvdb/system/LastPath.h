// Where a user has been: the databases and folders used last, and the last import or export file.
#pragma once

#include "rvdb/system/UserRecord.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

struct RememberedDatabase
{
    QString path; ///< the folder, ending in '/'
    QString name;

    friend bool operator==(const RememberedDatabase&, const RememberedDatabase&) = default;
};

class MNLastPath final : public UserOwnedRecord
{
public:
    static constexpr std::size_t kMaxDatabases = 8;

    explicit MNLastPath(const MNUserRecord& user) : UserOwnedRecord(user, UserRecordKind::LastPath) {}

    const std::vector<RememberedDatabase>& Databases() const { return mDatabases; } ///< latest first
    std::optional<RememberedDatabase> GetLastDatabase() const;
    /// Moves a database to the front. MNDatabase::Open does so with the record that it is given.
    void Remember(const QString& path, const QString& name);
    void Forget(const QString& path, const QString& name);

    /// The folder used last below a place, which is named by its root; empty when there is none.
    QString GetDriveDirectory(const QString& placeRoot) const;
    void SetDirectory(const QString& placeRoot, const QString& directory);

private:
    void Load(const MNInitFile& file) override;
    void Store(MNInitFile& file) const override;

    std::vector<RememberedDatabase> mDatabases;
    std::map<QString, QString> mDirectories;
};

/// Both fields are empty until the first import or export; offer the database's own then.
class MNXportInfo final : public UserOwnedRecord
{
public:
    explicit MNXportInfo(const MNUserRecord& user) : UserOwnedRecord(user, UserRecordKind::Xport) {}

    QString directory;
    QString name; ///< without its extension

private:
    void Load(const MNInitFile& file) override;
    void Store(MNInitFile& file) const override;
};
