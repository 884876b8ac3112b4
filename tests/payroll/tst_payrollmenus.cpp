/*
 * Triggers payroll entries of the main window's menu through their QActions and checks that each
 * opens its window inside the main window's MDI area. Every test starts from a fresh data
 * directory with its databases created, and with a load hook that wires all windows into the main
 * window as it loads. Cleanup closes the windows, clears the hook, resets the chosen person and
 * drops the directory. The ledger test is data-driven: each row names a menu action, the ledger
 * whose window it opens and whether the entry shows in the menu.
 */
#include "support/builders_frame.h"
#include "support/builders_payroll.h"
#include "support/windowtest.h"

#include "app/wiring.h"
#include "common/globals.h"
#include "frame/ui/anaform.h"
#include "payroll/ui/frmMaasTanimlari.h"
#include "payroll/ui/frmTopluAvans.h"
#include "payroll/ui/ledgerwindow.h"

#include <QAction>
#include <QListWidget>
#include <QMdiArea>

using namespace pdks;
using namespace pdks::test;

// Registers Ledger with Qt's meta-type system, which QTest::addColumn<Ledger> and QFETCH need in
// order to carry it as a column.
Q_DECLARE_METATYPE(pdks::Ledger)

class tst_payrollmenus : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir = std::make_unique<DataDir>();
        createMissingDatabases();
        // The hook runs on each anaform::load, so every main window a test loads is wired before
        // its actions are triggered.
        anaform::setLoadHook([](anaform &w) { wireAllWindows(w); });
    }

    void cleanup()
    {
        closeAllWindows();
        anaform::setLoadHook({});
        // Person 0 means nobody is chosen; resetting it keeps one test's choice out of the next.
        CurrentPerson::instance().set(0, 0);
        m_dir.reset();
    }

    void profilesAndBulkAdvance()
    {
        anaform *w = anaform::load();
        QAction *profiles = w->action(QStringLiteral("mnuMaasVePuantajTanimlari"));
        QVERIFY(profiles->isEnabled());
        profiles->trigger();
        QVERIFY(frmMaasTanimlari::openInstance());
        QAction *bulk = w->action(QStringLiteral("mnuTopluAvansIsleme"));
        QVERIFY(bulk->isEnabled());
        bulk->trigger();
        QVERIFY(frmTopluAvans::openInstance());
        // The two windows are the only subwindows of the main window's MDI area.
        QCOMPARE(w->mdiArea->subWindowList().size(), 2);
    }

    void ledgerEntries_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<Ledger>("ledger");
        QTest::addColumn<bool>("visible");
        QTest::newRow("avans") << "mnuAvansIsleme" << Ledger::Avans << true;
        QTest::newRow("ek ödeme") << "mnuEkOdeme" << Ledger::EkOdeme << true;
        // These two entries are hidden in the menu, yet triggering them still opens their ledger's
        // window.
        QTest::newRow("diğer ek ödeme 1") << "mnuDigerEkOdeme1" << Ledger::DigerEkOdeme1 << false;
        QTest::newRow("diğer kesinti 3") << "mnuDigerKesinti3" << Ledger::DigerKesinti3 << false;
    }
    // Each entry opens its ledger's window, which then follows the person
    // chosen in the main window.
    void ledgerEntries()
    {
        QFETCH(QString, entry);
        QFETCH(Ledger, ledger);
        QFETCH(bool, visible);
        {
            // The block closes the database before the main window loads. It adds two payees, keys
            // 1 and 2, and one ledger row for payee 2.
            Database db = openDb(PDKS_MDB);
            addPayee(db, {});
            addPayee(db, {});
            addLedgerRow(db, ledger, 2, 10, QDate(2026, 1, 1));
        }
        anaform *w = anaform::load();
        QAction *a = w->action(entry);
        QCOMPARE(a->isVisible(), visible);
        a->trigger();
        LedgerWindow *l = LedgerWindow::openInstance(ledger);
        QVERIFY(l);
        CurrentPerson::instance().set(2, 0);
        QCOMPARE(l->list->count(), 1);
        QVERIFY(l->list->item(0)->text().endsWith(QStringLiteral("1")));
        CurrentPerson::instance().set(1, 0);
        QCOMPARE(l->list->count(), 0);
        CurrentPerson::instance().set(0, 0);
        // With nobody chosen, the list holds a single placeholder line instead of being empty.
        QCOMPARE(l->list->item(0)->text(), QStringLiteral("Seçili personel yok"));
        // A second trigger brings the same window forward.
        a->trigger();
        QCOMPARE(LedgerWindow::openInstance(ledger), l);
    }

private:
    std::unique_ptr<DataDir> m_dir;
};

PDKS_TEST_MAIN(tst_payrollmenus)
#include "tst_payrollmenus.moc"
