// The inside of a list window, drawn as a page of a ring binder. The panes, tabs and bars lie on it.
#pragma once

#include <QWidget>

#include <optional>

class BookPage : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kBinding = 30; ///< the width of the strip that the rings take
    static constexpr int kMargin = 6;   ///< on the other sides

    /// Vertical is down the left edge, horizontal along the top.
    void SetBinding(std::optional<Qt::Orientation> binding);
    /// What the button bar and the tabs take of the widget.
    void SetOutside(const QMargins& outside);

signals:
    void Resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::optional<Qt::Orientation> mBinding = Qt::Vertical;
    QMargins mOutside;
};
