/*
 * Drives the report windows through the main form's menu and the rounding-settings window,
 * checking both the widgets they show and what reaches the database. Each test starts from a fresh
 * data directory with the report fixture built in init. Cleanup closes every window and clears the
 * main form's load hook, so no wiring carries into the next test. Menu tests install
 * wireAllWindows as the load hook before anaform::load, then trigger an action and inspect the
 * criteria window it opens. Rounding tests check reportRoundingTest on its own and through the
 * window's button, then the save and leave buttons against the RAPORAYARLARIT table.
 */
#include "support/builders_frame.h"
#include "support/builders_reports.h"
#include "support/testenv.h"
#include "support/windowtest.h"

#include "app/wiring.h"
#include "common/dbfiles.h"
#include "common/tables.h"
#include "common/ui/widgets.h"
#include "engine/engine_run.h"
#include "frame/ui/anaform.h"
#include "reports/reportrun.h"
#include "reports/roundingsettings.h"
#include "reports/routines.h"
#include "reports/ui/frmRaporAyarlari.h"
#include "reports/ui/frmRaporKriter.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>

using namespace pdks;
using namespace pdks::test;

class tst_attendancewindows : public QObject
{
    Q_OBJECT

private slots:
    // Routines are registered once for the whole run, before any menu entry or criteria window
    // needs them.
    void initTestCase() { registerAttendanceRoutines(); }
    void init()
    {
        // A new data directory per test keeps database writes in one test, such as the rounding
        // saves, from reaching the next.
        m_dir = std::make_unique<DataDir>();
        buildReportFixture();
    }
    void cleanup()
    {
        // The criteria window is reached through its open instance and closed first. The load hook
        // is cleared afterwards, so a later anaform::load without its own hook is not wired. The
        // data directory goes last, after every window that used it is closed.
        if (frmRaporKriter *w = frmRaporKriter::openInstance())
            w->close();
        closeAllWindows();
        anaform::setLoadHook({});
        m_dir.reset();
    }

    void menuEntries_data();
    void menuEntries();
    void costEntryStaysHidden();
    void roundingTest_data();
    void roundingTest();
    void roundingWindowLoadsAndSaves();
    void roundingWindowRefusesZeroStep();
    void roundingWindowVazgec();

private:
    std::unique_ptr<DataDir> m_dir;
};

void tst_attendancewindows::menuEntries_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("excuses");
    QTest::addColumn<bool>("bloodGroups");
    // Each row is tagged with its action name. Both flags default to false, so only the excuse
    // report turns on the excuse box, and only the blood group list turns on both the blood group
    // box and the chart checkbox.
    auto row = [](const char *action, const char *title, bool excuses = false, bool blood = false) {
        QTest::newRow(action) << QString::fromLatin1(action) << QString::fromUtf8(title) << excuses
                              << blood;
    };
    row("mnuPersonelListesi", "Personel Listesi");
    row("mnuPersonelMaasListesi", "Personel Maaş Listesi");
    row("mnuKanGrubuListesi", "Kan Grubu Listesi", false, true);
    row("mnuGelenlerRaporu", "Gelenler Raporu");
    row("mnuGelmeyenlerRaporu", "Gelmeyenler Raporu");
    row("mnuGecKalanlarRaporu", "Geç Kalanlar Raporu");
    row("mnuErkenCikanlarRaporu", "Erken Çıkanlar Raporu");
    row("mnuFazlaMesaiYapanlarRaporu", "Fazla Mesai Yapanlar Raporu");
    row("mnuMazeretlilerRaporu", "Mazeret Raporu", true);
    row("mnuEksikKartBasanlarRaporu", "Eksik Kart Basanlar Raporu");
    row("mnuCinsiyeteGoreDagilim", "Cinsiyete Göre Çalışanların Dağılımı");
    row("mnuYaslarinaGoreDagilim", "Yaşlarına Göre Çalışanların Dağılımı");
}

