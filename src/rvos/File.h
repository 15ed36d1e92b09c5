// Files: reading and writing bytes as they are stored, replacing a file whole, and finding one whatever its case.
#pragma once

#include "rvos/Status.h"

#include <QByteArray>
#include <QFile>
#include <QString>

class RVFile
{
public:
    enum class Mode {
        Read,
        Update,    ///< Reads and writes a file that exists.
        CreateNew, ///< Status::FileExists when there is one of that name.
        Truncate,  ///< Creates the file, or empties the one that is there.
    };
    enum class Sharing {
        Shared,    ///< Status::InUse while someone has the file exclusively.
        Exclusive, ///< Status::InUse while someone has the file through OpenShared.
    };

    Status Open(const QString& path, Mode mode);

    /// Opens the file and claims it against other callers of OpenShared, in any process, until it is closed.
    Status OpenShared(const QString& path, Mode mode, Sharing sharing);

    bool IsOpen() const { return mFile.isOpen(); }
    Status Close();

    /// Reads up to `count` bytes; fewer, or none, only at the end of the file.
    Status Read(qint64 count, QByteArray& bytes);
    Status Write(QByteArrayView bytes);
    Status Seek(qint64 position);
    qint64 GetSize() const { return mFile.size(); }

    static Status Remove(const QString& path);

private:
    QFile mFile;
};

Status RvosReadFile(const QString& path, QByteArray& bytes);

/// Writes a temporary file and renames it last, so that a failure leaves the old file as it was.
Status RvosReplaceFile(const QString& path, QByteArrayView bytes);

/// Makes the names given, removed or changed in the folder survive a power cut, as the files' own contents do once
/// they are synced.
Status RvosSyncFolder(const QString& folder);

/// The path of the file of that name in the folder, in whatever case it is spelt there; as given when there is none.
QString RvosFindFile(const QString& folder, const QString& name);
