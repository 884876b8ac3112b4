// The shift window on a real PDKS.MDB: saving reaches the cache at once, the
// daily time is computed at the save, bad input writes nothing, the keys and
// the rounding preview.

#include "support/builders_engine.h"
#include "support/builders_groups.h"
#include "support/builders_personnel.h"
#include "support/buttons.h"
#include "support/windowtest.h"

#include "common/dbfiles.h"
#include "common/tables.h"
#include "common/timefmt.h"
#include "common/ui/editscheme.h"
#include "common/ui/listfill.h"
#include "common/ui/widgets.h"
#include "shifts/shiftcache.h"
#include "shifts/shiftrecord.h"
#include "shifts/ui/frmvardiya.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

using namespace pdks;
using namespace pdks::test;

namespace {

// Finds a child control by object name; a missing name stops the run through qFatal, so a renamed
// control fails at once instead of leaving a null pointer in use. T defaults to QWidget for calls
// that only need focus or visibility.
template <typename T = QWidget> T *field(QWidget *w, const char *name)
{
    T *f = w->findChild<T *>(QString::fromLatin1(name));
    if (!f)
        qFatal("no control %s", name);
    return f;
}

// Sets the text directly, with no key events, so the click and typing rules of the box are not
// exercised; tests that need those use clickTimes and typeIntoFocused.
void setTime(QWidget *w, const char *name, const QString &hhmm)
{
    auto *box = field<TimeBox>(w, name);
    box->setText(hhmm);
}

// Reads one VARDIYAT column for the row whose DOSYANO is code; the column name goes into the SQL
// text and the code is bound as a parameter. A column with no value reads as an empty string,
// which the tests take as an unmarked SILINDIMI.
QString value(Database &db, qint64 code, const QString &column)
{
    return db.scalar(QStringLiteral("SELECT %1 FROM VARDIYAT WHERE DOSYANO=?").arg(column), {code})
        .toString();
}

} // namespace

// Drives the shift window on a fresh DataDir for each test: init makes the directory and an empty
// database and clears the global shift cache, each test opens its own window, and cleanup deletes
// any window still open before the directory goes.
class tst_shiftwindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataDir> dir;

    // Returns a QPointer so a test can wait for the window to delete itself on close (w.isNull());
    // a window that never becomes active only logs a warning, and the test goes on.
    QPointer<frmvardiya> open()
    {
        auto *w = new frmvardiya;
        w->show();
        if (!QTest::qWaitForWindowActive(w))
            qWarning("window not active");
        return w;
    }

private slots:
    void init()
    {
        dir = std::make_unique<DataDir>();
        openOrCreateDb(PDKS_MDB);
        // The cache is process-wide; clearing it lets tests assert that it stays empty until the
        // window saves or closes.
        TANIMLAR::VARDIYADIZILERI().clear();
    }
    void cleanup()
    {
        // qobject_cast yields null for other top-level widgets, and deleting null does nothing, so
        // only shift windows are destroyed.
        for (QWidget *w : QApplication::topLevelWidgets())
            delete qobject_cast<frmvardiya *>(w);
        // The directory is dropped only after the windows that used it.
        dir.reset();
    }

    void savedShiftIsCachedAtOnce_data();
    void savedShiftIsCachedAtOnce();
    void newCodeAfterMarkedRows();
    void badInputWritesNothing_data();
    void badInputWritesNothing();
    void deleteRefusedWhileCalendarUsesIt();
    void tabKeysAndRings();
    void listsAndKinds();
    void roundingPreview_data();
    void roundingPreview();
    void closingReloadsTheCache();
    void timesTakeClicksAndTyping_data();
    void timesTakeClicksAndTyping();
    void dragOverPartOfATime();
    void freshWindowKeysMissTheButtons();
    void clickedApplyKeepsTheFocus_data();
    void clickedApplyKeepsTheFocus();
    void refusedTimeKeepsItsTab_data();
    void refusedTimeKeepsItsTab();
};

