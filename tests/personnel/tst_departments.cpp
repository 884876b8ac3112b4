/*
 * Exercises department records and the department window, each test on a fresh data folder. init
 * makes a new DataDir and creates the missing databases; cleanup deletes any department window
 * still open and then drops the folder, so every test starts with an empty DEPARTMANT table. The
 * static helpers open a connection of their own for each query, so they read what was written
 * rather than what the window shows. records calls the Departments functions directly, the two
 * window tests drive frmDepartman by keys and read the table back, and openOnce checks that a
 * second showView returns the open window.
 */
#include "common/dbfiles.h"
#include "common/tables.h"
#include "common/ui/editscheme.h"
#include "common/ui/listfill.h"
#include "personnel/departments.h"
#include "personnel/ui/frmDepartman.h"
#include "support/builders_personnel.h"
#include "support/buttons.h"
#include "support/windowtest.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace pdks;
using namespace pdks::test;

class TestDepartments : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataDir> dir;

    // Each call opens a connection of its own, so a check never depends on the connection the
    // window or the test body holds.
    static Database db() { return openDb(PDKS_MDB); }
    // The column name is spliced into the SQL text and must be a real column; only the key goes in
    // as a bound parameter.
    static QVariant field(qint64 no, const QString &name)
    {
        Database d = db();
        return d.scalar(QStringLiteral("SELECT %1 FROM DEPARTMANT WHERE DEPARTMANNO=?").arg(name),
                        {no});
    }
    // Counts every row, marked ones included, which is how the tests show that a delete only marks
    // a department.
    static int rows()
    {
        Database d = db();
        return d.scalar(QStringLiteral("SELECT COUNT(*) FROM DEPARTMANT")).toInt();
    }
    // Waiting for activation lets key clicks reach the focused box; a timeout only warns, so the
    // next compare is what fails.
    static QPointer<frmDepartman> openWindow()
    {
        QPointer<frmDepartman> w = frmDepartman::showView();
        if (!QTest::qWaitForWindowActive(w))
            qWarning("window not active");
        return w;
    }
    // A closed window is only destroyed when its deferred delete is sent; flushing those events is
    // what nulls the QPointer.
    static bool closed(const QPointer<frmDepartman> &w)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return w.isNull();
    }

