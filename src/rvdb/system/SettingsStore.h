// One settings file as this process sees it: what was on disk, plus the changes not yet written.
// Private to rvdb.
#pragma once

#include "rvdb/system/SettingsDocument.h"
#include "rvos/Status.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class SettingsStore
{
public:
    using Change = std::function<void(SettingsDocument&)>;

    /// The one store of that file, freshly read.
    static std::shared_ptr<SettingsStore> Of(const QString& path);
    explicit SettingsStore(QString path) : mPath(std::move(path)) {}

    const SettingsDocument& Document() const { return mDocument; }
    Status ReadStatus() const { return mReadStatus; }

    void Apply(Change change);
    /// Makes the changes again on what the file holds by now, so that nobody's keys are lost.
    Status Flush();

private:
    void Reload();

    QString mPath;
    SettingsDocument mDocument;
    Status mReadStatus = Status::Ok;
    std::vector<Change> mChanges;
};
