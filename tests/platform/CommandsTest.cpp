#include "platform/Commands.h"

#include "support/Input.h"
#include "support/ModalScript.h"
#include "support/Printers.h"

#include <QMainWindow>
#include <QMenuBar>

namespace {

constexpr CmdId kPrint{1};
constexpr CmdId kRuler{2};

const std::vector<MenuItem> kItems{{kPrint, "&Print\tCtrl+P"}, MenuItem::Separator(), {kRuler, "&Ruler"}};

} // namespace

TEST(Commands, AGreyedOrUnboundCommandIsDeadToItsKey)
{
    QMainWindow window;
    CommandRegistry commands(window);
    commands.AddItems(*window.menuBar(), {{"&File", kItems}});
    commands.SetAccelerators({{Qt::CTRL | Qt::Key_P, kPrint}});
    Activate(window);
    EXPECT_FALSE(commands.Action(kPrint).isEnabled());

    int runs = 0;
    commands.Bind(kPrint, [&] { ++runs; });
    PressKey(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(runs, 1);

    commands.Enable(kPrint, false);
    PressKey(Qt::Key_P, Qt::ControlModifier);
    EXPECT_FALSE(commands.Execute(kPrint));

    commands.Enable(kPrint, true);
    commands.SetAccelerators({});
    PressKey(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(runs, 1);
}

TEST(Commands, ChoosingACheckedItemLeavesTheCheckToItsHandler)
{
    QWidget window;
    CommandRegistry commands(window);
    commands.Bind(kRuler, [] {});
    commands.SetChecked(kRuler, true);
    commands.Action(kRuler).trigger();
    EXPECT_TRUE(commands.Action(kRuler).isChecked());
}

TEST(Commands, APopupAnswersTheCommandChosen)
{
    PopupMenu menu(kItems, nullptr);
    ModalScript script;
    script.ExpectMenu(kRuler).ExpectMenu([](QMenu&) {});
    EXPECT_EQ(menu.Track({}), kRuler);
    EXPECT_EQ(menu.Track({}), std::nullopt);
}
