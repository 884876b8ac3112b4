/*
 * Checks the recompute feature: which persons a set of criteria selects, which input checks reject
 * criteria before any work starts, and the frmPuantajHesaplatma window end to end. Each test
 * builds a fresh Fixture with four persons in two departments and two groups, one of them marked
 * deleted, all with a calendar around D. The window test first adds empty stored rows through
 * HESAP::HESAPLANMISBILGILERIGUNCELLE. It then drives the form with keys and mouse clicks, answers
 * its message boxes with ModalAnswerer, and records the Progress callbacks to check what was
 * computed and reported.
 */
#include "common/ui/widgets.h"
#include "support/builders_engine.h"
#include "support/windowtest.h"

#include "common/dbfiles.h"
#include "common/tables.h"
#include "common/timefmt.h"
#include "engine/recompute.h"
#include "engine/storedresults.h"
#include "engine/ui/frmPuantajHesaplatma.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace pdks;
using namespace pdks::test;

namespace {

// The single day that every criteria set and stored row in this file uses; the fixture's calendars
// run from five days before it to five days after it.
const QDate D(2026, 12, 14);

// Four persons: sicil 5..8, cards 1001..1004, departments 1,1,2,2, groups 1,2,1,2;
// person 4 is marked deleted.
struct Fixture
{
    DataDir dir;
    Fixture()
    {
        Database pdks = openOrCreateDb(PDKS_MDB);
        insertShift(pdks, ShiftSpec(1, "08:00", "17:00"));
        insertCalendar(pdks, "GRUPT", 1, "BİRİNCİ", D.addDays(-5), D.addDays(5), 1);
        insertCalendar(pdks, "GRUPT", 2, "İKİNCİ", D.addDays(-5), D.addDays(5), 1);
        insertDepartment(pdks, 1, "ÜRETİM");
        insertDepartment(pdks, 2, "DEPO");
        // Person i gets dosyaNo i, so the expected lists below are dosyaNo values; for example, i
        // = 3 gives sicil 7, card 1003, department 2 and group 1.
        for (int i = 1; i <= 4; ++i) {
            PersonSpec p;
            p.dosyaNo = i;
            p.sicilNo = 4 + i;
            p.kartNo = 1000 + i;
            p.departman = i <= 2 ? 1 : 2;
            p.grup = i % 2 ? 1 : 2;
            p.deleted = i == 4;
            insertPerson(pdks, p);
        }
    }
};

} // namespace

class tst_recompute : public QObject
{
    Q_OBJECT

private slots:
    void choosesOneRestriction_data();
    void choosesOneRestriction();
    void checks_data();
    void checks();
    void windowRecomputesStoredDays();
};

void tst_recompute::choosesOneRestriction_data()
{
    QTest::addColumn<RecomputeCriteria>("c");
    QTest::addColumn<QList<qint64>>("persons");
    // Builds criteria for D alone; a zero field sets no bound, so all zeros pick every person not
    // marked deleted.
    auto c = [](qint64 sf, qint64 st, qint64 kf, qint64 kt, qint64 dep, qint64 grp) {
        RecomputeCriteria x;
        x.first = x.last = D;
        x.sicilFrom = sf;
        x.sicilTo = st;
        x.kartFrom = kf;
        x.kartTo = kt;
        x.department = dep;
        x.group = grp;
        return x;
    };
    // Deleted person 4 is left out, giving 1, 2 and 3.
    QTest::newRow("everyone live") << c(0, 0, 0, 0, 0, 0) << QList<qint64>{1, 2, 3};
    // Sicil 5..6 alone selects persons 1 and 2; department 2 applied as well would leave nobody,
    // so only the sicil range counts.
    QTest::newRow("sicil range beats department") << c(5, 6, 0, 0, 2, 0) << QList<qint64>{1, 2};
    // Department 2 holds persons 3 and 4, and 4 is deleted, so only 3 remains.
    QTest::newRow("department beats group") << c(0, 0, 0, 0, 2, 1) << QList<qint64>{3};
    // Card 1001 alone would give person 1; group 2 gives persons 2 and 4, and without 4 only 2 is
    // left, so the card range is not applied.
    QTest::newRow("group beats cards") << c(0, 0, 1001, 1001, 0, 2) << QList<qint64>{2};
    // Cards 1002..1004 are persons 2 to 4; 4 drops out as deleted.
    QTest::newRow("card range") << c(0, 0, 1002, 1004, 0, 0) << QList<qint64>{2, 3};
    // sicilTo 6 with sicilFrom 0 covers sicil 5 and 6, which are persons 1 and 2.
    QTest::newRow("half a range runs from 0") << c(0, 6, 0, 0, 0, 0) << QList<qint64>{1, 2};
}

void tst_recompute::choosesOneRestriction()
{
    QFETCH(RecomputeCriteria, c);
    QFETCH(QList<qint64>, persons);
    Fixture f;
    Database pdks = openDb(PDKS_MDB);
    QCOMPARE(recomputePersons(pdks, c), persons);
}

void tst_recompute::checks_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<qint64>("sicilTo");
    QTest::addColumn<qint64>("kartTo");
    QTest::addColumn<QString>("title");
    // Criteria always start at sicil 5 and card 5; an empty title means checkRecompute returned
    // nothing, so the criteria pass.
    QTest::newRow("fine") << 0 << qint64(9) << qint64(9) << QString();
    QTest::newRow("last before first")
        << -1 << qint64(9) << qint64(9) << "Tarihi kontrol ediniz...";
    QTest::newRow("sicil end below start")
        << 0 << qint64(4) << qint64(9) << "Sicili kontrol ediniz...";
    // Here a zero end is not read as open: 0 is below the start 5 and is rejected.
    QTest::newRow("empty end counts 0")
        << 0 << qint64(0) << qint64(9) << "Sicili kontrol ediniz...";
    // The dates pass (last is three days after first), so the card check fires: 1 is below 5.
    QTest::newRow("card end below start")
        << 3 << qint64(9) << qint64(1) << "Kart numarasını kontrol ediniz...";
}

