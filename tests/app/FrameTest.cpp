/*
 * Drives the main window through commands, key presses and clicks, and checks what reaches the
 * views, menus, bars, status bar and stored settings. A test brings the program up with Start()
 * and then acts on it; a further Start() in the same test plays a restart and shows what was kept.
 * Dialogs, messages and popup menus are answered by steps queued on script, so these must be
 * queued before the command that raises them. The views have switches such as searchChanges and
 * mayClose, with which a test steers how they answer the frame.
 */
#include "FakeWindows.h"
#include "app/bars/MainRibbon.h"
#include "app/frame/UserSettings.h"
#include "platform/Colors.h"
#include "platform/help/Help.h"
#include "platform/help/HelpWindow.h"
#include "res/Accelerators.h"
#include "res/Strings.h"
#include "res/ids/Pictures.h"
#include "res/ids/Setup.h"
#include "res/ids/Shell.h"
#include "res/ids/Views.h"
#include "ui/buttons/HelpBalloon.h"
#include "ui/buttons/SmartButton.h"
#include "ui/calendar/CalendarDialog.h"
#include "views/window/ViewWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>

#include <set>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Cuts each text at the first tab, where a shortcut would follow, so "&Find\tCtrl+F" gives "Find".
// No action is filtered out, so separators take up a place too, and positions in the result are
// positions in the menu.
QStringList ItemsOf(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* item : menu.actions())
        texts << WithoutMnemonic(item->text()).section('\t', 0, 0);
    return texts;
}

// Walks the tree depth first. An item without a command adds nothing itself, but its children are
// still visited. The set lets a command stand in several menus and yet be checked once.
void CollectCommands(const std::vector<MenuItem>& items, std::set<CmdId>& commands)
{
    for (const MenuItem& item : items) {
        if (item.command)
            commands.insert(*item.command);
        CollectCommands(item.items, commands);
    }
}

TEST_F(AppTest, EveryMenuItemButtonAndKeyHasAHandler)
{
    Start();
    Run(Cmd::ViewPhoneLog);
    // A slot that is switched off has no button, and Button() then returns null, so every slot is
    // turned on before the bars are asked for their commands.
    MainBarStates allOn;
    allOn.fill(true);
    Frame().SetButtonStates(allOn);

    std::set<CmdId> commands;
    for (const MenuId menu : {Menu::Main, Menu::ViewItems, Menu::TextItems, Menu::AddEntry, Menu::EntryPopup})
        CollectCommands(LoadMenu(menu), commands);
    for (const AcceleratorTable& table : {MainAccelerators(), EditorActiveAccelerators()}) {
        for (const auto& [key, command] : table)
            commands.insert(command);
    }
    const QList<MNRibbon*> bars = Frame().findChildren<MNRibbon*>();
    // Guards the search below: if a bar were missing, its buttons would drop out of the check
    // unnoticed.
    EXPECT_EQ(bars.size(), 3);
    for (const QAction* action : Frame().actions()) {
        // value() throws for an action that carries no command, so an action added to the frame
        // without one fails the test as well.
        const CmdId command = CommandOf(action).value();
        if (std::ranges::any_of(bars, [command](const MNRibbon* bar) { return bar->Button(command) != nullptr; }))
            commands.insert(command);
    }

    // A command without a handler stays greyed whatever it is told.
    for (const CmdId command : commands) {
        // Enabling first rules out the commands that are merely grey in the present state, for
        // instance for want of a selection.
        Frame().Menus().EnableMenuItem(command, true);
        EXPECT_TRUE(IsEnabled(command)) << "Command " << ToInt(command) << " is unbound";
    }
}

TEST_F(AppTest, AltWithALetterThatIsNoMnemonicTypesNothing)
{
    Start();
    Run(Cmd::AddAddress);
    auto* editor = Frame().findChild<MNDialog*>();
    Activate(*editor);
    TypeText("Quill");
    // The cast throws if the focus is not in a line edit. The reference is taken now because the
    // last step moves the focus away and must still ask this same field.
    const auto& name = dynamic_cast<QLineEdit&>(*QApplication::focusWidget());
    PressKey(Qt::Key_J, Qt::AltModifier);
    EXPECT_EQ(name.text(), "Quill");
    // The counterpart: a letter that is a mnemonic does move the focus, so the unchanged text
    // above is not due to Alt keys being lost on the way.
    PressKey(Qt::Key_F, Qt::AltModifier);
    EXPECT_FALSE(name.hasFocus());
}

