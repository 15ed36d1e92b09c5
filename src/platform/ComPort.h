// The serial ports COM1 to COM4. They are /dev/ttyS0 to /dev/ttyS3, unless win.ini names other devices:
//
//     [ports]
//     COM1=/dev/ttyUSB0
#pragma once

#include <QSerialPort>

struct LineSettings
{
    int port = 1; ///< the number after "COM"
    int baudRate = 1200;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;

    QString PortName() const;
    /// "COM2:1200,n,8,1"
    QString DeviceText() const;
};

class ComPort : public QObject
{
    Q_OBJECT

public:
    ComPort();
    ~ComPort() override;

    /// False when there is no such device, it is in use, or it will not take the settings.
    bool Open(const LineSettings& line);
    bool IsOpen() const { return mPort.isOpen(); }
    /// Lets what was written go out first.
    void Close();

    /// Raises or lowers request-to-send and data-terminal-ready, where the device has them.
    void SetLines(bool raised);
    /// Drops whatever is still on its way in either direction, and sends `bytes`.
    void Send(const QByteArray& bytes);

signals:
    void Received(const QByteArray& bytes);
    /// The device has failed or was unplugged. The port is closed by now.
    void Lost();

private:
    void OnError(QSerialPort::SerialPortError error);

    QSerialPort mPort;
};
