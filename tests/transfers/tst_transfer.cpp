// Figures in the format strings of the payroll packages' layouts, and the
// one rule for a figure wider than its field.

#include "support/testenv.h"

#include "transfers/transfer.h"

#include <QTest>

using namespace pdks;

// Runs without a GUI: these cases only format text and collect field names.
class tst_transfer : public QObject
{
    Q_OBJECT

private slots:
    void figure_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");

        // Each row turns Latin-1 literals into the value, format pattern and expected text.
        auto row = [](const char *name, double v, const char *pattern, const char *text) {
            QTest::newRow(name) << v << QString::fromLatin1(pattern) << QString::fromLatin1(text);
        };
        // '#' is an optional digit and '0' a required one, so "##00" pads 5 to "05" but leaves 123
        // whole.
        row("##00 one digit", 5, "##00", "05");
        row("##00 three digits", 123, "##00", "123");
        row("##00 negative", -3, "##00", "-03");
        // Halves round away from zero: 1.5 gives "02" and, in the last row, -2.5 gives "-03".
        row("##00 half rounds up", 1.5, "##00", "02");
        row("##00 below half", 1.49, "##00", "01");
        row("###000", 28, "###000", "028");
        row("####0000", 6000, "####0000", "6000");
        row("nine digits", 123, "#########000000000", "000000123");
        // A figure with more digits than the pattern is written in full, never cut.
        row("ten digits in nine", 1234567890, "#########000000000", "1234567890");
        row("fifteen digits", 123456789012345, "#####00000", "123456789012345");
        row("large half", 1234567890.5, "##00", "1234567891");
        // The decimal separator is a comma: 90 minutes is 1.5 hours, written "1,5".
        row("####0.0 90 min", 90.0 / 60, "####0.0", "1,5");
        row("####0.0 none", 0, "####0.0", "0,0");
        row("####0.0 599 min", 599.0 / 60, "####0.0", "10,0");
        // 9 minutes is 0.15 hours; the expected "0,2" requires it to round as a half even though
        // the division gives a double just under 0.15.
        row("####0.0 9 min is a half", 9.0 / 60, "####0.0", "0,2");
        row("####0.0 large", 60000.0 / 60, "####0.0", "1000,0");
        // Without a required integer digit, 0.5 is written ",5" with no leading zero.
        row("####.0 30 min", 30.0 / 60, "####.0", ",5");
        row("####.0 none", 0, "####.0", ",0");
        row("####.0 90 min", 90.0 / 60, "####.0", "1,5");
        row("###.#0 90 min", 90.0 / 60, "###.#0", "1,50");
        // Two decimals here: 100 / 60 = 1.666… rounds to "1,67".
        row("###.#0 100 min", 100.0 / 60, "###.#0", "1,67");
        row("negative half away from zero", -2.5, "##00", "-03");
    }
    void figure()
    {
        QFETCH(double, value);
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QCOMPARE(formatFigure(value, pattern), text);
    }

    void note()
    {
        // No names gives an empty note; otherwise two newlines, the heading and one name per line.
        QCOMPARE(leftOutNote(QStringLiteral("Sığmayan:"), {}), QString());
        QCOMPARE(
            leftOutNote(QStringLiteral("Sığmayan:"), {QStringLiteral("A"), QStringLiteral("B")}),
            QStringLiteral("\n\nSığmayan:\nA\nB"));
    }

    // A figure wider than its field is written whole and named.
    void fit()
    {
        FieldNotes n;
        // fit returns the text unchanged when it fits; an empty text stays empty and is not
        // recorded.
        QCOMPARE(n.fit("12", 2, QStringLiteral("A")), QByteArray("12"));
        QCOMPARE(n.fit("", 2, QStringLiteral("A")), QByteArray());
        QVERIFY(n.wider.isEmpty());
        // "-01" is three characters in a width of two, so it is kept whole and its name goes to
        // wider; "10000,0" is seven in six.
        QCOMPARE(n.fit("-01", 2, QStringLiteral("B")), QByteArray("-01"));
        QCOMPARE(n.fit("10000,0", 6, QStringLiteral("C")), QByteArray("10000,0"));
        QCOMPARE(n.wider, (QStringList{QStringLiteral("B"), QStringLiteral("C")}));
        // fit only ever records into wider, never into shortened.
        QVERIFY(n.shortened.isEmpty());
    }

    // The end message names the figures written wider first, then the values cut,
    // each with the file they belong to when given.
    void leftOutList()
    {
        SelectedPerson p;
        p.ADSOYAD = QStringLiteral("ALİ KAYA");
        p.SICILNO = 123;
        UnfitFields l;
        QVERIFY(l.isEmpty());
        QCOMPARE(l.note(), QString());
        FieldNotes n;
        n.wider << QStringLiteral("Fazla Mesai 1");
        n.shortened << QStringLiteral("SSK numarası");
        // The second add prefixes each name with the given file; adding empty notes contributes no
        // line.
        l.add(p, n);
        l.add(p, n, QStringLiteral("MESAI.PRN"));
        l.add(p, FieldNotes{});
        QVERIFY(!l.isEmpty());
        // Each line is "ADSOYAD (SICILNO): ", then the file if given, then the field name; the
        // wider section comes before the shortened one, separated by a blank line.
        QCOMPARE(l.note(),
                 QStringLiteral("\n\nAlanına sığmadığı için alanından geniş yazılan değerler:\n"
                                "ALİ KAYA (123): Fazla Mesai 1\n"
                                "ALİ KAYA (123): MESAI.PRN Fazla Mesai 1\n\n"
                                "Alanına sığmadığı için kısaltılarak yazılan değerler:\n"
                                "ALİ KAYA (123): SSK numarası\n"
                                "ALİ KAYA (123): MESAI.PRN SSK numarası"));
        l.clear();
        QVERIFY(l.isEmpty());
    }
};

PDKS_GUILESS_TEST_MAIN(tst_transfer)
#include "tst_transfer.moc"
