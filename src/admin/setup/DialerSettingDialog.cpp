/*
 * Edits telephone settings that are spread over several stores: the user record, the user's phone
 * record, the shared phone record, the call status labels and the user profile. LockRecords reads
 * the records, the pages move values between the controls and the dialog's members, and
 * WriteRecords stores them one after another, returning at the first failure. The dialer program's
 * settings bypass this path, as their page reads and writes the profile directly.
 */
#include "admin/setup/DialerSettingDialog.h"

#include "admin/setup/LabelEdits.h"
#include "admin/setup/SetupLock.h"
#include "admin/setup/UserProfile.h"
#include "res/Strings.h"
#include "res/ids/Pictures.h"
#include "res/ids/Setup.h"
#include "rvdb/Database.h"
#include "workspace/Workspace.h"

#include <QComboBox>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace {

constexpr auto kFactoryServer = "AxxConnect";
constexpr auto kFactoryLaunchCommand = R"(c:\axx_conn\axx_conn.exe)";

// What the items of the modem page's lists stand for.
constexpr std::array kPorts{DialPort::Com1, DialPort::Com2, DialPort::Com3, DialPort::Com4, DialPort::Dde};
// Choose and Chosen go by position alone, so each array must keep the order of the items in its
// list.
constexpr std::array kDialingSpeeds{ModemSettings::kSlowDialing, ModemSettings::kMediumDialing,
                                    ModemSettings::kFastDialing};
// Each divisor is 115200 over the rate: 115200 / 48 = 2400.
constexpr std::array kBaudDivisors{384, 96, 48, 12}; // 300, 1200, 2400 and 9600 baud
constexpr std::array kParities{Parity::None, Parity::Odd, Parity::Even, Parity::Space, Parity::Mark};

/// A value that is not offered shows as the first item.
template <typename Value, std::size_t Count>
void Choose(QComboBox& list, const std::array<Value, Count>& values, Value value)
{
    // A divisor of 48 selects item 2. One of 24 is not in the array and selects item 0, which is
    // then also what ReadModem takes back.
    const auto found = std::ranges::find(values, value);
    list.setCurrentIndex(found == values.end() ? 0 : static_cast<int>(found - values.begin()));
}

template <typename Value, std::size_t Count>
Value Chosen(const QComboBox& list, const std::array<Value, Count>& values)
{
    // Relies on Choose having selected an item when the page was filled, as a current index of -1
    // is no place in the array.
    return values[list.currentIndex()];
}

/// The number with which a text such as "12 Seconds" begins, as far as a modem can wait.
int ParseToneWait(const QString& text)
{
    // "12 Seconds" is cut to "12 S", and atoi stops at the space with 12. Four characters cannot
    // overflow an int, and text that does not begin with a number gives 0, which the clamp brings
    // into range.
    constexpr int kMostDigits = 4;
    return std::clamp(std::atoi(text.left(kMostDigits).toLatin1().constData()), ModemSettings::kMinToneWait,
                      ModemSettings::kMaxToneWait);
}

} // namespace

MNDialerSettingDlg::MNDialerSettingDlg(QWidget* parent)
    : OptionsDialog(parent, Dlg::DialerSetup, Str::SavingDialerSetup),
      mPhone(CurrentDatabase().User()),
      mSharedPhone(CurrentDatabase().System()),
      mCallStatus(CurrentDatabase()),
      mDialCodes(*this, mSharedPhone, mPhone)
{
    OnCommand(dialer_setup::FactorySettings, [this] { CmFactorySettings(); });
}

Status MNDialerSettingDlg::LockRecords()
{
    MNUserRecord& user = CurrentDatabase().User();
    // A failure returns with the records before it still locked. The frame's SetupWindow then
    // cancels the dialog, and UnlockRecords goes over all three.
    for (MNUserBase* record : std::initializer_list<MNUserBase*>{&user, &mSharedPhone, &mPhone}) {
        if (const Status status = record->Transfer(TransferMode::ReadLocked, kSetupLockTries); Failed(status))
            return status;
    }
    // The user record is the one the running program works with, so the page edits a copy and the
    // record stays unchanged until WriteRecords.
    mDialsAreaCode = user.preferences.dialAreaCode;
    mStoredSharedCodes = mSharedPhone.codes;
    return mCallStatus.Load();
}

