/*
 * Turns a template's tree of nodes into Qt widgets and layouts. One Builder walks the tree depth
 * first, in template order, and carries three things from leaf to leaf: the tab stops so far, the
 * label still waiting for its control, and the radio group now open. Layouts are not widgets, so
 * controls become direct children of the host or of the nearest group box. FindControl and
 * ControlId rely on object names that are ids in decimal.
 */
#include "platform/templates/TemplateBuilder.h"

#include "platform/templates/ControlKind.h"
#include "res/Strings.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <utility>

using namespace tpl;

namespace {

constexpr int kDialogMargin = 10;
constexpr int kRowSpacing = 8;
constexpr int kColumnSpacing = 5;
constexpr int kGap = 4;
constexpr QMargins kGroupMargins{8, 6, 8, 8};

/// Hides and greys a label along with the control that it names.
class LabelFollower : public QObject
{
public:
    // The label owns the follower, so the filter ends with the label.
    LabelFollower(QLabel& label, QWidget& control) : QObject(&label), mLabel(label)
    {
        control.installEventFilter(this);
        // Looks only at whether the control itself was disabled. isEnabled() would also be false
        // under a parent that is disabled for the moment.
        label.setEnabled(!control.testAttribute(Qt::WA_ForceDisabled));
        // A child that has not been shown yet counts as hidden too; the second attribute tells
        // that somebody hid it on purpose.
        if (control.isHidden() && control.testAttribute(Qt::WA_WState_ExplicitShowHide))
            label.hide();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The ToParent events come when the control itself is shown or hidden, not when its page
        // or dialog is, so closing the dialog leaves the label's own state alone.
        if (event->type() == QEvent::EnabledChange)
            mLabel.setEnabled(static_cast<QWidget*>(watched)->isEnabled());
        else if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            mLabel.setVisible(event->type() == QEvent::ShowToParent);
        return false;
    }

private:
    QLabel& mLabel;
};

/// The label of a list, or of several controls one below the other, stands beside the first line.
void AlignLabelOfTallField(const QGridLayout& form, int row)
{
    // Either cell may be empty, and the first may hold a layout or a spacer instead of a widget.
    // With a label 16 high, a field of 48 keeps it centred and one of 49 moves it to the top.
    QLayoutItem* label = form.itemAtPosition(row, 0);
    const QLayoutItem* field = form.itemAtPosition(row, 1);
    if (label && label->widget() && field && field->minimumSize().height() > 3 * label->sizeHint().height()) {
        label->setAlignment(Qt::AlignTop);
        label->widget()->setContentsMargins(0, 2, 0, 0);
    }
}

/// Qt takes the size hint of a widget that ignores its own as zero, and may then lay its neighbours over it.
/// Nor does it count such a widget as one that wants the spare room.
class ControlItem : public QWidgetItem
{
public:
    ControlItem(QWidget* widget, const Node& node) : QWidgetItem(widget)
    {
        mGrows.setFlag(Qt::Horizontal, node.Has(Grows)).setFlag(Qt::Vertical, node.Has(GrowsDown));
    }

    QSize sizeHint() const override { return QWidgetItem::sizeHint().expandedTo(minimumSize()); }

    Qt::Orientations expandingDirections() const override
    {
        // The flags only add to what the widget's size policy says. A hidden widget is an empty
        // item and must not claim spare room for something that is not seen.
        return QWidgetItem::expandingDirections() | (isEmpty() ? Qt::Orientations() : mGrows);
    }

private:
    Qt::Orientations mGrows;
};

/// A node once it is made: a widget or a layout.
struct Built
{
    // Just one of the two is set. Callers test the widget first and otherwise take the layout.
    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
};

class Builder
{
public:
    QLayout* MakeLayoutOf(const Node& node, QWidget& parent)
    {
        if (node.shape == Shape::Row)
            return MakeBox(node, parent, QBoxLayout::LeftToRight);
        if (node.shape == Shape::Column)
            return MakeBox(node, parent, QBoxLayout::TopToBottom);
        if (node.shape == Shape::Form || node.shape == Shape::Grid)
            return MakeGrid(node, parent);
        if (node.shape == Shape::Radios)
            return MakeRadios(node, parent);
        // A lone control or group, as a root or as the content of a group box, is wrapped in a
        // column of one, because setLayout needs a layout.
        return MakeBox(Column{node}, parent, QBoxLayout::TopToBottom);
    }

