// The payroll reports' menu entries: enabled once their routines are there,
// the hidden ones kept hidden, each opening the criteria window under its title.

#include "support/builders_frame.h"
#include "support/testenv.h"
#include "support/windowtest.h"

#include "app/wiring.h"
#include "common/dbfiles.h"
#include "frame/ui/anaform.h"
#include "reports/reportrun.h"
#include "reports/ui/frmRaporKriter.h"

#include <QAction>
#include <QLabel>

using namespace pdks;
using namespace pdks::test;

// Each data row of entries runs between a fresh init and cleanup, so every menu entry is checked
// against its own freshly created data directory and a newly loaded main window.
class tst_payrollreportmenus : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The data directory has to exist before createMissingDatabases runs, since the databases
        // are created in it.
        m_dir = std::make_unique<DataDir>();
        createMissingDatabases();
        // Every main window loaded from here on is wired through the hook, so its menu actions are
        // connected before entries triggers them.
        anaform::setLoadHook([](anaform &w) { wireAllWindows(w); });
    }

    void cleanup()
    {
        // Teardown runs in the reverse order of init: windows are closed first, then the hook is
        // cleared, and only then is the data directory released.
        closeAllWindows();
        anaform::setLoadHook({});
        m_dir.reset();
    }

    // Each row gives an action's object name, the title its criteria window must show, and whether
    // the action is expected to be visible.
    void entries_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("visible");
        QTest::newRow("Bordro") << "mnuBordro"
                                << "Bordro" << true;
        QTest::newRow("Bordro (Detaylı)") << "mnuBordroDetayli"
                                          << "Bordro (Detaylı)" << true;
        QTest::newRow("Bordro (2)") << "mnuBordro2"
                                    << "Bordro (2)" << true;
        QTest::newRow("Bordro Zarf Dökümü") << "mnuBordroZarfDokumu"
                                            << "Bordro Zarf Dökümü" << true;
        QTest::newRow("Fazla Mesai Raporu") << "mnuFazlaMesaiRaporu"
                                            << "Fazla Mesai Raporu" << true;
        QTest::newRow("Fazla Mesai Raporu (Zarf Dökümü)")
            << "mnuFazlaMesaiZarfDokumu"
            << "Fazla Mesai Raporu (Zarf Dökümü)" << true;
        QTest::newRow("Kişisel Bordro") << "mnuKisiselBordro"
                                        << "Kişisel Bordro" << true;
        QTest::newRow("Mesai Pusulası") << "mnuMesaiPusulasi"
                                        << "Mesai Pusulası" << true;
        QTest::newRow("Deru Bordro Raporu") << "mnuDeruBordroRaporu"
                                            << "Deru Bordro Raporu" << false;
        // This is one of the rows where the action name and the title differ: the title adds
        // "Raporu".
        QTest::newRow("Deru Kişi Bazlı Bordro") << "mnuDeruKisiBazliBordro"
                                                << "Deru Kişi Bazlı Bordro Raporu" << false;
        // The ledger lists: the menu caption of an other-payment list ends in
        // "Raporu", its title in "Listesi".
        QTest::newRow("Avans Listesi") << "mnuAvansListesi"
                                       << "Avans Listesi" << true;
        QTest::newRow("Avans Listesi (Detaylı)") << "mnuAvansListesiDetayli"
                                                 << "Avans Listesi (Detaylı)" << true;
        QTest::newRow("Ek Ödeme Listesi") << "mnuEkOdemeListesi"
                                          << "Ek Ödeme Listesi" << true;
        // The loop adds six hidden rows. For example, with i = 2 it adds mnuDigerKesinti2Raporu
        // titled "Diğer Kesinti 2 Raporu" and mnuDigerEkOdeme2Raporu titled "Diğer Ek Ödeme 2
        // Listesi".
        for (int i = 1; i <= 3; ++i) {
            QTest::addRow("Diğer Kesinti %d", i)
                << QStringLiteral("mnuDigerKesinti%1Raporu").arg(i)
                << QStringLiteral("Diğer Kesinti %1 Raporu").arg(i) << false;
            QTest::addRow("Diğer Ek Ödeme %d", i)
                << QStringLiteral("mnuDigerEkOdeme%1Raporu").arg(i)
                << QStringLiteral("Diğer Ek Ödeme %1 Listesi").arg(i) << false;
        }
        QTest::newRow("Ilsa Maaş Raporu") << "mnuIlsaMaasRaporu"
                                          << "Ilsa Maaş Raporu" << false;
    }
    void entries()
    {
        QFETCH(QString, entry);
        QFETCH(QString, title);
        QFETCH(bool, visible);
        anaform *w = anaform::load();
        QAction *a = w->action(entry);
        QVERIFY(a);
        QCOMPARE(a->isVisible(), visible);
        // The routine is looked up by the title, so the registered name and the expected label
        // must match exactly, hidden entries included.
        QVERIFY(RoutineRegistry::instance().has(title));
        if (visible) // Qt reports a hidden action as disabled
            QVERIFY(a->isEnabled());
        // Hidden entries are triggered as well, and they must still open their criteria window.
        a->trigger();
        // A null result here means the trigger opened no criteria window.
        frmRaporKriter *k = frmRaporKriter::openInstance();
        QVERIFY(k);
        QCOMPARE(k->lblRaporAdi->text(), title);
    }

private:
    std::unique_ptr<DataDir> m_dir;
};

PDKS_TEST_MAIN(tst_payrollreportmenus)
#include "tst_payrollreportmenus.moc"
