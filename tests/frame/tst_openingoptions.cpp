// The opening options window and the about window.

#include "common/dbfiles.h"
#include "common/tables.h"
#include "frame/openingoptions.h"
#include "frame/ui/frmHakkinda.h"
#include "frame/ui/frmProgramAcilisAyarlari.h"
#include "frame/users.h"
#include "support/builders_frame.h"
#include "support/windowtest.h"

#include <QCheckBox>
#include <QPushButton>

using namespace pdks;
using namespace pdks::test;

// Each test gets a new data folder holding every database, plus a fresh run of
// KULLANICIVERITABANINIBASTANYAP. After that the login flag reads 1, which loginOnShowsTwoBoxes
// relies on.
class tst_openingoptions : public QObject
{
    Q_OBJECT

private:
    // The folder is owned here and removed in cleanup, after all windows are closed.
    std::unique_ptr<DataDir> m_dir;

    static void setLogin(bool asked)
    {
        Database db = openSystemDb();
        setLoginAsked(db, asked);
    }
    // Reads the stored column directly rather than through the window, so each test checks what
    // was actually written.
    static QVariant loginValue()
    {
        Database db = openSystemDb();
        return db.scalar(
            QStringLiteral("SELECT PROGRAMACILISINDASIFRESORULSUNMU FROM SIFREACILISAYARLARIT"));
    }
    static OpeningOptions stored()
    {
        Database db = openDb(PDKS_MDB);
        return readOpeningOptions(db);
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<DataDir>();
        createMissingDatabases();
        KULLANICIVERITABANINIBASTANYAP();
    }

    void cleanup()
    {
        closeAllWindows();
        m_dir.reset();
    }

    void loginOnShowsTwoBoxes()
    {
        {
            Database db = openDb(PDKS_MDB);
            // Both stored options are off, and login is asked. The window then hides the login box
            // and disables the automatic-computation box.
            writeOpeningOptions(db, {0, 0});
        }
        auto *w = frmProgramAcilisAyarlari::open();
        QVERIFY(w->isVisible());
        QVERIFY(w->chkSifreSorulsun->isHidden());
        QVERIFY(!w->chkOtomatikHesapla->isEnabled());
        QVERIFY(!w->chkOtomatikHesapla->isChecked());
        QVERIFY(!w->chkArkaPlanResmi->isChecked());
        w->chkArkaPlanResmi->setChecked(true);
        QTest::mouseClick(w->cmdTamam, Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QCOMPARE(stored().ARKAPLANRESMIYUKLENSIN, 1);
        // The disabled box's stored value must come back as it was, while the background choice is
        // saved.
        QCOMPARE(stored().PROGRAMACILIRKENOTOMATIKHESAPLA, 0); // written back unchanged
        QCOMPARE(loginValue().toInt(), 1);
    }

    void loginOffCanBeSwitchedOn_data()
    {
        QTest::addColumn<bool>("tick");
        QTest::newRow("left off") << false;
        QTest::newRow("switched on") << true;
    }

    void loginOffCanBeSwitchedOn()
    {
        QFETCH(bool, tick);
        // Login is not asked, so the box is shown unticked, and OK stores the tick as 1 or 0.
        setLogin(false);
        auto *w = frmProgramAcilisAyarlari::open();
        QVERIFY(w->chkSifreSorulsun->isVisible());
        QVERIFY(!w->chkSifreSorulsun->isChecked());
        w->chkSifreSorulsun->setChecked(tick);
        QTest::mouseClick(w->cmdTamam, Qt::LeftButton);
        QCOMPARE(loginValue().toInt(), tick ? 1 : 0);
    }

    void cancelWritesNothing()
    {
        setLogin(false);
        auto *w = frmProgramAcilisAyarlari::open();
        w->chkSifreSorulsun->setChecked(true);
        w->chkArkaPlanResmi->setChecked(!w->chkArkaPlanResmi->isChecked());
        // Read before Cancel, while the window has not written anything, to compare with the value
        // left after Cancel.
        const OpeningOptions before = stored();
        QTest::mouseClick(w->cmdVazgec, Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QCOMPARE(loginValue().toInt(), 0);
        QCOMPARE(stored().ARKAPLANRESMIYUKLENSIN, before.ARKAPLANRESMIYUKLENSIN);
        // A database without the options row gets no row from reading it.
        Database db = openDb(PDKS_MDB);
        // Neither stored() nor Cancel may insert the options row.
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM AYARLART")).toInt(), 0);
    }

    void aboutClosesOnEnterAndEscape_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }

    void aboutClosesOnEnterAndEscape()
    {
        QFETCH(int, key);
        frmHakkinda about;
        about.show();
        QVERIFY(QTest::qWaitForWindowActive(&about));
        QCOMPARE(about.windowTitle(), QStringLiteral("Z8"));
        // The data column holds an int, so it is cast back to a key here.
        QTest::keyClick(&about, Qt::Key(key));
        QVERIFY(!about.isVisible());
    }
};

PDKS_TEST_MAIN(tst_openingoptions)
#include "tst_openingoptions.moc"
