// The annual-leave windows driven as a user drives them: the entitlement
// settings and the entry window with its figures, end date, save paths,
// button states and the annual-leave check.

#include "app/wiring.h"
#include "common/dbfiles.h"
#include "common/globals.h"
#include "common/tables.h"
#include "common/timefmt.h"
#include "common/ui/editscheme.h"
#include "common/ui/listfill.h"
#include "frame/ui/anaform.h"
#include "personnel/annualleave.h"
#include "personnel/ui/FrmYILLIKizinisleme.h"
#include "personnel/ui/frmYillikIzinTanimi.h"
#include "personnel/ui/twodigitbox.h"
#include "support/builders_engine.h"
#include "support/builders_frame.h"
#include "support/testenv.h"
#include "support/windowtest.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace pdks;
using namespace pdks::test;
using B = EditScheme::Buttons;

namespace {

// The text a date box displays when nothing is typed: the mask's dots with blanks where the digits
// go. The delete test compares both date boxes against it.
const QString EMPTY_DATE = QStringLiteral("  .  .    ");
// Tests compare message texts character for character, so these two strings must match the
// windows' own wording exactly.
const QString LEAVE_QUESTION = "Çıkmadan önce değişiklikleri kaydetmek istiyor musunuz?";
const QString DELETE_QUESTION = "Seçili kaydı silmek istediğinizden emin misiniz?";

// The hire date of person 1: 800 days ago, so 2 years worked.
QDate hired()
{
    // A hire date 800 days back gives the "2" years worked and the "28" days earned that the
    // figures test expects. Every date in the tests is counted from here, so the tests follow
    // today's date.
    return QDate::currentDate().addDays(-800);
}

// The first Thursday at least `days` after hiring.
QDate thursdayAfter(int days)
{
    // The loop advances at most six days. Because it always stops on a Thursday, the weekend falls
    // at a known place, and end dates such as "Thursday plus 3 days ends on Monday" hold on any
    // run day.
    QDate d = hired().addDays(days);
    while (d.dayOfWeek() != Qt::Thursday)
        d = d.addDays(1);
    return d;
}

QString typed(const QDate &d)
{
    // Digits only, day then month then year, as a user types them. The masked box supplies the
    // dots, so "05032026" shows as "05.03.2026".
    return d.toString("ddMMyyyy");
}

void typeInto(QLineEdit *box, const QString &text)
{
    box->setFocus();
    // Everything is selected first so that the typed keys replace the whole content instead of
    // being inserted at the cursor.
    box->selectAll();
    QTest::keyClicks(box, text);
}

void insertLeave(qint64 key, qint64 person, const QDate &first, int days, bool deleted = false)
{
    // Writes an entry straight into the database, bypassing the window, so a test can start with
    // stored entries. The end date is simply first plus `days` calendar days, and SILINDIMI is
    // DELETED_MARK or NULL.
    Database yi = openDb(YILLIKIZIN_MDB);
    yi.execute("INSERT INTO YILLIKIZINISLEM (DOSYANO, PERSONELDOSYANO, BASLAMATARIHI, "
               "BITISTARIHI, GUN, SILINDIMI) VALUES (?,?,?,?,?,?)",
               {key, person, isoDate(first), isoDate(first.addDays(days)), days,
                deleted ? QVariant(DELETED_MARK) : QVariant()});
}

QVariant leaveField(qint64 key, const char *field)
{
    Database yi = openDb(YILLIKIZIN_MDB);
    // The field name is spliced into the SQL and the key is bound. When no row has that key, the
    // result is a null QVariant; the person-change test relies on this with key 0.
    return yi.scalar(QStringLiteral("SELECT %1 FROM YILLIKIZINISLEM WHERE DOSYANO = ?")
                         .arg(QLatin1String(field)),
                     {key});
}

int leaveRows()
{
    Database yi = openDb(YILLIKIZIN_MDB);
    // Counts every row, including rows marked as deleted.
    return yi.scalar("SELECT count(*) FROM YILLIKIZINISLEM").toInt();
}

// Every stored entry, as text, to show that nothing was written.
QString leaveTable()
{
    Database yi = openDb(YILLIKIZIN_MDB);
    // Rows are ordered by DOSYANO, with the six columns joined by '|' and the rows joined by
    // newlines. Two snapshots are equal only if no row was added, removed or changed in any of
    // these columns.
    QSqlQuery q = yi.exec("SELECT DOSYANO, PERSONELDOSYANO, BASLAMATARIHI, BITISTARIHI, GUN, "
                          "SILINDIMI FROM YILLIKIZINISLEM ORDER BY DOSYANO");
    QStringList rows;
    while (q.next()) {
        QStringList r;
        for (int i = 0; i < 6; ++i)
            r << q.value(i).toString();
        rows << r.join('|');
    }
    return rows.join('\n');
}

QStringList lines(QListWidget *l)
{
    QStringList out;
    // The row texts in list order, so a test can compare the whole list at once.
    for (int i = 0; i < l->count(); ++i)
        out << l->item(i)->text();
    return out;
}

void clickLine(QListWidget *l, int row)
{
    // Clicks the centre of the row's rectangle inside the viewport. The row must exist, because
    // item(row) is dereferenced.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
}

template <class W> bool closed(const QPointer<W> &w)
{
    // Runs the pending deferred deletions so that a window which deleted itself on close is
    // destroyed and the QPointer turns null. A window that is only hidden still counts as open.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return w.isNull();
}

} // namespace

