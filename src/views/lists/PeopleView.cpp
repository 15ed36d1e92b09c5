/*
 * Lists people in one of four orders and keeps a strip of letter tabs in step with the top row.
 * mSort, a position in kSorts, decides the index, the columns, the title and the menu texts. A
 * chosen tab reaches CmhandleTabs, which pages or jumps in the pane; UpdateTabs then sets the
 * strip by what is really on top, as it also does whenever the pane has filled its rows.
 * ChangeSort switches the order while the view is open, and ReadViewKeys and WriteViewKeys carry
 * it over in the settings.
 */
#include "views/lists/PeopleView.h"

#include "platform/Colors.h"
#include "platform/Pictures.h"
#include "res/Strings.h"
#include "res/ids/Commands.h"
#include "res/ids/Pictures.h"
#include "res/ids/Shell.h"
#include "res/ids/Views.h"
#include "rvdb/system/InitFile.h"
#include "search/FindNameDialog.h"
#include "ui/tabs/ViewTabs.h"
#include "views/pane/ViewPane.h"
#include "views/rows/OutputPeople.h"
#include "views/window/BookPage.h"
#include "views/window/ViewRibbon.h"
#include "workspace/ViewDefaults.h"
#include "workspace/Workspace.h"

#include <algorithm>
#include <array>

namespace {

constexpr auto kSortKey = "Sort";
constexpr auto kTimeOnListKey = "ShowTimeOnList";

struct SortOrder
{
    CmdId command;
    IndexId index;
    StrId menuItem;
    StrId captionWord;
    StrId findItem;
};

// A row's position is the number kept in mSort and written to the settings, so moving rows would
// change what stored settings mean. The constructor starts with the first.
constexpr std::array<SortOrder, 4> kSorts{{
    {Cmd::SortByName, IndexId::Name, Str::SortByNameItem, Str::SortWordName, Str::FindNameItem},
    {Cmd::SortByOrganization, IndexId::Company, Str::SortByOrganizationItem, Str::SortWordOrganization,
     Str::FindOrganizationItem},
    {Cmd::SortByZipCode, IndexId::Zip, Str::SortByZipCodeItem, Str::SortWordZipCode, Str::FindZipCodeItem},
    {Cmd::SortByDateDue, IndexId::FollowUp, Str::SortByDateDueItem, Str::SortWordFollowUp, Str::FindDateItem},
}};
constexpr int kLastSort = kSorts.size() - 1; // the number after it means the same

// Column widths, in characters.
constexpr int kNameWidth = 40;
constexpr int kPhoneWidth = 20;
constexpr int kFollowUpWidth = 22;
constexpr int kShortWidth = 12;
constexpr int kEdge = 2; // pixels

constexpr int kKeyTextLength = 30; // characters of a sort text that a key holds

constexpr int kOtherTab = 0; // of everything that does not begin with A to Z
constexpr int kLetters = 26;

QString LetterOf(int tab)
{
    // For tabs 1 to 26 only: 1 gives "A", 26 gives "Z".
    return QChar(u'A' + tab - 1);
}

int TabOf(const MNKey& key)
{
    const QString text = key.GetData();
    // "C" gives 3. A digit gives a number below 1 and a small letter one above 26, so both end up
    // at kOtherTab, as does an empty text.
    const int tab = text.isEmpty() ? kOtherTab : text.front().unicode() - u'A' + 1;
    return tab >= 1 && tab <= kLetters ? tab : kOtherTab;
}

std::vector<TabRecord> LetterTabs()
{
    // The position in this list is the tab number that LetterOf and TabOf use, so "#" must stay
    // first. The colours are left for Initialize to fill in.
    std::vector<TabRecord> tabs{{"#"}};
    for (int tab = 1; tab <= kLetters; ++tab)
        tabs.push_back({LetterOf(tab)});
    return tabs;
}

class MNPeopleRibbon : public MNViewRibbon
{
public:
    explicit MNPeopleRibbon(QWidget* parent)
        : MNViewRibbon(parent,
                       {{Cmd::SortByName, Bmp::SortByName},
                        {Cmd::SortByOrganization, Bmp::SortByOrganization},
                        {Cmd::SortByZipCode, Bmp::SortByZip},
                        {Cmd::SortByDateDue, Bmp::SortByDate},
                        {Cmd::MoreEntries, Bmp::ShrinkEntries, Spacing::AfterGap},
                        {Cmd::LessEntries, Bmp::GrowEntries},
                        {Cmd::GrowShrinkText, Bmp::Zoom, Spacing::AfterGap}},
                       {{Cmd::SearchByCategory, Bmp::SearchCategories},
                        {Cmd::SearchByWord, Bmp::SearchWords},
                        {Cmd::ClearSearch, Bmp::ClearSearch},
                        {Cmd::Find, Bmp::Find, Spacing::AfterGap, Str::BalloonRepositionName}})
    {
    }
};

} // namespace

