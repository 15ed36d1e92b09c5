// Calls through the telephone-system program, in both directions.
#include "LinksTest.h"
#include "admin/setup/UserProfile.h"
#include "links/DdeLinks.h"
#include "links/callerid/CallerList.h"
#include "links/dialer/DialerDialog.h"
#include "links/pbx/PhoneServer.h"
#include "res/Strings.h"
#include "res/ids/EntryEditor.h"
#include "support/SessionBus.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr auto kJaneRings = R"([CallRinging ("c1","2125551234","")])";

void Announce(const QStringList& commands)
{
    SendCallEvents(commands);
    PumpPBXCommands();
}

class PhoneSystemTest : public LinksTest
{
protected:
    explicit PhoneSystemTest(TestDatabase::Kind kind = TestDatabase::SingleUser) : LinksTest(kind)
    {
        StartDdeLinks();
        WriteUserProfileString("DDE Dialer", "Server", "AxxConnect");
        ChangePhoneSettings([](MNUserPhone& phone) { phone.port = DialPort::Dde; });
    }
    ~PhoneSystemTest() override { StopDdeLinks(); }

    void ExpectRinging(int button)
    {
        script.ExpectDialog(Dlg::CallRinging, [button](QDialog& dialog) { Click(dialog, button); });
    }

    void DialJane()
    {
        script.ExpectDialog(Dlg::EntryDialer, [](QDialog& dialog) { Click(dialog, phone_dialer::Dial); });
        MNDialDlg(book.Read(jane), nullptr).Run();
    }

    bool IsTiming() { return LastEditor().IsChecked(entry_editor::TimerOn); }

    SessionBus bus;
    RecordingDdeServer phones{"AxxConnect", "System"};
};

class SharedPhoneSystemTest : public PhoneSystemTest
{
protected:
    SharedPhoneSystemTest() : PhoneSystemTest(TestDatabase::Networked) {}
};

} // namespace

TEST_F(PhoneSystemTest, ADialledCallIsLoggedAndTimedOnRequest)
{
    const RecordingDdeServer fax("FAXMNG", "CONTROL");
    DialJane();
    EXPECT_THAT(fax.received, ElementsAre("GoIdle", "GoActive"));
    EXPECT_THAT(phones.received, ElementsAre(R"([DialNumber ("","1(212) 555-1234","Jane Doe","")])"));

    Announce({"[LogCall (c7,1,Other)]", "nonsense", "[LogCall (C7)]", "[CallConnected (c7)]"});
    ASSERT_EQ(workspace.editors.size(), 1U);
    EXPECT_EQ(LoggedCall(), "Jane Doe|(212) 555-1234|linked");
    EXPECT_TRUE(IsTiming());
    Announce({"[CallCleared (c7)]"});
    EXPECT_FALSE(IsTiming());

    Announce({"[LogCall (c7,411,Other)]"});
    EXPECT_EQ(LoggedCall(), "Other|411");
}

TEST_F(PhoneSystemTest, TheDialledEntryIsForgottenWithItsCallOrItsDatabase)
{
    // The end of a call that is not known, whether or not it overtook that call's ringing.
    const QStringList ends[] = {{"[CallCleared (c1)]", "[LogCall (c2,411,First)]"},
                                {"[CallCleared (c5)]", "[CallRinging (c5)]", "[LogCall (c6,411,First)]"}};
    for (const QStringList& end : ends) {
        DialJane();
        Announce(end);
        EXPECT_EQ(LoggedCall(), "First|411");
    }

    DialJane();
    emit workspace.Events().DatabaseClosing();
    Announce({"[LogCall (c3,411,Second)]"});
    EXPECT_EQ(LoggedCall(), "Second|411");
}

TEST_F(PhoneSystemTest, ARefusedDialIsAFailureThatCanStillBeLogged)
{
    phones.answer = [](const QString&) { return false; };
    script.ExpectDialog(Dlg::EntryDialer, [](QDialog& dialog) { Click(dialog, phone_dialer::Dial); });
    script.ExpectDialog(Dlg::PbxDialing, [](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, pbx_dialing::StatusLine), LoadString(Str::PbxDialingFailed));
        Click(dialog, pbx_dialing::LogCall);
    });
    MNDialDlg(book.Read(jane), nullptr).Run();
    EXPECT_EQ(LoggedCall(), "Jane Doe|(212) 555-1234|linked");
}

TEST_F(PhoneSystemTest, ARingingCallIsAnsweredAndLogged)
{
    script.ExpectDialog(Dlg::CallRinging, [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Ravelin AddressBook: Inter-Tel Axxessory Connect CALL RINGING");
        EXPECT_THAT(RowsOf(dialog, call_ringing::Callers), ElementsAre("<Do Not Link>", "(212) 555-1234\tDoe, Jane"));
        Announce({"[CallRinging (C1)]", R"([NameReceived (c1,"Doe, J")])", "[AcctCodeReceived (c1,42)]"});
        EXPECT_EQ(TextOf(dialog, call_ringing::Name), "Doe, J");
        Click(dialog, call_ringing::AnswerAndLog);
    });
    Announce({kJaneRings});
    EXPECT_THAT(phones.received,
                ElementsAre(R"([AnswerCall ("c1")])", R"([ModifyCall ("c1","2125551234","Jane Doe","42")])"));
    EXPECT_EQ(LoggedCall(), "Jane Doe|(212) 555-1234|in|linked");
    EXPECT_TRUE(IsTiming());
}

