// The keys a window handles itself act on the date its picker shows: a date
// typed and not yet taken is taken first, or refused with nothing done,
// whatever key the clerk presses instead of leaving the picker.

#include "support/builders_engine.h"
#include "support/builders_payroll.h"
#include "support/windowtest.h"

#include "common/dbfiles.h"
#include "common/globals.h"
#include "common/ui/widgets.h"
#include "engine/ui/frmGunluk.h"
#include "payroll/ui/frmTopluAvans.h"
#include "payroll/ui/ledgerwindow.h"
#include "shifts/shiftcache.h"

#include <QClipboard>
#include <QListWidget>
#include <QPushButton>

using namespace pdks;
using namespace pdks::test;

namespace {

const QDate D(2026, 12, 14);
// Never a day a window shows first (D, or today, where a new advance begins),
// so that a row sees the day typed taken, whatever the day it runs on.
const QDate TYPED =
    QDate::currentDate() == QDate(2026, 12, 16) ? QDate(2026, 12, 17) : QDate(2026, 12, 16);
const QString DATE_REFUSED = QStringLiteral("Geçerli bir tarih giriniz.");
const QString LEAVE_QUESTION =
    QStringLiteral("Çıkmadan önce değişiklikleri kaydetmek istiyor musunuz?");

// The date typed into a picker and not taken, as the clerk types it:
// - "a day": 16.12.2026 whole, after the click that gives the picker the focus;
// - "day 45", "month 13": after a second click on that part;
// - "31 April": 31.04.2026 whole, a day that month has not.
void typeDate(DatePicker *picker, const QString &typed)
{
    const QString shown = showDate(picker->date());
    QString expected;
    if (typed == "a day" || typed == "31 April") {
        clickPlace(picker, 4);
        const QString day = typed == "a day" ? showDate(TYPED) : QStringLiteral("31.04.2026");
        QCOMPARE(typeIntoFocused(QString(day).remove(QLatin1Char('.'))), picker);
        expected = day;
    } else if (typed == "day 45") {
        clickTimes(picker, 2, 1);
        QCOMPARE(typeIntoFocused(QStringLiteral("45")), picker);
        expected = QStringLiteral("45") + shown.mid(2);
    } else {
        clickTimes(picker, 2, 4);
        QCOMPARE(typeIntoFocused(QStringLiteral("13")), picker);
        expected = shown.left(3) + QStringLiteral("13") + shown.mid(5);
    }
    QCOMPARE(picker->displayText(), expected);
}

// Person 1 (card 1001) working 08:00-17:00 every day around D.
void dailyData()
{
    Database pdks = openOrCreateDb(PDKS_MDB);
    insertShift(pdks, ShiftSpec(1, "08:00", "17:00").name("GUNDUZ"));
    insertPerson(pdks, PersonSpec{});
    const QDate today = QDate::currentDate();
    insertCalendar(pdks, "GRUPT", 1, "A", std::min(today, D).addDays(-10),
                   std::max(today, D).addDays(10), 1, "GUNDUZ");
    TANIMLAR::VARDIYADIZILERI().clear();
    TANIMLAR::VARDIYALARIOKU(pdks);
    CurrentPerson::instance().set(1, 1001);
}

// The daily view on D, with dailyData.
frmGunluk *dailyView()
{
    dailyData();
    auto *w = new frmGunluk;
    w->DTTarih->setDate(D);
    return w;
}

// "Avans İşleme" of a payee with one advance, on D.
LedgerWindow *advanceWindow()
{
    {
        Database db = openOrCreateDb(PDKS_MDB);
        addPayee(db, {});
        addLedgerRow(db, Ledger::Avans, 1, 50, D);
    }
    CurrentPerson::instance().set(1, 0);
    return new LedgerWindow(Ledger::Avans);
}

QString moment(const QDate &day, const QString &time)
{
    return day.toString(QStringLiteral("yyyy-MM-dd ")) + time;
}

QStringList storedPunches()
{
    Database pdks = openDb(PDKS_MDB);
    return livePunchMoments(pdks);
}

QList<QDate> advanceDates()
{
    Database db = openDb(PDKS_MDB);
    QList<QDate> out;
    for (const LedgerRow &r : ledgerRows(db, Ledger::Avans, 1))
        out << r.date;
    return out;
}

// Deletes the window at the end of the test unless it closed itself.
struct Deleting
{
    QPointer<QWidget> window;
    ~Deleting() { delete window; }
};

} // namespace

