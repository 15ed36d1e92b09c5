/*
 * Stores a caption and a bitmap in each item and leaves the drawing to a delegate, which centres
 * the picture above a caption band. Size and painting share CaptionHeight, so that the space
 * reserved for the caption is the space it is drawn in. The list widens as captions are added and
 * keeps the current item in step with a single selection.
 */
#include "ui/lists/PictureListBox.h"

#include "platform/Colors.h"
#include "platform/templates/ControlKind.h"
#include "res/Strings.h"
#include "res/ToolkitControls.h"

#include <QItemSelectionModel>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QStyledItemDelegate>

#include <algorithm>
#include <memory>

namespace {

constexpr int kPictureRole = Qt::UserRole;
constexpr int kItemHeight = 50;
constexpr int kAbovePicture = 2;
constexpr int kCaptionMargin = 4;

// Being a child of the list, the delegate does not outlive the list it refers to.
class PictureDelegate : public QStyledItemDelegate
{
public:
    explicit PictureDelegate(MNODListBox& list) : QStyledItemDelegate(&list), mList(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSize picture = index.data(kPictureRole).value<MNBitmap>().Size();
        const int caption = option.fontMetrics.horizontalAdvance(index.data().toString());
        // With a line spacing of 15 the caption takes 16 pixels. A picture 32 high then needs 2 +
        // 32 + 1 + 16 = 51, while one 20 high needs 39 and is raised to the minimum of 50.
        return {std::max(picture.width(), caption) + 2 * kCaptionMargin,
                std::max(kItemHeight, kAbovePicture + picture.height() + 1 + CaptionHeight(option))};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        // The colours of the active state are used throughout, so a selected item looks the same
        // when the window loses the focus.
        const QColor background = selected ? option.palette.color(QPalette::Active, QPalette::Highlight) : Color::White;
        painter->save();
        painter->fillRect(option.rect, background);

        // The band lies at the bottom: in an item 50 high with a caption of 16 it starts 34 below
        // the top.
        const QRect band = option.rect.adjusted(0, option.rect.height() - CaptionHeight(option), 0, 0);
        painter->setPen(selected ? option.palette.color(QPalette::Active, QPalette::HighlightedText) : Color::Black);
        painter->drawText(band, Qt::AlignHCenter | Qt::AlignTop, index.data().toString());

        // The picture gets what is left between the top gap and one free pixel above the band,
        // here 50 - 2 - 16 - 1 = 31 pixels.
        const QRect room = option.rect.adjusted(0, kAbovePicture, 0, -band.height() - 1);
        // The key colour is asked for at each painting, so a change needs no update of the items.
        index.data(kPictureRole).value<MNBitmap>().DrawTransparentBitmapCentered(*painter, room, mList.KeyColor());

        if (option.state.testFlag(QStyle::State_HasFocus)) {
            QStyleOptionFocusRect focus;
            focus.initFrom(&mList);
            focus.rect = option.rect;
            focus.backgroundColor = background;
            mList.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, &mList);
        }
        painter->restore();
    }

private:
    static int CaptionHeight(const QStyleOptionViewItem& option) { return option.fontMetrics.lineSpacing() + 1; }

    MNODListBox& mList;
};

const ControlKind kKind{tpl::PictureList::kKind, ControlKind::Plain<MNODListBox>};

} // namespace

MNODListBox::MNODListBox(QWidget* parent) : QListWidget(parent), mKeyColor(Color::White)
{
    setItemDelegate(new PictureDelegate(*this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A screen reader chooses an item by selecting it, which leaves the current item where it was: it follows, as it
    // does when the mouse or the keys choose.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList chosen = selectionModel()->selectedIndexes();
        // An empty or multiple selection leaves the current item alone. The comparison avoids
        // setting the same item again when the selection followed the current item.
        if (chosen.size() == 1 && chosen.front() != currentIndex())
            setCurrentIndex(chosen.front());
    });
}

void MNODListBox::AddItem(const QString& caption, const MNBitmap& picture)
{
    auto* item = new QListWidgetItem(caption);
    item->setData(kPictureRole, QVariant::fromValue(picture));
    addItem(item);

    // No caption is ever cut off.
    const int fitting =
        sizeHintForIndex(indexFromItem(item)).width() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    // The minimum width only grows; deleting the widest item does not narrow the list. Room for
    // the vertical scroll bar is included, whether or not it is showing.
    setMinimumWidth(std::max(minimumWidth(), fitting));
}

void MNODListBox::AddItem(const QString& caption, BmpId picture)
{
    AddItem(caption, MNBitmap(picture));
}

bool MNODListBox::AddItem(StrId caption, BmpId picture)
{
    const QString text = LoadString(caption);
    if (!text.isEmpty())
        AddItem(text, picture);
    return !text.isEmpty();
}

bool MNODListBox::DeleteItem(int index)
{
    // takeItem gives up ownership, so the pointer deletes the item on return. For an index out of
    // range it yields null, and nothing is deleted.
    const std::unique_ptr<QListWidgetItem> taken(takeItem(index));
    return taken != nullptr;
}

void MNODListBox::SetKeyColor(const QColor& color)
{
    mKeyColor = color;
    // Items keep their size whatever the key colour, so repainting is enough.
    viewport()->update();
}
