// The view's panes, their layout and refresh, and its life as a child window.
#include "views/window/ViewWindow.h"

#include "platform/Colors.h"
#include "platform/CursorScope.h"
#include "res/Strings.h"
#include "res/ids/Commands.h"
#include "res/ids/Shell.h"
#include "res/ids/Views.h"
#include "rvdb/Database.h"
#include "rvos/Clock.h"
#include "rvos/Errors.h"
#include "search/AccessMgr.h"
#include "ui/drawing/PaletteManager.h"
#include "views/pane/PaneSelection.h"
#include "views/pane/ViewPane.h"
#include "views/window/BookPage.h"
#include "views/window/ViewRibbon.h"
#include "workspace/SelectionMgr.h"
#include "workspace/Workspace.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QRubberBand>

#include <algorithm>
#include <map>
#include <utility>

namespace {

constexpr int kCascadeStep = 8;
constexpr int kCascadeMargin = 4;
constexpr int kAboveSplitter = 2;

/// The view in which the selection was made.
QPointer<MNViewWindow>& LastActivated()
{
    // The QPointer turns null when the view is destroyed, so comparing it with a live view never
    // involves a dangling address.
    static QPointer<MNViewWindow> view;
    return view;
}

// Each window already in the area moves the top left corner by a step, while the right and bottom
// margins stay the same. With two windows open the corner is 8 * 2 + 4 = 20 pixels in from the
// left and the top.
QRect CascadedPlace(const QMdiArea& client)
{
    const int corner = kCascadeStep * static_cast<int>(client.subWindowList().size()) + kCascadeMargin;
    return client.viewport()->rect().adjusted(corner, corner, -kCascadeMargin, -kCascadeMargin);
}

} // namespace

// mPage is declared before mNotePane and mSplitterOutline, and must stay so, since members are
// initialized in the order of their declaration and both are built from it.
MNViewWindow::MNViewWindow(QMdiArea& client, ViewType type, const QString& title)
    : mDate(RvosGetNow()),
      mType(type),
      mAccessMgr(std::make_unique<RVAccessMgr>(CurrentDatabase())),
      mPage(new BookPage),
      mNotePane(new NotePane(mPage)),
      mSplitterOutline(new QRubberBand(QRubberBand::Rectangle, mPage))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    mPage->setMinimumSize(kSmallestPageWidth, kSmallestPageHeight);
    setWidget(mPage);
    mStyle.SetFont(CurrentDatabase().User().viewsFont);

    // Worked out before addSubWindow, or the view would count itself and start one step too far
    // in.
    const QRect place = CascadedPlace(client);
    client.addSubWindow(this);
    if (!client.window()->isMinimized())
        setGeometry(place);

    MNPaletteMgr::Instance().RegisterWindow(this);
    ConnectSystemMenu();
    ConnectNotePane();
}

QSize MNViewWindow::SmallestSize()
{
    // What the frame and the title bar add is the style's to say.
    QMdiArea client;
    // The throwaway area owns the subwindow and its page, so both go when it leaves scope. The
    // page has the same minimum as the one in the constructor, which keeps the two sizes in step.
    auto* page = new QWidget;
    page->setMinimumSize(kSmallestPageWidth, kSmallestPageHeight);
    return client.addSubWindow(page)->minimumSizeHint();
}

MNViewWindow::~MNViewWindow()
{
    // The base class goes on sending signals and events, and the panes use the search.
    disconnect(this, &QMdiSubWindow::windowStateChanged, this, nullptr);
    mPage->disconnect(this);
    // The pointers and the list are emptied before the panes are deleted, so whatever is called
    // back meanwhile finds no active pane and nothing to loop over. mAccessMgr is still alive
    // here, because members are destroyed after the destructor's body.
    setFocusProxy(nullptr);
    mActivePane = nullptr;
    for (const MNPaneLoc& place : std::exchange(mPanes, {}))
        delete place.pane;
    MNPaletteMgr::Instance().UnregisterWindow(this);
}

