/*
 * Tests SerialLine, the serial port wrapper used by the terminals. A settings text of speed,
 * parity, data bits and stop bits is checked and normalised by setSettings, and is applied only
 * when open() sets up the device. Most tests run against a pseudo-terminal pair, so bytes written
 * by the line can be read at the other end and vice versa, and so the far end can hang up. Each
 * failure sets an error code from SerialLine together with a Turkish UserMessage; the tests check
 * these for bad settings, unknown ports, a port already in use and a line lost while open.
 */
#include "common/settings.h"
#include "ptypair.h"
#include "support/testenv.h"
#include "terminals/serialline.h"
#include "testenv.h"

using namespace pdks;

class tst_serialline : public QObject
{
    Q_OBJECT

private slots:
    void settingsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("normal");
        QTest::newRow("defaults") << QStringLiteral("19200,E,8,1") << true
                                  << QStringLiteral("19200,E,8,1");
        QTest::newRow("blanks and small letter")
            << QStringLiteral(" 9600, n ,7, 2") << true << QStringLiteral("9600,N,7,2");
        // 1.5 stop bits and 5 data bits are accepted and kept as written.
        QTest::newRow("one and a half stop bits")
            << QStringLiteral("110,E,5,1.5") << true << QStringLiteral("110,E,5,1.5");
        // Exactly four comma-separated parts are required.
        QTest::newRow("three parts") << QStringLiteral("9600,N,8") << false << QString();
        QTest::newRow("letters for speed") << QStringLiteral("abc,N,8,1") << false << QString();
        QTest::newRow("negative speed") << QStringLiteral("-9600,N,8,1") << false << QString();
        QTest::newRow("parity X") << QStringLiteral("9600,X,8,1") << false << QString();
        // More than eight data bits is refused already by the text check.
        QTest::newRow("9 data bits") << QStringLiteral("9600,N,9,1") << false << QString();
        QTest::newRow("3 stop bits") << QStringLiteral("9600,N,8,3") << false << QString();
        QTest::newRow("empty") << QString() << false << QString();
    }

    void settingsText()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QString, normal);
        SerialLine line;
        QCOMPARE(line.setSettings(text), ok);
        // The normal form trims blanks and upper-cases the parity letter, as in the second row.
        if (ok) {
            QCOMPARE(line.settings(), normal);
            QCOMPARE(line.error(), int(SerialLine::NoError));
        } else {
            QCOMPARE(line.error(), int(SerialLine::ErrBadSettings));
            QVERIFY(line.message().text.startsWith(QStringLiteral("İletişim ayarları geçersiz")));
        }
    }

    void portMapping()
    {
        test::DataDir dir;
        SerialLine line;
        // Ports 1 to 4 map to /dev/ttyS0 to /dev/ttyS3 by default.
        for (int n = 1; n <= 4; ++n) {
            line.setCommPort(n);
            QCOMPARE(line.deviceName(), QStringLiteral("/dev/ttyS%1").arg(n - 1));
        }
        // A configured device replaces the default for that port number.
        Settings::setSerialDevice(2, QStringLiteral("/dev/ttyUSB0"));
        line.setCommPort(2);
        QCOMPARE(line.deviceName(), QStringLiteral("/dev/ttyUSB0"));
        // Puts port 2 back to its default name.
        Settings::setSerialDevice(2, QStringLiteral("/dev/ttyS1"));
        // Port 5 has no device here, so the name is empty and open() fails with ErrBadPort.
        line.setCommPort(5);
        QVERIFY(line.deviceName().isEmpty());
        QVERIFY(!line.open());
        QCOMPARE(line.error(), int(SerialLine::ErrBadPort));
    }

    void settingsApplied_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("speed");
        QTest::addColumn<bool>("twoStop");
        // The expected speed is the termios constant, compared with what the slave reports after
        // open().
        QTest::newRow("19200,E,8,1") << QStringLiteral("19200,E,8,1") << int(B19200) << false;
        QTest::newRow("9600,N,7,2") << QStringLiteral("9600,N,7,2") << int(B9600) << true;
        QTest::newRow("57600,N,8,1") << QStringLiteral("57600,N,8,1") << int(B57600) << false;
    }

    void settingsApplied()
    {
        QFETCH(QString, text);
        QFETCH(int, speed);
        QFETCH(bool, twoStop);
        test::PtyPair pty;
        QVERIFY(pty.isValid());
        SerialLine line;
        line.setDeviceName(pty.slaveName());
        QVERIFY(line.setSettings(text));
        // DTR, parity and data bits are refused by a pseudo-terminal: not fatal.
        QVERIFY2(line.open(), qPrintable(line.message().text));
        const termios t = pty.slaveSettings();
        // Speed and stop bits are read back from the device to show that open() applied them.
        QCOMPARE(int(cfgetospeed(&t)), speed);
        QCOMPARE(bool(t.c_cflag & CSTOPB), twoStop);
        // A pseudo-terminal holds eight bits without parity whatever is asked.
        QVERIFY(!(t.c_cflag & PARENB));
        QCOMPARE(int(t.c_cflag & CSIZE), int(CS8));
        line.close();
        QVERIFY(!line.isOpen());
    }

    void bytesBothWays()
    {
        test::PtyPair pty;
        SerialLine line;
        line.setDeviceName(pty.slaveName());
        QVERIFY(line.setSettings(QStringLiteral("19200,E,8,1")));
        QVERIFY(line.open());

        QByteArray all;
        // All 256 byte values, so any translation of line ends or control bytes would show.
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        QVERIFY(line.write(all));
        QCOMPARE(pty.receive(all.size()), all);

        QVERIFY(line.writeText(QStringLiteral("\x02N\r\n")));
        QCOMPARE(pty.receive(4), QByteArray("\x02N\r\n"));

        // Nothing has been sent yet, so nothing may be waiting.
        QCOMPARE(line.bytesWaiting(), 0);
        QVERIFY(pty.send(all));
        // Data arrives through the event loop, so the count is polled for up to two seconds.
        QTRY_COMPARE_WITH_TIMEOUT(line.bytesWaiting(), qint64(all.size()), 2000);
        QCOMPARE(line.readAll(), all);
        QCOMPARE(line.bytesWaiting(), 0);
        QVERIFY(line.readAll().isEmpty());

        // A text of single-byte characters, as the dialogues speak.
        QVERIFY(pty.send(QByteArray("%\x08"
                                    "A$",
                                    4)));
        QTRY_COMPARE_WITH_TIMEOUT(line.bytesWaiting(), qint64(4), 2000);
        // The literal is split so the 'A' is not read as part of the preceding hex escape;
        // readText decodes each byte as one Latin-1 character.
        QCOMPARE(line.readText(), QString::fromLatin1("%\x08"
                                                      "A$",
                                                      4));
    }

    void portInUse()
    {
        test::PtyPair pty;
        SerialLine first, second;
        first.setDeviceName(pty.slaveName());
        second.setDeviceName(pty.slaveName());
        QVERIFY(first.open());

        // A second open() on the same object fails instead of reopening.
        QVERIFY(!first.open()); // already open
        QCOMPARE(first.error(), int(SerialLine::ErrPortOpen));

        // The first line holds the device for itself, so another SerialLine cannot open it.
        QVERIFY(!second.open()); // held by another user of the device
        QCOMPARE(second.error(), int(SerialLine::ErrPortOpen));
        const UserMessage m = second.message();
        QCOMPARE(m.title, QStringLiteral("İletişim noktası kullanımda"));
        QCOMPARE(m.text, QStringLiteral("Seçmiş olduğunuz iletişim noktası zaten açık yada başka "
                                        "bir \nprogram tarafından kullanılmakta.Lütfen iletişim "
                                        "ayarlarını kontrol edip\ntekrar deneyiniz."));

        first.close();
        // Once the first closes, the device can be opened again.
        QVERIFY2(second.open(), qPrintable(second.message().text));
    }

    void farEndGone_data()
    {
        QTest::addColumn<QString>("noticedBy");
        // Each row notices the hang-up by a different path; all must end in the same closed, lost
        // state.
        QTest::newRow("the event loop") << QStringLiteral("events");
        QTest::newRow("a write") << QStringLiteral("write");
        QTest::newRow("asking what waits") << QStringLiteral("waiting");
    }

    void farEndGone()
    {
        // The device goes away while open: the port is closed at once (left
        // open, it would spin on a read notice that never ends), and what is
        // told is no leftover system error text.
        QFETCH(QString, noticedBy);
        test::PtyPair pty;
        if (!pty.isValid())
            QSKIP("no pseudo-terminal can be opened here");
        SerialLine line;
        line.setDeviceName(pty.slaveName());
        QVERIFY(line.open());
        // The five bytes are read off first, so nothing from before the hang-up is still buffered
        // when the port is checked.
        QVERIFY(pty.send("GA000"));
        QTRY_COMPARE_WITH_TIMEOUT(line.bytesWaiting(), qint64(5), 2000);
        line.readAll();
        pty.hangUp();
        if (noticedBy == QLatin1String("events"))
            QTRY_VERIFY_WITH_TIMEOUT(!line.isOpen(), 2000);
        else if (noticedBy == QLatin1String("write"))
            QVERIFY(!line.write("\x02N\r\n"));
        else
            QCOMPARE(line.bytesWaiting(), 0);
        // Whichever path noticed it, the port is closed and marked lost.
        QVERIFY(!line.isOpen());
        QVERIFY(line.lost());

        // Every later use fails with ErrLineLost, and the message names the device.
        QVERIFY(!line.write("\x02N\r\n"));
        QCOMPARE(line.error(), int(SerialLine::ErrLineLost));
        QCOMPARE(line.message().text,
                 QStringLiteral("İletişim noktasıyla bağlantı kesildi: ") + pty.slaveName());
        QCOMPARE(line.bytesWaiting(), 0);
        QVERIFY(line.readAll().isEmpty());

        // Opened again, the device is gone and says so.
        QVERIFY(!line.open());
        // The pseudo-terminal is gone, so a reopen reports ErrBadPort and lost() is cleared.
        QCOMPARE(line.error(), int(SerialLine::ErrBadPort));
        QVERIFY(!line.lost());
    }

    void cannotOpen()
    {
        test::DataDir dir;
        SerialLine line;
        // A path inside the test directory that does not exist.
        line.setDeviceName(dir.file(QStringLiteral("yok")));
        QVERIFY(!line.open());
        QCOMPARE(line.error(), int(SerialLine::ErrBadPort));
        QCOMPARE(line.message().text,
                 QStringLiteral("İletişim noktası bulunamadı: ") + dir.file(QStringLiteral("yok")));
        // A line that failed to open refuses writes and reports nothing waiting.
        QVERIFY(!line.write("x"));
        QCOMPARE(line.bytesWaiting(), 0);

        test::PtyPair pty;
        line.setDeviceName(pty.slaveName());
        // The text check accepts four data bits; only open() refuses them.
        QVERIFY(line.setSettings(QStringLiteral("9600,N,4,1")));
        QVERIFY(!line.open()); // four data bits: the system has none
        QCOMPARE(line.error(), int(SerialLine::ErrBadSettings));
        QVERIFY(!line.isOpen());
    }
};

PDKS_GUILESS_TEST_MAIN(tst_serialline)
#include "tst_serialline.moc"
