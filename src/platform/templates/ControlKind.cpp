/*
 * Builds the widget for a template node. MakeControl finds the maker for the node's kind in a
 * shared table, which ControlKind objects fill as they are constructed, then applies the options
 * common to all widgets and after them those of the widget's class. That order matters, because
 * the class options replace some of the sizes and policies set before them. Node widths count
 * characters and heights count lines, both measured in the widget's own font.
 */
#include "platform/templates/ControlKind.h"

#include "platform/Pictures.h"
#include "platform/templates/AccessibleComboBox.h"
#include "rvos/Errors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

using namespace tpl;

namespace {

// The paddings are pixels added to the measured width of the characters.
constexpr int kEditPadding = 10;
constexpr int kComboPadding = 28;
constexpr int kButtonCharacters = 13;
constexpr QMargins kButtonMargins{10, 6, 10, 6};
// The defaults apply where a node leaves its width or height at zero.
constexpr int kDefaultListCharacters = 20;
constexpr int kDefaultListLines = 6;
constexpr int kDefaultWrapCharacters = 48;

// A static inside the function exists from the first call on, so a ControlKind constructed during
// static initialization finds the table whatever the order of the source files.
QHash<QString, ControlMaker>& Makers()
{
    static QHash<QString, ControlMaker> makers;
    return makers;
}

Qt::Alignment TextAlignment(const Node& node)
{
    // Centered wins when a node has both flags.
    if (node.Has(Centered))
        return Qt::AlignHCenter;
    return node.Has(RightAligned) ? Qt::AlignRight : Qt::AlignLeft;
}

QWidget* MakeLabel(const Node& node, QWidget* parent)
{
    auto* label = new QLabel(node.text, parent);
    // Otherwise Qt guesses the format, and a text that looks like markup would lose its tags.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(node.Has(Wraps));
    label->setAlignment(TextAlignment(node) |
                        (node.Has(Wraps) && !node.Has(Centered) ? Qt::AlignTop : Qt::AlignVCenter));
    if (node.Has(Sunken))
        label->setMargin(2);
    // Keeps a wrapping label from shrinking to a narrow column. A width in the node replaces this
    // minimum later, in ApplyCommonOptions.
    if (node.Has(Wraps))
        label->setMinimumWidth(WidthOfCharacters(*label, kDefaultWrapCharacters));
    return label;
}

QWidget* MakePicture(const Node& node, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    if (node.picture)
        label->setPixmap(LoadPicture(*node.picture, label->devicePixelRatioF()));
    return label;
}

QWidget* MakeTextBox(const Node& node, QWidget* parent)
{
    auto* box = new QPlainTextEdit(node.text, parent);
    box->setReadOnly(node.Has(ReadOnly));
    // Tab moves on to the next control, as it does in a one-line field, instead of being typed
    // into the text.
    box->setTabChangesFocus(true);
    return box;
}

QWidget* MakeButton(const Node& node, QWidget* parent)
{
    // The smart button's maker is looked up at each call, since it is not among the stock kinds
    // below. Without it, or without a picture, the node becomes an ordinary push button.
    if (const ControlMaker makeSmart = Makers().value(SmartButton::kKind); makeSmart && node.picture)
        return makeSmart(node, parent);

    auto* button = new QPushButton(node.text, parent);
    if (!node.text.isEmpty())
        SizeCaptionedButton(*button, node);
    return button;
}

QWidget* MakeCheckBox(const Node& node, QWidget* parent)
{
    auto* box = new QCheckBox(node.text, parent);
    box->setTristate(node.Has(TriState));
    return box;
}

QWidget* MakeRadioButton(const Node& node, QWidget* parent)
{
    return new QRadioButton(node.text, parent);
}

QWidget* MakeScrollBar(const Node& node, QWidget* parent)
{
    return new QScrollBar(node.Has(Vertical) ? Qt::Vertical : Qt::Horizontal, parent);
}

// A screen reader may ask for a combo box's interface as soon as it exists, and would keep the one it got first.
QWidget* MakeComboBox(const Node& /*node*/, QWidget* parent)
{
    MakeComboBoxesAccessible();
    return new QComboBox(parent);
}

QWidget* MakeLine(const Node& node, QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameStyle(int{node.Has(Vertical) ? QFrame::VLine : QFrame::HLine} | QFrame::Sunken);
    return line;
}

// Constructing the entries is what registers them. The plain kinds need no maker of their own
// here, as ApplyOptionsOfClass gives them their text, items and flags.
const ControlKind kStockKinds[] = {
    {Label::kKind, MakeLabel},
    {Picture::kKind, MakePicture},
    {Edit::kKind, ControlKind::Plain<QLineEdit>},
    {TextBox::kKind, MakeTextBox},
    {ComboBox::kKind, MakeComboBox},
    {ListBox::kKind, ControlKind::Plain<QListWidget>},
    {Button::kKind, MakeButton},
    {CheckBox::kKind, MakeCheckBox},
    {RadioButton::kKind, MakeRadioButton},
    {ScrollBar::kKind, MakeScrollBar},
    {Line::kKind, MakeLine},
};

void SetHorizontalPolicy(QWidget& widget, QSizePolicy::Policy horizontal)
{
    // Changes a copy and sets it back, so that the vertical policy and the other settings survive.
    QSizePolicy policy = widget.sizePolicy();
    policy.setHorizontalPolicy(horizontal);
    widget.setSizePolicy(policy);
}

/// A field with a width keeps to it; one without takes what there is.
void SizeField(QWidget& field, const Node& node, int padding)
{
    if (!node.width)
        return;
    // With zeros 7 pixels wide, an edit field of width 10 gets 70 + 10 = 80 pixels, as its minimum
    // and, unless it grows, its maximum too.
    field.setMinimumWidth(WidthOfCharacters(field, node.width) + padding);
    if (node.Has(Grows))
        SetHorizontalPolicy(field, QSizePolicy::Ignored);
    else
        field.setMaximumWidth(field.minimumWidth());
}

void ApplyEditOptions(QLineEdit& edit, const Node& node)
{
    // The limit comes before the text, so a longer text is cut to it. Zero leaves Qt's own limit.
    if (node.limit)
        edit.setMaxLength(node.limit);
    if (!node.text.isEmpty())
        edit.setText(node.text);
    if (node.Has(ReadOnly))
        edit.setReadOnly(true);
    if (node.Has(Password))
        edit.setEchoMode(QLineEdit::Password);
    edit.setAlignment(TextAlignment(node) | Qt::AlignVCenter);
    SizeField(edit, node, kEditPadding);
}

void ApplyComboOptions(QComboBox& combo, const Node& node)
{
    combo.addItems(node.items);
    if (node.Has(Editable)) {
        combo.setEditable(true);
        // Typed text is neither added to the list nor completed from it. The completer and the
        // length limit belong to the text field, which exists only after setEditable.
        combo.setInsertPolicy(QComboBox::NoInsert);
        combo.setCompleter(nullptr);
        if (node.limit)
            combo.lineEdit()->setMaxLength(node.limit);
        // ApplyCommonOptions set the name before there was a text field, so it is set once more to
        // reach the field.
        SetAccessibleName(combo, combo.accessibleName());
    }
    // Replaces the horizontal policy from the common options; SizeField may change it again for a
    // box that has a width and grows.
    SetHorizontalPolicy(combo, node.width ? QSizePolicy::Preferred : QSizePolicy::Expanding);
    SizeField(combo, node, kComboPadding);
}

void ApplyListOptions(QListWidget& list, const Node& node)
{
    // Sorting is on before the items arrive, so each goes to its sorted place; otherwise the
    // template's order stays.
    if (node.Has(Sorted))
        list.setSortingEnabled(true);
    if (node.Has(MultiSelect))
        list.setSelectionMode(QAbstractItemView::MultiSelection);
    list.addItems(node.items);
}

/// A scrolling area has no size of its own: it gets the template's, and whatever is spare.
void SizeScrollArea(QAbstractScrollArea& area, const Node& node)
{
    const int border = 2 * area.frameWidth() + 2;
    area.setMinimumSize(WidthOfCharacters(area, node.width ? node.width : kDefaultListCharacters) + kComboPadding,
                        area.fontMetrics().height() * (node.height ? node.height : kDefaultListLines) + border);
    area.setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

// The tests are not exclusive, as one widget can pass several: a list widget is also a scroll area
// and a frame, and takes the options of each.
void ApplyOptionsOfClass(QWidget& widget, const Node& node)
{
    if (auto* edit = qobject_cast<QLineEdit*>(&widget))
        ApplyEditOptions(*edit, node);
    if (auto* combo = qobject_cast<QComboBox*>(&widget))
        ApplyComboOptions(*combo, node);
    if (auto* list = qobject_cast<QListWidget*>(&widget))
        ApplyListOptions(*list, node);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(&widget))
        SizeScrollArea(*area, node);
    if (auto* button = qobject_cast<QAbstractButton*>(&widget); button && node.Has(Checked))
        button->setChecked(true);
    if (auto* button = qobject_cast<QPushButton*>(&widget); button && node.Has(Default))
        button->setDefault(true);
    if (auto* frame = qobject_cast<QFrame*>(&widget); frame && node.Has(Sunken))
        frame->setFrameStyle(int{QFrame::Panel} | QFrame::Sunken);
}

} // namespace

