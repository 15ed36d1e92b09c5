/*
 * Lists entries in the order of their last change, newest first, by running backwards through the
 * Modified index. The constructor sets the style flags and then passes the ribbon and the section
 * for its defaults to SetupWindow. buildPane measures its columns in the style's units, while
 * UpdateViewSpecificMenus fits the shared menus to this view as it becomes active or inactive.
 */
#include "views/lists/GlobalView.h"

#include "platform/Colors.h"
#include "platform/Pictures.h"
#include "res/Strings.h"
#include "res/ids/Commands.h"
#include "res/ids/Pictures.h"
#include "res/ids/Shell.h"
#include "res/ids/Views.h"
#include "views/window/BookPage.h"
#include "views/window/ViewRibbon.h"
#include "workspace/ViewDefaults.h"
#include "workspace/Workspace.h"

namespace {

// Column widths, in characters.
constexpr int kPriorityWidth = 3;
constexpr int kTypeWidth = 18;
constexpr int kShortWidth = 12;
constexpr int kEdge = 2; // pixels

class MNGlobalRibbon : public MNViewRibbon
{
public:
    // More entries fit when each is smaller, so the MoreEntries command has the picture for
    // shrinking, and LessEntries the one for growing.
    explicit MNGlobalRibbon(QWidget* parent)
        : MNViewRibbon(parent, {{Cmd::MoreEntries, Bmp::ShrinkEntries},
                                {Cmd::LessEntries, Bmp::GrowEntries},
                                {Cmd::GrowShrinkText, Bmp::Zoom, Spacing::AfterGap}})
    {
    }
};

} // namespace

MNGlobalView::MNGlobalView(QMdiArea& client)
    : MNViewWindow(client, ViewType::GlobalList, LoadString(Str::GlobalListTitle))
{
    setWindowIcon(LoadIcon(Icon::GlobalView));
    Style().showAddresses = true;
    Style().flagsAfterType = true;
    SetupWindow(new MNGlobalRibbon(&Page()), DefaultsSectionOf(GetType()));
}

HelpId MNGlobalView::GetHelpContext() const
{
    return Help::GlobalList;
}

QColor MNGlobalView::GetHeadingColour() const
{
    return Color::PastelOrange;
}

PaneOrder MNGlobalView::AllocateEntryCollector(int)
{
    // No keys are given as bounds, unlike in a view of a single day; the search in AccessMgr is
    // what narrows the list.
    return PaneOrder(MNEntryCollector(IndexId::Modified, AccessMgr()), PaneOrder::Direction::Reverse);
}

void MNGlobalView::buildPane(MNPaneLoc& place)
{
    const int unit = Style().Unit();
    const int width = kShortWidth * unit;
    // With a unit of 8 and characters 7 wide, the type starts at 24 + 7 = 31 and ends at 31 + 144
    // = 175. Who follows after a gap.
    const int typeOffset = kPriorityWidth * unit + Style().bodyMetrics.charWidth;
    std::vector<Column> columns{{.id = ColumnId::Priority,
                                 .width = kPriorityWidth * unit,
                                 .fullHeight = true,
                                 .background = GetHeadingColour()},
                                {ColumnId::Type, ColumnAnchor::Left, typeOffset, kTypeWidth * unit}};
    if (ShowsAssignees())
        columns.push_back({ColumnId::Who, ColumnAnchor::Left, typeOffset + kTypeWidth * unit + kColumnGap, width});

    // Offsets from the right take in the column's own width: 2 + 96 = 98 at a unit of 8. If
    // categories are shown they get this place, and the date of change moves further left by a
    // column and a gap.
    int offset = kEdge + width;
    if (ShowsCategories()) {
        columns.push_back({ColumnId::Category, ColumnAnchor::Right, offset, width});
        offset += kColumnGap + width;
    }
    columns.push_back({ColumnId::ModifiedOn, ColumnAnchor::Right, offset, width});
    SetColumns(*place.pane, columns);
}

void MNGlobalView::UpdateViewSpecificMenus(bool active)
{
    WorkspaceMenus& menus = Workspace::Current().Menus();
    menus.CheckMenuItem(Cmd::ViewGlobalList, active);
    // The menus are shared by the views, so one that is no longer active takes its items out and
    // leaves the texts as they are.
    if (!active) {
        menus.SetViewMenuItems({});
        return;
    }
    menus.SetMenuItemText(Cmd::SaveViewSettings, LoadString(Str::SaveSettingsItem));
    menus.SetMenuItemText(Cmd::Find, LoadString(Str::FindDateItem));
    menus.SetViewMenuItems({{Cmd::SaveViewSettings}});
}
