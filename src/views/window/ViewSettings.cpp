// The view's section of the user's settings.
#include "rvdb/AccessMgr.h"
#include "rvdb/Database.h"
#include "rvdb/system/InitFile.h"
#include "rvos/Text.h"
#include "ui/MdiClient.h"
#include "views/pane/ViewPane.h"
#include "views/window/ViewWindow.h"
#include "workspace/SavedSearch.h"
#include "workspace/Workspace.h"

#include <QMdiArea>
#include <QScreen>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr auto kXKey = "X";
constexpr auto kYKey = "Y";
constexpr auto kWidthKey = "Width";
constexpr auto kHeightKey = "Height";
constexpr auto kStyleKey = "Style";
constexpr auto kTitleKey = "Title";
constexpr auto kLinesKey = "LinesPerEntry";

// WriteToIni stores one of these bits or 0, which stands for a window of normal size.
constexpr qint64 kMaximizedBit = 0x01000000;
constexpr qint64 kMinimizedBit = 0x20000000;
constexpr int kLongestTitle = 40;
constexpr int kMostLinesRestored = 9;

} // namespace

// A missing section returns before anything is changed, which is why SetupWindow can ignore the
// result. A search that fails to load does not stop the rest: the placement and the menus are
// still dealt with, and its status is returned at the end.
Status MNViewWindow::ReadFromIni(const QString& section)
{
    MNUserInitFile settings(CurrentDatabase().User());
    if (!settings.SelectSection(section))
        return Status::NotFound;

    ReadViewKeys(settings);
    // A missing, zero or larger number leaves the pane as it is: 9 is taken, 10 is not.
    if (const int lines = settings.ReadInt(kLinesKey).value_or(0); lines >= 1 && lines <= kMostLinesRestored)
        GetPaneByIndex(0)->SetLinesPerEntry(lines);
    if (const std::optional<QString> title = settings.ReadString(kTitleKey))
        setWindowTitle(RvosCopyField(*title, kLongestTitle));
    const Status status = ReadSearch(settings);
    // The orders are made anew after the view's keys and the search have been read, so that they
    // can follow from both.
    ReallocateCollectors();
    ReadPlacement(settings);

    if (isVisible())
        setPosition();
    // The menus are shared, so a view in the background leaves them alone.
    if (mIsActive) {
        UpdateViewSpecificMenus(true);
        Workspace::Current().Menus().UpdateSearchOptions();
    }
    return status;
}

void MNViewWindow::ReadPlacement(const MNInitFile& settings)
{
    const qint64 style = settings.ReadLong(kStyleKey).value_or(0);
    // With either bit set the saved place is skipped, because the numbers beside it were taken
    // from the minimized or maximized window. The state itself waits in mStateWhenShown for
    // setVisible. If both bits are set, minimized wins.
    if (style & (kMinimizedBit | kMaximizedBit)) {
        mStateWhenShown = style & kMinimizedBit ? Qt::WindowMinimized : Qt::WindowMaximized;
        return;
    }
    // A state left over from an earlier reading must not be applied to a window whose settings now
    // say normal.
    mStateWhenShown.reset();

    const std::optional<int> x = settings.ReadInt(kXKey);
    const std::optional<int> y = settings.ReadInt(kYKey);
    if (x && y)
        move(*x, std::max(*y, 0)); // the title bar stays within reach
    const QSize size(settings.ReadInt(kWidthKey).value_or(0), settings.ReadInt(kHeightKey).value_or(0));
    // A width or height that is missing, zero or negative makes the size empty, and the window
    // then keeps the one it has.
    if (!size.isEmpty())
        resize(size.boundedTo(screen()->virtualSize()));
    // A place saved in a larger main window would leave the title bar's buttons out of reach in this one.
    if (const QMdiArea* client = mdiArea(); client && client->isVisible())
        setGeometry(KeptWithin(geometry(), minimumSizeHint(), client->viewport()->rect()));
}

void MNViewWindow::setVisible(bool visible)
{
    QMdiSubWindow::setVisible(visible);
    // The exchange empties the state as it is used, so a later hide and show keeps whatever state
    // the user has chosen since.
    if (visible && mStateWhenShown)
        setWindowState(*std::exchange(mStateWhenShown, std::nullopt));
}

Status MNViewWindow::ReadSearch(const MNInitFile& settings)
{
    // Without a search of its own the view keeps the one it was built with, its kind's default.
    const std::optional<QString> name = settings.ReadString(kSavedSearchKey);
    if (!name)
        return Status::Ok;
    const Status status = AccessMgr().LoadSearch(*name);
    if (status == Status::Ok) {
        ChangeSearch(AccessType::Reapply);
        // ChangeSearch passes the phrase on for a word search or the last search but not for
        // Reapply, so it is done here.
        OfferPhraseToNotes();
    }
    return status;
}

Status MNViewWindow::WriteToIni(const QString& section, bool withSearch)
{
    ReleaseSavedSearch(section);
    MNUserInitFile settings(CurrentDatabase().User());
    settings.CreateSection(section);

    settings.WriteInt(kXKey, x());
    settings.WriteInt(kYKey, y());
    settings.WriteInt(kWidthKey, width());
    settings.WriteInt(kHeightKey, height());
    // Minimized is tested first, the same precedence that ReadPlacement gives it.
    settings.WriteInt(kStyleKey, isMinimized() ? kMinimizedBit : isMaximized() ? kMaximizedBit : 0);
    settings.WriteInt(kViewTypeKey, static_cast<int>(mType));
    settings.WriteInt(kLinesKey, GetPaneByIndex(0)->LinesPerEntry());
    WriteViewKeys(settings);

    // A database that may only be read cannot store the search, and the view is kept without it.
    std::optional<QString> saved;
    if (withSearch && AccessMgr().Criteria().IsRestricted() && !CurrentDatabase().IsReadOnly()) {
        const QString name = settings.MakeSearchName();
        // The name goes into the settings after the search has been stored, so a failure here
        // leaves no name written for a search that was not saved.
        if (const Status status = AccessMgr().SaveSearch(name); Failed(status))
            return status;
        settings.WriteString(kSavedSearchKey, name);
        settings.ClaimName(name);
        saved = name;
    }
    // A saved search that no settings name would stay behind unseen.
    const Status status = settings.Flush();
    // `saved` is set once SaveSearch has succeeded, so this removes just the search stored by this
    // call. The result of the deletion is dropped so that the caller gets the failure of Flush.
    if (Failed(status) && saved)
        static_cast<void>(MNAccessMgr::DeleteSavedSearch(CurrentDatabase(), *saved));
    return status;
}
