#pragma once

// A pseudo-terminal pair standing for a serial device: the program opens the
// slave by its name as it would open /dev/ttyS0, the test (or a terminal
// simulator) reads and writes the master side.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <atomic>
#include <termios.h>

class QSocketNotifier;

namespace pdks::test {

class PtyPair : public QObject
{
    Q_OBJECT
public:
    PtyPair();
    ~PtyPair() override;
    bool isValid() const { return m_master >= 0; }
    // The device name to hand to the program ("/dev/pts/N").
    QString slaveName() const { return m_slaveName; }
    int masterFd() const { return m_master; }

    // Writes to the program's side of the line.
    bool send(const QByteArray &bytes);
    // Reads what the program wrote, waiting until `count` bytes arrived or the
    // time is up; returns what came.
    QByteArray receive(int count, int timeoutMs = 2000);
    // What the program has written so far, without waiting.
    QByteArray receiveAvailable();

    // The line settings as the program left them on the device.
    termios slaveSettings() const;

    // From now on, bytes the program writes are delivered through received()
    // while the event loop runs (for simulators that answer on their own).
    void listen();

    // Closes the test's end for good, as a pulled-out adapter or a terminal
    // program that quits does: the program's end is hung up and its device
    // name goes away. Called by whoever reads the master side.
    void hangUp();

signals:
    void received(const QByteArray &bytes);

private:
    std::atomic<int> m_master{-1};
    int m_slave = -1; // kept open so the line stays up between opens
    QString m_slaveName;
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace pdks::test