// This calls pure virtual methods, such as AllocateEntryCollector by way of ReallocateCollectors,
// and so cannot run in this class's own constructor: the concrete part of the view does not exist
// yet at that point.
void MNViewWindow::SetupWindow(MNViewRibbon* ribbon, const QString& defaultsSection)
{
    mRibbon = ribbon;
    if (mRibbon) {
        // The view starts in the background; Activate switches the following on.
        mRibbon->FollowCommands(false);
        WatchPresses(*mRibbon);
    }
    for (int index = 0; index < GetNumPanes(); ++index) {
        auto* pane = new MNViewPane(*this, index);
        mPanes.push_back({{}, pane});
        WatchPresses(*pane);
        connect(pane, &MNViewPane::FocusEntryChanged, this, &MNViewWindow::LoadNote);
        connect(pane, &MNViewPane::EntriesChanged, this, [this, pane] {
            // The selection is shared, so a change of entries prunes it just when it was made in
            // this view and the pane is the active one. Other views would drop entries that merely
            // are not on their own lists.
            if (LastActivated() == this && pane == mActivePane)
                DeselectUnlisted(pane->Order());
        });
    }
    mActivePane = GetPaneByIndex(0);
    setFocusProxy(mActivePane);
    // Gives the panes their orders even if there are no saved defaults. ReadFromIni makes them
    // again when it finds the section.
    ReallocateCollectors();
    if (!defaultsSection.isEmpty())
        static_cast<void>(ReadFromIni(defaultsSection)); // there need not be any

    // Connected last, because setPosition lays out the panes and OnStateChanged reaches them
    // through Activate, and both should find them complete.
    connect(mPage, &BookPage::Resized, this, &MNViewWindow::setPosition);
    connect(this, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates, Qt::WindowStates now) { OnStateChanged(now); });
}

// Asks the concrete view for a new order for each pane. Call it after a change to anything the
// orders are built from; it does not repaint, which is left to the caller.
void MNViewWindow::ReallocateCollectors()
{
    for (const MNPaneLoc& place : mPanes)
        place.pane->SetOrder(AllocateEntryCollector(place.pane->Index()));
}

MNViewPane* MNViewWindow::GetPaneByIndex(int index) const
{
    return index >= 0 && index < std::ssize(mPanes) ? mPanes[index].pane : nullptr;
}

int MNViewWindow::GetActivePaneIndex() const
{
    return mActivePane ? mActivePane->Index() : -1;
}

bool MNViewWindow::IsActivePaneNearStart() const
{
    return !mActivePane || mActivePane->IsNearStart();
}

HelpId MNViewWindow::GetHelpContext() const
{
    return Help::Contents;
}

QColor MNViewWindow::GetHeadingColour() const
{
    return Color::PastelGreen;
}

QString MNViewWindow::GetFieldName(ColumnId id) const
{
    static const std::map<ColumnId, StrId> kHeadings{
        {ColumnId::OnList, Str::HeadingOnList},
        {ColumnId::Date, Str::HeadingDate},
        {ColumnId::AdvanceNotice, Str::HeadingAdvanceNotice},
        {ColumnId::AlarmTime, Str::HeadingAlarmTime},
        {ColumnId::Who, Str::HeadingWho},
        {ColumnId::Category, Str::HeadingCategory},
        {ColumnId::Text, Str::HeadingText},
        {ColumnId::Time, Str::HeadingTime},
        {ColumnId::Type, Str::HeadingType},
        {ColumnId::ModifiedOn, Str::HeadingModifiedOn},
        {ColumnId::DateCreated, Str::HeadingDateCreated},
        {ColumnId::Owner, Str::HeadingOwner},
        {ColumnId::Duration, Str::HeadingDuration},
        {ColumnId::Status, Str::HeadingStatus},
        {ColumnId::Amount, Str::HeadingAmount},
    };
    const auto found = kHeadings.find(id);
    return found != kHeadings.end() ? LoadString(found->second) : QString();
}

