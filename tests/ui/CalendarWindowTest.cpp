/*
 * Runs the calendar window and its picker on a fixed clock and a test database, and checks which
 * date they give to the front view or to a dropped entry. The view is a mock: moving the date
 * calls GotoDate on it, and dropping an occurrence of a series calls SetupDroppedEntry.
 * ModalScript answers the message boxes and the picker that would otherwise block.
 */
#include "res/ids/Edits.h"
#include "rvdb/Entry.h"
#include "rvos/Clock.h"
#include "support/Input.h"
#include "support/MockListView.h"
#include "support/ModalScript.h"
#include "support/Printers.h"
#include "support/RecordingWorkspace.h"
#include "support/TestDatabase.h"
#include "ui/calendar/CalendarControl.h"
#include "ui/calendar/CalendarDialog.h"

#include <gmock/gmock.h>

namespace {

// The order of the members matters: the workspace takes the database, and the window, opened last,
// needs the clock, the workspace and its parent. mWindow is only a reference, so the fixture does
// not delete it.
class CalendarWindow : public testing::Test
{
protected:
    CalendarWindow()
    {
        mWorkspace.views = {&mView};
        Activate(mWindow);
    }

    MNCalControl& Days() { return ControlOf<MNCalControl>(mWindow, date_picker::Days); }

    // Onto 20 March.
    EntryDrag DragOf(EntryId id)
    {
        EntryDrag drag;
        drag.id = id;
        // The position is in screen coordinates, as a real drag would give it, and the window has
        // to find the day under it.
        drag.position = Days().mapToGlobal(Days().Calendar().CellOf({2026, 3, 20}).center());
        return drag;
    }

    ManualClock mClock{{2026, 3, 11, 600}};
    TestDatabase mBook;
    RecordingWorkspace mWorkspace{mBook.Database()};
    // A strict mock fails on any call that was not announced, so a test without EXPECT_CALL also
    // proves that the view was left alone.
    testing::StrictMock<MockListView> mView;
    ModalScript mScript;
    QWidget mMainWindow;
    MNCalendarDlg& mWindow = MNCalendarDlg::ShowWindow(&mMainWindow);
};

TEST_F(CalendarWindow, ThereIsOneAndItMovesTheFrontView)
{
    EXPECT_EQ(&MNCalendarDlg::ShowWindow(&mMainWindow), &mWindow);

    EXPECT_CALL(mView, GotoDate(un_date_time(2026, 3, 18, 600)));
    Click(mWindow, date_picker::NextWeek);
    // Right and Return together must cause exactly one call, for a day after the 18th.
    EXPECT_CALL(mView, GotoDate(un_date_time(2026, 3, 19, 600)));
    PressKey(Qt::Key_Right);
    PressKey(Qt::Key_Return);

    // Without a view, Today has nothing to move and must neither call the mock nor close the
    // window.
    mWorkspace.views.clear();
    Click(mWindow, date_picker::Today);
    EXPECT_EQ(MNCalendarDlg::OpenWindow(), &mWindow);
    PressKey(Qt::Key_Escape);
    EXPECT_EQ(MNCalendarDlg::OpenWindow(), nullptr);
}

TEST_F(CalendarWindow, APickerLeavesTheViewAlone)
{
    mScript.ExpectDialog(Dlg::DatePicker, [](QDialog& picker) {
        Click(picker, date_picker::LastMonth);
        PressKey(Qt::Key_Return);
    });
    // An empty start means today, 11 March, and one month back gives 11 February. The picked date
    // has time 0, not the clock's 600.
    EXPECT_EQ(MNCalendarDlg::Pick(&mMainWindow, {}), un_date_time(2026, 2, 11, 0));
}

TEST_F(CalendarWindow, WeeksStartWhereTheUserSays)
{
    EXPECT_EQ(Days().Calendar().UpperLeftDate(), QDate(2026, 3, 1));
    mBook->User().preferences.weekStartsMonday = true;
    // 1 March 2026 is a Sunday, so it comes first in a Sunday week. With Monday first, its row
    // starts on 23 February.
    EXPECT_EQ(Days().Calendar().UpperLeftDate(), QDate(2026, 2, 23));
}

TEST_F(CalendarWindow, DroppedEntryMovesAndKeepsItsTime)
{
    EntryDrag drag = DragOf(mBook.AddCall("Quill"));
    ASSERT_EQ(mWindow.IsDragDestination(drag), DropAnswer::Accepted);
    {
        // Holds the exclusive lock until the end of the block, so the first drop fails and the
        // second, after it, can succeed.
        MNEntry held(mBook.Database());
        EXPECT_OK(held.Read(drag.id, ReadParts::All, LockMode::Exclusive));
        mScript.ExpectMessage(Str::RecordLocked);
        EXPECT_EQ(mWindow.DropEntry(drag), Status::Reported);
    }
    // Moves the clock on, so that an entry that took the present time would show 700 instead of
    // its own 600.
    mClock.Set({2026, 3, 11, 700});
    EXPECT_OK(mWindow.DropEntry(drag));
    EXPECT_EQ(mBook.Read(drag.id).date, un_date_time(2026, 3, 20, 600));

    drag.type = EntryType::Message;
    EXPECT_EQ(mWindow.IsDragDestination(drag), DropAnswer::Refused);
    drag.position = Days().mapToGlobal(QPoint(1, 1));
    // The type is still one that is refused, but off the days the spot decides first.
    EXPECT_EQ(mWindow.IsDragDestination(drag), DropAnswer::Elsewhere);
}

TEST_F(CalendarWindow, DroppedOccurrenceBecomesALinkedCopyOrNothingChanges)
{
    EntryDrag drag = DragOf(mBook.AddAddress("Quill", "Ada", [](EntryRecord& record) {
        record.recurrence.pattern = RecurrencePattern::Daily;
        record.recurrence.start = un_date_time(2026, 3, 12, 0);
    }));
    drag.isOccurrence = true;
    drag.date = un_date_time(2026, 3, 14);

    // The mock captures this by reference, so one action serves both drops: first as a failure,
    // then as a success.
    Status outcome = Status::DiskFull;
    EXPECT_CALL(mView, SetupDroppedEntry).WillRepeatedly([&](MNEntry& entry, const EntryDrag& dropped) {
        EXPECT_OK(entry.Read(dropped.id, ReadParts::All, LockMode::Exclusive));
        EXPECT_OK(entry.ExcludeOccurrence(dropped.date));
        EXPECT_OK(entry.DetachOccurrence(dropped.dropDate));
        return outcome;
    });
    mScript.ExpectMessage(StatusText(outcome));
    EXPECT_EQ(mWindow.DropEntry(drag), Status::Reported);
    // The mock had already excluded and detached the occurrence when it returned the failure, so
    // DropEntry has to undo changes that were made.
    EXPECT_THAT(mBook.Read(drag.id).recurrence.excluded, testing::IsEmpty());

    outcome = Status::Ok;
    EXPECT_OK(mWindow.DropEntry(drag));
    MNEntry series(mBook.Database());
    EXPECT_OK(series.Read(drag.id));
    EXPECT_THAT(series.Record().recurrence.excluded, testing::ElementsAre(QDate(2026, 3, 14)));
    const MNEntrySet links = series.Links();
    // Has to stop the test if it fails, as the next line dereferences the first link.
    ASSERT_EQ(links.Count(), 1);
    EXPECT_EQ(mBook.Read(*links.begin()).date.ToQDate(), QDate(2026, 3, 20));
}

} // namespace