void tst_shiftwindow::savedShiftIsCachedAtOnce_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("breakStart");
    QTest::addColumn<QString>("breakEnd");
    QTest::addColumn<bool>("holiday");
    QTest::addColumn<int>("daily");
    // Non-holiday rows expect the daily time computed from the times, e.g. 22:00 to 06:00 less
    // 02:00 to 02:30 is 450, even though "07:30" is typed into the daily box.
    QTest::newRow("day") << "08:00"
                         << "17:00"
                         << "12:00"
                         << "13:00" << false << 480;
    QTest::newRow("night") << "22:00"
                           << "06:00"
                           << "02:00"
                           << "02:30" << false << 450;
    QTest::newRow("break across midnight") << "22:00"
                                           << "06:00"
                                           << "23:30"
                                           << "00:30" << false << 420;
    QTest::newRow("break before the start") << "08:00"
                                            << "17:00"
                                            << "07:30"
                                            << "08:30" << false << 510;
    // A holiday keeps the typed 07:30, 450 minutes, with all its times at 00:00.
    QTest::newRow("holiday keeps the typed time") << "00:00"
                                                  << "00:00"
                                                  << "00:00"
                                                  << "00:00" << true << 7 * 60 + 30;
}

void tst_shiftwindow::savedShiftIsCachedAtOnce()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, breakStart);
    QFETCH(QString, breakEnd);
    QFETCH(bool, holiday);
    QFETCH(int, daily);

    auto w = open();
    EditScheme *s = w->scheme();
    // Insert on the list starts a new record on the first tab.
    QTest::keyClick(w->VardiyaList(), Qt::Key_Insert);
    QCOMPARE(s->mode(), EditScheme::Mode::Adding);
    QCOMPARE(w->SSTab1()->currentIndex(), 0);
    typeText(field(w, "txtVardiyaadi"), QStringLiteral("Gece Şifti"));
    setTime(w, "maskBaslama", start);
    setTime(w, "maskBitis", end);
    setTime(w, "maskArabaslama1", breakStart);
    setTime(w, "maskArabitis1", breakEnd);
    setTime(w, "maskGunlukpuantaj", QStringLiteral("07:30"));
    setTime(w, "maskGiristolerans", QStringLiteral("00:10"));
    field<QCheckBox>(w, "chkTatilmi")->setChecked(holiday);
    // F9 saves and keeps the window open; the first code in an empty table is 1.
    QTest::keyClick(field(w, "txtVardiyaadi"), Qt::Key_F9);

    QCOMPARE(s->currentKey(), 1);
    Database db = openDb(PDKS_MDB);
    QCOMPARE(value(db, 1, QStringLiteral("VARDIYAADI")), QStringLiteral("Gece Şifti"));
    QCOMPARE(value(db, 1, QStringLiteral("GUNLUKPUANTAJ")).toInt(), daily);
    QCOMPARE(value(db, 1, QStringLiteral("TATILMI")).toInt(), holiday ? 1 : 0);
    QVERIFY(value(db, 1, QStringLiteral("SILINDIMI")).isEmpty());
    // The window shows the saved shift, ready to edit.
    QCOMPARE(field<TimeBox>(w, "maskGunlukpuantaj")->text(), SAATECEVIR(daily));
    QCOMPARE(itemKey(w->VardiyaList()), 1);
    QCOMPARE(s->buttonStates(), buttons("11111"));
    QVERIFY(!s->hasChanges());

    // In the cache with its times in minutes.
    const Shift *c = TANIMLAR::VARDIYADIZILERI().find(1);
    QVERIFY(c);
    QCOMPARE(c->BASLAMA, minutesOf(start));
    QCOMPARE(c->BITIS, minutesOf(end));
    QCOMPARE(c->ARABASLAMA[0], minutesOf(breakStart));
    QCOMPARE(c->GUNLUKPUANTAJ, daily);
    QCOMPARE(c->GIRISTOLERANS, 10);

    // An edit saved with "Tamam" reaches the cache too, and the window closes.
    setTime(w, "maskBaslama", QStringLiteral("09:00"));
    // F12 saves and closes; the window deletes itself, so QTRY_VERIFY waits for the pointer to
    // clear before the cache is read. 09:00 is 540.
    QTest::keyClick(field(w, "maskBaslama"), Qt::Key_F12);
    QTRY_VERIFY(w.isNull());
    QCOMPARE(TANIMLAR::VARDIYADIZILERI()[1].BASLAMA, 540);
}

