/*
 * Lays out, sizes and paints three kinds of picture button on top of MNSmartButton, which supplies
 * the bitmap, the balloon and the picture and caption drawing. The splash button's size hint and
 * its drawing share the same proportions and caption gap, so a change to one layout has to be made
 * in both. The other two kinds change single steps: one replaces the whole painting, the other
 * puts a colour behind the picture.
 */
#include "ui/buttons/SpecialButtons.h"

#include "platform/Colors.h"
#include "ui/buttons/HelpBalloon.h"
#include "ui/buttons/Ribbon.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int kCaptionFlags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap;
constexpr int kSideMargin = 2;
constexpr int kCaptionGap = 5;

} // namespace

MNSplashButton::MNSplashButton(QWidget* parent, BmpId bitmap, Caption caption)
    : MNSmartButton(parent, bitmap), mCaption(caption)
{
}

int MNSplashButton::CaptionHeight(int width) const
{
    // The rectangle has no height, so the wrapped text alone decides the result. The mnemonic flag
    // keeps the ampersand of a shortcut from being measured as a character.
    return fontMetrics().boundingRect({0, 0, width, 0}, kCaptionFlags | Qt::TextShowMnemonic, text()).height();
}

QSize MNSplashButton::sizeHint() const
{
    const QSize picture = Bitmap().Size();
    const QSize caption = fontMetrics().size(Qt::TextShowMnemonic, text());
    const int margin = fontMetrics().height();
    if (mCaption == Caption::Beside) {
        // The caption has three quarters of the width, and the picture is centred in the first three eighths.
        const int width = std::max((caption.width() + margin) * 4 / 3, (picture.width() + margin) * 8 / 3);
        // With a caption 80 wide, a margin of 16 and a picture 32 wide, both terms give 128, and
        // the hint is 128 + 32 = 160 wide.
        return {width + picture.width(), std::max(picture.height(), caption.height()) + margin};
    }
    return {std::max(picture.width(), caption.width()) + margin,
            picture.height() + kCaptionGap + caption.height() + margin};
}

void MNSplashButton::DrawButton(QPainter& painter, const QRect& rect, bool pushed, bool disabled)
{
    QRect picture = rect;
    QRect caption = rect.adjusted(kSideMargin, 0, -kSideMargin, 0);
    if (mCaption == Caption::Beside) {
        picture.setWidth(rect.width() * 3 / 8);
        caption.setLeft(rect.left() + rect.width() / 4);
    } else {
        const int margin = fontMetrics().height() / 3;
        // Measured at the real width, since a narrow button wraps its caption onto more lines and
        // the picture must give up that height.
        const int height = CaptionHeight(caption.width()) + kCaptionGap;
        picture.adjust(0, margin, 0, -height);
        caption.adjust(0, rect.height() - margin - height, 0, -margin);
    }
    DrawPicture(painter, picture, pushed, disabled);
    DrawCaption(painter, caption, kCaptionFlags, pushed, disabled);
}

MNDogearButton::MNDogearButton(QWidget* parent, BmpId bitmap, StrId balloon) : MNSmartButton(parent, bitmap, balloon)
{
    setFocusPolicy(Qt::NoFocus);
}

void MNDogearButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Bitmap().DrawTransparentBitmapCentered(painter, rect(), Color::Blue);
}

MNSetupBBarButton::MNSetupBBarButton(QWidget* parent, BmpId bitmap, StrId balloon)
    : MNSmartButton(parent, bitmap, balloon)
{
}

QSize MNSetupBBarButton::sizeHint() const
{
    return MNRibbon::ButtonSize().expandedTo(MNSmartButton::sizeHint());
}

void MNSetupBBarButton::DrawButton(QPainter& painter, const QRect& rect, bool pushed, bool disabled)
{
    // The fill has to come before the picture, which it would otherwise cover. A disabled button
    // stays unlit even while latched.
    if (IsLatched() && !disabled)
        painter.fillRect(rect, Color::Green);
    DrawPicture(painter, rect, pushed, disabled);
}

void MNSetupBBarButton::OfferBalloon(const QRect& screenRect)
{
    MNHelpBalloon::ShowAlways(screenRect, Balloon(), this);
}
