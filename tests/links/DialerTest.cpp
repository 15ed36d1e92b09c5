// The dialer and the modem, down to the bytes on the port.
#include "FakeModem.h"
#include "LinksTest.h"
#include "links/Telephony.h"
#include "links/dialer/DialerDialog.h"
#include "links/modem/ModemCall.h"
#include "res/Strings.h"

#include <QComboBox>

using testing::ElementsAre;

namespace {

// The first command of each attempt; dialing waits until the modem has accepted it.
constexpr auto kInitCommand = "ATQ0E0V0X4S6=2S11=70";

void WaitForStatus(QDialog& dialog, StrId text)
{
    WaitFor([&] { return TextOf(dialog, modem_dialing::StatusLine) == LoadString(text); });
}

QStringList CodesOf(QDialog& dialog, int id)
{
    const auto& combo = ControlOf<QComboBox>(dialog, id);
    QStringList codes;
    for (int row = 0; row < combo.count(); ++row)
        codes << combo.itemText(row);
    return codes;
}

class DialerTest : public LinksTest
{
protected:
    using LinksTest::LinksTest;

    /// The dialing dialog comes to show that text, and then that button is pressed.
    void ExpectDialing(StrId text, int button)
    {
        script.ExpectDialog(Dlg::ModemDialing, [=](QDialog& dialog) {
            // The status line changes as the modem replies, so the buttons are checked only after
            // the awaited text is there. Once the number is dialled the call can be logged and
            // Cancel reads "OK"; with any other text logging is disabled.
            WaitForStatus(dialog, text);
            const bool isDialled = text == Str::NumberDialed;
            EXPECT_EQ(ControlOf(dialog, modem_dialing::LogCall).isEnabled(), isDialled);
            EXPECT_EQ(TextOf(dialog, Ctl::Cancel), isDialled ? "OK" : "Cancel");
            Click(dialog, button);
        });
    }

    void DefineCodes()
    {
        // The "^" marks where the number goes. The user's third code, Card, is dial code 7 and the
        // system's second, Trunk, is dial code 2; the empty slot between Outside and Card is not
        // offered in the list.
        ChangePhoneSettings([](MNUserPhone& phone) { phone.codes = {{{"Outside", "9,^"}, {}, {"Card", "^,,7"}}}; });
        MNPhoneSystem system(book->System());
        system.codes[1] = {"Trunk", "8^"};
        EXPECT_OK(system.Transfer(TransferMode::Write));
    }

    DialerTelephony telephony;
};

class SharedDialerTest : public DialerTest
{
protected:
    SharedDialerTest() : DialerTest(TestDatabase::Networked) {}
};

} // namespace

TEST_F(DialerTest, DialsAnEntryAndHangsUp)
{
    // The three replies answer the initialisation, the dialing and the hang-up in turn.
    FakeModem modem({"0\r", "0\r", "0\r"});
    script.ExpectDialog(Dlg::EntryDialer, [](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, phone_dialer::NameLine), "Jane Doe - Acme");
        EXPECT_THAT(RowsOf(dialog, phone_dialer::PhoneList),
                    ElementsAre("Office: (212) 555-1234", "FAX: (212) 555-9999"));
        Click(dialog, phone_dialer::Dial);
    });
    ExpectDialing(Str::NumberDialed, Ctl::Cancel);
    MNDialDlg(book.Read(jane), nullptr).Run();
    // The number lies outside the user's area 555, so it is dialled with a leading 1 and its area
    // code.
    EXPECT_THAT(modem.commands, ElementsAre(kInitCommand, "ATDT1(212) 555-1234;", "ATH0"));
    EXPECT_TRUE(workspace.editors.empty());
}