void tst_shiftwindow::newCodeAfterMarkedRows()
{
    {
        Database db = openDb(PDKS_MDB);
        // Twelve rows, V01 to V12, run from 08:00 to 17:00 (480 to 1020); rows 4 and 9 are marked
        // deleted.
        for (int i = 1; i <= 12; ++i)
            addShiftRow(db, QStringLiteral("V%1").arg(i, 2, 10, QLatin1Char('0')), 480, 1020,
                        i == 4 || i == 9);
    }
    auto w = open();
    // Only the ten unmarked rows are listed, and Delete starts disabled.
    QCOMPARE(w->VardiyaList()->count(), 10);
    QVERIFY(!w->scheme()->button(EditButton::Sil)->isEnabled());
    QTest::mouseClick(w->scheme()->button(EditButton::Ekle), Qt::LeftButton);
    typeText(field(w, "txtVardiyaadi"), QStringLiteral("Yeni"));
    // A half-typed time counts its blanks as the end of a number: "7 :3 " is 07:03.
    auto *start = field<TimeBox>(w, "maskBaslama");
    // The box is emptied, then a digit is typed at the hour position and another at the minute
    // position, leaving blanks after each.
    start->setText(QString());
    start->setCursorPosition(0);
    QTest::keyClicks(start, QStringLiteral("7"));
    start->setCursorPosition(3);
    QTest::keyClicks(start, QStringLiteral("3"));
    // A blank after a digit ends the number, so "7 :3 " is 7*60 + 3 = 423 minutes.
    QCOMPARE(start->displayText(), QStringLiteral("7 :3 "));
    QTest::mouseClick(w->scheme()->button(EditButton::Uygula), Qt::LeftButton);
    // The new code is one past the highest stored code, 13, not one past the ten listed rows.
    QCOMPARE(w->scheme()->currentKey(), 13);
    QCOMPARE(TANIMLAR::VARDIYADIZILERI()[13].BASLAMA, 7 * 60 + 3);
    QCOMPARE(itemKey(w->VardiyaList()), 13);
    QCOMPARE(field<QLineEdit>(w, "txtVardiyaadi")->text(), QStringLiteral("Yeni"));
    QVERIFY(TANIMLAR::VARDIYADIZILERI().contains(13));
    // Marked shifts stay in the cache with their values.
    QVERIFY(TANIMLAR::VARDIYADIZILERI().contains(4));
}

void tst_shiftwindow::badInputWritesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("schemeKeys"); // the refused field takes F9 itself
    // Each row leaves one fault: an empty name, hour 24, minute 60, or hour 99 in an automatic
    // time, each refused with its message.
    QTest::newRow("no name") << "" << QByteArray("maskBitis") << "17:00" << SHIFT_NAME_EMPTY_TEXT
                             << true;
    QTest::newRow("hour 24") << "Gündüz" << QByteArray("maskBitis") << "24:00"
                             << "Geçerli bir saat giriniz" << true;
    QTest::newRow("minute 60") << "Gündüz" << QByteArray("maskArabitis2") << "12:60"
                               << "Geçerli bir dakika giriniz" << true;
    QTest::newRow("automatic time") << "Gündüz" << QByteArray("maskOtoSaat8") << "99:00"
                                    << "Geçerli bir saat giriniz" << false;
}

void tst_shiftwindow::badInputWritesNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(bool, schemeKeys);
    auto w = open();
    QTest::keyClick(w->VardiyaList(), Qt::Key_Insert);
    typeText(field(w, "txtVardiyaadi"), name);
    // setTime leaves the focus where it was, so the bad text is still in the box when F9 reaches
    // the save.
    setTime(w, box.constData(), typed);
    {
        // F9 saves at once: the typed time never lost the focus.
        ModalAnswerer ok{QMessageBox::Ok, 1000, 2};
        QTest::keyClick(field(w, "txtVardiyaadi"), Qt::Key_F9);
        // Exactly one message is shown, titled "Uyarı".
        QCOMPARE(ok.texts(), QStringList{message});
        QCOMPARE(ok.title(), QStringLiteral("Uyarı"));
    }
    // The refusal sets the button states to "00111" and moves the focus to the field at fault: the
    // name if it is empty, otherwise the bad time box.
    QCOMPARE(w->scheme()->buttonStates(), buttons("00111"));
    QCOMPARE(w->focusWidget(), name.isEmpty() ? field(w, "txtVardiyaadi") : field(w, box));
    if (schemeKeys) {
        // F9 again from the refused field: the refusal is told once.
        ModalAnswerer ok{QMessageBox::Ok, 1000, 2};
        QTest::keyClick(w->focusWidget(), Qt::Key_F9);
        QCOMPARE(ok.texts(), QStringList{message});
    }
    if (!name.isEmpty()) {
        // Typing replaces the refused time.
        QCOMPARE(typeIntoFocused(QStringLiteral("0915")), field(w, box));
        QCOMPARE(field<QLineEdit>(w, box)->displayText(), QStringLiteral("09:15"));
    }
    Database db = openDb(PDKS_MDB);
    // Nothing reached the table or the cache.
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM VARDIYAT")).toInt(), 0);
    QVERIFY(TANIMLAR::VARDIYADIZILERI().isEmpty());
}

