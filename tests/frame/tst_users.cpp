// The user window and the accounts of SISTEM.MDB it edits.

#include "common/dbfiles.h"
#include "common/password.h"
#include "common/tables.h"
#include "frame/login.h"
#include "frame/ui/frmKullaniciTanimi.h"
#include "frame/users.h"
#include "support/builders_frame.h"
#include "support/windowtest.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace pdks;
using namespace pdks::test;

// Tests of the user window against SISTEM.MDB. Each test gets a fresh data folder and end counter
// from init. Button states are read as a five-character string of 1s and 0s. Stored rows, logins
// and new users go straight through the database, so each check sees what the window wrote and not
// what it shows.
class tst_users : public QObject
{
    Q_OBJECT

private:
    // Owns the temporary data folder. It is replaced in init and released last in cleanup.
    std::unique_ptr<DataDir> m_dir;
    // Counts how often the program was ended, so a test can tell that closing the window ended it.
    std::unique_ptr<EndCounter> m_ended;

    // Gives the list entries in display order, so a comparison also checks sorting: "KOLYEN" comes
    // before "Ömer", which comes before "Zeki".
    static QStringList listed(frmKullaniciTanimi *w)
    {
        QStringList out;
        for (int i = 0; i < w->KullaniciList->count(); ++i)
            out << w->KullaniciList->item(i)->text();
        return out;
    }

