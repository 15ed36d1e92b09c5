/*
 * Moves telephone settings between records in memory and a section of a settings file. A user's
 * record and the installation's record share ReadCodes and WriteCodes for their dial codes; the
 * user's adds the last call, the port and the modem. Load replaces each field and limits texts and
 * numbers as it goes, apart from the baud divisor, so a missing or odd entry ends as a default and
 * not as an error. Store writes the modem line in the register form alone, which converts a file
 * with the earlier keys the first time it is stored.
 */
#include "rvdb/system/PhoneRecords.h"

#include "rvdb/system/InitFile.h"
#include "rvos/Text.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// With user codes that start at 5 and four codes per owner: 5 + 4 - 1 = 8.
constexpr int kLastDialCode = kFirstUserDialCode + kDialCodesPerOwner - 1;

QString CodeKey(int index)
{
    return "Code" + QString::number(index + 1);
}

QString Limited(const std::optional<QString>& text, int length)
{
    return RvosCopyField(text.value_or(QString()), length);
}

DialCodes ReadCodes(const MNInitFile& file)
{
    DialCodes codes;
    for (int i = 0; i < kDialCodesPerOwner; ++i) {
        // The description has to be taken before the code, since each ReadItem gives the next item
        // of the entry. WriteCodes lists them in the same order.
        SettingsRecord record = file.OpenKey(CodeKey(i));
        codes[i].description = Limited(record.ReadItem(), DialCode::kMaxDescription);
        codes[i].code = Limited(record.ReadItem(), DialCode::kMaxCode);
    }
    return codes;
}

void WriteCodes(MNInitFile& file, const DialCodes& codes)
{
    for (int i = 0; i < kDialCodesPerOwner; ++i)
        file.WriteList(CodeKey(i), QStringList{codes[i].description, codes[i].code});
}

// A number or enumerator from 0 to `last`; anything else is 0.
template <class T>
T ReadUpTo(const MNInitFile& file, const char* key, T last)
{
    // A missing entry counts as 0 too. Enumerators must run upwards from 0 without gaps for the
    // cast to hold: a Port of 4 is Dde, while 5 falls back to Com1.
    const int value = file.ReadInt(key).value_or(0);
    return static_cast<T>(value >= 0 && value <= static_cast<int>(last) ? value : 0);
}

// The line is stored as a serial port's registers take it: the rate as its divisor, and parity, data bits and stop
// bits as the codes of the line control register. Earlier files held the rate and the numbers themselves, under the
// keys BaudRate, Parity, DataBits and StopBits, and still read as they did.
constexpr int kHighestBaudRate = 115200;
// Each Parity needs its pair here, because CodeOf uses what it finds without testing for the end.
constexpr std::array kParityCodes{std::pair(Parity::None, 0), std::pair(Parity::Odd, 8), std::pair(Parity::Even, 24),
                                  std::pair(Parity::Space, 40), std::pair(Parity::Mark, 56)};
constexpr int kSevenDataBits = 2, kEightDataBits = 3;
constexpr int kOneStopBit = 0, kTwoStopBits = 4;

Parity ParityOfCode(int code)
{
    const auto found = std::ranges::find(kParityCodes, code, &std::pair<Parity, int>::second);
    return found == kParityCodes.end() ? Parity::None : found->first;
}

int CodeOf(Parity parity)
{
    return std::ranges::find(kParityCodes, parity, &std::pair<Parity, int>::first)->second;
}

void ReadLine(const MNInitFile& file, ModemSettings& modem)
{
    // The presence of BaudDivisor alone tells which form the file has; with it, the earlier keys
    // are not looked at.
    if (const std::optional<int> divisor = file.ReadInt("BaudDivisor")) {
        modem.baudDivisor = *divisor;
        modem.parity = ParityOfCode(file.ReadInt("ParityCode").value_or(0));
        modem.dataBits = file.ReadInt("DataBitsCode") == kSevenDataBits ? 7 : 8;
        // A missing code or 0 means one stop bit, and every other code two.
        modem.stopBits = file.ReadInt("StopBitsCode").value_or(kOneStopBit) == kOneStopBit ? 1 : 2;
        return;
    }
    constexpr std::array kEarlierRates = {300, 1200, 2400, 4800, 9600};
    // 9600 gives 115200 / 9600 = 12, and 300 gives 384. A rate outside the list leaves the
    // constructed divisor, 96. The test also keeps a missing rate, read as 0, out of the division.
    if (const int rate = file.ReadInt("BaudRate").value_or(0); std::ranges::count(kEarlierRates, rate) > 0)
        modem.baudDivisor = kHighestBaudRate / rate;
    modem.parity = ReadUpTo(file, "Parity", Parity::Mark);
    modem.dataBits = file.ReadInt("DataBits") == 7 ? 7 : 8;
    modem.stopBits = file.ReadInt("StopBits") == 2 ? 2 : 1;
}