void tst_attendancewindows::menuEntries()
{
    QFETCH(QString, action);
    QFETCH(QString, title);
    QFETCH(bool, excuses);
    QFETCH(bool, bloodGroups);
    // The hook has to be set before load so the form is wired as it is built; cleanup clears it
    // again.
    anaform::setLoadHook([](anaform &m) { wireAllWindows(m); });
    anaform *m = anaform::load();
    QAction *a = m->action(action);
    QVERIFY(a);
    QVERIFY(a->isEnabled());
    a->trigger();
    // The window the action opened is fetched as the one open criteria window, without searching
    // the main form's children.
    frmRaporKriter *w = frmRaporKriter::openInstance();
    QVERIFY(w);
    QCOMPARE(w->lblRaporAdi->text(), title);
    // isVisibleTo judges visibility relative to the window itself, so the result holds whether or
    // not the window is on screen yet.
    QCOMPARE(w->cmbMazeret->isVisibleTo(w), excuses);
    QCOMPARE(w->cmbKanGrubu->isVisibleTo(w), bloodGroups);
    QCOMPARE(w->chkGrafikOlustur->isVisibleTo(w), bloodGroups);
    QCOMPARE(w->cmdOnizleme->text(), QStringLiteral("Önizleme"));
}

void tst_attendancewindows::costEntryStaysHidden()
{
    anaform::setLoadHook([](anaform &m) { wireAllWindows(m); });
    anaform *m = anaform::load();
    // The routine is built and runs from the criteria window; its menu entry
    // is never shown (a hidden action is never enabled either).
    QAction *a = m->action(QStringLiteral("mnuMaliyetRaporu"));
    QVERIFY(!a->isVisible());
    QVERIFY(RoutineRegistry::instance().has(QStringLiteral("Maliyet Raporu")));
    // Opening by the registered title goes around the hidden menu entry and still builds the
    // window without either optional box.
    frmRaporKriter *w = frmRaporKriter::open(QStringLiteral("Maliyet Raporu"));
    QCOMPARE(w->lblRaporAdi->text(), QStringLiteral("Maliyet Raporu"));
    QVERIFY(!w->cmbMazeret->isVisibleTo(w));
    QVERIFY(!w->cmbKanGrubu->isVisibleTo(w));
}

void tst_attendancewindows::roundingTest_data()
{
    QTest::addColumn<QString>("point");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("result"); // "-": the box keeps its text
    // Worked case: 08:52 is 532 minutes and 532 mod 15 = 7, equal to the point of 7, so it drops
    // to 525 minutes (08:45). At 08:53 the remainder of 8 is above 7, so it rises to 540 minutes
    // (09:00).
    QTest::newRow("remainder equal to the point rounds down") << "00:07"
                                                              << "00:15"
                                                              << "08:52"
                                                              << "08:45";
    QTest::newRow("remainder above the point rounds up") << "00:07"
                                                         << "00:15"
                                                         << "08:53"
                                                         << "09:00";
    // With a one-hour step, 08:55 leaves 55 minutes over the hour. That is not above the point of
    // 59, so the time goes down to 08:00.
    QTest::newRow("point 59 of an hour") << "00:59"
                                         << "01:00"
                                         << "08:55"
                                         << "08:00";
    // A zero step gives 00:00 whatever the point and time. Only a zero point with a non-zero step
    // gives no result at all.
    QTest::newRow("step 0") << "00:07"
                            << "00:00"
                            << "08:53"
                            << "00:00";
    QTest::newRow("step 0, point 0") << "00:00"
                                     << "00:00"
                                     << "08:53"
                                     << "00:00";
    QTest::newRow("point 0") << "00:00"
                             << "00:15"
                             << "08:53"
                             << "-";
}

void tst_attendancewindows::roundingTest()
{
    QFETCH(QString, point);
    QFETCH(QString, step);
    QFETCH(QString, time);
    QFETCH(QString, result);
    const std::optional<QString> got = reportRoundingTest(point, step, time);
    // A missing result maps to "-", the same marker the data rows use.
    QCOMPARE(got.value_or(QStringLiteral("-")), result);

    // The window's button shows the same.
    auto *w = new frmRaporAyarlari;
    w->show();
    w->maskNokta->setText(point);
    w->maskYuvarlanacakDeger->setText(step);
    w->maskSaat->setText(time);
    // The result box is pre-filled with a value no row expects, so a click that leaves the box
    // untouched shows up as 11:11.
    w->maskSonuc->setText(QStringLiteral("11:11"));
    w->CmdYuvarla->click();
    QCOMPARE(w->maskSonuc->text(), result == "-" ? QStringLiteral("11:11") : result);
    w->close();
}

