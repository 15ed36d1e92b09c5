#include "workspace/Workspace.h"

#include <QtGlobal>

#include <utility>

namespace {

Workspace* gCurrent = nullptr;

} // namespace

Workspace::Workspace() : mOuter(std::exchange(gCurrent, this)) {}

Workspace::~Workspace()
{
    gCurrent = mOuter;
}

Workspace& Workspace::Current()
{
    if (!gCurrent)
        qFatal("There is no workspace.");
    return *gCurrent;
}

Workspace* Workspace::Find()
{
    return gCurrent;
}

MNDatabase& CurrentDatabase()
{
    MNDatabase* database = Workspace::Current().Session().Database();
    if (!database)
        qFatal("The database was asked for before login.");
    return *database;
}

MNSelectionMgr& CurrentSelection()
{
    return Workspace::Current().Session().Selection();
}
