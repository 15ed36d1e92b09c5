// One voice call through a Hayes-compatible modem. The modem is initialised, dials and returns to command mode; the
// user picks up the handset, and then the modem hangs up.
#pragma once

#include "platform/ComPort.h"
#include "res/Ids.h"
#include "rvdb/system/PhoneRecords.h"

#include <QTimer>

#include <optional>

LineSettings LineSettingsOf(DialPort port, const ModemSettings& modem);

class ModemCall : public QObject
{
    Q_OBJECT

public:
    enum class State { Idle, Initializing, Dialing, Dialed, HangingUp, HungUp };

    ModemCall(QString dialString, DialPort port, ModemSettings modem);

    void Start();
    /// Ends the call: Ended follows at once if nothing was dialled, else when the modem has hung up. A modem that does
    /// not say so is waited for a few seconds, or until this is called again.
    void shutDownModem();

    State GetState() const { return mState; }

signals:
    void Progressed(StrId text);
    void Failed(StrId text);
    void Succeeded();
    void Ended();

private:
    enum class Reply { Ok, Error, NoDialTone, Busy };

    void EvCommNotify(const QByteArray& bytes);
    std::optional<Reply> getResponse(const QByteArray& bytes);
    void OnDialReply(Reply reply);
    /// The modem has not answered the initialisation with OK in time.
    void GiveUp();
    void OnPortLost();

    void initializeModem();
    void dialANumber();
    void hangUp();
    void closeModem();
    void sendCmdToModem(const QString& command);

    QString mDialString;
    LineSettings mLine;
    ModemSettings mModem;
    ComPort mPort;
    QTimer mHangUpLimit;
    QTimer mInitializationLimit;
    QByteArray mReplies; ///< since the last command
    State mState = State::Idle;
    bool mHasGivenUp = false; ///< on the initialisation, which an error reply then no longer repeats
};
