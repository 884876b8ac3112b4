/*
 * Exercises excuse types in the MCT table, both through the ExcuseTypes functions and through the
 * frmMCtanimlama window. Each test runs on a new data folder made in init; cleanup deletes any
 * excuse type window still open and then drops the folder. The model tests write, read, check and
 * mark-delete records directly. The window tests click the EditScheme buttons, type into the mask
 * boxes and read the columns back over a connection of their own. addEntry creates the excuse
 * entry table only when an entry is added, so a delete's usage test can run both with and without
 * that table. ModalAnswerer answers the message boxes the window raises.
 */
#include "common/dbfiles.h"
#include "common/tables.h"
#include "common/ui/editscheme.h"
#include "common/ui/listfill.h"
#include "common/ui/widgets.h"
#include "personnel/excusetypes.h"
#include "personnel/ui/frmMCtanimlama.h"
#include "support/builders_personnel.h"
#include "support/buttons.h"
#include "support/windowtest.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace pdks;
using namespace pdks::test;

class TestExcuseTypes : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataDir> dir;

    static Database db() { return openDb(PDKS_MDB); }
    static QVariant field(qint64 no, const QString &name)
    {
        Database d = db();
        // Excuse types are keyed by DOSYANO. The column name is spliced into the SQL and the key
        // is bound.
        return d.scalar(QStringLiteral("SELECT %1 FROM MCT WHERE DOSYANO=?").arg(name), {no});
    }
    static int rows()
    {
        Database d = db();
        // Counts marked rows too, so a delete that only marks leaves this count unchanged.
        return d.scalar(QStringLiteral("SELECT COUNT(*) FROM MCT")).toInt();
    }
    // Excuse entries point to a type by MCKODU.
    static void addEntry(Database &d, qint64 type, bool deleted)
    {
        // Creating the table lazily lets markDeleted run first against a database with no entry
        // table at all.
        d.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS MCISLEMT(DOSYANO INTEGER, "
                                 "PERSONELDOSYANO INTEGER, MCKODU INTEGER, SILINDIMI TEXT)"));
        // The key comes from newKey on MCISLEMT. A deleted entry stores "1" in SILINDIMI and a
        // live one stores null, the same way the types themselves are marked.
        d.execute(QStringLiteral("INSERT INTO MCISLEMT(DOSYANO,MCKODU,SILINDIMI) VALUES(?,?,?)"),
                  {newKey(d, QStringLiteral("MCISLEMT")), type,
                   deleted ? QVariant(QStringLiteral("1")) : QVariant()});
    }
    static QPointer<frmMCtanimlama> openWindow()
    {
        // Waits for activation so clicks and keys reach the window; a timeout only warns.
        QPointer<frmMCtanimlama> w = frmMCtanimlama::showView();
        if (!QTest::qWaitForWindowActive(w))
            qWarning("window not active");
        return w;
    }
    static bool closed(const QPointer<frmMCtanimlama> &w)
    {
        // Sending the deferred deletes is what nulls the pointer of a window that has closed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return w.isNull();
    }
    static void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }
    static void retype(QLineEdit *box, const QString &text)
    {
        // Focus first, then select all, so what is typed replaces the whole mask instead of going
        // in at the cursor.
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }

private slots:
    void init()
    {
        dir = std::make_unique<DataDir>();
        createMissingDatabases();
    }
    void cleanup()
    {
        // A failed cast gives null and deleting null does nothing, so only excuse type windows are
        // destroyed.
        for (QWidget *w : QApplication::topLevelWidgets())
            delete qobject_cast<frmMCtanimlama *>(w);
        dir.reset();
    }

    // Every field is written and read back as stored.
    void roundTrip()
    {
        Database d = db();
        ExcuseType t;
        t.mcAdi = QStringLiteral("Yıllık İzin");
        t.ucretliMi = true;
        t.saatlikMi = false;
        t.ucretliSure = 450;
        t.ucretsizSure = 90;
        t.ucretliGun = 14;
        t.ucretsizGun = 3;
        t.tatillerDahil = true;
        t.sureGunlukPuantajdan = false;
        t.calismayiDikkateAl = true;
        // A new record in an empty table gets key 1.
        const qint64 k = ExcuseTypes::write(d, t);
        QCOMPARE(k, 1);
        // Flags are stored as 1 and 0. tatillerDahil goes to HAFTASONUSURESIDAHILEDILSINMI and
        // sureGunlukPuantajdan to SUREGUNLUKPUANTAJDANMIHESAPLANSIN.
        QCOMPARE(field(k, QStringLiteral("UCRETLIMI")).toInt(), 1);
        QCOMPARE(field(k, QStringLiteral("HAFTASONUSURESIDAHILEDILSINMI")).toInt(), 1);
        QCOMPARE(field(k, QStringLiteral("SUREGUNLUKPUANTAJDANMIHESAPLANSIN")).toInt(), 0);
        // With dosyaNo set, write updates that row and returns its key; rows() staying at 1 shows
        // no second row was added.
        t.dosyaNo = k;
        t.saatlikMi = true;
        t.ucretsizSure = 0;
        QCOMPARE(ExcuseTypes::write(d, t), k);
        const ExcuseType r = ExcuseTypes::read(d, k).value();
        QCOMPARE(r.mcAdi, t.mcAdi);
        QVERIFY(r.ucretliMi && r.saatlikMi && r.tatillerDahil && r.calismayiDikkateAl);
        QVERIFY(!r.sureGunlukPuantajdan);
        QCOMPARE(r.ucretliSure, 450);
        // A duration written as 0 is stored as 0; the 90 from the first write is not kept.
        QCOMPARE(r.ucretsizSure, 0);
        QCOMPARE(r.ucretliGun, 14);
        QCOMPARE(r.ucretsizGun, 3);
        QCOMPARE(rows(), 1);
    }

    // The checks of every save, in their order.
    void checks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("paid");
        QTest::addColumn<bool>("fromShift");
        QTest::addColumn<int>("paidMinutes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("field");
        const QString noName = QStringLiteral("Mazeret adını boş geçemezsiniz.");
        const QString noTime = QStringLiteral("Hesaplanacak süreyi yazınız.");
        // A paid type with no duration would also fail the duration check, so this row shows that
        // the name is checked first.
        QTest::newRow("no name") << "" << true << false << 0 << noName << "MCADI";
        QTest::newRow("paid, own duration 0")
            << "Rapor" << true << false << 0 << noTime << "UCRETLIHESAPLANACAKSURE";
        // Taking the duration from the daily shift needs no duration of its own.
        QTest::newRow("paid, from the shift") << "Rapor" << true << true << 0 << ""
                                              << "";
        QTest::newRow("paid, own duration") << "Rapor" << true << false << 1 << ""
                                            << "";
        // An unpaid type needs no duration.
        QTest::newRow("unpaid, no duration") << "Ücretsiz" << false << false << 0 << ""
                                             << "";
    }
    void checks()
    {
        QFETCH(QString, name);
        QFETCH(bool, paid);
        QFETCH(bool, fromShift);
        QFETCH(int, paidMinutes);
        QFETCH(QString, message);
        QFETCH(QString, field);
        ExcuseType t;
        t.mcAdi = name;
        t.ucretliMi = paid;
        t.sureGunlukPuantajdan = fromShift;
        t.ucretliSure = paidMinutes;
        const auto r = ExcuseTypes::check(t);
        // An empty message and an empty field stand for no refusal.
        QCOMPARE(r ? r->message.text : QString(), message);
        QCOMPARE(r ? r->field : QString(), field);
        if (r) {
            QCOMPARE(r->message.title, QStringLiteral("Uyarı"));
            QCOMPARE(r->message.icon, UserMessage::Critical);
        }
    }

    // The usage test: live excuse entries keep a type; deleted ones do not;
    // without the entry table nothing uses it.
    void markDeleted()
    {
        Database d = db();
        ExcuseType t;
        t.mcAdi = QStringLiteral("Rapor");
        const qint64 a = ExcuseTypes::write(d, t);
        const qint64 b = ExcuseTypes::write(d, t);
        const qint64 c = ExcuseTypes::write(d, t);
        // No MCISLEMT table exists yet, so nothing uses c and it is marked without a refusal.
        QVERIFY(!ExcuseTypes::markDeleted(d, c));
        addEntry(d, a, false);
        addEntry(d, b, true);
        // a has a live entry, so it is refused and its SILINDIMI stays null.
        const auto used = ExcuseTypes::markDeleted(d, a);
        QVERIFY(used);
        QCOMPARE(used->message.text, QStringLiteral("Silmeye çalıştığınız mazeret bir personele "
                                                    "işlenmiş.\nBu kaydı silemezsiniz..."));
        QCOMPARE(used->message.title, QStringLiteral("Bu kaydı silemezsiniz."));
        QVERIFY(field(a, QStringLiteral("SILINDIMI")).isNull());
        // b only has a deleted entry, which does not keep it.
        QVERIFY(!ExcuseTypes::markDeleted(d, b));
        QCOMPARE(field(b, QStringLiteral("SILINDIMI")).toString(), QStringLiteral("1"));
        // a is the only row left unmarked; b and c are marked.
        QCOMPARE(ExcuseTypes::list(d).size(), 1);
        t.dosyaNo = 0;
        // Rows 1 to 3 keep their keys, so the next new row gets 4.
        QCOMPARE(ExcuseTypes::write(d, t), 4); // marked rows keep their keys
    }

    // The window: "Ekle" defaults, the paid/unpaid pair, both pairs stored,
    // the days and duration boxes, "Uygula" ending on the saved record.
    void windowAddAndApply()
    {
        auto w = openWindow();
        EditScheme *s = w->scheme;
        QCOMPARE(s->buttonStates(), buttons("10011"));
        // Ekle puts the focus on the name with the unpaid pair at "00" and "00:00". Only the
        // unpaid days box shows, because the paid box is unticked.
        click(s->button(EditButton::Ekle));
        QCOMPARE(QApplication::focusWidget(), w->txtMcAdi);
        QCOMPARE(w->maskUcretsizGun->text(), QStringLiteral("00"));
        QCOMPARE(w->maskUcretsizSure->text(), QStringLiteral("00:00"));
        QVERIFY(w->maskUcretsizGun->isVisible());
        QVERIFY(!w->maskUcretliGun->isVisible());
        typeText(w->txtMcAdi, QStringLiteral("Doğum İzni"));

        // The unpaid pair, then the paid one; each keeps what was typed.
        retype(w->maskUcretsizGun, QStringLiteral("5"));
        // Digits fill the time mask: "0130" gives 01:30, which is stored as 90 minutes.
        retype(w->maskUcretsizSure, QStringLiteral("0130"));
        // "5" becomes "05" and the time gets its colon when the boxes lose the focus.
        w->txtMcAdi->setFocus(); // leaving the boxes normalises them
        QCOMPARE(w->maskUcretsizGun->text(), QStringLiteral("05"));
        QCOMPARE(w->maskUcretsizSure->text(), QStringLiteral("01:30"));
        // Ticking paid shows the paid boxes and label and hides the unpaid ones.
        click(w->chkUcretli);
        QVERIFY(w->maskUcretliGun->isVisible());
        QVERIFY(!w->maskUcretsizGun->isVisible());
        QVERIFY(w->lblUcretliSure->isVisible());
        QVERIFY(!w->lblUcretsizSure->isVisible());
        {
            // A paid type counting its own duration needs one.
            ModalAnswerer a{QMessageBox::Ok};
            // A paid type whose duration does not come from the shift still has 00:00, so the save
            // is refused.
            click(s->button(EditButton::Uygula));
            QCOMPARE(a.text(), QStringLiteral("Hesaplanacak süreyi yazınız."));
        }
        // The refusal puts the focus in the paid duration box and keeps the add state.
        QCOMPARE(w->focusWidget(), w->maskUcretliSure);
        QCOMPARE(s->buttonStates(), buttons("00111"));
        // One click on the minutes of the box the message gave the focus to,
        // and the whole time typed.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->maskUcretliSure));
        // The click lands on the minutes part, yet all four digits still fill the whole time:
        // "0730" gives 07:30, or 450 minutes.
        clickPlace(w->maskUcretliSure, 3);
        QCOMPARE(typeIntoFocused(QStringLiteral("0730")), w->maskUcretliSure);
        retype(w->maskUcretliGun, QStringLiteral("12"));
        // chkTatiller is stored in HAFTASONUSURESIDAHILEDILSINMI.
        click(w->chkTatiller);
        // Unticking and ticking paid again returns to the paid pair; the stored columns show that
        // both pairs kept what was typed.
        click(w->chkUcretli);
        click(w->chkUcretli);
        click(s->button(EditButton::Uygula));

        QCOMPARE(rows(), 1);
        QCOMPARE(field(1, QStringLiteral("MCADI")).toString(), QStringLiteral("Doğum İzni"));
        QCOMPARE(field(1, QStringLiteral("UCRETLIMI")).toInt(), 1);
        QCOMPARE(field(1, QStringLiteral("UCRETLIHESAPLANACAKSURE")).toInt(), 450);
        QCOMPARE(field(1, QStringLiteral("UCRETSIZHESAPLANACAKSURE")).toInt(), 90);
        QCOMPARE(field(1, QStringLiteral("UCRETLIHESAPLANACAKGUN")).toInt(), 12);
        QCOMPARE(field(1, QStringLiteral("UCRETSIZHESAPLANACAKGUN")).toInt(), 5);
        QCOMPARE(field(1, QStringLiteral("HAFTASONUSURESIDAHILEDILSINMI")).toInt(), 1);
        // The hourly and working boxes were never ticked, so both columns store 0.
        QCOMPARE(field(1, QStringLiteral("SAATLIKMI")).toInt(), 0);
        QCOMPARE(field(1, QStringLiteral("CALISMAYIDIKKATEAL")).toInt(), 0);
        // "Uygula" ends on the saved record in the editing state.
        QCOMPARE(itemKey(w->MClist), 1);
        QCOMPARE(s->buttonStates(), buttons("11111"));
        QVERIFY(!s->hasChanges());
    }

    // Ticking "İzin ücretli mi ?" swaps the pair shown in the same place;
    // the list and the other columns do not move.
    void paidPairKeepsItsPlace()
    {
        auto w = openWindow();
        click(w->scheme->button(EditButton::Ekle));
        // Widgets whose place must not move when the paid pair is swapped.
        QWidget *const steady[] = {w->MClist,      w->chkUcretli, w->chkSaatlik,
                                   w->chkTatiller, w->chkCalisma, w->txtMcAdi};
        // processEvents lets the layout settle before each rectangle is read in window
        // coordinates.
        const auto places = [&] {
            QCoreApplication::processEvents();
            QList<QRect> out;
            for (QWidget *x : steady)
                out << QRect(x->mapTo(w, QPoint(0, 0)), x->size());
            return out;
        };
        const QList<QRect> unpaid = places();
        // The paid days box must take exactly this rectangle once the pair is swapped.
        const QRect unpaidDays(w->maskUcretsizGun->mapTo(w, QPoint(0, 0)),
                               w->maskUcretsizGun->size());
        click(w->chkUcretli);
        QVERIFY(w->maskUcretliGun->isVisible());
        QVERIFY(!w->maskUcretsizGun->isVisible());
        QCOMPARE(places(), unpaid);
        QCOMPARE(QRect(w->maskUcretliGun->mapTo(w, QPoint(0, 0)), w->maskUcretliGun->size()),
                 unpaidDays);
        click(w->chkUcretli);
        QCOMPARE(places(), unpaid);
    }

    // A stored record shows as stored; a duration with hour 24 is refused.
    void windowLoad()
    {
        {
            // The first write is the unpaid type and gets key 1. The second reuses t, so the paid
            // "Rapor" gets key 2 and carries the 480 minutes.
            Database d = db();
            ExcuseType t;
            t.mcAdi = QStringLiteral("Ücretsiz İzin");
            t.ucretsizSure = 90;
            t.ucretliSure = 480;
            t.ucretsizGun = 7;
            t.saatlikMi = true;
            t.sureGunlukPuantajdan = true;
            ExcuseTypes::write(d, t);
            t.mcAdi = QStringLiteral("Rapor");
            t.ucretliMi = true;
            t.saatlikMi = false;
            ExcuseTypes::write(d, t);
        }
        auto w = openWindow();
        // "Rapor" has key 2 yet stands at row 0, so the list does not follow the order of writing.
        QCOMPARE(w->MClist->item(0)->text(), QStringLiteral("Rapor"));
        w->MClist->setCurrentRow(0);
        QVERIFY(w->chkUcretli->isChecked());
        QVERIFY(!w->chkSaatlik->isChecked());
        QVERIFY(w->maskUcretliSure->isVisible());
        // 480 minutes show as 08:00.
        QCOMPARE(w->maskUcretliSure->text(), QStringLiteral("08:00"));
        // Another record: every box follows it.
        w->MClist->setCurrentRow(1);
        QVERIFY(!w->chkUcretli->isChecked());
        QVERIFY(w->chkSaatlik->isChecked());
        QVERIFY(w->chkGunlukPuantaj->isChecked());
        QVERIFY(w->maskUcretsizSure->isVisible());
        // 90 minutes show as 01:30 and 7 days as "07"; loading a record is not counted as a
        // change.
        QCOMPARE(w->maskUcretsizSure->text(), QStringLiteral("01:30"));
        QCOMPARE(w->maskUcretsizGun->text(), QStringLiteral("07"));
        QVERIFY(!w->scheme->hasChanges());

        // Hour 24 is refused when the box loses the focus, and the text is kept as typed.
        retype(w->maskUcretsizSure, QStringLiteral("2400"));
        {
            ModalAnswerer a{QMessageBox::Ok};
            w->txtMcAdi->setFocus();
            QCOMPARE(a.text(), QStringLiteral("Geçerli bir saat giriniz"));
        }
        QCOMPARE(w->maskUcretsizSure->text(), QStringLiteral("24:00"));
        // 00:45 is 45 minutes; Tamam saves to key 1 and closes.
        retype(w->maskUcretsizSure, QStringLiteral("0045"));
        click(w->scheme->button(EditButton::Tamam));
        QVERIFY(closed(w));
        QCOMPARE(field(1, QStringLiteral("UCRETSIZHESAPLANACAKSURE")).toInt(), 45);
    }

    // "Ekle", then "Çıkış" answered No: nothing stored, and the next opening
    // is in the browsing state, so "Tamam" closes without adding.
    void leaveAfterAdd()
    {
        auto w = openWindow();
        click(w->scheme->button(EditButton::Ekle));
        {
            ModalAnswerer a{QMessageBox::No};
            // With the add state pending, Çıkış asks whether to save; No closes without storing.
            click(w->scheme->button(EditButton::Cikis));
            QCOMPARE(a.text(),
                     QStringLiteral("Çıkmadan önce değişiklikleri kaydetmek istiyor musunuz?"));
        }
        QVERIFY(closed(w));
        // A new opening starts in the browsing state, so Tamam has nothing to add.
        w = openWindow();
        QCOMPARE(w->scheme->mode(), EditScheme::Mode::Browsing);
        click(w->scheme->button(EditButton::Tamam));
        QVERIFY(closed(w));
        QCOMPARE(rows(), 0);
    }

    // A delete in the window: refused while in use, else the record leaves
    // the list and the fields return to their defaults.
    void windowDelete()
    {
        {
            Database d = db();
            ExcuseType t;
            t.mcAdi = QStringLiteral("Kullanılan");
            // Key 1 gets a live entry, so its delete is refused; key 2 ("Boş") has 4 unpaid days
            // and no entry.
            addEntry(d, ExcuseTypes::write(d, t), false);
            t.mcAdi = QStringLiteral("Boş");
            t.ucretsizGun = 4;
            ExcuseTypes::write(d, t);
        }
        auto w = openWindow();
        w->scheme->selectRecord(1);
        {
            // The confirmation is answered Yes, and the second box is the in-use refusal.
            ModalAnswerer a{QMessageBox::Yes, 5000, 2};
            click(w->scheme->button(EditButton::Sil));
            QCOMPARE(a.texts().value(1), QStringLiteral("Silmeye çalıştığınız mazeret bir "
                                                        "personele işlenmiş.\nBu kaydı "
                                                        "silemezsiniz..."));
        }
        // The refusal leaves the record loaded in the editing state.
        QCOMPARE(w->scheme->buttonStates(), buttons("11111"));
        QCOMPARE(w->scheme->mode(), EditScheme::Mode::Editing);
        w->scheme->selectRecord(2);
        {
            // Only the confirmation appears here; the delete goes through.
            ModalAnswerer a{QMessageBox::Yes};
            click(w->scheme->button(EditButton::Sil));
        }
        QCOMPARE(field(2, QStringLiteral("SILINDIMI")).toString(), QStringLiteral("1"));
        QCOMPARE(w->MClist->count(), 1);
        // After the delete the boxes return to their defaults ("00", not the stored 4), and the
        // window goes back to browsing with the focus on the name.
        QCOMPARE(w->maskUcretsizGun->text(), QStringLiteral("00"));
        QCOMPARE(w->scheme->mode(), EditScheme::Mode::Browsing);
        QCOMPARE(w->scheme->buttonStates(), buttons("10011"));
        QCOMPARE(w->focusWidget(), w->txtMcAdi);
    }
};

PDKS_TEST_MAIN(TestExcuseTypes)
#include "tst_excusetypes.moc"
