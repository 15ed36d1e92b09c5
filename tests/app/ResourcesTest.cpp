// Checks every table and template of res/, here where the control kinds of all rooms are linked in.
#include "platform/Pictures.h"
#include "platform/templates/PageFrame.h"
#include "platform/templates/TemplateBuilder.h"
#include "res/MenuTemplate.h"
#include "res/Strings.h"
#include "res/ids/AddressFormats.h"
#include "res/ids/EntryEditor.h"
#include "res/ids/Search.h"
#include "support/Input.h"
#include "support/Printers.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>

#include <map>
#include <set>
#include <tuple>

using testing::IsEmpty;

namespace {

constexpr QSize kSmallestScreen{1024, 700};

std::string Describe(const QWidget& widget)
{
    return QString("%1 %2 \"%3\"")
        .arg(widget.metaObject()->className(), widget.objectName(), widget.property("text").toString())
        .toStdString();
}

/// The widgets that the template placed, and not their insides.
void CollectPlaced(const QLayout& layout, QWidgetList& widgets)
{
    for (int i = 0; i < layout.count(); ++i) {
        if (QWidget* widget = layout.itemAt(i)->widget())
            widgets.append(widget);
        else if (const QLayout* inner = layout.itemAt(i)->layout())
            CollectPlaced(*inner, widgets);
    }
}

void CheckNotClipped(const QWidget& widget)
{
    const auto* label = qobject_cast<const QLabel*>(&widget);
    if (label && label->wordWrap()) {
        EXPECT_GE(widget.height(), label->heightForWidth(widget.width())) << Describe(widget) << " is clipped";
    } else if (label || qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QGroupBox*>(&widget)) {
        EXPECT_EQ(widget.size().expandedTo(widget.minimumSizeHint().boundedTo(widget.maximumSize())), widget.size())
            << Describe(widget) << " is clipped";
    } else if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
        for (int i = 0; i < combo->count(); ++i)
            EXPECT_LT(combo->fontMetrics().horizontalAdvance(combo->itemText(i)) + combo->height(), combo->width())
                << Describe(widget) << " clips " << combo->itemText(i).toStdString();
    }
}

void CheckMnemonic(const QWidget& widget)
{
    const auto* label = qobject_cast<const QLabel*>(&widget);
    if (label && label->textFormat() != Qt::RichText && !QKeySequence::mnemonic(label->text()).isEmpty())
        EXPECT_NE(label->buddy(), nullptr) << Describe(widget) << " shows its ampersand";
}

/// A label beside its control stands on the control's middle line; one above it starts where it does.
void CheckLinedUp(const QWidget& widget)
{
    const auto* label = qobject_cast<const QLabel*>(&widget);
    const QWidget* buddy = label ? label->buddy() : nullptr;
    if (!buddy || buddy->isHidden())
        return;
    const QRect own(widget.mapTo(widget.window(), QPoint()), widget.size());
    const QRect other(buddy->mapTo(buddy->window(), QPoint()), buddy->size());
    const bool beside = own.right() < other.left() && own.top() < other.bottom() && other.top() < own.bottom();
    EXPECT_TRUE(!beside || std::abs(own.center().y() - other.center().y()) <= 1)
        << Describe(widget) << " is not lined up with " << Describe(*buddy);
    // A heading that only lends its mnemonic to a button in the row below may stand over another column.
    const bool above = own.bottom() < other.top() && !qobject_cast<const QAbstractButton*>(buddy);
    EXPECT_TRUE(!above || std::abs(own.left() - other.left()) <= 1)
        << Describe(widget) << " does not start where " << Describe(*buddy) << " below it does";
}

/// What a screen reader hears, own-drawn controls and picture buttons included.
bool IsOperated(const QAccessibleInterface* accessible)
{
    static constexpr QAccessible::Role kOperated[] = {
        QAccessible::Button,   QAccessible::ButtonMenu, QAccessible::SpinBox,     QAccessible::Slider,
        QAccessible::Table,    QAccessible::List,       QAccessible::PageTabList, QAccessible::EditableText,
        QAccessible::ComboBox, QAccessible::CheckBox,   QAccessible::RadioButton, QAccessible::ProgressBar};
    return accessible && std::ranges::count(kOperated, accessible->role()) > 0;
}