void tst_shiftwindow::deleteRefusedWhileCalendarUsesIt()
{
    qint64 used = 0, spare = 0;
    {
        Database db = openDb(PDKS_MDB);
        used = addShiftRow(db, QStringLiteral("Gündüz"));
        spare = addShiftRow(db, QStringLiteral("Yedek"));
        // Group G's week uses the shift "used" on all seven days, so the calendar refers to it.
        createGroup(db, QStringLiteral("G"), weekOf(db, {used, used, used, used, used, used, used}))
            .value;
    }
    auto w = open();
    w->scheme()->selectRecord(used);
    {
        ModalAnswerer yes{QMessageBox::Yes, 5000, 2};
        // Delete first asks for confirmation; answered Yes, it is followed by the in-use refusal.
        QTest::keyClick(w->VardiyaList(), Qt::Key_Delete);
        QCOMPARE(yes.texts(), QStringList({QStringLiteral("Seçili kaydı silmek istediğinizden emin "
                                                          "misiniz?"),
                                           shiftInUseText()}));
        QCOMPARE(yes.title(), QStringLiteral("Bu kaydı silemezsiniz."));
    }
    QCOMPARE(w->scheme()->buttonStates(), buttons("11111"));
    Database db = openDb(PDKS_MDB);
    // The refused delete leaves SILINDIMI unset and the button states unchanged.
    QVERIFY(value(db, used, QStringLiteral("SILINDIMI")).isEmpty());

    w->scheme()->selectRecord(spare);
    {
        ModalAnswerer yes{QMessageBox::Yes};
        QTest::mouseClick(w->scheme()->button(EditButton::Sil), Qt::LeftButton);
    }
    // Deleting the spare shift marks its row with SILINDIMI "1" instead of removing it; the list
    // drops it to one row and the name field is cleared.
    QCOMPARE(value(db, spare, QStringLiteral("SILINDIMI")), QStringLiteral("1"));
    QCOMPARE(w->VardiyaList()->count(), 1);
    QCOMPARE(w->scheme()->buttonStates(), buttons("10011"));
    QVERIFY(field<QLineEdit>(w, "txtVardiyaadi")->text().isEmpty());
}

