/*
 * Keeps one shared document per settings file and replays unwritten changes whenever the file is
 * read again. Apply changes the document at once and queues the change; Flush rereads under the
 * lock, replays the queue and replaces the file.
 */
#include "rvdb/system/SettingsStore.h"

#include "rvdb/system/InstallationLock.h"
#include "rvos/File.h"

#include <QDir>
#include <QFileInfo>

#include <map>

namespace {

constexpr int kLockTries = 100;

} // namespace

std::shared_ptr<SettingsStore> SettingsStore::Of(const QString& path)
{
    static std::map<QString, std::weak_ptr<SettingsStore>> stores;
    // The map holds weak pointers, so a store lives only as long as its users do.
    std::erase_if(stores, [](const auto& entry) { return entry.second.expired(); });

    const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    std::shared_ptr<SettingsStore> store = stores[file].lock();
    if (!store)
        stores[file] = store = std::make_shared<SettingsStore>(file);
    store->Reload();
    return store;
}

void SettingsStore::Apply(Change change)
{
    change(mDocument);
    mChanges.push_back(std::move(change));
}

Status SettingsStore::Flush()
{
    if (mChanges.empty())
        return Status::Ok;

    InstallationLock lock;
    Status status =
        lock.Acquire(QFileInfo(mPath).path(), InstallationLockId::Settings, LockMode::Exclusive, kLockTries);
    if (Failed(status))
        return status;
    // Reading must come after the lock, or another process could write between this read and the
    // replacement.
    Reload();
    status = Failed(mReadStatus) ? mReadStatus : RvosReplaceFile(mPath, mDocument.ToText().toUtf8());
    // After a failure the changes stay queued for the next Flush.
    if (!Failed(status))
        mChanges.clear();
    return status;
}

void SettingsStore::Reload()
{
    QByteArray bytes;
    // A missing file is an empty document, not an error.
    mReadStatus = QFileInfo::exists(mPath) ? RvosReadFile(mPath, bytes) : Status::Ok;
    if (Failed(mReadStatus))
        return;
    mDocument = SettingsDocument::Parse(QString::fromUtf8(bytes));
    for (const Change& change : mChanges)
        change(mDocument);
}
