/*
 * Keeps the workspaces as a stack: a new one goes on top and remembers the one below. The free
 * functions ask the top one anew on each call.
 */
#include "workspace/Workspace.h"

#include "rvdb/Database.h"

#include <QtGlobal>

#include <utility>

namespace {

Workspace* gCurrent = nullptr;

} // namespace

Workspace::Workspace() : mOuter(std::exchange(gCurrent, this)) {}

Workspace::~Workspace()
{
    // Correct only if workspaces die in the reverse order of their construction, as nested scopes
    // ensure.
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

bool IsRestrictedUser()
{
    // Asked directly and not through CurrentDatabase, which would end the program before login;
    // here that case gives false.
    const MNDatabase* database = Workspace::Current().Session().Database();
    return database && database->User().Index() == kPublicIndex && database->IsNetworked() &&
           !database->Options().nonMembersMayAdd;
}