    // Needs an exact, case-sensitive match. A missing name fails the test here, before any click.
    static void select(frmKullaniciTanimi *w, const QString &name)
    {
        const QList<QListWidgetItem *> found = w->KullaniciList->findItems(name, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        w->KullaniciList->setCurrentItem(found.first());
    }

    static void click(QPushButton *b) { QTest::mouseClick(b, Qt::LeftButton); }

    // One character per button, in the order Ekle, Sil, Uygula, Tamam, Çıkış. "10011" means only
    // Ekle, Tamam and Çıkış are enabled.
    static QString buttons(frmKullaniciTanimi *w)
    {
        QString s;
        for (QPushButton *b : {w->cmdEkle, w->cmdSil, w->cmdUygula, w->cmdTamam, w->cmdCikis})
            s += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }

    // The stored row of a user: SIFRE and SQLKOMUT.
    static QVariantList row(const QString &name)
    {
        Database db = openDb(SISTEM_MDB);
        QSqlQuery q = db.exec(
            QStringLiteral("SELECT SIFRE,SQLKOMUT FROM KULLANICIT WHERE KULLANICIADI=?"), {name});
        // An empty list means no row, which the delete tests check with isEmpty.
        if (!q.next())
            return {};
        return {q.value(0), q.value(1)};
    }

    // True only when the login outcome is User, so a wrong password and an unknown name both give
    // false.
    static bool logsIn(const QString &name, const QString &password)
    {
        Database db = openDb(SISTEM_MDB);
        return checkLogin(db, name, password).outcome == LoginOutcome::User;
    }

    static void addUser(const QString &name, const QString &password, bool daily = false)
    {
        // Uses openSystemDb rather than openDb, as the login-flag test also does when it writes.
        Database db = openSystemDb();
        saveUser(db, {name, password, daily, true}, std::nullopt);
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<DataDir>();
        m_ended = std::make_unique<EndCounter>();
        // Runs once the fresh folder exists. The listings show "KOLYEN" already present before any
        // user is added.
        KULLANICIVERITABANINIBASTANYAP();
    }

    void cleanup()
    {
        // The counter goes first and the folder last, so the windows are closed while their data
        // folder still exists.
        m_ended.reset();
        closeAllWindows();
        m_dir.reset();
    }

    void addSaveAndReload()
    {
        addUser(QStringLiteral("Zeki"), QStringLiteral("z"));
        auto *w = frmKullaniciTanimi::open();
        QCOMPARE(listed(w), (QStringList{"KOLYEN", "Zeki"}));
        // With no user selected, only Ekle, Tamam and Çıkış are enabled.
        QCOMPARE(buttons(w), QStringLiteral("10011"));

        click(w->cmdEkle);
        QVERIFY(w->chkSifreSor->isChecked());
        // After Ekle, Sil and Ekle are off, and Uygula turns on for the new, unsaved user.
        QCOMPARE(buttons(w), QStringLiteral("00111"));
        w->txtKullaniciAdi->setText(QStringLiteral("Ömer"));
        // Typed with key clicks rather than setText, so the window reacts as it does to real
        // typing.
        QTest::keyClicks(w->txtSifre, QStringLiteral("s3cret"));
        w->chkGunlukGorunum->setChecked(true);
        click(w->cmdUygula);
        // The saved user is selected again and the window edits it.
        QCOMPARE(listed(w), (QStringList{"KOLYEN", "Ömer", "Zeki"}));
        QCOMPARE(w->KullaniciList->currentItem()->text(), QStringLiteral("Ömer"));
        QVERIFY(w->isEditing());
        QCOMPARE(buttons(w), QStringLiteral("10011"));
        QVERIFY(!w->hasChanges());

        // Stored as a hash and never shown again.
        const QVariantList r = row(QStringLiteral("Ömer"));
        QVERIFY(isPasswordHash(r[0].toString()));
        // chkGunlukGorunum is stored in SQLKOMUT as "1" when checked; the later save with it
        // cleared stores "0".
        QCOMPARE(r[1].toString(), QStringLiteral("1"));
        QVERIFY(w->txtSifre->text() != QStringLiteral("s3cret"));
        QVERIFY(logsIn(QStringLiteral("Ömer"), QStringLiteral("s3cret")));

        // Saving again without typing a password keeps it.
        w->chkGunlukGorunum->setChecked(false);
        click(w->cmdTamam);
        QCOMPARE(row(QStringLiteral("Ömer"))[1].toString(), QStringLiteral("0"));
        QVERIFY(logsIn(QStringLiteral("Ömer"), QStringLiteral("s3cret")));
        // Tamam saves and closes, and closing this window counts as one end of the program.
        QCOMPARE(m_ended->count(), 1); // closing the window ends the program
    }

    void passwordReplacedOrCleared()
    {
        addUser(QStringLiteral("Zeki"), QStringLiteral("z"));
        auto *w = frmKullaniciTanimi::open();
        select(w, QStringLiteral("Zeki"));
        // Selecting all first makes the typed text replace the shown value instead of adding to
        // it.
        w->txtSifre->selectAll();
        QTest::keyClicks(w->txtSifre, QStringLiteral("yeni"));
        click(w->cmdUygula);
        QVERIFY(logsIn(QStringLiteral("Zeki"), QStringLiteral("yeni")));
        QVERIFY(!logsIn(QStringLiteral("Zeki"), QStringLiteral("z")));

        select(w, QStringLiteral("Zeki"));
        w->txtSifre->selectAll();
        QTest::keyClick(w->txtSifre, Qt::Key_Backspace);
        click(w->cmdUygula);
        // A cleared password is stored as NULL, not as an empty hash, and an empty password then
        // logs in.
        QVERIFY(row(QStringLiteral("Zeki"))[0].isNull());
        QVERIFY(logsIn(QStringLiteral("Zeki"), QString()));
    }

    void saveChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("buttonsAfter");
        QTest::newRow("empty name")
            << QString() << QStringLiteral("Kullanıcı adını boş geçemezsiniz.")
            << QStringLiteral("00111");
        // "ZEKİ" differs from the stored "Zeki" only in letter case, with the Turkish dotted
        // capital İ, yet counts as taken.
        QTest::newRow("taken, other letter case")
            << QStringLiteral("ZEKİ")
            << QStringLiteral("ZEKİ adlı kullanıcı sistemde kayıtlı, lütfen başka bir kullanıcı "
                              "adı deneyiniz.")
            << QStringLiteral("10111");
    }