// Each test gets a fresh data directory and fresh databases from init(). cleanup() closes every
// window and resets the shared current person.
class tst_annualleavewindows : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataDir> m_dir;

    static QPointer<FrmYILLIKizinisleme> openEntry(qint64 person)
    {
        // The card number follows 1000 plus the person number, the same rule init uses for person
        // 2's card 1002. Person 0 means no one is selected, with card 0.
        CurrentPerson::instance().set(person, person ? 1000 + person : 0);
        QPointer<FrmYILLIKizinisleme> w = FrmYILLIKizinisleme::showView();
        // Keystrokes and focus changes in the tests need an active window. A timeout only warns,
        // so the comparisons that follow report the failure.
        if (!QTest::qWaitForWindowActive(w))
            qWarning("window not active");
        return w;
    }

    // "Ekle" (when it is enabled: after a failed date check the new entry is
    // still being typed), a first day, the days typed into the day box and the
    // focus moved on, which works out the end date.
    static void addEntry(FrmYILLIKizinisleme *w, const QDate &first, const char *days)
    {
        // Focus moves only once the window is active again after a message.
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w))
            qWarning("window not active");
        // After a failed check "Ekle" is disabled while the new entry is still open for typing, so
        // the click is skipped and the boxes are simply overwritten.
        if (w->cmdEkle->isEnabled())
            QTest::mouseClick(w->cmdEkle, Qt::LeftButton);
        typeInto(w->maskBaslama, typed(first));
        w->txtGun->setFocus();
        // The day box holds at most two digits, so two backspaces empty it before the new count is
        // typed.
        QTest::keyClick(w->txtGun, Qt::Key_Backspace);
        QTest::keyClick(w->txtGun, Qt::Key_Backspace);
        QTest::keyClicks(w->txtGun, days);
        // Moving the focus out of the day box is what works out the end date. Without this step
        // maskBitis would keep its old text.
        w->maskBitis->setFocus();
    }

