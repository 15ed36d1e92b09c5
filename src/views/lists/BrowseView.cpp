/*
 * Lists one day's entries in a small window of fixed size, using the search of the view that
 * opened it. The constructor copies the owner's criteria into its own AccessMgr, from which
 * AllocateEntryCollector then collects, bounded by mDate. The owner is needed afterwards only to
 * tell whether it is current, and its end also ends this window.
 */
#include "views/lists/BrowseView.h"

#include "res/Strings.h"
#include "res/ids/Views.h"
#include "rvdb/AccessMgr.h"
#include "rvdb/Database.h"
#include "views/pane/ViewPane.h"
#include "views/window/BookPage.h"
#include "workspace/Workspace.h"

#include <QMenu>

namespace {

constexpr int kLinesPerEntry = 2;
constexpr QSize kSize{360, 240};
constexpr int kWhoWidth = 13; // characters
constexpr int kEdge = 2;      // pixels

// Stacked columns start where the text before them ends, so their offsets only put them in order.
Column Stacked(ColumnId id, int place)
{
    return {.id = id, .offset = kEdge + place, .zeroWidth = true};
}

void KeepMoveAndClose(QMenu& systemMenu)
{
    constexpr int kMoveItem = 1;
    // A list of its own, so that removing actions from the menu does not disturb the loop. The
    // menu must have at least two items: the second and the last are kept.
    const QList<QAction*> items = systemMenu.actions();
    for (QAction* item : items) {
        if (item != items[kMoveItem] && item != items.last())
            systemMenu.removeAction(item);
    }
    items.last()->setText(LoadString(Str::ZoomViewClose));
}

} // namespace

MNBrowseView::MNBrowseView(MNViewWindow& owner, un_date_time day)
    : MNViewWindow(*owner.mdiArea(), ViewType::Zoom, CurrentDatabase().FormatDate(day)), mOwner(&owner)
{
    mDate = day;
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowStaysOnTopHint);
    KeepMoveAndClose(*systemMenu());
    setFixedSize(kSize);
    Page().SetBinding(std::nullopt);
    // deleteLater waits for the event loop, so this window can outlive its owner for a moment.
    // mOwner is null by then, which IsCurrentWithPane checks.
    connect(&owner, &QObject::destroyed, this, &QObject::deleteLater);

    owner.AccessMgr().CopyCriteriaTo(AccessMgr());
    ReapplySearch();
    SetupWindow(nullptr, {});
    ActivePane()->SetLinesPerEntry(kLinesPerEntry);
    ActivePane()->ShowHeadings(false);
}

bool MNBrowseView::IsCurrentWithPane() const
{
    return mOwner && mOwner->IsCurrentWithPane();
}

PaneOrder MNBrowseView::AllocateEntryCollector(int)
{
    // The two keys made from mDate are the bounds that keep other days out.
    return PaneOrder(MNEntryCollector(IndexId::Date, AccessMgr()), PaneOrder::Direction::Forward,
                     MNKey::FromDate(mDate), MNKey::FromDateReverse(mDate));
}

void MNBrowseView::buildPane(MNPaneLoc& place)
{
    constexpr int kMargin = BookPage::kMargin;
    place.rect = Page().rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);

    std::vector<Column> columns{Stacked(ColumnId::Time, 0), Stacked(ColumnId::Amount, 1)};
    // Comes after the stacked columns at 2 and 3. With assignees, Who takes 4 and the text moves
    // on by 13 characters: at 7 pixels each, to 4 + 91 = 95.
    Column text{.id = ColumnId::SpecialText1, .offset = kEdge + 2};
    if (ShowsAssignees()) {
        columns.push_back(Stacked(ColumnId::Who, 2));
        text.offset += kWhoWidth * Style().bodyMetrics.charWidth;
    }
    columns.push_back(text);
    SetColumns(*place.pane, columns);
}

bool MNBrowseView::IsPointInView(QPoint screenPoint) const
{
    return Page().rect().contains(Page().mapFromGlobal(screenPoint));
}

void MNBrowseView::OnStateChanged(Qt::WindowStates)
{
    Workspace::Current().Menus().UpdateSearchOptions();
}
