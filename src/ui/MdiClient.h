// The area of the main window in which the list views live. It shows the picture RVODSKTP.BMP from the current
// folder, if there is one.
#pragma once

#include "ui/drawing/Bitmap.h"

#include <QMdiArea>

/// Where a window that lies partly outside `area` goes so that all of it, its title bar buttons above all, can be
/// reached: moved in, and shrunk to the area but never below `smallest`. Past the area's right or bottom edge only when
/// the smallest window does not fit; never past its left or top edge.
QRect KeptWithin(const QRect& window, const QSize& smallest, const QRect& area);

class MNClient : public QMdiArea
{
    Q_OBJECT

public:
    explicit MNClient(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    MNBitmap mPicture;
};
