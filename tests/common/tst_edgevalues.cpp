// Values that only damaged stored data can hold: each has a defined result,
// never a crash, an overflow or a hang.

#include "support/testenv.h"

#include "common/password.h"
#include "common/timefmt.h"
#include "engine/moment.h"
#include "shifts/groups.h"
#include "shifts/rounding.h"

#include <climits>
#include <limits>

using namespace pdks;

// Checks the text formatters, the minute parser, the rounding helper, the calendar start and the
// password check with values at or beyond the ends of their integer ranges, and compares each
// result with a fixed text or number. The data-driven slots pair a _data function, which declares
// named columns and adds rows, with a test function that fetches them, so each row runs as its own
// case. The password case builds its input from a fresh hash, so hashing and verifying must agree
// before the stored round count is replaced.
class tst_edgevalues : public QObject
{
    Q_OBJECT

private slots:
    void smallestMinutesAndSeconds()
    {
        // INT_MIN minutes is 35791394 hours and 8 minutes, since 35791394 × 60 = 2147483640 and
        // 2147483648 − 2147483640 = 8; INT_MAX leaves 7 the same way.
        QCOMPARE(SAATECEVIR(INT_MIN), QStringLiteral("-35791394:08"));
        QCOMPARE(SAATECEVIR(INT_MAX), QStringLiteral("35791394:07"));
        // The smallest qint64 number of seconds splits into 2562047788015215 hours plus 1808
        // seconds, which is 30 minutes and 8 seconds; the sign is written once, in front of the
        // whole text.
        QCOMPARE(durationText(std::numeric_limits<qint64>::min()),
                 QStringLiteral("-2562047788015215:30:08"));
        // Minus 61 seconds keeps its sign outside the padded fields: 0 hours, 1 minute and 1
        // second.
        QCOMPARE(durationText(-61), QStringLiteral("-00:01:01"));
    }