ControlKind::ControlKind(const char* kind, ControlMaker maker)
{
    // A kind registered twice keeps the later maker.
    Makers()[QString::fromLatin1(kind)] = std::move(maker);
}

QWidget* MakeControl(const Node& node, QWidget* parent)
{
    const ControlMaker make = Makers().value(node.kind);
    // Should the assertion return, an empty widget takes the place of the unknown kind, so the
    // caller still gets something to lay out.
    if (!make)
        RvosAssertFailed();
    QWidget* widget = make ? make(node, parent) : new QWidget(parent);
    ApplyCommonOptions(*widget, node);
    ApplyOptionsOfClass(*widget, node);
    return widget;
}

void ApplyCommonOptions(QWidget& widget, const Node& node)
{
    if (node.id != Ctl::None)
        widget.setObjectName(QString::number(node.id));
    if (!node.accessibleName.isEmpty())
        SetAccessibleName(widget, node.accessibleName);
    // The font must be set before the sizes below, which are measured in it.
    if (node.Has(Bold)) {
        QFont font = widget.font();
        font.setBold(true);
        widget.setFont(font);
    }
    if (node.Has(Hidden))
        widget.hide();
    if (node.Has(Disabled))
        widget.setEnabled(false);
    // Keeps at most the click part of the policy: StrongFocus becomes ClickFocus, and TabFocus
    // becomes NoFocus.
    if (node.Has(NoTabStop))
        widget.setFocusPolicy(Qt::FocusPolicy(widget.focusPolicy() & Qt::ClickFocus));

    if (node.width) {
        // A caption wider than the node's width still gets its room. Wrapping text is left out, as
        // it can fold into more lines.
        const int content = node.Has(Wraps) ? 0 : widget.minimumSizeHint().width();
        widget.setMinimumWidth(std::max(WidthOfCharacters(widget, node.width), content));
    }
    if (node.height)
        widget.setMinimumHeight(widget.fontMetrics().height() * node.height);

    QSizePolicy policy = widget.sizePolicy();
    // With KeepsPlace, the layout goes on reserving the room of a hidden widget, so its neighbours
    // do not move.
    policy.setRetainSizeWhenHidden(node.Has(KeepsPlace));
    if (node.Has(Grows))
        policy.setHorizontalPolicy(QSizePolicy::Expanding);
    if (node.Has(GrowsDown))
        policy.setVerticalPolicy(QSizePolicy::Expanding);
    widget.setSizePolicy(policy);
}

void SetAccessibleName(QWidget& control, const QString& name)
{
    control.setAccessibleName(name);
    // The text field of an editable box is an accessible object of its own and would otherwise
    // have no name.
    if (auto* combo = qobject_cast<QComboBox*>(&control); combo && combo->lineEdit())
        combo->lineEdit()->setAccessibleName(name);
}

void SizeCaptionedButton(QWidget& button, const Node& node)
{
    const int width = WidthOfCharacters(button, node.width ? node.width : kButtonCharacters);
    // The mnemonic's ampersand is not measured. A caption of 60 x 16 grows to 80 x 28; thirteen
    // zeros of 7 pixels then widen it to 91, and the style's own hint may enlarge it further.
    const QSize caption = button.fontMetrics().size(Qt::TextShowMnemonic, node.text).grownBy(kButtonMargins);
    button.setMinimumSize(caption.expandedTo({width, 0}).expandedTo(button.sizeHint()));
}

int WidthOfCharacters(const QWidget& widget, int count)
{
    // The zero stands for an average character, so a field of wide letters shows fewer than the
    // count.
    return widget.fontMetrics().horizontalAdvance(QString(count, u'0'));
}