TEST_F(AppTest, AMnemonicHasWorkedBeforeTheNextKey)
{
    Start();
    // Both keys are sent with no wait between them. The mode picked by Alt+E must already be set
    // when Return closes the dialog, or the old startup mode would be stored.
    script.ExpectDialog(Dlg::StartupScreen, [](QDialog&) {
        PressKey(Qt::Key_E, Qt::AltModifier);
        PressKey(Qt::Key_Return);
    });
    Run(Cmd::StartupScreen);
    EXPECT_EQ(Database().User().startupMode, StartupMode::ViewsAtExit);
}

TEST_F(FrameTest, AViewIsOpenedOnceUnlessShiftIsHeld)
{
    Start();
    Run(Cmd::ViewPhoneLog);
    Run(Cmd::ViewAddressList);
    // An address list is open from the start, so asking for it again brings that one to the front
    // instead of making a third view.
    EXPECT_EQ(app->Views().OpenViews().size(), 2U);
    EXPECT_EQ(View().GetType(), ViewType::AddressList);

    MNSmartButton* button = Frame().Ribbon().Button(Cmd::ViewAddressList);
    // The click goes to the native window, not to the button, so it passes through Qt's own input
    // handling with Shift held. The point therefore has to be mapped into the frame's coordinates.
    QTest::mouseClick(Frame().windowHandle(), Qt::LeftButton, Qt::ShiftModifier,
                      button->mapTo(&Frame(), button->rect().center()));
    EXPECT_EQ(app->Views().OpenViews().size(), 3U);
    QTest::keyClick(Frame().windowHandle(), Qt::Key_Escape); // lets go of Shift

    Run(Cmd::Tile);
    const std::vector<ListView*> views = app->Views().OpenViews();
    // Tiled views lie one above the other: they do not overlap, and each takes the full width of
    // the frame.
    EXPECT_FALSE(views[0]->Window().geometry().intersects(views[1]->Window().geometry()));
    EXPECT_EQ(views[0]->Window().width(), Frame().width());
}

