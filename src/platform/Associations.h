// Which program the desktop opens a kind of file with.
#pragma once

#include <QString>

/// The path of the program for files with that name's extension; empty when there is none. No file is touched.
QString FindExecutable(const QString& fileName);
