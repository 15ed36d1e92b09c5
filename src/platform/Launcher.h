// Starts other programs, always from a list of arguments and never through a shell.
#pragma once

#include "rvos/Seam.h"
#include "rvos/Status.h"

#include <QStringList>

/// `program` is a path, or a name to look for in PATH. Status::NotFound when there is no such program.
Status LaunchProgram(const QString& program, const QStringList& arguments, const QString& workingFolder = {});

/// Hands a file to the desktop's opener. Status::NotFound when there is no such file, FileError when nothing opens it.
Status OpenDocument(const QString& path);

/// Takes the place of the desktop while it exists.
class Launcher : public Seam<Launcher>
{
public:
    virtual Status LaunchProgram(const QString& program, const QStringList& arguments,
                                 const QString& workingFolder) = 0;
    virtual Status OpenDocument(const QString& path) = 0;
};