    // The texts stored for a day's times and durations, at their edges.
    void timeTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // One fixed moment feeds both the dotted day-first text and the ISO-style text, so those
        // two rows differ only in layout.
        const Moment noon = momentOf(QDateTime(QDate(2024, 3, 9), QTime(12, 5, 7)));
        QTest::newRow("zero") << durationText(0) << "00:00:00";
        QTest::newRow("under a minute") << durationText(59) << "00:00:59";
        QTest::newRow("negative") << durationText(-3599) << "-00:59:59";
        QTest::newRow("a day") << durationText(86400) << "24:00:00";
        // Hours are not capped at two digits: 360061 seconds is 100 hours, 1 minute and 1 second.
        QTest::newRow("three-digit hours") << durationText(360000 + 61) << "100:01:01";
        QTest::newRow("largest") << durationText(std::numeric_limits<qint64>::max())
                                 << "2562047788015215:30:07";
        QTest::newRow("moment") << momentText(noon) << "09.03.2024 12:05:07";
        QTest::newRow("iso moment") << isoMomentText(noon) << "2024-03-09 12:05:07";
        QTest::newRow("midnight") << momentText(
                                         momentOf(QDateTime(QDate(2024, 12, 31), QTime(0, 0))))
                                  << "31.12.2024 00:00:00";
        // Years below 1000 are zero-padded to four digits in both layouts.
        QTest::newRow("early year")
            << momentText(momentOf(QDateTime(QDate(987, 1, 2), QTime(23, 59, 59))))
            << "02.01.0987 23:59:59";
        QTest::newRow("early year iso")
            << isoMomentText(momentOf(QDateTime(QDate(45, 11, 20), QTime(1, 2, 3))))
            << "0045-11-20 01:02:03";
        // NO_MOMENT formats as an empty text rather than as a date.
        QTest::newRow("no moment") << momentText(NO_MOMENT) << "";
    }
    void timeTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    void minutesThatDoNotFit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("minutes");
        // 35791393 × 60 + 59 = 2147483639 still fits an int; the 35791395 hours of the next row
        // would need 2147483700, so they give -1.
        QTest::newRow("largest that fits") << "35791393:59" << 2147483639;
        QTest::newRow("overflows") << "35791395:00" << -1;
        QTest::newRow("far too many hours") << "99999999999:00" << -1;
        // 100 × 60 + 5 = 6005.
        QTest::newRow("ordinary") << "100:05" << 6005;
    }
    void minutesThatDoNotFit()
    {
        QFETCH(QString, text);
        QFETCH(int, minutes);
        QCOMPARE(minutesOf(text), minutes);
    }

    void roundingAtTheExtremes_data()
    {
        const qint64 max = std::numeric_limits<qint64>::max();
        const qint64 min = std::numeric_limits<qint64>::min();
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<qint64>("rounded");
        // The largest value is taken down to a multiple of 30, because any rounded result above it
        // cannot be represented.
        QTest::newRow("largest, up would overflow") << max << max - max % 30;
        QTest::newRow("smallest stays") << min << min;
        // With the same arguments, -47 goes to -60 just as 47 goes to 60: the sign is set aside
        // and only the size is rounded.
        QTest::newRow("negative by its size") << qint64(-47) << qint64(-60);
        QTest::newRow("ordinary") << qint64(47) << qint64(60);
    }
    void roundingAtTheExtremes()
    {
        QFETCH(qint64, minutes);
        QFETCH(qint64, rounded);
        // Every row passes the same arguments 15 and 30, so only the input varies from row to row.
        QCOMPARE(roundMinutes(minutes, 15, 30), rounded);
    }

    void previewOfTheLargestSample()
    {
        // The preview of the largest sample rounds within an int.
        QCOMPARE(roundingPreview(INT_MAX, 1, 1000),
                 std::optional<QString>(QStringLiteral("35791")));
    }

    void calendarOfTheFirstYear()
    {
        QVERIFY(!calendarStartDate(1).isValid());       // returns, no endless search
        QVERIFY(!calendarStartDate(INT_MIN).isValid()); // no year before the first
        // A year well inside the range gives a valid date that falls in the year before it.
        QCOMPARE(calendarStartDate(2027), QDate(2026, 9, 7));
    }

    // A stored round count out of range is refused as it stands; the time a
    // refusal takes is measured in bench_groups.
    void storedRoundCountOutOfRange_data()
    {
        QTest::addColumn<QString>("rounds");
        QTest::newRow("largest int") << "2147483647";
        // One row sits just above a million and others lie beyond an int, at zero, below zero or
        // outside numbers altogether; all of them go into the same field of the hash.
        QTest::newRow("one over the cap") << "1000001";
        QTest::newRow("beyond an int") << "99999999999";
        QTest::newRow("none") << "0";
        QTest::newRow("negative") << "-20000";
        QTest::newRow("not a number") << "çok";
    }
    void storedRoundCountOutOfRange()
    {
        QFETCH(QString, rounds);
        // The password's own hash with only the round count changed.
        QStringList stored = hashPassword(QStringLiteral("KOLYEN")).split(QLatin1Char('$'));
        // The unaltered hash must verify first, so a later failure can come only from the changed
        // round count.
        QVERIFY(verifyPassword(QStringLiteral("KOLYEN"), stored.join(QLatin1Char('$'))));
        // Field 1 of the '$'-separated hash is the one replaced by each row's text.
        stored[1] = rounds;
        // The altered text still has the shape of a hash, so the refusal below comes from checking
        // the round count and not from the format.
        QVERIFY(isPasswordHash(stored.join(QLatin1Char('$'))));
        QVERIFY(!verifyPassword(QStringLiteral("KOLYEN"), stored.join(QLatin1Char('$'))));
    }
};

// The .moc include supplies the Q_OBJECT code for a class declared inside this .cpp file.
PDKS_GUILESS_TEST_MAIN(tst_edgevalues)
#include "tst_edgevalues.moc"
