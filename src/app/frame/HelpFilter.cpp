/*
 * Filters the application's events and turns them into status bar text and help pages. A menu that
 * opens is connected to EvMenuSelect, which sets the text for each hovered item and, for a
 * command, the current help context. F1 uses that context while a menu or dialog is up, and the
 * current view's otherwise.
 */
#include "app/frame/HelpFilter.h"

#include "platform/Commands.h"
#include "platform/help/Help.h"
#include "res/ids/Common.h"
#include "res/ids/Shell.h"
#include "ui/buttons/HelpBalloon.h"
#include "workspace/ListView.h"
#include "workspace/Workspace.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTimer>

namespace {

bool IsSystemMenuOfView(const QMenu& menu)
{
    const auto* view = qobject_cast<const QMdiSubWindow*>(menu.parent());
    return view && view->systemMenu() == &menu;
}

} // namespace

HelpFilter::HelpFilter(const QMenuBar& menuBar, WorkspaceStatusBar& statusBar)
    : mMenuBar(menuBar), mStatusBar(statusBar)
{
    qApp->installEventFilter(this);
}

bool HelpFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // Qt delivers the key to its window object before the widget, and the type test leaves it
        // to the widget. False lets the key go on as usual, as when no view is open.
        return watched->isWidgetType() && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 && ShowContextHelp();
    case QEvent::Show:
        if (auto* menu = qobject_cast<QMenu*>(watched))
            EvMenuShown(*menu);
        return false;
    case QEvent::Hide:
        if (qobject_cast<QMenu*>(watched)) {
            mStatusBar.ClearHelp();
            MNHelpBalloon::Dismiss();
        }
        return false;
    default:
        return false;
    }
}

void HelpFilter::EvMenuShown(QMenu& menu)
{
    MNHelpBalloon::Dismiss();
    // The same menu opens many times; without UniqueConnection each opening would add another call
    // per hovered item.
    connect(&menu, &QMenu::hovered, this, &HelpFilter::EvMenuSelect, Qt::UniqueConnection);
    // The bar's third menu, at position 2, takes the string FileMenuHelp + 2, so those ids must
    // follow the bar's order.
    if (const qsizetype position = mMenuBar.actions().indexOf(menu.menuAction()); position >= 0)
        mStatusBar.UpdateHelp(StrId{ToInt(Str::FileMenuHelp) + static_cast<int>(position)});
    else if (IsSystemMenuOfView(menu))
        mStatusBar.UpdateHelp(Str::ViewSystemMenuHelp);
}

void HelpFilter::EvMenuSelect(QAction* item)
{
    MNHelpBalloon::Dismiss();
    // Must be reached through a menu's signal, since sender() is null in a direct call.
    const auto& menu = *static_cast<QMenu*>(sender());
    if (const std::optional<CmdId> command = CommandOf(item)) {
        mStatusBar.UpdateHelp(StatusTextOf(*command));
        SetCurrentHelpContext(HelpOf(*command));
    } else if (IsSystemMenuOfView(menu)) {
        mStatusBar.UpdateHelp(item == menu.actions().constLast() ? Str::CloseViewHelp : Str::ViewSystemMenuHelp);
    } else {
        mStatusBar.UpdateHelp(Str::None);
    }
}

bool HelpFilter::ShowContextHelp()
{
    const bool inMenuOrDialog =
        QApplication::activePopupWidget() || qobject_cast<QDialog*>(QApplication::activeWindow());
    if (!inMenuOrDialog) {
        const ListView* view = Workspace::Current().Views().CurrentView();
        if (!view)
            return false;
        SetCurrentHelpContext(view->GetHelpContext());
    }
    // The context is copied now, and the page opens after the key event is done. Closing a submenu
    // can leave its parent as the active popup, hence the loop.
    QTimer::singleShot(0, this, [context = CurrentHelpContext()] {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        ShowHelp(context);
    });
    return true;
}
