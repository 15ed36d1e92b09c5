// A scripted modem on a pseudo-terminal, which becomes COM1.
#pragma once

#include "platform/WinIni.h"
#include "support/Printers.h"

#include <QSocketNotifier>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

class FakeModem
{
public:
    /// One reply for each command, and after them silence. A '|' in a reply is a short pause.
    explicit FakeModem(QByteArrayList replies) : mReplies(std::move(replies))
    {
        unlockpt(mTerminal);
        // Held open, or the terminal would hang up whenever the program has the port closed.
        mPort = open(ptsname(mTerminal), O_RDWR | O_NOCTTY | O_CLOEXEC);
        EXPECT_OK(WinIni::WriteString(u"ports", u"COM1", ptsname(mTerminal)));
        QObject::connect(&mNotifier, &QSocketNotifier::activated, [this] { Listen(); });
    }

    ~FakeModem() { Unplug(); }
    Q_DISABLE_COPY_MOVE(FakeModem)

    void Unplug()
    {
        mNotifier.setEnabled(false);
        close(std::exchange(mPort, -1));
        close(std::exchange(mTerminal, -1));
    }

    /// Says something out of turn, such as the late answer of a slow modem.
    void Answer(const QByteArray& reply) { Say({reply}); }

    QStringList commands; ///< without their carriage returns

private:
    void Listen()
    {
        char byte = 0;
        while (byte != '\r') {
            if (read(mTerminal, &byte, 1) != 1)
                return;
            if (byte != '\r')
                mLine += byte;
        }
        commands << std::exchange(mLine, {});
        if (!mReplies.isEmpty())
            Say(mReplies.takeFirst().split('|'));
    }

    void Say(const QByteArrayList& pieces)
    {
        EXPECT_EQ(write(mTerminal, pieces.front().constData(), pieces.front().size()), pieces.front().size());
        if (pieces.size() > 1)
            QTimer::singleShot(20, &mNotifier, [this, pieces] { Say(pieces.sliced(1)); });
    }

    int mTerminal = posix_openpt(O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    int mPort = -1;
    QSocketNotifier mNotifier{mTerminal, QSocketNotifier::Read};
    QByteArrayList mReplies;
    QByteArray mLine;
};
