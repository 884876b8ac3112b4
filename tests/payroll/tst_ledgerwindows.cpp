// The eight ledger windows, one class: adding, listing, refusing, editing,
// deleting and leaving.

#include "common/ui/widgets.h"
#include "support/builders_payroll.h"
#include "support/windowtest.h"

#include "common/globals.h"
#include "common/ui/editscheme.h"
#include "payroll/money.h"
#include "payroll/ui/ledgerwindow.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>

using namespace pdks;
using namespace pdks::test;

Q_DECLARE_METATYPE(pdks::Ledger)

namespace {

// Collects every line of the list in order, so a whole list compares in one check.
QStringList lines(const QListWidget *l)
{
    QStringList out;
    for (int i = 0; i < l->count(); ++i)
        out << l->item(i)->text();
    return out;
}

// Person 1, chosen, with the ledger's rows {amount, date}, and the ledger's
// window shown on them.
LedgerWindow *shownOnRows(Ledger l, const QList<QPair<double, QDate>> &rows)
{
    {
        // The database is closed before the window is built. The window is shown but not waited
        // on, so callers wait for it to become active.
        Database db = openOrCreateDb(PDKS_MDB);
        addPayee(db, {});
        for (const auto &[amount, date] : rows)
            addLedgerRow(db, l, 1, amount, date);
    }
    // Person 1 is made current before the window is built, so the window loads that person's rows
    // when it opens.
    CurrentPerson::instance().set(1, 0);
    auto *w = new LedgerWindow(l);
    w->show();
    return w;
}

} // namespace

