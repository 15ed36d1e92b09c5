// The names of ASCII files, and opening the files themselves. A failure to open one is told to the user.
#pragma once

#include <QFile>
#include <QSaveFile>
#include <QString>

class MNDatabase;

inline constexpr QStringView kAsciiExtension = u"ASC";

/// Whether the file's own name is one that the file system takes.
bool IsValidFileName(const QString& path);

bool OpenImportFile(QFile& file, const QString& path);

/// Asks before it lets a file be replaced, which happens only at QSaveFile::commit. The program's own files never are.
bool OpenExportFile(QSaveFile& file, const QString& path, const MNDatabase& database);
