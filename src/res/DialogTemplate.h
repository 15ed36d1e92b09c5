// Dialogs and their pages as data: a tree of rows, columns, forms and groups whose leaves are controls with their ids.
// There are no positions; platform/ lays the tree out. The tab order is the order in which the leaves are written.
#pragma once

#include "res/Ids.h"
#include "res/Registry.h"
#include "res/ids/Common.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <bitset>
#include <initializer_list>
#include <optional>
#include <vector>

namespace tpl {

// Options, which follow a control's id in any order.

enum Flag {
    Hidden,
    Disabled,
    KeepsPlace, ///< Leaves its gap while hidden.
    Grows,      ///< Takes the spare width, even when it has a Width.
    GrowsDown,  ///< Takes the spare height.
    NoTabStop,
    Bold,
    Sunken,       ///< A label or frame in a sunken border.
    Centered,     ///< Text.
    RightAligned, ///< Text.
    Wraps,        ///< A label of several lines.
    ReadOnly,
    Password,
    Editable,    ///< A combo box that can be typed in.
    Sorted,      ///< A list box.
    MultiSelect, ///< A list box whose rows toggle.
    Checked,
    TriState,
    Default,  ///< The button that Enter presses.
    Vertical, ///< A scroll bar or a line.
    FlagCount
};

/// Room for so many characters. Edits, combo boxes and wrapping labels keep to it; the others take it as a minimum.
struct Width
{
    int characters = 0;
    static constexpr Width Chars(int count) { return {count}; }
};

/// Room for at least so many lines of text.
struct Height
{
    int lines = 0;
    static constexpr Height Lines(int count) { return {count}; }
};

/// The most characters that can be typed.
struct Limit
{
    int characters;
};

/// What a screen reader calls a control that has no label beside it.
struct Named
{
    const char* name;
};

/// The fixed choices of a combo box or list box.
struct Items : QStringList
{
    using QStringList::QStringList;
};

/// The number of columns that a cell of a Grid takes.
struct Span
{
    int columns;
};

/// A setting that only the control's own kind understands.
struct Arg
{
    const char* name;
    QVariant value;
};

enum class Shape { Control, Row, Column, Form, Grid, Group, Radios, Stretch, Gap };

struct Node
{
    Shape shape = Shape::Control;
    QString kind; ///< Of a control: the name under which its maker is registered.
    int id = Ctl::None;
    QString text;
    QString accessibleName;
    std::bitset<FlagCount> flags;
    int width = 0;
    int height = 0;
    int limit = 0;
    int span = 1;
    std::optional<BmpId> picture;
    QStringList items;
    QVariantMap args;
    std::vector<DlgId> pages;
    std::vector<Node> children;

    bool Has(Flag flag) const { return flags.test(flag); }

    /// The same node with more options: `Group{...}.With(Hidden)`.
    template <typename... Options>
    Node With(const Options&... options) const
    {
        Node node = *this;
        (node.Set(options), ...);
        return node;
    }

protected:
    void Set(Flag flag) { flags.set(flag); }
    void Set(const char* caption) { text = QString::fromUtf8(caption); }
    void Set(const QString& caption) { text = caption; }
    void Set(Width value) { width = value.characters; }
    void Set(Height value) { height = value.lines; }
    void Set(Limit value) { limit = value.characters; }
    void Set(Named value) { accessibleName = QString::fromUtf8(value.name); }
    void Set(Span value) { span = value.columns; }
    void Set(BmpId value) { picture = value; }
    void Set(const Items& values) { items = values; }
    void Set(const Arg& arg) { args.insert(arg.name, arg.value); }
};

// Controls.

/// A string that can be a template argument.
template <std::size_t Size>
struct KindName
{
    consteval KindName(const char (&name)[Size]) { std::copy_n(name, Size, text); }
    char text[Size]{};
};

/// A control of that kind: its id, then any options, among them its caption and its picture. A room with controls of
/// its own names them like `using DateEdit = Leaf<"DateEdit">;` and registers a ControlKind for each.
template <KindName Name>
struct Leaf : Node
{
    static constexpr const char* kKind = Name.text;

