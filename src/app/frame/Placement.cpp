// What the main window remembers from one run to the next.
#include "app/App.h"
#include "app/frame/Frame.h"
#include "app/frame/UserSettings.h"
#include "rvdb/Database.h"
#include "ui/buttons/HelpBalloon.h"
#include "workspace/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

constexpr auto kBalloonsKey = "HelpBalloons";

// So much of the window's top edge must lie on a screen for the user to get hold of it.
constexpr QSize kGrip{100, 20};

// The window manager's border and title bar: all of it must fit on the screen beside the window, and the border
// along its right and bottom edges must fit beyond them.
constexpr QSize kFrameAllowance{16, 40};
constexpr int kFrameEdge = 8;

bool CanBeReached(const QRect& window)
{
    const QRect top(window.topLeft(), QSize(window.width(), kGrip.height()));
    return std::ranges::any_of(QGuiApplication::screens(), [&](const QScreen* screen) {
        const QRect visible = screen->geometry() & top;
        return visible.width() >= kGrip.width() && visible.height() >= kGrip.height() / 2;
    });
}

} // namespace

void RVFrame::ReadStartup()
{
    const auto settings = OpenUserSettings(kStartupSection);
    if (!settings)
        return;

    const WindowPlacement saved = WindowPlacement::Read(*settings);
    // A size saved on a larger screen, or at a smaller scale, would leave the far edges off this one.
    const QRect room = screen()->availableVirtualGeometry();
    const QSize wanted = saved.size.value_or(size()).expandedTo(minimumSize()).boundedTo(room.size() - kFrameAllowance);
    QRect place(saved.position.value_or(geometry().topLeft()), wanted);
    place.moveRight(std::min(place.right(), room.right() - kFrameEdge));
    place.moveBottom(std::min(place.bottom(), room.bottom() - kFrameEdge));
    if (CanBeReached(place))
        setGeometry(place);
    setWindowState(saved.state);
    SetHelpBalloons(settings->ReadBool(kBalloonsKey).value_or(true));
}

void RVFrame::saveAtExit()
{
    const auto settings = OpenUserSettings(kStartupSection);
    if (!settings)
        return;

    const QRect normal = normalGeometry().isEmpty() ? geometry() : normalGeometry();
    WindowPlacement{normal.topLeft(), normal.size(), windowState()}.Write(*settings);
    settings->WriteBool(kBalloonsKey, MNHelpBalloon::IsEnabled());
    const MNDatabase* database = mApp.Database();
    if (database && database->IsOpen() && database->User().startupMode == StartupMode::ViewsAtExit)
        mViews.SaveCurrentViews();
    FlushUserSettings(*settings);
}