    const QWidgetList& TabStops() const { return mTabStops; }

private:
    Built Make(const Node& node, QWidget& parent)
    {
        if (node.shape == Shape::Control)
            return {.widget = MakeLeaf(node, parent)};
        if (node.shape == Shape::Group)
            return {.widget = MakeGroup(node, parent)};
        return {.layout = MakeLayoutOf(node, parent)};
    }

    QLayout* MakeBox(const Node& node, QWidget& parent, QBoxLayout::Direction direction)
    {
        const bool isRow = direction == QBoxLayout::LeftToRight;
        auto* box = new QBoxLayout(direction);
        box->setSpacing(isRow ? kRowSpacing : kColumnSpacing);
        // An aligned layout keeps to its size hint unless something in it expands, so a row packs
        // its controls to the left instead of spreading them. This is why ControlItem has to
        // report the Grows flags.
        box->setAlignment(isRow ? Qt::AlignLeft : Qt::AlignTop);
        for (const Node& child : node.children) {
            if (child.shape == Shape::Stretch)
                box->addStretch();
            else if (child.shape == Shape::Gap)
                box->addSpacing(kGap);
            else if (const Built built = Make(child, parent); built.widget)
                box->addItem(new ControlItem(built.widget, child));
            else
                box->addLayout(built.layout);

            // Groups side by side share the width evenly, so that those of one row line up with those of the next.
            if (isRow && child.shape == Shape::Group)
                box->setStretch(box->count() - 1, 1);
        }
        return box;
    }

    QLayout* MakeGrid(const Node& node, QWidget& parent)
    {
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(kRowSpacing);
        grid->setVerticalSpacing(kColumnSpacing);
        grid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        int row = 0;
        for (const Node& cells : node.children) {
            int column = 0;
            for (const Node& cell : cells.children) {
                AddCell(*grid, cell, parent, row, column);
                // Cells with spans 1, 2 and 1 start at columns 0, 1 and 3.
                column += cell.span;
            }
            // Compares columns 0 and 1, so it has to wait until the whole row is filled.
            if (node.shape == Shape::Form)
                AlignLabelOfTallField(*grid, row);
            ++row;
        }
        return grid;
    }

    void AddCell(QGridLayout& grid, const Node& cell, QWidget& parent, int row, int column)
    {
        // Both spacers are at least kGap wide; only a stretch also asks for spare width, and
        // neither asks for height.
        if (cell.shape == Shape::Gap || cell.shape == Shape::Stretch) {
            const auto policy = cell.shape == Shape::Stretch ? QSizePolicy::Expanding : QSizePolicy::Minimum;
            grid.addItem(new QSpacerItem(kGap, kGap, policy, QSizePolicy::Minimum), row, column, 1, cell.span);
        } else if (const Built built = Make(cell, parent); built.widget) {
            // Without an alignment Qt centres a widget that cannot fill its cell: one limited to
            // 60 in a cell of 200 would start at 70 instead of at the left edge.
            const bool isFixed = built.widget->maximumWidth() != QWIDGETSIZE_MAX;
            grid.addItem(new ControlItem(built.widget, cell), row, column, 1, cell.span,
                         isFixed ? Qt::AlignLeft : Qt::Alignment());
        } else {
            // addLayout sets the alignment it is given on the layout itself, so the default
            // argument would wipe the one chosen when the layout was made.
            grid.addLayout(built.layout, row, column, 1, cell.span, built.layout->alignment());
        }
    }

    QLayout* MakeRadios(const Node& node, QWidget& parent)
    {
        // Radio buttons with the same parent widget exclude each other by default, so two lists in
        // one host would act as one without a group each. The outer group is put back afterwards
        // for the radio buttons that follow a nested list.
        QButtonGroup* outer = std::exchange(mRadios, new QButtonGroup(&parent));
        QLayout* layout = MakeBox(node, parent, QBoxLayout::TopToBottom);
        mRadios = outer;
        return layout;
    }

    QWidget* MakeGroup(const Node& node, QWidget& parent)
    {
        auto* group = new QGroupBox(node.text, &parent);
        // Named by its own title: a group inside another would be read by the outer one's.
        group->setAccessibleName(WithoutMnemonic(node.text));
        group->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        // Clearing the label here and again after the content keeps names from crossing the border
        // of the box: a label before it does not name the first control inside, nor a last label
        // inside the first control after it.
        mWaitingLabel = nullptr;
        // The node must have a child, and only the first is used; several controls need a row,
        // column or grid around them.
        group->setLayout(MakeLayoutOf(node.children.front(), *group));
        group->layout()->setContentsMargins(kGroupMargins);
        mWaitingLabel = nullptr;
        ApplyCommonOptions(*group, node);
        return group;
    }

