/*
 * Paints list rows with tab stops given in dialog units. The style draws the item without its
 * text, and the text is then drawn on top with a layout that knows the stops.
 */
#include "ui/lists/TabStops.h"

#include <QApplication>
#include <QPainter>

#include <utility>

namespace {

constexpr int kUnitsPerAverageWidth = 4;

} // namespace

int DialogUnitsToPixels(const QFontMetrics& metrics, int dialogUnits)
{
    static const QString kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const double average = double(metrics.horizontalAdvance(kLetters)) / double(kLetters.size());
    // With an average width of 6.5 pixels, 40 units give 6.5 * 40 / 4 = 65 pixels.
    return qRound(average * dialogUnits / kUnitsPerAverageWidth);
}

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    // Emptying the text leaves the style only background, selection and icon to draw; otherwise
    // the text would appear twice.
    const QString text = std::exchange(item.text, QString());
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    QTextOption layout(Qt::AlignLeft | Qt::AlignVCenter);
    layout.setWrapMode(QTextOption::NoWrap);
    // The distance is computed from the item's own font, so the columns scale with it.
    layout.setTabStopDistance(DialogUnitsToPixels(item.fontMetrics, mDialogUnits));
    const bool selected = item.state.testFlag(QStyle::State_Selected);
    painter->save();
    painter->setFont(item.font);
    painter->setPen(item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget), text, layout);
    painter->restore();
}
