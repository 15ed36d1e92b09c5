// The list windows that are open in the main window.
#pragma once

#include <vector>

class DropTarget;
class ListView;
struct EntryDrag;

class WorkspaceViews
{
public:
    /// The active view, or null. Only the views set it, as they are activated and deactivated.
    virtual ListView* CurrentView() = 0;
    virtual void SetCurrentView(ListView* view) = 0;
    /// Topmost first.
    virtual std::vector<ListView*> OpenViews() = 0;
    /// False when a view refuses. The views are destroyed by the time it returns.
    virtual bool CloseAllViews() = 0;

    /// The window under the drag that would accept it, or null.
    virtual DropTarget* FindDragDestination(EntryDrag& drag) = 0;

    /// The views that are opened when the program starts.
    virtual void SaveCurrentViews() = 0;
    virtual void DeleteViewSettings() = 0;

protected:
    ~WorkspaceViews() = default;
};
