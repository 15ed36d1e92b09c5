/*
 * Checks how an entry's time is set, counted and stopped, and how a selected entry changes its
 * type. Elapsed time is measured in tenths of a minute. The fixture starts a manual clock at kNow
 * and a test moves it by hand, so the expected counts are exact. Dialogs and messages are answered
 * by a script, which has to be filled before the call that opens them.
 */
#include "entry/timing/Timing.h"

#include "entry/timing/ChangeType.h"
#include "entry/timing/TimingDialog.h"
#include "platform/templates/TemplateBuilder.h"
#include "res/ids/Timing.h"
#include "rvos/Clock.h"
#include "support/Desktop.h"
#include "support/Input.h"
#include "support/MockListView.h"
#include "support/ModalScript.h"
#include "support/Printers.h"
#include "support/RecordingWorkspace.h"
#include "support/TestDatabase.h"
#include "ui/edits/Edit.h"

#include <QAccessible>

#include <gtest/gtest.h>

#include <tuple>

namespace {

constexpr un_date_time kStart{1995, 7, 19, 600};
// Ten minutes after kStart (610 - 600), which a running entry counts as 100 tenths.
constexpr un_date_time kNow = kStart.WithMinutes(610);

class Timing : public testing::Test
{
protected:
    ManualClock clock{kNow};
    TestDatabase book;
    RecordingWorkspace workspace{book.Database()};
    SoundRecorder sounds;
    ModalScript script;
};

TEST_F(Timing, ATypedLengthIsWhatTheWatchShows)
{
    // Each row stands at 30 tenths at kNow, reached in a different way: the third is still running
    // and has 100 tenths since kStart less its 70. A signed text adds to that, so "+9 m" gives 30
    // + 90 = 120, while "-5 m" stops at 0.
    const EntryTiming threeMinutes[] = {{{}, 0, 30, true}, {kStart, 30, 0, true}, {kStart, 70, 0, false}};
    const std::pair<const char*, int> cases[] = {{"5 m", 50}, {"1 h", 600}, {"+9 m", 120}, {"-1 m", 20}, {"-5 m", 0}};
    MNRealTIEdit field;
    for (const EntryTiming& before : threeMinutes) {
        for (const auto& [text, tenths] : cases) {
            EntryTiming timing = before;
            field.setText(text);
            SetElapsedTime(timing, field.ParseTI().value(), kNow);
            EXPECT_EQ(ElapsedTime(timing, kNow), tenths) << text;
        }
    }
}

TEST_F(Timing, StoppingAndRestartingKeepsWhatWasCounted)
{
    using namespace timing_information;
    EntryRecord record;
    record.timing = {kStart, 0, 0, false};
    // A screen reader says what each button turns on or off.
    for (const auto& [button, tenths, name] : {std::tuple(TimerOff, 100, "Timer off"), {TimerOn, 150, "Timer on"}}) {
        script.ExpectDialog(Dlg::TimingInformation, [&, button = button, name = name](QDialog& dialog) {
            EXPECT_EQ(QAccessible::queryAccessibleInterface(FindControl(dialog, button))->text(QAccessible::Name),
                      QString(name));
            // The newline enters the early date and brings up the message, so the message must be
            // expected before the typing.
            script.ExpectMessage(Str::StartTooEarly);
            TypeInto(dialog, Date, "dec 31 1986\n");
            TypeText("today");
            Click(dialog, button);
            Click(dialog, Ctl::Ok);
        });
        MNTimingInfoDlg(record, nullptr, nullptr).Execute();
        // The first pass stops at 100 tenths and these five minutes are not counted; the second
        // restarts from 100 and gains 50.
        clock.Advance(std::chrono::minutes(5));
        EXPECT_EQ(ElapsedTime(record.timing, RvosGetNow()), tenths);
    }
}

TEST_F(Timing, OneSelectedEntryChangesItsTypeWhenItsEditorIsSaved)
{
    testing::NiceMock<MockListView> view;
    workspace.SetCurrentView(&view);
    EXPECT_EQ(MNChangeTypeModify::ChangeType(Cmd::ChangeToPhoneCall), Status::Cancelled);
    EXPECT_EQ(sounds.beeps, 1);

    workspace.Selection().AddEntries({book.Add(EntryType::Message, [](EntryRecord&) {})}, EntryType::Message);
    script.ExpectMessage(Str::CannotChangeMessageType);
    EXPECT_EQ(MNChangeTypeModify::ChangeType(Cmd::ChangeToPhoneCall), Status::Cancelled);

    const EntryId ada = book.AddAddress("Quill", "Ada");
    // The message entry is still selected and would otherwise be part of the next change.
    workspace.Selection().ClearSelection();
    workspace.Selection().AddEntries({ada}, EntryType::Address);
    ASSERT_EQ(MNChangeTypeModify::ChangeType(Cmd::ChangeToPhoneCall), Status::Ok);
    // Ok means that an editor has opened; the stored entry stays an address until that editor
    // saves.
    EXPECT_TRUE(book.Read(ada).IsAddress());
    workspace.editors.at(0)->SaveAndClose();
    Settle();
    EXPECT_TRUE(book.Read(ada).IsPhoneCall());
    EXPECT_EQ(book.Read(ada).call.party, "Ada Quill");
}

} // namespace
