// A bar that fills as a long task goes on. It shows the percentage done, or a text instead; before it has a range it
// shows nothing.
#pragma once

#include <QProgressBar>

#include <cstdint>

class MNThermometerControl : public QProgressBar
{
    Q_OBJECT

public:
    explicit MNThermometerControl(QWidget* parent = nullptr);

    void Initialize(std::int64_t position, std::int64_t range, int step);
    void SetProgress(std::int64_t done, std::int64_t total);
    /// Moves on by the step given to Initialize.
    void Step();
    /// An empty text brings the percentage back.
    void SetText(const QString& text);

    QString text() const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::int64_t mDone = 0;
    std::int64_t mTotal = 0;
    int mStep = 1;
    QString mText;
};
