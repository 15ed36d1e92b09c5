#include "views/pane/ScrollBar.h"

#include "res/ids/Views.h"
#include "rvos/Text.h"
#include "views/pane/AccessiblePane.h"
#include "views/pane/ViewPane.h"

#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr int kLongestRange = 32768;
constexpr int kLongestTip = 30; // characters
constexpr int kTipWidth = 20;   // characters, unless the text needs more
constexpr int kTipPadding = 3;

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
        mTip = new QLabel(&mPane);
        mTip->setTextFormat(Qt::PlainText);
        mTip->setAlignment(Qt::AlignCenter);
        mTip->setFrameShape(QFrame::Box);
        mTip->setMargin(kTipPadding);
        mTip->setAutoFillBackground(true);
        mTip->setFont(mPane.Style().heading);
    }
    mTip->setText(RvosCopyField(mPane.TipText(PositionAt(thumb)), kLongestTip));
    PlaceTip();
    mTip->show();
}

void MNScrollBar::PlaceTip()
{
    const QSize size = mTip->sizeHint().expandedTo({kTipWidth * mPane.Style().headingMetrics.charWidth, 0});
    const bool isOnLeft = x() == 0;
    const int left = isOnLeft ? x() + 3 * width() / 2 : x() - size.width() - width() / 2;
    mTip->setGeometry({QPoint(left, y() + (height() - size.height()) / 2), size});
}

void MNScrollBar::DestroyTip()
{
    delete mTip;
}