MNPeopleView::MNPeopleView(QMdiArea& client)
    : MNViewWindow(client, ViewType::AddressList, LoadString(Str::AddressListTitle)),
      mTabs(new MNViewTabsControl(&Page()))
{
    setWindowIcon(LoadIcon(Icon::AddressList));
    Style().showAddresses = true;
    // Gives the title and style a valid order before SetupWindow is called.
    SetSort(0);

    mTabs->setObjectName(QString::number(list_view::Tabs));
    // A click on a letter leaves the keyboard focus where it was.
    mTabs->setFocusPolicy(Qt::NoFocus);
    mTabs->Initialize(LetterTabs());
    // TabChosen comes only from the user's choice, so the SetCurTab in UpdateTabs does not lead
    // back into CmhandleTabs.
    connect(mTabs, &TabStrip::TabChosen, this, &MNPeopleView::CmhandleTabs);
    WatchPresses(*mTabs);

    SetupWindow(new MNPeopleRibbon(&Page()), DefaultsSectionOf(GetType()));
    connect(ActivePane(), &MNViewPane::RowsFilled, this, &MNPeopleView::UpdateTabs);
}

IndexId MNPeopleView::GetPaneIndex() const
{
    // mSort needs no check here: each caller of SetSort passes a position within kSorts.
    return kSorts[mSort].index;
}

bool MNPeopleView::IsAlphabetical() const
{
    return GetPaneIndex() == IndexId::Name || GetPaneIndex() == IndexId::Company;
}

HelpId MNPeopleView::GetHelpContext() const
{
    return Help::AddressList;
}

QColor MNPeopleView::GetHeadingColour() const
{
    return Color::PastelBlue;
}

QString MNPeopleView::GetFieldName(ColumnId id) const
{
    if (id == ColumnId::Name)
        return LoadString(Str::HeadingName);
    if (id == ColumnId::Phone)
        return LoadString(Str::HeadingPhone);
    return id == ColumnId::Date ? LoadString(Str::HeadingFollowUp) : MNViewWindow::GetFieldName(id);
}

// The key has only the start of a name, in capitals and without its accents.
QString MNPeopleView::GetDisplayText(const MNKey& key) const
{
    MNEntry entry(CurrentDatabase());
    // The entry is read to get the name in full. In the other orders, or if reading fails, the
    // base class makes the text from the key.
    if (IsAlphabetical() && entry.Read(key.Entry(), ReadParts::Summary) == Status::Ok)
        return MNOutputPeople::NameLine(entry, Style());
    return MNViewWindow::GetDisplayText(key);
}

int MNPeopleView::GetDisplayLength() const
{
    return GetPaneIndex() == IndexId::FollowUp ? MNViewWindow::GetDisplayLength() : kKeyTextLength;
}

void MNPeopleView::AddEntry()
{
    Workspace::Current().Menus().RunCommand(Cmd::AddAddress);
}

