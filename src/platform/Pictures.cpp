/*
 * Finds SVG pictures in the program's resources by the number that starts their file name, and
 * renders them to pixmaps. Each kind is indexed once, on first use, and finished pixmaps go into
 * QPixmapCache. An unknown id becomes an empty path, which Render answers with a null pixmap and
 * LoadCursor with the plain arrow.
 */
#include "platform/Pictures.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace {

/// A picture's file is named <id>-<name>.svg and lies anywhere below the folder of its kind.
QHash<int, QString> IndexOf(const QString& kind)
{
    QHash<int, QString> paths;
    for (QDirIterator files(":/pictures/" + kind, {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString path = files.next();
        // "12-open.svg" is stored under 12. Ids must be unique within a kind, since a second file
        // with the same number replaces the first.
        paths.insert(files.fileName().section(u'-', 0, 0).toInt(), path);
    }
    return paths;
}

QString PathOf(BmpId id)
{
    static const auto paths = IndexOf("bitmaps");
    return paths.value(ToInt(id));
}

QString PathOf(IconId id)
{
    static const auto paths = IndexOf("icons");
    return paths.value(ToInt(id));
}

QString PathOf(CursorId id)
{
    static const auto paths = IndexOf("cursors");
    return paths.value(ToInt(id));
}

QPixmap Render(const QString& path, qreal scale)
{
    // The scale is part of the key, because each scale has its own pixmap.
    const QString key = path + u'@' + QString::number(scale);
    QPixmap pixmap;
    if (path.isEmpty() || QPixmapCache::find(key, &pixmap))
        return pixmap;

    QSvgRenderer renderer(path);
    pixmap = QPixmap(renderer.defaultSize() * scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    // A picture of 32 by 32 at scale 1.5 is drawn on 48 by 48 pixels; the ratio makes it count as
    // 32 by 32 in layouts.
    pixmap.setDevicePixelRatio(scale);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QIcon IconOf(const QString& path, std::initializer_list<qreal> scales)
{
    QIcon icon;
    for (const qreal scale : scales)
        icon.addPixmap(Render(path, scale));
    return icon;
}

QPoint HotspotOf(const QString& path)
{
    QFile file(path);
    QXmlStreamReader reader(&file);
    if (!file.open(QIODevice::ReadOnly) || !reader.readNextStartElement())
        return {};
    // The hotspot stands on the root element as "x y": "5 3" gives the point (5, 3). A missing
    // attribute gives (0, 0), the top left corner.
    const QString hotspot = reader.attributes().value("data-hotspot").toString();
    return {hotspot.section(u' ', 0, 0).toInt(), hotspot.section(u' ', 1, 1).toInt()};
}

} // namespace

QSize PictureSize(BmpId id)
{
    // At scale 1 a pixel of the pixmap equals a device-independent one.
    return Render(PathOf(id), 1).size();
}

QPixmap LoadPicture(BmpId id, qreal scale)
{
    return Render(PathOf(id), scale);
}

QIcon PictureIcon(BmpId id)
{
    return IconOf(PathOf(id), {1, qGuiApp->devicePixelRatio()});
}

QIcon LoadIcon(IconId id)
{
    return IconOf(PathOf(id), {0.5, 1, 2, 4});
}

QCursor LoadCursor(CursorId id)
{
    const QString path = PathOf(id);
    if (path.isEmpty())
        return Qt::ArrowCursor;
    const QPoint hotspot = HotspotOf(path);
    return QCursor(Render(path, qGuiApp->devicePixelRatio()), hotspot.x(), hotspot.y());
}
