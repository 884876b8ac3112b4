#include "support/builders_engine.h"
#include "support/buttons.h"
#include "support/windowtest.h"

#include "common/dbfiles.h"
#include "common/globals.h"
#include "common/tables.h"
#include "common/timefmt.h"
#include "common/ui/widgets.h"
#include "engine/dailyview.h"
#include "engine/engine_run.h"
#include "engine/ui/frmGunluk.h"
#include "engine/ui/frmMCisleme.h"
#include "personnel/ui/frmF2arama.h"
#include "shifts/shiftcache.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

using namespace pdks;
using namespace pdks::test;

namespace {

const QDate D(2026, 12, 14);
const qint64 CARD = 1001;
const QString TIME_RANGE_TEXT =
    QStringLiteral("Girdiğiniz saat 00:00 ile 23:59 arasında olmalıdır.");

// One person of group 1 working GUNDUZ 08:00-17:00 (break 12:00-13:00) from
// D-10 to D+10; GECE 22:00-06:00 with its day turn at 12:00 is there to choose.
struct Fixture
{
    DataDir dir;
    Fixture()
    {
        Database pdks = openOrCreateDb(PDKS_MDB);
        insertShift(pdks, ShiftSpec(1, "08:00", "17:00").name("GUNDUZ").brk(1, "12:00", "13:00"));
        insertShift(pdks, ShiftSpec(2, "22:00", "06:00").name("GECE").dayTurn("12:00"));
        insertPerson(pdks, PersonSpec{});
        insertCalendar(pdks, "GRUPT", 1, "A", D.addDays(-10), D.addDays(10), 1, "GUNDUZ");
        // The view opens on today first.
        const QDate today = QDate::currentDate();
        if (today < D.addDays(-10) || today > D.addDays(10))
            insertCalendar(pdks, "GRUPT", 1, "A", today.addDays(-1), today.addDays(1), 1, "GUNDUZ");
        TANIMLAR::VARDIYADIZILERI().clear();
        TANIMLAR::VARDIYALARIOKU(pdks);
        CurrentPerson::instance().set(1, CARD);
    }
    ~Fixture() { CurrentPerson::instance().set(0, 0); }
    DailyResult day(const QDate &d)
    {
        Database pdks = openDb(PDKS_MDB);
        std::optional<Database> k;
        if (QFileInfo(dir.file(KISISELTAKVIM_MDB)).isFile())
            k = openDb(KISISELTAKVIM_MDB);
        return computeDailyView(pdks, k ? &*k : nullptr, TANIMLAR::VARDIYADIZILERI(), 1, CARD, d);
    }
    void punch(const QDateTime &m, bool deleted = false)
    {
        Database pdks = openDb(PDKS_MDB);
        insertPunch(pdks, CARD, m, deleted);
    }
    QStringList stored()
    {
        Database pdks = openDb(PDKS_MDB);
        return livePunchMoments(pdks);
    }
};

QStringList lines(QListWidget *l)
{
    QStringList out;
    for (int i = 0; i < l->count(); ++i)
        out << l->item(i)->text();
    return out;
}

ButtonStates shownButtons(const frmGunluk &w)
{
    return {w.cmdEkle->isEnabled(), w.cmdSil->isEnabled(), w.cmdUygula->isEnabled(),
            w.cmdTamam->isEnabled(), w.cmdCikis->isEnabled()};
}

void clickLine(QListWidget *l, int row)
{
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
}

// The daily view on day D, shown and active, the focus in its punch list.
std::unique_ptr<frmGunluk> viewOnD()
{
    std::unique_ptr<frmGunluk> w(new frmGunluk);
    w->DTTarih->setDate(D);
    w->show();
    if (!QTest::qWaitForWindowActive(w.get()))
        qWarning("window not active");
    w->GunlukList->setFocus();
    QCoreApplication::processEvents();
    return w;
}

} // namespace

class tst_dailyview : public QObject
{
    Q_OBJECT

private slots:
    void walkCountsNormalAndTotalWork_data();
    void walkCountsNormalAndTotalWork();
    void windowEndsBelongToBothDays();
    void viewListsThePunchesTheEngineTakes_data();
    void viewListsThePunchesTheEngineTakes();
    void personalShiftOverridesOneDay();
    void changesActOnTheirOwnRow();
    void viewShowsAndStoresPunchChanges();
    void badTimeIsRefused();
    void buttonsFollowEachStep();
    void daysStepWithF3F4AndShiftChoice();
    void deletedPersonAndDayWithoutShift();
    void f2ChoosesAnotherPerson();
    void typingReachesTheTimeBox();
    void escapeCancelsAddingQuietly();
    void excuseButtonOpensExcuseEntry();
    void typedDateComputesWhenComplete();
    void clicksInTheTimeBox_data();
    void clicksInTheTimeBox();
    void untypedTimeMakesNoPunch();
    void personChangeClearsTheTime();
    void typingIntoTheDate_data();
    void typingIntoTheDate();
    void refusalBringsBackTheDayLastTaken();
    void monthThirteenIsRefused();
    void insertTakesTheTypedDay();
    void dayPickedFromTheCalendar();
    void typingAfterADaySet_data();
    void typingAfterADaySet();
};

void tst_dailyview::walkCountsNormalAndTotalWork_data()
{
    QTest::addColumn<QString>("punches"); // "HH:MM[:SS][+1]" separated by blanks
    QTest::addColumn<int>("normal");
    QTest::addColumn<int>("total");
    QTest::newRow("full day, one break") << "08:00 17:00" << 480 << 480;
    QTest::newRow("early and late") << "07:00 18:00" << 480 << 600;
    QTest::newRow("three punches: one pair") << "08:00 12:00 13:00" << 240 << 240;
    QTest::newRow("no punch") << "" << 0 << 0;
    QTest::newRow("entry with seconds") << "08:00:30 08:02:00" << 2 << 2;
    QTest::newRow("two pairs") << "08:00 10:00 14:00 16:30" << 270 << 270;
}