void CheckNamed(const QWidget& widget)
{
    const auto* button = qobject_cast<const QAbstractButton*>(&widget);
    const bool isInput = button || widget.focusPolicy() != Qt::NoFocus;
    const bool hasName = !widget.accessibleName().isEmpty() || (button && !button->text().isEmpty());
    EXPECT_TRUE(!isInput || hasName) << Describe(widget) << " has neither a label nor an accessible name";

    const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(&widget));
    const bool isOperated = IsOperated(accessible);
    EXPECT_TRUE(!isOperated || !accessible->text(QAccessible::Name).isEmpty())
        << Describe(widget) << " has no name for a screen reader";

    // A combo box is read by its label and not by its choice; the text field of an editable one is what has the
    // keyboard. A group inside another is read by its own title, not by the outer one's.
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
        EXPECT_EQ(accessible->text(QAccessible::Name), combo->accessibleName())
            << Describe(widget) << " is read by its choice";
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget); combo && combo->lineEdit()) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(combo->lineEdit())->text(QAccessible::Name),
                  combo->accessibleName())
            << Describe(widget) << " has a text field that a screen reader cannot name";
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget); group && !group->title().isEmpty())
        EXPECT_EQ(accessible->text(QAccessible::Name), WithoutMnemonic(group->title())) << Describe(widget);
}

void CheckPlacement(const QWidget& host)
{
    QWidgetList widgets;
    CollectPlaced(*host.layout(), widgets);
    widgets.removeIf([](const QWidget* widget) { return widget->isHidden(); });
    for (const QWidget* widget : widgets) {
        CheckNotClipped(*widget);
        CheckNamed(*widget);
        CheckMnemonic(*widget);
        CheckLinedUp(*widget);
        EXPECT_TRUE(widget->size().isEmpty() || host.rect().contains(widget->geometry()))
            << Describe(*widget) << " sticks out";
        for (const QWidget* other : widgets) {
            EXPECT_FALSE(widget < other && widget->geometry().intersects(other->geometry()))
                << Describe(*widget) << " overlaps " << Describe(*other);
        }
        if (qobject_cast<const QGroupBox*>(widget))
            CheckPlacement(*widget);
    }
}

/// Rows that their window names after what they show once it is open: a phone row after its description, a field
/// after its label. The tests of those windows check the names.
bool IsNamedByItsWindow(DlgId owner, int id)
{
    struct Rows
    {
        DlgId owner;
        int first;
        int count;
    };
    using namespace entry_editor;
    constexpr int kPhoneRows = FirstPhoneDescription - FirstPhoneNumber;
    static const Rows kRows[] = {{Dlg::PhoneNumbersPage, FirstPhoneDescription, kPhoneRows},
                                 {Dlg::PhoneNumbersPage, FirstDialButton, kPhoneRows},
                                 {Dlg::PhoneNumbersPage, FirstDialCodeButton, kPhoneRows},
                                 {Dlg::AddressLayout, address_layout::FirstDisplayName, address_layout::kVisibleRows},
                                 {Dlg::CustomSearch, custom_search::FirstCustomEdit, custom_search::kCustomRows}};
    return std::ranges::any_of(kRows, [&](const Rows& rows) {
        return rows.owner == owner && id >= rows.first && id < rows.first + rows.count;
    });
}

/// The group, role and name of a control.
using Announced = std::tuple<QString, QAccessible::Role, QString>;

/// What a screen reader announces of each control below `host`: the title of the group around it, its role and its
/// name. `owner` is the template that placed them; a page's own controls belong to the page.
void CollectAnnounced(const QWidget& host, DlgId owner, const QString& group,
                      std::multimap<Announced, std::string>& announced)
{
    QWidgetList widgets;
    CollectPlaced(*host.layout(), widgets);
    for (const QWidget* widget : widgets) {
        if (widget->isHidden())
            continue;
        const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget));
        if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
            CollectAnnounced(*box, owner, box->title().isEmpty() ? group : WithoutMnemonic(box->title()), announced);
        } else if (const auto* frame = qobject_cast<const PageFrame*>(widget); frame && frame->Page()) {
            const DlgId page{frame->Page()->objectName().section(u' ', 1).toInt()};
            CollectAnnounced(*frame->Page(), page, group, announced);
        } else if (IsOperated(accessible) && !IsNamedByItsWindow(owner, ControlId(*widget))) {
            announced.emplace(Announced{group, accessible->role(), accessible->text(QAccessible::Name).toCaseFolded()},
                              Describe(*widget));
        }
    }
}

