/*
 * Drives the batch tools' settings and run windows end to end against a data directory built by
 * buildFolder. The two settings windows read and write the closing and shift-change settings
 * files, and the tests compare those files' exact bytes. The run windows collect dates and person
 * filters, call the batch run, and report its outcome through lastOutcome and message boxes
 * answered by ModalAnswerer or QueuedAnswers. The tests also watch a window while a run is in
 * progress, either through a zero-delay timer or through the run display hook set with
 * setRunDisplay, which the test clears again after its run.
 */
#include "common/ui/widgets.h"
#include "support/builders_engine.h"
#include "support/failingdb.h"
#include "support/testenv.h"
#include "support/windowtest.h"

#include "common/dbfiles.h"
#include "common/tables.h"
#include "personnel/ui/personboxes.h"
#include "reports/ui/frmRaporVazgec.h"
#include "tools/toolsettings.h"
#include "tools/ui/batchwindows.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace pdks;
using namespace pdks::test;

namespace {

const QDate D{2026, 3, 4};

// Returns the file's whole content, or an empty array when it cannot be opened, so a missing file
// compares as empty.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// No settings file is written here, so each test that needs one writes it itself.
void buildFolder()
{
    createMissingDatabases();
    Database pdks = openDb(PDKS_MDB);
    insertShift(pdks, ShiftSpec(1, "08:00", "17:00").dayTurn("06:00").name("GÜNDÜZ"));
    insertShift(pdks, ShiftSpec(2, "10:00", "19:00").dayTurn("08:00").name("GECE"));
    insertPerson(pdks, PersonSpec{});
    insertCalendar(pdks, QStringLiteral("GRUPT"), 1, QStringLiteral("A"), D.addDays(-10),
                   D.addDays(10), 1);
    insertPunch(pdks, 1001, at(D, "09:00"));
    insertPunch(pdks, 1001, at(D, "17:00"));
}

} // namespace

class tst_toolwindows : public QObject
{
    Q_OBJECT

private slots:
    void settingsFileCreatedWithDefaults();
    void settingsRefusedUntilTimesOfDay();
    void longLinesReadByTheirFirstFive();
    void shiftSettingsSelectOnlyALiveShift();
    void toolWindowRuns();
    void onlyTheButtonsWaitForTheRun();
    void runWithoutSettingsWarns();
    void databaseErrorDuringTheRun();
    void waitWindowCaption_data();
    void waitWindowCaption();
};

void tst_toolwindows::settingsFileCreatedWithDefaults()
{
    DataDir dir;
    buildFolder();
    // Opening the closing-settings window creates its file when absent, writing both times as
    // 00:00 with CRLF line ends, and shows the start time read from it.
    auto *w = new frm24SaatDuzenlemeAyari;
    QCOMPARE(w->windowTitle(), QStringLiteral("Giriş Çıkış Bilgisi Düzenleme"));
    QCOMPARE(fileBytes(dir.file(CLOSING_SETTINGS_FILE)), QByteArray("00:00\r\n00:00\r\n"));
    QCOMPARE(w->maskBaslama->text(), QStringLiteral("00:00"));
    delete w;

    // The shift-change file gets a third line, the shift code 0 with a space on each side; no
    // shift has code 0, so the combo box selects nothing.
    auto *s = new frmOtomatikVardiyaDegistirmeAyarlari;
    QCOMPARE(fileBytes(dir.file(SHIFT_CHANGE_SETTINGS_FILE)),
             QByteArray("00:00\r\n00:00\r\n 0 \r\n"));
    QCOMPARE(s->cmbVardiya->currentIndex(), -1);
    delete s;
}

void tst_toolwindows::settingsRefusedUntilTimesOfDay()
{
    DataDir dir;
    buildFolder();
    QPointer<frm24SaatDuzenlemeAyari> w = new frm24SaatDuzenlemeAyari;
    w->show();
    // An out-of-range hour, an out-of-range minute and an incomplete mask are each refused with a
    // message about the start time, and the file keeps its defaults.
    for (const char *bad : {"25:00", "12:60", "1:  "}) {
        w->maskBaslama->setText(QString::fromLatin1(bad));
        w->maskBitis->setText(QStringLiteral("18:00"));
        // Answers the message box the refusal opens, so the call returns and the box's text can be
        // checked.
        ModalAnswerer ok(QMessageBox::Ok);
        QVERIFY(!w->cmdtamam_Click());
        QVERIFY(ok.text().contains(QStringLiteral("Başlangıç saatini")));
        QCOMPARE(fileBytes(dir.file(CLOSING_SETTINGS_FILE)), QByteArray("00:00\r\n00:00\r\n"));
    }
    // maskBitis still holds 18:00 from the loop, so only the start changes before the save.
    w->maskBaslama->setText(QStringLiteral("07:30"));
    QVERIFY(w->cmdtamam_Click());
    QCOMPARE(fileBytes(dir.file(CLOSING_SETTINGS_FILE)), QByteArray("07:30\r\n18:00\r\n"));
    // A successful save closes the window and it is deleted, which clears the QPointer.
    QTRY_VERIFY(!w);
}