TEST_F(PhoneSystemTest, OtherAnswersEndTheCall)
{
    WriteUserProfileString("DDE Dialer", "VoiceMailDivertDest", "2500");
    WriteUserProfileString("DDE Dialer", "VoiceMailDivertOut", "9");
    for (const int button : {int{call_ringing::AnswerCall}, int{call_ringing::VoiceMail}, int{Ctl::Cancel}}) {
        ExpectRinging(button);
        Announce({"[CallRinging (c1,2125550000)]"}); // near both of Jane's numbers, so neither is chosen
    }
    EXPECT_THAT(phones.received, ElementsAre(R"([AnswerCall ("c1")])", R"([DivertCall ("c1","2500","9","")])"));
    EXPECT_THAT(workspace.editors, IsEmpty());
}

TEST_F(PhoneSystemTest, ClearingClosesTheRingingDialogEvenUnderAnother)
{
    script.ExpectDialog(Dlg::CallRinging, [](QDialog&) { Announce({"[CallRinging (c2)]"}); });
    script.ExpectDialog(Dlg::CallRinging, [](QDialog&) { Announce({"[CallCleared (c1)]", "[CallCleared (c2)]"}); });
    Announce({kJaneRings});
    EXPECT_THAT(phones.received, IsEmpty());
}

TEST_F(PhoneSystemTest, ACallThatHasEndedBeforeItsTurnRingsNoWindow)
{
    // The first end is waiting behind its call; the second came ahead of it, as events sent on separate connections
    // can. Either way the call is over, and forgotten.
    Announce({"[CallRinging (c1)]", R"([NameReceived (c1,"Doe, J")])", "[CallCleared (c1)]", "[CallCleared (c2)]",
              "[CallRinging (C2)]"});
    EXPECT_THAT(phones.received, IsEmpty());

    ExpectRinging(Ctl::Cancel);
    ExpectRinging(Ctl::Cancel);
    Announce({kJaneRings, "[CallRinging (c2)]"});

    // An end can overtake its ringing by a moment that holds a tick of the timer. A call of that id rung later than
    // the next tick is a call of its own.
    Announce({"[CallCleared (c3)]", "[CallCleared (c4)]"});
    Announce({"[CallRinging (C3)]"});
    Announce({});
    ExpectRinging(Ctl::Cancel);
    ExpectRinging(Ctl::Cancel);
    Announce({"[CallRinging (c3)]", "[CallRinging (c4)]"});
    EXPECT_THAT(phones.received, IsEmpty());
}

TEST_F(PhoneSystemTest, ACallThatIsClearedWhileBeingAnsweredIsLoggedWithItsTimerOff)
{
    phones.answer = [](const QString&) {
        Announce({"[CallCleared (c1)]"});
        return true;
    };
    ExpectRinging(call_ringing::AnswerAndLog);
    Announce({kJaneRings});
    EXPECT_EQ(LoggedCall(), "Jane Doe|(212) 555-1234|in|linked");
    EXPECT_FALSE(IsTiming());
}

TEST_F(PhoneSystemTest, ACallCanBeAnsweredWithNoDatabaseOpen)
{
    workspace.CloseDatabase();
    ExpectRinging(call_ringing::AnswerAndLog);
    Announce({kJaneRings});
    EXPECT_THAT(phones.received, ElementsAre(R"([AnswerCall ("c1")])"));
    EXPECT_THAT(workspace.editors, IsEmpty());
}

TEST_F(SharedPhoneSystemTest, TheLinkedEntryIsToldOnlyWithALogToGoWithIt)
{
    const Permission everyone{Audience::Everyone, {}};
    book.Modify(jane, [&](EntryRecord& entry) { entry.rights = {everyone, everyone}; });
    const auto cleo = book.Login("Cleo"); // who may add no entries
    const RecordingWorkspace asCleo(*cleo);
    WriteUserProfileString("DDE Dialer", "Server", "AxxConnect");
    script.ExpectDialog(Dlg::CallRinging, [this](QDialog& dialog) {
        EXPECT_EQ(SelectedCaller(ControlOf<QListWidget>(dialog, call_ringing::Callers)), jane);
        Click(dialog, call_ringing::AnswerAndLog);
    });
    Announce({kJaneRings});
    EXPECT_THAT(phones.received, ElementsAre(R"([AnswerCall ("c1")])"));
    EXPECT_THAT(asCleo.editors, IsEmpty());
}
