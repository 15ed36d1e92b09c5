// Who is logged in, where the installation lies, and which database is open.
#pragma once

#include "rvos/Status.h"

#include <QString>

class MNDatabase;
class MNLastPath;
class MNSelectionMgr;
class MNSystem;
class RVDBListener;

class WorkspaceSession
{
public:
    /// Null before login. After it the object always exists, even while no database is open.
    virtual MNDatabase* Database() = 0;
    virtual MNSelectionMgr& Selection() = 0;
    virtual MNSystem& System() = 0;
    virtual RVDBListener& Listener() = 0;

    /// The name is also that of the user's settings file.
    virtual QString UserName() const = 0;
    /// The user's place in the installation's user table: 0 is the supervisor, 1 is "Public".
    virtual int UserIndex() const = 0;
    virtual Status VerifyUser(const QString& name) = 0;

    /// Folders; each ends in a separator.
    virtual QString GetBootPath() const = 0; ///< the installation
    QString GetBootSystemPath() const { return GetBootPath() + "User/"; }
    virtual QString GetCurrentSystemPath() const = 0; ///< the settings folder of the open database's installation

    /// Closes the open database, and with it the selection.
    virtual void CloseDatabase() = 0;
    /// Closes the open database and opens another on the same object. It reports its failures itself.
    virtual Status SwitchDb(const QString& path, const QString& name, MNLastPath* lastPath) = 0;
    /// Closes the open database and makes a fresh database object and selection, for a database yet to be created.
    virtual Status ReplaceDatabase() = 0;

protected:
    ~WorkspaceSession() = default;
};
