/*
 * Lists phone calls in a window, narrowed to one direction or showing both, as an index into a
 * three-row table decides. That index, mFilter, gives the collector its direction, the caption its
 * last word, the menu its check mark and the pane its optional type column, and it is the value
 * kept in the settings. A filter command enters through ChangeSort, which stores the index before
 * it hands the command to the base class. AllocateEntryCollector and buildPane don't take the
 * filter as an argument but read it through Direction().
 */
#include "views/lists/PhoneLogView.h"

#include "platform/Colors.h"
#include "platform/Pictures.h"
#include "res/Strings.h"
#include "res/ids/Commands.h"
#include "res/ids/Pictures.h"
#include "res/ids/Shell.h"
#include "res/ids/Views.h"
#include "rvdb/system/InitFile.h"
#include "views/window/BookPage.h"
#include "views/window/ViewRibbon.h"
#include "workspace/ViewDefaults.h"
#include "workspace/Workspace.h"

#include <algorithm>
#include <array>

namespace {

// The value under this key is an index into kFilters, not a sort order.
constexpr auto kFilterKey = "Sort";

struct Filter
{
    CmdId command;
    CallDirection direction;
    StrId menuItem;
    StrId captionWord;
};

// The row order is part of the settings format: a stored 1 means outgoing calls, so moving rows
// would change what saved settings select.
constexpr std::array<Filter, 3> kFilters{{
    {Cmd::IncomingCalls, CallDirection::Incoming, Str::IncomingCallsItem, Str::IncomingWord},
    {Cmd::OutgoingCalls, CallDirection::Outgoing, Str::OutgoingCallsItem, Str::OutgoingWord},
    {Cmd::AllCalls, CallDirection::Both, Str::AllCallsItem, Str::AllCallsWord},
}};
// Must stay the index of the AllCalls row above.
constexpr int kAllCalls = 2;

// Column widths, in characters.
constexpr int kWhoWidth = 12;
constexpr int kDateWidth = 12;
constexpr int kTimeWidth = 7;
constexpr int kDurationWidth = 6;
// The heading is measured in its own font, so it has a width apart from that of the body text.
constexpr int kDurationHeadingWidth = 8;
constexpr int kCategoryWidth = 12;
constexpr int kStatusWidth = 20;
constexpr int kTypeWidth = 8;

// In pixels.
constexpr int kEdge = 2;
constexpr int kBeforeStatus = 8;

class MNPhoneLogRibbon : public MNViewRibbon
{
public:
    explicit MNPhoneLogRibbon(QWidget* parent)
        : MNViewRibbon(parent,
                       {{Cmd::IncomingCalls, Bmp::IncomingCalls},
                        {Cmd::OutgoingCalls, Bmp::OutgoingCalls},
                        {Cmd::AllCalls, Bmp::AllCalls},
                        {Cmd::MoreEntries, Bmp::ShrinkEntries, Spacing::AfterGap},
                        {Cmd::LessEntries, Bmp::GrowEntries},
                        {Cmd::GrowShrinkText, Bmp::Zoom, Spacing::AfterGap}},
                       {{Cmd::SearchByCategory, Bmp::SearchCategories},
                        {Cmd::SearchByWord, Bmp::SearchWords},
                        {Cmd::SearchByCallStatus, Bmp::SearchCallStatus},
                        {Cmd::ClearSearch, Bmp::ClearSearch},
                        {Cmd::Find, Bmp::Find, Spacing::AfterGap, Str::BalloonRepositionDate}})
    {
    }
};

} // namespace

// SetFilter replaces the member's initial 0, which would show incoming calls only, and extends the
// plain title with the filter's word.
MNPhoneLogView::MNPhoneLogView(QMdiArea& client)
    : MNViewWindow(client, ViewType::PhoneLog, LoadString(Str::PhoneLogTitle))
{
    setWindowIcon(LoadIcon(Icon::PhoneLog));
    SetFilter(kAllCalls);
    SetupWindow(new MNPhoneLogRibbon(&Page()), DefaultsSectionOf(GetType()));
}

CallDirection MNPhoneLogView::Direction() const
{
    return kFilters[mFilter].direction;
}

HelpId MNPhoneLogView::GetHelpContext() const
{
    return Help::PhoneLog;
}

QColor MNPhoneLogView::GetHeadingColour() const
{
    return Color::PastelBlue;
}

// The Incoming column tells the two directions apart, so it is headed as the type of call; other
// columns keep the base class's names.
QString MNPhoneLogView::GetFieldName(ColumnId id) const
{
    return id == ColumnId::Incoming ? LoadString(Str::HeadingType) : MNViewWindow::GetFieldName(id);
}

void MNPhoneLogView::AddEntry()
{
    Workspace::Current().Menus().RunCommand(Cmd::AddPhoneCall);
}

