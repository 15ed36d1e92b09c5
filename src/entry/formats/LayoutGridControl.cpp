/*
 * Draws a label layout as lines of field names in angle brackets on a rounded blank label.
 * FieldRects works out the geometry from the present size, font and layout on each call, and
 * paintEvent draws into just those rectangles. No geometry is stored, so a resize has nothing to
 * bring up to date.
 */
#include "entry/formats/LayoutGridControl.h"

#include "platform/templates/ControlKind.h"
#include "res/ids/AddressFormats.h"

#include <QPainter>

#include <algorithm>

namespace {

const ControlKind kKind{tpl::AddressLayoutGrid::kKind, ControlKind::Plain<LayoutGridControl>};

constexpr int kGap = 4;         ///< between fields, and between lines
constexpr int kRightMargin = 5; ///< that no name is drawn into

QString FieldText(eAddressFieldID field)
{
    return u'<' + MarkedFieldName(field) + u'>';
}

} // namespace

LayoutGridControl::LayoutGridControl(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void LayoutGridControl::SetLayout(LabelLayout layout)
{
    mLayout = std::move(layout);
    QStringList lines;
    // Reads the member, for the parameter has been moved from.
    for (const LabelLayout::Line& line : mLayout.Lines()) {
        QStringList names;
        std::ranges::transform(line, std::back_inserter(names), RvdbAddressFieldName);
        lines << names.join(u' ');
    }
    setAccessibleDescription(lines.join(u'\n'));
    update();
}

LayoutRects LayoutGridControl::FieldRects() const
{
    const QFontMetrics metrics = fontMetrics();
    LayoutRects rects;
    // Centres the room for kLines lines, however many the layout holds: a height of 100 and a
    // block of 56 start the first line at 22.
    int y = (height() - BlockHeight()) / 2;
    for (const LabelLayout::Line& line : mLayout.Lines()) {
        std::vector<QRect>& row = rects.emplace_back();
        int x = CornerSize() / 4;
        for (const eAddressFieldID field : line) {
            // Measured with the brackets, as paintEvent draws them. A line without fields still
            // adds an empty row, which keeps the indexes equal to those of Lines().
            row.emplace_back(x, y, metrics.horizontalAdvance(FieldText(field)), metrics.height());
            x += row.back().width() + kGap;
        }
        y += metrics.height() + kGap;
    }
    return rects;
}

QSize LayoutGridControl::sizeHint() const
{
    // With room above the first line and below the last, to drop a new one there.
    return {minimumWidth(), BlockHeight() + 2 * fontMetrics().height()};
}

void LayoutGridControl::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::Text));
    painter.setBrush(palette().base());
    const qreal radius = CornerSize() / 2.0;
    // Half a pixel inwards, so that the outline runs through pixel centres and is not cut off at
    // the edge.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);

    painter.setClipRect(rect().adjusted(0, 0, -kRightMargin, 0));
    const LayoutRects rects = FieldRects();
    for (std::size_t line = 0; line < rects.size(); ++line) {
        for (std::size_t position = 0; position < rects[line].size(); ++position)
            painter.drawText(rects[line][position], Qt::TextDontClip, FieldText(mLayout.Lines()[line][position]));
    }
}

int LayoutGridControl::CornerSize() const
{
    // A label of 200 by 100 gives 25: a corner radius of 12.5, and names that start at x = 6.
    return std::min(width(), height()) / 4;
}

int LayoutGridControl::BlockHeight() const
{
    return RVAddressFormat::kLines * (fontMetrics().height() + kGap) - kGap;
}
