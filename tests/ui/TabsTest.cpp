#include "ui/tabs/DialogTabs.h"
#include "ui/tabs/ViewTabs.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using Choices = std::vector<std::pair<int, TabChoice>>;

void RecordChoices(TabStrip& strip, Choices& choices)
{
    QObject::connect(&strip, &TabStrip::TabChosen, [&](int index, TabChoice how) { choices.emplace_back(index, how); });
    strip.show();
    strip.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&strip));
}

void ClickTab(TabStrip& strip, int index)
{
    QTest::mouseClick(&strip, Qt::LeftButton, {}, strip.TabRect(index).center());
}

TEST(DialogTabs, SignalOnlyTheUsersChoice)
{
    Choices choices;
    MNDlgTabsControl tabs;
    tabs.Initialize({{"Work"}, {"Home"}, {"&Notes"}, {"Calls"}}, 2, 2);
    RecordChoices(tabs, choices);

    tabs.SetCurTab(1);
    tabs.SetCurTab(4);
    EXPECT_EQ(tabs.GetCurTab(), 1);
    EXPECT_GT(tabs.TabRect(1).top(), tabs.TabRect(3).top());

    ClickTab(tabs, 3);
    EXPECT_GT(tabs.TabRect(3).top(), tabs.TabRect(1).top()) << "the current row joins the page";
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
    QTest::keyClick(&tabs, Qt::Key_Down);
    QTest::keyClick(&tabs, Qt::Key_End);

    tabs.Initialize({{"#"}, {"A", Qt::red}, {"B"}});
    EXPECT_EQ(tabs.Tab(0).background, tabs.palette().base().color());
    EXPECT_EQ(tabs.Tab(1).background, QColor(Qt::red));
    ClickTab(tabs, 2);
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
    tabs.Initialize(letters);
    tabs.resize(16, 14 * 12); // room for fourteen faces, not for 27 tabs
    RecordChoices(tabs, choices);

    const QRect lone = tabs.TabRect(0);
    const QRect a = tabs.TabRect(1);
    const QRect b = tabs.TabRect(2);
    EXPECT_EQ(lone.height(), a.united(b).height()) << "the # tab is as high as the AB face";
    EXPECT_EQ(a.top(), lone.bottom() + 1);
    EXPECT_EQ(b.top(), a.bottom() + 1);
    EXPECT_EQ(tabs.TabRect(26).bottom(), tabs.height() - 1);

    for (const int tab : {0, 1, 2, 26})
        ClickTab(tabs, tab);
    EXPECT_EQ(
        choices,
        (Choices{{0, TabChoice::Picked}, {1, TabChoice::Picked}, {2, TabChoice::Picked}, {26, TabChoice::Picked}}));
}

} // namespace