void tst_recompute::checks()
{
    QFETCH(int, days);
    QFETCH(qint64, sicilTo);
    QFETCH(qint64, kartTo);
    QFETCH(QString, title);
    RecomputeCriteria c;
    c.first = D;
    c.last = D.addDays(days);
    c.sicilFrom = 5;
    c.sicilTo = sicilTo;
    c.kartFrom = 5;
    c.kartTo = kartTo;
    const auto r = checkRecompute(c);
    // A failed check yields an object carrying the message; passing criteria yield an empty
    // result, compared as an empty title.
    QCOMPARE(r ? r->message.title : QString(), title);
}

void tst_recompute::windowRecomputesStoredDays()
{
    Fixture f;
    // ADD_ROWS leaves an empty stored row on D for persons 1 to 3, so the window has days to
    // recompute.
    for (qint64 p : {1, 2, 3})
        HESAP::HESAPLANMISBILGILERIGUNCELLE(p, D, D, ADD_ROWS);
    QStringList steps;
    Progress progress;
    // The callbacks log every call, so the test sees the bar's maximum and each position the
    // window reports.
    progress.begin = [&](int max, const QString &) { steps << QStringLiteral("max %1").arg(max); };
    progress.step = [&](int v, const QString &) { steps << QString::number(v); };
    frmPuantajHesaplatma w(progress);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // The form opens on today's date with no department chosen; the group box has three entries
    // with the fixture's two groups.
    QCOMPARE(w.DTBaslama->date(), QDate::currentDate());
    QCOMPARE(w.cmbDepartmanBaslama->currentText(), QStringLiteral("(Yok)"));
    QCOMPARE(w.cmbGrupBaslama->count(), 3);

    // A number box is written with ten digits when it is left.
    w.maskKartnoBaslama->setFocus();
    // Return on the start box pads it to ten digits and moves focus to the end box.
    QTest::keyClicks(w.maskKartnoBaslama, "1001");
    QTest::keyClick(w.maskKartnoBaslama, Qt::Key_Return);
    QCOMPARE(w.maskKartnoBaslama->text(), QStringLiteral("0000001001"));
    QVERIFY(w.maskKartnoBitis->hasFocus());
    QTest::keyClicks(w.maskKartnoBitis, "1002");
    // Back in the full box by mouse, typing replaces the padded number.
    QTest::mouseClick(w.maskKartnoBaslama, Qt::LeftButton, {},
                      QPoint(w.maskKartnoBaslama->width() - 3, w.maskKartnoBaslama->height() / 2));
    // A click near the right edge of the padded box puts focus back there; typing then replaces
    // the whole padded text instead of adding digits to it.
    QCOMPARE(typeIntoFocused("1001"), w.maskKartnoBaslama);
    QCOMPARE(w.maskKartnoBaslama->text(), QStringLiteral("1001"));

    w.DTBaslama->setDate(D.addDays(1));
    w.DTBitis->setDate(D);
    {
        ModalAnswerer ok{QMessageBox::Ok};
        // With start after end, the form shows the date warning and starts nothing, so no progress
        // step is logged.
        QTest::mouseClick(w.cmdHesapla, Qt::LeftButton);
        QCOMPARE(ok.text(), QStringLiteral("Başlangıç tarihi bitiş tarihinden büyük olamaz."));
        QCOMPARE(ok.title(), QStringLiteral("Tarihi kontrol ediniz..."));
    }
    QVERIFY(steps.isEmpty());

    w.DTBaslama->setDate(D.addDays(-2));
    {
        ModalAnswerer ok{QMessageBox::Ok};
        QTest::mouseClick(w.cmdHesapla, Qt::LeftButton);
        // Cards 1001..1002 now pick persons 1 and 2 over D-2..D; the finishing message shows two
        // clock times and has the title Z8.
        QVERIFY(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d \\d\\d:\\d\\d:\\d\\d$")
                    .match(ok.text())
                    .hasMatch());
        QCOMPARE(ok.title(), QStringLiteral("Z8"));
    }
    // begin gets 2 for the two persons, step reports 1 and then 2 after each one, then the bar is
    // set back to 0.
    QCOMPARE(steps, (QStringList{"max 2", "1", "2", "0"})); // the end empties the bar
    Database pdks = openDb(PDKS_MDB);
    // Only the stored day of the two chosen persons was computed; no day was added.
    QCOMPARE(pdks.scalar("SELECT count(*) FROM HESAPLANMISBILGILERT").toInt(), 3);
    QCOMPARE(pdks.scalar("SELECT count(*) FROM HESAPLANMISBILGILERT WHERE VT_NORMAL IS NOT NULL")
                 .toInt(),
             2);
    QVERIFY(
        pdks.scalar("SELECT VT_NORMAL FROM HESAPLANMISBILGILERT WHERE VT_DOSYANO = 3").isNull());
    // Person 2's stamp is D, the only day in D-2..D with a stored row.
    QCOMPARE(dateFromIso(pdks.scalar("SELECT SONISLEMTARIHI FROM PERSONELT WHERE DOSYANO = 2")), D);
}

PDKS_TEST_MAIN(tst_recompute)
#include "tst_recompute.moc"
