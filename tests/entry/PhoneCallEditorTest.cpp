/*
 * Checks the phone call editor through its window: typed fields, the timer, the length, links to
 * addresses, and single occurrences of a series. A test opens an editor, types and clicks in it,
 * closes it with Closes, and then reads the stored call. Time moves only through Pass, which
 * advances the manual clock and sends one tick, so timed lengths are exact. Several tests keep an
 * address and a call open side by side, because a link between two new entries depends on how both
 * are closed.
 */
#include "EntryEditorFixture.h"
#include "entry/AddPhoneLog.h"
#include "entry/fields/CallTimer.h"
#include "res/ids/EntryLinks.h"
#include "res/ids/Recurrence.h"

#include <QAccessible>
#include <QComboBox>
#include <QListWidget>

using namespace entry_editor;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

class PhoneCallEditor : public EntryEditorFixture
{
protected:
    // The clock has to move before the tick, since the tick is what makes an editor read it. One
    // tick covers the whole span, however long.
    void Pass(std::chrono::milliseconds time)
    {
        clock.Advance(time);
        emit workspace.Events().Tick();
    }

    // Starts a call from the list in an open address editor. The new window is the last one the
    // workspace knows of, and Activated throws if that is no entry editor.
    MNEntryModify& NewCallFrom(MNEntryModify& address)
    {
        PickTab(address, EntryPageSection::PhoneCalls);
        Click(address, links_page::New);
        return Activated(dynamic_cast<MNEntryModify*>(workspace.editors.back()));
    }
};

TEST(CallTimer, CountsAcrossTheWrapOfTheTickCount)
{
    CallTimer timer;
    // The start lies 1,000 ms before the 32-bit count returns to zero. The tick at 59,000 is thus
    // 60,000 ms later, one full minute; a signed or wider difference would go wrong here.
    timer.Start(0xFFFF'FFFF - 999);
    timer.Tick(59'000);
    EXPECT_EQ(timer.Minutes(), 1);
}

TEST_F(PhoneCallEditor, EveryFieldIsTypedSavedAndSurvivesAnotherVisit)
{
    MNEntryModify& editor = Add(EntryType::PhoneCall);
    EXPECT_EQ(editor.windowTitle(), "Adding Phone Call");
    EXPECT_EQ(editor.ControlText(PartyLabel), "T&o");
    // Typed without choosing a field first, so a new call has to open with the focus in its notes.
    TypeNotes("Rückruf ☎");
    Click(editor, Incoming);
    EXPECT_EQ(editor.ControlText(PartyLabel), "Fr&om");
    // The tabs lead through party, number, date, time and length. Leaving a field tidies it: the
    // name gets its capitals and the number its punctuation, though the number is stored as bare
    // digits.
    TypeInto(editor, Party, "zoë ørsted\t2125551234\ttomorrow\t930 pm\t1.5 h\t");
    EXPECT_EQ(editor.ControlText(Number), "(212) 555-1234");
    editor.Control<QComboBox>(CallStatus).setCurrentIndex(3);
    Click(editor, Purge);
    ASSERT_TRUE(Closes(editor, Ctl::Ok));

    const EntryRecord saved = Newest(EntryType::PhoneCall);
    // 1.5 hours are stored as 90 minutes, and "930 pm" below as 21:30. For a single call the list
    // has no "Unchanged" item, so index 3 is status 3.
    EXPECT_EQ(saved.call, (CallFields{"Zoë Ørsted", {"2125551234", "", ""}, 90, 3, true}));
    EXPECT_EQ(saved.date, un_date_time(1995, 7, 20, 21 * kMinutesPerHour + 30));
    EXPECT_EQ(saved.notes.text, "Rückruf ☎");
    EXPECT_TRUE(saved.neverPurge);

    book.Modify(saved.id, [](EntryRecord& record) { record.call.minutes = 5000; }); // more than can be typed
    const EntryRecord stored = book.Read(saved.id);
    MNEntryModify& again = Modify(saved.id);
    // The timer does not start by itself for a call that was saved before.
    EXPECT_TRUE(again.IsChecked(TimerOff) && !again.Control(TimerIndicator).isVisible());
    ASSERT_TRUE(Closes(again, Ctl::Ok));
    // A length that nobody touched must be written back as it was, and not be read again from the
    // field.
    EXPECT_EQ(book.Read(saved.id), stored);
}

TEST_F(PhoneCallEditor, TheTimerRunsUntilItIsStopped)
{
    MNEntryModify& editor = Activated(MNAddPhoneLog::Open({.party = "Ada"}));
    // A screen reader says what the two buttons turn on and off.
    for (const auto& [button, name] : {std::pair{TimerOn, "Timer on"}, {TimerOff, "Timer off"}})
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&editor.Control(button))->text(QAccessible::Name), name);
    Pass(90s);
    // The field shows tenths of a minute while the timer runs.
    EXPECT_EQ(editor.ControlText(Length), "1.5 min");
    Click(editor, TimerOff);
    Pass(10min);
    Click(editor, TimerOn);
    editor.FocusControl(Length);
    // The focus is in the length field for this span, and the time still has to count.
    Pass(149s);
    editor.FocusControl(Party);
    editor.StopTiming();
    Pass(10min);
    ASSERT_TRUE(Closes(editor, Ctl::Ok));
    // 90 and 149 seconds make 239, just under four minutes, and the stored length is cut down to
    // 3. The two spans of ten minutes fall while the timer is stopped and add nothing.
    EXPECT_EQ(Newest(EntryType::PhoneCall).call.minutes, 3);
}