void tst_toolwindows::longLinesReadByTheirFirstFive()
{
    DataDir dir;
    QFile f(dir.file(QStringLiteral("24saatduzenlemeayari.ini"))); // found whatever its case
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Only the first five characters of each line are read, so the text after 07:00 and 20:00 is
    // ignored.
    f.write("07:00 sabah\r\n20:00xx\r\n");
    f.close();
    const ToolSettingsRead r = readToolSettings(CLOSING_SETTINGS_FILE, false);
    QVERIFY(r.found);
    QVERIFY(r.warning.isEmpty());
    QCOMPARE(r.settings.range.startMinute, 7 * 60);
    QCOMPARE(r.settings.range.endMinute, 20 * 60);

    // A file with a single line still yields settings, with the missing end time left at 0
    // minutes, but the read carries a warning.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("07:00\r\n");
    f.close();
    const ToolSettingsRead shortFile = readToolSettings(CLOSING_SETTINGS_FILE, false);
    QVERIFY(!shortFile.warning.isEmpty());
    QCOMPARE(shortFile.settings.range.endMinute, 0);
}

void tst_toolwindows::shiftSettingsSelectOnlyALiveShift()
{
    DataDir dir;
    buildFolder();
    QVERIFY(writeToolSettings(SHIFT_CHANGE_SETTINGS_FILE, "07:00", "20:00", 2));
    {
        frmOtomatikVardiyaDegistirmeAyarlari w;
        // buildFolder creates two shifts, so both are listed, and code 2 from the file selects
        // GECE.
        QCOMPARE(w.cmbVardiya->count(), 2);
        QVERIFY(w.cmbVardiya->currentText().startsWith(QStringLiteral("GECE")));
    }
    // Code 77 names no shift: nothing is selected, and saving writes code 0.
    QVERIFY(writeToolSettings(SHIFT_CHANGE_SETTINGS_FILE, "07:00", "20:00", 77));
    frmOtomatikVardiyaDegistirmeAyarlari w;
    QCOMPARE(w.cmbVardiya->currentIndex(), -1);
    // The window lives on the stack, so it must not delete itself when the save closes it.
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    QVERIFY(w.cmdtamam_Click());
    QCOMPARE(fileBytes(dir.file(SHIFT_CHANGE_SETTINGS_FILE)),
             QByteArray("07:00\r\n20:00\r\n 0 \r\n"));
}

void tst_toolwindows::toolWindowRuns()
{
    DataDir dir;
    buildFolder();
    QVERIFY(writeToolSettings(CLOSING_SETTINGS_FILE, "07:00", "20:00"));
    auto *w = new frmGirisCikisEkleme;
    w->show();
    QCOMPARE(w->windowTitle(),
             QStringLiteral("24 saat ve üzeri çalışanlara otomatik giriş çıkış ekleme"));
    QCOMPARE(w->cmbGrupBaslama->currentText(), QStringLiteral("(Yok)"));

    // The end before the start is refused with the focus on the start date.
    w->DTBaslama->setDate(D);
    w->DTBitis->setDate(D.addDays(-1));
    {
        ModalAnswerer ok(QMessageBox::Ok);
        // The refusal message is answered by ok, and the run button stays usable afterwards.
        QTest::mouseClick(w->cmdOnizleme, Qt::LeftButton);
        QCOMPARE(ok.text(), QStringLiteral("Başlangıç tarihi bitiş tarihinden büyük olamaz."));
        QCOMPARE(w->lastOutcome().kind, BatchOutcome::Refused);
        QVERIFY(w->cmdOnizleme->isEnabled());
    }
    w->DTBitis->setDate(D);
    // With D to D, the person's two punches fall in 07:00-20:00 and one closing punch is added.
    QTest::mouseClick(w->cmdOnizleme, Qt::LeftButton);
    QCOMPARE(w->lastOutcome().kind, BatchOutcome::Done);
    QCOMPARE(w->lastOutcome().acted, 1);
    QVERIFY(w->cmdOnizleme->isEnabled() && w->cmdcikis->isEnabled());
    // A second run adds nothing, leaving the two punches of buildFolder plus one closing punch,
    // three rows.
    QTest::mouseClick(w->cmdOnizleme, Qt::LeftButton);
    QCOMPARE(w->lastOutcome().acted, 0);
    Database pdks = openDb(PDKS_MDB);
    QCOMPARE(pdks.scalar(QStringLiteral("SELECT count(*) FROM HAREKETT")).toInt(), 3);
    delete w;

    // The shift-change run window is checked only for its report label here.
    auto *s = new frmOtomatikVardiyaDegistirmeIslemi;
    QCOMPARE(s->lblRaporAdi->text(), QStringLiteral("Otomatik Vardiya Değiştirme İşlemi"));
    delete s;
}

