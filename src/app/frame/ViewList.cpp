/*
 * Keeps the views as subwindows of the MDI client, which serves as the list of them, so there is
 * no second list to keep in step. A view is made by the maker registered for its type, taken over
 * by Adopt and then shown by the caller. Closing a view hides it at once and deletes it later from
 * the event loop, so code that walks the views goes through OpenViews, which leaves out the hidden
 * ones.
 */
#include "app/frame/ViewList.h"

#include "res/Strings.h"
#include "res/ids/Shell.h"
#include "rvos/Errors.h"
#include "workspace/Workspace.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

bool IsShiftHeld()
{
    return QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
}

bool MayBeDropped(const EntryDrag& drag)
{
    // Occurrences of addresses and notes cannot be dropped, but the entries themselves can, as can
    // occurrences of other types.
    const bool isFixedOccurrence =
        drag.isOccurrence && (drag.type == EntryType::Address || drag.type == EntryType::Note);
    return !drag.isFinished && !isFixedOccurrence && !IsRestrictedUser();
}

} // namespace

ViewList::ViewList(QMdiArea& client) : mClient(client) {}

std::vector<ListView*> ViewList::OpenViews()
{
    std::vector<ListView*> views;
    // Qt lists the lowest window first, and inserting at the front turns that round: A, B, C with
    // C on top becomes C, B, A. Searches for a view or a drop target rely on the topmost coming
    // first.
    for (QMdiSubWindow* window : mClient.subWindowList(QMdiArea::StackingOrder)) {
        // A closed view is hidden until the event loop deletes it.
        if (auto* view = dynamic_cast<ListView*>(window); view && !window->isHidden())
            views.insert(views.begin(), view);
    }
    return views;
}

ListView* ViewList::createViewObject(ViewType type)
{
    const auto maker = mMakers.find(type);
    ListView* view = maker != mMakers.end() ? maker->second(mClient) : nullptr;
    if (view)
        Adopt(*view);
    return view;
}

void ViewList::Adopt(ListView& view)
{
    QMdiSubWindow& window = view.Window();
    // A maker may have added the window already, and Qt warns when one is added twice.
    if (!mClient.subWindowList().contains(&window))
        mClient.addSubWindow(&window);
    window.setAttribute(Qt::WA_DeleteOnClose);
    // When this signal comes, the ListView part is already destroyed, so the handler compares the
    // address and does not touch the view.
    connect(&window, &QObject::destroyed, this, [this, &view] {
        if (mCurrent == &view)
            mCurrent = nullptr;
    });

    // Qt would also close it on Ctrl+W, which is Search by Word.
    for (QAction* item : window.systemMenu()->actions()) {
        if (!item->shortcuts().isEmpty())
            item->setShortcut(Qt::CTRL | Qt::Key_F4);
    }
}

void ViewList::Activate(QMdiSubWindow& window)
{
    if (window.isMinimized())
        window.showNormal();
    window.show();
    mClient.setActiveSubWindow(&window);
}

bool ViewList::bringWindowUp(ViewType type)
{
    const std::vector<ListView*> views = OpenViews();
    const auto found = std::ranges::find(views, type, &ListView::GetType);
    // Held Shift counts as not found, which makes the caller open a second view of the type.
    if (found == views.end() || IsShiftHeld())
        return false;
    Activate((*found)->Window());
    return true;
}

void ViewList::makeViewWindow(ViewType type)
{
    if (bringWindowUp(type))
        return;
    ListView* view = createViewObject(type);
    if (!view) {
        RVErrorRecord::ShowMessage(Str::CannotOpenView, Box::Information);
        return;
    }
    view->Window().show();
    mClient.setActiveSubWindow(&view->Window());
}

bool ViewList::CloseAllViews()
{
    for (ListView* view : OpenViews()) {
        // A view that refuses stops the closing, but those closed before it stay closed.
        if (!view->Window().close())
            return false;
    }
    // The closed windows are still waiting for the event loop; this deletes them now.
    DeleteViews();
    return true;
}