QString MNViewWindow::GetDisplayText(const MNKey& key) const
{
    // A key without data of its own is shown by its date.
    const QString text = key.GetData();
    return text.isEmpty() ? CurrentDatabase().FormatDate(key.GetDate()) : text;
}

// The orders of the base view are by date.
int MNViewWindow::GetDisplayLength() const
{
    constexpr un_date_time kWidestDate{2099, 12, 31};
    return static_cast<int>(CurrentDatabase().FormatDate(kWidestDate).size());
}

bool MNViewWindow::ShowsAssignees()
{
    return AccessMgr().Criteria().assignees.restricted;
}

bool MNViewWindow::ShowsCategories()
{
    return CurrentDatabase().User().preferences.displayCategory;
}

void MNViewWindow::SetColumns(MNViewPane& pane, const std::vector<Column>& columns)
{
    for (const Column& column : columns) {
        if (Failed(pane.Columns().SetColumn(column)))
            RvosAssertFailed();
    }
}

int MNViewWindow::RibbonHeight() const
{
    return mRibbon ? mRibbon->height() : 0;
}

QRect MNViewWindow::ListArea() const
{
    return mPage->rect().adjusted(BookPage::kBinding, BookPage::kMargin, -BookPage::kMargin - TabWidth(),
                                  -BookPage::kMargin - RibbonHeight());
}

// The order matters: the note pane is placed first because the bottom of the lists is taken from
// its position, and a pane gets its columns and rectangle from buildPane before its geometry is
// set. Call it again after a change to the font, the heading colour, the columns or the ribbon's
// height.
void MNViewWindow::setPosition()
{
    mPage->SetOutside({0, 0, TabWidth(), RibbonHeight()});
    if (mRibbon)
        mRibbon->setGeometry(0, mPage->height() - RibbonHeight(), mPage->width(), RibbonHeight());
    mNotePane->SetCaptionStyle(mStyle.heading, GetHeadingColour());
    mNotePane->SetArea(getZoomRect());

    QRect area = ListArea();
    // The bottom of a QRect is its last row inside. With the note pane at y = 200 the list ends at
    // 200 - 2 - 1 = 197, which leaves rows 198 and 199 free for the splitter.
    if (IsNoteShown())
        area.setBottom(mNotePane->y() - kAboveSplitter - 1);
    for (MNPaneLoc& place : mPanes) {
        // Every pane starts with the whole area; a view with several panes narrows the rectangle
        // in buildPane.
        place.rect = area;
        place.pane->Columns().ClearColumns();
        place.pane->SetHeadingColor(GetHeadingColour());
        buildPane(place);
        place.pane->setGeometry(place.rect);
        place.pane->LayoutPane();
    }
}

// The search follows the database by itself, so the rows are all that can be out of date.
void MNViewWindow::DetermineRefreshStatus(const MNEntry* entry)
{
    const auto isStale = [](const MNPaneLoc& place) { return place.pane->IsStale(); };
    // The mark is only added to here and stays until RepaintPanes clears it, so several changes in
    // a row cost one repaint. An entry marks the view at once; with null, as from UpdateWhoCatBit,
    // it depends on whether a pane is stale.
    mNeedsRefresh = mNeedsRefresh || entry || std::ranges::any_of(mPanes, isStale);
}

void MNViewWindow::Refresh(bool force)
{
    if (mNeedsRefresh || force)
        RepaintPanes();
}

void MNViewWindow::RepaintPanes()
{
    // Saved before the rows are invalidated, while the note still belongs to the entry that is
    // shown.
    const bool isSaved = mNotePane->Save() == Status::Ok;
    mNeedsRefresh = false;
    for (const MNPaneLoc& place : mPanes)
        place.pane->InvalidateRows();
    // The note is left if the focus has moved to another entry, but not when saving failed, since
    // the text is then still unsaved in the pane. This needs an active pane.
    if (isSaved && mNotePane->IsEditing() && mNotePane->ShownEntry() != mActivePane->FocusEntry().id)
        LeaveNote();
}