    void saveChecks()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(QString, buttonsAfter);
        addUser(QStringLiteral("Zeki"), QStringLiteral("z"));
        auto *w = frmKullaniciTanimi::open();
        click(w->cmdEkle);
        w->txtKullaniciAdi->setText(name);
        // Answers the message box with Ok and records its text, so the click returns and the
        // message can be compared.
        ModalAnswerer a{QMessageBox::Ok};
        click(w->cmdUygula);
        QCOMPARE(a.text(), message);
        QCOMPARE(buttons(w), buttonsAfter);
        // QTRY_COMPARE waits for the event loop, since focus may move to the name field only after
        // the box closes.
        QTRY_COMPARE(w->focusWidget(), w->txtKullaniciAdi);
        // Still only KOLYEN and Zeki are listed: nothing was added.
        QCOMPARE(listed(w).size(), 2);
        QVERIFY(w->isVisible());
    }

    void renameOnlyInLetterCaseIsRefused()
    {
        addUser(QStringLiteral("Zeki"), QStringLiteral("z"));
        auto *w = frmKullaniciTanimi::open();
        select(w, QStringLiteral("Zeki"));
        w->txtKullaniciAdi->setText(QStringLiteral("zeki"));
        ModalAnswerer a{QMessageBox::Ok};
        click(w->cmdUygula);
        // Renaming a user to a case variant of its own name is refused like a clash with another
        // user.
        QVERIFY(a.text().startsWith(QStringLiteral("zeki adlı kullanıcı sistemde kayıtlı")));
        QCOMPARE(listed(w), (QStringList{"KOLYEN", "Zeki"}));
    }

    void administratorItem()
    {
        // A user whose name ends like the old administrator mark is an ordinary user.
        addUser(QStringLiteral("KOLYEN 1"), QStringLiteral("k"), true);
        auto *w = frmKullaniciTanimi::open();
        select(w, QStringLiteral("KOLYEN 1"));
        // Selecting "KOLYEN 1" loads its own stored daily-view setting.
        QVERIFY(w->chkGunlukGorunum->isChecked());
        select(w, QStringLiteral("KOLYEN"));
        QCOMPARE(w->txtKullaniciAdi->text(), QStringLiteral("KOLYEN"));
        ModalAnswerer a{QMessageBox::Ok};
        click(w->cmdSil);
        QCOMPARE(a.text(), QStringLiteral("Bu kullanıcıyı silemezsiniz."));
        // After the refusal every button stays enabled and both entries remain listed.
        QCOMPARE(buttons(w), QStringLiteral("11111"));
        QCOMPARE(listed(w).size(), 2);
    }

    void deleteUser_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("yes") << int(QMessageBox::Yes) << true;
        QTest::newRow("no") << int(QMessageBox::No) << false;
    }

    void deleteUser()
    {
        QFETCH(int, answer);
        QFETCH(bool, deleted);
        // The apostrophe in the name checks that the insert, select and delete pass names as bound
        // values.
        addUser(QStringLiteral("O'Neil"), QStringLiteral("o"));
        auto *w = frmKullaniciTanimi::open();
        select(w, QStringLiteral("O'Neil"));
        ModalAnswerer a{QMessageBox::StandardButton(answer)};
        click(w->cmdSil);
        QCOMPARE(a.text(), QStringLiteral("Seçili kaydı silmek istediğinizden emin misiniz?"));
        QCOMPARE(listed(w).contains(QStringLiteral("O'Neil")), !deleted);
        QCOMPARE(row(QStringLiteral("O'Neil")).isEmpty(), deleted);
        // A confirmed delete empties the fields and leaves the no-selection buttons. A declined
        // one keeps all five enabled.
        QCOMPARE(buttons(w), deleted ? QStringLiteral("10011") : QStringLiteral("11111"));
        QCOMPARE(w->txtKullaniciAdi->text().isEmpty(), deleted);
    }

    // A delete the database fails: the failure is told and the user stays listed.
    void failedDeleteKeepsTheUser()
    {
        addUser(QStringLiteral("Zeki"), QStringLiteral("z"));
        auto *w = frmKullaniciTanimi::open();
        select(w, QStringLiteral("Zeki"));
        {
            Database db = openDb(SISTEM_MDB);
            // The trigger makes every DELETE on KULLANICIT abort. It is created in its own block
            // so this handle is gone before the click.
            db.execute(QStringLiteral("CREATE TRIGGER KEEP BEFORE DELETE ON KULLANICIT "
                                      "BEGIN SELECT RAISE(ABORT,'kept'); END"));
        }
        // Yes answers the confirmation and Ok the error box. left() of 0 shows that both boxes
        // appeared.
        QueuedAnswers answers{QMessageBox::Yes, QMessageBox::Ok};
        click(w->cmdSil);
        QCOMPARE(answers.left(), 0);
        // The last text must start with UNKNOWN_ERROR_TEXT, and the full text is printed if it
        // does not.
        QVERIFY2(answers.texts().last().startsWith(UNKNOWN_ERROR_TEXT),
                 qPrintable(answers.texts().last()));
        QVERIFY(listed(w).contains(QStringLiteral("Zeki")));
        QCOMPARE(buttons(w), QStringLiteral("11111"));
    }

    void keptDeleteLeavesBrowsing_data()
    {
        QTest::addColumn<bool>("apply");
        QTest::newRow("Uygula saves the shown user") << true;
        QTest::newRow("Tamam only closes") << false;
    }

    // "Sil" clears both flags whatever the answer: after a kept record "Tamam"
    // closes as in browsing, while "Uygula" still saves the user shown.
    void keptDeleteLeavesBrowsing()
    {
        QFETCH(bool, apply);
        addUser(QStringLiteral("Zeki"), QStringLiteral("z"));
        auto *w = frmKullaniciTanimi::open();
        select(w, QStringLiteral("Zeki"));
        {
            // Declining still leaves editing, as the next check shows.
            ModalAnswerer a{QMessageBox::No};
            click(w->cmdSil);
            QCOMPARE(a.answered(), 1);
        }
        QVERIFY(!w->isEditing());
        QCOMPARE(buttons(w), QStringLiteral("11111"));
        w->txtKullaniciAdi->setText(QStringLiteral("Zeynep"));
        // With no edit under way, Uygula saves the shown record under the new name, replacing Zeki
        // in the list, while Tamam closes without saving.
        click(apply ? w->cmdUygula : w->cmdTamam);
        QCOMPARE(!row(QStringLiteral("Zeynep")).isEmpty(), apply);
        QCOMPARE(w->isVisible(), apply);
        if (apply) {
            QCOMPARE(listed(w), (QStringList{"KOLYEN", "Zeynep"}));
            QVERIFY(w->isEditing());
        }
    }

    // "Ekle" on empty fields changes nothing, so "Çıkış" closes without asking.
    void addOnEmptyFieldsIsNoChange()
    {
        auto *w = frmKullaniciTanimi::open();
        click(w->cmdEkle);
        QVERIFY(!w->hasChanges());
        click(w->cmdCikis);
        QVERIFY(!w->isVisible());
    }

    void leaveQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("stored");
        // Cancel keeps the window and the new name unsaved, No closes without saving, and Yes
        // saves and closes. Only closing ends the program.
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << false << false;
        QTest::newRow("no") << int(QMessageBox::No) << true << false;
        QTest::newRow("yes") << int(QMessageBox::Yes) << true << true;
    }

    void leaveQuestion()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(bool, stored);
        auto *w = frmKullaniciTanimi::open();
        click(w->cmdEkle);
        w->txtKullaniciAdi->setText(QStringLiteral("Yeni"));
        ModalAnswerer a{QMessageBox::StandardButton(answer)};
        click(w->cmdCikis);
        QCOMPARE(a.text(),
                 QStringLiteral("Çıkmadan önce değişiklikleri kaydetmek istiyor musunuz?"));
        QCOMPARE(!w->isVisible(), closed);
        QCOMPARE(m_ended->count(), closed ? 1 : 0);
        QCOMPARE(!row(QStringLiteral("Yeni")).isEmpty(), stored);
        if (!closed)
            QCOMPARE(buttons(w), QStringLiteral("10011"));
    }

    void savingSwitchesLoginBackOn()
    {
        {
            Database db = openSystemDb();
            // Switched off in its own block before the window opens, so the window starts from a
            // system where no login is asked.
            setLoginAsked(db, false);
        }
        auto *w = frmKullaniciTanimi::open();
        click(w->cmdEkle);
        w->txtKullaniciAdi->setText(QStringLiteral("Yeni"));
        click(w->cmdTamam);
        Database db = openSystemDb();
        // Saving through Tamam set the login flag back on.
        QVERIFY(loginAsked(db));
    }
};

// Runs the tests with a GUI application, as the windows need one.
PDKS_TEST_MAIN(tst_users)
#include "tst_users.moc"
