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
    /// Of the port's highest rate: 12, 24, 48, 96 or 384 for 9600, 4800, 2400, 1200 or 300 baud. It is kept as it
    /// is stored, so that a value that the Setup Dialer does not offer survives it.
    int baudDivisor = kBaudDivisorOf1200;
    Parity parity = Parity::None;
    int dataBits = 8; ///< or 7
    int stopBits = 1; ///< or 2

    static constexpr int kBaudDivisorOf1200 = 96;
    /// Any divisor that stands for no rate is taken as 1200 baud.
    int BaudRate() const;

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