PaneOrder MNPeopleView::AllocateEntryCollector(int)
{
    return PaneOrder(MNEntryCollector(GetPaneIndex(), AccessMgr()));
}

void MNPeopleView::buildPane(MNPaneLoc& place)
{
    const int unit = Style().Unit();
    std::vector<Column> columns{
        {ColumnId::Name, ColumnAnchor::Left, kEdge, kNameWidth * unit},
        {ColumnId::Phone, ColumnAnchor::Left, kEdge + kNameWidth * unit + kColumnGap, kPhoneWidth * unit}};
    // The follow-up date has a column only in the order that sorts by it, so the columns depend on
    // mSort as well as on the settings.
    if (GetPaneIndex() == IndexId::FollowUp)
        columns.push_back({ColumnId::Date, ColumnAnchor::Flexible, 0, kFollowUpWidth * unit});
    if (mShowsTimeOnList) {
        columns.push_back({ColumnId::ModifiedOn, ColumnAnchor::Flexible, 0, kShortWidth * unit});
        columns.push_back({ColumnId::OnList, ColumnAnchor::Flexible, 0, kShortWidth * unit});
    }
    if (ShowsCategories())
        columns.push_back({ColumnId::Category, ColumnAnchor::Right, kEdge + kShortWidth * unit, kShortWidth * unit});
    SetColumns(*place.pane, columns);
}

// A line of the headings.
int MNPeopleView::TabWidth() const
{
    return Style().headingMetrics.lineHeight + Style().headingMetrics.leading;
}

void MNPeopleView::setPosition()
{
    MNViewWindow::setPosition();
    // The strip is placed by hand at the right edge: on a page 600 wide with tabs of 20, it starts
    // at 578. Its height leaves out the ribbon and an edge at top and bottom.
    mTabs->setGeometry(Page().width() - TabWidth() - kEdge, kEdge, TabWidth(),
                       Page().height() - RibbonHeight() - 2 * kEdge);
}

void MNPeopleView::SetSort(int sort)
{
    // Set first, since GetPaneIndex below reads it. This changes the style and title but does not
    // reorder the rows; ChangeSort does that through ShowNewOrder.
    mSort = sort;
    Style().byName = GetPaneIndex() == IndexId::Name;
    setWindowTitle(
        FormatString(Str::SortedByCaption, LoadString(Str::AddressListTitle), LoadString(kSorts[mSort].captionWord)));
}

void MNPeopleView::ChangeSort(CmdId sort)
{
    const auto* const chosen = std::ranges::find(kSorts, sort, &SortOrder::command);
    if (chosen == kSorts.end())
        return;
    // Read before SetSort, because IsAlphabetical answers for the order in mSort. Going from names
    // at "M" to organizations starts at "M"; coming from zip codes or dates, no letter is carried
    // over.
    const int tab = IsAlphabetical() ? mTabs->GetCurTab() : kOtherTab;

    SetSort(static_cast<int>(chosen - kSorts.begin()));
    // Zip codes turn the addresses on, and a later change of order does not turn them off again.
    if (GetPaneIndex() == IndexId::Zip)
        Style().showAddresses = true;
    // An alphabetical order goes on at the letter that was chosen.
    ShowNewOrder(tab != kOtherTab && IsAlphabetical() ? std::optional(MNKey::FromText(LetterOf(tab))) : std::nullopt);
}

bool MNPeopleView::ToggleAddresses()
{
    Style().showAddresses = !Style().showAddresses;
    RepaintPanes();
    return Style().showAddresses;
}

void MNPeopleView::Find()
{
    // Dates are looked up by the base class; the other three orders ask for a text.
    if (GetPaneIndex() == IndexId::FollowUp)
        MNViewWindow::Find();
    else
        FindName();
}

void MNPeopleView::FindName()
{
    MNFindNameDlg dialog(window(), GetPaneIndex());
    if (dialog.Execute() == Ctl::Ok)
        GotoName(dialog.Text());
}

