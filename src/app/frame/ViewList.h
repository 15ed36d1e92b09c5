// The views in the MDI client: opening, finding, arranging and closing them. Saving and restoring them is in
// SavedViews.cpp.
#pragma once

#include "workspace/ListView.h"
#include "workspace/WorkspaceViews.h"

#include <QList>
#include <QObject>

#include <functional>
#include <map>

class QAction;
class QMdiArea;
class QMenu;

class ViewList final : public QObject, public WorkspaceViews
{
public:
    /// Makes a view that is not shown yet. The client owns it.
    using ViewMaker = std::function<ListView*(QMdiArea& client)>;

    explicit ViewList(QMdiArea& client);

    void AddViewType(ViewType type, ViewMaker maker) { mMakers[type] = std::move(maker); }

    ListView* CurrentView() override { return mCurrent; }
    void SetCurrentView(ListView* view) override { mCurrent = view; }
    std::vector<ListView*> OpenViews() override;
    bool CloseAllViews() override;
    DropTarget* FindDragDestination(EntryDrag& drag) override;
    void SaveCurrentViews() override;
    void DeleteViewSettings() override;

    /// Brings the view of that type to the front, or opens one if there is none or Shift is held.
    void makeViewWindow(ViewType type);
    /// Opens the saved views, and says whether there were any.
    bool ReadViewSettings();

    /// One above the other, or side by side while Shift is held.
    void TileChildren();
    void ArrangeIcons();
    /// Ends the menu with an item for each view, in place of those of the last call.
    void ListViewsIn(QMenu& menu);
    /// Without asking them.
    void DeleteViews();

private:
    ListView* createViewObject(ViewType type);
    bool bringWindowUp(ViewType type);
    void Activate(QMdiSubWindow& window);
    void Adopt(ListView& view);

    QMdiArea& mClient;
    std::map<ViewType, ViewMaker> mMakers;
    ListView* mCurrent = nullptr;
    QList<QAction*> mMenuItems;
};
