/*
 * Clicks, keys and accessible actions are sent to the two kinds of tab strip, and the choices they
 * signal are compared with a recorded list. The tests also check the geometry, as rows of dialog
 * tabs change places and a low view strip puts two letters on one face. A strip is filled with
 * Initialize, and RecordChoices then shows and activates it before any input is sent. Choices made
 * by the program have to stay out of the list.
 */
#include "ui/tabs/DialogTabs.h"
#include "ui/tabs/ViewTabs.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Choices = std::vector<std::pair<int, TabChoice>>;

// The connection keeps a reference to the list, so the list must outlive the strip. The tests
// declare it first for that reason. The window has to be active, or keys and shortcuts would not
// arrive.
void RecordChoices(TabStrip& strip, Choices& choices)
{
    QObject::connect(&strip, &TabStrip::TabChosen, [&](int index, TabChoice how) { choices.emplace_back(index, how); });
    strip.show();
    strip.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&strip));
}

// The rectangle is asked for at each click, because an earlier choice may have moved the tabs.
void ClickTab(TabStrip& strip, int index)
{
    QTest::mouseClick(&strip, Qt::LeftButton, {}, strip.TabRect(index).center());
}

QStringList TabNames(const QAccessibleInterface& strip)
{
    QStringList names;
    for (int index = 0; index < strip.childCount(); ++index)
        names += strip.child(index)->text(QAccessible::Name);
    return names;
}

// Returns the state of each tab and not just the selected index, so that two tabs selected at once
// would show.
std::vector<bool> TabsSelected(const QAccessibleInterface& strip)
{
    std::vector<bool> selected;
    for (int index = 0; index < strip.childCount(); ++index)
        selected.push_back(strip.child(index)->state().selected);
    return selected;
}