void ViewList::DeleteViews()
{
    // The list is a copy, so windows may leave the client while it is walked.
    qDeleteAll(mClient.subWindowList());
}

DropTarget* ViewList::FindDragDestination(EntryDrag& drag)
{
    QWidget* window = MayBeDropped(drag) ? QApplication::topLevelAt(drag.position) : nullptr;
    std::vector<DropTarget*> targets;
    if (auto* target = dynamic_cast<DropTarget*>(window))
        targets.push_back(target);
    else if (window == mClient.window())
        std::ranges::copy(OpenViews(), std::back_inserter(targets));

    for (DropTarget* target : targets) {
        // Elsewhere passes the question to the view below. Any other answer ends the search, so a
        // refusal on top is not overruled by a view underneath.
        if (const DropAnswer answer = target->IsDragDestination(drag); answer != DropAnswer::Elsewhere)
            return answer == DropAnswer::Accepted ? target : nullptr;
    }
    return nullptr;
}

void ViewList::TileChildren()
{
    std::vector<QMdiSubWindow*> windows;
    QRect area = mClient.viewport()->rect();
    // Must come before the loop, which reads the icons' final positions.
    ArrangeIcons();
    for (ListView* view : OpenViews()) {
        // QRect's bottom edge is inclusive: an icon at y 570 leaves rows 0 to 569 for the tiles.
        if (view->Window().isMinimized())
            area.setBottom(std::min(area.bottom(), view->Window().y() - 1));
        else
            windows.push_back(&view->Window());
    }

    const int count = static_cast<int>(windows.size());
    const bool sideBySide = IsShiftHeld();
    // Rounding each edge, not each length, leaves no gap: 100 pixels for three windows give edges
    // 0, 33, 66 and 100. With no windows the loop does not run, so nothing is divided by zero.
    const auto edge = [&](int index) { return (sideBySide ? area.width() : area.height()) * index / count; };
    for (int index = 0; index < count; ++index) {
        const int start = edge(index);
        const int length = edge(index + 1) - start;
        if (windows[index]->isMaximized())
            windows[index]->showNormal();
        windows[index]->setGeometry(sideBySide ? QRect(start, 0, length, area.height())
                                               : QRect(0, start, area.width(), length));
    }
}

void ViewList::ArrangeIcons()
{
    const QRect area = mClient.viewport()->rect();
    QPoint bottomLeft(0, area.height());
    for (QMdiSubWindow* window : mClient.subWindowList()) {
        if (!window->isMinimized())
            continue;
        // In an area 500 wide, icons of 200 go to x 0 and 200, and the third starts a row above.
        // The test for x > 0 keeps an icon wider than the area from skipping a row.
        if (bottomLeft.x() > 0 && bottomLeft.x() + window->width() > area.width())
            bottomLeft = {0, bottomLeft.y() - window->height()};
        window->move(bottomLeft.x(), bottomLeft.y() - window->height());
        bottomLeft.rx() += window->width();
    }
}

void ViewList::ListViewsIn(QMenu& menu)
{
    // Deleting an action also takes it out of the menu.
    qDeleteAll(std::exchange(mMenuItems, {}));
    mMenuItems.append(menu.addSeparator());
    for (QMdiSubWindow* window : mClient.subWindowList()) {
        // A single & would be taken as the mark of a shortcut letter.
        const QString title = window->windowTitle().replace('&', "&&");
        // The separator is already in the list, so the first view gets number 1.
        QAction* item = menu.addAction(FormatString(Str::ViewListItem, mMenuItems.size(), title));
        item->setCheckable(true);
        item->setChecked(window == mClient.currentSubWindow());
        // With the window as context, the connection ends when the window is deleted.
        connect(item, &QAction::triggered, window, [this, window] { Activate(*window); });
        mMenuItems.append(item);
    }
}
