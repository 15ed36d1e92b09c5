/*
 * Sets up a QSerialPort from line settings and passes its bytes and failures on as signals. Data
 * arrives through Received as it comes, in pieces of whatever size the port had ready. A failure
 * closes the port before Lost goes out.
 */
#include "platform/ComPort.h"

#include "platform/WinIni.h"

#include <termios.h>

namespace {

char LetterOf(QSerialPort::Parity parity)
{
    switch (parity) {
    case QSerialPort::OddParity:
        return 'o';
    case QSerialPort::EvenParity:
        return 'e';
    case QSerialPort::SpaceParity:
        return 's';
    case QSerialPort::MarkParity:
        return 'm';
    default:
        return 'n';
    }
}

} // namespace

QString LineSettings::PortName() const
{
    return QString("COM%1").arg(port);
}

QString LineSettings::DeviceText() const
{
    return QString("%1:%2,%3,%4,%5").arg(PortName()).arg(baudRate).arg(LetterOf(parity)).arg(dataBits).arg(stopBits);
}

ComPort::ComPort()
{
    connect(&mPort, &QSerialPort::readyRead, this, [this] { emit Received(mPort.readAll()); });
    // Queued, so that the port is never closed under one of its own calls.
    connect(&mPort, &QSerialPort::errorOccurred, this, &ComPort::OnError, Qt::QueuedConnection);
}

ComPort::~ComPort()
{
    Close();
}

bool ComPort::Open(const LineSettings& line)
{
    const QString device = WinIni::GetString(u"ports", line.PortName());
    // COM ports count from one and ttyS devices from zero: without an entry in win.ini, port 2
    // opens /dev/ttyS1.
    mPort.setPortName(device.isEmpty() ? QString("/dev/ttyS%1").arg(line.port - 1) : device);
    // The device is opened last, so a refused setting ends the chain before it is touched.
    return mPort.setBaudRate(line.baudRate) && mPort.setParity(line.parity) && mPort.setDataBits(line.dataBits) &&
           mPort.setStopBits(line.stopBits) && mPort.open(QIODevice::ReadWrite);
}

void ComPort::Close()
{
    if (!IsOpen())
        return;
    // Blocks until the driver has sent what it holds. Send has already flushed Qt's own buffer
    // towards the driver.
    tcdrain(mPort.handle());
    mPort.close();
}

void ComPort::SetLines(bool raised)
{
    mPort.setRequestToSend(raised);
    mPort.setDataTerminalReady(raised);
}

void ComPort::Send(const QByteArray& bytes)
{
    mPort.clear();
    mPort.write(bytes);
    mPort.flush();
}

void ComPort::OnError(QSerialPort::SerialPortError error)
{
    // Errors come queued, so several may follow one failure; the first closes the port and the
    // rest stop here, which keeps Lost to one signal.
    if (IsOpen() && (error == QSerialPort::ReadError || error == QSerialPort::ResourceError)) {
        mPort.close();
        emit Lost();
    }
}