TEST(DialogTabs, SignalOnlyTheUsersChoice)
{
    Choices choices;
    MNDlgTabsControl tabs;
    // Two rows of two: Work and Home in one, Notes and Calls in the other.
    tabs.Initialize({{"Work"}, {"Home"}, {"&Notes"}, {"Calls"}}, 2, 2);
    RecordChoices(tabs, choices);

    tabs.SetCurTab(1);
    // There is no tab 4, so the call changes nothing and tab 1 stays current.
    tabs.SetCurTab(4);
    EXPECT_EQ(tabs.GetCurTab(), 1);
    // Tab 1 is current, so its row is the lower one, next to the page. The click on tab 3 below
    // swaps the rows.
    EXPECT_GT(tabs.TabRect(1).top(), tabs.TabRect(3).top());

    ClickTab(tabs, 3);
    EXPECT_GT(tabs.TabRect(3).top(), tabs.TabRect(1).top()) << "the current row joins the page";
    // Right from the last tab wraps round to tab 0 and counts as a step. Alt with the marked
    // letter picks tab 2 outright. Neither call of SetCurTab above appears in the list.
    QTest::keyClick(&tabs, Qt::Key_Right);
    QTest::keyClick(&tabs, Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(choices, (Choices{{3, TabChoice::Picked}, {0, TabChoice::Stepped}, {2, TabChoice::Picked}}));
}

TEST(ViewTabs, SignalTheSameTabAgainAndBearBeingEmpty)
{
    Choices choices;
    MNViewTabsControl tabs;
    tabs.resize(16, 90);
    RecordChoices(tabs, choices);
    // With no tabs yet, keys must neither fail nor signal anything: the list at the end holds just
    // the two clicks.
    QTest::keyClick(&tabs, Qt::Key_Down);
    QTest::keyClick(&tabs, Qt::Key_End);

    tabs.Initialize({{"#"}, {"A", Qt::red}, {"B"}});
    // A tab without a color of its own takes the palette's base color.
    EXPECT_EQ(tabs.Tab(0).background, tabs.palette().base().color());
    EXPECT_EQ(tabs.Tab(1).background, QColor(Qt::red));
    ClickTab(tabs, 2);
    // A second click on the current tab is signalled again, so a listener can act on it although
    // the index has not changed.
    ClickTab(tabs, 2);
    EXPECT_EQ(choices, (Choices{{2, TabChoice::Picked}, {2, TabChoice::Picked}}));
}

TEST(ViewTabs, ALowStripPairsTheLettersAndGivesTheOddOneAFullFace)
{
    Choices choices;
    MNViewTabsControl tabs;
    std::vector<TabRecord> letters{{"#"}};
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        letters.push_back({QString(QChar(letter))});
    // With # there are 27 tabs. The 26 letters in pairs make 13 faces, which with the one for #
    // come to 14 faces of 12 pixels each.
    tabs.Initialize(letters);
    tabs.resize(16, 14 * 12); // room for fourteen faces, not for 27 tabs
    RecordChoices(tabs, choices);

    const QRect lone = tabs.TabRect(0);
    const QRect a = tabs.TabRect(1);
    const QRect b = tabs.TabRect(2);
    EXPECT_EQ(lone.height(), a.united(b).height()) << "the # tab is as high as the AB face";
    // QRect's bottom is the last row inside the rectangle, so the neighbor starts one below it.
    // This shows that there is neither a gap nor an overlap.
    EXPECT_EQ(a.top(), lone.bottom() + 1);
    EXPECT_EQ(b.top(), a.bottom() + 1);
    EXPECT_EQ(tabs.TabRect(26).bottom(), tabs.height() - 1);

    // A and B share a face, yet a click on either half must give its own letter.
    for (const int tab : {0, 1, 2, 26})
        ClickTab(tabs, tab);
    EXPECT_EQ(
        choices,
        (Choices{{0, TabChoice::Picked}, {1, TabChoice::Picked}, {2, TabChoice::Picked}, {26, TabChoice::Picked}}));
}

TEST(TabStrips, ScreenReadersReadEachTabAndPickOne)
{
    Choices choices;
    MNDlgTabsControl tabs;
    tabs.Initialize({{"Work"}, {"Home"}, {"&Notes"}}, 1, 3);
    RecordChoices(tabs, choices);

    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(&tabs);
    EXPECT_EQ(strip->role(), QAccessible::PageTabList);
    // The ampersand marks the shortcut and must not be read out as part of the name.
    EXPECT_EQ(TabNames(*strip), (QStringList{"Work", "Home", "Notes"}));
    EXPECT_EQ(strip->child(1)->role(), QAccessible::PageTab);
    EXPECT_EQ(strip->child(1)->parent(), strip);
    EXPECT_EQ(strip->indexOfChild(strip->child(2)), 2);
    EXPECT_EQ(strip->child(3), nullptr);
    EXPECT_EQ(TabsSelected(*strip), (std::vector{true, false, false}));
    EXPECT_EQ(strip->text(QAccessible::Value), "Work");
    const QRect home = strip->child(1)->rect();
    // The accessible rectangle is in screen coordinates, while TabRect is relative to the strip.
    EXPECT_EQ(home, tabs.TabRect(1).translated(tabs.mapToGlobal(QPoint())));
    EXPECT_EQ(strip->childAt(home.center().x(), home.center().y()), strip->child(1));

    QAccessibleActionInterface* notes = strip->child(2)->actionInterface();
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->keyBindingsForAction(QAccessibleActionInterface::pressAction()), QStringList{"Alt+N"});
    // An accessible press is signalled as a step and not as a pick, which leaves the focus on the
    // strip.
    notes->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(strip->child(2)->state().focused) << "the strip keeps the focus";
    // A change by the program adds no choice, but the selected and focused states that a screen
    // reader sees must follow it.
    tabs.SetCurTab(1);
    EXPECT_EQ(choices, (Choices{{2, TabChoice::Stepped}}));
    EXPECT_EQ(TabsSelected(*strip), (std::vector{false, true, false}));
    EXPECT_TRUE(strip->child(1)->state().focused);
}

TEST(TabStrips, ScreenReadersFindEveryLetterOfALowStrip)
{
    MNViewTabsControl tabs;
    std::vector<TabRecord> letters{{"#"}};
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        letters.push_back({QString(QChar(letter))});
    tabs.Initialize(letters);
    tabs.resize(16, 14 * 12);
    tabs.show();

    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(&tabs);
    ASSERT_EQ(strip->childCount(), 27);
    EXPECT_EQ(strip->child(0)->text(QAccessible::Name), "#");
    EXPECT_EQ(strip->child(26)->text(QAccessible::Name), "Z");
    // The letter tabs have no marked shortcut, so no key binding may be claimed for them.
    EXPECT_TRUE(
        strip->child(1)->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()).isEmpty());
    const QRect a = strip->child(1)->rect();
    const QRect b = strip->child(2)->rect();
    EXPECT_EQ(a.bottom() + 1, b.top()) << "a face shared by two letters is halved between them";
    EXPECT_EQ(strip->childAt(b.center().x(), b.center().y()), strip->child(2));

    // Kept across the next Initialize on purpose. The object must still be there to answer, and
    // report itself as invalid, after its tab is gone.
    const QAccessibleInterface* z = strip->child(26);
    tabs.Initialize({{"#"}, {"A"}});
    EXPECT_EQ(strip->childCount(), 2);
    EXPECT_FALSE(z->isValid()) << "a screen reader may still hold a tab that has gone";
}

} // namespace