TEST_F(FrameTest, SearchCommandsFollowTheCurrentView)
{
    Start();
    Select({AddAddress("Quill")});
    EXPECT_TRUE(IsEnabled(Cmd::CustomSearch));
    EXPECT_FALSE(IsEnabled(Cmd::SearchByCallStatus));

    // A search that changes nothing in the view must leave the selection alone and offer nothing
    // to clear.
    View().searchChanges = false;
    PressKey(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(app->Selection().Count(), 1);
    EXPECT_FALSE(IsEnabled(Cmd::ClearSearch));

    // Now the same key does change the view: the selection is dropped, because its entries may no
    // longer be listed, and the search shows as checked until Ctrl+S ends it.
    View().searchChanges = true;
    PressKey(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(app->Selection().Count(), 0);
    EXPECT_TRUE(IsChecked(Cmd::SearchByCategory));
    EXPECT_TRUE(IsEnabled(Cmd::ApplyLastSearch));
    PressKey(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(IsChecked(Cmd::SearchByCategory));

    Run(Cmd::ViewPhoneLog);
    EXPECT_FALSE(IsEnabled(Cmd::CustomSearch));
    EXPECT_TRUE(IsEnabled(Cmd::SearchByCallStatus));
    // With no view left there is nothing to search or select in, so the commands that work on a
    // view turn grey.
    Run(Cmd::CloseAll);
    for (const CmdId command :
         {Cmd::SearchByWord, Cmd::SearchByCallStatus, Cmd::Find, Cmd::SelectAll, Cmd::GrowShrinkText})
        EXPECT_FALSE(IsEnabled(command)) << ToInt(command);
}

TEST_F(FrameTest, ExitAsksAboutOpenEditors)
{
    Start();
    QStringList log;
    new FakeEditor(log);
    auto* second = new FakeEditor(log);

    // The exit asks twice: whether to save, and after a No whether the changes may be lost. A
    // second No calls the exit off, and neither editor has been touched.
    script.ExpectMessage("Do you want to save before exiting application?", Answer::No)
        .ExpectMessage(Str::LoseChanges, Answer::No);
    Run(Cmd::Exit);
    EXPECT_THAT(log, IsEmpty());

    // One editor now holds input that cannot be saved. The other is saved, the invalid one stops
    // the exit, and the window stays.
    second->isValid = false;
    script.ExpectMessage(Str::SaveEntriesBefore, Answer::Yes);
    Run(Cmd::Exit);
    EXPECT_THAT(log, ElementsAre("saved"));
    EXPECT_TRUE(Frame().isVisible());

    script.ExpectMessage(Str::SaveEntriesBefore, Answer::No).ExpectMessage(Str::LoseChanges, Answer::Yes);
    Run(Cmd::Exit);
    // The log runs on from the step before. Just one "dropped" is added although two editors were
    // made, since the saved one is no longer open.
    EXPECT_THAT(log, ElementsAre("saved", "dropped"));
    EXPECT_FALSE(Frame().isVisible());
    EXPECT_FALSE(Database().IsOpen());
}

TEST_F(FrameTest, AViewCanRefuseTheExit)
{
    Start();
    // A view's refusal must come before anything is torn down, so the database has to be open
    // still.
    View().mayClose = false;
    Run(Cmd::Exit);
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_TRUE(Database().IsOpen());
}

TEST_F(FrameTest, RemembersItsPlaceViewsAndBalloons)
{
    Start();
    const QRect screen = Frame().screen()->geometry();
    // Without a stored place the window leaves 5 percent of the screen free on each side: on a
    // screen of 800 by 600 the margin is 40 by 30, which makes the window 720 by 540.
    const QSize margin(screen.width() * 5 / 100, screen.height() * 5 / 100);
    EXPECT_EQ(Frame().geometry(), screen.adjusted(margin.width(), margin.height(), -margin.width(), -margin.height()));
    // Without this mode the views open at exit would not be the ones that the next start brings
    // back.
    Database().User().startupMode = StartupMode::ViewsAtExit;
    Run(Cmd::ViewPhoneLog);
    Run(Cmd::HelpBalloons);
    Frame().setGeometry(20, 40, 750, 420);
    Run(Cmd::Exit);
    // The switch is static and outlives the exit within this process. Turning it on again means
    // that the value found after the restart can come only from the stored settings.
    MNHelpBalloon::SetEnabled(true);

    Start();
    EXPECT_EQ(Frame().geometry(), QRect(20, 40, 750, 420));
    EXPECT_EQ(app->Views().OpenViews().size(), 2U);
    EXPECT_FALSE(MNHelpBalloon::IsEnabled());
    EXPECT_EQ(app->Menus().Action(Cmd::HelpBalloons).text(), "Show Help &Balloons");
}

TEST_F(FrameTest, SavingTheViewsAgainReleasesTheirOldSearches)
{
    Start();
    View().savedSearch = "First";
    app->Views().SaveCurrentViews();
    View().savedSearch = "Second";
    app->Views().SaveCurrentViews();

    // Each save stores the view's search anew. The one from the save before must be deleted with
    // its entry in the list, or the searches would pile up with every save.
    EXPECT_NE(View().AccessMgr().LoadSearch("First"), Status::Ok);
    EXPECT_OK(View().AccessMgr().LoadSearch("Second"));
    EXPECT_EQ(OpenUserSettings(kStartupSection)->ReadList("View")->size(), 1);
}

TEST_F(FrameTest, UnsoundPlacementsLeaveTheWindowOnTheScreen)
{
    // The four cases are too far to the right, above the top edge, a size that is negative or
    // zero, and a window larger than the screen.
    for (const QRect saved :
         {QRect(20000, 10, 500, 400), QRect(10, -900, 500, 400), QRect(10, 10, -5, 0), QRect(300, 200, 5000, 4000)}) {
        {
            // The settings object lives in a block of its own, so it is gone before Start() reads
            // the same file.
            MNUserInitFile settings(installation.GetUserSettingsPath(), "Public");
            settings.CreateSection(kStartupSection);
            settings.WriteInt("X", saved.x());
            settings.WriteInt("Y", saved.y());
            settings.WriteInt("Width", saved.width());
            settings.WriteInt("Height", saved.height());
            settings.WriteString("Style", "nonsense");
        }
        Start();
        EXPECT_TRUE(Frame().screen()->geometry().contains(Frame().geometry()));
        // Lying within the screen is not enough, as a window of hardly any height would pass too.
        // A bad size must be replaced by a usable one.
        EXPECT_GT(Frame().height(), 300);
    }
}

TEST_F(FrameTest, AtItsSmallestTheBarsAreWholeAndAListWindowFits)
{
    Start();
    // Asks for less than the window allows, so what is measured below is its minimum size. The
    // events must run first, for the layouts to take up their new places.
    Frame().resize(200, 150);
    QCoreApplication::processEvents();

    const QMenuBar& menus = *Frame().menuBar();
    for (QAction* menu : menus.actions())
        EXPECT_TRUE(menus.rect().contains(menus.actionGeometry(menu))) << qPrintable(menu->text());
    const MNMainRibbon& bar = Frame().Ribbon();
    for (const MNSmartButton* button : bar.findChildren<MNSmartButton*>())
        EXPECT_TRUE(button->isVisible() && bar.rect().contains(button->geometry())) << qPrintable(button->objectName());

    const auto* client = Frame().findChild<QMdiArea*>();
    // The room between the bars must hold a view window at its smallest, so raising that size or
    // adding to the bars means raising the frame's minimum too.
    EXPECT_GE(client->viewport()->height(), MNViewWindow::SmallestSize().height());
    EXPECT_GE(client->viewport()->width(), MNViewWindow::SmallestSize().width());
}

TEST_F(FrameTest, TheButtonBarKeepsItsSlotsAndFollowsTheCommands)
{
    Start();
    MainBarStates states{};
    // The states run parallel to kMainBarSlots: the same index means the same slot. Just three of
    // them are switched on.
    for (std::size_t slot = 0; slot < states.size(); ++slot) {
        const CmdId command = kMainBarSlots[slot].command;
        states[slot] = command == Cmd::AddEntry || command == Cmd::DeleteEntry || command == Cmd::Exit;
    }
    app->Frame().SetButtonStates(states);

    Start();
    const MNMainRibbon& bar = Frame().Ribbon();
    EXPECT_EQ(bar.Button(Cmd::Print), nullptr);
    // Exit comes two buttons after AddEntry, with 16 pixels of gaps between them. With buttons 40
    // wide the distance is 2 * 40 + 16 = 96, so slots that are off leave no hole of a button's
    // width.
    EXPECT_EQ(bar.Button(Cmd::Exit)->x() - bar.Button(Cmd::AddEntry)->x(), 2 * MNRibbon::ButtonSize().width() + 16);
    EXPECT_FALSE(bar.Button(Cmd::DeleteEntry)->isEnabled());
    Select({AddAddress("Quill")});
    EXPECT_TRUE(bar.Button(Cmd::DeleteEntry)->isEnabled());

    // Ctrl+N opens a popup menu, which needs its answer queued before the key is pressed.
    script.ExpectMenu([](QMenu& menu) { EXPECT_THAT(ItemsOf(menu), ElementsAre("Address...", "Phone Call...")); });
    PressKey(Qt::Key_N, Qt::ControlModifier);
    Run(Cmd::ToggleRibbon);
    EXPECT_FALSE(bar.isVisible() || IsChecked(Cmd::ToggleRibbon));
}

TEST_F(FrameTest, ANotesEditorBorrowsTheMenusAndKeys)
{
    struct Editor final : TextCommandTarget
    {
        // Refusing a single command shows that the menus ask the editor instead of enabling
        // everything while it is attached.
        bool CanRunCommand(CmdId command) const override { return command != Cmd::Paste; }
        void RunCommand(CmdId command) override { run.push_back(command); }
        std::vector<CmdId> run;
    } editor;
    Start();
    FrameMenus& menus = Frame().Menus();
    // Copies of the texts, taken before the editor changes the menus, to compare with after it is
    // detached.
    const QStringList edit = ItemsOf(menus.Menu(FrameMenus::EditMenu));
    const QStringList search = ItemsOf(menus.Menu(FrameMenus::SearchMenu));

    menus.AttachTextEditor(editor);
    // Attaching the same editor again must change nothing: the menu grows by 5 items, not by 10.
    menus.AttachTextEditor(editor);
    EXPECT_EQ(ItemsOf(menus.Menu(FrameMenus::EditMenu)).size(), edit.size() + 5);
    EXPECT_EQ(ItemsOf(menus.Menu(FrameMenus::SearchMenu))[7], "Find Text...");
    EXPECT_FALSE(IsEnabled(Cmd::Paste));
    Run(Cmd::Copy);
    menus.RunCommand(Cmd::GrowShrinkText);
    PressKey(Qt::Key_F, Qt::ControlModifier);
    // Of the three requests only Copy may arrive at the editor, and Ctrl+F must not slip past it
    // to the view behind.
    EXPECT_THAT(editor.run, ElementsAre(Cmd::Copy));
    EXPECT_THAT(View().calls, Not(Contains("Find")));

    menus.DetachTextEditor(editor);
    EXPECT_EQ(ItemsOf(menus.Menu(FrameMenus::EditMenu)), edit);
    EXPECT_EQ(ItemsOf(menus.Menu(FrameMenus::SearchMenu)), search);
    EXPECT_FALSE(IsEnabled(Cmd::Cut) || IsEnabled(Cmd::Copy));
    PressKey(Qt::Key_F, Qt::ControlModifier);
    EXPECT_THAT(View().calls, Contains("Find"));
}

TEST_F(FrameTest, ScreenReadersReadTheStatusBarFieldByFieldOrItsHelpText)
{
    Start();
    MNStatusBar& bar = Frame().StatusBar();
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(&bar);
    EXPECT_EQ(status->role(), QAccessible::StatusBar);
    // Reads the names of the children in order, and checks on the way that each child is found
    // again at its own index, as a screen reader relies on both directions.
    const auto read = [&] {
        QStringList texts;
        for (int index = 0; index < status->childCount(); ++index) {
            EXPECT_EQ(status->indexOfChild(status->child(index)), index);
            texts << status->child(index)->text(QAccessible::Name);
        }
        return texts;
    };
    // Only the fields that show a text, in their order.
    const QString clockText = bar.FieldText(MNStatusBar::Clock);
    EXPECT_THAT(read(), ElementsAre(clockText, "Book", LoadString(Str::StatusBarNotice)));
    // Kept across the changes below, to show that the same object comes back once the help text is
    // gone.
    QAccessibleInterface* clock = status->child(0);
    // Only the sizes are compared, because the accessible rectangle is in screen coordinates and
    // the field's need not be.
    EXPECT_EQ(clock->rect().size(), bar.FieldRect(MNStatusBar::Clock).size());
    bar.UpdateReadOnlyFlag(true);
    EXPECT_THAT(read(),
                ElementsAre(clockText, "Book", LoadString(Str::ReadOnlyMode), LoadString(Str::StatusBarNotice)));

    bar.UpdateHelp(Str::HelpMenuHelp);
    EXPECT_THAT(read(), ElementsAre(LoadString(Str::HelpMenuHelp))) << "the help text hides the fields";
    EXPECT_TRUE(clock->state().invisible);
    bar.UpdateHelp(Str::None);
    EXPECT_THAT(read(), IsEmpty()) << "an empty help text leaves the bar blank";
    bar.ClearHelp();
    EXPECT_EQ(status->child(0), clock);
    EXPECT_FALSE(clock->state().invisible);
}

TEST_F(FrameTest, MenusExplainThemselvesAndF1OpensTheirHelp)
{
    Start();
    const MNStatusBar& bar = Frame().StatusBar();
    // The steps run while exec() below is showing the menu, so they are queued first; F1 then
    // closes the menu and lets exec() return.
    script.ExpectMenu([&](QMenu& menu) {
        EXPECT_EQ(bar.HelpText(), LoadString(Str::HelpMenuHelp));
        menu.setActiveAction(&app->Menus().Action(Cmd::About));
        EXPECT_EQ(bar.HelpText(), LoadString(StatusTextOf(Cmd::About)));
        QTest::keyClick(&menu, Qt::Key_F1);
    });
    Frame().Menus().Menu(FrameMenus::HelpMenu).exec(Frame().pos());
    Settle();
    // No help text at all, which is not the same as an empty one: the bar is back to its fields.
    EXPECT_FALSE(bar.HelpText());
    EXPECT_EQ(CurrentHelpContext(), HelpOf(Cmd::About));
    EXPECT_TRUE(std::ranges::any_of(QApplication::topLevelWidgets(),
                                    [](QWidget* window) { return dynamic_cast<HelpWindow*>(window) != nullptr; }));
}

TEST_F(FrameTest, TheStatusBarsFieldsStandWhereTheirWidthsPutThem)
{
    Start();
    MNStatusBar& bar = Frame().StatusBar();
    EXPECT_EQ(bar.font().pixelSize(), 10);
    const int a = bar.fontMetrics().averageCharWidth();
    const QImage plain = bar.grab().toImage();
    const int middle = bar.height() / 2;
    // The clock's field starts at 4 and is 21 average characters wide. With an average of 5 its
    // right edge is at 4 + 105 = 109, the gap covers 110 to 112, and the next field begins at 113.
    const int clockRight = 4 + 21 * a;
    EXPECT_EQ(plain.pixelColor(4, 4), Color::DarkGray);
    EXPECT_EQ(plain.pixelColor(clockRight, middle), Color::White);
    EXPECT_EQ(plain.pixelColor(clockRight + 1, middle), Color::LightGray);
    EXPECT_EQ(plain.pixelColor(clockRight + 4, middle), Color::DarkGray);
    EXPECT_EQ(plain.pixelColor(10, bar.height() - 4), Color::White) << "the fields' bottom line";
    EXPECT_EQ(plain.pixelColor(bar.width() - 1, middle), Color::DarkGray) << "the bar's raised edge";

    // Looks for the topmost dark row inside the clock's edges. If there is no ink the value stays
    // -1, which fails the comparison below.
    int firstInkRow = -1;
    for (int y = 5; y < bar.height() - 4 && firstInkRow < 0; ++y) {
        for (int x = 5; x < clockRight; ++x) {
            if (qGray(plain.pixel(x, y)) < 128) {
                firstInkRow = y;
                break;
            }
        }
    }
    // The rectangle is relative to the baseline, so its top is negative. With an ascent of 9 and a
    // top of -7 the first ink is expected in row 4 + 3 + 9 - 7 = 9, give or take one.
    const QRect ink = bar.fontMetrics().tightBoundingRect(bar.FieldText(MNStatusBar::Clock));
    EXPECT_NEAR(firstInkRow, 4 + 3 + bar.fontMetrics().ascent() + ink.top(), 1);

    bar.UpdateEmailFlag(true);
    // Paints the mail picture into a copy and compares whole images, so the flag may change
    // nothing else on the bar. The painter's block ends its work before the comparison.
    QImage expected = plain;
    {
        QPainter painter(&expected);
        MNBitmap(Bmp::NewMail).DrawBitmap(painter, QPoint(clockRight + 4 + 2, 4 + 2));
    }
    EXPECT_EQ(bar.grab().toImage(), expected);
}

TEST_F(FrameTest, TheCalendarTakesDropsButNotOfFinishedEntries)
{
    Start();
    Run(Cmd::Calendar);
    MNCalendarDlg* calendar = MNCalendarDlg::OpenWindow();
    ASSERT_NE(calendar, nullptr);
    // The drag is held over the middle of the calendar, so between the two questions only
    // isFinished differs.
    EntryDrag drag{.position = calendar->geometry().center(), .id = AddAddress("Quill")};
    EXPECT_EQ(app->Views().FindDragDestination(drag), calendar);
    drag.isFinished = true;
    EXPECT_EQ(app->Views().FindDragDestination(drag), nullptr);
}

} // namespace
