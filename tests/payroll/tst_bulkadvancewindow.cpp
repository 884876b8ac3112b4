// The bulk advance window: its refusals, its run after the question, its keys.

#include "common/ui/widgets.h"
#include "support/builders_payroll.h"
#include "support/windowtest.h"

#include "payroll/ui/frmTopluAvans.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace pdks;
using namespace pdks::test;

class tst_bulkadvancewindow : public QObject
{
    Q_OBJECT

private slots:
    // What the start button answers before anything is written.
    void windowRefusals_data()
    {
        // Each row types a registration range, clicks start once and states the one message box
        // expected, if any; the window must stay open and write no advance rows.
        QTest::addColumn<QString>("sicilFrom");
        QTest::addColumn<QString>("sicilTo");
        // The title also picks the answers queued: an empty title queues none, so any box that
        // appears fails the row.
        QTest::addColumn<QString>("title"); // empty: no box at all
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("backToRange"); // the focus goes to the range's start
        QTest::newRow("reversed registrations")
            << "100"
            << "50"
            << "Sicili kontrol ediniz..."
            << "Başlangıç sicil numarası bitiş sicil numarasından büyük olamaz." << true;
        // The only payee is added with a first field of 70, outside the range typed here; this row
        // expects no box and nothing written.
        QTest::newRow("nobody in range") << "1"
                                         << "2"
                                         << ""
                                         << "" << false;
        // With both range ends left empty the range check passes. The fixed-amount box is then
        // read before any payee is looked at, and an empty amount is refused.
        QTest::newRow("no fixed amount")
            << ""
            << ""
            << "Avans girilmemiş"
            << "Avans hanesini şu an 0 görünüyor.\r\nAvans girip işlemi tekrar başlatınız."
            << false;
    }
    void windowRefusals()
    {
        QFETCH(QString, sicilFrom);
        QFETCH(QString, sicilTo);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(bool, backToRange);
        // DataDir gives each row its own data directory, so no rows carry over between rows or
        // tests.
        DataDir dir;
        {
            Database db = openOrCreateDb(PDKS_MDB);
            addPayee(db, {70, 1, 0, 0, 1000.0});
        }
        auto *w = new frmTopluAvans;
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // These are the window's defaults: a percentage of 50, percentage mode off so the
        // fixed-amount box shows, and no department chosen.
        QCOMPARE(w->maskYuzde->text(), QStringLiteral("50"));
        QVERIFY(!w->chkYuzde->isChecked());
        QVERIFY(w->maskSabitAvans->isVisibleTo(w));
        QCOMPARE(w->cmbDepartmanBaslama->currentText(), QStringLiteral("(Yok)"));
        w->maskSicilBaslama->setText(sicilFrom);
        w->maskSicilBitis->setText(sicilTo);
        // The start button is focused first so the refusal that sends focus back to the range has
        // somewhere to move from.
        w->cmdAvansIsleminiBaslat->setFocus();
        {
            // An empty list queues no answer at all, so an unexpected box fails the row instead of
            // being dismissed.
            QueuedAnswers a(title.isEmpty() ? std::initializer_list<QMessageBox::StandardButton>{}
                                            : std::initializer_list{QMessageBox::Ok});
            QTest::mouseClick(w->cmdAvansIsleminiBaslat, Qt::LeftButton);
            QCOMPARE(a.titles(), title.isEmpty() ? QStringList() : QStringList{title});
            QCOMPARE(a.texts(), text.isEmpty() ? QStringList() : QStringList{text});
        }
        // Only the reversed range moves the focus back to its start box; the other refusals leave
        // it where it was.
        if (backToRange)
            QCOMPARE(w->focusWidget(), w->maskSicilBaslama);
        QVERIFY(w->isVisible());
        QVERIFY(w->cmdAvansIsleminiBaslat->isEnabled());
        // The window wrote nothing, so any refusal must come before the first insert.
        Database db = openDb(PDKS_MDB);
        QCOMPARE(advanceRows(db).size(), 0);
        w->close();
    }