private slots:
    void init()
    {
        // The folder comes first, so createMissingDatabases makes new database files for this test
        // alone.
        dir = std::make_unique<DataDir>();
        createMissingDatabases();
    }
    void cleanup()
    {
        // qobject_cast yields null for any other top-level widget, and deleting null does nothing,
        // so only department windows are destroyed, before the folder is released.
        for (QWidget *w : QApplication::topLevelWidgets())
            delete qobject_cast<frmDepartman *>(w);
        dir.reset();
    }

    // Records: the key above the highest (marked rows count), names that may
    // repeat, the name check, and the usage test of a delete.
    void records()
    {
        Database d = db();
        // Seven departments D1 to D7, with the 3rd and 6th added as marked, so list returns 5 of
        // the 7.
        for (int i = 1; i <= 7; ++i)
            addDepartment(d, QStringLiteral("D%1").arg(i), i == 3 || i == 6);
        QCOMPARE(Departments::list(d).size(), 5);
        // The new key is one above the highest key, marked rows included: 7 gives 8, then 9. The
        // same name twice is accepted.
        const qint64 a = Departments::write(d, {0, QStringLiteral("Üretim"), {}});
        const qint64 b = Departments::write(d, {0, QStringLiteral("Üretim"), QStringLiteral("2")});
        QCOMPARE(a, 8);
        QCOMPARE(b, 9);

        // check returns the refusal, with the message and the field to focus, instead of writing
        // anything.
        auto refusal = Departments::check({0, QString(), QStringLiteral("x")});
        QVERIFY(refusal);
        QCOMPARE(refusal->message.text, QStringLiteral("Departman adını boş geçemezsiniz."));
        QCOMPARE(refusal->message.title, QStringLiteral("Uyarı"));
        QCOMPARE(refusal->message.icon, UserMessage::Critical);
        QCOMPARE(refusal->field, QStringLiteral("DEPARTMANADI"));
        // A name of spaces only passes the check, so the check does not trim.
        QVERIFY(!Departments::check({0, QStringLiteral("   "), {}}));
        // write runs the same check and throws UserError rather than returning the refusal.
        QVERIFY_THROWS_EXCEPTION(UserError, Departments::write(d, {0, QString(), {}}));

        // A live person keeps the department; a deleted one does not.
        addPerson(d, {QStringLiteral("Ali"), 1, 1, {}, false, a});
        // The true flag makes this the deleted person the comment above speaks of; that person
        // points at b.
        addPerson(d, {QStringLiteral("Veli"), 2, 2, {}, true, b});
        // A refusal means nothing was written, so SILINDIMI of a stays null.
        auto used = Departments::markDeleted(d, a);
        QVERIFY(used);
        QCOMPARE(used->message.text,
                 QStringLiteral("Silmeye çalıştığınız kayıt personel dosyasında "
                                "kullanılıyor.\nBu kaydı silemezsiniz..."));
        QCOMPARE(used->message.title, QStringLiteral("Bu kaydı silemezsiniz."));
        QCOMPARE(used->message.icon, UserMessage::Critical);
        QVERIFY(field(a, QStringLiteral("SILINDIMI")).isNull());
        // An empty result means success: SILINDIMI becomes "1" and the name is kept.
        QVERIFY(!Departments::markDeleted(d, b));
        QCOMPARE(field(b, QStringLiteral("SILINDIMI")).toString(), QStringLiteral("1"));
        QCOMPARE(field(b, QStringLiteral("DEPARTMANADI")).toString(), QStringLiteral("Üretim"));
        // The 5 live D rows plus a and b make 7; b is now marked, which leaves 6.
        QCOMPARE(Departments::list(d).size(), 6);
    }

    // The window's road with its keys: Insert, typing, Enter to the
    // description, F9; a change and F12; Delete in the list.
    void windowKeys()
    {
        {
            // The scope closes this connection before the window opens.
            Database d = db();
            addDepartment(d, QStringLiteral("Muhasebe"));
        }
        auto w = openWindow();
        QCOMPARE(w->windowTitle(), QStringLiteral("Departman tanımlama"));
        EditScheme *s = w->scheme;
        QCOMPARE(s->buttonStates(), buttons("10011"));

        // Insert in the list starts a new record: the add state, focus on the name, and a light
        // yellow base while the name box has the focus.
        QTest::keyClick(w->DepartmanList, Qt::Key_Insert);
        QCOMPARE(s->buttonStates(), buttons("00111"));
        QCOMPARE(QApplication::focusWidget(), w->txtdepartmanadi);
        QCOMPARE(w->txtdepartmanadi->palette().color(QPalette::Base), QColor(255, 255, 192));
        typeText(w->txtdepartmanadi, QStringLiteral("Şantiye"));
        // Return moves on to the description, and the name box is white again once it loses the
        // focus.
        QTest::keyClick(w->txtdepartmanadi, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->txtaciklama);
        QCOMPARE(w->txtdepartmanadi->palette().color(QPalette::Base), QColor(Qt::white));
        typeText(w->txtaciklama, QStringLiteral("saha"));
        // F9 saves. Muhasebe holds key 1, so the new row gets 2, becomes the list's current item,
        // and the window goes back to the browsing buttons with the focus on the name.
        QTest::keyClick(w->txtaciklama, Qt::Key_F9);

        QCOMPARE(s->currentKey(), 2);
        QCOMPARE(field(2, QStringLiteral("DEPARTMANADI")).toString(), QStringLiteral("Şantiye"));
        QCOMPARE(field(2, QStringLiteral("ACIKLAMA")).toString(), QStringLiteral("saha"));
        QCOMPARE(itemKey(w->DepartmanList), 2);
        QCOMPARE(s->buttonStates(), buttons("10011"));
        QCOMPARE(QApplication::focusWidget(), w->txtdepartmanadi);

        // A click on Muhasebe, a change of the description, F12.
        w->DepartmanList->setCurrentRow(0);
        // Selecting a row loads it and enables all five buttons.
        QCOMPARE(w->txtdepartmanadi->text(), QStringLiteral("Muhasebe"));
        QCOMPARE(s->buttonStates(), buttons("11111"));
        // Return in the list and Down in the name are the key road to the description; F12 then
        // saves and closes.
        QTest::keyClick(w->DepartmanList, Qt::Key_Return);
        QTest::keyClick(w->txtdepartmanadi, Qt::Key_Down);
        typeText(w->txtaciklama, QStringLiteral("mali"));
        QTest::keyClick(w->txtaciklama, Qt::Key_F12);
        QVERIFY(closed(w));
        QCOMPARE(field(1, QStringLiteral("ACIKLAMA")).toString(), QStringLiteral("mali"));

        // Delete in the list marks the department; it leaves the list, keeps its key.
        w = openWindow();
        QCOMPARE(w->DepartmanList->count(), 2);
        QVERIFY(w->scheme->selectRecord(2));
        {
            // Answers the delete confirmation with Yes.
            ModalAnswerer a{QMessageBox::Yes};
            QTest::keyClick(w->DepartmanList, Qt::Key_Delete);
            QCOMPARE(a.text(), QStringLiteral("Seçili kaydı silmek istediğinizden emin misiniz?"));
        }
        // The row is marked and leaves the list, but rows() still counts 2 because it stays in the
        // table.
        QCOMPARE(field(2, QStringLiteral("SILINDIMI")).toString(), QStringLiteral("1"));
        QCOMPARE(w->DepartmanList->count(), 1);
        QCOMPARE(w->scheme->buttonStates(), buttons("10011"));
        QCOMPARE(rows(), 2);
        // The next new department still gets a key of its own.
        QTest::keyClick(w->DepartmanList, Qt::Key_Insert);
        typeText(w->txtdepartmanadi, QStringLiteral("Depo"));
        QTest::keyClick(w->txtdepartmanadi, Qt::Key_F9);
        // Key 3, not 2: the marked row still holds key 2.
        QCOMPARE(w->scheme->currentKey(), 3);
    }

    // Refusals in the window: the empty name on each save road, a delete of
    // a department in use.
    void windowRefusals()
    {
        {
            Database d = db();
            const qint64 k = addDepartment(d, QStringLiteral("Satış"));
            // This person points at the department, so the delete below is refused.
            addPerson(d, {QStringLiteral("Ali"), 1, 1, {}, false, k});
        }
        auto w = openWindow();
        QTest::keyClick(w->DepartmanList, Qt::Key_Insert);
        {
            ModalAnswerer a{QMessageBox::Ok};
            // F9 with an empty name shows the warning; the add state and the focus on the name
            // remain.
            QTest::keyClick(w->txtdepartmanadi, Qt::Key_F9);
            QCOMPARE(a.text(), QStringLiteral("Departman adını boş geçemezsiniz."));
            QCOMPARE(a.title(), QStringLiteral("Uyarı"));
        }
        QCOMPARE(w->scheme->buttonStates(), buttons("00111"));
        QCOMPARE(w->focusWidget(), w->txtdepartmanadi);
        {
            // Escape: "Yes" runs the same check and the window stays.
            ModalAnswerer a{QMessageBox::Yes, 5000, 2};
            QTest::keyClick(w->txtaciklama, Qt::Key_Escape);
            QCOMPARE(a.texts().value(1), QStringLiteral("Departman adını boş geçemezsiniz."));
        }
        // The save was refused, so the window stays open and only the first department is stored.
        QVERIFY(!closed(w));
        QCOMPARE(rows(), 1);

        w->scheme->selectRecord(1);
        {
            ModalAnswerer a{QMessageBox::Yes, 5000, 2};
            // The first box is the confirmation, the second the in-use refusal; SILINDIMI stays
            // null and the editing state remains.
            QTest::keyClick(w->DepartmanList, Qt::Key_Delete);
            QCOMPARE(a.texts().value(1), QStringLiteral("Silmeye çalıştığınız kayıt personel "
                                                        "dosyasında kullanılıyor.\nBu kaydı "
                                                        "silemezsiniz..."));
        }
        QVERIFY(field(1, QStringLiteral("SILINDIMI")).isNull());
        QCOMPARE(w->scheme->buttonStates(), buttons("11111"));
        // Delete inside the name edits the text only.
        w->txtdepartmanadi->setFocus();
        w->txtdepartmanadi->setCursorPosition(0);
        // With the focus in the name box, Delete only removes the character after the cursor, here
        // the first one; the list count is unchanged.
        QTest::keyClick(w->txtdepartmanadi, Qt::Key_Delete);
        QCOMPARE(w->txtdepartmanadi->text(), QStringLiteral("atış"));
        QCOMPARE(w->DepartmanList->count(), 1);
    }

    // Opening it again while it is open brings the same window forward.
    void openOnce()
    {
        // Both calls return the same window; a second instance would make the pointers differ.
        auto a = openWindow();
        auto b = openWindow();
        QCOMPARE(a.data(), b.data());
    }
};

PDKS_TEST_MAIN(TestDepartments)
#include "tst_departments.moc"
