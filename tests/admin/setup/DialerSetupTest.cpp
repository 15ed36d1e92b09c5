#include "SetupTest.h"
#include "admin/setup/DialerSettingDialog.h"
#include "admin/setup/UserProfile.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

std::unique_ptr<MNUserPhone> StoredPhone(const MNDatabase& database)
{
    auto phone = std::make_unique<MNUserPhone>(database.User());
    EXPECT_OK(phone->Transfer(TransferMode::ReadLocked)) << "The dialog has kept its lock";
    return phone;
}

} // namespace

TEST_F(SetupTest, AreaCodeAndModemAreStored)
{
    using namespace modem_setup;
    auto dialog = Open<MNDialerSettingDlg>();
    EXPECT_FALSE(IsEnabled(*dialog, dialer_setup::FactorySettings));
    TypeInto(*dialog, area_code_setup::AreaCode, "2125");
    Click(*dialog, area_code_setup::IncludeWhenDialing);
    ChoosePage(*dialog, "Modem Settings");
    dialog->SetControlText(DialingSpeed, "Medium");
    dialog->SetControlText(BaudRate, "9600");
    dialog->SetControlText(ParityChoice, "Stick");
    for (const int id : {Rotary, SevenBits, TwoStopBits})
        Click(*dialog, id);
    TypeInto(*dialog, InitString, "12345678901234567890");
    ASSERT_TRUE(Confirm(*dialog));
    EXPECT_EQ(book->User().AreaCode(), "212");
    EXPECT_TRUE(book.Login("Public")->User().preferences.dialAreaCode);
    EXPECT_EQ(StoredPhone(book.Database())->modem,
              (ModemSettings{"12345678901234567890", DialMethod::Pulse, 128, 2, 12, Parity::Mark, 7, 2}));

    dialog = Open<MNDialerSettingDlg>();
    ChoosePage(*dialog, "Modem Settings");
    EXPECT_EQ(dialog->ControlText(ParityChoice), "Stick");
    dialog->SetControlText(Port, "Com2");
    Click(*dialog, dialer_setup::FactorySettings);
    ASSERT_TRUE(Confirm(*dialog));
    const auto phone = StoredPhone(book.Database());
    EXPECT_EQ(phone->modem, ModemSettings());
    EXPECT_EQ(phone->port, DialPort::Com2);
}

TEST_F(SetupTest, ARateThatIsNotOfferedShowsAsTheSlowestAndStaysUntilThePageIsRead)
{
    {
        MNUserPhone phone(book->User());
        ASSERT_OK(phone.Transfer(TransferMode::ReadLocked));
        phone.modem.baudDivisor = 24; // 4800 baud
        ASSERT_OK(phone.Transfer(TransferMode::Write));
    }
    for (const auto& [visitsModem, stored] : {std::pair(false, 24), {true, 384}}) {
        const auto dialog = Open<MNDialerSettingDlg>();
        if (visitsModem) {
            ChoosePage(*dialog, "Modem Settings");
            EXPECT_EQ(dialog->ControlText(modem_setup::BaudRate), "300");
        }
        ASSERT_TRUE(Confirm(*dialog));
        EXPECT_EQ(StoredPhone(book.Database())->modem.baudDivisor, stored);
    }
}

TEST_F(SetupTest, TheWaitForToneIsKeptWithinWhatAModemTakes)
{
    const auto dialog = Open<MNDialerSettingDlg>();
    ChoosePage(*dialog, "Modem Settings");
    for (const auto& [typed, shown] :
         {std::pair{"12 Seconds", "12 Seconds"}, {"1", "2 Seconds"}, {"300", "255 Seconds"}, {"soon", "2 Seconds"}}) {
        TypeInto(*dialog, modem_setup::ToneWait, typed);
        ChoosePage(*dialog, "Local Area Code");
        ChoosePage(*dialog, "Modem Settings");
        EXPECT_EQ(dialog->ControlText(modem_setup::ToneWait), shown);
    }
}

TEST_F(SetupTest, DialCodesKeepTheirFullLengthAndNeedADescriptionToBeTheDefault)
{
    using namespace dial_codes_setup;
    const DialCode longest{QString(20, u'd'), QString(40, u'9')};
    const auto dialog = Open<MNDialerSettingDlg>();
    ChoosePage(*dialog, "Dial Codes");
    TypeInto(*dialog, Description, "Outside\t9,^");
    Click(*dialog, UseAsDefault);
    EXPECT_EQ(dialog->ControlText(DefaultName), "Outside");
    ClickRow(*dialog, Codes, 1);
    EXPECT_THAT(RowsOf(*dialog, Codes), ElementsAre("Outside", "Unused", "Unused", "Unused"));
    Click(*dialog, UseAsDefault);
    EXPECT_EQ(dialog->ControlText(DefaultName), "None");

    TypeInto(*dialog, Description, longest.description);
    Click(*dialog, UseAsDefault);
    TypeInto(*dialog, Code, longest.code + "\n");
    ASSERT_EQ(dialog->Result(), Ctl::Ok);
    const auto phone = StoredPhone(book.Database());
    EXPECT_THAT(phone->codes, ElementsAre(DialCode{"Outside", "9,^"}, longest, DialCode(), DialCode()));
    EXPECT_EQ(phone->defaultCode, 6);
}