void tst_toolwindows::onlyTheButtonsWaitForTheRun()
{
    DataDir dir;
    buildFolder();
    QVERIFY(writeToolSettings(CLOSING_SETTINGS_FILE, "07:00", "20:00"));
    auto *w = new frmGirisCikisEkleme;
    w->show();
    w->DTBaslama->setDate(D);
    w->DTBitis->setDate(D.addDays(2));
    // Seen from inside the run, when it lets the window's events through.
    QList<QWidget *> enabled, disabled;
    // A zero-delay timer fires only when the run lets events through; if it never did, both lists
    // would stay empty and the size check below would fail.
    QTimer::singleShot(0, w, [&] {
        for (QWidget *c : w->findChildren<QWidget *>())
            if (qobject_cast<QLineEdit *>(c) || qobject_cast<QComboBox *>(c) ||
                qobject_cast<QPushButton *>(c))
                (c->isEnabled() ? enabled : disabled) << c;
    });
    // Called directly instead of through a click, so the run starts at once while the timer is
    // still pending.
    w->cmdOnizleme_Click();
    QCOMPARE(w->lastOutcome().kind, BatchOutcome::Done);
    // Of the line edits, combo boxes and push buttons, only the run and exit buttons are disabled
    // while the run goes on.
    QCOMPARE(disabled.size(), 2);
    QVERIFY(disabled.contains(w->cmdOnizleme) && disabled.contains(w->cmdcikis));
    for (QWidget *c :
         {static_cast<QWidget *>(w->DTBaslama), static_cast<QWidget *>(w->DTBitis),
          static_cast<QWidget *>(w->maskSicilBaslama), static_cast<QWidget *>(w->maskKartnoBitis),
          static_cast<QWidget *>(w->cmbDepartmanBaslama), static_cast<QWidget *>(w->cmbGrupBaslama),
          static_cast<QWidget *>(w->cmbSiralama)})
        QVERIFY2(enabled.contains(c), qPrintable(c->objectName()));
    // Both buttons are enabled again once the run returns.
    QVERIFY(w->cmdOnizleme->isEnabled() && w->cmdcikis->isEnabled());
    delete w;
}

void tst_toolwindows::runWithoutSettingsWarns()
{
    DataDir dir;
    buildFolder();
    // No settings file was written for this folder, so the run uses the defaults and shows the
    // same warning that readToolSettings returns.
    auto *w = new frmGirisCikisEkleme;
    w->show();
    w->DTBaslama->setDate(D);
    w->DTBitis->setDate(D);
    {
        // Answers the single warning box with Ok and records its text.
        QueuedAnswers answers{QMessageBox::Ok};
        QTest::mouseClick(w->cmdOnizleme, Qt::LeftButton);
        QCOMPARE(answers.texts(),
                 QStringList{readToolSettings(CLOSING_SETTINGS_FILE, false).warning});
    }
    QCOMPARE(w->lastOutcome().kind, BatchOutcome::Done);
    // The day is still gone through, but the default range acts on nothing.
    QCOMPARE(w->lastOutcome().days, 1);
    QCOMPARE(w->lastOutcome().acted, 0);
    delete w;
}