    void windowRunsAfterYesAndClosesOnNo()
    {
        DataDir dir;
        {
            Database db = openOrCreateDb(PDKS_MDB);
            // Three payees, one with a zero salary. The confirmation still counts all three, but
            // only the two with a salary get a row.
            addPayee(db, {1, 1, 0, 0, 1000.25});
            addPayee(db, {2, 2, 0, 0, 0.0});
            addPayee(db, {3, 3, 0, 0, 1500.0});
        }
        int resets = 0;
        // The second constructor argument is a callback. The counter shows how many times a run
        // completes.
        auto *w = new frmTopluAvans({}, [&resets] { ++resets; });
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // Percentage mode hides the fixed-amount box. The amount is then half of each salary, from
        // the default of 50.
        QTest::mouseClick(w->chkYuzde, Qt::LeftButton);
        QVERIFY(w->chkYuzde->isChecked());
        QVERIFY(!w->maskSabitAvans->isVisibleTo(w));
        w->DTKesilecegiTarih->setDate(QDate(2026, 12, 15));
        {
            // Cancel on the question must leave the window open and the callback unrun.
            ModalAnswerer a{QMessageBox::Cancel};
            QTest::mouseClick(w->cmdAvansIsleminiBaslat, Qt::LeftButton);
            QCOMPARE(a.title(), QStringLiteral("Avans onayı"));
            QVERIFY(a.text().startsWith(QStringLiteral("Verdiğiniz aralıkta 3 personel bulundu.")));
        }
        QVERIFY(w->isVisible());
        {
            // Yes runs the insert. The counter checked next shows the callback ran once, for this
            // run alone.
            ModalAnswerer a{QMessageBox::Yes};
            QTest::mouseClick(w->cmdAvansIsleminiBaslat, Qt::LeftButton);
        }
        QCOMPARE(resets, 1);
        {
            Database db = openDb(PDKS_MDB);
            // 1000.25 at 50% is 500.125. Stored in hundredths and rounded half up, that is 50013.
            // 1500 gives 75000. The zero-salary payee gets no row, so keys run 1 and 2.
            QCOMPARE(advanceRows(db), (QList<AdvanceRow>{{1, 1, 50013, "2026-12-15", ""},
                                                         {2, 3, 75000, "2026-12-15", ""}}));
            // No note: stored as the empty text, never NULL.
            QCOMPARE(
                db.scalar(QStringLiteral("SELECT count(*) FROM AVANST WHERE \"NOT\" = ''")).toInt(),
                2);
        }
        // A second run adds its rows again; No closes the window and writes nothing.
        {
            // No on the question closes the window. The row count stays at two, so nothing was
            // inserted.
            ModalAnswerer a{QMessageBox::No};
            QTest::mouseClick(w->cmdAvansIsleminiBaslat, Qt::LeftButton);
        }
        // The close may be deferred to the event loop, hence the polling check.
        QTRY_VERIFY(!w->isVisible());
        Database db = openDb(PDKS_MDB);
        QCOMPARE(advanceRows(db).size(), 2);
    }

