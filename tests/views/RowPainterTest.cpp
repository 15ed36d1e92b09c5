/*
 * Checks what list rows show: their texts, their flags and where their ink falls. The tests of
 * whole rows add entries to the fixture's database, open a view, and then read the row texts of
 * its pane or compare grabbed pixels. The tests of call texts and flags call the helpers directly
 * and open no view. Where dates matter, a ManualClock is set before an entry is added, since the
 * entry takes its time from it; the last number of such a time is the minute of the day, so 600 is
 * 10:00 am.
 */
#include "ViewTest.h"
#include "rvos/Clock.h"
#include "views/lists/BrowseView.h"
#include "views/lists/GlobalView.h"
#include "views/rows/OutputEntry.h"
#include "views/rows/OutputEntryBase.h"

#include <QPainter>

namespace {

using testing::Contains;
using testing::ElementsAre;
using RowPainter = ViewTest;

TEST_F(RowPainter, ACallsTextIsItsPartyItsNumberAndTheFirstLineOfItsNotes)
{
    // The colon stays when the notes are empty, as long as a party or a number stands before it;
    // with neither, the notes stand alone. A tab turns into a space and the control character 0x7f
    // vanishes, so "a\tb\x7f!" shows as "a b!". The character after \x7f must not be a hex digit,
    // or the escape would swallow it.
    const struct
    {
        const char *party, *number, *notes, *shown;
    } cases[] = {
        {"Ada", "2125551234", "one\ntwo", "Ada, (212) 555-1234: one"},
        {"Ada", "", "a\tb\x7f!", "Ada: a b!"},
        {"", "2125551234", "", "(212) 555-1234: "},
        {"", "", "only notes", "only notes"},
    };
    for (const auto& each : cases) {
        MNEntry entry(book.Database());
        entry.InitNew(EntryType::PhoneCall);
        entry.Record().call.party = each.party;
        entry.Record().call.phone.number = each.number;
        entry.Record().notes.text = each.notes;
        EXPECT_EQ(MNOutputEntryBase::tweakTextForPainting(entry), each.shown);
    }
}

TEST_F(RowPainter, FlagsTellOfTheDate)
{
    EntryRecord record;
    EXPECT_EQ(RowFlagsOf(record), 0);
    // The record keeps this date to the end of the test, yet Dated is no longer expected once it
    // is a finished task. The alarm flag outlasts that change.
    record.date = record.alarm = {2027, 3, 1, 600};
    EXPECT_EQ(RowFlagsOf(record), RowFlag::Dated | RowFlag::Alarm);
    record.type = EntryType::Task;
    record.finished = true;
    record.advanceNotice.count = 1;
    EXPECT_EQ(RowFlagsOf(record), RowFlag::Alarm | RowFlag::AdvanceNotice);
}

// Each flag takes two average characters and a pixel after it, but the advance notice, always the last, ends the width.
TEST(RowFlags, TakeTwoCharactersEachAndAPixelBetween)
{
    // The using declaration makes the base class's function callable from the test.
    struct Painter : MNOutputEntryBase
    {
        using MNOutputEntryBase::paintBitmapFlags;
    };
    RowStyle style;
    style.bodyMetrics = {.lineHeight = 13, .charWidth = 7};
    const MNEntryLoc row{.rect = {0, 0, 300, 13}};
    MNMemoryImage cache;
    QImage canvas(300, 13, QImage::Format_RGB32);
    QPainter painter(&canvas);
    RowCanvas replay(painter, row, cache, style);

    // With characters 7 wide, a flag takes 2 * 7 + 1 = 15 pixels and the advance notice 14. All of
    // them come to 74, which is 4 * 15 + 14.
    const std::pair<int, int> cases[] = {{0, 0},
                                         {RowFlag::Alarm, 15},
                                         {RowFlag::Dated, 15},
                                         {RowFlag::AdvanceNotice, 14},
                                         {RowFlag::Alarm | RowFlag::AdvanceNotice, 29},
                                         {RowFlag::Dated | RowFlag::Alarm, 30},
                                         {RowFlag::All, 74}};
    for (const auto& [flags, width] : cases)
        EXPECT_EQ(Painter::paintBitmapFlags(replay, row.rect, flags), width) << flags;
}

TEST_F(RowPainter, AnAddressIsHeadedAsItIsSortedAndShortRowsLeaveOutTheStreet)
{
    ManualClock clock({2027, 3, 1, 600});
    book.AddAddress("Quill", "Ada", [](EntryRecord& record) {
        record.address.company = "Ravelin";
        record.address.work.lines[0] = "1 Main St";
        record.address.phones[2].number = "2125551234";
    });
    Open();
    EXPECT_THAT(Pane().RowTexts(0), ElementsAre("Quill, Ada", "Ravelin\n1 Main St", "Home: (212) 555-1234"));

    // One minute short of three full days after the entry was made, so the age must read "2 days":
    // only whole days count.
    clock.Set({2027, 3, 4, 599});
    view->ChangeSort(Cmd::SortByOrganization);
    view->SendCommandToPanes(Cmd::MoreEntries);
    view->ToggleDisplayFlag();
    EXPECT_THAT(Pane().RowTexts(0),
                ElementsAre("Ravelin", "Ada Quill", "Home: (212) 555-1234", "Mar 1, 2027", "2 days"));
}

// The name stands a pixel above its field, and the address lines follow it a line apart.
TEST_F(RowPainter, TheAddressRunsOnRightBelowTheName)
{
    // Sorts before "HHHH", which puts the entry under test in row 1.
    book.AddAddress("A");
    book.AddAddress("HHHH", {}, [](EntryRecord& record) { record.address.work.lines[0] = "HHHH"; });
    Open();
    const QRect name = Pane().Rows()[1].FindField(ColumnId::Name)->rect;
    const QImage image = Pane().grab().toImage();
    // Scans downwards through a strip 20 pixels wide and returns the first y with a dark pixel, or
    // -1 if there is none.
    const auto firstInkBelow = [&image](int left, int top) {
        for (int y = top; y < image.height(); ++y) {
            for (int x = left; x < left + 20; ++x) {
                if (qGray(image.pixel(x, y)) < 128)
                    return y;
            }
        }
        return -1;
    };
    const TextMetrics& body = Pane().Style().bodyMetrics;
    const int nameInk = firstInkBelow(name.left(), name.top() - 1);
    ASSERT_LT(nameInk, name.top() - 1 + body.lineHeight);
    // The address starts two average characters to the right of the name. Both texts are "HHHH",
    // so their ink starts equally far down in their lines, and the distance between them is
    // exactly one line height.
    EXPECT_EQ(firstInkBelow(name.left() + 2 * body.charWidth, name.top() - 1 + body.lineHeight),
              nameInk + body.lineHeight);
}

TEST_F(RowPainter, LongAndForeignTextsStayInTheirColumns)
{
    // Grabs the row from the left edge of its phone column to its right end. The entry has no
    // phone number, so a pixel that differs from the empty picture comes from a text that ran out
    // of its own column.
    const auto phoneColumn = [this] {
        const MNEntryLoc& row = Pane().Rows().front();
        return Pane().grab(row.rect.adjusted(row.FindField(ColumnId::Phone)->rect.left(), 0, 0, 0)).toImage();
    };
    const EntryId id = book.AddAddress("A");
    Open();
    const QImage empty = phoneColumn();

    // A wide Latin letter, an ideograph, and a Hebrew letter, which runs from right to left and
    // could spill over the other edge.
    for (const QChar letter : {u'W', u'語', u'ש'}) {
        book.Modify(id, [letter](EntryRecord& record) {
            record.address.last = record.address.first = record.address.company = QString(60, letter);
            record.date = {2027, 3, 1};
        });
        workspace.Refresh();
        EXPECT_EQ(phoneColumn(), empty);
    }
}

TEST_F(RowPainter, TheGlobalListShowsEveryTypeAndTheZoomViewOneDay)
{
    ManualClock clock({2027, 3, 1, 600});
    book.AddAddress("Quill", "Ada");
    clock.Set({2027, 3, 2, 600});
    book.AddCall("Bob", [](EntryRecord& record) { record.notes.text = QString("word ").repeated(30).trimmed(); });
    clock.Set({2027, 3, 3, 600});
    book.AddCall("Cleo");

    MNGlobalView& global = Open<MNGlobalView>();
    // The newest entry comes first: the call of March 3 is row 0 and the address of March 1 is row
    // 2.
    EXPECT_THAT(Pane().RowTexts(0), ElementsAre("Phone Call", "Mar 3, 2027", "Cleo: "));
    EXPECT_THAT(Pane().RowTexts(2), Contains("Quill, Ada"));

    Show(*new MNBrowseView(global, {2027, 3, 2}));
    EXPECT_EQ(view->windowTitle(), "Mar 2, 2027");
    // The zoom view is now the one shown, but the workspace still names the global list as its
    // current view.
    EXPECT_EQ(workspace.CurrentView(), &global);
    // Only Bob's call falls on March 2, so the second row is blank.
    EXPECT_FALSE(Pane().Rows()[1].HasEntry());
    const QStringList texts = Pane().RowTexts(0);
    ASSERT_EQ(texts.size(), 4);
    EXPECT_EQ(texts[0], "10:00 am");
    // The long notes are split over two texts at a space. Joined again with one space, they must
    // give the whole text with nothing lost.
    EXPECT_EQ(texts[2] + ' ' + texts[3], "Bob: " + QString("word ").repeated(30).trimmed());
}

} // namespace
