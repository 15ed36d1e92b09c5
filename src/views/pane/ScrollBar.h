// The vertical scroll bar of a list pane. It scales a list of any length to its range, shows the key under the thumb
// while that is dragged, and is enabled only while there is something to scroll.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QScrollBar>

class MNViewPane;

class MNScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit MNScrollBar(MNViewPane& pane);

    /// The pane shows `visibleRows` whole rows from position `top` of `count` on.
    void SetThumb(int top, int visibleRows, int count);
    /// A bar with nothing to scroll stays disabled.
    void EnableBar(bool enable);

    /// Between the thumb and positions in the list. The ends of the one are the ends of the other.
    int ScrollPosOf(int position) const;
    int PositionAt(int thumb) const;

    /// The position of the top row, and the length of the list.
    int Position() const { return mTop; }
    int Count() const { return mCount; }

    /// Null unless the thumb is being dragged.
    const QLabel* Tip() const { return mTip; }

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    int Scale() const;
    void Step(int action);
    void TrackThumb(int thumb);
    void PlaceTip();
    void DestroyTip();

    MNViewPane& mPane;
    int mCount = 0;
    int mTop = 0;
    bool mHasRange = false;
    bool mIsAllowed = true;
    QPointer<QLabel> mTip;
};