void tst_shiftwindow::tabKeysAndRings()
{
    auto w = open();
    QTabWidget *tabs = w->SSTab1();
    QTest::keyClick(w->VardiyaList(), Qt::Key_Insert);
    QCOMPARE(QApplication::focusWidget(), field(w, "txtVardiyaadi"));
    // F4 moves to the next tab and focuses its first field: the name on tab 0 goes to
    // maskFM1baslama on tab 1, and two more presses reach chkOncemesaidolacak on tab 3.
    QTest::keyClick(field(w, "txtVardiyaadi"), Qt::Key_F4);
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(QApplication::focusWidget(), field(w, "maskFM1baslama"));
    QTest::keyClick(field(w, "maskFM1baslama"), Qt::Key_F4);
    QTest::keyClick(field(w, "maskArabaslama1"), Qt::Key_F4);
    QCOMPARE(tabs->currentIndex(), 3);
    QCOMPARE(QApplication::focusWidget(), field(w, "chkOncemesaidolacak"));
    // F4 never leaves "Diğer".
    QTest::keyClick(field(w, "chkOncemesaidolacak"), Qt::Key_F4);
    QCOMPARE(tabs->currentIndex(), 3);
    QCOMPARE(QApplication::focusWidget(), field(w, "chkOncemesaidolacak"));
    // The deduction list is reached only while the box is ticked.
    QTest::keyClick(field(w, "chkOncemesaidolacak"), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), field(w, "chkOncemesaidolacak"));
    // Space ticks the box, which makes the deduction list visible.
    QTest::keyClick(field(w, "chkOncemesaidolacak"), Qt::Key_Space);
    QVERIFY(field(w, "cmbHangiFMdendusulecek")->isVisible());
    QTest::keyClick(field(w, "chkOncemesaidolacak"), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), field(w, "cmbHangiFMdendusulecek"));
    QTest::keyClick(field(w, "cmbHangiFMdendusulecek"), Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), field(w, "chkOncemesaidolacak"));

    // F3 from "Yuvarlama" only shows "Otomatik", whose fields have no keys.
    w->scheme()->focusField(field(w, "maskNokta"));
    QTest::keyClick(field(w, "maskNokta"), Qt::Key_F3);
    QCOMPARE(tabs->currentIndex(), 4);
    // F3 from the automatic times leaves tab 4 as it is.
    QTest::keyClick(field(w, "maskOtoSaat1"), Qt::Key_F3);
    QCOMPARE(tabs->currentIndex(), 4);

    // "Genel": the ring passes the holiday box.
    w->scheme()->focusField(field(w, "maskGunuzatma"));
    QCOMPARE(tabs->currentIndex(), 0);
    // Return and Down step through the fields, skipping nothing, and Down from maskCikistolerans
    // wraps back to the name.
    QTest::keyClick(field(w, "maskGunuzatma"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), field(w, "chkTatilmi"));
    QTest::keyClick(field(w, "chkTatilmi"), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), field(w, "maskGiristolerans"));
    QTest::keyClick(field(w, "maskGiristolerans"), Qt::Key_Down);
    QTest::keyClick(field(w, "maskCikistolerans"), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), field(w, "txtVardiyaadi"));
    // Only Left and Right are left to a field: Home is consumed.
    auto *name = field<QLineEdit>(w, "txtVardiyaadi");
    typeText(name, QStringLiteral("abc"));
    QTest::keyClick(name, Qt::Key_Home);
    QCOMPARE(name->cursorPosition(), 3);
    QTest::keyClick(name, Qt::Key_Left);
    QCOMPARE(name->cursorPosition(), 2);
    // The focused field is light yellow, the check boxes are not coloured.
    QCOMPARE(name->palette().color(QPalette::Base), EditScheme::focusColour);
    QVERIFY(field(w, "chkTatilmi")->palette().color(QPalette::Base) != EditScheme::focusColour);
}

void tst_shiftwindow::listsAndKinds()
{
    qint64 autoShift = 0, plain = 0;
    {
        Database db = openDb(PDKS_MDB);
        plain = addShiftRow(db, QStringLiteral("Gündüz"));
        autoShift = addShiftRow(db, QStringLiteral("Dönen"));
        db.execute(QStringLiteral("UPDATE VARDIYAT SET OTOMATIKMI='1', FM1TIPI=2, FM2TIPI=0, "
                                  "OTOVARDIYA1=?, OTOVARDIYA2=99 WHERE DOSYANO=?"),
                   {plain, autoShift});
    }
    auto w = open();
    w->scheme()->selectRecord(autoShift);
    // Type 2 shows as "FM2", and type 0 selects nothing.
    QCOMPARE(field<QComboBox>(w, "cmbFMtipi1")->currentText(), QStringLiteral("FM2"));
    QCOMPARE(field<QComboBox>(w, "cmbFMtipi2")->currentIndex(), -1);
    // An automatic shift is not offered in the automatic-shift table.
    auto *line1 = field<QComboBox>(w, "cmbOtoVardiya1");
    // There are two entries: "(Yok)" and the plain shift; the automatic shift itself is left out.
    QCOMPARE(line1->count(), 2);
    QCOMPARE(line1->itemText(0).trimmed(), QStringLiteral("(Yok)"));
    QCOMPARE(line1->currentText(), QStringLiteral("Gündüz"));
    // A code the table does not offer shows no choice and saves 0.
    QCOMPARE(field<QComboBox>(w, "cmbOtoVardiya2")->currentIndex(), -1);
    // An unset third line shows "(Yok)" at index 0.
    QCOMPARE(field<QComboBox>(w, "cmbOtoVardiya3")->currentIndex(), 0);
    // F9 from the list saves the selected record.
    QTest::keyClick(w->VardiyaList(), Qt::Key_F9);
    Database db = openDb(PDKS_MDB);
    QCOMPARE(value(db, autoShift, QStringLiteral("FM1TIPI")).toInt(), 2);
    QCOMPARE(value(db, autoShift, QStringLiteral("FM2TIPI")).toInt(), 0);
    QCOMPARE(value(db, autoShift, QStringLiteral("OTOVARDIYA1")).toLongLong(), plain);
    // 99 had no choice in the list, so it is saved as 0.
    QCOMPARE(value(db, autoShift, QStringLiteral("OTOVARDIYA2")).toInt(), 0);
    QCOMPARE(value(db, autoShift, QStringLiteral("OTOMATIKMI")), QStringLiteral("1"));

    // A plain shift made automatic leaves the lists at the next fill.
    w->scheme()->selectRecord(plain);
    field<QCheckBox>(w, "chkOtomatikmi")->setChecked(true);
    QVERIFY(w->scheme()->hasChanges());
    QTest::keyClick(w->VardiyaList(), Qt::Key_F9);
    // After the save only "(Yok)" remains, since no shift is plain any more.
    QCOMPARE(field<QComboBox>(w, "cmbOtoVardiya1")->count(), 1);
}