void tst_dailyview::walkCountsNormalAndTotalWork()
{
    QFETCH(QString, punches);
    QFETCH(int, normal);
    QFETCH(int, total);
    Fixture f;
    for (const QString &p : punches.split(' ', Qt::SkipEmptyParts))
        f.punch(at(D, p.toLatin1().constData()));
    const DailyResult r = f.day(D);
    QVERIFY(r.hasShift);
    QCOMPARE(r.shiftName, QStringLiteral("GUNDUZ"));
    QCOMPARE(r.normalMinutes, normal);
    QCOMPARE(r.totalMinutes, total);

    // A night shift counts normal work up to its end on the next day.
    Shift night = ShiftSpec(2, "22:00", "06:00");
    int n = 0, t = 0;
    countWork({{1, at(D, "21:00")}, {2, at(D, "07:00", 1)}}, night.cached(), D, &n, &t);
    QCOMPARE(n, 480);
    QCOMPARE(t, 600);
}

void tst_dailyview::windowEndsBelongToBothDays()
{
    Fixture f;
    {
        Database pdks = openDb(PDKS_MDB);
        pdks.execute("UPDATE VARDIYAT SET GUNDONUMU = 360"); // 06:00
        TANIMLAR::VARDIYALARIOKU(pdks);
    }
    f.punch(at(D, "06:00", 1));
    f.punch(at(D, "06:00:30", 1), false);
    f.punch(at(D, "05:59"));
    f.punch(at(D, "09:00"), true); // marked deleted: never shown
    const DailyResult d = f.day(D);
    QCOMPARE(d.opens, at(D, "06:00"));
    QCOMPARE(d.closes, at(D, "06:00", 1));
    QCOMPARE(d.punches.size(), 1);
    QCOMPARE(d.punches[0].moment, at(D, "06:00", 1));
    const DailyResult next = f.day(D.addDays(1));
    QCOMPARE(next.punches.size(), 2);
    QCOMPARE(next.punches[1].moment, at(D, "06:00:30", 1));
    QCOMPARE(punchLine(at(D, "00:00")), QStringLiteral("14.12.2026"));
    QCOMPARE(punchLine(at(D, "06:00:30")), QStringLiteral("14.12.2026 06:00:30"));
}

void tst_dailyview::viewListsThePunchesTheEngineTakes_data()
{
    QTest::addColumn<qint64>("dayBefore"); // the day before's code; -1: no calendar row
    QTest::addColumn<QStringList>("listed");
    const QStringList both{"14.12.2026 01:00:00", "14.12.2026 09:00:00"};
    // No shift the day before, or one that cannot be computed: code 0's entry,
    // whose day turns at 00:00.
    QTest::newRow("first day of the calendar") << qint64(-1) << both;
    QTest::newRow("after an unknown code") << qint64(99) << both;
    QTest::newRow("after code 0") << qint64(0) << both;
    // A day shift the day before turns at 04:00.
    QTest::newRow("after a day shift") << qint64(1) << QStringList{"14.12.2026 09:00:00"};
}

void tst_dailyview::viewListsThePunchesTheEngineTakes()
{
    QFETCH(qint64, dayBefore);
    QFETCH(QStringList, listed);
    DataDir dir;
    Database pdks = openOrCreateDb(PDKS_MDB);
    insertShift(pdks, ShiftSpec(1, "08:00", "16:00").name("GUNDUZ").dayTurn("04:00"));
    insertShift(pdks, ShiftSpec(2, "22:00", "06:00").name("GECE").dayTurn("12:00"));
    insertPerson(pdks, PersonSpec{});
    insertCalendar(pdks, "GRUPT", 1, "A", D, D.addDays(2), 2, "GECE");
    if (dayBefore >= 0)
        insertCalendar(pdks, "GRUPT", 1, "A", D.addDays(-1), D.addDays(-1), dayBefore);
    insertPunch(pdks, CARD, at(D, "01:00"));
    insertPunch(pdks, CARD, at(D, "09:00"));
    TANIMLAR::VARDIYADIZILERI().clear();
    TANIMLAR::VARDIYALARIOKU(pdks);

    Database gecici = openOrCreateDb(GECICI_MDB);
    EngineOptions o;
    o.groupTableCalendar = true;
    EngineRun run(pdks, gecici, nullptr, reportRunContext(pdks, D, D), o);
    QVERIFY2(run.isOpen(), qPrintable(run.errorText()));
    PUANTAJSONUCU r;
    run.person(1).compute(D, r);
    QStringList taken;
    for (int i = 1; i <= r.VT_HAREKETSAYISI; ++i)
        taken << r.VT_GIRISCIKIS(i);
    QCOMPARE(taken, listed);

    const DailyResult view =
        computeDailyView(pdks, nullptr, TANIMLAR::VARDIYADIZILERI(), 1, CARD, D);
    QStringList shown;
    for (const DayPunch &p : view.punches)
        shown << punchLine(p.moment);
    QCOMPARE(shown, listed);
}

