/*
 * Tests excuse entry at three levels. checkExcuse validates typed dates, times and type, worded by
 * whether the save comes from leaving or from applying. The storage calls write, list and mark
 * deleted rows in MCISLEMT. The frmMCisleme window is driven by keys, clicks and message-box
 * answers. Fixture fills PDKS with two persons and excuse types and clears CurrentPerson when it
 * ends. The window follows CurrentPerson, so each window test sets it before showing the window.
 */
#include "support/builders_engine.h"
#include "support/buttons.h"
#include "support/windowtest.h"

#include "common/dbfiles.h"
#include "common/globals.h"
#include "common/tables.h"
#include "common/ui/editscheme.h"
#include "common/ui/widgets.h"
#include "engine/excuseentry.h"
#include "engine/ui/frmMCisleme.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace pdks;
using namespace pdks::test;

namespace {

// Holds the default person, person 2 with card 1002, type 1 RAPOR, hourly type 2 and type 3
// written as deleted so the type list must skip it. The destructor clears CurrentPerson, which
// outlives the fixture, so the next test starts with no person chosen.
struct Fixture
{
    DataDir dir;
    Fixture()
    {
        Database pdks = openOrCreateDb(PDKS_MDB);
        insertPerson(pdks, PersonSpec{});
        PersonSpec other;
        other.dosyaNo = 2;
        other.kartNo = 1002;
        other.adSoyad = "AYŞE KAYA";
        insertPerson(pdks, other);
        insertExcuseType(pdks, {1, "RAPOR"});
        ExcuseTypeSpec izin;
        izin.dosyaNo = 2;
        izin.name = "SAATLİK İZİN";
        izin.hourly = true;
        insertExcuseType(pdks, izin);
        pdks.execute("INSERT INTO MCT (DOSYANO, MCADI, SILINDIMI) VALUES (3, 'ESKİ', '1')");
    }
    ~Fixture() { CurrentPerson::instance().set(0, 0); }
};

// Builds an input as typed into the four boxes. Type 0 also gives an empty type name, the case the
// "no type" row checks; any other type is named RAPOR.
ExcuseInput entry(const char *sd, const char *st, const char *ed, const char *et, qint64 type = 1)
{
    return {sd, st, ed, et, type, type ? QStringLiteral("RAPOR") : QString()};
}

QStringList lines(QListWidget *l)
{
    QStringList out;
    for (int i = 0; i < l->count(); ++i)
        out << l->item(i)->text();
    return out;
}

// Focuses the box and selects all first, so the key clicks replace the whole masked text instead
// of being inserted into it.
void typeInto(QLineEdit *box, const char *text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

} // namespace

class tst_excuseentry : public QObject
{
    Q_OBJECT

private slots:
    void checks_data();
    void checks();
    void storedAndListed();
    void noPersonChosen();
    void addsEditsAndDeletesThroughTheWindow();
    void applyChoosesTheLastLine();
    void followsTheCurrentPerson();
    void leaveAsksAndWordsItsOwnMessages();
    void typingReachesTheMaskedBoxes();
    void clicksAndTyping_data();
    void clicksAndTyping();
};

void tst_excuseentry::checks_data()
{
    QTest::addColumn<ExcuseInput>("in");
    // leave picks ExcuseSaveVia::Leave, the wording used when saving on exit. An empty message
    // means the input passes, and field is the ExcuseField that should take the focus, -1 when
    // none.
    QTest::addColumn<bool>("leave");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("field");

    const QString dateText = "Geçerli bir tarih giriniz.";
    QTest::newRow("fine, empty times")
        << entry("01.03.2026", "", "01.03.2026", "") << false << QString() << QString() << -1;
    // 31.02 is no date. Through Apply a bad date gives "Yanlış tarih": years before 1900 and
    // two-digit years are refused, while 01.01.1900 passes.
    QTest::newRow("start date not a date")
        << entry("31.02.2026", "", "01.03.2026", "") << false << dateText << "Yanlış tarih"
        << int(ExcuseField::StartDate);
    QTest::newRow("start year 0112") << entry("01.01.0112", "", "01.03.2026", "") << false
                                     << dateText << "Yanlış tarih" << int(ExcuseField::StartDate);
    QTest::newRow("start year 1899") << entry("31.12.1899", "", "01.03.2026", "") << false
                                     << dateText << "Yanlış tarih" << int(ExcuseField::StartDate);
    QTest::newRow("start year 95") << entry("15.03.95  ", "", "01.03.2026", "") << false << dateText
                                   << "Yanlış tarih" << int(ExcuseField::StartDate);
    // Through Leave the words name the date box, start or end, under the title Uyarı; the year
    // 2100 is refused there too.
    QTest::newRow("end year 26, Çıkış")
        << entry("01.03.2026", "", "01.03.26  ", "") << true << "Geçerli bir bitiş tarihi giriniz"
        << "Uyarı" << int(ExcuseField::EndDate);
    QTest::newRow("first year") << entry("01.01.1900", "", "01.03.2026", "") << false << QString()
                                << QString() << -1;
    QTest::newRow("end year 2100, Çıkış")
        << entry("01.03.2026", "", "01.01.2100", "") << true << "Geçerli bir bitiş tarihi giriniz"
        << "Uyarı" << int(ExcuseField::EndDate);
    QTest::newRow("start date, Çıkış")
        << entry("  .  .    ", "", "01.03.2026", "") << true << "Geçerli bir başlama tarihi giriniz"
        << "Uyarı" << int(ExcuseField::StartDate);
    QTest::newRow("end date, Çıkış")
        << entry("01.03.2026", "", "1.13.2026", "") << true << "Geçerli bir bitiş tarihi giriniz"
        << "Uyarı" << int(ExcuseField::EndDate);
    // A start date after the end date is laid on the start date box.
    QTest::newRow("end before start") << entry("02.03.2026", "08:00", "01.03.2026", "17:00")
                                      << false << "Başlangıç tarihi bitiş tarihinden büyük olamaz."
                                      << "Uyarı" << int(ExcuseField::StartDate);
    // Times are compared only within one day: 17:00 to 08:00 fails on 01.03 and passes when the
    // end is 02.03.
    QTest::newRow("same day, 17:00 to 08:00")
        << entry("01.03.2026", "17:00", "01.03.2026", "08:00") << false
        << "Başlangıç saati bitiş saatinden büyük olamaz."
        << "Uyarı" << int(ExcuseField::StartTime);
    QTest::newRow("later day, 17:00 to 08:00")
        << entry("01.03.2026", "17:00", "02.03.2026", "08:00") << false << QString() << QString()
        << -1;
    // 25:61 is no time of day. A type of 0 is refused, with the type box as its field.
    QTest::newRow("25:61") << entry("01.03.2026", "25:61", "01.03.2026", "23:00") << false
                           << "Geçerli bir saat giriniz"
                           << "Uyarı" << int(ExcuseField::StartTime);
    QTest::newRow("no type") << entry("01.03.2026", "", "01.03.2026", "", 0) << false
                             << "Mazeret seçimi yapınız."
                             << "Uyarı" << int(ExcuseField::Type);
}

void tst_excuseentry::checks()
{
    QFETCH(ExcuseInput, in);
    QFETCH(bool, leave);
    QFETCH(QString, message);
    QFETCH(QString, title);
    QFETCH(int, field);
    // The result holds a complaint only when one is expected; its message, title and field are
    // then compared.
    const auto r = checkExcuse(in, leave ? ExcuseSaveVia::Leave : ExcuseSaveVia::Apply);
    QCOMPARE(r.has_value(), !message.isEmpty());
    if (!r)
        return;
    QCOMPARE(r->message.text, message);
    QCOMPARE(r->message.title, title);
    QCOMPARE(int(r->field), field);
}

void tst_excuseentry::storedAndListed()
{
    Fixture f;
    Database pdks = openDb(PDKS_MDB);
    // saveExcuse returns the new row's DOSYANO. The loose date 1.3.2026 is stored as 2026-03-01,
    // the empty time "  :  " as 0 minutes and 17:30 as 17 * 60 + 30 = 1050.
    const qint64 key = saveExcuse(pdks, 0, 1, entry("1.3.2026", "  :  ", "05.03.2026", "17:30"));
    QCOMPARE(pdks.scalar("SELECT MCADI FROM MCISLEMT WHERE DOSYANO = ?", {key}).toString(),
             QStringLiteral("RAPOR").leftJustified(30));
    QCOMPARE(pdks.scalar("SELECT BASLAMATARIHI FROM MCISLEMT").toString(),
             QStringLiteral("2026-03-01"));
    QCOMPARE(pdks.scalar("SELECT BASLAMASAAT FROM MCISLEMT").toInt(), 0);
    QCOMPARE(pdks.scalar("SELECT BITISSAAT FROM MCISLEMT").toInt(), 17 * 60 + 30);
    const auto e = excuseEntry(pdks, key);
    QVERIFY(e);
    // The list line puts start date, start time, end date, end time and the padded name five
    // spaces apart, followed by 1.
    QCOMPARE(excuseLine(*e), QStringLiteral("01.03.2026     00:00     05.03.2026     17:30     ") +
                                 QStringLiteral("RAPOR").leftJustified(30) + "     1");
    // Deleting keeps the row with SILINDIMI '1'; excuseEntry and excuseEntries then skip it.
    deleteExcuse(pdks, key);
    QVERIFY(!excuseEntry(pdks, key));
    QVERIFY(excuseEntries(pdks, 1).isEmpty());
    QCOMPARE(pdks.scalar("SELECT SILINDIMI FROM MCISLEMT").toString(), QStringLiteral("1"));
}

void tst_excuseentry::noPersonChosen()
{
    Fixture f;
    std::unique_ptr<frmMCisleme> w(new frmMCisleme);
    w->show();
    // With no current person, the list holds only NO_PERSON_LINE, and Ekle and the boxes are
    // disabled.
    QCOMPARE(lines(w->MCislemelist), QStringList{NO_PERSON_LINE});
    QVERIFY(!w->cmdEkle->isEnabled());
    QVERIFY(!w->maskBaslama->isEnabled());
    // Insert, Return and a click on that line must neither start a new record nor select one.
    QTest::keyClick(w->MCislemelist, Qt::Key_Insert);
    QTest::keyClick(w->MCislemelist, Qt::Key_Return);
    QTest::mouseClick(w->MCislemelist->viewport(), Qt::LeftButton, {},
                      w->MCislemelist->visualItemRect(w->MCislemelist->item(0)).center());
    QVERIFY(!w->MCISLEMEYENIKAYIT());
    QVERIFY(!w->MCISLEMEKAYITSECILI());
    QVERIFY(!w->maskBaslama->isEnabled());
    QVERIFY(!w->cmdSil->isEnabled());
}

void tst_excuseentry::addsEditsAndDeletesThroughTheWindow()
{
    Fixture f;
    {
        Database pdks = openDb(PDKS_MDB);
        // One type 2 excuse for person 1 and one for person 2. The window lists only person 1's,
        // and the entry added below becomes DOSYANO 3.
        insertExcuse(pdks, 1, 2, QDate(2026, 2, 2), 9 * 60, QDate(2026, 2, 2), 11 * 60);
        insertExcuse(pdks, 2, 1, QDate(2026, 2, 3), 0, QDate(2026, 2, 3), 0);
    }
    CurrentPerson::instance().set(1, 1001);
    std::unique_ptr<frmMCisleme> w(new frmMCisleme);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QCOMPARE(w->MCislemelist->count(), 1);
    QVERIFY(w->cmdEkle->isEnabled());

    // Insert starts a new record and enables the boxes.
    QTest::keyClick(w->MCislemelist, Qt::Key_Insert);
    QVERIFY(w->MCISLEMEYENIKAYIT());
    QVERIFY(w->maskBaslama->isEnabled());
    QCOMPARE(w->cmbMazeret->count(), 2); // the type marked deleted is not offered
    typeInto(w->maskBaslama, "01032026");
    typeInto(w->maskBaslamaSaat, "0800");
    typeInto(w->maskBitis, "01032026");
    typeInto(w->maskBitisSaat, "1200");
    w->cmbMazeret->setCurrentIndex(w->cmbMazeret->findText("RAPOR"));
    // F9 saves; the new line comes last and is loaded back for editing.
    QTest::keyClick(w->maskBitisSaat, Qt::Key_F9);
    QCOMPARE(w->MCislemelist->count(), 2);
    QVERIFY(w->MCislemelist->item(1)->text().startsWith(
        "01.03.2026     08:00     01.03.2026     12:00"));
    QVERIFY(w->MCISLEMEKAYITSECILI()); // the saved entry is loaded for editing
    QCOMPARE(w->scheme()->buttonStates(), buttons("11111"));

    // Edit it: the end moves to the next day.
    typeInto(w->maskBitis, "02032026");
    // F9 on the edited entry updates the same row, so the table still has three rows.
    QTest::keyClick(w->maskBitis, Qt::Key_F9);
    Database pdks = openDb(PDKS_MDB);
    QCOMPARE(pdks.scalar("SELECT count(*) FROM MCISLEMT").toInt(), 3);
    QCOMPARE(pdks.scalar("SELECT BITISTARIHI FROM MCISLEMT WHERE DOSYANO = 3").toString(),
             QStringLiteral("2026-03-02"));

    // Delete in a date box edits the text; Delete in the type list deletes the entry.
    w->maskBaslama->setFocus();
    QTest::keyClick(w->maskBaslama, Qt::Key_Delete);
    QCOMPARE(pdks.scalar("SELECT count(*) FROM MCISLEMT WHERE SILINDIMI = '1'").toInt(), 0);
    {
        // The confirmation is answered Yes. The entry is then marked deleted, the list falls back
        // to the other entry, and the boxes are left empty but enabled.
        ModalAnswerer yes{QMessageBox::Yes};
        QTest::keyClick(w->cmbMazeret, Qt::Key_Delete);
        QCOMPARE(yes.text(), QStringLiteral("Seçili kaydı silmek istediğinizden emin misiniz?"));
    }
    QCOMPARE(pdks.scalar("SELECT SILINDIMI FROM MCISLEMT WHERE DOSYANO = 3").toString(),
             QStringLiteral("1"));
    QCOMPARE(w->MCislemelist->count(), 1);
    QCOMPARE(w->maskBaslama->displayText(), QStringLiteral("  .  .    "));
    QVERIFY(w->maskBaslama->isEnabled());
    QCOMPARE(w->scheme()->buttonStates(), buttons("10011"));
}

// "Uygula" on the first of three entries: the list is filled again and its
// last line is chosen and loaded, not the entry just saved.
void tst_excuseentry::applyChoosesTheLastLine()
{
    Fixture f;
    {
        Database pdks = openDb(PDKS_MDB);
        insertExcuse(pdks, 1, 1, QDate(2026, 2, 2), 0, QDate(2026, 2, 2), 0);
        insertExcuse(pdks, 1, 1, QDate(2026, 2, 9), 0, QDate(2026, 2, 9), 0);
        insertExcuse(pdks, 1, 2, QDate(2026, 2, 16), 600, QDate(2026, 2, 16), 660);
    }
    CurrentPerson::instance().set(1, 1001);
    std::unique_ptr<frmMCisleme> w(new frmMCisleme);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QCOMPARE(w->MCislemelist->count(), 3);
    // Choosing row 0 loads its dates; the end is changed to 03.02 and applied, which updates
    // DOSYANO 1.
    w->MCislemelist->setCurrentRow(0);
    QCOMPARE(w->maskBaslama->text(), QStringLiteral("02.02.2026"));
    typeInto(w->maskBitis, "03022026");
    QTest::mouseClick(w->cmdUygula, Qt::LeftButton);
    QCOMPARE(w->MCislemelist->count(), 3);
    QCOMPARE(w->MCislemelist->currentRow(), 2);
    QVERIFY(w->MCISLEMEKAYITSECILI() && !w->MCISLEMEYENIKAYIT());
    // The loaded line is the third entry: 16.02 from minute 600, shown as 10:00, of hourly type 2,
    // with no pending changes.
    QCOMPARE(w->maskBaslama->text(), QStringLiteral("16.02.2026"));
    QCOMPARE(w->maskBaslamaSaat->text(), QStringLiteral("10:00"));
    QCOMPARE(w->cmbMazeret->currentText().trimmed(), QStringLiteral("SAATLİK İZİN"));
    QCOMPARE(w->scheme()->buttonStates(), buttons("11111"));
    QVERIFY(!w->scheme()->hasChanges());
    Database pdks = openDb(PDKS_MDB);
    QCOMPARE(pdks.scalar("SELECT BITISTARIHI FROM MCISLEMT WHERE DOSYANO = 1").toString(),
             QStringLiteral("2026-02-03"));
}

void tst_excuseentry::followsTheCurrentPerson()
{
    Fixture f;
    {
        Database pdks = openDb(PDKS_MDB);
        insertExcuse(pdks, 2, 1, QDate(2026, 2, 3), 0, QDate(2026, 2, 4), 0);
        insertExcuse(pdks, 2, 2, QDate(2026, 2, 5), 600, QDate(2026, 2, 5), 660);
    }
    CurrentPerson::instance().set(1, 1001);
    std::unique_ptr<frmMCisleme> w(new frmMCisleme);
    w->show();
    // Person 1 has no excuses in this fixture.
    QCOMPARE(w->MCislemelist->count(), 0);
    QTest::keyClick(w->MCislemelist, Qt::Key_Insert);
    // The new record begun for person 1 is dropped when the current person becomes 2, and the list
    // then shows person 2's two entries in table order.
    CurrentPerson::instance().set(2, 1002);
    QCOMPARE(w->MCislemelist->count(), 2);
    QVERIFY(w->MCislemelist->item(0)->text().startsWith("03.02.2026")); // table order
    QVERIFY(!w->MCISLEMEYENIKAYIT());
    QCOMPARE(w->scheme()->buttonStates(), buttons("10011"));
    // With no person again, the list shows NO_PERSON_LINE and Ekle is disabled.
    CurrentPerson::instance().set(0, 0);
    QCOMPARE(lines(w->MCislemelist), QStringList{NO_PERSON_LINE});
    QVERIFY(!w->cmdEkle->isEnabled());
}

void tst_excuseentry::leaveAsksAndWordsItsOwnMessages()
{
    Fixture f;
    CurrentPerson::instance().set(1, 1001);
    // QPointer, because the window deletes itself when it closes; the later null checks tell
    // whether it still exists.
    QPointer<frmMCisleme> w(new frmMCisleme);
    w->show();
    QTest::keyClick(w->MCislemelist, Qt::Key_Insert);
    typeInto(w->maskBitis, "01032026");
    {
        // Yes to the leave question runs the checks in their "Çıkış" words.
        ModalAnswerer answers{QMessageBox::Yes, 5000, 2};
        // Escape on a new record that holds only an end date asks whether to save. Yes runs the
        // checks with Leave wording, the empty start date is refused, and the window stays open.
        QTest::keyClick(w->maskBitis, Qt::Key_Escape);
        QCOMPARE(answers.texts(),
                 (QStringList{"Çıkmadan önce değişiklikleri kaydetmek istiyor musunuz?",
                              "Geçerli bir başlama tarihi giriniz"}));
    }
    QVERIFY(w);
    QCOMPARE(w->scheme()->buttonStates(), buttons("00111"));
    {
        ModalAnswerer no{QMessageBox::No};
        // Çıkış answered No closes without saving: the window goes, no open instance remains and
        // MCISLEMT stays empty.
        QTest::mouseClick(w->cmdCikis, Qt::LeftButton);
        QCOMPARE(no.text(),
                 QStringLiteral("Çıkmadan önce değişiklikleri kaydetmek istiyor musunuz?"));
    }
    QTRY_VERIFY(!w);
    QVERIFY(!frmMCisleme::openInstance());
    Database pdks = openDb(PDKS_MDB);
    QCOMPARE(pdks.scalar("SELECT count(*) FROM MCISLEMT").toInt(), 0);
}

void tst_excuseentry::typingReachesTheMaskedBoxes()
{
    Fixture f;
    CurrentPerson::instance().set(1, 1001);
    std::unique_ptr<frmMCisleme> w(new frmMCisleme);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));

    // Right after "Ekle" every box takes what is typed, moving on with Tab.
    QTest::mouseClick(w->cmdEkle, Qt::LeftButton);
    // After Ekle the focus is on the start date box, and Tab steps on to the time and end date
    // boxes. An impossible date such as 31.02.2026 is still shown as typed.
    QCOMPARE(typeIntoFocused("01032026"), w->maskBaslama);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(typeIntoFocused("0800"), w->maskBaslamaSaat);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(typeIntoFocused("31022026"), w->maskBitis);
    QCOMPARE(w->maskBaslama->displayText(), QStringLiteral("01.03.2026"));
    QCOMPARE(w->maskBaslamaSaat->displayText(), QStringLiteral("08:00"));
    QCOMPARE(w->maskBitis->displayText(), QStringLiteral("31.02.2026"));
    w->cmbMazeret->setCurrentIndex(w->cmbMazeret->findText("RAPOR"));
    w->maskBitis->setFocus();

    // A refused date takes the focus back, and typing replaces it.
    {
        ModalAnswerer ok{QMessageBox::Ok, 1000, 2};
        // F9 refuses 31.02.2026 with exactly one message, though two are awaited, and gives the
        // focus back to the end date box, so the next typing replaces its text.
        QTest::keyClick(w->maskBitis, Qt::Key_F9);
        QCOMPARE(ok.answered(), 1);
    }
    QCOMPARE(typeIntoFocused("02032026"), w->maskBitis);
    QCOMPARE(w->maskBitis->displayText(), QStringLiteral("02.03.2026"));

    // A refused time likewise, told once.
    w->maskBitisSaat->setFocus();
    typeIntoFocused("2599");
    {
        ModalAnswerer ok{QMessageBox::Ok, 1000, 2};
        // 25:99 is likewise refused once. With 12:00 the save succeeds, and the list gets its
        // single line.
        QTest::keyClick(w->maskBitisSaat, Qt::Key_F9);
        QCOMPARE(ok.answered(), 1);
    }
    QCOMPARE(typeIntoFocused("1200"), w->maskBitisSaat);
    QCOMPARE(w->maskBitisSaat->displayText(), QStringLiteral("12:00"));
    QTest::keyClick(w->maskBitisSaat, Qt::Key_F9);
    QCOMPARE(w->MCislemelist->count(), 1);
    QVERIFY(w->MCislemelist->item(0)->text().startsWith(
        "01.03.2026     08:00     02.03.2026     12:00"));
}

