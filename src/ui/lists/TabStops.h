// Rows of a list whose columns are separated by tabs, which stop where the list's tab stops are.
#pragma once

#include <QStyledItemDelegate>

/// The distance of `dialogUnits` of a dialog in that font: a quarter of its letters' average width each.
int DialogUnitsToPixels(const QFontMetrics& metrics, int dialogUnits);

/// A tab stop every `dialogUnits`.
class TabStopDelegate : public QStyledItemDelegate
{
public:
    TabStopDelegate(QObject* parent, int dialogUnits) : QStyledItemDelegate(parent), mDialogUnits(dialogUnits) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int mDialogUnits;
};