TEST_F(DialerTest, LogsTheChosenRowAfterDialingItWithItsCode)
{
    DefineCodes();
    book.Modify(jane, [](EntryRecord& entry) {
        entry.address.phones[1].dialCode = 7;
        // This number has no area code and takes 555. The list shows it as Home in row 1, ahead of
        // the fax, so row 2 is phones[1], the one with dial code 7.
        entry.address.phones[2] = Phone("123 4567");
    });
    // The ERROR makes the program send the initialisation again. The other two replies arrive in
    // pieces, which must be joined before they are understood.
    FakeModem modem({"\r\nERROR\r\n", "\r\nO|K\r|\n", "\r\n|OK\r\n"});
    script.ExpectDialog(Dlg::EntryDialer, [](QDialog& dialog) {
        EXPECT_THAT(RowsOf(dialog, phone_dialer::PhoneList)[1], "Home: (555) 123-4567");
        ControlOf<QListWidget>(dialog, phone_dialer::PhoneList).setCurrentRow(2);
        PressKey(Qt::Key_Return);
    });
    ExpectDialing(Str::NumberDialed, modem_dialing::LogCall);
    MNDialDlg(book.Read(jane), nullptr).Run();

    // The hang-up can still be on its way when the dialog has closed, and the modem has no reply
    // left for it.
    WaitFor([&] { return modem.commands.size() == 4; });
    EXPECT_THAT(modem.commands, ElementsAre(kInitCommand, kInitCommand, "ATDT1(212) 555-9999,,7;", "ATH0"));
    // The log holds the plain number, without the leading 1 or the ",,7" of the dial code.
    EXPECT_EQ(LoggedCall(), "Jane Doe|(212) 555-9999|linked");
}

TEST_F(DialerTest, KeypadDialsAndRedialRecalls)
{
    FakeModem modem({"0\r", "7\r", "0\r"});
    script.ExpectDialog(Dlg::NumberDialer, [](QDialog& dialog) {
        // Key 11 is the star and key 10 the hash, so the clicks spell "*50#"; the first one
        // replaces the text the dialog opened with.
        for (const int key : {11, 5, 0, 10})
            Click(dialog, phone_dialer::FirstKey + key);
        PressKey(Qt::Key_Return);
    });
    ExpectDialing(Str::LineBusy, Ctl::Cancel);
    telephony.ShowDialer("to be typed over", nullptr);
    EXPECT_THAT(modem.commands, ElementsAre(kInitCommand, "ATDT*50#;", "ATH0"));

    script.ExpectDialog(Dlg::NumberDialer, [](QDialog& dialog) {
        Click(dialog, phone_dialer::Redial);
        EXPECT_EQ(TextOf(dialog, phone_dialer::Number), "*50#");
        Click(dialog, phone_dialer::LogCall);
    });
    telephony.ShowDialer({}, nullptr);
    // Redial only fills in the number. Logged from here, the call has neither a party nor a phone
    // number.
    EXPECT_EQ(LoggedCall(), "|");
}

TEST_F(DialerTest, AnEntryWithoutNumbersDialsAndAMissingPortCanBeCancelled)
{
    // The port is mapped to a path that cannot be opened, so the attempt fails before any modem is
    // involved.
    EXPECT_OK(WinIni::WriteString(u"ports", u"COM1", "/nowhere"));
    script.ExpectDialog(Dlg::EntryDialer, [](QDialog& dialog) { Click(dialog, phone_dialer::Dial); });
    ExpectDialing(Str::PortFailed, Ctl::Cancel);
    MNDialDlg(book.Read(book.AddAddress("Quill")), nullptr).Run();
}

TEST_F(DialerTest, SystemCodesExistOnlyOnASharedDatabase)
{
    DefineCodes();
    script.ExpectDialog(Dlg::PhoneRowDialCode, [](QDialog& dialog) {
        // Trunk is defined but missing here, as this database has a single user. The row's current
        // code 2 would be Trunk, so the box falls back to the default.
        EXPECT_THAT(CodesOf(dialog, phone_row_dial_code::DialCodeList),
                    ElementsAre("Default Dial Code", "Outside", "Card"));
        EXPECT_EQ(TextOf(dialog, phone_row_dial_code::DialCodeList), "Default Dial Code");
        PressKey(Qt::Key_End);
        PressKey(Qt::Key_Return);
    });
    // End moves to the last row, Card, and the result is its dial code 7, not its position in the
    // list.
    EXPECT_EQ(telephony.ChooseDialCode("Office", 2, 0, nullptr), 7);
    // Code 2 has no effect here; on a shared database it would put an 8 in front.
    EXPECT_EQ(BuildDialString("23", 2, DialPlan::Read(book.Database())), "23");
}