// After "Ekle" a box clicked once takes a whole value typed after it; clicked
// twice (the second click anywhere in it), the digits typed, part by part.
// What it shows is what is stored.
void tst_excuseentry::clicksAndTyping_data()
{
    QTest::addColumn<int>("box"); // start date, start time, end date, end time
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("place"); // of the last click; -1: right of the text
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("line");
    const QString emptyDate = QStringLiteral("  .  .    ");
    // One click and then a whole value: 0930 after one click on the minutes of 10:00 gives 09:30.
    // Two clicks replace only the clicked part, so 11 on the month of 01.03.2026 gives 01.11.2026.
    // Two clicks right of an empty date take the full 10122026.
    QTest::newRow("start time, one click on the minutes")
        << 1 << "10:00" << 1 << 3 << "0930"
        << "01.03.2026     09:30     31.12.2026     12:00";
    QTest::newRow("start date, one click on the month")
        << 0 << "15.03.2021" << 1 << 4 << "01052021"
        << "01.05.2021     08:00     31.12.2026     12:00";
    QTest::newRow("end time, one click on the hours")
        << 3 << "12:00" << 1 << 1 << "1715"
        << "01.03.2026     08:00     31.12.2026     17:15";
    QTest::newRow("start date, right part") << 0 << emptyDate << 2 << -1 << "10122026"
                                            << "10.12.2026     08:00     31.12.2026     12:00";
    QTest::newRow("start date, on the month") << 0 << "01.03.2026" << 2 << 4 << "11"
                                              << "01.11.2026     08:00     31.12.2026     12:00";
    QTest::newRow("start time, right part of an empty box")
        << 1 << "" << 2 << -1 << "0930"
        << "01.03.2026     09:30     31.12.2026     12:00";
    QTest::newRow("start time, on the hours") << 1 << "08:00" << 2 << 0 << "07"
                                              << "01.03.2026     07:00     31.12.2026     12:00";
    QTest::newRow("end date, right part") << 2 << emptyDate << 2 << -1 << "13122026"
                                          << "01.03.2026     08:00     13.12.2026     12:00";
    QTest::newRow("end time, on the minutes") << 3 << "12:00" << 2 << 4 << "45"
                                              << "01.03.2026     08:00     31.12.2026     12:45";
}