    // The percentage is a number box: the click that gives it the focus
    // selects its text, so a percentage typed replaces it, and the question
    // asks for that one. The money box beside it keeps its filter, which
    // appends what is typed.
    void percentageTypedAnew_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("selectAll"); // Ctrl+A before the typing
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // After the click the text is selected, so typing replaces 50 with the digits typed.
        QTest::newRow("percentage, a click") << "maskYuzde" << false << "10"
                                             << "10";
        QTest::newRow("percentage, Ctrl+A") << "maskYuzde" << true << "10"
                                            << "10";
        // A typed comma is turned into a point in the percentage box.
        QTest::newRow("percentage, a comma") << "maskYuzde" << false << "12,5"
                                             << "12.5";
        // Clicking at the start still does not put the cursor there: 50 followed by 10 gives 5010.
        QTest::newRow("fixed amount, a click") << "maskSabitAvans" << false << "10"
                                               << "5010";
    }
    void percentageTypedAnew()
    {
        QFETCH(QString, box);
        QFETCH(bool, selectAll);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        DataDir dir;
        {
            Database db = openOrCreateDb(PDKS_MDB);
            addPayee(db, {1, 1, 0, 0, 1000.0});
        }
        auto *w = new frmTopluAvans;
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // Only percentage mode enables the percentage box. The fixed-amount box is enabled by
        // default but starts empty, so it is filled with 50 to start both cases alike.
        const bool percent = box == "maskYuzde";
        if (percent)
            QTest::mouseClick(w->chkYuzde, Qt::LeftButton);
        auto *b = w->findChild<QLineEdit *>(box);
        if (!percent)
            b->setText(QStringLiteral("50"));
        QCOMPARE(b->text(), QStringLiteral("50"));
        clickPlace(b, 0);
        if (selectAll)
            QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
        // typeIntoFocused returns the widget that took the keys, which proves the click gave the
        // box the focus.
        QCOMPARE(typeIntoFocused(typed), b);
        QCOMPARE(b->text(), shown);
        if (percent) {
            ModalAnswerer a{QMessageBox::Cancel};
            QTest::mouseClick(w->cmdAvansIsleminiBaslat, Qt::LeftButton);
            // The question quotes the percentage as the box shows it, with a point for the comma.
            QVERIFY(a.text().contains(QStringLiteral("Maaşlarının %") + shown + " tutarı"));
        }
        w->close();
    }

    void windowKeysCycle()
    {
        DataDir dir;
        openOrCreateDb(PDKS_MDB);
        auto *w = new frmTopluAvans;
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->maskSicilBaslama->setFocus();
        // The registration box pads on Return: 12 becomes ten digits, eight zeros then 12.
        typeKeys(w->maskSicilBaslama, "12");
        QTest::keyClick(w->maskSicilBaslama, Qt::Key_Return);
        QVERIFY(w->maskSicilBitis->hasFocus());
        QCOMPARE(w->maskSicilBaslama->text(), QStringLiteral("0000000012"));
        // Up walks the fields backwards, and from the range start it goes on to the date.
        QTest::keyClick(w->maskSicilBitis, Qt::Key_Up);
        QVERIFY(w->maskSicilBaslama->hasFocus());
        QTest::keyClick(w->maskSicilBaslama, Qt::Key_Up);
        QVERIFY(w->DTKesilecegiTarih->hasFocus());
        // Alt+Down and F4 drop the date's calendar down, as in every window.
        for (const auto &[key, modifier] :
             {std::pair{Qt::Key_Down, Qt::AltModifier}, std::pair{Qt::Key_F4, Qt::NoModifier}}) {
            QTest::keyClick(w->DTKesilecegiTarih, key, modifier);
            QVERIFY(w->DTKesilecegiTarih->calendar());
            // The calendar popup holds the focus, so Escape goes to whatever widget is focused,
            // not to the date edit.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QTRY_VERIFY(!w->DTKesilecegiTarih->calendar());
            // Closing the popup can leave no active window on some platforms. Reactivating the
            // window lets the focus check pass.
            if (!QApplication::activeWindow())
                QApplication::setActiveWindow(w);
            QTRY_VERIFY(w->DTKesilecegiTarih->hasFocus());
        }
        // Down from the date moves forward to the range start, closing the cycle that Up walked.
        QTest::keyClick(w->DTKesilecegiTarih, Qt::Key_Down);
        QVERIFY(w->maskSicilBaslama->hasFocus());
        // Escape in a field closes the whole window.
        QTest::keyClick(w->maskSicilBaslama, Qt::Key_Escape);
        QTRY_VERIFY(!w->isVisible());
    }
};

PDKS_TEST_MAIN(tst_bulkadvancewindow)
#include "tst_bulkadvancewindow.moc"