TEST_F(SharedDialerTest, APhoneRowIsDialledWithASystemCode)
{
    DefineCodes();
    FakeModem modem({"0\r", "6\r", "0\r"});
    ExpectDialing(Str::NoDialTone, Ctl::Cancel);
    telephony.DialPhoneRow({.number = "(555) 123-4567", .dialCode = 2}, nullptr);
    // The number is in the user's own area, so 555 is dropped and "8^" turns 123-4567 into
    // 8123-4567.
    EXPECT_THAT(modem.commands, ElementsAre(kInitCommand, "ATDT8123-4567;", "ATH0"));
}

TEST(ModemCall, EndsHoweverTheModemBehaves)
{
    using enum ModemCall::State;
    struct Case
    {
        const char* modem;
        QByteArrayList replies;
        bool isUnplugged;
        StrId failure;
        int cancels;
        qsizetype commands; ///< that it has got by then
    };
    // Each row stops the call at a different stage. With one command received the modem is still
    // being initialised, with two the number has been sent. The 500 stray bytes come before the
    // real reply and must not hide it.
    const Case cases[] = {
        {"silent from the start", {}, false, Str::None, 1, 1},
        {"silent at the hang-up", {"0\r", "4\r"}, false, Str::UnableToDial, 1, 2},
        {"cancelled twice", {"0\r"}, false, Str::None, 2, 2},
        {"unplugged while initialised", {}, true, Str::PortFailed, 1, 1},
        {"unplugged while dialing", {QByteArray(500, '?') + "|0\r"}, true, Str::UnableToDial, 1, 2},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.modem);
        FakeModem modem(each.replies);
        ModemCall call(QString(200, u'1'), DialPort::Com1, {});
        StrId failure = Str::None;
        QObject::connect(&call, &ModemCall::Failed, [&](StrId text) { failure = text; });
        call.Start();
        WaitFor([&] { return modem.commands.size() == each.commands; });
        // The 200 digits are cut to 115, which with "ATDT" and ";" makes a command of 120
        // characters.
        EXPECT_EQ(modem.commands.back(), each.commands == 1 ? kInitCommand : "ATDT" + QString(115, u'1') + ";");
        if (each.isUnplugged)
            modem.Unplug();
        // Rows that expect no failure pass straight through, since failure starts as None.
        WaitFor([&] { return failure == each.failure; });

        for (int cancel = 0; cancel < each.cancels; ++cancel)
            call.shutDownModem();
        // Only the row with two replies is still waiting for its hang-up to be answered. In the
        // others nothing was dialled, the port is gone or a second cancel cut the wait short, so
        // the call has ended at once.
        EXPECT_EQ(call.GetState(), each.replies.size() == 2 ? HangingUp : HungUp);
        // The hang-up that gets no answer must also end, after a time limit.
        WaitFor([&] { return call.GetState() == HungUp; });
    }
}

// A few seconds pass in each, as they do on a port where nothing is attached.
TEST_F(DialerTest, ASilentModemEndsTheAttemptWithAMessageAndCancelSendsNothingMore)
{
    FakeModem modem({});
    script.ExpectDialog(Dlg::NumberDialer, [](QDialog&) { PressKey(Qt::Key_Return); });
    ExpectDialing(Str::ModemDoesNotAnswer, Ctl::Cancel);
    telephony.ShowDialer("123", nullptr);
    // The initialisation was never accepted, so there is no call to end and Cancel sends no
    // "ATH0".
    EXPECT_THAT(modem.commands, ElementsAre(kInitCommand));
}

TEST(ModemCall, AModemThatAnswersAfterTheMessageIsStillDialledWith)
{
    FakeModem modem({});
    ModemCall call("123", DialPort::Com1, {});
    StrId failure = Str::None;
    QObject::connect(&call, &ModemCall::Failed, [&](StrId text) { failure = text; });
    call.Start();
    // This failure is a notice and does not end the call: the late OK counts as the answer to the
    // first command, and the number follows without a second initialisation.
    WaitFor([&] { return failure == Str::ModemDoesNotAnswer; });
    modem.Answer("\r\nOK\r\n");
    WaitFor([&] { return modem.commands.size() == 2; });
    EXPECT_EQ(modem.commands.back(), "ATDT123;");
    // The modem has no reply for the number, so the call stays at this stage.
    EXPECT_EQ(call.GetState(), ModemCall::State::Dialing);
}