void MNViewWindow::ResetPanes()
{
    mDate = mDate.WithoutTime();
    for (const MNPaneLoc& place : mPanes)
        place.pane->GoToStart();
    LeaveNote();
}

void MNViewWindow::ChangeFont()
{
    mStyle.SetFont(CurrentDatabase().User().viewsFont);
    // The room above the note is counted in lines of the list, whose height changes with the font,
    // so the splitter is put right before the layout uses it.
    KeepRoomForNote();
    setPosition();
}

void MNViewWindow::ChangeSort(CmdId)
{
    ShowNewOrder();
}

// The view's date stays. A note being edited is saved, and editing goes on in the note of the row that then has the
// focus.
void MNViewWindow::ShowNewOrder(const std::optional<MNKey>& start)
{
    // Has to be asked first, since RepaintPanes may leave the note and take the focus out of it.
    const bool wasInNote = HasNoteFocus();
    ReallocateCollectors();
    if (mIsActive)
        UpdateViewSpecificMenus(true);
    for (const MNPaneLoc& place : mPanes)
        place.pane->GoToStart();
    // Comes after the loop, which would otherwise send the active pane back to its start.
    if (start)
        mActivePane->PositionAt(*start);
    // Another order may call for other columns, so the panes are built again before they are
    // repainted.
    setPosition();
    RepaintPanes();
    if (wasInNote)
        EditNote();
}

void MNViewWindow::GotoKey(const MNKey& key)
{
    LeaveNote();
    mActivePane->PositionAt(key);
}

void MNViewWindow::SendCommandToPanes(CmdId moreOrLessEntries)
{
    for (const MNPaneLoc& place : mPanes)
        place.pane->EvCommand(moreOrLessEntries);
}

bool MNViewWindow::ToggleDisplayFlag()
{
    mShowsTimeOnList = !mShowsTimeOnList;
    // The columns are set up in the layout, so a changed flag shows once buildPane has run again.
    setPosition();
    return mShowsTimeOnList;
}

void MNViewWindow::SelectAll()
{
    const CursorScope hourglass;
    // Lives to the end of the method and so spans both the clearing and the additions from the
    // panes.
    const CachedSelectionUpdates once(CurrentSelection());
    CurrentSelection().ClearSelection();
    for (const MNPaneLoc& place : mPanes)
        SelectWholeList(place.pane->Order());
}

bool MNViewWindow::IsPointInView(QPoint screenPoint) const
{
    return rect().contains(mapFromGlobal(screenPoint));
}

DropAnswer MNViewWindow::IsDragDestination(EntryDrag& drag)
{
    // The base view takes no drops, in keeping with DropEntry. Elsewhere tells the caller that the
    // point lies outside this view, so another target may be tried.
    return IsPointInView(drag.position) ? DropAnswer::Refused : DropAnswer::Elsewhere;
}

// Turns the dragged occurrence into an entry of its own. Each step runs only if the one before it
// succeeded, and the first failure is returned. For an occurrence dragged from the 3rd to the 5th,
// the 3rd is excluded and the entry is then detached on the 5th, without an alarm or an end date.
Status MNViewWindow::SetupDroppedEntry(MNEntry& entry, const EntryDrag& drag)
{
    Status status = entry.Read(drag.id, ReadParts::All, LockMode::Exclusive);
    if (status == Status::Ok)
        status = entry.ExcludeOccurrence(drag.date);
    if (status == Status::Ok)
        status = entry.DetachOccurrence(drag.dropDate);
    if (status == Status::Ok) {
        entry.Record().alarm = {};
        entry.Record().other.until = {};
    }
    return status;
}

