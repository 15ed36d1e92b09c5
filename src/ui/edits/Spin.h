// The pair of arrows that steps a position up and down within a range. A held arrow repeats.
#pragma once

#include <QTimer>
#include <QWidget>

class MNSpinCtrl : public QWidget
{
    Q_OBJECT

public:
    explicit MNSpinCtrl(QWidget* parent = nullptr);

    void Initialize(int minimum, int maximum, int position);
    int Minimum() const { return mMinimum; }
    int Maximum() const { return mMaximum; }
    int Position() const { return mPosition; }
    /// Kept within the range. Sends no signal.
    void SetPosition(int position);

    QString ValueText() const { return QString::number(mPosition); }
    QSize sizeHint() const override;

signals:
    /// An arrow has acted, even if the range left it no room.
    void Stepped(int position);

protected:
    /// Where an arrow steps from.
    virtual int StartOfStep() { return mPosition; }

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Arrow { None = 0, Up = 1, Down = -1 };

    void Step();
    void Release();
    void DrawArrow(QPainter& painter, Arrow arrow) const;
    QRect RectOf(Arrow arrow) const;

    int mMinimum = 0;
    int mMaximum = 0;
    int mPosition = 0;
    Arrow mHeld = Arrow::None;
    QTimer mRepeat;
};
