#include "ui/MdiClient.h"

#include <QDir>
#include <QPainter>

namespace {

constexpr auto kPictureFile = "RVODSKTP.BMP";

MNBitmap ReadDesktopPicture()
{
    // The name filter disregards case.
    for (const QString& name : QDir::current().entryList({kPictureFile}, QDir::Files)) {
        if (MNBitmap picture; picture.ReadFromDisk(name) == Status::Ok)
            return picture;
    }
    return {};
}

} // namespace

MNClient::MNClient(QWidget* parent) : QMdiArea(parent), mPicture(ReadDesktopPicture())
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void MNClient::paintEvent(QPaintEvent* event)
{
    QMdiArea::paintEvent(event);
    QPainter painter(viewport());
    mPicture.DrawBitmapCentered(painter, viewport()->rect());
}

void MNClient::resizeEvent(QResizeEvent* event)
{
    QMdiArea::resizeEvent(event);
    if (mPicture.IsLoaded())
        viewport()->update();
}