void tst_attendancewindows::roundingWindowLoadsAndSaves()
{
    {
        // Stored values are minutes: 7 and 15 must come back as 00:07 and 00:15 in the masks. The
        // handle sits in its own block so it goes out of scope before the window reads the table.
        Database pdks = openDb(PDKS_MDB);
        pdks.execute(QStringLiteral("UPDATE RAPORAYARLARIT SET YUVARLAMANOKTA = 7, "
                                    "YUVARLANACAKDEGER = 15"));
    }
    anaform::setLoadHook([](anaform &m) { wireAllWindows(m); });
    anaform *m = anaform::load();
    QAction *a = m->action(QStringLiteral("mnuRaporAyarlari"));
    QVERIFY(a->isEnabled());
    a->trigger();
    auto *w = m->findChild<frmRaporAyarlari *>();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Rapor Ayarları"));
    QCOMPARE(w->maskNokta->text(), QStringLiteral("00:07"));
    QCOMPARE(w->maskYuvarlanacakDeger->text(), QStringLiteral("00:15"));

    w->maskNokta->setText(QStringLiteral("00:10"));
    // 00:10 and 01:30 are 10 and 90 minutes, the values read back after the save.
    w->maskYuvarlanacakDeger->setText(QStringLiteral("01:30"));
    QPointer<frmRaporAyarlari> alive(w);
    w->cmdKaydet->click();
    // Saving closes the window and its deletion is posted, so deferred deletes are flushed before
    // the QPointer is tested.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!alive);
    Database pdks = openDb(PDKS_MDB);
    const ReportRounding r = readReportRounding(pdks);
    QCOMPARE(r.point, 10);
    QCOMPARE(r.step, 90);
    // A single row after the save shows the settings row is updated in place, not appended.
    QSqlQuery q = pdks.exec(QStringLiteral("SELECT COUNT(*) FROM RAPORAYARLARIT"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 1);
}

void tst_attendancewindows::roundingWindowRefusesZeroStep()
{
    auto *w = new frmRaporAyarlari;
    w->show();
    w->maskNokta->setText(QStringLiteral("00:07"));
    w->maskYuvarlanacakDeger->setText(QStringLiteral("00:00"));
    QPointer<frmRaporAyarlari> alive(w);
    {
        // The answerer presses Ok on the message box raised by the refused save and keeps its text
        // for the comparison. It lives only for the click.
        ModalAnswerer answer{QMessageBox::Ok};
        w->cmdKaydet->click();
        QCOMPARE(answer.text(), ROUNDING_ZERO_STEP);
    }
    // Focus returns to the step mask only after the box is dismissed and further events run, hence
    // the polling compare.
    QTRY_COMPARE(w->focusWidget(), w->maskYuvarlanacakDeger);
    // Deferred deletes are flushed so that a refused save that still scheduled the window's
    // deletion would fail the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(alive); // stays open
    Database pdks = openDb(PDKS_MDB);
    const ReportRounding r = readReportRounding(pdks);
    // The fixture's 0 and 0 are untouched by the refused save.
    QCOMPARE(r.point, 0);
    QCOMPARE(r.step, 0);
    // A point of 0 with a step of 0 turns the rounding off and is saved.
    QVERIFY(!saveReportRounding(pdks, 0, 0));
    w->close();
}

// "Vazgeç" throws the changes away, so it leaves without checking them, even
// with a time that would be refused still in its box.
void tst_attendancewindows::roundingWindowVazgec()
{
    auto *w = new frmRaporAyarlari;
    QPointer<frmRaporAyarlari> alive(w);
    w->show();
    // The window must be active so the typed keys reach the focused mask.
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->maskNokta->setText(QStringLiteral("00:07"));
    w->maskYuvarlanacakDeger->setFocus();
    // Typing 2561 fills the step mask with a time whose minutes are 61. The helper returns the
    // widget that received the keys.
    QCOMPARE(typeIntoFocused(QStringLiteral("2561")), w->maskYuvarlanacakDeger);
    {
        // No answers are queued for the click, so leaving is expected to happen without any
        // message box.
        const QueuedAnswers noMessage;
        QTest::mouseClick(w->cmdcikis, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QVERIFY(!alive);
    Database pdks = openDb(PDKS_MDB);
    const ReportRounding r = readReportRounding(pdks);
    // The fixture's 0 and 0 remain, so nothing typed was written.
    QCOMPARE(r.point, 0);
    QCOMPARE(r.step, 0);
}

PDKS_TEST_MAIN(tst_attendancewindows)
#include "tst_attendancewindows.moc"
