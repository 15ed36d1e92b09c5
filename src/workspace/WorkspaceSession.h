// Who is logged in, where the installation lies, and which database is open.
#pragma once

#include "rvos/Status.h"

#include <QString>

class MNDatabase;
class MNLastPath;
class MNSelectionMgr;
class MNSystem;

class WorkspaceSession
{
public:
    /// Null before login. After it the object always exists, even while no database is open.
    virtual MNDatabase* Database() = 0;
    virtual MNSelectionMgr& Selection() = 0;
    virtual MNSystem& System() = 0;

    /// The name is also that of the user's settings file.
    virtual QString UserName() const = 0;
    virtual Status VerifyUser(const QString& name) = 0;

    /// The settings folders of this installation and of the open database's. Each ends in a separator.
    virtual QString GetBootSystemPath() const = 0;
    virtual QString GetCurrentSystemPath() const = 0;

    /// Closes the open database, and with it the selection.
    virtual void CloseDatabase() = 0;
    /// Closes the open database and opens another on the same object. It reports its failures itself.
    virtual Status SwitchDb(const QString& path, const QString& name, MNLastPath* lastPath) = 0;
    /// Closes the open database and makes a fresh database object, for a database yet to be created.
    virtual Status ReplaceDatabase() = 0;

protected:
    ~WorkspaceSession() = default;
};
