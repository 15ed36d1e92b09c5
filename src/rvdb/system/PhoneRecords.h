// The telephone settings: each user's own, and the dial codes that an installation shares.
#pragma once

#include "rvdb/format/PhoneNumber.h"
#include "rvdb/system/UserRecord.h"

#include <QString>

#include <array>

struct DialCode
{
    static constexpr int kMaxDescription = 20;
    static constexpr int kMaxCode = 40;

    QString description; ///< empty: the code is not defined
    QString code;        ///< prefix, '^', suffix

    friend bool operator==(const DialCode&, const DialCode&) = default;
};

using DialCodes = std::array<DialCode, kDialCodesPerOwner>;

enum class DialPort { Com1, Com2, Com3, Com4, Dde };
enum class DialMethod : char { Tone = 'T', Pulse = 'P' }; ///< the letter of the dial command
enum class Parity { None, Odd, Even, Space, Mark };

/// As constructed, the factory settings.
struct ModemSettings
{
    static constexpr int kMaxInitString = 20;
    static constexpr int kFastDialing = 70, kMediumDialing = 128, kSlowDialing = 255;
    static constexpr int kMinToneWait = 2, kMaxToneWait = 255;

    QString initString = "Q0E0V0X4";
    DialMethod method = DialMethod::Tone;
    int toneMilliseconds = kFastDialing; ///< register S11
    int toneWaitSeconds = kMinToneWait;  ///< register S6
    int baudRate = 1200;                 ///< 300, 1200, 2400, 4800 or 9600
    Parity parity = Parity::None;
    int dataBits = 8; ///< or 7
    int stopBits = 1; ///< or 2

    friend bool operator==(const ModemSettings&, const ModemSettings&) = default;
};

class MNUserPhone final : public UserOwnedRecord
{
public:
    static constexpr int kMaxAreaCode = 3;

    explicit MNUserPhone(const MNUserRecord& user) : UserOwnedRecord(user, UserRecordKind::Phone) {}

    QString areaCode;
    DialCodes codes;                    ///< dial codes 5 to 8
    int defaultCode = kDefaultDialCode; ///< 1 to 8; 0 for none
    QString lastNumber;                 ///< for Redial
    int lastCode = kDefaultDialCode;
    DialPort port = DialPort::Com1;
    ModemSettings modem;

private:
    void Load(const MNInitFile& file) override;
    void Store(MNInitFile& file) const override;
};

class MNPhoneSystem final : public MNUserBase
{
public:
    explicit MNPhoneSystem(const MNSystem& system);

    DialCodes codes; ///< dial codes 1 to 4

private:
    void Load(const MNInitFile& file) override;
    void Store(MNInitFile& file) const override;
};