void tst_dailyview::personalShiftOverridesOneDay()
{
    Fixture f;
    QVERIFY(!QFile::exists(f.dir.file(KISISELTAKVIM_MDB)));
    choosePersonalShift(1, D, 1, "GUNDUZ");
    choosePersonalShift(1, D, 2, "GECE"); // the second choice rewrites the first
    Database k = openDb(KISISELTAKVIM_MDB);
    QCOMPARE(k.scalar("SELECT count(*) FROM KISISELTAKVIMT").toInt(), 1);
    QCOMPARE(k.scalar("SELECT VARDIYAADI FROM KISISELTAKVIMT").toString(),
             QStringLiteral("GECE").leftJustified(30));

    const DailyResult d = f.day(D);
    QCOMPARE(d.shiftCode, 2);
    QCOMPARE(d.dayTurn, 12 * 60);
    QCOMPARE(f.day(D.addDays(-1)).shiftCode, 1);
    const DailyResult next = f.day(D.addDays(1));
    QCOMPARE(next.shiftCode, 1);
    // The night shift's day turn opens the next day's window.
    QCOMPARE(next.opens, at(D, "12:00", 1));

    // The group calendar changed later does not move the personal day.
    Database pdks = openDb(PDKS_MDB);
    pdks.execute("UPDATE GRUPT SET VARDIYA = 1");
    QCOMPARE(f.day(D).shiftCode, 2);
}

void tst_dailyview::changesActOnTheirOwnRow()
{
    Fixture f;
    f.punch(at(D, "08:00:10"));
    f.punch(at(D, "08:00:50"));
    f.punch(at(D, "17:00"));
    DailyResult d = f.day(D);
    QCOMPARE(d.punches.size(), 3);
    Database pdks = openDb(PDKS_MDB);
    correctPunch(pdks, d.punches[1].rowId, 12 * 60);
    deletePunch(pdks, d.punches[0].rowId);
    QCOMPARE(f.stored(), (QStringList{"2026-12-14 12:00:00", "2026-12-14 17:00:00"}));
    // A correction keeps the punch's day, even for a punch of the next calendar day.
    f.punch(at(D, "00:00", 1));
    d = f.day(D);
    correctPunch(pdks, d.punches.last().rowId, 2 * 60);
    QVERIFY(f.stored().contains("2026-12-15 02:00:00"));
    const qint64 added = addPunch(pdks, CARD, D, 13 * 60);
    QCOMPARE(pdks.scalar("SELECT TARIH FROM HAREKETT WHERE DOSYANO = ?", {added}).toString(),
             QStringLiteral("2026-12-14"));
}

void tst_dailyview::viewShowsAndStoresPunchChanges()
{
    Fixture f;
    f.punch(at(D, "08:00"));
    f.punch(at(D, "12:00"));
    std::unique_ptr<frmGunluk> w(new frmGunluk);
    w->DTTarih->setDate(D);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QCOMPARE(lines(w->GunlukList), (QStringList{"14.12.2026 08:00:00", "14.12.2026 12:00:00"}));
    QCOMPARE(w->lblNormalCalisma->text(), QStringLiteral("04:00:00"));
    QCOMPARE(w->lblGunDonumu->text(), QStringLiteral("00:00"));
    QCOMPARE(w->cmbGunlukVardiya->currentText(), QStringLiteral("GUNDUZ"));
    QVERIFY(!w->cmdUygula->isEnabled());

    // Add 13:00 and 17:30: the figures follow at once.
    for (const char *t : {"1300", "1730"}) {
        QTest::keyClick(w->GunlukList, Qt::Key_Insert);
        QVERIFY(w->GUNLUKYENIKAYIT());
        QVERIFY(w->maskSaat->hasFocus());
        QTest::keyClicks(w->maskSaat, t);
        QTest::keyClick(w->maskSaat, Qt::Key_F9);
    }
    QCOMPARE(w->GunlukList->count(), 4);
    QCOMPARE(w->lblNormalCalisma->text(), QStringLiteral("08:00:00"));
    QCOMPARE(w->lblToplamCalisma->text(), QStringLiteral("08:30:00"));
    QCOMPARE(f.stored().size(), 4);

    // Correct 12:00 to 11:30 through the list line; a choice made while
    // adding corrects the chosen punch rather than adding a copy.
    QTest::keyClick(w->GunlukList, Qt::Key_Insert);
    clickLine(w->GunlukList, 1);
    QVERIFY(!w->GUNLUKYENIKAYIT());
    QCOMPARE(w->maskSaat->text(), QStringLiteral("12:00"));
    w->maskSaat->selectAll();
    QTest::keyClicks(w->maskSaat, "1130");
    QTest::keyClick(w->maskSaat, Qt::Key_Return);
    QCOMPARE(w->lblNormalCalisma->text(), QStringLiteral("07:30:00"));
    QVERIFY(f.stored().contains("2026-12-14 11:30:00"));
    QVERIFY(!f.stored().contains("2026-12-14 12:00:00"));
    QCOMPARE(f.stored().size(), 4);

    // Delete the last punch: Delete in the list, then Yes.
    clickLine(w->GunlukList, 3);
    {
        QueuedAnswers yes{QMessageBox::Yes};
        QTest::keyClick(w->GunlukList, Qt::Key_Delete);
        QCOMPARE(yes.texts(), QStringList{"Seçili kaydı silmek istediğinizden emin misiniz?"});
        QCOMPARE(yes.titles(), QStringList{"Uyarı"});
    }
    QCOMPARE(w->GunlukList->count(), 3);
    QCOMPARE(w->lblToplamCalisma->text(), QStringLiteral("03:30:00"));
    Database pdks = openDb(PDKS_MDB);
    QCOMPARE(pdks.scalar("SELECT count(*) FROM HAREKETT WHERE SILINDIMI = '1'").toInt(), 1);
    QCOMPARE(pdks.scalar("SELECT count(*) FROM HAREKETT").toInt(), 4);
}

