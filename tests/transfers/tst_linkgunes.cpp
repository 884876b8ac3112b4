// The Link Güneş transfer: its row's columns, whole runs read back field by
// field; the days to pay of both month transfers for persons hired or gone
// within 28-, 30- and 31-day periods; and what one transfer leaves of
// another's table.

#include "support/builders_transfers.h"

#include "common/globals.h"
#include "common/paths.h"
#include "common/schema.h"
#include "platform/textcodec.h"
#include "transfers/linkgunes.h"
#include "transfers/routines.h"
#include "transfers/transfer.h"

using namespace pdks;
using namespace pdks::test;

namespace {

// Wraps a transfer's title, given as UTF-8 bytes so titles with Turkish letters keep them, into
// criteria over the given dates; a sicil of 0 is passed through unchanged.
ReportCriteria criteria(const char *title, const QDate &start, const QDate &end, double sicil = 0)
{
    return transferCriteria(QString::fromUtf8(title), start, end, sicil);
}

// Defaults to the whole of April, and these tests use the default sicil of 0 for a run that yields
// every person employed in that month.
ReportCriteria linkGunes(const QDate &start = APRIL_S, const QDate &end = APRIL_E, double sicil = 0)
{
    return criteria("Link Güneş Sistemi", start, end, sicil);
}

// Every column 0 but those given.
QVariantMap rowWith(const QVariantMap &figures)
{
    // Builds the row in the order of linkGunesColumns(); keys in figures that are not columns are
    // dropped.
    QVariantMap row;
    for (const QString &c : linkGunesColumns())
        row.insert(c, figures.value(c, 0));
    return row;
}

QVariantMap asMap(const QVariantList &row)
{
    // Pairs the positional row from linkGunesRow with the column names; a row shorter than the
    // column list leaves invalid QVariants for the missing tail.
    QVariantMap m;
    const QStringList cols = linkGunesColumns();
    for (int i = 0; i < cols.size(); ++i)
        m.insert(cols[i], row.value(i));
    return m;
}

// A stored row with each value read as its column holds it.
QVariantMap stored(const QVariantMap &row)
{
    // Normalises a row to the LINKGUNES table definition, so a row built in memory and a row read
    // back from the database compare equal value by value.
    QVariantMap m;
    const TableDef *t = Schema::instance().table(RAPOR_MDB, QStringLiteral("LINKGUNES"));
    // Only fields in the table definition survive, so extra keys in row vanish and missing ones
    // become an empty string or 0.
    for (const FieldDef &f : t->fields) {
        const QVariant v = row.value(f.name);
        m.insert(f.name,
                 f.type == FieldType::Long ? QVariant(v.toLongLong()) : QVariant(v.toString()));
    }
    return m;
}

// The worked example's row over 15.03.2008 to 14.04.2008, with what the
// engine adds beyond it: the overtime of the 2nd of April and, in a run, the
// whole-day unpaid excuse's time (the shift's 8 hours).
QVariantMap workedExample(const char *unpaidHours = ",00")
{
    // hFiilGun 27 is the fixed 30 less 2 absent and 1 unpaid day, and dcFazMesSaat1 "2,5" is 150
    // overtime minutes over 60; these match the totals set in workedExampleRow.
    return rowWith({{QStringLiteral("dPersonelid"), QStringLiteral("123")},
                    {QStringLiteral("hSiraNo"), 1},
                    {QStringLiteral("hAyKodu"), 3},
                    {QStringLiteral("hYil"), 2008},
                    {QStringLiteral("dtBasTar"), QStringLiteral("2008-03-15")},
                    {QStringLiteral("dtBitTar"), QStringLiteral("2008-04-14")},
                    {QStringLiteral("hSskGun"), 30},
                    {QStringLiteral("hFiilGun"), 27},
                    {QStringLiteral("hUcrIzinGun"), QStringLiteral("0")},
                    {QStringLiteral("dcUcrIzinSaat"), QStringLiteral(",00")},
                    {QStringLiteral("hUcrsizIzinGun"), QStringLiteral("1")},
                    {QStringLiteral("dcUcrsizIzinSaat"), QString::fromLatin1(unpaidHours)},
                    {QStringLiteral("dcDevamsizSaat"), QStringLiteral(",0")},
                    {QStringLiteral("dcFazMesSaat1"), QStringLiteral("2,5")},
                    {QStringLiteral("dcFazMesSaat2"), QStringLiteral(",00")},
                    {QStringLiteral("dcFazMesSaat3"), QStringLiteral(",00")}});
}

QList<QVariantMap> storedRows(const QString &table = QStringLiteral("LINKGUNES"))
{
    // Rows of LINKGUNES are normalised through stored(); other tables such as ETA6 come back raw
    // and are only counted.
    QList<QVariantMap> rows = raporRows(table);
    if (table == QLatin1String("LINKGUNES"))
        for (QVariantMap &r : rows)
            r = stored(r);
    return rows;
}

} // namespace