class tst_windowkeys : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { CurrentPerson::instance().set(0, 0); }

    void keysActOnTheDateShown_data();
    void keysActOnTheDateShown();
    void refusedClickDoesNothing_data();
    void refusedClickDoesNothing();
    void boxKeysInThePicker_data();
    void boxKeysInThePicker();
    void shiftedKeysInAList_data();
    void shiftedKeysInAList();
};

void tst_windowkeys::keysActOnTheDateShown_data()
{
    QTest::addColumn<QString>("window"); // the daily view, or "Avans İşleme"
    QTest::addColumn<int>("key");        // Escape in "Avans İşleme": then "Evet"
    QTest::addColumn<int>("modifiers");  // held with it: the key acts as it alone does
    QTest::addColumn<QString>("typed");  // typeDate; all but "a day" are refused
    const auto ctrl = Qt::ControlModifier, alt = Qt::AltModifier, shift = Qt::ShiftModifier;
    const QList<QKeyCombination> daily{Qt::Key_F3,
                                       Qt::Key_F4,
                                       Qt::Key_F9,
                                       Qt::Key_F12,
                                       Qt::Key_Insert,
                                       Qt::Key_Escape,
                                       ctrl | Qt::Key_F9,
                                       alt | Qt::Key_F9,
                                       ctrl | Qt::Key_F12,
                                       alt | Qt::Key_Insert,
                                       ctrl | shift | Qt::Key_Insert};
    const QList<QKeyCombination> ledger{
        Qt::Key_F9,        Qt::Key_F12,       Qt::Key_Insert,       Qt::Key_Escape,
        ctrl | Qt::Key_F9, alt | Qt::Key_F12, alt | Qt::Key_Insert, ctrl | shift | Qt::Key_Insert};
    // Each key once with a day, once with one of the texts that cannot be.
    const QStringList cannotBe{"day 45", "month 13", "31 April"};
    int next = 0;
    for (const auto &[window, keys] :
         {std::pair{QStringLiteral("daily"), daily}, std::pair{QStringLiteral("ledger"), ledger}})
        for (QKeyCombination key : keys)
            for (const QString &typed : {QStringLiteral("a day"), cannotBe[next++ % 3]})
                QTest::newRow(qPrintable(
                    QStringLiteral("%1, %2, %3").arg(window, QKeySequence(key).toString(), typed)))
                    << window << int(key.key()) << int(key.keyboardModifiers()) << typed;
}

