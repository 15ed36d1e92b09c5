/*
 * Tests dialogs built from templates: how they close, which help context is current, what screen
 * readers hear, and how pages are exchanged inside a frame. HostDialog supplies the hooks for
 * closing and counts cancels, while the table holds the host, its two pages and a dialog of combo
 * boxes. Modal runs are scripted before Execute is called, since Execute returns only when the
 * dialog has ended.
 */
#include "support/Input.h"
#include "support/ModalScript.h"
#include "support/Printers.h"
#include "ui/MergeDialog.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

using namespace tpl;

constexpr DlgId kHost{90001};
constexpr DlgId kSmallPage{90002};
constexpr DlgId kLargePage{90003};
constexpr DlgId kChoices{90004};
// One numbering serves the host and its pages, because merged controls are looked up through the
// host by id.
enum : int { Title = 10, Area, City, Zip, Turn, Choice, Lines, First, Second, Paper };

const DialogTable kDialogs{
    [] {
        return DialogTemplate{
            kHost, "Host",
            Row{Column{Form{{"&Title:", Edit{Title, Limit{5}}}}, Frame{Area, {kSmallPage, kLargePage}}},
                OkCancelHelp{}}};
    },
    [] {
        return DialogTemplate{kSmallPage, {}, Button{Turn, "T&urn"}};
    },
    [] {
        return DialogTemplate{
            kLargePage,
            {},
            Column{Form{{"&City:", Row{Edit{City, Width::Chars(24)}, Text{"&Zip:"}, Edit{Zip, Width::Chars(6)}}},
                        {"&Kind:", ComboBox{Choice, Editable, Items{"Work", "Home"}}}},
                   Row{Group{"Lines", ListBox{Lines, Named{"Lines"}, Items{"One", "Two"}}},
                       Group{"Order", Column{RadioButton{First, "First", Checked}, RadioButton{Second, "Second"}}}},
                   Text{"A long explanation that has to be wrapped, because it does not fit on one line.", Wraps}}};
    },
    [] {
        return DialogTemplate{kChoices, "Choices",
                              Form{{"&Paper:", ComboBox{Paper, Items{"Letter", "Legal"}}},
                                   {"&Kind:", ComboBox{Choice, Editable, Items{"Work", "Home"}}}}};
    },
};

// Refuses OK while the title is empty, and refuses the first cancel but not the second. A test can
// thus tell whether a way out asked these hooks or went past them.
class HostDialog : public MNMergeDialog
{
public:
    explicit HostDialog(HelpId context = HelpId{1}) : MNMergeDialog(nullptr, kHost, context) {}

    bool CanClose() override { return !ControlText(Title).isEmpty(); }

    void CmCancel() override
    {
        if (++cancels > 1)
            EndDialog(0);
    }

    int cancels = 0;
};

// Needs a focused widget, as it dereferences the result without a test.
int FocusedId()
{
    return ControlId(*QApplication::focusWidget());
}

} // namespace

TEST(Dialog, OkAsksCanCloseAndEveryWayOutGoesThroughCmCancel)
{
    ModalScript script;
    script.ExpectDialog(kHost, [](QDialog& dialog) {
        PressKey(Qt::Key_Return);
        ASSERT_TRUE(dialog.isVisible());
        // The limit counts characters, not bytes: Z, o, ë, the blank and S make five, and the rest
        // is dropped. The line end presses Enter, which now passes CanClose.
        TypeText("Zoë Smith\n");
    });
    HostDialog accepted;
    EXPECT_EQ(accepted.Execute(), Ctl::Ok);
    EXPECT_EQ(accepted.ControlText(Title), "Zoë S");

    script.ExpectDialog(kHost, [](QDialog& dialog) {
        // The first cancel comes from close(), which is refused, and the second from Escape, which
        // ends the dialog with 0.
        EXPECT_FALSE(dialog.close());
        PressKey(Qt::Key_Escape);
    });
    EXPECT_EQ(HostDialog().Execute(), 0);
}

TEST(Dialog, HelpContextsNestAndFollowActivation)
{
    HostDialog outer(HelpId{10});
    outer.Create();
    {
        HostDialog inner(HelpId{20});
        Activate(inner);
        EXPECT_EQ(CurrentHelpContext(), HelpId{20});
        Activate(outer);
        EXPECT_EQ(CurrentHelpContext(), HelpId{10});
        // Makes the inner dialog the active one again, so that its destruction, and not an
        // activation, has to bring back context 10.
        Activate(inner);
    }
    EXPECT_EQ(CurrentHelpContext(), HelpId{10});
}

TEST(Dialog, ScreenReadersCallComboBoxesByTheirLabelsAndHearTheChoiceAsTheValue)
{
    MNDialog dialog(HelpId{1}, nullptr, kChoices);
    Activate(dialog);
    // The plus turns an enumerator into an int, so that the first tuple gets the type int and the
    // second can be converted to it.
    for (const auto& [id, label, choice] : {std::tuple{+Paper, "Paper", "Letter"}, {+Choice, "Kind", "Work"}}) {
        QAccessibleInterface* combo = QAccessible::queryAccessibleInterface(&dialog.Control(id));
        EXPECT_EQ(combo->role(), QAccessible::ComboBox);
        EXPECT_EQ(combo->text(QAccessible::Name), label);
        EXPECT_EQ(combo->text(QAccessible::Value), choice);
        EXPECT_EQ(combo->child(0)->role(), QAccessible::List) << "the list that drops down";
    }

    auto& paper = dialog.Control<QComboBox>(Paper);
    QAccessibleInterface* combo = QAccessible::queryAccessibleInterface(&paper);
    // A box that cannot be edited has only its list as a child. An editable one has the text field
    // as its second.
    EXPECT_EQ(combo->childCount(), 1);
    combo->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_TRUE(combo->state().expanded);
    PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(combo->text(QAccessible::Value), "Legal");
    EXPECT_EQ(combo->text(QAccessible::Name), "Paper");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&dialog.Control(Choice))->child(1)->role(),
              QAccessible::EditableText);
}

TEST(MergeDialog, PagesAreRebuiltInPlaceWithoutResizingTheHost)
{
    HostDialog dialog;
    // The handler replaces the very page that holds the clicked button, so the button must survive
    // until its click has been dealt with.
    dialog.OnCommand(Turn, [&] { dialog.MergeControlsIntoDlg(Area, kLargePage); });
    ASSERT_TRUE(dialog.MergeControlsIntoDlg(Area, kSmallPage));
    // An unknown page is refused and leaves the present one in place, as the click on Turn below
    // needs it.
    EXPECT_FALSE(dialog.MergeControlsIntoDlg(Area, DlgId{1}));
    Activate(dialog);
    const QSize size = dialog.size();

    Click(dialog, Turn);
    EXPECT_EQ(dialog.FindControl(Turn), nullptr);
    Settle();
    EXPECT_EQ(dialog.size(), size);

    dialog.FocusControl(Title);
    // The controls of the new page come between Title and OK although they were created last.
    // Second is passed over, because Tab enters a group of radio buttons at the checked one.
    for (const int expected : {+City, +Zip, +Choice, +Lines, +First, +Ctl::Ok}) {
        PressKey(Qt::Key_Tab);
        EXPECT_EQ(FocusedId(), expected);
    }

    TypeInto(dialog, City, "Bern");
    dialog.MergeControlsIntoDlg(Area, kLargePage);
    // Merging the same page again builds new controls, so what was typed is lost.
    EXPECT_EQ(dialog.ControlText(City), "");
    dialog.DestroyControlsInChangeableArea(Area);
    EXPECT_EQ(dialog.FindControl(City), nullptr);
}