void tst_dailyview::badTimeIsRefused()
{
    Fixture f;
    f.punch(at(D, "08:00"));
    std::unique_ptr<frmGunluk> w(new frmGunluk);
    w->DTTarih->setDate(D);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QTest::keyClick(w->cmdEkle, Qt::Key_Insert);
    QTest::keyClicks(w->maskSaat, "2561");
    {
        ModalAnswerer ok{QMessageBox::Ok};
        QTest::keyClick(w->maskSaat, Qt::Key_F9);
        QCOMPARE(ok.text(), QStringLiteral("Girdiğiniz saat 00:00 ile 23:59 arasında olmalıdır."));
    }
    QCOMPARE(w->focusWidget(), w->maskSaat);
    QVERIFY(w->cmdUygula->isEnabled());
    QVERIFY(!w->cmdEkle->isEnabled());
    {
        ModalAnswerer ok{QMessageBox::Ok};
        QTest::keyClick(w->maskSaat, Qt::Key_F12);
        QCOMPARE(ok.text(), QStringLiteral("Girdiğiniz saat 00:00 ile 23:59 arasında olmalıdır."));
    }
    QVERIFY(frmGunluk::openInstance());
    QCOMPARE(f.stored(), QStringList{"2026-12-14 08:00:00"});
    // Escape while adding cancels the adding; the next Escape closes the view.
    QTest::keyClick(w->maskSaat, Qt::Key_Escape);
    QVERIFY(!w->GUNLUKYENIKAYIT());
    QVERIFY(!w->maskSaat->isEnabled());
    QPointer<frmGunluk> alive(w.release());
    QTest::keyClick(alive->GunlukList, Qt::Key_Escape);
    QTRY_VERIFY(!alive);
    QVERIFY(!frmGunluk::openInstance());
}

void tst_dailyview::buttonsFollowEachStep()
{
    Fixture f;
    f.punch(at(D, "08:00"));
    f.punch(at(D, "17:00"));
    std::unique_ptr<frmGunluk> w(new frmGunluk);
    w->DTTarih->setDate(D);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    const auto shown = [&] { return shownButtons(*w); };
    QCOMPARE(shown(), buttons("10011"));
    QTest::keyClick(w->GunlukList, Qt::Key_Insert);
    QCOMPARE(shown(), buttons("00111"));
    QTest::keyClick(w->maskSaat, Qt::Key_Escape);
    QCOMPARE(shown(), buttons("11011"));
    clickLine(w->GunlukList, 0);
    QCOMPARE(shown(), buttons("11111"));
    QTest::keyClick(w->maskSaat, Qt::Key_F9);
    QCOMPARE(shown(), buttons("10011"));
    QCOMPARE(w->focusWidget(), w->cmdEkle);
    QVERIFY(!w->GUNLUKKAYITSECILI());

    // A day step chooses no punch: "Sil" is on but deletes nothing and asks nothing.
    QTest::keyClick(w->GunlukList, Qt::Key_F4);
    QCOMPARE(shown(), buttons("11011"));
    {
        QueuedAnswers none;
        QTest::keyClick(w->GunlukList, Qt::Key_Delete);
        QVERIFY(none.texts().isEmpty());
    }
    QCOMPARE(shown(), buttons("11011"));
    QTest::keyClick(w->GunlukList, Qt::Key_F3);

    // Delete: "No" keeps everything on, "Yes" leaves "Ekle" and "Çıkış".
    clickLine(w->GunlukList, 1);
    {
        QueuedAnswers no{QMessageBox::No};
        QTest::keyClick(w->GunlukList, Qt::Key_Delete);
    }
    QCOMPARE(shown(), buttons("11111"));
    {
        QueuedAnswers yes{QMessageBox::Yes};
        QTest::keyClick(w->GunlukList, Qt::Key_Delete);
    }
    QCOMPARE(shown(), buttons("10001"));
    QCOMPARE(f.stored(), QStringList{"2026-12-14 08:00:00"});

    // A punch chosen before the day is computed anew is no longer chosen:
    // "Uygula" then writes nothing.
    clickLine(w->GunlukList, 0);
    w->maskSaat->selectAll();
    QTest::keyClicks(w->maskSaat, "0930");
    const int night = w->cmbGunlukVardiya->findText("GECE");
    w->cmbGunlukVardiya->setCurrentIndex(night);
    emit w->cmbGunlukVardiya->activated(night);
    QTest::keyClick(w->maskSaat, Qt::Key_F9);
    QCOMPARE(shown(), buttons("10011"));
    QCOMPARE(f.stored(), QStringList{"2026-12-14 08:00:00"});

    // Another person chosen while a time is typed: nothing is written for them.
    QTest::keyClick(w->GunlukList, Qt::Key_Insert);
    QTest::keyClicks(w->maskSaat, "1000");
    CurrentPerson::instance().set(1, CARD);
    QCOMPARE(shown(), buttons("10011"));
    QPointer<frmGunluk> alive(w.release());
    QTest::keyClick(alive->GunlukList, Qt::Key_F12);
    QTRY_VERIFY(!alive);
    QCOMPARE(f.stored(), QStringList{"2026-12-14 08:00:00"});

    // Without a current person only "Çıkış" is on.
    CurrentPerson::instance().set(0, 0);
    std::unique_ptr<frmGunluk> none(new frmGunluk);
    QCOMPARE(shownButtons(*none), buttons("00001"));
}