void tst_windowkeys::keysActOnTheDateShown()
{
    QFETCH(QString, window);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, typed);
    const auto mods = Qt::KeyboardModifiers(modifiers);
    DataDir dir;
    const bool reads = typed == "a day";
    const bool refused = !reads;

    if (window == "daily") {
        QPointer<frmGunluk> w(dailyView());
        const Deleting deleting{w.data()};
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        const bool punch = key == Qt::Key_F9 || key == Qt::Key_F12;
        if (punch) {
            QTest::mouseClick(w->cmdEkle, Qt::LeftButton);
            QCOMPARE(typeIntoFocused(QStringLiteral("1111")), w->maskSaat);
        }
        typeDate(w->DTTarih, typed);
        // Escape leaves without reading the date: nothing to refuse.
        const bool leaves = key == Qt::Key_Escape;
        {
            QueuedAnswers answers{QMessageBox::Ok};
            QTest::keyClick(w->DTTarih, Qt::Key(key), mods);
            QCOMPARE(answers.texts(),
                     refused && !leaves ? QStringList{DATE_REFUSED} : QStringList());
        }
        QCOMPARE(storedPunches(),
                 punch && reads ? QStringList{moment(TYPED, "11:11:00")} : QStringList());
        if ((key == Qt::Key_F12 && reads) || leaves) {
            QTRY_VERIFY(!w || !w->isVisible());
            return;
        }
        QVERIFY(w->isVisible());
        const int step = key == Qt::Key_F3 ? -1 : key == Qt::Key_F4 ? 1 : 0;
        const QDate day = refused ? D : TYPED.addDays(step);
        QCOMPARE(w->DTTarih->date(), day);
        QCOMPARE(w->shown().day, day);
        if (refused) {
            QCOMPARE(QApplication::focusWidget(), w->DTTarih);
            QCOMPARE(w->DTTarih->displayText(), showDate(D));
            QCOMPARE(w->GUNLUKYENIKAYIT(), punch);
        } else if (key == Qt::Key_Insert) {
            QVERIFY(w->GUNLUKYENIKAYIT());
            QCOMPARE(typeIntoFocused(QStringLiteral("0900")), w->maskSaat);
            QTest::keyClick(w->maskSaat, Qt::Key_Return);
            QCOMPARE(storedPunches(), QStringList{moment(TYPED, "09:00:00")});
        }
        return;
    }

    // "Avans İşleme" on a row of D: the date typed over it, or over a new
    // record's after Ekle and an amount (Insert begins a new record).
    QPointer<LedgerWindow> w(advanceWindow());
    const Deleting deleting{w.data()};
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const bool adding = key != Qt::Key_Insert;
    if (adding) {
        QTest::mouseClick(w->cmdEkle, Qt::LeftButton);
        QCOMPARE(typeIntoFocused(QStringLiteral("200")), w->maskTutar);
    } else {
        w->list->setCurrentRow(0);
    }
    QCOMPARE(w->dtTarih->date(), adding ? QDate::currentDate() : D);
    const QDate before = w->dtTarih->date();
    typeDate(w->dtTarih, typed);
    {
        QueuedAnswers answers = key == Qt::Key_Escape
                                    ? QueuedAnswers{QMessageBox::Yes, QMessageBox::Ok}
                                    : QueuedAnswers{QMessageBox::Ok};
        QTest::keyClick(w->dtTarih, Qt::Key(key), mods);
        QStringList expected;
        if (key == Qt::Key_Escape)
            expected << LEAVE_QUESTION;
        if (refused)
            expected << DATE_REFUSED;
        QCOMPARE(answers.texts(), expected);
    }
    if (key == Qt::Key_Insert) {
        // The new record begins on the date typed.
        QCOMPARE(w->isNewRecord(), reads);
        QCOMPARE(advanceDates(), QList<QDate>{D});
    } else {
        const QList<QDate> stored = reads ? QList<QDate>{D, TYPED} : QList<QDate>{D};
        QCOMPARE(advanceDates(), stored);
    }
    const bool closes = reads && (key == Qt::Key_F12 || key == Qt::Key_Escape);
    if (closes) {
        QTRY_VERIFY(!w || !w->isVisible());
        return;
    }
    QVERIFY(w->isVisible());
    QCOMPARE(w->dtTarih->date(), reads ? TYPED : before);
    if (refused) {
        QCOMPARE(QApplication::focusWidget(), w->dtTarih);
        QCOMPARE(w->dtTarih->displayText(), showDate(before));
    }
}

// A click on a button refused because the picker holds a date that cannot be
// does nothing, and leaves the button drawn released once the message is
// answered: the release, taken by the message box, never reaches it.
void tst_windowkeys::refusedClickDoesNothing_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::newRow("daily, <<") << "daily"
                               << "<<";
    QTest::newRow("daily, >>") << "daily"
                               << ">>";
    QTest::newRow("Avans İşleme, Uygula") << "ledger"
                                          << "Uygula";
    QTest::newRow("Toplu Avans İşleme, Avans İşlemini Başlat") << "bulk"
                                                               << "Avans İşlemini Başlat";
}

