#include "views/pane/ScrollBar.h"

#include "platform/Colors.h"
#include "res/ids/Views.h"
#include "rvos/Text.h"
#include "ui/drawing/Gdi.h"
#include "views/pane/AccessiblePane.h"
#include "views/pane/ViewPane.h"

#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr int kLongestRange = 32768;
constexpr int kLongestTip = 30; // characters
constexpr int kTipFrame = 3;    // pixels: the window's border, and the frame drawn inside it

// A window with a border, and inside it a framed rectangle of the light grey button face on which the key stands
// centred, a pixel low.
class ThumbTip : public QLabel
{
public:
    explicit ThumbTip(QWidget* parent) : QLabel(parent)
    {
        setTextFormat(Qt::PlainText);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Color::Window);
        RVGdi::FrameRect(painter, rect(), Color::Black);
        const QRect face(1, 1, width() - kTipFrame, height() - kTipFrame);
        painter.fillRect(face, Color::LightGray);
        RVGdi::FrameRect(painter, face, Color::Black);
        painter.setFont(font());
        painter.setPen(Color::Text);
        painter.drawText(face.translated(0, 1), Qt::AlignCenter | Qt::TextSingleLine, text());
    }
};

} // namespace

MNScrollBar::MNScrollBar(MNViewPane& pane) : QScrollBar(Qt::Vertical, &pane), mPane(pane)
{
    MakePanesAccessible(); // before anything that a screen reader hears of
    setObjectName(QString::number(list_view::VerticalBar));
    setContextMenuPolicy(Qt::PreventContextMenu);
    setCursor(Qt::ArrowCursor);
    setTracking(false);
    SetThumb(0, 0, 0);

    connect(this, &QScrollBar::actionTriggered, this, &MNScrollBar::Step);
    connect(this, &QScrollBar::sliderPressed, this, [this] { TrackThumb(sliderPosition()); });
    connect(this, &QScrollBar::sliderMoved, this, &MNScrollBar::TrackThumb);
    connect(this, &QScrollBar::sliderReleased, this, &MNScrollBar::DestroyTip);
}

int MNScrollBar::Scale() const
{
    return std::max((mCount + kLongestRange - 1) / kLongestRange, 1);
}

int MNScrollBar::ScrollPosOf(int position) const
{
    return std::clamp((position + 1) / Scale(), minimum(), maximum());
}

int MNScrollBar::PositionAt(int thumb) const
{
    if (thumb <= minimum())
        return 0;
    return thumb >= maximum() ? mCount - 1 : thumb * Scale() - 1;
}

void MNScrollBar::SetThumb(int top, int visibleRows, int count)
{
    mCount = count;
    mTop = top;
    setRange(count > 0 ? 1 : 0, count / Scale());
    setPageStep(std::max(visibleRows / Scale(), 1));
    if (!isSliderDown())
        setValue(ScrollPosOf(top));
    mHasRange = count > 0 && (top > 0 || count > visibleRows);
    EnableBar(mIsAllowed);
}

void MNScrollBar::EnableBar(bool enable)
{
    mIsAllowed = enable;
    setEnabled(enable && mHasRange);
    if (!isEnabled())
        DestroyTip();
}

void MNScrollBar::Step(int action)
{
    switch (action) {
    case SliderSingleStepSub:
        mPane.ScrollLines(-1);
        break;
    case SliderSingleStepAdd:
        mPane.ScrollLines(1);
        break;
    case SliderPageStepSub:
        mPane.PageBackward();
        break;
    case SliderPageStepAdd:
        mPane.PageForward();
        break;
    default:
        mPane.ScrollTo(PositionAt(sliderPosition()));
        break;
    }
    setSliderPosition(ScrollPosOf(mTop));
}

// The pane takes it, so that a notch is the same wherever the pointer is.
void MNScrollBar::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

void MNScrollBar::TrackThumb(int thumb)
{
    if (!mTip) {
        mTip = new ThumbTip(mPane.parentWidget());
        mTip->setFont(mPane.Style().heading);
        PlaceTip();
        mTip->raise();
    }
    mTip->setText(RvosCopyField(mPane.TipText(PositionAt(thumb)), kLongestTip));
    mTip->show();
}

// Beside the bar, half its width away, and as wide as the longest key of the list in the widest characters.
void MNScrollBar::PlaceTip()
{
    const TextMetrics& metrics = mPane.Style().headingMetrics;
    const QSize size(std::min(mPane.TipLength(), kLongestTip) * metrics.maxCharWidth + kTipFrame,
                     kTipFrame + metrics.lineHeight + metrics.leading);
    const QPoint corner = mapTo(mTip->parentWidget(), QPoint(0, 0));
    const bool isOnLeft = x() == 0;
    const int left = isOnLeft ? corner.x() + 3 * width() / 2 : corner.x() - size.width() - width() / 2;
    mTip->setGeometry({QPoint(left, corner.y() + height() / 2 - size.height() / 2), size});
}

void MNScrollBar::DestroyTip()
{
    delete mTip;
}
