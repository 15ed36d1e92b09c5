// Repairs a database by writing a new one from all that can be read of it. The old files become a backup, an ordinary
// database of another name. Until the very last step, which is one rename, the database is as it was.
#pragma once

#include "rvos/Status.h"
#include "rvos/TaskFeedback.h"

#include <QString>

class MNSystem;

struct RebuildRequest
{
    QString folder; ///< of the database and its backup
    QString name;
    QString backupName;
    QString temporaryFolder; ///< empty for the database's own
};

class RVDBRebuilder
{
public:
    RVDBRebuilder(const MNSystem& system, int userIndex) : mSystem(system), mUserIndex(userIndex) {}

    /// FileExists when the backup's name is taken, InUse while anyone has the database open, or Cancelled. Other
    /// failures are reported, and so is whatever could not be saved. Only the supervisor rebuilds a networked database,
    /// and never in a folder on a share that keeps its locks to itself.
    Status Run(const RebuildRequest& request, RVTaskFeedbackProtocol& feedback = SilentFeedback()) const;

private:
    Status Rebuild(const RebuildRequest& request, RVTaskFeedbackProtocol& feedback, QString& losses) const;

    const MNSystem& mSystem;
    int mUserIndex;
};
