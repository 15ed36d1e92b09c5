// A line of a link list: the entry's type, its date and a few words, in three columns.
#pragma once

#include <QStyledItemDelegate>

class MNEntry;

/// The columns are separated by tabs; the words are as stored, so they may hold tabs and line breaks of their own.
QString LinkLineOf(const MNEntry& entry);

class LinkLineDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