TEST_F(PhoneCallEditor, ATypedLengthReplacesOrCorrectsTheTimedOne)
{
    // Starting from 3 minutes, a sign makes the typed value a correction: "+1 m" gives 4, and "-5
    // m" stops at 0 instead of going below. Without a sign the value replaces the old one. 99
    // hours are too long and are stored as 0.
    for (const auto& [typed, minutes] : {std::pair{"-5 m", 0}, {"+1 m", 4}, {"2 m", 2}, {"99 h", 0}}) {
        const EntryId id = book.AddCall("Ada", [](EntryRecord& record) { record.call.minutes = 3; });
        MNEntryModify& editor = Modify(id);
        TypeInto(editor, Length, QString(typed) + '\t');
        ASSERT_TRUE(Closes(editor, Ctl::Ok));
        EXPECT_EQ(book.Read(id).call.minutes, minutes) << typed;
    }
}

TEST_F(PhoneCallEditor, ABadTimeOrLengthKeepsItOpenWithTheFocusThere)
{
    MNEntryModify& editor = Add(EntryType::PhoneCall);
    TypeInto(editor, Time, "teatime");
    ASSERT_FALSE(Closes(editor, Ctl::Ok));
    EXPECT_EQ(FocusedId(), Time);

    // Typed where the refusal left the focus. The new time replaces the bad text, and the tab
    // moves on to the length.
    TypeText("4 pm\tages");
    script.ExpectMessage("Time Unit");
    ASSERT_FALSE(Closes(editor, Ctl::Ok));
    EXPECT_EQ(FocusedId(), Length);

    script.ExpectMessage("Time Unit");
    // Stopping the timer reads the length as well, so the bad text is reported here without any
    // attempt to close.
    Click(editor, TimerOff);
    // Runs the event loop briefly, so that anything the click put off still happens before the
    // test ends.
    QTest::qWait(1);
}

TEST_F(PhoneCallEditor, ACallLoggedFromAnAddressIsListedThereUntilItsLinkIsBroken)
{
    const EntryId ada =
        book.AddAddress("Quill", "Ada", [](EntryRecord& record) { record.address.phones[0].number = "2125551234"; });
    MNEntryModify& address = Modify(ada);
    MNEntryModify& call = NewCallFrom(address);
    EXPECT_EQ(call.ControlText(Party) + call.ControlText(Number), "Ada Quill(212) 555-1234");
    // The call already has this link from being started in the address, and the second request
    // must not give a second row.
    call.addLinkRecord(ada); // as a call that was dialed
    ASSERT_TRUE(Closes(call, Ctl::Ok));
    EXPECT_EQ(address.Control<QListWidget>(LinkList).count(), 1);

    script.ExpectMessage(Str::BreakLinkQuestion, Answer::Yes);
    Click(address, links_page::BreakLink);
    ASSERT_TRUE(Closes(address, Ctl::Cancel));
    // The link is gone although the address was closed with Cancel.
    EXPECT_TRUE(LinksOf(ada).empty());
}

TEST_F(PhoneCallEditor, NewEntriesAreLinkedWhicheverClosesFirstButOnlyIfBothAreSaved)
{
    for (const bool addressFirst : {true, false}) {
        for (const int addressButton : {Ctl::Ok, Ctl::Cancel}) {
            MNEntryModify& address = Add(EntryType::Address);
            MNEntryModify& call = NewCallFrom(address);
            // The && fixes the order of closing: the second editor is not closed before the first
            // has gone. The call is saved in all four combinations, so only the address's button
            // decides whether a link remains.
            ASSERT_TRUE(addressFirst ? Closes(address, addressButton) && Closes(call, Ctl::Ok)
                                     : Closes(call, Ctl::Ok) && Closes(address, addressButton));
            const std::vector<EntryId> links = LinksOf(Newest(EntryType::PhoneCall).id);
            if (addressButton == Ctl::Ok)
                EXPECT_THAT(links, ElementsAre(Newest(EntryType::Address).id));
            else
                EXPECT_TRUE(links.empty());
        }
    }
}

TEST_F(PhoneCallEditor, OneOccurrenceLeavesItsSeriesOnlyWhenItIsSaved)
{
    // A daily series that begins now, so that its first occurrence is the one the question
    // proposes.
    const EntryId series = book.AddCall("Ada", [](EntryRecord& record) {
        record.recurrence.pattern = RecurrencePattern::Daily;
        record.recurrence.start = kNow;
    });
    // Cancel has to come first, because OK takes today's occurrence out of the series for good.
    for (const int button : {Ctl::Cancel, Ctl::Ok}) {
        script.ExpectDialog(Dlg::WhichOccurrences, [](QDialog& dialog) { Click(dialog, Ctl::Ok); });
        MNEntryModify& editor = Modify(series);
        // The series is locked while one of its occurrences is being edited, since saving will
        // change it as well.
        EXPECT_EQ(book->GetLockMode(series), LockMode::Exclusive);
        ASSERT_TRUE(Closes(editor, button));
        EXPECT_EQ(book.Read(series).recurrence.OccursOn(kNow, book->Calendar()), button == Ctl::Cancel);
    }
    const EntryRecord single = Newest(EntryType::PhoneCall);
    EXPECT_EQ(single.date, kNow);
    // The occurrence is now an entry of its own, with the same date and a link to the series it
    // came from.
    EXPECT_THAT(LinksOf(series), ElementsAre(single.id));
}

} // namespace
