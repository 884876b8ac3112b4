#pragma once

// The serial line to the directly driven terminals: the few members of the
// old serial control (port 1 to 4, a settings text such as "19200,E,8,1",
// open, close, write, read what has arrived) over QSerialPort. Port n is the
// device a setting names (by default /dev/ttyS0 to /dev/ttyS3); a device name
// given outright (a test's pseudo-terminal) takes its place.

#include "common/util.h"

#include <QByteArray>
#include <QSerialPort>
#include <QString>

namespace pdks {

// The settings text's parts: baud rate, parity letter, data bits, stop bits.
struct LineSettings
{
    qint32 baud = 9600;
    QChar parity = QLatin1Char('N'); // N, E, O, M or S
    int dataBits = 8;                // 4 to 8
    double stopBits = 1;             // 1, 1.5 or 2
    // "19200,E,8,1"
    QString text() const;
    // Bits the line carries for one byte: the start bit, the data bits, the
    // parity bit and the stop bits (11 for 8E1).
    double bitsPerCharacter() const;
    // Milliseconds the line needs to carry so many bytes, rounded up.
    qint64 msFor(qint64 bytes) const;
    // False when the text is not four such parts.
    static bool parse(const QString &text, LineSettings *out);
};

class SerialLine
{
public:
    // Error numbers as the old control gave them; dialogues show them.
    enum ErrorNumber : int {
        NoError = 0,
        ErrBadSettings = 380,
        ErrBadPort = 8002,
        ErrPortOpen = 8005, // already open, or held by another program
        ErrOpenFailed = 8010,
        ErrIo = 8020,
        ErrLineLost = 8021, // the device went away while open
    };

    SerialLine();
    ~SerialLine();
    SerialLine(const SerialLine &) = delete;
    SerialLine &operator=(const SerialLine &) = delete;

    // Port 1 to 4; the device comes from the setting of that port.
    void setCommPort(int port);
    void setDeviceName(const QString &device);
    QString deviceName() const;
    // False (with the error set) when the text is malformed.
    bool setSettings(const QString &text);
    QString settings() const { return m_settings.text(); }
    const LineSettings &lineSettings() const { return m_settings; }

    // False when the port cannot be opened; error() and message() tell why.
    bool open();
    void close();
    bool isOpen() const;
    // True once the device went away while open (a USB adapter pulled out,
    // the far end of a pseudo-terminal closed): the port has been closed and
    // nothing more can be sent or read until it is opened again.
    bool lost() const { return m_lost; }

    // Writes the bytes as they are (0 to 255) and waits until they have left.
    bool write(const QByteArray &bytes);
    // A text of single-byte characters.
    bool writeText(const QString &text) { return write(text.toLatin1()); }
    // The number of bytes that have arrived and wait to be read.
    qint64 bytesWaiting();
    // Takes everything that has arrived.
    QByteArray readAll();
    QString readText() { return QString::fromLatin1(readAll()); }

    int error() const { return m_error; }
    // The Turkish message for the last failure, ready to show.
    UserMessage message() const { return m_message; }

    // The texts of the port-in-use failure.
    static UserMessage portInUseMessage();

private:
    bool fail(int number, const UserMessage &m);
    bool failLost();
    void pullArrived();
    void portFailed(QSerialPort::SerialPortError e);

    QSerialPort m_port;
    int m_commPort = 1;
    QString m_device; // empty: from the port's setting
    LineSettings m_settings;
    int m_error = NoError;
    UserMessage m_message;
    bool m_lost = false;
};

} // namespace pdks
