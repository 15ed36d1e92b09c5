#include "ui/MdiClient.h"

#include <QMdiSubWindow>

#include <gtest/gtest.h>

namespace {

std::string Text(const QRect& rect)
{
    return QString("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height()).toStdString();
}

TEST(MdiClient, AWindowIsMovedAndShrunkIntoTheAreaButNotBelowItsSmallest)
{
    const QRect area(0, 0, 400, 300);
    const QSize smallest(150, 100);
    const struct
    {
        QRect window, kept;
    } cases[] = {
        {{10, 10, 200, 150}, {10, 10, 200, 150}},     // inside: left alone
        {{300, 20, 200, 150}, {200, 20, 200, 150}},   // off the right edge: moved left
        {{20, 250, 200, 150}, {20, 150, 200, 150}},   // off the bottom: moved up
        {{-50, -20, 200, 150}, {0, 0, 200, 150}},     // off the left and top: moved in
        {{100, 50, 600, 500}, {0, 0, 400, 300}},      // larger than the area: shrunk to it
        {{100, 50, 600, 120}, {0, 50, 400, 120}},     // too wide only
        {{380, 290, 150, 100}, {250, 200, 150, 100}}, // at its smallest, in the far corner
    };
    for (const auto& [window, kept] : cases) {
        const QRect actual = KeptWithin(window, smallest, area);
        EXPECT_EQ(actual, kept) << Text(window) << " gave " << Text(actual);
    }

    // In an area that is smaller than the smallest window, the title bar and its left end stay in reach.
    EXPECT_EQ(KeptWithin({50, 40, 200, 150}, smallest, {0, 0, 100, 80}), QRect(0, 0, 150, 100));
}

TEST(MdiClient, ShrinkingPullsInTheWindowsThatWouldLeaveIt)
{
    MNClient client;
    client.resize(800, 600);
    client.show();
    auto* normal = client.addSubWindow(new QWidget);
    normal->setGeometry(500, 300, 250, 200);
    normal->show();
    auto* maximized = client.addSubWindow(new QWidget);
    maximized->showMaximized();

    client.resize(600, 450);
    const QRect area = client.viewport()->rect();
    EXPECT_TRUE(area.contains(normal->geometry())) << Text(normal->geometry()) << " in " << Text(area);
    EXPECT_EQ(normal->size(), QSize(250, 200));
    EXPECT_TRUE(maximized->isMaximized());

    // Growing moves nothing back out, nor further in.
    const QRect kept = normal->geometry();
    client.resize(900, 700);
    EXPECT_EQ(normal->geometry(), kept);
}

} // namespace
