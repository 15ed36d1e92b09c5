/*
 * Builds the main window's buttons from the slot table kMainBarSlots and a parallel array of
 * on/off states. The states are read from the user's settings at construction; SetButtonStates
 * replaces and stores them and sets the window up again. The overrides answer the base ribbon's
 * questions about groups and buttons. They turn a group and an index into a slot through SlotsOn,
 * so a slot's number stays fixed while its index depends on which slots before it are on.
 */
#include "app/bars/MainRibbon.h"

#include "app/frame/UserSettings.h"
#include "platform/Sound.h"
#include "res/Strings.h"
#include "res/ids/Shell.h"
#include "rvdb/Database.h"
#include "ui/buttons/MenuButton.h"
#include "workspace/Workspace.h"

#include <algorithm>

namespace {

enum Group { ViewGroup, ActionsGroup, GroupCount };

// The slots that begin a new run of buttons, with a gap before it.
constexpr std::array kRunStarts{Cmd::Print, Cmd::Calendar};

constexpr auto kSection = "Misc";
constexpr auto kKey = "ButtonBar";

MainBarStates ReadStates()
{
    // The stored list is laid over the defaults: a shorter list leaves the later slots at their
    // defaults, and extra items are ignored. An item that is no number reads as 0, which is off.
    MainBarStates states = DefaultMainBarStates();
    const auto settings = OpenUserSettings(kSection);
    const QStringList items = settings ? settings->ReadList(kKey).value_or(QStringList()) : QStringList();
    for (qsizetype slot = 0; slot < std::min<qsizetype>(items.size(), std::ssize(states)); ++slot)
        states[slot] = items[slot].toInt() != 0;
    return states;
}

void WriteStates(const MainBarStates& states)
{
    const auto settings = OpenUserSettings(kSection);
    if (!settings)
        return;
    SettingsRecord items;
    for (const bool on : states)
        items.AppendInt(on);
    settings->WriteList(kKey, items);
    FlushUserSettings(*settings);
}

// Counts the run starts up to and including the slot, whether or not their buttons are on: past
// one run start the result is 1, past both it is 2. A gap therefore stays when the button that
// begins the run is turned off.
int GapsBefore(std::size_t slot)
{
    if (slot < kMainBarViewSlots)
        return 1;
    return static_cast<int>(
        std::count_if(kMainBarSlots.begin(), kMainBarSlots.begin() + slot + 1,
                      [](const auto& each) { return std::ranges::count(kRunStarts, each.command) > 0; }));
}

} // namespace

MNMainRibbon::MNMainRibbon(QWidget* parent) : MNRibbon(parent, GroupCount), mStates(ReadStates())
{
    // The overrides that describe the buttons read mStates, so it has to be filled before this
    // call.
    SetupWindow();
}

void MNMainRibbon::SetButtonStates(const MainBarStates& states)
{
    mStates = states;
    WriteStates(states);
    SetupWindow();
}

void MNMainRibbon::ShowAddMenu()
{
    const MNDatabase* database = Workspace::Current().Session().Database();
    // The pointer is null while the Add slot is off. The bell then sounds if no database is open;
    // with an open one the user's preference decides.
    if (mAddButton)
        mAddButton->ShowMenu();
    else if (!database || !database->IsOpen() || database->User().preferences.errorBell)
        Beep();
}

std::vector<std::size_t> MNMainRibbon::SlotsOn(int group) const
{
    std::vector<std::size_t> found;
    for (std::size_t slot = 0; slot < mStates.size(); ++slot) {
        if (mStates[slot] && (slot < kMainBarViewSlots) == (group == ViewGroup))
            found.push_back(slot);
    }
    return found;
}

QString MNMainRibbon::GetGroupName(int group) const
{
    return LoadString(group == ViewGroup ? Str::ViewButtonGroup : Str::ActionsButtonGroup);
}

MNRibbon::Alignment MNMainRibbon::GetGroupAlignment(int group) const
{
    return group == ViewGroup ? Alignment::Left : Alignment::Right;
}

int MNMainRibbon::GetNumButtons(int group) const
{
    return static_cast<int>(SlotsOn(group).size());
}

int MNMainRibbon::GetLeftEdge(int group, int index) const
{
    // The index must be below GetNumButtons, for it is not checked here. With buttons 30 wide,
    // index 2 after one gap starts at 60 + kGap.
    return index * GetButtonWidth(group, index) + GapsBefore(SlotsOn(group)[index]) * kGap;
}

MNSmartButton* MNMainRibbon::GetButtonPtr(int group, int index)
{
    const MainBarSlot& slot = kMainBarSlots[SlotsOn(group)[index]];
    if (slot.command != Cmd::AddEntry)
        return NewButton(slot.command, slot.picture);
    mAddButton = new MNAddMenuButton(this);
    Attach(*mAddButton, slot.command);
    return mAddButton;
}