void tst_toolwindows::databaseErrorDuringTheRun()
{
    DataDir dir;
    buildFolder();
    {
        // A second person to close: the run's second punch fails.
        Database pdks = openDb(PDKS_MDB);
        PersonSpec second;
        second.dosyaNo = 2;
        second.adSoyad = QStringLiteral("CEM KAYA");
        second.kartNo = 1002;
        second.sicilNo = 502;
        insertPerson(pdks, second);
        insertPunch(pdks, 1002, at(D, "09:00"));
        insertPunch(pdks, 1002, at(D, "17:00"));
        // Set up after this test's own punches are inserted, so only the run's writes meet the
        // failure.
        breakWrites(pdks, QStringLiteral("HAREKETT"), 1);
    }
    QVERIFY(writeToolSettings(CLOSING_SETTINGS_FILE, "07:00", "20:00"));
    auto *w = new frmGirisCikisEkleme;
    w->show();
    w->DTBaslama->setDate(D);
    w->DTBitis->setDate(D);
    {
        QueuedAnswers answers{QMessageBox::Ok};
        QTest::mouseClick(w->cmdOnizleme, Qt::LeftButton);
        // The failure is shown in one box titled Hata, whose text starts with the rollback notice
        // and error code 3000.
        QCOMPARE(answers.titles(), QStringList{QStringLiteral("Hata")});
        QVERIFY(answers.texts()[0].startsWith(
            QStringLiteral("Veritabanı hatası nedeniyle işlem yarıda kesildi; bu çalıştırmanın "
                           "hiçbir kaydı yazılmadı.\nHata kodu: 3000\n")));
    }
    QCOMPARE(w->lastOutcome().kind, BatchOutcome::Failed);
    QVERIFY(w->cmdOnizleme->isEnabled() && w->cmdcikis->isEnabled());
    // The first person's added punch went back with the failed one.
    Database pdks = openDb(PDKS_MDB);
    // The four rows are the punches inserted by buildFolder and above, so no closing punch of
    // either person remains.
    QCOMPARE(pdks.scalar(QStringLiteral("SELECT count(*) FROM HAREKETT")).toInt(), 4);
    delete w;
}

void tst_toolwindows::waitWindowCaption_data()
{
    QTest::addColumn<bool>("shiftChange");
    QTest::addColumn<QString>("caption");
    // The two tools spell the wait window's caption differently.
    QTest::newRow("closing punches") << false << QStringLiteral("Lütfen Bekleyiniz");
    QTest::newRow("shift change") << true << QStringLiteral("Lütfen bekleyiniz...");
}

// Each tool's cancel window carries its own caption while the run goes on.
void tst_toolwindows::waitWindowCaption()
{
    QFETCH(bool, shiftChange);
    QFETCH(QString, caption);
    DataDir dir;
    buildFolder();
    QVERIFY(writeToolSettings(CLOSING_SETTINGS_FILE, "07:00", "20:00"));
    QVERIFY(writeToolSettings(SHIFT_CHANGE_SETTINGS_FILE, "07:00", "20:00", 2));
    QStringList seen;
    // Installs a run display whose Progress records the open wait window's title at each step; the
    // second argument is left empty.
    BatchToolWindow::setRunDisplay(
        [&] {
            Progress p;
            p.step = [&](int, const QString &) {
                // Nothing is recorded for a step at which openInstance gives no window.
                if (frmRaporVazgec *wait = frmRaporVazgec::openInstance())
                    seen << wait->windowTitle();
            };
            return p;
        },
        {});
    // Both run windows are held through the base class, so the same checks apply to either tool.
    std::unique_ptr<BatchToolWindow> w;
    if (shiftChange)
        w.reset(new frmOtomatikVardiyaDegistirmeIslemi);
    else
        w.reset(new frmGirisCikisEkleme);
    w->show();
    w->DTBaslama->setDate(D);
    w->DTBitis->setDate(D);
    QTest::mouseClick(w->cmdOnizleme, Qt::LeftButton);
    // Cleared before the comparisons, so a failing check does not leave the hook installed for
    // later tests.
    BatchToolWindow::setRunDisplay({}, {});
    QCOMPARE(w->lastOutcome().kind, BatchOutcome::Done);
    QVERIFY(!seen.isEmpty());
    // The first and the last recorded step both show the tool's caption, so the caption holds for
    // the whole run.
    QCOMPARE(seen.first(), caption);
    QCOMPARE(seen.last(), caption);
}

PDKS_TEST_MAIN(tst_toolwindows)
#include "tst_toolwindows.moc"
