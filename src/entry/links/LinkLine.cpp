#include "entry/links/LinkLine.h"

#include "rvdb/Database.h"
#include "rvdb/Entry.h"
#include "rvdb/format/NameFormat.h"
#include "rvos/Text.h"

#include <QPainter>
#include <QWidget>

namespace {

constexpr int kMaxWords = 60;
constexpr int kMargin = 3;
constexpr int kColumnDigits = 13; ///< the width of the type and of the date

QString WordsOf(const MNEntry& entry)
{
    const EntryRecord& record = entry.Record();
    if (record.IsAddress())
        return RvdbFormatPersonName(record.address, NameOrder::LastNameFirst);
    if (record.IsPhoneCall() && record.notes.text.isEmpty())
        return entry.Database().CallStatus().GetLabel(record.call.status);
    return RvosCopyField(record.type == EntryType::Message ? record.other.subject : record.notes.text, kMaxWords);
}

} // namespace

QString LinkLineOf(const MNEntry& entry)
{
    return QStringList{RvdbEntryTypeName(entry.Type()), entry.Database().FormatDate(entry.Record().date),
                       WordsOf(entry)}
        .join(u'\t');
}

void LinkLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem background = option;
    background.showDecorationSelected = true;
    option.widget->style()->drawControl(QStyle::CE_ItemViewItem, &background, painter, option.widget);

    const bool selected = option.state.testFlag(QStyle::State_Selected);
    painter->save();
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    // The words are as stored: their own tabs and line breaks stay in the last column, drawn as blanks on one line
    // and cut off at the list's edge.
    const QString line = index.data().toString();
    const QStringList columns{line.section(u'\t', 0, 0), line.section(u'\t', 1, 1), line.section(u'\t', 2)};
    QRect rest = option.rect.adjusted(kMargin, 0, -kMargin, 0);
    for (const QString& column : columns) {
        painter->drawText(rest, Qt::AlignVCenter | Qt::TextSingleLine, column);
        rest.setLeft(rest.left() + kColumnDigits * option.fontMetrics.horizontalAdvance(u'0'));
    }
    painter->restore();
}
