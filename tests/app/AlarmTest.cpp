/*
 * Checks when alarms sound, show their box, come back or are dropped, in a running application
 * whose clock moves by hand. AddAlarm() stores an entry due at nine, ExpectAlarm() queues the
 * clicks for the next box, and TickAfter() moves the clock and runs one tick, during which the box
 * opens and is answered. A box must therefore be queued before the tick that brings it up, and a
 * tick with nothing queued expects none.
 */
#include "AppTest.h"
#include "res/ids/Shell.h"
#include "rvdb/schedule/AlarmFile.h"
#include "rvos/Clock.h"
#include "support/Desktop.h"
#include "support/FullDisk.h"

#include <QLabel>

#include <optional>

using namespace std::chrono_literals;

namespace {

constexpr int kNine = 9 * kMinutesPerHour;
constexpr un_date_time kDue{2031, 5, 6, kNine};

// Starts the application and takes over its timer, so time passes where a test says so.
class AlarmTest : public AppTest
{
protected:
    // The tests tick by hand. A tick of the real timer, queued while an input event was handled, would run at the next
    // event and show the alarm before the test expects it.
    AlarmTest()
    {
        Start();
        app->Timer().Stop();
    }

    void AddAlarm(const Fill& fill = {})
    {
        AddAddress("Quill", [&](EntryRecord& record) {
            record.date = kDue.WithoutTime();
            record.alarm = kDue;
            // Runs last, so a test can override the date and alarm set above.
            if (fill)
                fill(record);
        });
    }

    void TickAfter(std::chrono::milliseconds time)
    {
        clock.Advance(time);
        app->Timer().Tick();
    }

    void ExpectAlarm(std::vector<int> clicks)
    {
        script.ExpectDialog(Dlg::Alarm, [clicks](QDialog& box) {
            for (const int id : clicks)
                Click(box, id);
        });
    }

    // Begins at 8:59, one minute before the alarm. As a member it exists before the constructor's
    // body calls Start().
    ManualClock clock{kDue.WithMinutes(kNine - 1)};
    // Counts alarm sounds, which also shows that an alarm was dropped without a box.
    SoundRecorder sounds;
};

TEST_F(AlarmTest, FiresWhenDueSnoozesAndIsCleared)
{
    AddAlarm();
    TickAfter(0min);
    script.ExpectDialog(Dlg::Alarm, [](QDialog& box) {
        EXPECT_EQ(ControlOf<QLabel>(box, alarm_box::AlarmLine).text(), "Alarm at 9:00 am in database BOOK.");
        EXPECT_TRUE(ControlOf<QLabel>(box, alarm_box::Message).text().contains("Quill"));
        Click(box, alarm_box::Snooze);
        Click(box, Ctl::Ok);
    });
    TickAfter(1min);
    EXPECT_EQ(sounds.alarms, 1);

    // Snoozing lasts five minutes: at 9:04 nothing may appear, and at 9:05 the box is back. After
    // a plain OK the alarm is gone for good.
    TickAfter(4min);
    ExpectAlarm({Ctl::Ok});
    TickAfter(1min);
    EXPECT_TRUE(script.IsDone());
    TickAfter(10min);
}

TEST_F(AlarmTest, TheRealTimerKeepsTheClockRunningUnderTheBoxWhichRefusesTheExit)
{
    app->Timer().Start();
    AddAlarm();
    bool closed = false;
    script.ExpectDialog(Dlg::Alarm, [&](QDialog& box) {
        // Moves the clock to 9:07 while the box is open. The status bar can follow only if the
        // timer still ticks underneath.
        clock.Advance(7min);
        EXPECT_TRUE(QTest::qWaitFor([this] { return StatusField(MNStatusBar::Clock) == "May 6, 2031 9:07 am"; }));
        EXPECT_FALSE(app->CanClose());
        box.reject();
        closed = true;
    });
    clock.Advance(1min);
    // The box opens from the timer while this wait handles events, so the flag tells when it has
    // been answered.
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed; }));
}

TEST_F(AlarmTest, AnUnansweredAlarmSoundsAgainAndSnoozesItself)
{
    Database().User().preferences.audioRepeatMinutes = 2;
    Database().User().preferences.autoSnoozeMinutes = 5;
    AddAlarm();
    script.ExpectDialog(Dlg::Alarm, [&](QDialog& box) {
        int ticks = 0;
        // Ticks from inside the open box until it closes itself. Five minutes in steps of 500 ms
        // are 600 ticks; the limit of 1000 keeps a box that stays open from hanging the test.
        for (; box.isVisible() && ticks < 1000; ++ticks)
            TickAfter(500ms);
        EXPECT_EQ(ticks, 600);
    });
    TickAfter(1min);
    // One sound at the start, one after two minutes and one after four.
    EXPECT_EQ(sounds.alarms, 3);

    ExpectAlarm({Ctl::Ok});
    TickAfter(5min);
}