void tst_dailyview::daysStepWithF3F4AndShiftChoice()
{
    Fixture f;
    f.punch(at(D, "08:00"));
    f.punch(at(D, "17:00"));
    f.punch(at(D, "09:00", 1));
    std::unique_ptr<frmGunluk> w(new frmGunluk);
    w->DTTarih->setDate(D);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QCOMPARE(w->GunlukList->count(), 2);
    QTest::keyClick(w->GunlukList, Qt::Key_F4);
    QCOMPARE(w->DTTarih->date(), D.addDays(1));
    QCOMPARE(globals().ACILISTARIHI, D.addDays(1));
    QCOMPARE(lines(w->GunlukList), QStringList{"15.12.2026 09:00:00"});
    QVERIFY(!w->cmdUygula->isEnabled());
    QTest::keyClick(w->cmdEkle, Qt::Key_F3);
    QCOMPARE(w->DTTarih->date(), D);
    QCOMPARE(w->GunlukList->count(), 2);

    // Choose the night shift for D: only D changes, and D+1's window opens at 12:00.
    const int night = w->cmbGunlukVardiya->findText("GECE");
    QVERIFY(night >= 0);
    w->cmbGunlukVardiya->setCurrentIndex(night);
    emit w->cmbGunlukVardiya->activated(night);
    QCOMPARE(w->shown().shiftCode, 2);
    QCOMPARE(w->lblGunDonumu->text(), QStringLiteral("12:00"));
    QCOMPARE(w->lblNormalCalisma->text(), QStringLiteral("00:00:00"));
    // Under the night shift the window of D runs to D+1 12:00 and takes the 09:00 punch.
    QCOMPARE(w->GunlukList->count(), 3);
    QTest::keyClick(w->GunlukList, Qt::Key_F4);
    QCOMPARE(w->shown().shiftCode, 1);
    QCOMPARE(w->GunlukList->count(), 0);

    // Picking the shift already in force writes nothing.
    const int day = w->cmbGunlukVardiya->findText("GUNDUZ");
    emit w->cmbGunlukVardiya->activated(day);
    Database k = openDb(KISISELTAKVIM_MDB);
    QCOMPARE(k.scalar("SELECT count(*) FROM KISISELTAKVIMT").toInt(), 1);
}

void tst_dailyview::deletedPersonAndDayWithoutShift()
{
    Fixture f;
    f.punch(at(D, "08:00"));
    std::unique_ptr<frmGunluk> w(new frmGunluk);
    w->DTTarih->setDate(D);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QCOMPARE(w->GunlukList->count(), 1);

    // A day past the calendar: a clear word, the punches of the day still listed.
    {
        ModalAnswerer ok{QMessageBox::Ok};
        w->DTTarih->setDate(D.addDays(20));
        QCOMPARE(ok.text(), NO_SHIFT_TEXT);
    }
    QCOMPARE(w->lblNormalCalisma->text(), QStringLiteral("00:00:00"));
    w->DTTarih->setDate(D);

    // The person is deleted elsewhere while the view shows them.
    QTest::keyClick(w->GunlukList, Qt::Key_Insert);
    QTest::keyClicks(w->maskSaat, "1700");
    {
        Database pdks = openDb(PDKS_MDB);
        pdks.execute("UPDATE PERSONELT SET SILINDIMI = '1', KARTNO = NULL");
    }
    {
        ModalAnswerer ok{QMessageBox::Ok};
        QTest::keyClick(w->maskSaat, Qt::Key_F9);
        QCOMPARE(ok.text(), PERSON_GONE_TEXT);
    }
    QCOMPARE(f.stored(), QStringList{"2026-12-14 08:00:00"});
    QCOMPARE(w->GunlukList->count(), 0);
    QVERIFY(!w->cmdEkle->isEnabled());
    QVERIFY(w->cmdCikis->isEnabled());

    // Another day of a person who is gone is refused the same way.
    {
        ModalAnswerer ok{QMessageBox::Ok};
        w->DTTarih->setDate(D.addDays(-1));
        QCOMPARE(ok.text(), PERSON_GONE_TEXT);
    }
    QCOMPARE(w->GunlukList->count(), 0);
    QVERIFY(!w->cmdEkle->isEnabled());

    // Announced through the person lists: the view empties itself quietly.
    CurrentPerson::instance().notifyPersonsChanged();
    QVERIFY(!w->GunlukList->isEnabled());

    // With no person chosen there is no day to show.
    {
        QueuedAnswers ok{QMessageBox::Ok};
        CurrentPerson::instance().set(0, 0);
        QCOMPARE(ok.texts(), QStringList{NO_PERSON_TEXT});
    }
    QCOMPARE(w->GunlukList->count(), 0);
}

void tst_dailyview::f2ChoosesAnotherPerson()
{
    Fixture f;
    {
        Database pdks = openDb(PDKS_MDB);
        PersonSpec other;
        other.dosyaNo = 2;
        other.kartNo = 2002;
        other.adSoyad = "AYŞE KAYA";
        insertPerson(pdks, other);
        insertPunch(pdks, 2002, at(D, "07:00"));
        insertPunch(pdks, 2002, at(D, "15:00"));
    }
    f.punch(at(D, "08:00"));
    std::unique_ptr<frmGunluk> w(new frmGunluk);
    w->DTTarih->setDate(D);
    w->show();
    QCOMPARE(w->GunlukList->count(), 1);
    // The search opens modally; choosing the other person makes the view follow.
    QTimer::singleShot(50, [] {
        auto *search = qobject_cast<frmF2arama *>(QApplication::activeModalWidget());
        QVERIFY(search);
        for (int i = 0; i < search->personel->count(); ++i)
            if (search->personel->item(i)->text().startsWith("AYŞE"))
                search->personel->setCurrentRow(i);
        search->choose();
    });
    QTest::keyClick(w->GunlukList, Qt::Key_F2);
    QCOMPARE(SECILIPERSONEL(), 2);
    QCOMPARE(lines(w->GunlukList), (QStringList{"14.12.2026 07:00:00", "14.12.2026 15:00:00"}));
    QCOMPARE(w->lblToplamCalisma->text(), QStringLiteral("07:00:00"));
}

