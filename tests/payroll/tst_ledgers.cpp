#include "payrollfixtures.h"
#include "support/windowtest.h"

#include "common/globals.h"
#include "common/ui/editscheme.h"
#include "payroll/money.h"
#include "payroll/ui/ledgerwindow.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>

using namespace pdks;
using namespace pdks::test;

Q_DECLARE_METATYPE(pdks::Ledger)

namespace {

QStringList lines(const QListWidget *l)
{
    QStringList out;
    for (int i = 0; i < l->count(); ++i)
        out << l->item(i)->text();
    return out;
}

void typeKeys(QWidget *w, const QString &keys)
{
    for (QChar c : keys)
        QTest::keyClick(w, c.toLatin1());
}

} // namespace

class tst_ledgers : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { CurrentPerson::instance().set(0, 0); }

    void listLine_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("note");
        QTest::addColumn<qint64>("key");
        QTest::addColumn<QString>("line");
        const QString b5(5, QLatin1Char(' ')), b32(32, QLatin1Char(' '));
        QTest::newRow("987.5") << 987.5 << QString() << qint64(3)
                               << "         987,50" + b5 + "01.12.2026" + b5 + b32 + "3";
        QTest::newRow("grouped") << 1234567.5 << QStringLiteral("ikramiye") << qint64(12)
                                 << "   1.234.567,50" + b5 + "01.12.2026" + b5 + "ikramiye" + b32 +
                                        "12";
        QTest::newRow("blank note")
            << 0.0 << QStringLiteral(" ") << qint64(99999)
            << "           0,00" + b5 + "01.12.2026" + b5 + " " + b32 + "99999";
        // Four decimals print rounded to cents, halves away from zero.
        QTest::newRow("half cent") << 0.005 << QString() << qint64(1)
                                   << "           0,01" + b5 + "01.12.2026" + b5 + b32 + "1";
        QTest::newRow("negative half cent")
            << -1262.985 << QString() << qint64(1)
            << "      -1.262,99" + b5 + "01.12.2026" + b5 + b32 + "1";
        // Wider than 15 characters: the last 15 are kept.
        QTest::newRow("cut") << 12345678901234.0 << QString() << qint64(1)
                             << ".678.901.234,00" + b5 + "01.12.2026" + b5 + b32 + "1";
    }
    void listLine()
    {
        QFETCH(double, amount);
        QFETCH(QString, note);
        QFETCH(qint64, key);
        QFETCH(QString, line);
        LedgerRow r;
        r.DOSYANO = key;
        r.TUTAR = Currency::round(amount);
        r.date = QDate(2026, 12, 1);
        r.NOT = note;
        QCOMPARE(ledgerLine(r), line);
    }

    void missingTableIsCreatedWithItsSixFields_data()
    {
        QTest::addColumn<Ledger>("ledger");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("dateField");
        QTest::newRow("avans") << Ledger::Avans << "AVANST"
                               << "KESILECEGITARIH";
        QTest::newRow("ek ödeme") << Ledger::EkOdeme << "EKODEMET"
                                  << "VERILECEKTARIH";
        QTest::newRow("diğer ek ödeme 2") << Ledger::DigerEkOdeme2 << "DIGEREKODEME2T"
                                          << "VERILECEKTARIH";
        QTest::newRow("diğer kesinti 3") << Ledger::DigerKesinti3 << "DIGERKESINTI3T"
                                         << "KESILECEGITARIH";
    }
    void missingTableIsCreatedWithItsSixFields()
    {
        QFETCH(Ledger, ledger);
        QFETCH(QString, table);
        QFETCH(QString, dateField);
        DataDir dir;
        Database db = openOrCreateDb(PDKS_MDB);
        QVERIFY(!db.hasTable(table));
        QCOMPARE(ledgerRows(db, ledger, 1).size(), 0);
        QVERIFY(db.hasTable(table));
        QCOMPARE(db.fields(table), (QStringList{"DOSYANO", "TUTAR", dateField, "PERSONELDOSYANO",
                                                "SILINDIMI", "NOT"}));
        // The first row of a fresh table gets key 1.
        QCOMPARE(addLedgerRow(db, ledger, 1, 10, QDate(2026, 1, 1)), 1);
        // Only that table was made.
        int ledgersPresent = 0;
        for (Ledger l : allLedgers)
            ledgersPresent += db.hasTable(ledgerDef(l).table) ? 1 : 0;
        QCOMPARE(ledgersPresent, 1);
    }

    void nextKeyCountsDeletedRows()
    {
        DataDir dir;
        Database db = openOrCreateDb(PDKS_MDB);
        for (int i = 0; i < 5; ++i)
            addLedgerRow(db, Ledger::DigerKesinti1, 1, 10, QDate(2026, 1, 1), {}, i % 2 == 1);
        QCOMPARE(ledgerRows(db, Ledger::DigerKesinti1, 1).size(), 3);
        QCOMPARE(addLedgerRow(db, Ledger::DigerKesinti1, 1, 10, QDate(2026, 1, 1)), 6);
    }

    void rowsOfAPersonByDate()
    {
        DataDir dir;
        Database db = openOrCreateDb(PDKS_MDB);
        addLedgerRow(db, Ledger::Avans, 1, 30, QDate(2026, 3, 5));
        addLedgerRow(db, Ledger::Avans, 1, 10, QDate(2026, 1, 5));
        addLedgerRow(db, Ledger::Avans, 2, 99, QDate(2026, 1, 1));
        addLedgerRow(db, Ledger::Avans, 1, 20, QDate(2026, 1, 5), {}, true);
        addLedgerRow(db, Ledger::Avans, 1, 40, QDate(2026, 1, 5));
        QList<qint64> keys;
        for (const LedgerRow &r : ledgerRows(db, Ledger::Avans, 1))
            keys << r.DOSYANO;
        QCOMPARE(keys, (QList<qint64>{2, 5, 1}));
    }

    // What the payroll reports read: live rows of the person dated within the
    // period, both ends included.
    void sumOverAPeriod()
    {
        DataDir dir;
        Database db = openOrCreateDb(PDKS_MDB);
        const QDate from(2026, 11, 1), to(2026, 11, 30);
        addLedgerRow(db, Ledger::DigerEkOdeme1, 1, 100.10, from); // first day
        addLedgerRow(db, Ledger::DigerEkOdeme1, 1, 200.20, to);   // last day
        addLedgerRow(db, Ledger::DigerEkOdeme1, 1, 0.01, QDate(2026, 11, 15));
        addLedgerRow(db, Ledger::DigerEkOdeme1, 1, 1000, QDate(2026, 11, 15), {}, true);
        addLedgerRow(db, Ledger::DigerEkOdeme1, 1, 7, from.addDays(-1));     // day before
        addLedgerRow(db, Ledger::DigerEkOdeme1, 1, 8, to.addDays(1));        // day after
        addLedgerRow(db, Ledger::DigerEkOdeme1, 2, 50, QDate(2026, 11, 10)); // another person
        // A row whose deleted mark is blank is live.
        db.execute("INSERT INTO DIGEREKODEME1T (DOSYANO,TUTAR,VERILECEKTARIH,PERSONELDOSYANO,"
                   "SILINDIMI) VALUES (100, 0.2, '2026-11-20', 1, '')");
        QCOMPARE(ledgerSum(db, Ledger::DigerEkOdeme1, 1, from, to).text(), "300.5100");
        QCOMPARE(ledgerSum(db, Ledger::DigerEkOdeme1, 1, to.addDays(1), to.addDays(30)).text(),
                 "8.0000");
        QCOMPARE(ledgerSum(db, Ledger::DigerEkOdeme1, 3, from, to).text(), "0.0000");
        const QHash<qint64, Currency> all = ledgerSumsByPerson(db, Ledger::DigerEkOdeme1, from, to);
        QCOMPARE(all.value(1).text(), "300.5100");
        QCOMPARE(all.value(2).text(), "50.0000");
        QCOMPARE(all.size(), 2);
        // A ledger whose table is missing sums to 0 and is made.
        QCOMPARE(ledgerSum(db, Ledger::DigerKesinti2, 1, from, to).text(), "0.0000");
        QVERIFY(db.hasTable("DIGERKESINTI2T"));
    }

    // Amounts are summed at their four decimals and rounded only when shown:
    // no half cent is rounded up before adding, and a ten-thousandth counts.
    void sumKeepsFourDecimals_data()
    {
        QTest::addColumn<QList<double>>("amounts");
        QTest::addColumn<QString>("sum");
        QTest::newRow("half cents") << QList<double>{0.005, 0.005, 0.005} << "0.0150";
        QTest::newRow("thirds") << QList<double>{33.3333, 33.3333, 33.3333} << "99.9999";
        QTest::newRow("a ten-thousandth") << QList<double>{0.0001} << "0.0001";
        QTest::newRow("cancelling") << QList<double>{10.0049, -10.0049} << "0.0000";
    }
    void sumKeepsFourDecimals()
    {
        QFETCH(QList<double>, amounts);
        QFETCH(QString, sum);
        DataDir dir;
        Database db = openOrCreateDb(PDKS_MDB);
        const QDate day(2026, 11, 10);
        for (double a : amounts)
            addLedgerRow(db, Ledger::Avans, 1, a, day);
        QCOMPARE(ledgerSum(db, Ledger::Avans, 1, day, day).text(), sum);
        QCOMPARE(ledgerSumsByPerson(db, Ledger::Avans, day, day).value(1).text(), sum);
    }

    void rewriteKeepsTheKeyAndMovesNothingElse()
    {
        DataDir dir;
        Database db = openOrCreateDb(PDKS_MDB);
        addLedgerRow(db, Ledger::EkOdeme, 1, 10, QDate(2026, 1, 1), "a");
        const qint64 key = addLedgerRow(db, Ledger::EkOdeme, 1, 20, QDate(2026, 1, 2), "b");
        LedgerRow r;
        r.DOSYANO = key;
        r.TUTAR = Currency::fromCents(2550);
        r.date = QDate(2026, 2, 3);
        r.PERSONELDOSYANO = 4;
        r.NOT = "c";
        QCOMPARE(saveLedgerRow(db, Ledger::EkOdeme, r), key);
        const std::optional<LedgerRow> back = ledgerRow(db, Ledger::EkOdeme, key);
        QVERIFY(back);
        QCOMPARE(back->TUTAR.text(), "25.5000");
        QCOMPARE(back->date, QDate(2026, 2, 3));
        QCOMPARE(back->PERSONELDOSYANO, 4);
        QCOMPARE(back->NOT, QStringLiteral("c"));
        QCOMPARE(db.scalar("SELECT count(*) FROM EKODEMET").toInt(), 2);
    }

    // The window.

    void windowWithoutPerson()
    {
        DataDir dir;
        openOrCreateDb(PDKS_MDB);
        auto *w = new LedgerWindow(Ledger::Avans);
        w->show();
        QCOMPARE(lines(w->list), QStringList{"Seçili personel yok"});
        QCOMPARE(w->windowTitle(), QStringLiteral("Avans İşleme"));
        QVERIFY(!w->cmdEkle->isEnabled());
        QVERIFY(!w->maskTutar->isEnabled());
        QVERIFY(w->cmdtamam->isEnabled() && w->cmdcikis->isEnabled());
        // Clicking the line and Insert do nothing.
        QTest::mouseClick(w->list->viewport(), Qt::LeftButton, {},
                          w->list->visualItemRect(w->list->item(0)).center());
        QTest::keyClick(w, Qt::Key_Insert);
        QVERIFY(!w->isNewRecord() && !w->isRecordSelected());
        QVERIFY(!w->maskTutar->isEnabled());
        w->close();
    }

    void eightWindowsOneClass_data()
    {
        QTest::addColumn<Ledger>("ledger");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("note");
        QTest::newRow("avans") << Ledger::Avans << "Avans İşleme"
                               << "";
        QTest::newRow("ek ödeme") << Ledger::EkOdeme << "Ek Ödeme"
                                  << "";
        QTest::newRow("diğer ek ödeme 1") << Ledger::DigerEkOdeme1 << "Diğer Ek Ödeme 1"
                                          << " ";
        QTest::newRow("diğer ek ödeme 3") << Ledger::DigerEkOdeme3 << "Diğer Ek Ödeme 3"
                                          << " ";
        QTest::newRow("diğer kesinti 1") << Ledger::DigerKesinti1 << "Diğer Kesinti 1 "
                                         << " ";
        QTest::newRow("diğer kesinti 2") << Ledger::DigerKesinti2 << "Diğer Kesinti 2 "
                                         << " ";
        QTest::newRow("diğer kesinti 3") << Ledger::DigerKesinti3 << "Diğer Kesinti 3"
                                         << " ";
    }
    // Each window adds, lists and refuses an empty amount the same way.
    void eightWindowsOneClass()
    {
        QFETCH(Ledger, ledger);
        QFETCH(QString, caption);
        QFETCH(QString, note);
        DataDir dir;
        {
            Database db = openOrCreateDb(PDKS_MDB);
            addPayee(db, {});
        }
        CurrentPerson::instance().set(1, 0);
        auto *w = new LedgerWindow(ledger);
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(w->list->count(), 0);
        QVERIFY(w->cmdEkle->isEnabled());
        QTest::mouseClick(w->cmdEkle, Qt::LeftButton);
        QVERIFY(w->isNewRecord());
        QCOMPARE(w->txtNot->text(), note);
        QVERIFY(w->maskTutar->hasFocus());
        {
            ModalAnswerer a{QMessageBox::Ok};
            QTest::keyClick(w->maskTutar, Qt::Key_F9);
            QCOMPARE(a.text(),
                     QStringLiteral("Tutar girilmemiş. Lütfen geçerli bir tutar giriniz."));
        }
        QVERIFY(w->isNewRecord());
        w->dtTarih->setDate(QDate(2026, 12, 1));
        typeKeys(w->maskTutar, "1500,5");
        QCOMPARE(w->maskTutar->text(), QStringLiteral("1500.5"));
        QTest::keyClick(w->maskTutar, Qt::Key_F9);
        const QString b5(5, QLatin1Char(' '));
        QCOMPARE(lines(w->list), QStringList{"       1.500,50" + b5 + "01.12.2026" + b5 + note +
                                             QString(32, QLatin1Char(' ')) + "1"});
        QVERIFY(w->isRecordSelected());
        QCOMPARE(w->maskTutar->text(), QStringLiteral("1500.5"));
        w->close();
        Database db = openDb(PDKS_MDB);
        QCOMPARE(ledgerSum(db, ledger, 1, QDate(2026, 12, 1), QDate(2026, 12, 1)).text(),
                 "1500.5000");
    }

    void emptyOrLonePointIsRefused_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::newRow("empty") << "";
        QTest::newRow("lone point") << ".";
        QTest::newRow("two points") << "..";
    }
    void emptyOrLonePointIsRefused()
    {
        QFETCH(QString, keys);
        DataDir dir;
        {
            Database db = openOrCreateDb(PDKS_MDB);
            addPayee(db, {});
            addLedgerRow(db, Ledger::EkOdeme, 1, 5, QDate(2026, 1, 1));
        }
        CurrentPerson::instance().set(1, 0);
        auto *w = new LedgerWindow(Ledger::EkOdeme);
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->list->setCurrentRow(0);
        QCOMPARE(w->maskTutar->text(), QStringLiteral("5"));
        w->maskTutar->setFocus();
        QTest::keyClick(w->maskTutar, Qt::Key_Backspace);
        typeKeys(w->maskTutar, keys);
        // Uygula, Tamam and the Yes of Çıkış all keep the record open.
        for (int path = 0; path < 3; ++path) {
            ModalAnswerer a{path == 2 ? QMessageBox::Yes : QMessageBox::Ok, 5000,
                            path == 2 ? 2 : 1};
            if (path == 0)
                QTest::keyClick(w->maskTutar, Qt::Key_F9);
            else if (path == 1)
                QTest::keyClick(w->maskTutar, Qt::Key_F12);
            else
                QTest::keyClick(w->maskTutar, Qt::Key_Escape);
            QTRY_VERIFY(a.texts().contains(
                QStringLiteral("Tutar girilmemiş. Lütfen geçerli bir tutar giriniz.")));
            QVERIFY(w->isVisible());
            QVERIFY(w->isRecordSelected());
        }
        Database db = openDb(PDKS_MDB);
        QCOMPARE(ledgerRow(db, Ledger::EkOdeme, 1)->TUTAR.text(), "5.0000");
        CurrentPerson::instance().set(0, 0);
        w->close();
    }

    void followsTheCurrentPerson()
    {
        DataDir dir;
        {
            Database db = openOrCreateDb(PDKS_MDB);
            addPayee(db, {});
            addPayee(db, {});
            addLedgerRow(db, Ledger::Avans, 1, 10, QDate(2026, 1, 1));
            addLedgerRow(db, Ledger::Avans, 2, 20, QDate(2026, 1, 2));
            addLedgerRow(db, Ledger::Avans, 2, 30, QDate(2026, 1, 3));
        }
        CurrentPerson::instance().set(1, 0);
        auto *w = new LedgerWindow(Ledger::Avans);
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(w->list->count(), 1);
        // A half-typed new record is dropped by the change of person.
        QTest::mouseClick(w->cmdEkle, Qt::LeftButton);
        typeKeys(w->maskTutar, "77");
        CurrentPerson::instance().set(2, 0);
        QCOMPARE(w->list->count(), 2);
        QVERIFY(!w->isNewRecord());
        QCOMPARE(w->scheme()->buttonStates(), (ButtonStates{true, false, false, true, true}));
        QCOMPARE(w->maskTutar->text(), QStringLiteral("77")); // the fields keep what they show
        QTest::mouseClick(w->cmdtamam, Qt::LeftButton);
        QVERIFY(!w->isVisible());
        Database db = openDb(PDKS_MDB);
        QCOMPARE(db.scalar("SELECT count(*) FROM AVANST").toInt(), 3);
        CurrentPerson::instance().set(0, 0);
    }

    // "Ekle", then a click on a line: "Uygula" rewrites that line's row and adds none.
    void clickAfterEkleEditsTheClickedRow()
    {
        DataDir dir;
        {
            Database db = openOrCreateDb(PDKS_MDB);
            addPayee(db, {});
            addLedgerRow(db, Ledger::Avans, 1, 10, QDate(2026, 1, 1));
            addLedgerRow(db, Ledger::Avans, 1, 20, QDate(2026, 2, 1));
        }
        CurrentPerson::instance().set(1, 0);
        auto *w = new LedgerWindow(Ledger::Avans);
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::mouseClick(w->cmdEkle, Qt::LeftButton);
        typeKeys(w->maskTutar, "5");
        w->list->setCurrentRow(0);
        QVERIFY(!w->isNewRecord());
        QCOMPARE(w->maskTutar->text(), QStringLiteral("10"));
        QTest::keyClick(w->maskTutar, Qt::Key_Backspace);
        QTest::keyClick(w->maskTutar, Qt::Key_Backspace);
        typeKeys(w->maskTutar, "15.75");
        QTest::mouseClick(w->cmdUygula, Qt::LeftButton);
        QCOMPARE(w->scheme()->buttonStates(), (ButtonStates{true, true, true, true, true}));
        Database db = openDb(PDKS_MDB);
        QCOMPARE(db.scalar("SELECT count(*) FROM AVANST").toInt(), 2);
        QCOMPARE(ledgerRow(db, Ledger::Avans, 1)->TUTAR.text(), "15.7500");
        // Leaving without changes closes at once.
        QTest::mouseClick(w->cmdcikis, Qt::LeftButton);
        QVERIFY(!w->isVisible());
        CurrentPerson::instance().set(0, 0);
    }

    void deleteFromAFieldAsksAndMarks()
    {
        DataDir dir;
        {
            Database db = openOrCreateDb(PDKS_MDB);
            addPayee(db, {});
            addLedgerRow(db, Ledger::DigerKesinti1, 1, 12.5, QDate(2026, 1, 1), "n");
        }
        CurrentPerson::instance().set(1, 0);
        auto *w = new LedgerWindow(Ledger::DigerKesinti1);
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->list->setCurrentRow(0);
        QCOMPARE(w->maskTutar->text(), QStringLiteral("12.5"));
        w->txtNot->setFocus();
        {
            ModalAnswerer a{QMessageBox::No};
            QTest::keyClick(w->txtNot, Qt::Key_Delete);
            QCOMPARE(a.text(), QStringLiteral("Seçili kaydı silmek istediğinizden emin misiniz?"));
        }
        QCOMPARE(w->list->count(), 1);
        QCOMPARE(w->scheme()->buttonStates(), (ButtonStates{true, true, true, true, true}));
        {
            ModalAnswerer a{QMessageBox::Yes};
            QTest::keyClick(w->txtNot, Qt::Key_Delete);
        }
        QCOMPARE(w->list->count(), 0);
        QCOMPARE(w->maskTutar->text(), QStringLiteral("12.5")); // the fields keep the values
        QCOMPARE(w->scheme()->buttonStates(), (ButtonStates{true, false, false, true, true}));
        Database db = openDb(PDKS_MDB);
        QCOMPARE(db.scalar("SELECT SILINDIMI FROM DIGERKESINTI1T WHERE DOSYANO=1").toString(),
                 QStringLiteral("1"));
        // The next row still counts the deleted one.
        QCOMPARE(addLedgerRow(db, Ledger::DigerKesinti1, 1, 1, QDate(2026, 1, 1)), 2);
        CurrentPerson::instance().set(0, 0);
        w->close();
    }

    // "Çıkış" right after a confirmed "Sil" closes at once in every ledger
    // window: the delete leaves nothing unsaved. A change typed before the
    // delete is still asked about.
    void leaveAfterDelete_data()
    {
        QTest::addColumn<Ledger>("ledger");
        QTest::addColumn<bool>("typedBefore");
        for (Ledger l : allLedgers) {
            const QByteArray name = LedgerWindow::title(l).toUtf8();
            QTest::newRow(name.constData()) << l << false;
        }
        QTest::newRow("typed before the delete") << Ledger::EkOdeme << true;
    }
    void leaveAfterDelete()
    {
        QFETCH(Ledger, ledger);
        QFETCH(bool, typedBefore);
        DataDir dir;
        {
            Database db = openOrCreateDb(PDKS_MDB);
            addPayee(db, {});
            addLedgerRow(db, ledger, 1, 12.5, QDate(2026, 1, 1), "n");
        }
        CurrentPerson::instance().set(1, 0);
        QPointer<LedgerWindow> w = new LedgerWindow(ledger);
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->list->setCurrentRow(0);
        QCOMPARE(w->maskTutar->text(), QStringLiteral("12.5"));
        if (typedBefore)
            typeText(w->txtNot, QStringLiteral("x"));
        {
            ModalAnswerer a{QMessageBox::Yes};
            QTest::mouseClick(w->cmdSil, Qt::LeftButton);
            QCOMPARE(a.answered(), 1);
        }
        QCOMPARE(w->list->count(), 0);
        if (!typedBefore) {
            QueuedAnswers none; // any question fails here
            QTest::mouseClick(w->cmdcikis, Qt::LeftButton);
            QVERIFY(!w || !w->isVisible());
        } else {
            QueuedAnswers cancel{QMessageBox::Cancel};
            QTest::mouseClick(w->cmdcikis, Qt::LeftButton);
            QCOMPARE(cancel.texts(),
                     QStringList{"Çıkmadan önce değişiklikleri kaydetmek istiyor musunuz?"});
            QVERIFY(w && w->isVisible());
            w->close();
        }
        CurrentPerson::instance().set(0, 0);
    }
};

PDKS_TEST_MAIN(tst_ledgers)
#include "tst_ledgers.moc"
