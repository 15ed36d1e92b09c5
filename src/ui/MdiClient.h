// The area of the main window in which the list views live. It shows the picture RVODSKTP.BMP from the current
// folder, if there is one.
#pragma once

#include "ui/drawing/Bitmap.h"

#include <QMdiArea>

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
