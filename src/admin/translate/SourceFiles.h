// From the path of an older address file to its reader: loads the file, and the companions that lie beside it.
#pragma once

#include "admin/translate/readers/SourceReader.h"

#include <memory>

/// In the order of the file dialog's filters.
enum class SourceFormat { Windows, Dos41, Dos31, Dos21 };

/// Null, after a message, when the file cannot be read or is plainly not of that format.
std::unique_ptr<SourceReader> OpenSourceFile(const QString& path, SourceFormat format, SourceDefaults defaults);