// The direction is read when the order is built, so a later change of mFilter needs a new
// PaneOrder before the list can follow it.
PaneOrder MNPhoneLogView::AllocateEntryCollector(int)
{
    return PaneOrder(MNPhoneCallCollector(AccessMgr(), Direction()), PaneOrder::Direction::Reverse);
}

void MNPhoneLogView::buildPane(MNPaneLoc& place)
{
    const RowStyle& style = Style();
    const int unit = style.Unit();
    std::vector<Column> columns;
    // The lambda keeps its own x between calls, so call order is column order from the left. If
    // the Who column is left out, Date starts at kEdge instead.
    auto addLeft = [&columns, x = kEdge](ColumnId id, int width) mutable {
        columns.push_back({id, ColumnAnchor::Left, x, width});
        x += width + kColumnGap;
    };
    // Works inwards from the right edge, so the first call makes the rightmost column. The offset
    // stored is that of the column's left side, counted from the right. With a unit of 10 and no
    // category column, Status gets 2 + 200 = 202, x moves on to 210, and the type column gets 210
    // + 80 = 290.
    auto addRight = [&columns, x = kEdge](ColumnId id, int width, int gapBefore) mutable {
        columns.push_back({id, ColumnAnchor::Right, x + width, width});
        x += width + gapBefore;
    };

    if (ShowsAssignees())
        addLeft(ColumnId::Who, kWhoWidth * unit);
    addLeft(ColumnId::Date, kDateWidth * unit);
    addLeft(ColumnId::Time, kTimeWidth * unit);
    // Takes the wider of body and heading. With a body character of 10 and a heading character of
    // 7 it is 60 against 56; with a heading character of 8, the heading wins with 64.
    addLeft(ColumnId::Duration, std::max(kDurationWidth * style.bodyMetrics.charWidth,
                                         kDurationHeadingWidth * style.headingMetrics.charWidth));
    if (ShowsCategories())
        addRight(ColumnId::Category, kCategoryWidth * unit, kColumnGap);
    addRight(ColumnId::Status, kStatusWidth * unit, kBeforeStatus);
    // With a single direction every row would show the same type, so the column appears for both
    // only. It is the last one added, hence no gap after it.
    if (Direction() == CallDirection::Both)
        addRight(ColumnId::Incoming, kTypeWidth * unit, 0);
    SetColumns(*place.pane, columns);
}

// The index isn't checked here, so callers must pass 0 to 2. This changes the index and the
// caption but doesn't refill the list.
void MNPhoneLogView::SetFilter(int filter)
{
    mFilter = filter;
    setWindowTitle(
        FormatString(Str::CallsCaption, LoadString(Str::PhoneLogTitle), LoadString(kFilters[mFilter].captionWord)));
}

// A command that is not in kFilters is ignored, without a call to the base class.
void MNPhoneLogView::ChangeSort(CmdId filter)
{
    const auto* const chosen = std::ranges::find(kFilters, filter, &Filter::command);
    if (chosen == kFilters.end())
        return;
    // The distance from the start of the table is the index: OutgoingCalls gives 1. It is stored
    // first so that Direction() already has the new answer during the base class's call.
    SetFilter(static_cast<int>(chosen - kFilters.begin()));
    MNViewWindow::ChangeSort(filter);
}

void MNPhoneLogView::UpdateViewSpecificMenus(bool active)
{
    WorkspaceMenus& menus = Workspace::Current().Menus();
    menus.CheckMenuItem(Cmd::ViewPhoneLog, active);
    // An inactive view takes its check mark and its items out of the menus, and leaves the item
    // texts alone.
    if (!active) {
        menus.SetViewMenuItems({});
        return;
    }
    std::vector<CmdId> filters;
    for (const Filter& filter : kFilters) {
        filters.push_back(filter.command);
        menus.SetMenuItemText(filter.command, LoadString(filter.menuItem));
        // The three directions differ, so exactly one filter is checked.
        menus.CheckMenuItem(filter.command, filter.direction == Direction());
    }
    menus.SetMenuItemText(Cmd::SaveViewSettings, LoadString(Str::SaveSettingsItem));
    menus.SetMenuItemText(Cmd::Find, LoadString(Str::FindDateItem));
    menus.SetViewMenuItems({filters, {Cmd::SaveViewSettings}});
}

void MNPhoneLogView::ReadViewKeys(const MNInitFile& settings)
{
    // A missing value becomes -1 and fails the range test like any other bad index, such as 3; the
    // current filter then stays.
    if (const int filter = settings.ReadInt(kFilterKey).value_or(-1); filter >= 0 && filter < std::ssize(kFilters))
        SetFilter(filter);
}

void MNPhoneLogView::WriteViewKeys(MNInitFile& settings) const
{
    settings.WriteInt(kFilterKey, mFilter);
}