void MNDialerSettingDlg::UnlockRecords()
{
    CurrentDatabase().User().Unlock();
    mSharedPhone.Unlock();
    mPhone.Unlock();
}

std::vector<OptionPage> MNDialerSettingDlg::Pages()
{
    std::vector<OptionPage> pages{
        {Str::OptionAreaCode, Bmp::OptionAreaCode, Dlg::AreaCodeSetup, Help::AreaCodeSetup, [this] { FillAreaCode(); },
         [this] { return ReadAreaCode(); }},
        {Str::OptionModem, Bmp::OptionModem, Dlg::ModemSetup, Help::ModemSetup, [this] { FillModem(); },
         [this] { return ReadModem(); }},
        {Str::OptionDialCodes, Bmp::OptionDialCodes, Dlg::DialCodesSetup, Help::DialCodesSetup,
         [this] { mDialCodes.Fill(); }, [this] { return ReadDialCodes(); }},
        {Str::OptionDdeDialing, Bmp::OptionDdeDialing, Dlg::DdeDialingSetup, Help::DdeDialingSetup,
         [this] { FillDdeDialing(); }, [this] { return ReadDdeDialing(); }}};

    const MNDatabase& database = CurrentDatabase();
    // Call statuses belong to the whole database: on a networked one only the supervisor gets
    // their page, on any other everyone does.
    if (!database.IsNetworked() || database.User().IsSupervisor()) {
        pages.push_back({Str::OptionCallStatus, Bmp::OptionCallStatus, Dlg::CallStatusSetup, Help::CallStatusSetup,
                         [this] { FillCallStatus(); }, [this] { return ReadCallStatus(); }});
    }
    return pages;
}

Status MNDialerSettingDlg::WriteRecords()
{
    if (const Status status = mPhone.Transfer(TransferMode::Write); Failed(status))
        return status;

    // Only the supervisor changes these, and others may not be allowed to write the system file.
    if (mSharedPhone.codes != mStoredSharedCodes) {
        if (const Status status = mSharedPhone.Transfer(TransferMode::Write); Failed(status))
            return status;
    }

    MNUserRecord& user = CurrentDatabase().User();
    // PreferencesChanged takes no value, so the record has to be changed before the call. The old
    // value is kept to put back on failure, or the program would go on with a preference that was
    // not stored.
    const bool dialedAreaCode = std::exchange(user.preferences.dialAreaCode, mDialsAreaCode);
    if (const Status status = user.PreferencesChanged(); Failed(status)) {
        user.preferences.dialAreaCode = dialedAreaCode;
        return status;
    }
    return mCallStatus.Save();
}

void MNDialerSettingDlg::ShowPage(const OptionPage& page)
{
    OptionsDialog::ShowPage(page);
    // CmFactorySettings takes any page but the modem's for the dialer program's, so the button
    // must be off on all the others, where those controls do not exist.
    EnableControl(dialer_setup::FactorySettings,
                  page.templateId == Dlg::ModemSetup || page.templateId == Dlg::DdeDialingSetup);
}

void MNDialerSettingDlg::FillAreaCode()
{
    SetControlText(area_code_setup::AreaCode, mPhone.areaCode);
    SetChecked(area_code_setup::IncludeWhenDialing, mDialsAreaCode);
}

bool MNDialerSettingDlg::ReadAreaCode()
{
    // The code goes into the phone record, but the check box into a member of the dialog, as that
    // preference is part of the user record.
    mPhone.areaCode = ControlText(area_code_setup::AreaCode);
    mDialsAreaCode = IsChecked(area_code_setup::IncludeWhenDialing);
    return true;
}

void MNDialerSettingDlg::FillModem()
{
    Choose(Control<QComboBox>(modem_setup::Port), kPorts, mPhone.port);
    ShowModem(mPhone.modem);
}

// Apart from FillModem so that CmFactorySettings can show default settings too. The port is no
// part of ModemSettings and therefore keeps the user's choice then.
void MNDialerSettingDlg::ShowModem(const ModemSettings& modem)
{
    using namespace modem_setup;
    SetChecked(modem.method == DialMethod::Tone ? TouchTone : Rotary);
    Choose(Control<QComboBox>(DialingSpeed), kDialingSpeeds, modem.toneMilliseconds);
    SetControlText(ToneWait, FormatString(Str::ToneWaitSeconds, modem.toneWaitSeconds));
    Choose(Control<QComboBox>(BaudRate), kBaudDivisors, modem.baudDivisor);
    Choose(Control<QComboBox>(ParityChoice), kParities, modem.parity);
    // Any stored value but 7 shows as eight bits, and below any but 1 as two stop bits, so one
    // button of each pair is always checked.
    SetChecked(modem.dataBits == 7 ? SevenBits : EightBits);
    SetChecked(modem.stopBits == 1 ? OneStopBit : TwoStopBits);
    SetControlText(InitString, modem.initString);
}