/// No two controls of one window sound alike. A screen reader tells them apart by their group, their role (a date
/// and its calendar button share the date's name) and their name.
void CheckNamedApart(const QDialog& dialog, DlgId id)
{
    std::multimap<Announced, std::string> announced;
    CollectAnnounced(dialog, id, {}, announced);
    for (auto same = announced.begin(); same != announced.end(); ++same) {
        const auto next = std::next(same);
        EXPECT_TRUE(next == announced.end() || next->first != same->first)
            << same->second << " and " << next->second << " are both read as \""
            << std::get<2>(same->first).toStdString() << "\" in \"" << std::get<0>(same->first).toStdString() << '"';
    }
}

/// The pages that the frame of that id in the tree shows.
std::vector<DlgId> PagesOf(const tpl::Node& node, int frameId)
{
    if (node.id == frameId && !node.pages.empty())
        return node.pages;
    for (const tpl::Node& child : node.children) {
        if (std::vector<DlgId> pages = PagesOf(child, frameId); !pages.empty())
            return pages;
    }
    return {};
}

/// Adds the ids below `node` to `ids`, and its pages to `pages`.
void CheckNodes(const tpl::Node& node, std::set<int>& ids, std::vector<DlgId>& pages)
{
    EXPECT_TRUE(node.id == Ctl::None || ids.insert(node.id).second) << "Id " << node.id << " is repeated";
    EXPECT_TRUE(!node.picture || !PictureSize(*node.picture).isEmpty())
        << "Control " << node.id << " lacks its picture";
    pages.insert(pages.end(), node.pages.begin(), node.pages.end());
    for (const tpl::Node& child : node.children)
        CheckNodes(child, ids, pages);
}

/// A page shares its ids with its host, but not with the other pages.
void CheckIds(DlgId id, std::set<int> ids)
{
    SCOPED_TRACE("template " + std::to_string(ToInt(id)));
    const DialogTemplate* dialogTemplate = AllDialogs().Find(id);
    ASSERT_NE(dialogTemplate, nullptr);
    std::vector<DlgId> pages;
    CheckNodes(dialogTemplate->root, ids, pages);
    for (const DlgId page : pages)
        CheckIds(page, ids);
}

/// OK, Cancel and Help look the same in every template that gives them their usual caption.
void CheckStandardButtons(const tpl::Node& node)
{
    for (const tpl::Node& standard : {tpl::OkButton(), tpl::CancelButton(), tpl::HelpButton()}) {
        if (node.id == standard.id && node.text == standard.text)
            EXPECT_EQ(node.picture, standard.picture)
                << "Button \"" << node.text.toStdString() << "\" lacks its picture";
    }
    for (const tpl::Node& child : node.children)
        CheckStandardButtons(child);
}

} // namespace

TEST(Resources, NoIdIsUsedTwice)
{
    EXPECT_THAT(AllStrings().Repeated(), IsEmpty());
    EXPECT_THAT(AllMenus().Repeated(), IsEmpty());
    EXPECT_THAT(AllDialogs().Repeated(), IsEmpty());
}

TEST(Resources, EveryTemplateIsSound)
{
    for (const auto& [id, dialogTemplate] : AllDialogs().All()) {
        CheckIds(id, {});

        SCOPED_TRACE("template " + std::to_string(ToInt(id)));
        CheckStandardButtons(dialogTemplate.root);
        QDialog dialog;
        BuildDialog(dialogTemplate, dialog);
        Activate(dialog);
        CheckPlacement(dialog);
        CheckNamedApart(dialog, id);
        for (PageFrame* frame : dialog.findChildren<PageFrame*>()) {
            for (const DlgId page : PagesOf(dialogTemplate.root, ControlId(*frame))) {
                SCOPED_TRACE("with page " + std::to_string(ToInt(page)));
                frame->ShowPage(*AllDialogs().Find(page));
                CheckNamedApart(dialog, id);
            }
        }
        EXPECT_EQ(dialog.size().boundedTo(kSmallestScreen), dialog.size());
    }
}