void tst_shiftwindow::roundingPreview_data()
{
    QTest::addColumn<QString>("point");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QString>("result");
    QTest::newRow("point rounds down") << "00:07"
                                       << "00:15"
                                       << "08:07"
                                       << "08:00";
    QTest::newRow("above the point rounds up") << "00:07"
                                               << "00:15"
                                               << "08:08"
                                               << "08:15";
    QTest::newRow("on the step") << "00:07"
                                 << "00:15"
                                 << "08:15"
                                 << "08:15";
    QTest::newRow("hour step") << "00:59"
                               << "01:00"
                               << "08:59"
                               << "08:00";
    QTest::newRow("point 0 leaves the box") << "00:00"
                                            << "00:15"
                                            << "08:08"
                                            << "11:11";
    QTest::newRow("step 0 rounds nothing") << "00:07"
                                           << "00:00"
                                           << "08:08"
                                           << "08:08";
}

void tst_shiftwindow::roundingPreview()
{
    QFETCH(QString, point);
    QFETCH(QString, step);
    QFETCH(QString, sample);
    QFETCH(QString, result);
    auto w = open();
    setTime(w, "maskNokta", point);
    setTime(w, "maskYuvarlanacakDeger", step);
    field<QLineEdit>(w, "maskSaat")->setText(sample);
    // The result box is pre-filled with "11:11" so the point-0 row can show that it was left
    // alone.
    field<QLineEdit>(w, "maskSonuc")->setText(QStringLiteral("11:11"));
    // The button rounds the sample from the point and step boxes; with point 59 and step 60, 08:59
    // rounds down to 08:00.
    QTest::mouseClick(field<QPushButton>(w, "CmdYuvarla"), Qt::LeftButton);
    QCOMPARE(field<QLineEdit>(w, "maskSonuc")->text(), result);
}

void tst_shiftwindow::closingReloadsTheCache()
{
    auto w = open();
    {
        Database db = openDb(PDKS_MDB);
        // The row is added behind the open window's back, so the cache stays empty until the
        // window closes.
        addShiftRow(db, QStringLiteral("Dışarıdan"), 60, 120);
    }
    QVERIFY(TANIMLAR::VARDIYADIZILERI().isEmpty());
    w->close(); // the frame's close button: no question, nothing written
    QTRY_VERIFY(w.isNull());
    // Closing reloads the cache from the table, which finds the new row as code 1 with an end of
    // 120.
    QCOMPARE(TANIMLAR::VARDIYADIZILERI()[1].BITIS, 120);
}

