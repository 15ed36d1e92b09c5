#include "ui/splash/Splash.h"

#include "platform/Colors.h"
#include "res/Strings.h"
#include "res/ids/Commands.h"
#include "res/ids/Common.h"
#include "res/ids/Pictures.h"
#include "rvos/File.h"
#include "ui/buttons/HelpBalloon.h"
#include "ui/drawing/Gdi.h"
#include "ui/splash/AboutDialog.h"
#include "workspace/Workspace.h"

#include <QDir>
#include <QPainter>
#include <QPointer>
#include <QScreen>

#include <algorithm>

namespace {

constexpr auto kLogoFile = "RVOLOGO.BMP";

// These measures hold for a font of this character size, and grow with a larger one.
constexpr QSize kBaseCharacter{7, 16};
constexpr QSize kWindowSize{630, 483};
constexpr QSize kDialogOffset{400, 20};

constexpr QPoint kInsideBorder{1, 1}; // where the inside of the black line around the window begins
constexpr int kLogoMargin = 5;
constexpr int kDialogLift = 10;
constexpr QPoint kAnimationInLogo{76, 23};

// A click on it must not raise it over a dialog.
constexpr Qt::WindowFlags kWindowFlags = Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowTransparentForInput;

QPointer<MNSplash> gCurrent;

} // namespace

MNSplash::MNSplash(QWidget* owner)
    : QWidget(owner, kWindowFlags),
      mPicture(Bmp::Logo),
      mAnimates(Failed(mPicture.ReadFromDisk(RvosFindFile(QDir::currentPath(), kLogoFile))))
{
    gCurrent = this;
    setWindowTitle(LoadString(Str::ProductName));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(ScaledToFont(kWindowSize));
    move(screen()->geometry().center() - rect().center());
    show();
}

MNSplash::~MNSplash()
{
    // The window manager would leave the keyboard with nobody.
    hide();
    parentWidget()->activateWindow();
}

MNSplash* MNSplash::Current()
{
    return gCurrent;
}

QSize MNSplash::ScaledToFont(QSize size) const
{
    const QSize character = QSize(fontMetrics().averageCharWidth(), fontMetrics().height()).expandedTo(kBaseCharacter);
    return {size.width() * character.width() / kBaseCharacter.width(),
            size.height() * character.height() / kBaseCharacter.height()};
}

QRect MNSplash::DialogArea() const
{
    // Measured from the middle of the screen, whose halves and the window's are taken apart.
    const QRect screenArea = screen()->geometry();
    const QSize offset = ScaledToFont(kDialogOffset);
    const QPoint origin(screenArea.width() / 2 + offset.width() - width() / 2,
                        screenArea.height() / 2 + offset.height() - height() / 2 - kDialogLift);
    const QPoint end = geometry().bottomRight() - QPoint(kDialogLift, kDialogLift);
    return {screenArea.topLeft() + origin, end};
}

// Both are measured inside the black line around the window: the logo from the middle of the inside less its bottom
// row, the animation's frames from the middle of the whole inside.
QPoint MNSplash::LogoPosition() const
{
    const int top = (InsideHeight() - 1) / 2 - mPicture.Size().height() / 2;
    return kInsideBorder + QPoint(kLogoMargin, std::max(kLogoMargin, top));
}

QPoint MNSplash::AnimationPosition() const
{
    const int top = InsideHeight() / 2 - mPicture.Size().height() / 2;
    return kInsideBorder + kAnimationInLogo + QPoint(kLogoMargin, std::max(kLogoMargin, top));
}

int MNSplash::InsideHeight() const
{
    return height() - 2 * kInsideBorder.y();
}

void MNSplash::PaintAnimation(BmpId frame)
{
    mFrame = MNBitmap(frame);
    update(QRect(AnimationPosition(), mFrame.Size()));
}

void MNSplash::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Color::LightGray);
    RVGdi::FrameRect(painter, rect(), Color::Black);
    RVGdi::Draw3DRect(painter, rect().adjusted(1, 1, -1, -1), Relief::Raised);
    RVGdi::Draw3DRect(painter, rect().adjusted(2, 2, -2, -2), Relief::Raised);
    mPicture.DrawBitmap(painter, LogoPosition());
    mFrame.DrawBitmap(painter, AnimationPosition());
}

void MNSplash::AboutDialog()
{
    MNAboutDialog(this, MNSplashDialog::Animation::Repeats).Execute();
}

void MNSplash::ViewDialog(const std::function<bool()>& restoreViews)
{
    WorkspaceMenus& menus = Workspace::Current().Menus();
    const bool balloons = MNHelpBalloon::IsEnabled();
    MNHelpBalloon::SetEnabled(false);
    if (!restoreViews()) {
        MNAboutDialog(this, MNSplashDialog::Animation::ClosesDialog).Execute();
        hide();
        menus.RunCommand(Cmd::ViewAddressList);
    }
    MNHelpBalloon::SetEnabled(balloons);
    menus.UpdateEntryOptions();
}
