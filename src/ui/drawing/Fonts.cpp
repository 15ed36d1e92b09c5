/*
 * Derives fonts from a painter's font or for its device. The painter itself is left as it is, so
 * callers must set the returned font to draw with it.
 */
#include "ui/drawing/Fonts.h"

#include "rvos/Units.h"

#include <QFontInfo>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

QFont Styled(QFont font, bool bold, bool italic)
{
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

} // namespace

QFont FontMgr::BoldFont(const QPainter& painter, bool bold)
{
    return Styled(painter.font(), bold, painter.font().italic());
}

QFont FontMgr::ItalicFont(const QPainter& painter, bool italic)
{
    return Styled(painter.font(), false, italic);
}

QFont FontMgr::BoldItalicFont(const QPainter& painter, bool boldItalic)
{
    return Styled(painter.font(), boldItalic, boldItalic);
}

QFont FontMgr::GetClosestFont(const QPainter& painter, const QFont& font)
{
    // QFontInfo describes the font that was matched, not the one asked for; binding the font to
    // the device first makes the match count for that device.
    const QFontInfo found(QFont(font, painter.device()));
    QFont closest(found.family());
    closest.setPixelSize(std::max(1, found.pixelSize()));
    closest.setBold(found.bold());
    closest.setItalic(found.italic());
    return closest;
}

QFont FontMgr::GetFontHandle(const QPainter& painter, QFont font)
{
    const double scale = std::abs(painter.combinedTransform().m22());
    // A font sized in pixels reports -1 points and is returned unchanged. A scale of 0, as after a
    // quarter turn, would divide by zero below.
    if (font.pointSizeF() <= 0 || scale == 0)
        return font;

    const double unitsPerInch = painter.device()->logicalDpiY() / scale;
    // 12 points at 96 dpi and a scale of 2 make 48 units per inch, so 12 * 48 / 72 = 8 units.
    font.setPixelSize(std::max(1, qRound(font.pointSizeF() * unitsPerInch / kPointsPerInch)));
    return font;
}