void tst_dailyview::typingReachesTheTimeBox()
{
    Fixture f;
    std::unique_ptr<frmGunluk> w(new frmGunluk);
    w->DTTarih->setDate(D);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));

    // Right after "Ekle" the keys land in the time box.
    QTest::mouseClick(w->cmdEkle, Qt::LeftButton);
    QCOMPARE(typeIntoFocused("2561"), w->maskSaat);
    QCOMPARE(w->maskSaat->displayText(), QStringLiteral("25:61"));
    {
        ModalAnswerer ok{QMessageBox::Ok, 1000, 2};
        QTest::keyClick(w->maskSaat, Qt::Key_F9);
        QCOMPARE(ok.texts(), QStringList{TIME_RANGE_TEXT});
    }
    // After the refusal typing replaces the refused time.
    QCOMPARE(typeIntoFocused("0930"), w->maskSaat);
    QCOMPARE(w->maskSaat->displayText(), QStringLiteral("09:30"));

    // A click at the right end of the box, as a mouse user does, still selects it all.
    QTest::mouseClick(w->GunlukList->viewport(), Qt::LeftButton);
    QTest::mouseClick(w->maskSaat, Qt::LeftButton, {},
                      QPoint(w->maskSaat->width() - 3, w->maskSaat->height() / 2));
    QCOMPARE(typeIntoFocused("1015"), w->maskSaat);
    QCOMPARE(w->maskSaat->displayText(), QStringLiteral("10:15"));
    QTest::keyClick(w->maskSaat, Qt::Key_F9);
    QCOMPARE(f.stored(), QStringList{"2026-12-14 10:15:00"});
}

void tst_dailyview::escapeCancelsAddingQuietly()
{
    Fixture f;
    std::unique_ptr<frmGunluk> w(new frmGunluk);
    w->DTTarih->setDate(D);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QTest::mouseClick(w->cmdEkle, Qt::LeftButton);
    typeIntoFocused("2599");
    QueuedAnswers none; // any message fails the test
    QTest::keyClick(w->maskSaat, Qt::Key_Escape);
    QCoreApplication::processEvents();
    QVERIFY(none.texts().isEmpty());
    QVERIFY(!w->GUNLUKYENIKAYIT());
    QVERIFY(!w->maskSaat->isEnabled());
    QVERIFY(frmGunluk::openInstance());
    QVERIFY(f.stored().isEmpty());
}

void tst_dailyview::excuseButtonOpensExcuseEntry()
{
    Fixture f;
    {
        Database pdks = openDb(PDKS_MDB);
        insertExcuseType(pdks, {1, "RAPOR"});
        insertExcuse(pdks, 1, 1, D, 0, D, 0);
    }
    std::unique_ptr<frmGunluk> w(new frmGunluk);
    w->DTTarih->setDate(D);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QVERIFY(!frmMCisleme::openInstance());
    QTest::mouseClick(w->cmdMazeretIsle, Qt::LeftButton);
    std::unique_ptr<frmMCisleme> excuses(frmMCisleme::openInstance());
    QVERIFY(excuses);
    QVERIFY(excuses->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(excuses.get()));
    QVERIFY(excuses->isAncestorOf(QApplication::focusWidget()) ||
            QApplication::focusWidget() == excuses.get());
    // It shows the person of the daily view.
    QCOMPARE(excuses->MCislemelist->count(), 1);
    QVERIFY(excuses->MCislemelist->item(0)->text().startsWith("14.12.2026"));
}

void tst_dailyview::typedDateComputesWhenComplete()
{
    Fixture f;
    f.punch(at(D, "08:00"));
    std::unique_ptr<frmGunluk> w(new frmGunluk);
    w->DTTarih->setDate(D);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QCOMPARE(w->shown().day, D);
    w->DTTarih->setFocus();
    QCoreApplication::processEvents();
    w->DTTarih->setSelection(6, 4); // the year
    {
        // Half a year typed computes nothing and asks nothing.
        ModalAnswerer none{QMessageBox::Ok, 300};
        QTest::keyClicks(w->DTTarih, "20");
        QTest::qWait(400);
        QCOMPARE(none.answered(), 0);
        QCOMPARE(w->shown().day, D);
    }
    {
        // The complete date, ended with Enter, is computed once: past the calendar.
        ModalAnswerer ok{QMessageBox::Ok, 1000, 2};
        QTest::keyClicks(w->DTTarih, "27");
        QCOMPARE(ok.answered(), 0);
        QTest::keyClick(w->DTTarih, Qt::Key_Return);
        QCOMPARE(ok.texts(), QStringList{NO_SHIFT_TEXT});
    }
    QCOMPARE(w->shown().day, QDate(2027, 12, 14));
    QCOMPARE(w->GunlukList->count(), 0);
    // A day the picker is given (a step, a pick from its calendar) is computed at once.
    w->DTTarih->setDate(D);
    QCOMPARE(w->shown().day, D);
    QCOMPARE(w->GunlukList->count(), 1);
}

// The time box clicked once takes a whole time typed after it; clicked twice,
// the digits typed after the second click. Enter then stores the time shown.
void tst_dailyview::clicksInTheTimeBox_data()
{
    QTest::addColumn<bool>("adding"); // else the 08:00 punch is corrected
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("place"); // of the last click; -1: right of the text
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("correcting, one click on the minutes") << false << 1 << 3 << "1715"
                                                          << "2026-12-14 17:15:00";
    QTest::newRow("correcting, one click on the hours") << false << 1 << 0 << "0930"
                                                        << "2026-12-14 09:30:00";
    QTest::newRow("adding, one click on the minutes") << true << 1 << 4 << "1710"
                                                      << "2026-12-14 17:10:00";
    QTest::newRow("adding, right part") << true << 2 << -1 << "1710"
                                        << "2026-12-14 17:10:00";
    QTest::newRow("adding, on the minutes") << true << 2 << 4 << "1710"
                                            << "2026-12-14 17:10:00";
    QTest::newRow("correcting, on the hours") << false << 2 << 1 << "07"
                                              << "2026-12-14 07:00:00";
    QTest::newRow("correcting, on the minutes") << false << 2 << 3 << "45"
                                                << "2026-12-14 08:45:00";
    QTest::newRow("correcting, right part") << false << 2 << -1 << "0930"
                                            << "2026-12-14 09:30:00";
}