bool MNDialerSettingDlg::ReadModem()
{
    using namespace modem_setup;
    mPhone.port = Chosen(Control<QComboBox>(Port), kPorts);
    // Replaces the whole struct: a field left out here would fall back to its default and lose the
    // stored value. The names must follow the order in which the struct declares them.
    mPhone.modem = {.initString = ControlText(InitString),
                    .method = IsChecked(TouchTone) ? DialMethod::Tone : DialMethod::Pulse,
                    .toneMilliseconds = Chosen(Control<QComboBox>(DialingSpeed), kDialingSpeeds),
                    .toneWaitSeconds = ParseToneWait(ControlText(ToneWait)),
                    .baudDivisor = Chosen(Control<QComboBox>(BaudRate), kBaudDivisors),
                    .parity = Chosen(Control<QComboBox>(ParityChoice), kParities),
                    .dataBits = IsChecked(SevenBits) ? 7 : 8,
                    .stopBits = IsChecked(OneStopBit) ? 1 : 2};
    return true;
}

bool MNDialerSettingDlg::ReadDialCodes()
{
    // Covers an edit that still has the focus; the page itself stores when the focus leaves or
    // another code is selected.
    mDialCodes.StoreDialCode();
    return true;
}

void MNDialerSettingDlg::FillDdeDialing()
{
    using namespace dde_dialer;
    using namespace dde_dialing_setup;
    SetControlText(Server, GetUserProfileString(kSection, kServer, kMaxValue, kFactoryServer));
    // Whatever does not begin with 0 counts as on. The default of "0" keeps launching off until
    // the user has chosen it.
    SetChecked(Launch, !GetUserProfileString(kSection, kLaunch, kMaxValue, "0").startsWith(u'0'));
    SetControlText(LaunchCommand, GetUserProfileString(kSection, kLaunchCommand, kMaxCommand, kFactoryLaunchCommand));
    // The two voice mail entries have no factory value, and CmFactorySettings leaves them alone.
    SetControlText(VoiceMailDestination, GetUserProfileString(kSection, kVoiceMailDestination, kMaxValue));
    SetControlText(OutsideNumber, GetUserProfileString(kSection, kVoiceMailOutsideNumber, kMaxValue));
}

// Unlike the other pages, this one is stored as soon as it is left.
bool MNDialerSettingDlg::ReadDdeDialing()
{
    using namespace dde_dialer;
    using namespace dde_dialing_setup;
    WriteUserProfileString(kSection, kServer, ControlText(Server));
    WriteUserProfileString(kSection, kLaunch, IsChecked(Launch) ? "1" : "0");
    WriteUserProfileString(kSection, kLaunchCommand, ControlText(LaunchCommand));
    WriteUserProfileString(kSection, kVoiceMailDestination, ControlText(VoiceMailDestination));
    WriteUserProfileString(kSection, kVoiceMailOutsideNumber, ControlText(OutsideNumber));
    return true;
}

void MNDialerSettingDlg::FillCallStatus()
{
    FillLabelEdits(*this, call_status_setup::FirstLabel, mCallStatus);
}

bool MNDialerSettingDlg::ReadCallStatus()
{
    // Reaches only mCallStatus; the labels are stored by Save, the last step of WriteRecords.
    ReadLabelEdits(*this, call_status_setup::FirstLabel, mCallStatus);
    return true;
}

void MNDialerSettingDlg::CmFactorySettings()
{
    // Only the controls change here. The page's read function takes the values over when the page
    // is left or OK is pressed, so a cancel before that drops them.
    if (CurrentPage() == Dlg::ModemSetup) {
        ShowModem(ModemSettings());
        return;
    }
    SetControlText(dde_dialing_setup::Server, kFactoryServer);
    SetChecked(dde_dialing_setup::Launch, false);
    SetControlText(dde_dialing_setup::LaunchCommand, kFactoryLaunchCommand);
}
