/*
 * Wraps a QSerialPort behind a small open, write and read surface that reports each failure as an
 * error number and a ready-to-show message rather than throwing. Settings text is parsed into
 * LineSettings, which open() later maps onto QSerialPort's enums; the device is either a name
 * given outright or the setting for port 1 to 4. An errorOccurred handler connected in the
 * constructor closes the port on resource, read or write errors and sets m_lost, which write()
 * checks both before and after sending. Reads first drain what the device holds without blocking,
 * so callers polling between their own pauses see bytes even when no event loop has run.
 */
#include "terminals/serialline.h"

#include "common/settings.h"

#include <QFileInfo>
#include <cmath>

namespace pdks {

QString LineSettings::text() const
{
    // Only exactly 1.5 is printed with a fraction; 1 and 2 go through int, so 19200, E, 8, 1
    // becomes "19200,E,8,1".
    const QString stop = stopBits == 1.5 ? QStringLiteral("1.5") : QString::number(int(stopBits));
    return QStringLiteral("%1,%2,%3,%4").arg(baud).arg(parity).arg(dataBits).arg(stop);
}

double LineSettings::bitsPerCharacter() const
{
    // Returns a double because of 1.5 stop bits: 8N1 gives 1+8+0+1 = 10, 8E1 gives 11, and 7E1.5
    // gives 1+7+1+1.5 = 10.5.
    return 1 + dataBits + (parity == QLatin1Char('N') ? 0 : 1) + stopBits;
}

qint64 LineSettings::msFor(qint64 bytes) const
{
    if (baud <= 0 || bytes <= 0)
        return 0;
    // Example: 100 bytes at 9600 baud 8N1 is 100*10*1000/9600 = 104.17, rounded up to 105 ms. The
    // guard above keeps a zero baud from dividing by zero.
    return qint64(std::ceil(double(bytes) * bitsPerCharacter() * 1000.0 / double(baud)));
}

bool LineSettings::parse(const QString &text, LineSettings *out)
{
    // A trailing comma or a missing part changes the count, so "9600,N,8" and "9600,N,8,1," are
    // both refused. *out is written only after every part has passed.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return false;
    LineSettings s;
    bool ok = false;
    s.baud = parts[0].trimmed().toInt(&ok);
    if (!ok || s.baud <= 0)
        return false;
    const QString p = parts[1].trimmed().toUpper();
    // The size check matters because contains() also matches substrings such as "NE" and the empty
    // text. Lower-case letters are accepted through toUpper().
    if (p.size() != 1 || !QStringLiteral("NEOMS").contains(p))
        return false;
    s.parity = p.at(0);
    s.dataBits = parts[2].trimmed().toInt(&ok);
    // Four data bits pass here, but open() refuses anything below five.
    if (!ok || s.dataBits < 4 || s.dataBits > 8)
        return false;
    const QString stop = parts[3].trimmed();
    // Stop bits are matched as exact text, so "1.0" or "2.0" is refused.
    if (stop == QLatin1String("1"))
        s.stopBits = 1;
    else if (stop == QLatin1String("1.5"))
        s.stopBits = 1.5;
    else if (stop == QLatin1String("2"))
        s.stopBits = 2;
    else
        return false;
    *out = s;
    return true;
}

SerialLine::SerialLine()
{
    // Using m_port as the context object ties the connection's life to the port, which is
    // destroyed together with this object.
    QObject::connect(&m_port, &QSerialPort::errorOccurred, &m_port,
                     [this](QSerialPort::SerialPortError e) { portFailed(e); });
}

void SerialLine::portFailed(QSerialPort::SerialPortError e)
{
    // A device that has gone stays readable with nothing to read: left open,
    // its read notice fires without end and the program spins. Its error text
    // is whatever the last system call left behind, so it is never shown.
    if (e != QSerialPort::ResourceError && e != QSerialPort::ReadError &&
        e != QSerialPort::WriteError)
        return;
    // Errors reported after the port has already been closed are ignored, so m_lost is set only
    // for a port that was open.
    if (!m_port.isOpen())
        return;
    m_lost = true;
    m_port.close();
    // The error is cleared so the left-over error does not stay on the closed port.
    m_port.clearError();
}

SerialLine::~SerialLine()
{
    close();
}

UserMessage SerialLine::portInUseMessage()
{
    // Returned both when this object already holds the port open and when the system refuses the
    // open with a permission or open error.
    return {QStringLiteral("Seçmiş olduğunuz iletişim noktası zaten açık yada başka bir \n"
                           "program tarafından kullanılmakta.Lütfen iletişim ayarlarını kontrol "
                           "edip\ntekrar deneyiniz."),
            QStringLiteral("İletişim noktası kullanımda"), UserMessage::Information};
}

void SerialLine::setCommPort(int port)
{
    m_commPort = port;
}

void SerialLine::setDeviceName(const QString &device)
{
    m_device = device;
}

QString SerialLine::deviceName() const
{
    // An explicit device name wins over the port number. A port outside 1 to 4 gives the empty
    // text, which open() reports as ErrBadPort.
    if (!m_device.isEmpty())
        return m_device;
    if (m_commPort < 1 || m_commPort > 4)
        return QString();
    return Settings::serialDevice(m_commPort);
}

bool SerialLine::setSettings(const QString &text)
{
    LineSettings s;
    // On a malformed text m_settings keeps its earlier value.
    if (!LineSettings::parse(text, &s))
        return fail(ErrBadSettings, {QStringLiteral("İletişim ayarları geçersiz: \"%1\"").arg(text),
                                     QStringLiteral("Hata"), UserMessage::Critical});
    m_settings = s;
    m_error = NoError;
    return true;
}

// Always false, so callers can write return fail(...).
bool SerialLine::fail(int number, const UserMessage &m)
{
    m_error = number;
    m_message = m;
    return false;
}

bool SerialLine::failLost()
{
    return fail(ErrLineLost,
                {QStringLiteral("İletişim noktasıyla bağlantı kesildi: %1").arg(deviceName()),
                 QStringLiteral("Hata"), UserMessage::Critical});
}

bool SerialLine::open()
{
    m_error = NoError;
    m_lost = false;
    // A second open() is reported as port in use rather than reopening the port. m_lost has
    // already been cleared above.
    if (m_port.isOpen())
        return fail(ErrPortOpen, portInUseMessage());
    const QString device = deviceName();
    if (device.isEmpty())
        return fail(ErrBadPort,
                    {QStringLiteral("Geçersiz iletişim noktası: COM %1").arg(m_commPort),
                     QStringLiteral("Hata"), UserMessage::Critical});
    // Checked before the port is touched, so there is nothing to close on this refusal.
    if (m_settings.dataBits < 5)
        return fail(ErrBadSettings,
                    {QStringLiteral("%1 veri biti bu sistemde desteklenmiyor. Lütfen iletişim "
                                    "ayarlarını kontrol edip tekrar deneyiniz.")
                         .arg(m_settings.dataBits),
                     QStringLiteral("Hata"), UserMessage::Critical});

    m_port.setPortName(device);
    if (!m_port.open(QIODevice::ReadWrite)) {
        // The error and its text are taken before clearError(), which would otherwise wipe them.
        const QSerialPort::SerialPortError e = m_port.error();
        const QString reason = m_port.errorString();
        m_port.clearError();
        // A device file that does not exist counts as not found, whatever error the system
        // reported.
        if (e == QSerialPort::DeviceNotFoundError || !QFileInfo::exists(device))
            return fail(ErrBadPort, {QStringLiteral("İletişim noktası bulunamadı: %1").arg(device),
                                     QStringLiteral("Hata"), UserMessage::Critical});
        if (e == QSerialPort::PermissionError || e == QSerialPort::OpenError)
            return fail(ErrPortOpen, portInUseMessage());
        return fail(ErrOpenFailed,
                    {QStringLiteral("İletişim noktası açılamadı: %1\n%2").arg(device, reason),
                     QStringLiteral("Hata"), UserMessage::Critical});
    }

    // The order matches the letters "NEOMS", so indexOf gives the entry: 'O' gives 2, which is
    // OddParity.
    static const QSerialPort::Parity parities[] = {QSerialPort::NoParity, QSerialPort::EvenParity,
                                                   QSerialPort::OddParity, QSerialPort::MarkParity,
                                                   QSerialPort::SpaceParity};
    const int parityIndex = int(QStringLiteral("NEOMS").indexOf(m_settings.parity));
    // Any value other than 2 or 1.5 maps to one stop bit.
    const QSerialPort::StopBits stop = m_settings.stopBits == 2     ? QSerialPort::TwoStop
                                       : m_settings.stopBits == 1.5 ? QSerialPort::OneAndHalfStop
                                                                    : QSerialPort::OneStop;
    // A pseudo-terminal (a test's line, a terminal simulator) always carries
    // eight bits without parity and refuses other frames; the bytes pass all
    // the same, so only a real device must take the frame.
    const bool pseudo =
        QFileInfo(device).canonicalFilePath().startsWith(QLatin1String("/dev/pts/"));
    // Only the parity and data-bit calls are wrapped. Refused baud, stop-bit or flow-control
    // settings still fail on a pseudo-terminal.
    const auto frame = [&](bool ok) {
        if (!ok && pseudo) {
            m_port.clearError();
            return true;
        }
        return ok;
    };
    // The && chain stops at the first refused setting, so errorString() below describes that one.
    const bool applied =
        m_port.setBaudRate(m_settings.baud) && frame(m_port.setParity(parities[parityIndex])) &&
        frame(m_port.setDataBits(QSerialPort::DataBits(m_settings.dataBits))) &&
        m_port.setStopBits(stop) && m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (!applied) {
        const QString reason = m_port.errorString();
        // The port is closed so it is not left open half configured.
        m_port.close();
        return fail(ErrBadSettings, {QStringLiteral("İletişim ayarları uygulanamadı: %1\n%2")
                                         .arg(m_settings.text(), reason),
                                     QStringLiteral("Hata"), UserMessage::Critical});
    }
    // The old control raised DTR on opening. A pseudo-terminal has no modem
    // lines and refuses the call; that is no reason to stop.
    if (!m_port.setDataTerminalReady(true))
        m_port.clearError();
    // Discards both buffers, so bytes left over from before the open are not read as replies.
    m_port.clear();
    return true;
}

void SerialLine::close()
{
    // Closing does not reset m_lost, so lost() stays true until the next open().
    if (m_port.isOpen())
        m_port.close();
}

bool SerialLine::isOpen() const
{
    return m_port.isOpen();
}

bool SerialLine::write(const QByteArray &bytes)
{
    m_error = NoError;
    // Checked before the open state, so after a loss the caller gets ErrLineLost and not the
    // not-open error.
    if (m_lost)
        return failLost();
    if (!m_port.isOpen())
        return fail(ErrIo, {QStringLiteral("İletişim noktası açık değil."), QStringLiteral("Hata"),
                            UserMessage::Critical});
    // If portFailed ran during the write, the port is already closed and m_lost is set, so the
    // loss is reported instead of an error text.
    const auto failed = [this] {
        if (m_lost)
            return failLost();
        const QString reason = m_port.errorString();
        m_port.clearError();
        return fail(ErrIo, {QStringLiteral("İletişim noktasına yazılamadı: ") + reason,
                            QStringLiteral("Hata"), UserMessage::Critical});
    };
    // A short write counts as a failure.
    if (m_port.write(bytes) != bytes.size())
        return failed();
    // Each wait has its own 2000 ms limit, not a total. The loop also ends when portFailed closes
    // the port mid-wait.
    while (m_port.isOpen() && m_port.bytesToWrite() > 0) {
        if (!m_port.waitForBytesWritten(2000))
            return failed();
    }
    // The device may have gone while the bytes were on their way.
    return m_lost ? failLost() : true;
}

void SerialLine::pullArrived()
{
    // Bytes reach the port's buffer through the event loop; a dialogue that
    // asks between its own pauses gets what the device holds as well.
    if (!m_port.isOpen())
        return;
    // A zero timeout never blocks on an idle line. Each pass pulls what is pending until nothing
    // more is ready.
    while (m_port.waitForReadyRead(0)) {
    }
    // The timeout that ends the loop is an expected outcome, so it is cleared rather than left
    // looking like a failure.
    if (m_port.error() == QSerialPort::TimeoutError)
        m_port.clearError();
}

qint64 SerialLine::bytesWaiting()
{
    pullArrived();
    // Open is checked again because portFailed may have closed the port during pullArrived. A
    // closed port gives 0.
    return m_port.isOpen() ? m_port.bytesAvailable() : 0;
}

QByteArray SerialLine::readAll()
{
    pullArrived();
    // As in bytesWaiting, a port closed during the pull gives an empty array.
    return m_port.isOpen() ? m_port.readAll() : QByteArray();
}

} // namespace pdks