void MNPeopleView::GotoName(const QString& text)
{
    GotoKey(MNKey::FromText(text));
}

void MNPeopleView::GotoDate(un_date_time date)
{
    // Ignored in the other orders, whose keys are not dates.
    if (GetPaneIndex() == IndexId::FollowUp)
        MNViewWindow::GotoDate(date);
}

// A second click on a tab pages through its entries.
void MNPeopleView::CmhandleTabs(int tab)
{
    MNViewPane& pane = *ActivePane();
    const QString target = tab == kOtherTab ? "0" : LetterOf(tab);
    const RowEntry& top = pane.TopEntry();
    // TabOf gives kOtherTab for keys after "Z" as well, so for "#" the key itself is compared:
    // only what sorts before "A" counts as being on top.
    const bool isOnTop = tab == kOtherTab ? top.key < MNKey::FromText(LetterOf(1)) : TabOf(top.key) == tab;

    PaneOrder& order = pane.Order();
    if (GetPaneIndex() != IndexId::FollowUp) {
        // An empty pane has no top entry to page on from.
        if (top.id != kNoEntry && isOnTop)
            pane.PageForward();
        else if (tab == kOtherTab || TabOf(order.KeyAt(order.PositionOf(MNKey::FromText(target)))) == tab)
            GotoName(target);
    }
    // The strip has already made the clicked tab current. This sets it back to the letter on top
    // if the list did not move, or on to the next letter if paging went past the last entry of
    // this one.
    UpdateTabs();
}

void MNPeopleView::UpdateTabs()
{
    mTabs->SetCurTab(TabOf(ActivePane()->TopEntry().key));
}

void MNPeopleView::UpdateViewSpecificMenus(bool active)
{
    WorkspaceMenus& menus = Workspace::Current().Menus();
    menus.CheckMenuItem(Cmd::ViewAddressList, active);
    // On leaving, only the view's items are taken out; the texts and check marks of the sort
    // commands stay until they are set again.
    if (!active) {
        menus.SetViewMenuItems({});
        return;
    }
    std::vector<CmdId> sorts;
    for (const SortOrder& sort : kSorts) {
        sorts.push_back(sort.command);
        menus.SetMenuItemText(sort.command, LoadString(sort.menuItem));
        menus.CheckMenuItem(sort.command, sort.index == GetPaneIndex());
    }
    // The text says what the command will do next, so it is the opposite of the present state.
    menus.SetMenuItemText(Cmd::ToggleTimeOnList,
                          LoadString(mShowsTimeOnList ? Str::HideTimeOnList : Str::ShowTimeOnList));
    menus.SetMenuItemText(Cmd::SaveViewSettings, LoadString(Str::SaveSettingsItem));
    // What Find looks for depends on the order, so its text comes from the same row of kSorts.
    menus.SetMenuItemText(Cmd::Find, LoadString(kSorts[mSort].findItem));
    menus.SetViewMenuItems({sorts, {Cmd::ToggleTimeOnList}, {Cmd::SaveViewSettings}});
}

void MNPeopleView::ReadViewKeys(const MNInitFile& settings)
{
    // A missing number becomes -1 and leaves the order alone, as does anything above 4. 4 itself
    // is read as 3, the last order.
    if (const int sort = settings.ReadInt(kSortKey).value_or(-1); sort >= 0 && sort <= kLastSort + 1)
        SetSort(std::min(sort, kLastSort));
    // Without a stored value the present setting stays.
    mShowsTimeOnList = settings.ReadBool(kTimeOnListKey).value_or(mShowsTimeOnList);
}

void MNPeopleView::WriteViewKeys(MNInitFile& settings) const
{
    // Writes 0 to 3, the position in kSorts, which ReadViewKeys takes back unchanged.
    settings.WriteInt(kSortKey, mSort);
    settings.WriteBool(kTimeOnListKey, mShowsTimeOnList);
}
