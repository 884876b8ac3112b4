/*
 * Tests HEX2DEC's 91-character digit alphabet and its two conversions: TABANACEVIR writes a number
 * in a given base, and ONLUGACEVIR reads digits back into a number. Both take a UserMessage that
 * stays blank on success and holds REFUSED_TEXT when the base is out of range. The data rows show
 * how the conversions really behave: rounding, float precision, and digits that read past the base
 * or are not found at all. A final loop checks that every byte value survives a hexadecimal round
 * trip.
 */
#include "terminals/hex2dec.h"
#include "testenv.h"

using namespace pdks;

class tst_hex2dec : public QObject
{
    Q_OBJECT

private slots:
    // Only a few positions are checked; 'a' at 65 puts 'z' at 90, which the base-91 rows below
    // depend on.
    void alphabet()
    {
        QCOMPARE(HEX2DEC::ALPHABET.size(), 91);
        QCOMPARE(HEX2DEC::ALPHABET.at(36), QLatin1Char('@'));
        QCOMPARE(HEX2DEC::ALPHABET.at(53), QLatin1Char('\\'));
        QCOMPARE(HEX2DEC::ALPHABET.at(62), QLatin1Char('-'));
        QCOMPARE(HEX2DEC::ALPHABET.at(64), QLatin1Char('"'));
        QCOMPARE(HEX2DEC::ALPHABET.at(65), QLatin1Char('a'));
    }

    void toBase_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<bool>("refused");
        QTest::newRow("255 hex") << 255.0 << 16 << QStringLiteral("FF") << false;
        QTest::newRow("10 hex, one digit") << 10.0 << 16 << QStringLiteral("A") << false;
        QTest::newRow("0") << 0.0 << 16 << QStringLiteral("0") << false;
        // 1000 = 10·91 + 90, so the digits are 'A' (value 10) and 'z' (value 90).
        QTest::newRow("1000 base 91") << 1000.0 << 91 << QStringLiteral("Az") << false;
        QTest::newRow("300 hex") << 300.0 << 16 << QStringLiteral("12C") << false;
        QTest::newRow("binary") << 5.0 << 2 << QStringLiteral("101") << false;
        // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
        QTest::newRow("half to even down") << 2.5 << 16 << QStringLiteral("2") << false;
        QTest::newRow("half to even up") << 3.5 << 16 << QStringLiteral("4") << false;
        // The value passes through single precision: 16777217 is not representable there and
        // becomes 2^24 = 16777216, which is 1000000 in hex.
        QTest::newRow("single precision") << 16777217.0 << 16 << QStringLiteral("1000000") << false;
        // Digit value 50 prints as '-', though position 62 holds '-' as well.
        QTest::newRow("minus digit in base 51") << 50.0 << 51 << QStringLiteral("-") << false;
        // A negative value gives an empty string but leaves the message blank; only a bad base is
        // refused.
        QTest::newRow("negative") << -5.0 << 16 << QString() << false;
        // -0.4 rounds to 0 before the sign is looked at, so it still yields a digit.
        QTest::newRow("small negative rounds to 0") << -0.4 << 16 << QStringLiteral("0") << false;
        // Bases above 91 or below 2 return an empty string and set the refusal text.
        QTest::newRow("base 92") << 255.0 << 92 << QString() << true;
        QTest::newRow("base 1") << 255.0 << 1 << QString() << true;
        QTest::newRow("base 0") << 255.0 << 0 << QString() << true;
        QTest::newRow("negative base") << 255.0 << -16 << QString() << true;
    }

    void toBase()
    {
        QFETCH(double, value);
        QFETCH(int, base);
        QFETCH(QString, digits);
        QFETCH(bool, refused);
        UserMessage m;
        QCOMPARE(HEX2DEC::TABANACEVIR(value, base, &m), digits);
        // Successful calls must leave the message text untouched; a refusal also marks it
        // Critical.
        QCOMPARE(m.text, refused ? HEX2DEC::REFUSED_TEXT : QString());
        if (refused)
            QCOMPARE(m.icon, UserMessage::Critical);
    }

    void fromBase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("base");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("refused");
        QTest::newRow("0012") << QStringLiteral("0012") << 16 << 18.0 << false;
        QTest::newRow("FF") << QStringLiteral("FF") << 16 << 255.0 << false;
        // 'f' sits at position 70 of the alphabet, so "ff" is 70·16 + 70 = 1190: digits are never
        // checked against the base.
        QTest::newRow("ff: small letters are other digits")
            << QStringLiteral("ff") << 16 << 1190.0 << false;
        QTest::newRow("45 as BCD") << QStringLiteral("45") << 16 << 69.0 << false;
        // A blank is not in the alphabet and counts as -1: 1·16 + (-1) = 15.
        QTest::newRow("blank counts -1") << QStringLiteral("1 ") << 16 << 15.0 << false;
        // 'G' is digit 16 and is read without complaint even in base 16.
        QTest::newRow("G is not refused") << QStringLiteral("G") << 16 << 16.0 << false;
        // '-' reads as 50, matching the base-51 row above.
        QTest::newRow("minus reads 50") << QStringLiteral("-") << 91 << 50.0 << false;
        QTest::newRow("FFFFFFFF") << QStringLiteral("FFFFFFFF") << 16 << 4294967295.0 << false;
        QTest::newRow("Az base 91") << QStringLiteral("Az") << 91 << 1000.0 << false;
        QTest::newRow("empty") << QString() << 16 << 0.0 << false;
        // A refused base returns 0 and sets the refusal text.
        QTest::newRow("base 92") << QStringLiteral("FF") << 92 << 0.0 << true;
        QTest::newRow("base 1") << QStringLiteral("FF") << 1 << 0.0 << true;
        QTest::newRow("base 0") << QStringLiteral("FF") << 0 << 0.0 << true;
    }

    void fromBase()
    {
        QFETCH(QString, text);
        QFETCH(int, base);
        QFETCH(double, value);
        QFETCH(bool, refused);
        UserMessage m;
        QCOMPARE(HEX2DEC::ONLUGACEVIR(text, base, &m), value);
        QCOMPARE(m.text, refused ? HEX2DEC::REFUSED_TEXT : QString());
    }

    void roundTrip()
    {
        // Uses the overloads without a message pointer; every value from 0 to 255 must come back
        // unchanged.
        for (int v = 0; v <= 255; ++v)
            QCOMPARE(HEX2DEC::ONLUGACEVIR(HEX2DEC::TABANACEVIR(v, 16), 16), double(v));
    }
};

PDKS_TEST_MAIN(tst_hex2dec)
#include "tst_hex2dec.moc"
