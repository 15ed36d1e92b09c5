// The running program as the lower rooms see it. Every call that has to go against the order of the rooms goes
// through here: app/ implements it, and tests put a recorder in its place. It is split by role:
//
//     Workspace::Current().Frame().Refresh();
//     if (ListView* view = Workspace::Current().Views().CurrentView()) ...
#pragma once

#include "workspace/WorkspaceEditors.h"
#include "workspace/WorkspaceEvents.h"
#include "workspace/WorkspaceFrame.h"
#include "workspace/WorkspaceMenus.h"
#include "workspace/WorkspaceSession.h"
#include "workspace/WorkspaceStatusBar.h"
#include "workspace/WorkspaceTelephony.h"
#include "workspace/WorkspaceViews.h"

class Workspace
{
public:
    /// The workspace that was constructed last and still exists. There must be one.
    static Workspace& Current();
    /// Null outside the program proper, as in the gallery of dialogs.
    static Workspace* Find();

    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    virtual WorkspaceSession& Session() = 0;
    virtual WorkspaceFrame& Frame() = 0;
    virtual WorkspaceMenus& Menus() = 0;
    virtual WorkspaceStatusBar& StatusBar() = 0;
    virtual WorkspaceViews& Views() = 0;
    virtual WorkspaceEditors& Editors() = 0;
    virtual WorkspaceTelephony& Telephony() = 0;
    WorkspaceEvents& Events() { return mEvents; }

protected:
    Workspace();
    virtual ~Workspace();

private:
    Workspace* mOuter;
    WorkspaceEvents mEvents;
};

/// The two things that nearly everything asks for, once the user is logged in. Ask each time and never keep them:
/// New Database replaces the one and empties the other.
MNDatabase& CurrentDatabase();
MNSelectionMgr& CurrentSelection();

/// True for "Public" on a networked database that non-members may not change.
bool IsRestrictedUser();
