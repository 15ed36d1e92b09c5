/*
 * Carries out the search commands on the current view and shows their outcome. BindToView supplies
 * the view, so the handlers here don't run without one. Both ChangeSearch and CmClearSearch end in
 * ShowSearchResult, which drops the selection before the view is repositioned and its panes are
 * reset.
 */
#include "app/frame/Frame.h"
#include "res/ids/Commands.h"
#include "rvdb/AccessMgr.h"
#include "workspace/SelectionMgr.h"
#include "workspace/Workspace.h"

void RVFrame::BindSearchCommands()
{
    BindToView(Cmd::SearchByWord, [this](ListView& view) { ChangeSearch(view, AccessType::Word); });
    BindToView(Cmd::SearchByCategory, [this](ListView& view) { ChangeSearch(view, AccessType::Category); });
    BindToView(Cmd::ApplyLastSearch, [this](ListView& view) { ChangeSearch(view, AccessType::LastSearch); });
    BindToView(Cmd::ClearSearch, [this](ListView& view) { CmClearSearch(view); });
    BindToView(Cmd::CustomSearch, [this](ListView& view) { CmCustomSearch(view); });
    BindToView(Cmd::Find, &ListView::Find);
}

void RVFrame::ChangeSearch(ListView& view, AccessType type)
{
    // A refused search is not remembered, and it leaves the selection, menus and panes as they
    // were.
    if (!view.ChangeSearch(type))
        return;
    view.AccessMgr().RememberSearch();
    ShowSearchResult(view);
}

void RVFrame::CmClearSearch(ListView& view)
{
    // Unlike the searches in ChangeSearch, clearing does not go through RememberSearch.
    view.ChangeSearch(AccessType::Clear);
    ShowSearchResult(view);
}

void RVFrame::CmCustomSearch(ListView& view)
{
    if (view.CustomSearch())
        ShowSearchResult(view);
    else
        mMenus.UpdateSearchOptions(); // the form can change the categories without being applied
}

void RVFrame::ShowSearchResult(ListView& view)
{
    CurrentSelection().ClearSelection();
    mMenus.UpdateSearchOptions();
    view.setPosition();
    view.ResetPanes();
}