TEST_F(AlarmTest, ARecurringAlarmReturnsUntilItIsDisabled)
{
    AddAlarm(
        [](EntryRecord& record) { record.recurrence = {.pattern = RecurrencePattern::Daily, .start = record.date}; });
    ExpectAlarm({alarm_box::Disable, Ctl::Ok});
    // Answering No ends this occurrence but keeps the series, so the box is back a day later.
    // After Yes the third day stays silent.
    script.ExpectMessage(Str::DisableFutureAlarms, Answer::No);
    TickAfter(1min);

    ExpectAlarm({alarm_box::Disable, Ctl::Ok});
    script.ExpectMessage(Str::DisableFutureAlarms, Answer::Yes);
    TickAfter(24h);
    EXPECT_TRUE(script.IsDone());
    TickAfter(24h);
}

// Once the alarm box is answered, no file can grow, so the alarm cannot be put off.
TEST_F(AlarmTest, AnAlarmThatCannotBePutOffIsReportedAndWaitsForTheNextMinute)
{
    std::optional<FullDisk> full;
    AddAlarm();
    script.ExpectDialog(Dlg::Alarm, [&](QDialog& box) {
        Click(box, alarm_box::Snooze);
        // The disk fills up after the choice of Snooze but before OK, so it is the writing of the
        // new time that fails.
        full.emplace();
        Click(box, Ctl::Ok);
    });
    script.ExpectMessage(Str::UpdatingAlarm);
    TickAfter(1min);
    full.reset();
    EXPECT_TRUE(script.IsDone());

    // These ticks fall at 9:00:30 and half a second later, within the minute of the failure, and
    // must not bring the box back.
    TickAfter(30s);
    TickAfter(500ms);
    ExpectAlarm({Ctl::Ok});
    TickAfter(1min);
    EXPECT_TRUE(script.IsDone());
    EXPECT_EQ(sounds.alarms, 2);
}

TEST_F(AlarmTest, AnAlarmMissedByADayIsRetiredUnseen)
{
    AddAlarm();
    // Nine o'clock the next day is exactly 24 hours late, which is too old.
    TickAfter(24h + 1min);
    EXPECT_EQ(sounds.alarms, 0);

    // At 23 hours late the alarm still counts, even though the date has changed. An urgent message
    // does not grow old, not even after thirty years.
    EXPECT_TRUE(IsFreshAlarm({.due = {2031, 5, 6, 23 * kMinutesPerHour}}, {2031, 5, 7, 22 * kMinutesPerHour}));
    EXPECT_TRUE(IsFreshAlarm({.due = {2001, 1, 1, 0}, .kind = AlarmKind::UrgentMessage}, kDue));
}

TEST_F(AlarmTest, OnlyAnOccurrenceIsAskedWhetherItsEntryStillHasIt)
{
    AddAlarm();
    const auto alarmOfGoneEntry = [](AlarmKind kind, EntryId entry) {
        return RVAlarmFile::Update{entry, 1,
                                   AlarmRecord{.due = kDue,
                                               .scheduled = kDue,
                                               .kind = kind,
                                               .entry = entry,
                                               .database = "BOOK",
                                               .person = "Self",
                                               .entryDate = kDue,
                                               .text = "Gone"}};
    };
    RVAlarmFile file;
    ASSERT_OK(file.OpenOrCreate(Database().AlarmFilePath()));
    // Writes straight into the alarm file, as no entries 4242 and 4243 exist. The plain alarm is
    // shown all the same, next to the one from AddAlarm(), while the recurring one is checked
    // against its entry.
    ASSERT_OK(file.Apply("BOOK",
                         {alarmOfGoneEntry(AlarmKind::Alarm, 4242), alarmOfGoneEntry(AlarmKind::Recurring, 4243)},
                         Database().Calendar()));
    // Closed before the tick, in which the application uses the same file.
    file.Close();

    ExpectAlarm({Ctl::Ok});
    ExpectAlarm({Ctl::Ok});
    TickAfter(1min);
    EXPECT_TRUE(script.IsDone());
    EXPECT_EQ(sounds.alarms, 2) << "the occurrence of an entry that is gone is retired unseen";
}

TEST_F(AlarmTest, AHeldMouseButtonPutsOffTheAlarmButNotTheClock)
{
    AddAlarm();
    // Five pixels above the lower edge, so the press lands on the status bar.
    const QPoint onStatusBar(Frame().width() / 2, Frame().height() - 5);
    QTest::mousePress(Frame().windowHandle(), Qt::LeftButton, {}, onStatusBar);
    TickAfter(1min);
    EXPECT_EQ(StatusField(MNStatusBar::Clock), "May 6, 2031 9:00 am");

    QTest::mouseRelease(Frame().windowHandle(), Qt::LeftButton, {}, onStatusBar);
    ExpectAlarm({Ctl::Ok});
    // No time needs to pass: the alarm stayed due while the button was down.
    TickAfter(0min);
}

} // namespace
