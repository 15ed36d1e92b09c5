// The time picker's ruler: twelve hours of the day, with a marker that follows the mouse and the
// arrow keys. All times are minutes since midnight.
#pragma once

#include <QWidget>

class MNTimeControl : public QWidget
{
    Q_OBJECT

public:
    enum class Rounding {
        Up,
        Down,
        Forgiving, ///< down from two minutes past a step, else up
    };

    explicit MNTimeControl(QWidget* parent = nullptr);

    static int RoundTime(int minutes, Rounding mode, int step);

    int Time() const { return mTime; }
    int ViewStart() const { return mViewStart; }

    /// Sets both as they are, even if the marker is then out of view.
    void Initialize(int minutes, int viewStart);
    /// Scrolls as far as needed to show the marker.
    void SetTime(int minutes);
    void SetViewStart(int minutes);
    void ScrollEarlier();
    void ScrollLater();

    /// Where a time lies on the scale.
    int XOf(int minutes) const;

    QString ValueText() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    /// The marker or the scale under it has moved.
    void Changing(int minutes);
    /// The mouse was released on the ruler.
    void Committed(int minutes);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Show(int minutes, int viewStart);
    void SetFromPoint(int x, int step);
    int LabelWidth() const;
    int PixelsPerHour() const;
    void DrawScale(QPainter& painter) const;
    void DrawLabels(QPainter& painter) const;
    void DrawMarker(QPainter& painter) const;

    int mTime = 0;
    int mViewStart = 0;
    bool mDragging = false;
};