bool MNViewWindow::IsCurrentWithPane() const
{
    return mIsActive && mActivePane;
}

void MNViewWindow::EvRedrawEntries()
{
    for (const MNPaneLoc& place : mPanes)
        place.pane->RedrawEntries();
}

// Qt also deactivates a view when a dialog or another program takes the focus. It stays the current one all the same,
// until it is minimized or closed or another view is activated.
void MNViewWindow::OnStateChanged(Qt::WindowStates now)
{
    if (now.testFlag(Qt::WindowActive)) {
        // The other view has to be deactivated before this one is activated. Activate(false) sets
        // the current view to null, and in the reverse order it would wipe out the view that had
        // just been set.
        auto* current = dynamic_cast<MNViewWindow*>(Workspace::Current().Views().CurrentView());
        if (current && current != this)
            current->Activate(false);
    }
    // Tested before the active flag, so a window that is minimized and still active counts as
    // inactive. With neither flag set nothing changes.
    if (now.testFlag(Qt::WindowMinimized))
        Activate(false);
    else if (now.testFlag(Qt::WindowActive))
        Activate(true);
}

void MNViewWindow::Activate(bool active)
{
    // State changes can arrive repeatedly, and the early return keeps a second call with the same
    // value from going through the menus and panes again.
    if (std::exchange(mIsActive, active) == active)
        return;
    Workspace& workspace = Workspace::Current();
    workspace.Views().SetCurrentView(active ? this : nullptr);
    // Going back to the same view keeps the selection; it is cleared when a different view takes
    // over. From A to a dialog and back to A nothing is lost, from A to B it is. Deactivation
    // leaves LastActivated as it is, which makes this comparison possible.
    if (active && std::exchange(LastActivated(), this) != this)
        CurrentSelection().ClearSelection();

    // The commands are shared, and the bar of a view in the background keeps showing that view's own settings.
    if (mRibbon)
        mRibbon->FollowCommands(active);
    UpdateViewSpecificMenus(active);
    workspace.Menus().CheckMenuItem(Cmd::GrowShrinkText, active && IsNoteShown());
    workspace.Menus().UpdateSearchOptions();
    workspace.Menus().UpdateEntryOptions();
    for (const MNPaneLoc& place : mPanes)
        place.pane->ForgetLastKey();
    EvRedrawEntries();
    // SetupWindow made the active pane the focus proxy, so the focus ends up there.
    if (active)
        setFocus();
}

void MNViewWindow::closeEvent(QCloseEvent* event)
{
    // If the note cannot be left, the window stays open with its text, and nothing has been torn
    // down yet.
    if (!LeaveNote()) {
        event->ignore();
        return;
    }
    mNotePane->Clear();
    CurrentSelection().ClearSelection();
    LastActivated().clear();
    Workspace::Current().StatusBar().ClearHelp();

    // Closing changes the window state too, and a late signal could make this view the current one
    // again after Activate(false). Deactivating by hand gives up the shared menus while the panes
    // still exist. The base class comes last, as WA_DeleteOnClose has the window deleted once the
    // close is accepted.
    disconnect(this, &QMdiSubWindow::windowStateChanged, this, nullptr);
    Activate(false);
    QMdiSubWindow::closeEvent(event);
}

void MNViewWindow::ConnectSystemMenu()
{
    QMenu* menu = systemMenu();
    connect(menu, &QMenu::hovered, this, [menu](const QAction* item) {
        // Qt puts Close at the end of this menu, so an action added after it would take over its
        // help text. The list is looked up at every hover.
        const bool isClose = item == menu->actions().constLast();
        Workspace::Current().StatusBar().UpdateHelp(isClose ? Str::CloseViewHelp : Str::ViewSystemMenuHelp);
    });
    connect(menu, &QMenu::aboutToHide, this, [] { Workspace::Current().StatusBar().ClearHelp(); });
}
