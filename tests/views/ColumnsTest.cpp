/*
 * Builds column tables by hand, lays out one row from them and compares the pixel positions that
 * come back. The helpers form a chain: LayoutOf fills a table and builds the fields, RowOf keeps
 * only that layout's row, and LeftOf reads one field's left edge. Most expected positions are
 * written as sums of gaps and column widths, so a failure shows which part has moved.
 */
#include "views/rows/Columns.h"

#include "support/Printers.h"

#include <gmock/gmock.h>

namespace {

using enum ColumnAnchor;
using testing::ElementsAre;

constexpr TextMetrics kMetrics{15, 6};

RowLayout LayoutOf(const std::vector<Column>& columns, int width)
{
    ColumnTable table;
    for (const Column& column : columns)
        EXPECT_OK(table.SetColumn(column));
    return table.BuildFields({0, 0, width, 49}, kMetrics);
}

MNEntryLoc RowOf(const std::vector<Column>& columns, int width)
{
    return LayoutOf(columns, width).row;
}

// The column must be in the row: the result of FindField is used unchecked, and it is null for a
// column that got no room.
int LeftOf(const MNEntryLoc& row, ColumnId id)
{
    return row.FindField(id)->rect.left();
}

TEST(Columns, StandInOrderAndAreSetOnlyOnce)
{
    ColumnTable table;
    // Name comes twice. The later one replaces the first, so its offset is 0 and it stands before
    // Phone at 50; with the old offset of 100 it would come after.
    for (const Column& column : std::vector<Column>{{ColumnId::Status, Right, 50, 40},
                                                    {ColumnId::Date, Flexible, 0, 40},
                                                    {ColumnId::Name, Left, 100, 40},
                                                    {ColumnId::Who, Right, 90, 40},
                                                    {ColumnId::Phone, Left, 50, 40},
                                                    {ColumnId::Name, Left, 0, 40}})
        EXPECT_OK(table.SetColumn(column));

    std::vector<ColumnId> ids;
    for (const Column& column : table.Columns())
        ids.push_back(column.id);
    // Left columns go by rising offset, flexible ones follow, and right columns go by falling
    // offset: Who at 90 stands before Status at 50.
    EXPECT_THAT(ids, ElementsAre(ColumnId::Name, ColumnId::Phone, ColumnId::Date, ColumnId::Who, ColumnId::Status));
    EXPECT_EQ(table.SetColumn({ColumnId::Time, Flexible, 0, 0}), Status::BadArgument);

    table.ClearColumns();
    for (std::size_t id = 0; id < ColumnTable::kMaxColumns; ++id)
        EXPECT_OK(table.SetColumn({static_cast<ColumnId>(id), Left, 0, 10}));
    // A full table refuses a new id but still takes one it already holds, since that only replaces
    // a column.
    EXPECT_EQ(table.SetColumn({ColumnId::SpecialText1}), Status::Full);
    EXPECT_OK(table.SetColumn({ColumnId::Name}));
}

TEST(Columns, FlexibleOnesShareTheRoomOrWidenTheRow)
{
    std::vector<Column> columns{
        {ColumnId::Date, Flexible, 0, 50}, {ColumnId::Time, Flexible, 0, 50}, {ColumnId::Who, Flexible, 0, 50}};
    const MNEntryLoc roomy = RowOf(columns, 400);
    EXPECT_EQ(roomy.rect.width(), 400);
    // The widths leave 400 - 150 = 250 pixels for four gaps, which is 62 each after rounding down.
    EXPECT_EQ(LeftOf(roomy, ColumnId::Date), 62);
    EXPECT_EQ(LeftOf(roomy, ColumnId::Who), 3 * 62 + 100);

    // Room for exactly the smallest gaps is not enough: the row keeps its width and needs the horizontal bar.
    const int justFits = 4 * 16 + 150;
    // At 215 the gap still rounds down to 16, so only the comparison of the totals tells this
    // width from 214.
    EXPECT_FALSE(LayoutOf(columns, justFits + 1).isWide);
    const RowLayout exact = LayoutOf(columns, justFits);
    EXPECT_TRUE(exact.isWide);
    EXPECT_EQ(exact.row.rect.width(), justFits);
    EXPECT_EQ(LeftOf(exact.row, ColumnId::Who), 3 * 16 + 100);

    columns.push_back({ColumnId::Status, Right, 30, 30});
    const MNEntryLoc tight = RowOf(columns, 150);
    EXPECT_EQ(LeftOf(tight, ColumnId::Who), 3 * 16 + 100);
    EXPECT_EQ(LeftOf(tight, ColumnId::Status), 4 * 16 + 150);
    EXPECT_EQ(tight.rect.width(), 4 * 16 + 150 + 30 + kRowMargin);
    EXPECT_TRUE(LayoutOf(columns, 150).isWide);

    columns.push_back({ColumnId::Name});
    EXPECT_EQ(RowOf(columns, 400).FindField(ColumnId::Date), nullptr) << "a stretching column leaves them no room";
}

TEST(Columns, TheTextRunsBelowThemAndBetweenTheTallOnes)
{
    std::vector<Column> columns{{ColumnId::Time, Left, 2, 100},
                                {ColumnId::AfterTime, Left, 110, 100},
                                {ColumnId::Incoming, Right, 178, 48},
                                {ColumnId::Status, Right, 122, 120}};
    const MNEntryLoc row = RowOf(columns, 800);
    EXPECT_EQ(row.FindField(ColumnId::Text)->rect, QRect(6, 17, 788, 30));
    EXPECT_EQ(row.InField({105, 5})->id, ColumnId::TimeSeparator);

    columns.front().fullHeight = columns.back().fullHeight = true;
    // QRect counts both corner points as inside, so the text is 560 wide and keeps its height of
    // 30, from 17 to 46.
    EXPECT_EQ(RowOf(columns, 800).FindField(ColumnId::Text)->rect, QRect(QPoint(110, 17), QPoint(669, 46)));
}

} // namespace