    QWidget* MakeLeaf(const Node& node, QWidget& parent)
    {
        QWidget* widget = MakeControl(node, &parent);
        if (auto* radio = qobject_cast<QRadioButton*>(widget); radio && mRadios)
            mRadios->addButton(radio);
        // A page frame takes no focus, but it is listed to mark where the controls of its page
        // belong in the tab order.
        if (widget->focusPolicy() != Qt::NoFocus || node.kind == Frame::kKind)
            mTabStops.append(widget);

        // With "&Phone", "Ext." and then an edit box, "&Phone" stays waiting and names the edit
        // box. Any other leaf uses up the waiting label, even one that cannot take the focus, and
        // then nothing is named. The cast relies on this kind making a QLabel.
        if (node.kind == Label::kKind && !node.text.isEmpty() && !node.Has(Wraps)) {
            // A column heading without a mnemonic leaves one with a mnemonic waiting for the control below them.
            if (!mWaitingLabel || QKeySequence::mnemonic(mWaitingLabel->text()).isEmpty() ||
                !QKeySequence::mnemonic(node.text).isEmpty())
                mWaitingLabel = static_cast<QLabel*>(widget);
        } else if (QLabel* label = std::exchange(mWaitingLabel, nullptr); label && widget->focusPolicy() != Qt::NoFocus)
            Name(*widget, *label);
        return widget;
    }

    /// A button has a caption of its own, so a label before it is only a text, unless it has a mnemonic to offer.
    static void Name(QWidget& control, QLabel& label)
    {
        const bool isButton = qobject_cast<QAbstractButton*>(&control) != nullptr;
        const bool hasMnemonic = !QKeySequence::mnemonic(label.text()).isEmpty();
        if (isButton && !hasMnemonic)
            return;

        // An empty object name means that the template gave the label no id, so dialog code cannot
        // look it up by one.
        const bool isFixedText = label.objectName().isEmpty();
        if (hasMnemonic || isFixedText)
            label.setBuddy(&control);
        // A name that the control already has wins. "Name: " is read as "Name".
        if (!isButton && control.accessibleName().isEmpty())
            SetAccessibleName(control, WithoutMnemonic(label.text()).remove(u':').trimmed());
        // "Zip:" greys and hides with its field, while a plain heading "Zip" stays as it is. The
        // label takes ownership of the follower.
        if (!isButton && isFixedText && (hasMnemonic || label.text().endsWith(u':')))
            new LabelFollower(label, control);
    }

    QWidgetList mTabStops;
    // The label that the next focusable control will take; null when there is none.
    QLabel* mWaitingLabel = nullptr;
    // Null outside a radio list, where radio buttons are left to Qt's own grouping by parent.
    QButtonGroup* mRadios = nullptr;
};

} // namespace

QWidgetList BuildControls(const Node& root, QWidget& host)
{
    Builder builder;
    host.setLayout(builder.MakeLayoutOf(root, host));
    host.layout()->setContentsMargins({});
    return builder.TabStops();
}

void BuildDialog(const DialogTemplate& dialogTemplate, QDialog& dialog)
{
    dialog.setObjectName(QString("dialog %1").arg(ToInt(dialogTemplate.id)));
    dialog.setWindowTitle(dialogTemplate.caption);
    // The tab stops are not needed here: Qt's default tab order is the order of creation, which is
    // that of the template. The margins must be set after this call, since BuildControls sets them
    // to zero.
    BuildControls(dialogTemplate.root, dialog);
    dialog.layout()->setContentsMargins(kDialogMargin, kDialogMargin, kDialogMargin, kDialogMargin);
    // Holds the dialog at its layout's size hint, so the user cannot resize it, but it still
    // follows when controls appear or go.
    dialog.layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* FindControl(const QWidget& host, int id)
{
    // The search also goes down into child dialogs, which are windows of their own and may use the
    // same id, hence the test of the window.
    for (QWidget* control : host.findChildren<QWidget*>(QString::number(id))) {
        if (control->window() == host.window())
            return control;
    }
    return nullptr;
}

int ControlId(const QWidget& control)
{
    // Names such as "page 12" and empty names do not convert, so they give Ctl::None.
    bool isNumber = false;
    const int id = control.objectName().toInt(&isNumber);
    return isNumber ? id : Ctl::None;
}