void tst_dailyview::clicksInTheTimeBox()
{
    QFETCH(bool, adding);
    QFETCH(int, clicks);
    QFETCH(int, place);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    Fixture f;
    f.punch(at(D, "08:00"));
    std::unique_ptr<frmGunluk> w(new frmGunluk);
    w->DTTarih->setDate(D);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    if (adding)
        QTest::mouseClick(w->cmdEkle, Qt::LeftButton);
    else
        clickLine(w->GunlukList, 0);
    // Adding puts the focus in the box: a click away first, so one click gives it back.
    w->GunlukList->setFocus();
    QCoreApplication::processEvents();
    clickTimes(w->maskSaat, clicks, place);
    QCOMPARE(typeIntoFocused(typed), w->maskSaat);
    QTest::keyClick(w->maskSaat, Qt::Key_Return);
    QStringList expected{stored};
    if (adding)
        expected.prepend("2026-12-14 08:00:00");
    QCOMPARE(f.stored(), expected);
}

// A time box left untouched makes no punch, by Enter, by a click on
// "Uygula" or by "Tamam".
void tst_dailyview::untypedTimeMakesNoPunch()
{
    Fixture f;
    std::unique_ptr<frmGunluk> w(new frmGunluk);
    w->DTTarih->setDate(D);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QTest::mouseClick(w->cmdEkle, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), w->maskSaat);
    {
        QueuedAnswers answers{QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
        QTest::keyClick(w->maskSaat, Qt::Key_Return);
        QTest::mouseClick(w->cmdUygula, Qt::LeftButton);
        QTest::mouseClick(w->cmdTamam, Qt::LeftButton);
        QCOMPARE(answers.texts(), QStringList(3, TIME_RANGE_TEXT));
    }
    QVERIFY(w->maskSaat->isBlank());
    QVERIFY(w->GUNLUKYENIKAYIT());
    QVERIFY(f.stored().isEmpty());
}

// The disabled time box shows nothing of the person shown before.
void tst_dailyview::personChangeClearsTheTime()
{
    Fixture f;
    f.punch(at(D, "08:00"));
    {
        Database pdks = openDb(PDKS_MDB);
        PersonSpec other;
        other.dosyaNo = 2;
        other.kartNo = 2002;
        other.adSoyad = "AYŞE KAYA";
        insertPerson(pdks, other);
    }
    std::unique_ptr<frmGunluk> w(new frmGunluk);
    w->DTTarih->setDate(D);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    clickLine(w->GunlukList, 0);
    QCOMPARE(w->maskSaat->displayText(), QStringLiteral("08:00"));
    QueuedAnswers none{QMessageBox::Ok}; // the other person's day may have no shift
    CurrentPerson::instance().set(2, 2002);
    QVERIFY(!w->maskSaat->isEnabled());
    QVERIFY(w->maskSaat->isBlank());
}

// The date clicked once takes a whole date typed after it, wherever the click
// landed. A year outside 1900 to 2099 is refused with a message and the day
// shown stays; it never becomes a day of another age.
void tst_dailyview::typingIntoTheDate_data()
{
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("place"); // of the last click
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("day"); // invalid: refused
    QTest::newRow("one click on the month") << 1 << 4 << "13122026" << QDate(2026, 12, 13);
    QTest::newRow("one click on the year") << 1 << 8 << "13122026" << QDate(2026, 12, 13);
    QTest::newRow("second click on the day") << 2 << 0 << "12" << QDate(2026, 12, 12);
    QTest::newRow("year 0112") << 2 << 8 << "0112" << QDate();
    QTest::newRow("year 1752") << 2 << 8 << "1752" << QDate();
    QTest::newRow("year 2100") << 2 << 8 << "2100" << QDate();
    QTest::newRow("whole date of the year 0112") << 1 << 4 << "01010112" << QDate();
    // The date had the focus (after a pick or a message), then one click.
    QTest::newRow("focused, click on the month, whole date")
        << -1 << 4 << "10122026" << QDate(2026, 12, 10);
    QTest::newRow("second click on the day, one digit") << 2 << 1 << "3" << QDate(2026, 12, 3);
}

void tst_dailyview::typingIntoTheDate()
{
    QFETCH(int, clicks);
    QFETCH(int, place);
    QFETCH(QString, typed);
    QFETCH(QDate, day);
    Fixture f;
    std::unique_ptr<frmGunluk> w = viewOnD();
    clickTimes(w->DTTarih, clicks, place);
    QCOMPARE(typeIntoFocused(typed), w->DTTarih);
    // Boxes shown for real: they take the focus from the date.
    ModalAnswerer answers{QMessageBox::Ok, 2000, 2};
    QTest::keyClick(w->DTTarih, Qt::Key_Return);
    QCoreApplication::processEvents();
    if (day.isValid()) {
        QCOMPARE(w->shown().day, day);
        QVERIFY(!answers.texts().contains(QStringLiteral("Geçerli bir tarih giriniz.")));
        return;
    }
    QCOMPARE(answers.texts(), QStringList{"Geçerli bir tarih giriniz."});
    QCOMPARE(w->DTTarih->date(), D);
    QCOMPARE(w->shown().day, D);
}