void WriteLine(MNInitFile& file, const ModemSettings& modem)
{
    // Without this, the file would keep a second, outdated description of the same line beside the
    // new one.
    for (const char* earlier : {"BaudRate", "Parity", "DataBits", "StopBits"})
        file.DeleteKey(earlier);
    file.WriteInt("BaudDivisor", modem.baudDivisor);
    file.WriteInt("ParityCode", CodeOf(modem.parity));
    file.WriteInt("DataBitsCode", modem.dataBits == 7 ? kSevenDataBits : kEightDataBits);
    file.WriteInt("StopBitsCode", modem.stopBits == 2 ? kTwoStopBits : kOneStopBit);
}

ModemSettings ReadModem(const MNInitFile& file)
{
    ModemSettings modem;
    modem.initString = Limited(file.ReadString("InitString").value_or(modem.initString), ModemSettings::kMaxInitString);
    modem.method = file.ReadString("Method") == "P" ? DialMethod::Pulse : DialMethod::Tone;
    // An entry of 300 becomes 255, a negative one 0, and a missing one keeps the constructed 70.
    modem.toneMilliseconds =
        std::clamp(file.ReadInt("ToneLength").value_or(modem.toneMilliseconds), 0, ModemSettings::kSlowDialing);
    modem.toneWaitSeconds = std::clamp(file.ReadInt("ToneWait").value_or(modem.toneWaitSeconds),
                                       ModemSettings::kMinToneWait, ModemSettings::kMaxToneWait);
    ReadLine(file, modem);
    return modem;
}

void WriteModem(MNInitFile& file, const ModemSettings& modem)
{
    file.WriteString("InitString", modem.initString);
    // The enumerator's value is itself the letter, 'T' or 'P', that ReadModem compares with.
    file.WriteString("Method", QChar::fromLatin1(static_cast<char>(modem.method)));
    file.WriteInt("ToneLength", modem.toneMilliseconds);
    file.WriteInt("ToneWait", modem.toneWaitSeconds);
    WriteLine(file, modem);
}

} // namespace

void MNUserPhone::Load(const MNInitFile& file)
{
    areaCode = Limited(file.ReadString("AreaCode"), kMaxAreaCode);
    codes = ReadCodes(file);
    defaultCode = ReadUpTo(file, "DefaultCode", kLastDialCode);
    lastNumber = Limited(file.ReadString("LastNumber"), PhoneRow::kMaxNumber);
    lastCode = ReadUpTo(file, "LastCode", kLastDialCode);
    port = ReadUpTo(file, "Port", DialPort::Dde);
    modem = ReadModem(file);
}

void MNUserPhone::Store(MNInitFile& file) const
{
    file.WriteString("AreaCode", areaCode);
    WriteCodes(file, codes);
    file.WriteInt("DefaultCode", defaultCode);
    file.WriteString("LastNumber", lastNumber);
    file.WriteInt("LastCode", lastCode);
    file.WriteInt("Port", static_cast<int>(port));
    WriteModem(file, modem);
}

int ModemSettings::BaudRate() const
{
    constexpr std::array kDivisors = {12, 24, 48, 96, 384};
    // A divisor of 96 gives 1200 and one of 12 gives 9600. An unlisted one, 0 included, is
    // replaced only for this division; the field keeps its value.
    return kHighestBaudRate / (std::ranges::count(kDivisors, baudDivisor) > 0 ? baudDivisor : kBaudDivisorOf1200);
}

MNPhoneSystem::MNPhoneSystem(const MNSystem& system)
    : MNUserBase({system.Path(), "Dial Codes", InstallationLockId::PhoneSystem})
{
}

void MNPhoneSystem::Load(const MNInitFile& file)
{
    codes = ReadCodes(file);
}

void MNPhoneSystem::Store(MNInitFile& file) const
{
    WriteCodes(file, codes);
}