void tst_windowkeys::refusedClickDoesNothing()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    DataDir dir;
    QPointer<QWidget> w;
    DatePicker *picker = nullptr;
    QPushButton *pressed = nullptr;
    std::function<void()> nothingDone;
    if (window == "daily") {
        auto *daily = dailyView();
        w = daily;
        picker = daily->DTTarih;
        pressed = button == "<<" ? daily->cmdOncekiGun : daily->cmdSonrakiGun;
        nothingDone = [daily] { QCOMPARE(daily->shown().day, D); };
    } else if (window == "ledger") {
        auto *ledger = advanceWindow();
        w = ledger;
        picker = ledger->dtTarih;
        pressed = ledger->cmdUygula;
        nothingDone = [] { QCOMPARE(advanceDates(), QList<QDate>{D}); };
    } else {
        {
            Database db = openOrCreateDb(PDKS_MDB);
            addPayee(db, {1, 1, 0, 0, 1000.0});
        }
        auto *bulk = new frmTopluAvans;
        w = bulk;
        picker = bulk->DTKesilecegiTarih;
        pressed = bulk->cmdAvansIsleminiBaslat;
        nothingDone = [] {
            Database db = openDb(PDKS_MDB);
            QCOMPARE(advanceRows(db).size(), 0);
        };
    }
    const Deleting deleting{w.data()};
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
    if (auto *ledger = qobject_cast<LedgerWindow *>(w.data())) {
        // A new advance, so that Uygula can act.
        QTest::mouseClick(ledger->cmdEkle, Qt::LeftButton);
        QCOMPARE(typeIntoFocused(QStringLiteral("200")), ledger->maskTutar);
    }
    QVERIFY(pressed->isEnabled());
    const QDate before = picker->date();
    typeDate(picker, QStringLiteral("day 45"));
    {
        // A box shown for real: the window is active again only after it.
        ModalAnswerer answers{QMessageBox::Ok};
        QTest::mousePress(pressed, Qt::LeftButton);
        QCOMPARE(answers.texts(), QStringList{DATE_REFUSED});
        QVERIFY(!pressed->isDown());
        QTest::mouseRelease(pressed, Qt::LeftButton);
    }
    QVERIFY(!pressed->isDown());
    QCOMPARE(picker->date(), before);
    QTRY_COMPARE(QApplication::focusWidget(), picker);
    nothingDone();
}

// Keys of the boxes in a date picker: Shift+Delete cuts and Shift+Insert
// pastes, as Ctrl+X and Ctrl+V do, with no message and no new record; in an
// edit window, which has no F4 of its own, F4 drops the calendar down. The
// bulk advance's own key handling lets them through too, in its number boxes
// as in its picker.
void tst_windowkeys::boxKeysInThePicker_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("daily") << "daily";
    QTest::newRow("Avans İşleme") << "ledger";
    QTest::newRow("Toplu Avans İşleme") << "bulk";
}