// F4 steps on from the day typed, which it takes first; a refused year then
// brings back the day F4 stepped to, the one last taken.
void tst_dailyview::refusalBringsBackTheDayLastTaken()
{
    Fixture f;
    std::unique_ptr<frmGunluk> w = viewOnD();
    clickTimes(w->DTTarih, 2, 1);
    QCOMPARE(typeIntoFocused(QStringLiteral("16")), w->DTTarih);
    {
        const QueuedAnswers noMessage;
        QTest::keyClick(w->DTTarih, Qt::Key_F4);
    }
    const QDate next(2026, 12, 17);
    QCOMPARE(w->DTTarih->date(), next);
    QCOMPARE(w->shown().day, next);
    clickPlace(w->DTTarih, 8);
    QCOMPARE(typeIntoFocused(QStringLiteral("0112")), w->DTTarih);
    ModalAnswerer answers{QMessageBox::Ok, 2000, 2};
    QTest::keyClick(w->DTTarih, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(answers.texts(), QStringList{"Geçerli bir tarih giriniz."});
    QCOMPARE(w->DTTarih->date(), next);
    QCOMPARE(w->shown().day, next);
}

// Month 13 typed over the month, then Tab: refused, the day shown stays and
// keeps the focus; a punch added afterwards lands on that day, never in January.
void tst_dailyview::monthThirteenIsRefused()
{
    Fixture f;
    std::unique_ptr<frmGunluk> w = viewOnD();
    w->DTTarih->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    clickPlace(w->DTTarih, 4);
    QCOMPARE(typeIntoFocused(QStringLiteral("13")), w->DTTarih);
    {
        QueuedAnswers answers{QMessageBox::Ok};
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        QCOMPARE(answers.texts(), QStringList{"Geçerli bir tarih giriniz."});
    }
    QCOMPARE(QApplication::focusWidget(), w->DTTarih);
    QCOMPARE(w->DTTarih->date(), D);
    QCOMPARE(w->shown().day, D);
    const QueuedAnswers noMessage;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != w->DTTarih);
    QTest::mouseClick(w->cmdEkle, Qt::LeftButton);
    QCOMPARE(typeIntoFocused(QStringLiteral("0900")), w->maskSaat);
    QTest::keyClick(w->maskSaat, Qt::Key_Return);
    QCOMPARE(f.stored(), QStringList{"2026-12-14 09:00:00"});
}

// Insert typed in the date adds to the day typed there, computed first.
void tst_dailyview::insertTakesTheTypedDay()
{
    Fixture f;
    std::unique_ptr<frmGunluk> w = viewOnD();
    clickTimes(w->DTTarih, 2, 0);
    QCOMPARE(typeIntoFocused(QStringLiteral("15")), w->DTTarih);
    const QueuedAnswers noMessage;
    QTest::keyClick(w->DTTarih, Qt::Key_Insert);
    QCOMPARE(w->shown().day, D.addDays(1));
    QCOMPARE(typeIntoFocused(QStringLiteral("0900")), w->maskSaat);
    QTest::keyClick(w->maskSaat, Qt::Key_Return);
    QCOMPARE(f.stored(), QStringList{"2026-12-15 09:00:00"});
}

// A day picked from the date's calendar is computed at once.
void tst_dailyview::dayPickedFromTheCalendar()
{
    Fixture f;
    f.punch(at(D.addDays(1), "08:00"));
    std::unique_ptr<frmGunluk> w = viewOnD();
    const QueuedAnswers noMessage;
    QTest::mouseClick(w->DTTarih->findChild<QToolButton *>(), Qt::LeftButton);
    QVERIFY(w->DTTarih->calendar());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!w->DTTarih->calendar());
    QCOMPARE(w->shown().day, D.addDays(1));
    QCOMPARE(w->GunlukList->count(), 1);
}

// After any day the view sets, the date's whole text is selected, as after a
// click: a date typed then replaces it, where the digits were dropped past the
// end of the text.
void tst_dailyview::typingAfterADaySet_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QDate>("day"); // shown after the step
    QTest::newRow("F3") << "F3" << D.addDays(-1);
    QTest::newRow("F4") << "F4" << D.addDays(1);
    QTest::newRow("a day typed, Enter, F4") << "Enter, F4" << QDate(2026, 12, 6);
    QTest::newRow("<<") << "<<" << D.addDays(-1);
    QTest::newRow(">>") << ">>" << D.addDays(1);
}

void tst_dailyview::typingAfterADaySet()
{
    QFETCH(QString, step);
    QFETCH(QDate, day);
    Fixture f;
    std::unique_ptr<frmGunluk> w(new frmGunluk);
    w->DTTarih->setDate(D);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    const QueuedAnswers noMessage;
    clickPlace(w->DTTarih, 4);
    // The click's own selection is made before the clerk goes on.
    QCoreApplication::processEvents();
    if (step == "Enter, F4") {
        QCOMPARE(typeIntoFocused(QStringLiteral("05122026")), w->DTTarih);
        QTest::keyClick(w->DTTarih, Qt::Key_Return);
    }
    if (step.endsWith(QLatin1String("F3")) || step.endsWith(QLatin1String("F4"))) {
        QTest::keyClick(w->DTTarih, step.endsWith(QLatin1String("F3")) ? Qt::Key_F3 : Qt::Key_F4);
    } else {
        QTest::mouseClick(step == "<<" ? w->cmdOncekiGun : w->cmdSonrakiGun, Qt::LeftButton);
        // The button took the focus: the clerk clicks the date again.
        QCOMPARE(w->DTTarih->date(), day);
        clickPlace(w->DTTarih, 8);
    }
    QCOMPARE(w->DTTarih->date(), day);
    // The day set is selected: the first digits typed replace it, where past
    // its end they would be lost.
    QCOMPARE(typeIntoFocused(QStringLiteral("0912")), w->DTTarih);
    QCOMPARE(w->DTTarih->displayText(), QStringLiteral("09.12.    "));
    QCOMPARE(typeIntoFocused(QStringLiteral("2026")), w->DTTarih);
    QCOMPARE(w->DTTarih->displayText(), QStringLiteral("09.12.2026"));
    QTest::keyClick(w->DTTarih, Qt::Key_Return);
    QCOMPARE(w->DTTarih->date(), QDate(2026, 12, 9));
    QCOMPARE(w->shown().day, QDate(2026, 12, 9));
}

PDKS_TEST_MAIN(tst_dailyview)
#include "tst_dailyview.moc"