// A time box clicked once takes a whole time typed after it; clicked twice,
// the digits typed after the second click. A time out of range is refused on
// leaving and never stored.
void tst_shiftwindow::timesTakeClicksAndTyping_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("place"); // of the last click; -1: right of the text
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message");
    // One click on the minutes (position 3) of "08:00": "0830" replaces the whole time.
    QTest::newRow("start, one click on the minutes") << "maskBaslama"
                                                     << "08:00" << 1 << 3 << "0830"
                                                     << "08:30"
                                                     << "";
    QTest::newRow("end, one click on the minutes") << "maskBitis"
                                                   << "00:00" << 1 << 4 << "1700"
                                                   << "17:00"
                                                   << "";
    QTest::newRow("end, one click on the hours") << "maskBitis"
                                                 << "17:00" << 1 << 0 << "1745"
                                                 << "17:45"
                                                 << "";
    // Two clicks, the second to the right of the text: "1800" still gives the whole time.
    QTest::newRow("end, right part") << "maskBitis"
                                     << "17:00" << 2 << -1 << "1800"
                                     << "18:00"
                                     << "";
    // Two clicks inside the hours of "11:00": "18" replaces only the hours.
    QTest::newRow("end, inside the hours") << "maskBitis"
                                           << "11:00" << 2 << 1 << "18"
                                           << "18:00"
                                           << "";
    // Two clicks on the minutes: "30" replaces only the minutes, giving 08:30.
    QTest::newRow("start, on the minutes") << "maskBaslama"
                                           << "08:00" << 2 << 3 << "30"
                                           << "08:30"
                                           << "";
    QTest::newRow("tolerance, right part") << "maskGiristolerans"
                                           << "00:00" << 2 << -1 << "0010"
                                           << "00:10"
                                           << "";
    // The box shows 11:80 as typed; the refusal comes only when the focus leaves.
    QTest::newRow("minutes out of range") << "maskBitis"
                                          << "11:00" << 2 << 4 << "80"
                                          << "11:80"
                                          << "Geçerli bir dakika giriniz";
    QTest::newRow("hours out of range") << "maskBaslama"
                                        << "08:00" << 2 << 0 << "25"
                                        << "25:00"
                                        << "Geçerli bir saat giriniz";
}

void tst_shiftwindow::timesTakeClicksAndTyping()
{
    QFETCH(QString, box);
    QFETCH(QString, before);
    QFETCH(int, clicks);
    QFETCH(int, place);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    auto w = open();
    QTest::keyClick(w->VardiyaList(), Qt::Key_Insert);
    typeText(field(w, "txtVardiyaadi"), QStringLiteral("Gündüz"));
    auto *b = field<TimeBox>(w, box.toLatin1().constData());
    b->setText(before);
    clickTimes(b, clicks, place);
    QCOMPARE(typeIntoFocused(typed), b);
    QCOMPARE(b->displayText(), shown);
    {
        // Leaving the box checks it; a refused time keeps the focus.
        QueuedAnswers answers{QMessageBox::Ok, QMessageBox::Ok};
        // Moving the focus to the name runs the box's check; F9 then saves only if the check
        // passed.
        field(w, "txtVardiyaadi")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        if (message.isEmpty()) {
            QVERIFY(answers.texts().isEmpty());
        } else {
            // The first answer carries the refusal text, and the focus returns to the box.
            QCOMPARE(answers.texts().value(0), message);
            QCOMPARE(QApplication::focusWidget(), b);
        }
    }
    Database db = openDb(PDKS_MDB);
    const int rows = db.scalar(QStringLiteral("SELECT count(*) FROM VARDIYAT")).toInt();
    // An accepted time saves one row; a refused one saves nothing.
    QCOMPARE(rows, message.isEmpty() ? 1 : 0);
    if (message.isEmpty())
        QCOMPARE(SAATECEVIR(field<TimeBox>(w, box.toLatin1().constData())->minutes()), shown);
}

// A drag over the minutes of a time box without the focus selects them.
void tst_shiftwindow::dragOverPartOfATime()
{
    auto w = open();
    QTest::keyClick(w->VardiyaList(), Qt::Key_Insert);
    auto *end = field<TimeBox>(w, "maskBitis");
    end->setText(QStringLiteral("17:00"));
    // The focus moves away and the pending events run first, so the drag starts on a box without
    // the focus.
    field(w, "txtVardiyaadi")->setFocus();
    QCoreApplication::processEvents();
    // Positions 3 to 4 cover the minutes of "17:00", and "30" replaces them.
    dragAcross(end, 3, 4);
    QCOMPARE(typeIntoFocused(QStringLiteral("30")), end);
    QCOMPARE(end->displayText(), QStringLiteral("17:30"));
}

// Keys typed on a freshly opened window reach the list, not "Ekle"; Enter on
// a focused button presses it.
void tst_shiftwindow::freshWindowKeysMissTheButtons()
{
    {
        Database db = openDb(PDKS_MDB);
        insertShift(db, ShiftSpec(1, "08:00", "17:00").name("Gündüz"));
    }
    auto w = open();
    // A freshly opened window focuses the list.
    QCOMPARE(QApplication::focusWidget(), w->VardiyaList());
    // Space would press a focused "Ekle"; in the list it picks nothing.
    QTest::keyClicks(QApplication::focusWidget(), " g ");
    QVERIFY(w->scheme()->mode() != EditScheme::Mode::Adding);

    QPushButton *ekle = w->scheme()->button(EditButton::Ekle);
    ekle->setFocus();
    // Return on the focused "Ekle" starts adding and moves the focus to the name.
    QTest::keyClick(ekle, Qt::Key_Return);
    QCOMPARE(w->scheme()->mode(), EditScheme::Mode::Adding);
    QCOMPARE(QApplication::focusWidget(), field(w, "txtVardiyaadi"));
}

