/*
 * Feeds the base ribbon from two lists of button places that are kept in mPlaces and indexed by
 * group number. The overrides work out names, sides, counts, left edges and buttons from the group
 * number and those lists, so the constructor fills the lists before it calls SetupWindow.
 */
#include "views/window/ViewRibbon.h"

#include "res/Strings.h"
#include "res/ids/Commands.h"
#include "res/ids/Pictures.h"
#include "res/ids/Views.h"

#include <algorithm>
#include <utility>

MNViewRibbon::Group MNViewRibbon::AllSearches()
{
    return {{Cmd::SearchByAssignee, Bmp::SearchAssignees}, {Cmd::SearchByCategory, Bmp::SearchCategories},
            {Cmd::SearchByWord, Bmp::SearchWords},         {Cmd::SearchByPriority, Bmp::SearchPriority},
            {Cmd::SearchByEntryType, Bmp::SearchType},     {Cmd::ClearSearch, Bmp::ClearSearch},
            {Cmd::Find, Bmp::Find, Spacing::AfterGap}};
}

MNViewRibbon::MNViewRibbon(QWidget* parent, Group display, Group search)
    : MNRibbon(parent, GroupCount), mPlaces{std::move(display), std::move(search)}
{
    SetupWindow();
}

QString MNViewRibbon::GetGroupName(int group) const
{
    return LoadString(group == Display ? Str::DisplayButtonGroup : Str::SearchButtonGroup);
}

MNRibbon::Alignment MNViewRibbon::GetGroupAlignment(int group) const
{
    return group == Display ? Alignment::Left : Alignment::Right;
}

int MNViewRibbon::GetNumButtons(int group) const
{
    return static_cast<int>(mPlaces.at(group).size());
}

// A gap moves its own button as well as those after it, so the count runs up to and including
// `index`, which must be a valid one. In AllSearches the button at index 6 is the first with a gap
// and starts at 6 button widths plus kGap.
int MNViewRibbon::GetLeftEdge(int group, int index) const
{
    const auto first = mPlaces.at(group).begin();
    const auto gaps = std::ranges::count(first, first + index + 1, Spacing::AfterGap, &ButtonPlace::spacing);
    return index * ButtonSize().width() + static_cast<int>(gaps) * kGap;
}

MNSmartButton* MNViewRibbon::GetButtonPtr(int group, int index)
{
    const ButtonPlace& place = mPlaces.at(group).at(index);
    return NewButton(place.command, place.picture, place.balloon);
}