TEST_F(SetupTest, OnlyUseAsDefaultChangesTheDefault)
{
    using namespace dial_codes_setup;
    const auto dialog = Open<MNDialerSettingDlg>();
    ChoosePage(*dialog, "Dial Codes");
    TypeInto(*dialog, Description, "Outside\t9,^");
    Click(*dialog, UseAsDefault);
    TypeInto(*dialog, Description, "");
    ClickRow(*dialog, Codes, 1);
    EXPECT_EQ(RowsOf(*dialog, Codes).first(), "Unused");
    EXPECT_EQ(dialog->ControlText(DefaultName), "Outside");
    ASSERT_TRUE(Confirm(*dialog));
    EXPECT_EQ(StoredPhone(book.Database())->defaultCode, 5);
}

TEST_F(SetupTest, CancelKeepsOnlyTheDialerProgramsKeys)
{
    using namespace dde_dialer;
    using namespace dde_dialing_setup;
    EXPECT_EQ(GetUserProfileString(kSection, kServer, 4, "missing"), "miss");
    WriteUserProfileString(kSection, kLaunch, "yes");
    const QString label = book->CallStatus().GetLabel(0);

    const auto dialog = Open<MNDialerSettingDlg>();
    Click(*dialog, area_code_setup::IncludeWhenDialing);
    ChoosePage(*dialog, "Call Status");
    TypeInto(*dialog, call_status_setup::FirstLabel, "R&D");
    ChoosePage(*dialog, "DDE Dialing");
    EXPECT_TRUE(dialog->IsChecked(Launch));
    TypeInto(*dialog, Server, "Other");
    TypeInto(*dialog, OutsideNumber, "555");
    Click(*dialog, dialer_setup::FactorySettings);
    ChoosePage(*dialog, "Dial Codes");
    Click(*dialog, Ctl::Cancel);

    EXPECT_EQ(book->CallStatus().GetLabel(0), label);
    EXPECT_FALSE(book->User().preferences.dialAreaCode);
    const auto stored = [](const char* key) { return GetUserProfileString(kSection, key, kMaxCommand); };
    EXPECT_THAT((std::array{stored(kServer), stored(kLaunch), stored(kLaunchCommand), stored(kVoiceMailOutsideNumber)}),
                ElementsAre("AxxConnect", "0", R"(c:\axx_conn\axx_conn.exe)", "555"));
}

TEST_F(SharedSetupTest, OnlyTheSupervisorChangesSharedCodesAndCallStatuses)
{
    using namespace dial_codes_setup;
    {
        const auto supervisor = book.Login("Supervisor");
        const RecordingWorkspace supervisors(*supervisor);
        const auto dialog = Open<MNDialerSettingDlg>();
        ChoosePage(*dialog, "Dial Codes");
        TypeInto(*dialog, Description, "Office\t8^");
        ChoosePage(*dialog, "Call Status");
        TypeInto(*dialog, call_status_setup::LastLabel, "R&D");
        ASSERT_TRUE(Confirm(*dialog));
    }
    book->PollChanges();
    EXPECT_EQ(book->CallStatus().GetLabel(7), "R&D");

    const auto dialog = Open<MNDialerSettingDlg>();
    EXPECT_THAT(RowsOf(*dialog, options_dialog::List), Not(Contains("Call Status")));
    ChoosePage(*dialog, "Dial Codes");
    EXPECT_EQ(RowsOf(*dialog, Codes).mid(0, 2), (QStringList{"Office", "Unused - Shared"}));
    EXPECT_FALSE(IsEnabled(*dialog, Description) || IsEnabled(*dialog, Code));
    Click(*dialog, UseAsDefault);
    ClickRow(*dialog, Codes, 4);
    EXPECT_TRUE(IsEnabled(*dialog, Code));
    ASSERT_TRUE(Confirm(*dialog));
    EXPECT_EQ(StoredPhone(book.Database())->defaultCode, 1);
}

TEST_F(SharedSetupTest, ASecondUserIsKeptOutOfTheDialerSetupAndHoldsNothing)
{
    const auto dialog = Open<MNDialerSettingDlg>();
    const auto bob = book.Login("Bob");
    const RecordingWorkspace bobs(*bob);
    script.ExpectMessage(Str::RecordLocked);
    EXPECT_EQ(MNDialerSettingDlg().Execute(), Ctl::Cancel);
    EXPECT_FALSE(bob->User().IsLocked());
}