void tst_shiftwindow::clickedApplyKeepsTheFocus_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("control"); // empty: "Uygula" itself, reached by Tab
    QTest::newRow("name") << 0 << "txtVardiyaadi";
    QTest::newRow("time box") << 0 << "maskBitis";
    QTest::newRow("check box") << 0 << "chkTatilmi";
    QTest::newRow("overtime start") << 1 << "maskFM1baslama";
    QTest::newRow("the button itself") << 0 << "";
}

// A mouse click on "Uygula" saves and leaves the focus where the clerk was.
void tst_shiftwindow::clickedApplyKeepsTheFocus()
{
    QFETCH(int, tab);
    QFETCH(QString, control);
    {
        Database db = openDb(PDKS_MDB);
        insertShift(db, ShiftSpec(1, "08:00", "17:00").name("Gündüz"));
    }
    auto w = open();
    w->scheme()->selectRecord(1);
    QPushButton *apply = w->scheme()->button(EditButton::Uygula);
    field<QTabWidget>(w, "SSTab1")->setCurrentIndex(tab);
    // For the row with no control, the focus to keep is on the button itself.
    QWidget *before = apply;
    if (control.isEmpty()) {
        // The button takes the focus as a Tab key would give it.
        apply->setFocus(Qt::TabFocusReason);
    } else {
        before = field(w, control.toLatin1().constData());
        // The click focuses the control on the chosen tab.
        QTest::mouseClick(before, Qt::LeftButton);
    }
    QCOMPARE(QApplication::focusWidget(), before);
    QTest::mouseClick(apply, Qt::LeftButton);
    QCOMPARE(w->scheme()->mode(), EditScheme::Mode::Editing);
    QCOMPARE(w->scheme()->buttonStates(), buttons("11111"));
    // The save leaves the window editing the record with all buttons in state "11111" and the
    // focus where it was.
    QCOMPARE(QApplication::focusWidget(), before);
}

// A time that cannot be, then a key or a click that changes the tab: the
// box's check comes first, and the tab, the focus and the typed time stay.
void tst_shiftwindow::refusedTimeKeepsItsTab_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("leaving"); // F3, F4, or a click on another tab
    QTest::newRow("start, F4") << "maskBaslama"
                               << "F4";
    QTest::newRow("overtime start, F3") << "maskFM1baslama"
                                        << "F3";
    QTest::newRow("start, tab click") << "maskBaslama"
                                      << "click";
}

void tst_shiftwindow::refusedTimeKeepsItsTab()
{
    QFETCH(QString, box);
    QFETCH(QString, leaving);
    auto w = open();
    QTest::keyClick(w->VardiyaList(), Qt::Key_Insert);
    auto *b = field<TimeBox>(w, box.toLatin1().constData());
    w->scheme()->focusField(b);
    // The tab of the focused box, which must not change.
    const int tab = w->SSTab1()->currentIndex();
    // One click at position 0 makes the typed "2599" replace the whole time, giving 25:99.
    clickTimes(b, 1, 0);
    QCOMPARE(typeIntoFocused(QStringLiteral("2599")), b);
    {
        QueuedAnswers answers{QMessageBox::Ok};
        if (leaving == "click") {
            QTabBar *bar = w->SSTab1()->tabBar();
            // Clicks the middle of the next tab.
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab + 1).center());
        } else {
            QTest::keyClick(b, leaving == "F3" ? Qt::Key_F3 : Qt::Key_F4);
        }
        // A single message is shown, checked before the tab could change.
        QCOMPARE(answers.texts(), QStringList{"Geçerli bir saat giriniz"});
    }
    QCOMPARE(w->SSTab1()->currentIndex(), tab);
    QCOMPARE(QApplication::focusWidget(), b);
    // The refused text stays as typed.
    QCOMPARE(b->displayText(), QStringLiteral("25:99"));
}

PDKS_TEST_MAIN(tst_shiftwindow)
#include "tst_shiftwindow.moc"