private slots:
    void init()
    {
        // A new directory for every test, with the missing databases created inside it, so no test
        // sees another test's rows.
        m_dir = std::make_unique<DataDir>();
        createMissingDatabases();
        Database pdks = openDb(PDKS_MDB);
        PersonSpec p;
        // Person 1 takes the spec's defaults plus the 800-day hire date. Person 2 is given no hire
        // date, for personWithoutHireDate.
        p.iseGiris = hired();
        insertPerson(pdks, p);
        PersonSpec noHire;
        noHire.dosyaNo = 2;
        noHire.kartNo = 1002;
        noHire.adSoyad = "AYŞE KAYA";
        insertPerson(pdks, noHire);
        LeaveSettings s;
        s.CALISILANYIL = {1, 5, 15};
        s.HAKEDILENGUN = {14, 20, 26};
        Database yi = openDb(YILLIKIZIN_MDB);
        // The entitlement settings are stored before any window opens, so the entry window reads
        // them when it loads.
        saveLeaveSettings(yi, s);
    }

    void cleanup()
    {
        // The windows are closed first, so that resetting the current person afterwards reaches no
        // open window. The load hook is cleared so the next test's main form is not wired.
        closeAllWindows();
        anaform::setLoadHook({});
        CurrentPerson::instance().set(0, 0);
        m_dir.reset();
    }

    void settingsWindowTypesStoresAndDrops()
    {
        {
            Database yi = openDb(YILLIKIZIN_MDB);
            // Removes the settings row init stored, so the window opens on its defaults.
            yi.execute("DELETE FROM YILLIKIZINTANIM");
        }
        QPointer<frmYillikIzinTanimi> w = frmYillikIzinTanimi::showView();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(w->windowTitle(), QStringLiteral("Yıllık İzin Tanımları"));
        // No row yet: the defaults.
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(w->txtCalisilanYil[i]->text(), QStringLiteral("0"));
            QCOMPARE(w->txtHakedilenIzin[i]->text(), QStringLiteral("0"));
        }
        QVERIFY(w->opCumartesiDahilHayir->isChecked() && w->opPazarDahilHayir->isChecked() &&
                w->opResmiTatilDahilHayir->isChecked() &&
                w->opArtanIzinleriDevretHayir->isChecked());

        // The two-digit entry, typed.
        w->txtCalisilanYil[0]->setFocus();
        // Leading zeros are dropped: "007" becomes "7". A backspace then leaves "0" rather than an
        // empty box.
        QTest::keyClicks(w->txtCalisilanYil[0], "007");
        QCOMPARE(w->txtCalisilanYil[0]->text(), QStringLiteral("7"));
        QTest::keyClick(w->txtCalisilanYil[0], Qt::Key_Backspace);
        QCOMPARE(w->txtCalisilanYil[0]->text(), QStringLiteral("0"));
        // Only digits are taken: from "1a -" only the "1" arrives.
        QTest::keyClicks(w->txtCalisilanYil[0], "1a -");
        QCOMPARE(w->txtCalisilanYil[0]->text(), QStringLiteral("1"));
        // A third digit is refused: "123" gives "12", with the cursor after the second digit and
        // nothing selected.
        QTest::keyClicks(w->txtCalisilanYil[1], "123");
        QCOMPARE(w->txtCalisilanYil[1]->text(), QStringLiteral("12"));
        QCOMPARE(w->txtCalisilanYil[1]->cursorPosition(), 2);
        QVERIFY(!w->txtCalisilanYil[1]->hasSelectedText());
        QTest::keyClick(w->txtCalisilanYil[1], Qt::Key_Backspace);
        QCOMPARE(w->txtCalisilanYil[1]->text(), QStringLiteral("1"));
        QTest::keyClicks(w->txtHakedilenIzin[0], "14");
        QTest::keyClicks(w->txtHakedilenIzin[9], "26");
        w->opPazarDahilEvet->click();
        QVERIFY(!w->opPazarDahilHayir->isChecked());

        // "Kaydet" adds the row and closes.
        QTest::mouseClick(w->cmdKaydet, Qt::LeftButton);
        QVERIFY(closed(w));
        LeaveSettings stored;
        {
            Database yi = openDb(YILLIKIZIN_MDB);
            QCOMPARE(yi.scalar("SELECT count(*) FROM YILLIKIZINTANIM").toInt(), 1);
            stored = readLeaveSettings(yi);
        }
        QCOMPARE(stored.CALISILANYIL[0], 1);
        // The second slot went from "12" back to "1" by backspace. It is equal to the first slot
        // and is stored as typed.
        QCOMPARE(stored.CALISILANYIL[1], 1); // out of order, stored as typed
        QCOMPARE(stored.HAKEDILENGUN[0], 14);
        QCOMPARE(stored.HAKEDILENGUN[9], 26);
        // Saturday was never clicked, so it stays at its default of no.
        QVERIFY(stored.PAZARDAHILMI && !stored.CUMARTESIDAHILMI);

        // "Kapat" after changes stores nothing; the next opening shows the stored values.
        w = frmYillikIzinTanimi::showView();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(w->txtHakedilenIzin[9]->text(), QStringLiteral("26"));
        QVERIFY(w->opPazarDahilEvet->isChecked());
        QTest::keyClicks(w->txtHakedilenIzin[2], "9");
        w->opCumartesiDahilEvet->click();
        QTest::mouseClick(w->cmdKapat, Qt::LeftButton);
        QVERIFY(closed(w));
        {
            Database yi = openDb(YILLIKIZIN_MDB);
            // "Kapat" wrote nothing: the stored settings still equal those from the first
            // "Kaydet".
            QCOMPARE(readLeaveSettings(yi), stored);
            // An empty switch loads as "Hayır" and "Kaydet" stores it as no.
            yi.execute("UPDATE YILLIKIZINTANIM SET PAZARDAHILMI = NULL");
        }
        w = frmYillikIzinTanimi::showView();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QVERIFY(w->opPazarDahilHayir->isChecked());
        QTest::mouseClick(w->cmdKaydet, Qt::LeftButton);
        QVERIFY(closed(w));
        Database yi = openDb(YILLIKIZIN_MDB);
        // The NULL loaded as "Hayır" and came back from "Kaydet" as 0. All other settings are
        // unchanged.
        QCOMPARE(yi.scalar("SELECT PAZARDAHILMI FROM YILLIKIZINTANIM").toInt(), 0);
        stored.PAZARDAHILMI = false;
        QCOMPARE(readLeaveSettings(yi), stored);
    }

    void noCurrentPerson()
    {
        // Person 1 has an entry, but with no person selected the list shows only the placeholder
        // line.
        insertLeave(1, 1, thursdayAfter(400), 3);
        QPointer<FrmYILLIKizinisleme> w = openEntry(0);
        QCOMPARE(w->windowTitle(), QStringLiteral("Yıllık İzin İşleme"));
        QCOMPARE(lines(w->YillikIzinList), QStringList{"Seçili personel yok"});
        // Five button flags, of which only the last two are enabled.
        QCOMPARE(w->scheme()->buttonStates(), (ButtonStates{false, false, false, true, true}));
        QCOMPARE(w->lblKullanilanIzin->text(), QStringLiteral("0"));
        QVERIFY(w->lblIseGirisTarihi->text().isEmpty());
        QVERIFY(w->lblHakedilenIzin->text().isEmpty());
        QVERIFY(!w->maskBaslama->isEnabled());
        QVERIFY(w->txtGun->isEnabled());
        // Clicking the placeholder line selects no entry, so the date box and "Sil" stay disabled.
        clickLine(w->YillikIzinList, 0);
        QVERIFY(!w->YILLIKIZINKAYITSECILI());
        QVERIFY(!w->maskBaslama->isEnabled());
        QVERIFY(!w->cmdSil->isEnabled());
    }

    void figuresAddAndEndDate()
    {
        QPointer<FrmYILLIKizinisleme> w = openEntry(1);
        // 800 days since hiring give 2 years worked and 28 days earned. Nothing is used yet.
        QCOMPARE(w->lblIseGirisTarihi->text(), showDate(hired()));
        QCOMPARE(w->lblCalistigiYil->text(), QStringLiteral("2"));
        QCOMPARE(w->lblHakedilenIzin->text(), QStringLiteral("28"));
        QCOMPARE(w->lblKullanilanIzin->text(), QStringLiteral("0"));
        QCOMPARE(w->scheme()->buttonStates(), EditScheme::states(B::Browsing));
        QVERIFY(!w->maskBaslama->isEnabled());

        // Thursday + 3 days: the last day is the following Monday.
        const QDate first = thursdayAfter(400);
        // Day 400 after hiring is in the second year of service. Three days stays within what was
        // earned, so the save below succeeds.
        addEntry(w, first, "3");
        QVERIFY(w->YILLIKIZINYENIKAYIT());
        QCOMPARE(w->txtGun->text(), QStringLiteral("3"));
        // The end date is the following Monday, four calendar days after the Thursday.
        QCOMPARE(w->maskBitis->text(), showDate(first.addDays(4)));
        QCOMPARE(w->scheme()->buttonStates(), EditScheme::states(B::Adding));
        // A box that had the focus stays light yellow.
        QCOMPARE(w->maskBaslama->palette().color(QPalette::Base), EditScheme::focusColour);

        {
            // Waits 300 ms for any message box. An answer count of zero shows that the save raised
            // no message.
            ModalAnswerer none{QMessageBox::Ok, 300};
            QTest::mouseClick(w->cmdUygula, Qt::LeftButton);
            QCOMPARE(none.answered(), 0);
        }
        QCOMPARE(w->YILLIKIZINKONTROLSONUCU(), 1);
        // A list line is the first date, five spaces, the day count, five spaces and the end date.
        QCOMPARE(lines(w->YillikIzinList),
                 QStringList{showDate(first) + "     3     " + showDate(first.addDays(4))});
        QCOMPARE(leaveField(1, "PERSONELDOSYANO").toLongLong(), qint64(1));
        QCOMPARE(leaveField(1, "BASLAMATARIHI").toString(), isoDate(first));
        QCOMPARE(leaveField(1, "BITISTARIHI").toString(), isoDate(first.addDays(4)));
        QCOMPARE(leaveField(1, "GUN").toInt(), 3);
        QVERIFY(leaveField(1, "SILINDIMI").isNull());
        QCOMPARE(w->lblKullanilanIzin->text(), QStringLiteral("3"));
        QVERIFY(w->YILLIKIZINKAYITSECILI());
        // After saving, the new entry is the selected one and the window is in the editing state.
        QCOMPARE(w->scheme()->buttonStates(), EditScheme::states(B::Editing));
    }

    // Both date boxes show a whole date, and take one typed after a second click.
    void dateBoxesShowWholeDates()
    {
        QPointer<FrmYILLIKizinisleme> w = openEntry(1);
        QTest::mouseClick(w->cmdEkle, Qt::LeftButton);
        for (QLineEdit *box : {w->maskBaslama, w->maskBitis}) {
            box->setText(QStringLiteral("17.12.2026"));
            const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
            // A whole date must fit: its text width plus the frame on both sides plus 4 pixels
            // must not exceed the box width. The box width is printed on failure.
            QVERIFY2(box->fontMetrics().horizontalAdvance(box->displayText()) + 2 * frame + 4 <=
                         box->width(),
                     qPrintable(QString::number(box->width())));
        }
        // Two clicks in the end box, with the events processed in between. The typed digits must
        // then land in that box, which typeIntoFocused returns.
        clickPlace(w->maskBitis, 0);
        QCoreApplication::processEvents();
        clickPlace(w->maskBitis, -1);
        QCOMPARE(typeIntoFocused("18122026"), w->maskBitis);
        QCOMPARE(w->maskBitis->displayText(), QStringLiteral("18.12.2026"));
    }

    void uygulaRefusesThenDecidesAfresh()
    {
        QPointer<FrmYILLIKizinisleme> w = openEntry(1);
        // Not a date.
        QTest::mouseClick(w->cmdEkle, Qt::LeftButton);
        // 31 February is not a date.
        typeInto(w->maskBaslama, "31022026");
        {
            ModalAnswerer ok{QMessageBox::Ok};
            QTest::mouseClick(w->cmdUygula, Qt::LeftButton);
            QCOMPARE(ok.text(), QStringLiteral("Geçerli bir tarih giriniz."));
            QCOMPARE(ok.title(), QStringLiteral("Yanlış tarih"));
        }
        QCOMPARE(w->scheme()->buttonStates(), EditScheme::states(B::CheckFailed));
        // After the refusal the focus is back on the box holding the bad date.
        QCOMPARE(w->focusWidget(), w->maskBaslama);
        // The first day after the last.
        typeInto(w->maskBaslama, typed(thursdayAfter(400)));
        // An end date one day before the first day.
        typeInto(w->maskBitis, typed(thursdayAfter(400).addDays(-1)));
        {
            ModalAnswerer ok{QMessageBox::Ok};
            QTest::mouseClick(w->cmdUygula, Qt::LeftButton);
            QCOMPARE(ok.text(), QStringLiteral("Başlangıç tarihi bitiş tarihinden büyük olamaz."));
            QCOMPARE(ok.title(), QStringLiteral("Uyarı"));
        }
        // 364 days after hiring: refused by the check; only "Ekle" stays.
        addEntry(w, hired().addDays(364), "1");
        {
            ModalAnswerer ok{QMessageBox::Ok};
            QTest::mouseClick(w->cmdUygula, Qt::LeftButton);
            QCOMPARE(ok.text(),
                     QStringLiteral("İzin işlemeye çalıştığınız personel 1 senesini doldurmamış."));
            QCOMPARE(ok.title(), QStringLiteral("Z8"));
        }
        // A refusal leaves check result 0, only "Ekle" among the editing buttons, and no stored
        // row.
        QCOMPARE(w->YILLIKIZINKONTROLSONUCU(), 0);
        QCOMPARE(w->scheme()->buttonStates(), EditScheme::states(B::Working));
        QCOMPARE(leaveRows(), 0);
        // 365 days: this check gives its own verdict and the entry is stored.
        addEntry(w, hired().addDays(365), "1");
        {
            ModalAnswerer none{QMessageBox::Ok, 300};
            QTest::mouseClick(w->cmdUygula, Qt::LeftButton);
            QCOMPARE(none.answered(), 0);
        }
        QCOMPARE(w->YILLIKIZINKONTROLSONUCU(), 1);
        QCOMPARE(leaveRows(), 1);
        // 13 more days in the same year of service are refused with the message as it stands.
        addEntry(w, hired().addDays(500), "14");
        {
            ModalAnswerer ok{QMessageBox::Ok};
            QTest::mouseClick(w->cmdUygula, Qt::LeftButton);
            QCOMPARE(ok.text(), QStringLiteral("Haketteği izinden fazla izin günü giremezsiniz."));
            QCOMPARE(ok.title(), QStringLiteral("Uyarı"));
        }
        QCOMPARE(w->YILLIKIZINKONTROLSONUCU(), 0);
        QCOMPARE(leaveRows(), 1);
    }

    // A year of fewer than four digits is no date: "Uygula" refuses it in the
    // box's words, on the box, and stores nothing.
    void uygulaRefusesShortYears_data()
    {
        // Each row puts a year with too few digits in one of the two date boxes.
        QTest::addColumn<bool>("end");   // the short year in the end box, else the first
        QTest::addColumn<int>("digits"); // the last digits of the year typed
        QTest::newRow("first day, two digits") << false << 2;
        QTest::newRow("last day, two digits") << true << 2;
        QTest::newRow("last day, three digits") << true << 3;
    }
    void uygulaRefusesShortYears()
    {
        QFETCH(bool, end);
        QFETCH(int, digits);
        QPointer<FrmYILLIKizinisleme> w = openEntry(1);
        const QDate first = thursdayAfter(400);
        addEntry(w, first, "1");
        QLineEdit *box = end ? w->maskBitis : w->maskBaslama;
        const QDate day = end ? first.addDays(1) : first;
        // For 05.03.2027 with two digits this gives "050327"; with three digits it gives
        // "0503027".
        const QString shortYear = day.toString("ddMM") + QString::number(day.year()).right(digits);
        typeInto(box, shortYear);
        {
            // Waits up to 2000 ms for as many as two messages. texts() holding exactly one string
            // shows that only one appears.
            ModalAnswerer ok{QMessageBox::Ok, 2000, 2};
            QTest::mouseClick(w->cmdUygula, Qt::LeftButton);
            QCOMPARE(ok.texts(), QStringList{"Geçerli bir tarih giriniz."});
            QCOMPARE(ok.title(), QStringLiteral("Yanlış tarih"));
        }
        QCOMPARE(w->scheme()->buttonStates(), EditScheme::states(B::CheckFailed));
        QCOMPARE(w->focusWidget(), box);
        QCOMPARE(leaveRows(), 0);
    }

    void uygulaGoesOnWithTheLatestEntry()
    {
        const QDate later = thursdayAfter(600);
        // A later entry is stored first, so the entry saved below is placed ahead of it.
        insertLeave(1, 1, later, 2);
        QPointer<FrmYILLIKizinisleme> w = openEntry(1);
        const QDate first = thursdayAfter(400);
        addEntry(w, first, "1");
        QTest::mouseClick(w->cmdUygula, Qt::LeftButton);
        QCOMPARE(leaveRows(), 2);
        QCOMPARE(w->YillikIzinList->count(), 2);
        QVERIFY(w->YillikIzinList->item(0)->text().startsWith(showDate(first)));
        // After saving, the selection moves to row 1, the later entry, and its dates and days fill
        // the boxes. The days used are 2 + 1 = 3.
        QCOMPARE(w->YillikIzinList->currentRow(), 1);
        QCOMPARE(w->maskBaslama->text(), showDate(later));
        QCOMPARE(w->txtGun->text(), QStringLiteral("2"));
        QCOMPARE(w->scheme()->buttonStates(), EditScheme::states(B::Editing));
        QCOMPARE(w->lblKullanilanIzin->text(), QStringLiteral("3"));
    }

    void editingUnchangedEntryIsAccepted()
    {
        // A stored 8-day entry that will be opened and saved again without changes.
        insertLeave(1, 1, thursdayAfter(400), 8);
        QPointer<FrmYILLIKizinisleme> w = openEntry(1);
        const QString before = leaveTable();
        clickLine(w->YillikIzinList, 0);
        QVERIFY(w->YILLIKIZINKAYITSECILI());
        QCOMPARE(w->txtGun->text(), QStringLiteral("8"));
        QCOMPARE(w->scheme()->buttonStates(), EditScheme::states(B::Editing));
        {
            ModalAnswerer none{QMessageBox::Ok, 300};
            QTest::mouseClick(w->cmdUygula, Qt::LeftButton);
            QCOMPARE(none.answered(), 0);
        }
        QCOMPARE(w->YILLIKIZINKONTROLSONUCU(), 1);
        // Accepting the unchanged entry wrote nothing: the table snapshot is identical.
        QCOMPARE(leaveTable(), before);
        // Raised to 15 days it is refused: its own stored 8 are not added again.
        w->txtGun->setFocus();
        QTest::keyClicks(w->txtGun, "5"); // "8" then "5" gives "85": two digits at most
        QCOMPARE(w->txtGun->text(), QStringLiteral("85"));
        QTest::keyClick(w->txtGun, Qt::Key_Backspace);
        QTest::keyClick(w->txtGun, Qt::Key_Backspace);
        QTest::keyClicks(w->txtGun, "15");
        // The end box is set to first plus 20 days, so that only the day count can cause the
        // refusal.
        typeInto(w->maskBitis, typed(thursdayAfter(400).addDays(20)));
        {
            ModalAnswerer ok{QMessageBox::Ok};
            QTest::mouseClick(w->cmdUygula, Qt::LeftButton);
            QCOMPARE(ok.text(), QStringLiteral("Haketteği izinden fazla izin günü giremezsiniz."));
        }
        QCOMPARE(leaveTable(), before);
    }

    void tamamStoresWithoutTheCheck()
    {
        QPointer<FrmYILLIKizinisleme> w = openEntry(1);
        const QDate first = thursdayAfter(400);
        // 15 days is more than "Uygula" would accept, yet "Tamam" stores it without a message and
        // closes.
        addEntry(w, first, "15");
        {
            ModalAnswerer none{QMessageBox::Ok, 300};
            QTest::mouseClick(w->cmdTamam, Qt::LeftButton);
            QCOMPARE(none.answered(), 0);
        }
        QVERIFY(closed(w));
        // With the window gone, there is no open instance left.
        QVERIFY(!FrmYILLIKizinisleme::openInstance());
        QCOMPARE(leaveRows(), 1);
        QCOMPARE(leaveField(1, "GUN").toInt(), 15);
        QCOMPARE(leaveField(1, "BASLAMATARIHI").toString(), isoDate(first));

        // "Tamam" while browsing closes and writes nothing.
        w = openEntry(1);
        const QString before = leaveTable();
        // Nothing has changed while browsing, so "Tamam" only closes the window.
        QTest::mouseClick(w->cmdTamam, Qt::LeftButton);
        QVERIFY(closed(w));
        QCOMPARE(leaveTable(), before);
    }

    void leaveAsksAfterEkle()
    {
        QPointer<FrmYILLIKizinisleme> w = openEntry(1);
        QTest::mouseClick(w->cmdEkle, Qt::LeftButton);
        {
            // Yes runs the checks in the words of "Çıkış".
            ModalAnswerer answers{QMessageBox::Yes, 5000, 2};
            QTest::mouseClick(w->cmdCikis, Qt::LeftButton);
            QCOMPARE(answers.texts(),
                     (QStringList{LEAVE_QUESTION, "Geçerli bir başlama tarihi giriniz"}));
        }
        // A failed check keeps the window open, in the failed-check state.
        QVERIFY(!closed(w));
        QCOMPARE(w->scheme()->buttonStates(), EditScheme::states(B::CheckFailed));
        typeInto(w->maskBaslama, typed(thursdayAfter(400)));
        {
            // With a start date typed, the same path now complains about the empty end date.
            ModalAnswerer answers{QMessageBox::Yes, 5000, 2};
            QTest::mouseClick(w->cmdCikis, Qt::LeftButton);
            QCOMPARE(answers.texts(),
                     (QStringList{LEAVE_QUESTION, "Geçerli bir bitiş tarihi giriniz"}));
        }
        {
            // Cancel keeps the window open and moves it to the cancelled state.
            ModalAnswerer cancel{QMessageBox::Cancel};
            QTest::mouseClick(w->cmdCikis, Qt::LeftButton);
            QCOMPARE(cancel.text(), LEAVE_QUESTION);
        }
        QCOMPARE(w->scheme()->buttonStates(), EditScheme::states(B::Cancelled));
        {
            // No closes the window without saving, so no row is written.
            ModalAnswerer no{QMessageBox::No};
            QTest::mouseClick(w->cmdCikis, Qt::LeftButton);
            QCOMPARE(no.text(), LEAVE_QUESTION);
        }
        QVERIFY(closed(w));
        QCOMPARE(leaveRows(), 0);
    }

    void deleteMarksTheEntry()
    {
        insertLeave(1, 1, thursdayAfter(400), 4);
        insertLeave(2, 1, thursdayAfter(500), 2);
        QPointer<FrmYILLIKizinisleme> w = openEntry(1);
        // Two stored entries of 4 and 2 days make 6 days used.
        QCOMPARE(w->lblKullanilanIzin->text(), QStringLiteral("6"));
        clickLine(w->YillikIzinList, 0);
        {
            ModalAnswerer no{QMessageBox::No};
            QTest::mouseClick(w->cmdSil, Qt::LeftButton);
            QCOMPARE(no.text(), DELETE_QUESTION);
        }
        // Answering No keeps the entry and moves the window to the kept state.
        QCOMPARE(w->scheme()->buttonStates(), EditScheme::states(B::Kept));
        QVERIFY(leaveField(1, "SILINDIMI").isNull());
        {
            ModalAnswerer yes{QMessageBox::Yes};
            QTest::mouseClick(w->cmdSil, Qt::LeftButton);
            QCOMPARE(yes.text(), DELETE_QUESTION);
        }
        // Deleting marks the row instead of removing it: SILINDIMI becomes "1". The list drops the
        // line, and the days used fall to 2.
        QCOMPARE(leaveField(1, "SILINDIMI").toString(), QStringLiteral("1"));
        QCOMPARE(w->YillikIzinList->count(), 1);
        QCOMPARE(w->lblKullanilanIzin->text(), QStringLiteral("2"));
        QCOMPARE(w->maskBaslama->displayText(), EMPTY_DATE);
        QCOMPARE(w->maskBitis->displayText(), EMPTY_DATE);
        QCOMPARE(w->txtGun->text(), QStringLiteral("4")); // the day box keeps its number
        QCOMPARE(w->focusWidget(), w->maskBaslama);
        QCOMPARE(w->scheme()->buttonStates(), EditScheme::states(B::Deleted));
        // Emptying the boxes is a change: "Çıkış" asks, and No writes nothing.
        const QString before = leaveTable();
        {
            ModalAnswerer no{QMessageBox::No};
            QTest::mouseClick(w->cmdCikis, Qt::LeftButton);
            QCOMPARE(no.text(), LEAVE_QUESTION);
        }
        QVERIFY(closed(w));
        QCOMPARE(leaveTable(), before);
    }

    void personChangeWhileEditingWritesNothing_data()
    {
        QTest::addColumn<bool>("viaTamam");
        QTest::newRow("Tamam") << true;
        QTest::newRow("Çıkış") << false;
    }

    void personChangeWhileEditingWritesNothing()
    {
        QFETCH(bool, viaTamam);
        // One entry each for persons 1 and 2, so the change of person visibly swaps the list.
        insertLeave(1, 1, thursdayAfter(400), 4);
        insertLeave(2, 2, thursdayAfter(500), 2);
        QPointer<FrmYILLIKizinisleme> w = openEntry(1);
        clickLine(w->YillikIzinList, 0);
        // An unsaved change to the end date of person 1's entry.
        typeInto(w->maskBitis, typed(thursdayAfter(400).addDays(9)));
        const QString before = leaveTable();

        // Changing the person while editing reloads the list with person 2's entry, returns to
        // browsing and drops the new-entry flag.
        CurrentPerson::instance().set(2, 1002);
        QCOMPARE(w->YillikIzinList->count(), 1);
        QVERIFY(w->YillikIzinList->item(0)->text().startsWith(showDate(thursdayAfter(500))));
        QCOMPARE(w->scheme()->buttonStates(), EditScheme::states(B::Browsing));
        QVERIFY(!w->YILLIKIZINYENIKAYIT());
        QCOMPARE(w->lblKullanilanIzin->text(), QStringLiteral("2"));
        {
            // Any question is answered Yes within 300 ms. Whichever button is used, the dropped
            // change must not be written.
            ModalAnswerer any{QMessageBox::Yes, 300};
            QTest::mouseClick(viaTamam ? w->cmdTamam : w->cmdCikis, Qt::LeftButton);
        }
        QVERIFY(closed(w));
        QCOMPARE(leaveTable(), before);
        // No row was added under key 0.
        QVERIFY(leaveField(0, "DOSYANO").isNull());
    }

    void personWithoutHireDate()
    {
        QPointer<FrmYILLIKizinisleme> w = openEntry(2);
        QVERIFY(w->lblIseGirisTarihi->text().isEmpty());
        QVERIFY(w->lblCalistigiYil->text().isEmpty());
        QVERIFY(w->lblHakedilenIzin->text().isEmpty());
        QCOMPARE(w->lblKullanilanIzin->text(), QStringLiteral("0"));
        // 5 March 2026 is a Thursday, so 3 days end on Monday 9 March.
        addEntry(w, QDate(2026, 3, 5), "3");
        QCOMPARE(w->maskBitis->text(), QStringLiteral("09.03.2026"));
        {
            ModalAnswerer ok{QMessageBox::Ok};
            QTest::mouseClick(w->cmdUygula, Qt::LeftButton);
            QCOMPARE(ok.text(), QStringLiteral("İzin işlemeye çalıştığınız personelin işe giriş "
                                               "tarihi girilmemiş."));
        }
        // A missing hire date refuses the save with check result 0 and no row.
        QCOMPARE(w->YILLIKIZINKONTROLSONUCU(), 0);
        QCOMPARE(leaveRows(), 0);
    }

    void checkInTheHireYearGivesItsOwnVerdict()
    {
        // Hired on 1 January of this year: a leave 400 days on lies ahead, in
        // a year of service without entries. After a refusal the next check
        // still decides for itself.
        const QDate hire(QDate::currentDate().year(), 1, 1);
        {
            Database pdks = openDb(PDKS_MDB);
            PersonSpec p;
            p.dosyaNo = 3;
            p.kartNo = 1003;
            p.adSoyad = "CEM ÖZ";
            p.iseGiris = hire;
            insertPerson(pdks, p);
        }
        QPointer<FrmYILLIKizinisleme> w = openEntry(3);
        addEntry(w, hire.addDays(100), "5");
        {
            ModalAnswerer ok{QMessageBox::Ok};
            QTest::mouseClick(w->cmdUygula, Qt::LeftButton);
            // Exactly one message appears; its text is not compared.
            QCOMPARE(ok.answered(), 1);
        }
        QCOMPARE(w->YILLIKIZINKONTROLSONUCU(), 0);
        addEntry(w, hire.addDays(400), "5");
        {
            ModalAnswerer none{QMessageBox::Ok, 300};
            QTest::mouseClick(w->cmdUygula, Qt::LeftButton);
            QCOMPARE(none.answered(), 0);
        }
        QCOMPARE(w->YILLIKIZINKONTROLSONUCU(), 1);
        QCOMPARE(leaveRows(), 1);
        // The row is stored under person 3, the person who was current when the window opened.
        QCOMPARE(leaveField(1, "PERSONELDOSYANO").toLongLong(), qint64(3));
    }

    void hiddenMenuEntriesOpenTheWindowsAndTheSelectorRefreshes()
    {
        // The entry belongs to person 2, so the list is empty until the selector moves to that
        // person.
        insertLeave(1, 2, thursdayAfter(400), 5);
        // The hook wires every window into the main form as it loads. cleanup() clears it again.
        anaform::setLoadHook([](anaform &m) { wireAllWindows(m); });
        anaform *m = anaform::load();
        m->show();
        for (const char *name : {"mnuYillikIzinIsleme", "mnuYillikIzinAyarlari"}) {
            QAction *a = m->action(QLatin1String(name));
            // Both menu entries exist but are hidden, and triggering them still opens their
            // windows.
            QVERIFY2(a && !a->isVisible(), name);
        }
        m->action("mnuYillikIzinAyarlari")->trigger();
        // The settings window may appear as a top-level window or as a child of the main form;
        // either counts.
        QTRY_VERIFY(visibleWindow<frmYillikIzinTanimi>() || m->findChild<frmYillikIzinTanimi *>());
        m->action("mnuYillikIzinIsleme")->trigger();
        FrmYILLIKizinisleme *w = FrmYILLIKizinisleme::openInstance();
        QVERIFY(w);
        QCOMPARE(w->YillikIzinList->count(), 0); // the first person has no leave
        // Choosing key 2 in the selector makes 2 the selected person. The open entry window
        // follows at once, showing one line and 5 days used.
        QVERIFY(selectKey(m->cmbAdlist, 2));
        QCOMPARE(SECILIPERSONEL(), qint64(2));
        QCOMPARE(lines(w->YillikIzinList).size(), 1);
        QCOMPARE(w->lblKullanilanIzin->text(), QStringLiteral("5"));
    }
};

PDKS_TEST_MAIN(tst_annualleavewindows)
#include "tst_annualleavewindows.moc"