void tst_windowkeys::boxKeysInThePicker()
{
    QFETCH(QString, window);
    DataDir dir;
    QPointer<QWidget> w;
    DatePicker *picker = nullptr;
    std::function<bool()> newRecord;
    if (window == "daily") {
        auto *daily = dailyView();
        w = daily;
        picker = daily->DTTarih;
        newRecord = [daily] { return daily->GUNLUKYENIKAYIT(); };
    } else if (window == "ledger") {
        auto *ledger = advanceWindow();
        w = ledger;
        picker = ledger->dtTarih;
        newRecord = [ledger] { return ledger->isNewRecord(); };
    } else {
        {
            Database db = openOrCreateDb(PDKS_MDB);
            addPayee(db, {});
        }
        auto *bulk = new frmTopluAvans;
        w = bulk;
        picker = bulk->DTKesilecegiTarih;
        picker->setDate(D);
        newRecord = [] { return false; };
    }
    const Deleting deleting{w.data()};
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
    if (auto *bulk = qobject_cast<frmTopluAvans *>(w.data())) {
        // Cut from one range box, pasted into the next.
        const QueuedAnswers noMessage;
        QLineEdit *from = bulk->maskSicilBaslama;
        QLineEdit *to = bulk->maskKartnoBaslama;
        from->setText(QStringLiteral("0000000123"));
        clickPlace(from, 4);
        QTest::keyClick(from, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(from, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("0000000123"));
        QTest::keyClick(from, Qt::Key_Delete, Qt::ShiftModifier);
        QCOMPARE(from->text(), QString());
        clickPlace(to, 4);
        QTest::keyClick(to, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(to, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(to->text(), QStringLiteral("0000000123"));
        QTest::keyClick(to, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(to, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(to->text(), QString());
        QTest::keyClick(to, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(to->text(), QStringLiteral("0000000123"));
        QVERIFY(w->isVisible());
    }
    if (auto *ledger = qobject_cast<LedgerWindow *>(w.data())) {
        ledger->list->setCurrentRow(0);
        clickPlace(picker, 4);
        QTest::keyClick(picker, Qt::Key_F4);
        QVERIFY(picker->calendar());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!picker->calendar());
        if (!QApplication::activeWindow())
            QApplication::setActiveWindow(w);
        QTRY_COMPARE(QApplication::focusWidget(), picker);
        QVERIFY(w->isVisible());
    }
    QCOMPARE(picker->date(), D);
    {
        const QueuedAnswers noMessage;
        clickPlace(picker, 4);
        QTest::keyClick(picker, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(picker, Qt::Key_Delete, Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), showDate(D));
        QVERIFY(!picker->displayText().contains(QLatin1Char('1')));
        QGuiApplication::clipboard()->setText(showDate(TYPED));
        QTest::keyClick(picker, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(picker->displayText(), showDate(TYPED));
        QCOMPARE(QApplication::focusWidget(), picker);
        QVERIFY(!newRecord());
        QTest::keyClick(picker, Qt::Key_Return);
    }
    QCOMPARE(picker->date(), TYPED);
    QVERIFY(!newRecord());
}

// In a list, which takes no text, Shift+Insert and Shift+Delete do what Insert
// and Delete do there: nothing in "Avans İşleme"'s list, whose keys are F2
// alone; the delete question in the daily view's.
void tst_windowkeys::shiftedKeysInAList_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    for (const auto &[window, key] : {std::pair{QStringLiteral("ledger"), Qt::Key_Insert},
                                      std::pair{QStringLiteral("daily"), Qt::Key_Delete}})
        for (Qt::KeyboardModifier held : {Qt::NoModifier, Qt::ShiftModifier})
            QTest::newRow(
                qPrintable(window + QStringLiteral(", ") + QKeySequence(held | key).toString()))
                << window << int(key) << int(held);
}

void tst_windowkeys::shiftedKeysInAList()
{
    QFETCH(QString, window);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    DataDir dir;
    QGuiApplication::clipboard()->setText(QStringLiteral("12"));
    if (window == "ledger") {
        QPointer<LedgerWindow> w(advanceWindow());
        const Deleting deleting{w.data()};
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::mouseClick(w->list->viewport(), Qt::LeftButton, {},
                          w->list->visualItemRect(w->list->item(0)).center());
        QVERIFY(w->isRecordSelected());
        const QueuedAnswers noMessage;
        QTest::keyClick(w->list, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!w->isNewRecord());
        QVERIFY(w->isRecordSelected());
        QCOMPARE(QApplication::focusWidget(), w->list);
        QCOMPARE(w->maskTutar->text(), QStringLiteral("50"));
        return;
    }
    dailyData();
    {
        Database pdks = openDb(PDKS_MDB);
        insertPunch(pdks, 1001, QDateTime(D, QTime(9, 0)));
    }
    QPointer<frmGunluk> w(new frmGunluk);
    const Deleting deleting{w.data()};
    w->DTTarih->setDate(D);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(w->GunlukList->count(), 1);
    QTest::mouseClick(w->GunlukList->viewport(), Qt::LeftButton, {},
                      w->GunlukList->visualItemRect(w->GunlukList->item(0)).center());
    {
        QueuedAnswers yes{QMessageBox::Yes};
        QTest::keyClick(w->GunlukList, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(yes.texts(), QStringList{"Seçili kaydı silmek istediğinizden emin misiniz?"});
    }
    QCOMPARE(storedPunches(), QStringList());
}

PDKS_TEST_MAIN(tst_windowkeys)
#include "tst_windowkeys.moc"