void tst_excuseentry::clicksAndTyping()
{
    QFETCH(int, box);
    QFETCH(QString, before);
    QFETCH(int, clicks);
    QFETCH(int, place);
    QFETCH(QString, typed);
    QFETCH(QString, line);
    Fixture f;
    CurrentPerson::instance().set(1, 1001);
    std::unique_ptr<frmMCisleme> w(new frmMCisleme);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QTest::mouseClick(w->cmdEkle, Qt::LeftButton);
    QLineEdit *const boxes[4] = {w->maskBaslama, w->maskBaslamaSaat, w->maskBitis,
                                 w->maskBitisSaat};
    // The other three boxes get valid values, so the saved line depends only on the tested box.
    const QString filled[4] = {"01.03.2026", "08:00", "31.12.2026", "12:00"};
    for (int i = 0; i < 4; ++i)
        boxes[i]->setText(i == box ? before : filled[i]);
    w->cmbMazeret->setCurrentIndex(w->cmbMazeret->findText("RAPOR"));

    QLineEdit *target = boxes[box];
    // The focus starts on the type box and pending events are handled, so the clicks reach a box
    // that does not yet have focus.
    w->cmbMazeret->setFocus();
    QCoreApplication::processEvents();
    clickTimes(target, clicks, place);
    QCOMPARE(typeIntoFocused(typed), target);
    // F9 saves, and the list line must begin with the expected dates and times.
    QTest::keyClick(target, Qt::Key_F9);
    QCOMPARE(w->MCislemelist->count(), 1);
    QVERIFY2(w->MCislemelist->item(0)->text().startsWith(line),
             qPrintable(w->MCislemelist->item(0)->text()));
}

PDKS_TEST_MAIN(tst_excuseentry)
#include "tst_excuseentry.moc"