    template <typename... Options>
    explicit Leaf(int controlId, const Options&... options)
    {
        kind = QString::fromLatin1(kKind);
        id = controlId;
        (Set(options), ...);
    }
};

using Label = Leaf<"Label">;             ///< QLabel. It names the control that follows it, and carries its mnemonic.
using Picture = Leaf<"Picture">;         ///< QLabel
using Edit = Leaf<"Edit">;               ///< QLineEdit
using TextBox = Leaf<"TextBox">;         ///< QPlainTextEdit
using ComboBox = Leaf<"ComboBox">;       ///< QComboBox
using ListBox = Leaf<"ListBox">;         ///< QListWidget
using Button = Leaf<"Button">;           ///< QPushButton; with a picture it is a SmartButton.
using SmartButton = Leaf<"SmartButton">; ///< MNSmartButton; res/ToolkitControls.h has its options.
using CheckBox = Leaf<"CheckBox">;       ///< QCheckBox
using RadioButton = Leaf<"RadioButton">; ///< QRadioButton; those of one Group, Radios or page exclude each other.
using ScrollBar = Leaf<"ScrollBar">;     ///< QScrollBar
using Line = Leaf<"Line">;               ///< QFrame

/// A label that the program never touches, and so has no id. One that names a control hides and greys with it.
struct Text : Label
{
    template <typename Caption, typename... Options>
    explicit Text(const Caption& caption, const Options&... options) : Label(Ctl::None, caption, options...)
    {
    }
};

/// The area into which a dialog merges its pages. It is as large as the largest of them.
struct Frame : Leaf<"Frame">
{
    Frame(int frameId, std::vector<DlgId> itsPages) : Leaf(frameId) { pages = std::move(itsPages); }
};

// Containers. Where children are made in a loop, add them to `children`.

template <Shape Kind>
struct Container : Node
{
    Container(std::initializer_list<Node> nodes = {})
    {
        shape = Kind;
        children = nodes;
    }
};

using Row = Container<Shape::Row>;
using Column = Container<Shape::Column>;
using Radios = Container<Shape::Radios>;   ///< A column whose radio buttons, at any depth, are a set of their own.
using Stretch = Container<Shape::Stretch>; ///< Takes the spare room of a row or column.
using Gap = Container<Shape::Gap>;         ///< A little space, or an empty cell.

struct FormRow
{
    FormRow(const char* caption, Node itsField) : label(Text{caption}), field(std::move(itsField)) {}
    FormRow(Node itsLabel, Node itsField) : label(std::move(itsLabel)), field(std::move(itsField)) {}

    Node label;
    Node field;
};

/// Labels in one column, their fields in the next.
struct Form : Node
{
    Form(std::initializer_list<FormRow> rows = {});
    void Add(const FormRow& row);
};

/// Rows whose cells line up in columns.
struct Grid : Container<Shape::Grid>
{
    Grid(std::initializer_list<Row> rows = {}) { children.assign(rows.begin(), rows.end()); }
};

/// A QGroupBox round its content.
struct Group : Node
{
    Group(const char* title, Node content) : Group(Ctl::None, title, std::move(content)) {}
    Group(int groupId, const char* title, Node content);
};

// The buttons that most dialogs have.

Node OkButton();
Node CancelButton();
Node HelpButton();

/// OK, Cancel and Help one below the other, then any further buttons: for the right edge of a dialog.
struct OkCancelHelp : Column
{
    OkCancelHelp(std::initializer_list<Node> more = {});
};

/// Buttons side by side at the right: for the foot of a dialog.
struct ButtonRow : Row
{
    ButtonRow(std::initializer_list<Node> buttons = {OkButton(), CancelButton(), HelpButton()});
};

} // namespace tpl

struct DialogTemplate
{
    DlgId id;
    QString caption; ///< Empty for a page.
    tpl::Node root;
};

using DialogMaker = DialogTemplate (*)();

/// Adds templates to those that can be found by id: `const DialogTable kDialogs{FindName, FindDate};`
struct DialogTable
{
    DialogTable(std::initializer_list<DialogMaker> makers);
};

const Registry<DlgId, DialogTemplate>& AllDialogs();