class tst_ledgerwindows : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test, failing or not, so a chosen person never leaks into the next test.
    void cleanup() { CurrentPerson::instance().set(0, 0); }

    void windowWithoutPerson()
    {
        DataDir dir;
        openOrCreateDb(PDKS_MDB);
        auto *w = new LedgerWindow(Ledger::Avans);
        w->show();
        // With no current person the list holds one placeholder line instead of rows, and adding
        // is disabled.
        QCOMPARE(lines(w->list), QStringList{"Seçili personel yok"});
        QCOMPARE(w->windowTitle(), QStringLiteral("Avans İşleme"));
        QVERIFY(!w->cmdEkle->isEnabled());
        QVERIFY(!w->maskTutar->isEnabled());
        QVERIFY(w->cmdtamam->isEnabled() && w->cmdcikis->isEnabled());
        // Clicking the line and Insert do nothing.
        QTest::mouseClick(w->list->viewport(), Qt::LeftButton, {},
                          w->list->visualItemRect(w->list->item(0)).center());
        QTest::keyClick(w, Qt::Key_Insert);
        // Neither the click nor Insert started a record or chose a line.
        QVERIFY(!w->isNewRecord() && !w->isRecordSelected());
        QVERIFY(!w->maskTutar->isEnabled());
        w->close();
    }

    void eightWindowsOneClass_data()
    {
        QTest::addColumn<Ledger>("ledger");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("note");
        // The note column gives the note a new record starts with: empty for the first two
        // ledgers, one space for the others.
        QTest::newRow("avans") << Ledger::Avans << "Avans İşleme"
                               << "";
        QTest::newRow("ek ödeme") << Ledger::EkOdeme << "Ek Ödeme"
                                  << "";
        QTest::newRow("diğer ek ödeme 1") << Ledger::DigerEkOdeme1 << "Diğer Ek Ödeme 1"
                                          << " ";
        QTest::newRow("diğer ek ödeme 3") << Ledger::DigerEkOdeme3 << "Diğer Ek Ödeme 3"
                                          << " ";
        // Two of the deduction captions end in a space, and the check compares them exactly.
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
            // F9 applies. With no amount typed it is refused and the record stays new.
            QTest::keyClick(w->maskTutar, Qt::Key_F9);
            QCOMPARE(a.text(),
                     QStringLiteral("Tutar girilmemiş. Lütfen geçerli bir tutar giriniz."));
        }
        QVERIFY(w->isNewRecord());
        w->dtTarih->setDate(QDate(2026, 12, 1));
        // A typed comma is shown as a point.
        typeKeys(w->maskTutar, "1500,5");
        QCOMPARE(w->maskTutar->text(), QStringLiteral("1500.5"));
        QTest::keyClick(w->maskTutar, Qt::Key_F9);
        const QString b5(5, QLatin1Char(' '));
        // The saved row appears in the same layout ledgerLine gives, with the starting note in
        // place and key 1.
        QCOMPARE(lines(w->list), QStringList{"       1.500,50" + b5 + "01.12.2026" + b5 + note +
                                             QString(32, QLatin1Char(' ')) + "1"});
        // After applying, the saved row is the chosen line and its amount stays in the box.
        QVERIFY(w->isRecordSelected());
        QCOMPARE(w->maskTutar->text(), QStringLiteral("1500.5"));
        w->close();
        // The row was written when it was applied; closing the window did not lose it.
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
        // The cursor is at the end after the load, so one Backspace clears the 5 before the bad
        // keys are typed.
        QTest::keyClick(w->maskTutar, Qt::Key_Backspace);
        typeKeys(w->maskTutar, keys);
        // Uygula, Tamam and the Yes of Çıkış all keep the record open.
        for (int path = 0; path < 3; ++path) {
            // Escape first asks whether to save; Yes tries to save and draws the refusal as a
            // second box. That is why this path expects two answers within the timeout.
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
        // None of the three paths wrote the refused amount, so the stored row keeps 5.
        QCOMPARE(ledgerRow(db, Ledger::EkOdeme, 1)->TUTAR.text(), "5.0000");
        CurrentPerson::instance().set(0, 0);
        w->close();
    }

    // The date takes a year of four digits; a shorter one is refused with the
    // date boxes' message when the picker is left, and its date stays. F9
    // typed in the date saves the record on the date typed, or is refused.
    void dateTakesFourDigitYears_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("f9");    // else the date is left
        QTest::addColumn<QDate>("date"); // invalid: refused
        // Eight digits give the day, month and a four-digit year. Six or seven digits leave the
        // year short.
        QTest::newRow("four-digit year") << "01051995" << false << QDate(1995, 5, 1);
        QTest::newRow("two-digit year 20") << "010520" << false << QDate();
        QTest::newRow("two-digit year 26") << "010526" << false << QDate();
        QTest::newRow("two-digit year 95") << "010595" << false << QDate();
        QTest::newRow("three-digit year") << "0105195" << false << QDate();
        QTest::newRow("F9 on a day") << "05122026" << true << QDate(2026, 12, 5);
        // A day that does not exist is refused as well, and nothing is saved.
        QTest::newRow("F9 on 31 April") << "31042026" << true << QDate();
    }
    void dateTakesFourDigitYears()
    {
        QFETCH(QString, typed);
        QFETCH(bool, f9);
        QFETCH(QDate, date);
        DataDir dir;
        auto *w = shownOnRows(Ledger::Avans, {});
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::mouseClick(w->cmdEkle, Qt::LeftButton);
        typeKeys(w->maskTutar, "100");
        const QDate before = w->dtTarih->date();
        // The click at the start focuses the date so the typed digits fill it from the day onward.
        clickPlace(w->dtTarih, 0);
        QCOMPARE(typeIntoFocused(typed), w->dtTarih);
        // Up to two boxes are answered with OK within the timeout, so a refusal cannot block the
        // test.
        ModalAnswerer answers{QMessageBox::Ok, 2000, 2};
        if (f9)
            QTest::keyClick(w->dtTarih, Qt::Key_F9);
        else
            w->maskTutar->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        if (date.isValid()) {
            QCOMPARE(answers.texts(), QStringList());
            QCOMPARE(w->dtTarih->date(), date);
        } else {
            QCOMPARE(answers.texts(), QStringList{"Geçerli bir tarih giriniz."});
            QCOMPARE(answers.title(), QStringLiteral("Geçersiz tarih"));
            // On refusal the date shown before the typing comes back and the focus returns to the
            // date edit.
            QCOMPARE(w->dtTarih->date(), before);
            QCOMPARE(QApplication::focusWidget(), w->dtTarih);
        }
        if (f9) {
            Database db = openDb(PDKS_MDB);
            const std::optional<LedgerRow> saved = ledgerRow(db, Ledger::Avans, 1);
            // When F9 is refused no row exists, so the missing row's invalid date matches the
            // invalid expected date.
            QCOMPARE(saved ? saved->date : QDate(), date);
        }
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
        // Changing the current person reloads the list while the window is open: person 2 has two
        // rows.
        CurrentPerson::instance().set(2, 0);
        QCOMPARE(w->list->count(), 2);
        QVERIFY(!w->isNewRecord());
        // These are the same button states the window shows after a confirmed delete.
        QCOMPARE(w->scheme()->buttonStates(), (ButtonStates{true, false, false, true, true}));
        QCOMPARE(w->maskTutar->text(), QStringLiteral("77")); // the fields keep what they show
        // The dropped new record left nothing to save, so OK closes without asking, and the row
        // count stays at three.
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
        auto *w = shownOnRows(Ledger::Avans, {{10, QDate(2026, 1, 1)}, {20, QDate(2026, 2, 1)}});
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::mouseClick(w->cmdEkle, Qt::LeftButton);
        typeKeys(w->maskTutar, "5");
        // Choosing a line cancels the half-typed new record and loads that row. The list is
        // ordered by date, so the first line is key 1 with 10.
        w->list->setCurrentRow(0);
        QVERIFY(!w->isNewRecord());
        QCOMPARE(w->maskTutar->text(), QStringLiteral("10"));
        // Two Backspaces clear the two digits of 10 before the new amount is typed.
        QTest::keyClick(w->maskTutar, Qt::Key_Backspace);
        QTest::keyClick(w->maskTutar, Qt::Key_Backspace);
        typeKeys(w->maskTutar, "15.75");
        QTest::mouseClick(w->cmdUygula, Qt::LeftButton);
        // All states are on again: the edited row is still chosen after the apply.
        QCOMPARE(w->scheme()->buttonStates(), (ButtonStates{true, true, true, true, true}));
        Database db = openDb(PDKS_MDB);
        // Still two rows: the apply rewrote key 1 rather than adding one.
        QCOMPARE(db.scalar("SELECT count(*) FROM AVANST").toInt(), 2);
        QCOMPARE(ledgerRow(db, Ledger::Avans, 1)->TUTAR.text(), "15.7500");
        // Leaving without changes closes at once.
        QTest::mouseClick(w->cmdcikis, Qt::LeftButton);
        QVERIFY(!w->isVisible());
        CurrentPerson::instance().set(0, 0);
    }

    // "Uygula" fills the list again and chooses its last line, the latest
    // date, whichever row was saved; that row is loaded as a click loads it.
    void applyChoosesTheLastLine_data()
    {
        QTest::addColumn<bool>("edit"); // edit the first line rather than add a row
        QTest::newRow("new row on an earlier date") << false;
        QTest::newRow("first line edited") << true;
    }
    void applyChoosesTheLastLine()
    {
        QFETCH(bool, edit);
        DataDir dir;
        auto *w =
            shownOnRows(Ledger::EkOdeme, {{10, QDate(2026, 11, 2)}, {20, QDate(2026, 12, 20)}});
        QVERIFY(QTest::qWaitForWindowActive(w));
        if (edit) {
            w->list->setCurrentRow(0);
            QCOMPARE(w->maskTutar->text(), QStringLiteral("10"));
            w->maskTutar->setFocus();
            // end(false) moves the cursor to the end without selecting, so the two Backspaces
            // delete both digits.
            w->maskTutar->end(false);
            QTest::keyClick(w->maskTutar, Qt::Key_Backspace);
            QTest::keyClick(w->maskTutar, Qt::Key_Backspace);
        } else {
            QTest::mouseClick(w->cmdEkle, Qt::LeftButton);
            // The new row is dated before the existing latest row, so it does not become the last
            // line.
            w->dtTarih->setDate(QDate(2026, 12, 1));
        }
        typeKeys(w->maskTutar, "50");
        QTest::mouseClick(w->cmdUygula, Qt::LeftButton);
        QCOMPARE(w->list->count(), edit ? 2 : 3);
        QCOMPARE(w->list->currentRow(), w->list->count() - 1);
        QVERIFY(w->list->currentItem()->isSelected());
        QVERIFY(w->isRecordSelected() && !w->isNewRecord());
        // Whichever row was saved, the last line is loaded: the latest row, with 20.
        QCOMPARE(w->maskTutar->text(), QStringLiteral("20"));
        QCOMPARE(w->dtTarih->date(), QDate(2026, 12, 20));
        QCOMPARE(w->scheme()->buttonStates(), (ButtonStates{true, true, true, true, true}));
        // Loading that row counts as a fresh load, not as an unsaved change.
        QVERIFY(!w->scheme()->hasChanges());
        // The saved row holds what was typed.
        Database db = openDb(PDKS_MDB);
        // The sum stops the day before the latest row, so only the first row and any new row
        // count: 50 after the edit, 10 plus 50 after the add.
        QCOMPARE(ledgerSum(db, Ledger::EkOdeme, 1, QDate(2026, 11, 1), QDate(2026, 12, 19)).text(),
                 edit ? "50.0000" : "60.0000");
        w->close();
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
            // Delete in a text field deletes the record, not a character, and asks first.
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
        // The delete empties the list but leaves the fields showing the deleted row's values.
        QCOMPARE(w->maskTutar->text(), QStringLiteral("12.5")); // the fields keep the values
        QCOMPARE(w->scheme()->buttonStates(), (ButtonStates{true, false, false, true, true}));
        Database db = openDb(PDKS_MDB);
        // Deleting marks the row with 1 in its deleted field instead of removing it.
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
        // One row per ledger, named by its window title, so every window is covered.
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
        // A QPointer goes null if closing deletes the window, so the checks below work either way.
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
            // Exactly one box, the delete question, was answered.
            QCOMPARE(a.answered(), 1);
        }
        QCOMPARE(w->list->count(), 0);
        if (!typedBefore) {
            // No answers are queued, so any box, such as a save question, fails the test.
            QueuedAnswers none; // any question fails here
            QTest::mouseClick(w->cmdcikis, Qt::LeftButton);
            // The window is either gone or hidden, depending on whether closing deleted it.
            QVERIFY(!w || !w->isVisible());
        } else {
            // The change typed before the delete still counts as unsaved. Cancel on the save
            // question keeps the window open.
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

PDKS_TEST_MAIN(tst_ledgerwindows)
#include "tst_ledgerwindows.moc"
