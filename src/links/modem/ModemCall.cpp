#include "links/modem/ModemCall.h"

#include "res/ids/Links.h"
#include "rvos/Text.h"

#include <chrono>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr int kMaxDialled = 115;
constexpr int kMaxReplies = 127;
constexpr auto kLongestHangUp = 3s;
constexpr auto kLongestInitialization = 5s; // a modem answers in a fraction of a second

/// It blocks, so that no Cancel can come between a reply and what follows from it.
void LetModemSettle()
{
    std::this_thread::sleep_for(500ms);
}

QSerialPort::Parity ParityOf(Parity parity)
{
    switch (parity) {
    case Parity::Odd:
        return QSerialPort::OddParity;
    case Parity::Even:
        return QSerialPort::EvenParity;
    case Parity::Space:
        return QSerialPort::SpaceParity;
    case Parity::Mark:
        return QSerialPort::MarkParity;
    default:
        return QSerialPort::NoParity;
    }
}

} // namespace

LineSettings LineSettingsOf(DialPort port, const ModemSettings& modem)
{
    return {static_cast<int>(port) + 1, modem.BaudRate(), ParityOf(modem.parity),
            modem.dataBits == 7 ? QSerialPort::Data7 : QSerialPort::Data8,
            modem.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop};
}

ModemCall::ModemCall(QString dialString, DialPort port, ModemSettings modem)
    : mDialString(std::move(dialString)), mLine(LineSettingsOf(port, modem)), mModem(std::move(modem))
{
    mHangUpLimit.setSingleShot(true);
    connect(&mHangUpLimit, &QTimer::timeout, this, &ModemCall::closeModem);
    mInitializationLimit.setSingleShot(true);
    connect(&mInitializationLimit, &QTimer::timeout, this, &ModemCall::GiveUp);
    connect(&mPort, &ComPort::Received, this, &ModemCall::EvCommNotify);
    connect(&mPort, &ComPort::Lost, this, &ModemCall::OnPortLost);
}

void ModemCall::Start()
{
    if (!mPort.Open(mLine)) {
        emit Failed(Str::PortFailed);
        return;
    }
    emit Progressed(Str::ModemInitializing);
    mPort.SetLines(true);
    initializeModem();
}

void ModemCall::shutDownModem()
{
    if (mState == State::Dialing || mState == State::Dialed) {
        mHangUpLimit.start(kLongestHangUp);
        hangUp();
    } else {
        closeModem();
    }
}

void ModemCall::EvCommNotify(const QByteArray& bytes)
{
    const std::optional<Reply> reply = getResponse(bytes);
    if (!reply)
        return;

    const bool isOk = reply == Reply::Ok;
    if (mState == State::Initializing && isOk) {
        mInitializationLimit.stop();
        mHasGivenUp = false;
        dialANumber();
    } else if ((mState == State::Initializing && !mHasGivenUp) || (mState == State::Dialed && isOk)) {
        initializeModem();
    } else if (mState == State::Dialing) {
        OnDialReply(*reply);
    } else if (mState == State::HangingUp && isOk) {
        LetModemSettle();
        closeModem();
    } else if (mState == State::HangingUp) {
        hangUp();
    }
}

std::optional<ModemCall::Reply> ModemCall::getResponse(const QByteArray& bytes)
{
    struct Wording
    {
        Reply reply;
        const char* inWords;
        const char* inDigits;
    };
    static constexpr Wording kWordings[] = {{Reply::Ok, "\r\nOK\r\n", "0\r"},
                                            {Reply::Error, "\r\nERROR\r\n", "4\r"},
                                            {Reply::NoDialTone, "\r\nNO DIALTONE\r\n", "6\r"},
                                            {Reply::Busy, "\r\nBUSY\r\n", "7\r"}};
    mReplies += bytes;
    for (const Wording& wording : kWordings) {
        if (mReplies.contains(wording.inWords) || mReplies.contains(wording.inDigits)) {
            mReplies.clear();
            return wording.reply;
        }
    }
    mReplies = mReplies.right(kMaxReplies);
    return std::nullopt;
}

void ModemCall::OnDialReply(Reply reply)
{
    mState = State::Dialed;
    if (reply == Reply::Ok)
        emit Succeeded();
    else if (reply == Reply::NoDialTone)
        emit Failed(Str::NoDialTone);
    else
        emit Failed(reply == Reply::Busy ? Str::LineBusy : Str::UnableToDial);
}

// The port stays open, and Cancel closes the dialog at once, as it does while the modem is being initialised. A modem
// that answers OK after all is still dialled with.
void ModemCall::GiveUp()
{
    if (mState != State::Initializing)
        return;
    mHasGivenUp = true;
    emit Failed(Str::ModemDoesNotAnswer);
}

void ModemCall::OnPortLost()
{
    mInitializationLimit.stop();
    const State state = std::exchange(mState, State::Idle);
    if (state == State::Initializing)
        emit Failed(Str::PortFailed);
    else if (state == State::Dialing)
        emit Failed(Str::UnableToDial);
    else if (state == State::HangingUp)
        closeModem();
}

void ModemCall::initializeModem()
{
    mState = State::Initializing;
    if (!mInitializationLimit.isActive() && !mHasGivenUp)
        mInitializationLimit.start(kLongestInitialization);
    sendCmdToModem(mModem.initString + QString("S6=%1S11=%2").arg(mModem.toneWaitSeconds).arg(mModem.toneMilliseconds));
}

void ModemCall::dialANumber()
{
    mState = State::Dialing;
    emit Progressed(Str::DialingNumber);
    LetModemSettle();
    const QChar method = QLatin1Char(static_cast<char>(mModem.method));
    sendCmdToModem(QString("D%1%2;").arg(method, RvosCopyField(mDialString, kMaxDialled)));
}

void ModemCall::hangUp()
{
    mState = State::HangingUp;
    sendCmdToModem("H0");
}

void ModemCall::closeModem()
{
    mState = State::HungUp;
    mHangUpLimit.stop();
    mInitializationLimit.stop();
    if (mPort.IsOpen())
        mPort.SetLines(false);
    mPort.Close();
    emit Ended();
}

void ModemCall::sendCmdToModem(const QString& command)
{
    // A modem ignores the eighth bit, which would turn other characters into semicolons and line ends.
    QByteArray ascii = command.toUtf8();
    ascii.removeIf([](char byte) { return (byte & 0x80) != 0; });
    mReplies.clear();
    mPort.Send("AT" + ascii + '\r');
}