class tst_linkgunes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Routines are registered before the folder is built, and before any runReport call in the
        // tests.
        registerTransferRoutines();
        // The month folder is built once; init and cleanup give each test a fresh copy and drop
        // it, so rows written by one test never reach the next.
        m_folder.build(buildMonthFolder);
    }
    void init() { m_folder.fresh(); }
    void cleanup() { m_folder.drop(); }

    // Each figure column from the period totals, in its format.
    void figures_data()
    {
        // The Donem total travels as an int and is cast back in figures().
        QTest::addColumn<int>("total");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("expected");

        auto row = [](const char *name, Donem t, double v, const char *column, QVariant e) {
            QTest::newRow(name) << int(t) << v << QString::fromLatin1(column) << e;
        };
        // Ninety minutes is 1.5 hours, written with a comma; fm1 keeps one decimal and a leading
        // 0, so zero reads "0,0".
        row("fm1 90", DONEMFM1, 90, "dcFazMesSaat1", QStringLiteral("1,5"));
        row("fm1 none", DONEMFM1, 0, "dcFazMesSaat1", QStringLiteral("0,0"));
        // 599 minutes is 9.983 hours, which rounds to "10,0" at fm1's one decimal but to "9,98" at
        // fm2's two.
        row("fm1 599", DONEMFM1, 599, "dcFazMesSaat1", QStringLiteral("10,0"));
        row("fm1 600", DONEMFM1, 600, "dcFazMesSaat1", QStringLiteral("10,0"));
        row("fm1 6000", DONEMFM1, 6000, "dcFazMesSaat1", QStringLiteral("100,0"));
        row("fm1 60000", DONEMFM1, 60000, "dcFazMesSaat1", QStringLiteral("1000,0"));
        row("fm2 90", DONEMFM2, 90, "dcFazMesSaat2", QStringLiteral("1,50"));
        row("fm2 100", DONEMFM2, 100, "dcFazMesSaat2", QStringLiteral("1,67"));
        row("fm2 599", DONEMFM2, 599, "dcFazMesSaat2", QStringLiteral("9,98"));
        row("fm2 60000", DONEMFM2, 60000, "dcFazMesSaat2", QStringLiteral("1000,00"));
        row("fm3 90", DONEMFM3, 90, "dcFazMesSaat3", QStringLiteral("1,50"));
        // The missing hours drop the leading zero: 30 minutes is ",5".
        row("missing 30", DONEMBORC, 30, "dcDevamsizSaat", QStringLiteral(",5"));
        row("missing 6000", DONEMBORC, 6000, "dcDevamsizSaat", QStringLiteral("100,0"));
        row("paid excuse 90", DONEMUCRETLIMCSURE, 90, "dcUcrIzinSaat", QStringLiteral("1,50"));
        row("unpaid excuse 45", DONEMUCRETSIZMCSURE, 45, "dcUcrsizIzinSaat", QStringLiteral(",75"));
        row("paid days", DONEMUCRETLIMCGUN, 3, "hUcrIzinGun", QStringLiteral("3"));
        row("unpaid days", DONEMUCRETSIZMCGUN, 2, "hUcrsizIzinGun", QStringLiteral("2"));
        // Two unpaid days take hFiilGun from the fixed 30 down to 28.
        row("unpaid days lower the worked", DONEMUCRETSIZMCGUN, 2, "hFiilGun", 28);
        // Thirty-one absent days give 30 − 31 = −1; the worked days are not clamped at zero.
        row("absent days lower the worked", DONEMDEVAMSIZGUN, 31, "hFiilGun", -1);
        row("absent days stay out of their column", DONEMDEVAMSIZGUN, 2, "hDevamsizGun", 0);
    }
    void figures()
    {
        QFETCH(int, total);
        QFETCH(double, value);
        QFETCH(QString, column);
        QFETCH(QVariant, expected);
        PUANTAJSONUCU r;
        // Every other total is zeroed so that only the one figure under test can reach the row.
        r.totals.zeroAll();
        r.totals[Donem(total)] = value;
        // Called after the assignment so that the texts follow the new total before the row is
        // built.
        r.totals.rebuildTexts();
        const QVariantMap row = asMap(linkGunesRow(r, APRIL_S, APRIL_E));
        QCOMPARE(row.value(column), expected);
    }

    // The worked example's row, all 47 columns, from totals alone.
    void workedExampleRow()
    {
        PUANTAJSONUCU r;
        // Only the sicil and three totals are set: 2 absent days, 1 unpaid day and 150 overtime
        // minutes, which yield 27 worked days and "2,5" overtime hours.
        r.VT_SICILNO = QStringLiteral("123");
        r.totals.zeroAll();
        r.totals[DONEMDEVAMSIZGUN] = 2;
        r.totals[DONEMUCRETSIZMCGUN] = 1;
        r.totals[DONEMFM1] = 150;
        r.totals.rebuildTexts();
        const QVariantList row = linkGunesRow(r, QDate(2008, 3, 15), QDate(2008, 4, 14));
        QCOMPARE(row.size(), 47);
        // Built from totals alone, the unpaid hours stay ",00"; a whole run, as in run(), brings
        // "8,00".
        QCOMPARE(stored(asMap(row)), workedExample());
    }

    // A whole run over the worked example's period, read back from the table.
    void run()
    {
        // Sicil 123 limits the run to the worked example's person over 15.03.2008 to 14.04.2008.
        const ReportOutcome out =
            runReport(linkGunes(QDate(2008, 3, 15), QDate(2008, 4, 14), 123), {});
        QCOMPARE(out.kind, ReportOutcome::Shown);
        QVERIFY(!out.message);
        QCOMPARE(out.view->table, QStringLiteral("LINKGUNES"));
        QCOMPARE(out.view->templateName, QStringLiteral("LINKGUNES"));
        // The run's row differs from the one built from totals only by the 8 hours of the
        // whole-day unpaid excuse.
        QCOMPARE(storedRows(), QList<QVariantMap>{workedExample("8,00")});
    }

    // April for everybody: one row per person employed in it, in the order
    // of the selection; the persons outside April have none.
    void runOfEveryone()
    {
        // One row per employed person, in the selection's order.
        QCOMPARE(runReport(linkGunes(), {}).kind, ReportOutcome::Shown);
        const QList<QVariantMap> rows = storedRows();
        QStringList ids;
        for (const QVariantMap &r : rows)
            ids << r.value(QStringLiteral("dPersonelid")).toString();
        QCOMPARE(ids, (QStringList{"123", "502", "505"}));
        QCOMPARE(rows[0].value(QStringLiteral("hFiilGun")), QVariant(27));
        QCOMPARE(rows[0].value(QStringLiteral("hUcrIzinGun")), QVariant("1"));
        QCOMPARE(rows[0].value(QStringLiteral("hUcrsizIzinGun")), QVariant("2"));
        // Person 502's overtime hours appear as "26,0", using fm1's one-decimal format.
        QCOMPARE(rows[1].value(QStringLiteral("dcFazMesSaat1")), QVariant("26,0"));
        QCOMPARE(rows[1].value(QStringLiteral("hFiilGun")), QVariant(30));
        QCOMPARE(rows[2].value(QStringLiteral("hFiilGun")), QVariant(30));
        QCOMPARE(rows[2].value(QStringLiteral("hAyKodu")), QVariant(4));
    }

    // Nobody selected: "Kayıt yok", and the table is left empty.
    void emptySelection()
    {
        // A first run fills the table, so the empty table at the end shows that the NoRecords run
        // cleared it.
        QCOMPARE(runReport(linkGunes(), {}).kind, ReportOutcome::Shown);
        ReportCriteria c = linkGunes();
        c.sicilFrom = 800;
        c.sicilTo = 801;
        const ReportOutcome out = runReport(c, {});
        // With nobody selected the outcome carries a message and no view.
        QCOMPARE(out.kind, ReportOutcome::NoRecords);
        QCOMPARE(out.message->title, QStringLiteral("Kayıt yok"));
        QVERIFY(!out.view);
        QVERIFY(storedRows().isEmpty());
    }

    // "Vazgeç" during the third computed person shows the rows of the first two.
    void cancelShowsFinishedRows()
    {
        // ALİ and AYŞE take 30 steps each, three persons outside April one each.
        Progress p = cancelAt(30 + 30 + 3 + 5);
        // The cancel falls 5 steps into the third computed person, after 30 + 30 + 3 earlier
        // steps.
        const ReportOutcome out = runReport(linkGunes(), p);
        QCOMPARE(out.kind, ReportOutcome::Cancelled);
        // Even a cancelled run returns a view over the rows already written.
        QVERIFY(out.view);
        const QList<QVariantMap> rows = storedRows();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[1].value(QStringLiteral("dPersonelid")), QVariant("502"));
    }

    // Days to pay (ETA6) and worked days (Link Güneş) count from a fixed 30,
    // whatever the period's length; days before hiring or after leaving add
    // nothing; a person wholly outside the period gets no line and no row.
    void hireAndLeaveDays_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QDate>("hired");
        QTest::addColumn<QDate>("left");
        QTest::addColumn<int>("holidays");
        // Apart from that sentinel, each expected value equals 30 less the non-holiday days inside
        // the employment span: for February 2009 hired on the 15th, 14 days less 2 holidays is 12,
        // and 30 − 12 = 18.
        QTest::addColumn<int>("days"); // -99: no line, no row

        const QDate f1(2009, 2, 1), f28(2009, 2, 28), a1(2008, 4, 1), a30(2008, 4, 30),
            m1(2008, 3, 1), m31(2008, 3, 31);
        const QDate none;
        QTest::newRow("28 days, all") << f1 << f28 << none << none << 4 << 30 - 24;
        QTest::newRow("28 days, hired 15th") << f1 << f28 << QDate(2009, 2, 15) << none << 2 << 18;
        QTest::newRow("28 days, left 10th") << f1 << f28 << none << QDate(2009, 2, 10) << 2 << 22;
        QTest::newRow("30 days, all") << a1 << a30 << none << none << 4 << 30 - 26;
        QTest::newRow("30 days, hired 15th") << a1 << a30 << QDate(2008, 4, 15) << none << 2 << 16;
        QTest::newRow("30 days, left 10th") << a1 << a30 << none << QDate(2008, 4, 10) << 1 << 21;
        QTest::newRow("31 days, all") << m1 << m31 << none << none << 5 << 30 - 26;
        QTest::newRow("31 days, hired 15th") << m1 << m31 << QDate(2008, 3, 15) << none << 3 << 16;
        QTest::newRow("31 days, left 10th") << m1 << m31 << none << QDate(2008, 3, 10) << 2 << 22;
        // Hired on the last day leaves one non-holiday day in the span, giving 30 − 1 = 29.
        QTest::newRow("31 days, hired last day") << m1 << m31 << m31 << none << 0 << 29;
        QTest::newRow("31 days, left first day") << m1 << m31 << none << m1 << 0 << 29;
        // Employment wholly outside the period is the −99 case: no ETA6 line and no LINKGUNES row.
        QTest::newRow("hired after the end") << m1 << m31 << a1 << none << 0 << -99;
        QTest::newRow("left before the start")
            << m1 << m31 << none << QDate(2008, 2, 29) << 0 << -99;
    }
    void hireAndLeaveDays()
    {
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(QDate, hired);
        QFETCH(QDate, left);
        QFETCH(int, holidays);
        QFETCH(int, days);
        {
            // The braces end the handle's scope before the runs; person 9 takes the row's hire and
            // leave dates, and an invalid QDate is passed as given.
            Database pdks = openDb(PDKS_MDB);
            setPersonDates(pdks, 9, hired, left);
        }
        // Sicil 900 is used for both transfers.
        const ReportOutcome eta = runReport(criteria("ETA6 Puantaj Aktarımı", start, end, 900), {});
        QCOMPARE(eta.kind, ReportOutcome::Done);
        const QByteArray file =
            readFileBytes(dataPath(QStringLiteral("ETA") + start.toString(QStringLiteral("MMyy"))))
                .value_or("<none>");
        QCOMPARE(runReport(linkGunes(start, end, 900), {}).kind, ReportOutcome::Shown);
        const QList<QVariantMap> rows = storedRows();
        if (days == -99) {
            QCOMPARE(file, QByteArray());
            QVERIFY(rows.isEmpty());
            return;
        }
        // Holidays and days are written with the same "##00" pattern; the rest of the line is
        // fixed for these cases and ends in CR LF.
        const QByteArray expected = "99999   00 " + formatFigureBytes(holidays, u"##00") +
                                    " 00 00 04    0,0    0,0    0,0 " +
                                    formatFigureBytes(days, u"##00") + "\r\n";
        QCOMPARE(file, expected);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].value(QStringLiteral("hFiilGun")), QVariant(days));
        // hSskGun stays 30 and hDevamsizGun stays 0 whatever the period's length or the hire and
        // leave dates.
        QCOMPARE(rows[0].value(QStringLiteral("hSskGun")), QVariant(30));
        QCOMPARE(rows[0].value(QStringLiteral("hDevamsizGun")), QVariant(0));
    }

    // Each run empties only its own table; a Tiger run empties LINKGUNES too,
    // and the next Link Güneş run holds only its own rows.
    void anotherTransferLeavesTheTable()
    {
        QCOMPARE(runReport(criteria("ETA6 Puantaj Aktarımı", APRIL_S, APRIL_E), {}).kind,
                 ReportOutcome::Done);
        QCOMPARE(runReport(linkGunes(), {}).kind, ReportOutcome::Shown);
        // After one run each, ETA6 and LINKGUNES hold 3 rows apiece.
        QCOMPARE(storedRows(QStringLiteral("ETA6")).size(), 3);
        QCOMPARE(storedRows().size(), 3);

        QCOMPARE(runReport(criteria("ETA6 Puantaj Aktarımı", APRIL_S, APRIL_E, 123), {}).kind,
                 ReportOutcome::Done);
        // An ETA6 run for sicil 123 alone rewrites ETA6 to one row and leaves LINKGUNES' three
        // rows untouched.
        QCOMPARE(storedRows(QStringLiteral("ETA6")).size(), 1);
        QCOMPARE(storedRows().size(), 3);

        QCOMPARE(runReport(criteria("Logo Tiger Aktarım", APRIL_S, APRIL_E), {}).kind,
                 ReportOutcome::Done);
        // The Tiger run empties LINKGUNES but leaves the single ETA6 row.
        QVERIFY(storedRows().isEmpty());
        QCOMPARE(storedRows(QStringLiteral("ETA6")).size(), 1);

        QCOMPARE(runReport(linkGunes(QDate(2008, 3, 15), QDate(2008, 4, 14), 123), {}).kind,
                 ReportOutcome::Shown);
        // The next Link Güneş run starts from the emptied table and holds only its own row.
        QCOMPARE(storedRows(), QList<QVariantMap>{workedExample("8,00")});
    }

private:
    // Rebuilt once in initTestCase, then refreshed by init and dropped by cleanup around every
    // test.
    FolderCopies m_folder;
};

PDKS_GUILESS_TEST_MAIN(tst_linkgunes)
#include "tst_linkgunes.moc"
