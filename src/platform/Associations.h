// Which program the desktop opens a kind of file with.
#pragma once

#include <QString>

/// The path of the program for files with that name's extension; empty when there is none. No file is touched.
QString FindExecutable(const QString& fileName);

/// False when the desktop knows of no program for that file; true also when it cannot be asked.
bool HasAssociation(const QString& path);
