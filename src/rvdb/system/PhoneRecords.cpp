#include "rvdb/system/PhoneRecords.h"

#include "rvdb/system/InitFile.h"
#include "rvos/Text.h"

#include <algorithm>

namespace {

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
    const int value = file.ReadInt(key).value_or(0);
    return static_cast<T>(value >= 0 && value <= static_cast<int>(last) ? value : 0);
}

ModemSettings ReadModem(const MNInitFile& file)
{
    constexpr std::array kBaudRates = {300, 1200, 2400, 4800, 9600};
    ModemSettings modem;
    modem.initString = Limited(file.ReadString("InitString").value_or(modem.initString), ModemSettings::kMaxInitString);
    modem.method = file.ReadString("Method") == "P" ? DialMethod::Pulse : DialMethod::Tone;
    modem.toneMilliseconds =
        std::clamp(file.ReadInt("ToneLength").value_or(modem.toneMilliseconds), 0, ModemSettings::kSlowDialing);
    modem.toneWaitSeconds = std::clamp(file.ReadInt("ToneWait").value_or(modem.toneWaitSeconds),
                                       ModemSettings::kMinToneWait, ModemSettings::kMaxToneWait);
    if (const int rate = file.ReadInt("BaudRate").value_or(0); std::ranges::count(kBaudRates, rate) > 0)
        modem.baudRate = rate;
    modem.parity = ReadUpTo(file, "Parity", Parity::Mark);
    modem.dataBits = file.ReadInt("DataBits") == 7 ? 7 : 8;
    modem.stopBits = file.ReadInt("StopBits") == 2 ? 2 : 1;
    return modem;
}

void WriteModem(MNInitFile& file, const ModemSettings& modem)
{
    file.WriteString("InitString", modem.initString);
    file.WriteString("Method", QChar::fromLatin1(static_cast<char>(modem.method)));
    file.WriteInt("ToneLength", modem.toneMilliseconds);
    file.WriteInt("ToneWait", modem.toneWaitSeconds);
    file.WriteInt("BaudRate", modem.baudRate);
    file.WriteInt("Parity", static_cast<int>(modem.parity));
    file.WriteInt("DataBits", modem.dataBits);
    file.WriteInt("StopBits", modem.stopBits);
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
