// The main window: menus, toolbar, person selector, child windows, progress,
// background, the exit question and the update start.

#include "app/wiring.h"
#include "common/dbfiles.h"
#include "common/globals.h"
#include "common/paths.h"
#include "common/progress.h"
#include "common/tables.h"
#include "common/ui/editscheme.h"
#include "common/ui/mdi.h"
#include "frame/ui/anaform.h"
#include "frame/ui/background.h"
#include "frame/ui/frmProgramAcilisAyarlari.h"
#include "personnel/personsave.h"
#include "shifts/groups.h"
#include "shifts/ui/frmGrupTakvim.h"
#include "support/builders_frame.h"
#include "support/builders_groups.h"
#include "support/builders_personnel.h"
#include "support/windowtest.h"
#include "terminals/ui/frmZilProgrami.h"
#include "tools/ui/frmKisiselSMSGonderimi.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>

using namespace pdks;
using namespace pdks::test;
using namespace Qt::StringLiterals;

// Exercises the main window end to end against a fresh data folder for each test. It covers menu
// captions, shortcuts and visibility, where report entries sit in nested menus, the person
// selector and its filter, and opening or reusing child windows in the MDI work area or as
// separate windows. It also covers keyboard focus, the progress bar and status line, the exit
// question, starting the update program, the terminal download choice and the background image
// layout. init creates the folder and databases and installs a load hook that hands each loaded
// window to wireAllWindows. cleanup closes every window before dropping the folder and resets the
// CurrentPerson singleton, which outlives each test. Most tests load the window, trigger actions
// by object name and check widgets or the current person.
class tst_mainwindow : public QObject
{
    Q_OBJECT

private:
    // Recreated by every init and released last in cleanup, after all windows have been closed.
    std::unique_ptr<DataDir> m_dir;

    // Reads the selector's item texts in display order, so a test can compare the whole list,
    // duplicates included, with one QCOMPARE.
    static QStringList selectorNames(anaform *w)
    {
        QStringList out;
        for (int i = 0; i < w->cmbAdlist->count(); ++i)
            out << w->cmbAdlist->itemText(i);
        return out;
    }

private slots:
    // Runs before each test function and each data row. The folder must exist before
    // createMissingDatabases fills it, and the hook must be set before any test calls
    // anaform::load.
    void init()
    {
        m_dir = std::make_unique<DataDir>();
        createMissingDatabases();
        anaform::setLoadHook([](anaform &w) { wireAllWindows(w); });
    }

    // The hook is reset to an empty function so later loads skip wiring. The current person goes
    // back to 0/0 because the singleton keeps its value from one test to the next.
    void cleanup()
    {
        closeAllWindows();
        anaform::setLoadHook({});
        CurrentPerson::instance().set(0, 0);
        m_dir.reset();
    }

    // Table-driven check of each named action's caption, with & mnemonic markers as stored, plus
    // its shortcut, visibility and enabled state. It then checks the nesting of the transfer
    // submenus, the daily pop-up menu, and the tie between the personnel toolbar button and its
    // menu entry.
    void menuEntries()
    {
        anaform *w = anaform::load();
        QCOMPARE(w->windowTitle(), QStringLiteral("Z8 ver 1.00"));
        struct Entry
        {
            const char *name;
            QString caption;
            QString keys;
            bool visible;
            bool enabled;
        };
        // An empty keys string gives an empty QKeySequence, so rows without a shortcut are checked
        // to have none. Captions are compared exactly, including the trailing space of the
        // detailed totals entry.
        const Entry entries[] = {
            {"mnuPersonelDosyasi", "Personel &Dosyası", "Ctrl+P", true, true},
            {"mnuGunlukGorunum", "&Günlük Görünüm", "Ctrl+G", true, true},
            {"mnuMazeretIsleme", "&Mazeret İşleme", "Ctrl+M", true, true},
            {"mnuYillikIzinIsleme", "Yıllık İzin İşleme", "", false, false},
            {"mnuDigerKesinti2", "Diğer Kesinti 2", "", false, false},
            {"mnu24SaatCalismalar", "24 saat ve üzeri çalışmalar", "", false, true},
            {"mnuCikis", "Çı&kış", "Ctrl+X", true, true},
            {"mnuDetayliToplamRaporu", "Detaylı Toplam Raporu ", "", true, true},
            {"mnuIlsaMaasRaporu", "Ilsa Maaş Raporu", "", false, false},
            {"mnuSMS", "SMS", "", false, true},
            {"mnuKisiselMesajGonderimi", "Kişisel Mesaj Gönderimi", "", true, true},
            {"mnuDevamsizlaraSMSGonderimi", "Devamsızlara SMS Gönderimi", "", true, true},
            {"mnuAktarimlar", "Aktarımlar", "", false, true},
            {"mnuVardiyaTanimlama", "Vardiya Tanımlama", "Ctrl+V", true, true},
            {"mnuGrupOlusturmaSihirbazi", "Grup Oluşturma Sihirbazı", "Ctrl+S", true, true},
            {"mnuGrupTakvimi", "Grup Takvimi", "Ctrl+T", true, true},
            {"mnuMazeretTanimlama", "Mazeret Tanımlama", "Ctrl+Y", true, true},
            {"mnuDepartmanTanimlama", "Departman Tanımlama", "Ctrl+D", true, true},
            {"mnuTerminalTanimlama", "Terminal Tanımlama", "Ctrl+A", true, true},
            {"mnuIletisimParametreleri", "İletişim Parametreleri", "", true, true},
            {"mnuTerminaldenBilgileriAktar", "Terminalden bilgileri aktar", "", true, true},
            {"mnuPuantajIslemleri", "Puantaj İşlemleri", "", false, true},
            {"mnuPuantajHesaplatma", "Puantaj Hesaplatma", "", true, false},
            {"mnuProgramAcilisAyarlari", "Program Açılış Ayarları", "", true, true},
            {"mnuGuncellemeleriDenetle", "Güncellemeleri Denetle-BETA", "", false, true},
            {"mnuHakkinda", "Hakkında", "", true, true},
            {"mnuGunlukPopup", "GunlukPopup", "", false, true},
        };
        for (const Entry &e : entries) {
            QAction *a = w->action(QLatin1String(e.name));
            // QVERIFY2 stops the test here on a missing action, so the dereferences below never
            // see null.
            QVERIFY2(a, e.name);
            QCOMPARE(a->text(), e.caption);
            QCOMPARE(a->shortcut(), QKeySequence(e.keys));
            QVERIFY2(a->isVisible() == e.visible, e.name);
            if (e.visible) // Qt reports every hidden action as disabled
                QVERIFY2(a->isEnabled() == e.enabled, e.name);
        }
        // Tiger lies under Logo in the transfers, and Logo is a menu, not an
        // empty entry beside it.
        QMenu *transfers = w->action(QStringLiteral("mnuAktarimlar"))->menu();
        // The entry under transfers must carry its own menu, and the inner entry must sit in that
        // menu only, one level down.
        QAction *logo = w->action(QStringLiteral("mnuLogo"));
        QVERIFY(logo->menu());
        QVERIFY(transfers->actions().contains(logo));
        QAction *tiger = w->action(QStringLiteral("mnuTiger"));
        QVERIFY(logo->menu()->actions().contains(tiger));
        QVERIFY(!transfers->actions().contains(tiger));
        // The innermost submenu must hold exactly two entries, in the order of the two object
        // names below.
        const QList<QAction *> tigerEntries = tiger->menu()->actions();
        QCOMPARE(tigerEntries.size(), 2);
        QCOMPARE(tigerEntries[0]->objectName(), QStringLiteral("mnuTigerAktarim"));
        QCOMPARE(tigerEntries[1]->objectName(), QStringLiteral("mnuTigerAktarimAyarlari"));
        // Every level of the nested path is checked enabled, even though the transfers entry above
        // them is hidden.
        for (QAction *a : {logo, tiger, tigerEntries[0], tigerEntries[1]})
            QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
        // The daily view's pop-up menu is reachable through its entry.
        QVERIFY(w->action(QStringLiteral("mnuGunlukPopup"))->menu());
        // Toolbar buttons are usable exactly when their menu entries are.
        QAction *tb = w->action(QStringLiteral("tbPersonel"));
        // The button is found through its tooltip. Its enabled state is then toggled from the menu
        // entry in both directions, which shows the button follows the entry rather than merely
        // starting out equal.
        QCOMPARE(tb->toolTip(), QStringLiteral("Personel Dosyası"));
        QVERIFY(tb->isEnabled());
        w->action(QStringLiteral("mnuPersonelDosyasi"))->setEnabled(false);
        QVERIFY(!tb->isEnabled());
        w->action(QStringLiteral("mnuPersonelDosyasi"))->setEnabled(true);
        QVERIFY(tb->isEnabled());
    }

    // The stored-results entry stands disabled in its hidden menu: triggering
    // it opens nothing.
    void storedResultsEntryDisabled()
    {
        // The entry exists but is disabled; the test shows that triggering it opens no dialog.
        anaform *w = anaform::load();
        QAction *a = w->action(u"mnuPuantajHesaplatma"_s);
        QVERIFY(a);
        QString opened;
        // This zero timer is queued before the trigger. It fires in the processEvents below or
        // inside any modal loop the trigger starts. If a dialog is modal, the timer records its
        // class name and rejects it so the test cannot hang, and an empty name means nothing
        // opened.
        QTimer::singleShot(0, w, [&opened] {
            if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                opened = QString::fromLatin1(d->metaObject()->className());
                d->reject();
            }
        });
        a->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(opened, QString());
        // Checked after the trigger, so an empty result is tied to the entry being disabled.
        QVERIFY(!a->isEnabled());
    }

    // Each row names an action and the titles of the menus above it, outermost first, joined with
    // " > ". A submenu's own entry is listed under the menu that holds it, not under its own
    // title.
    void reportMenuPlaces_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("path");
        const QString reports = u"Raporlar"_s;
        const QString pay = u"Raporlar > Maaş Raporları"_s;
        const QString cuts = u"Raporlar > Maaş Raporları > Kesinti ve Ödeme Raporları"_s;
        QTest::newRow("head count") << u"mnuMevcutRaporu"_s << reports;
        QTest::newRow("pay submenu") << u"mnuMaasRaporlari"_s << reports;
        QTest::newRow("payroll") << u"mnuBordro"_s << pay;
        QTest::newRow("cost") << u"mnuMaliyetRaporu"_s << pay;
        QTest::newRow("cuts submenu") << u"mnuKesintiVeOdemeRaporlari"_s << pay;
        QTest::newRow("salary list") << u"mnuPersonelMaasListesi"_s << pay;
        QTest::newRow("advances") << u"mnuAvansListesi"_s << cuts;
        QTest::newRow("extra payments") << u"mnuEkOdemeListesi"_s << cuts;
        QTest::newRow("other payment 3") << u"mnuDigerEkOdeme3Raporu"_s << cuts;
    }

    // Where an entry stands: the captions of the menus above it.
    void reportMenuPlaces()
    {
        QFETCH(QString, entry);
        QFETCH(QString, path);
        anaform *w = anaform::load();
        QAction *a = w->action(entry);
        QVERIFY(a);
        QStringList menus;
        // Walks upward one menu per round. For example, mnuAvansListesi is held by the cuts menu,
        // whose entry is held by the pay menu, whose entry is held by Raporlar. The Raporlar entry
        // sits in the menu bar, which is not a QMenu, so the loop ends there with three titles.
        for (;;) {
            QMenu *holder = nullptr;
            // Skips a menu whose own menuAction is this action, so a submenu entry is never taken
            // as its own holder. If an action sat in two menus, the last one found would win.
            for (QObject *o : a->associatedObjects())
                if (auto *m = qobject_cast<QMenu *>(o); m && m->menuAction() != a)
                    holder = m;
            if (!holder)
                break;
            menus.prepend(holder->title());
            a = holder->menuAction();
        }
        QCOMPARE(menus.join(u" > "_s), path);
    }

    // The pay reports' submenu ends with the cuts submenu and the salary list,
    // each after a separator.
    void payReportsMenuOrder()
    {
        // Separators are turned into "-" so their positions are part of the compared list, and
        // every caption must match exactly.
        anaform *w = anaform::load();
        QMenu *pay = w->action(u"mnuMaasRaporlari"_s)->menu();
        QVERIFY(pay);
        QStringList items;
        for (QAction *a : pay->actions())
            items << (a->isSeparator() ? u"-"_s : a->text());
        const QStringList expected{u"Bordro"_s,
                                   u"Bordro (Detaylı)"_s,
                                   u"Bordro (2)"_s,
                                   u"Kişisel Bordro"_s,
                                   u"Bordro Zarf Dökümü"_s,
                                   u"Fazla Mesai Raporu (Zarf Dökümü)"_s,
                                   u"Fazla Mesai Raporu"_s,
                                   u"Deru Bordro Raporu"_s,
                                   u"Deru Kişi Bazlı Bordro"_s,
                                   u"Ilsa Maaş Raporu"_s,
                                   u"Mesai Pusulası"_s,
                                   u"Maliyet Raporu"_s,
                                   u"-"_s,
                                   u"Kesinti ve Ödeme Raporları"_s,
                                   u"-"_s,
                                   u"Personel Maaş Listesi"_s};
        QCOMPARE(items, expected);
        // Nothing of the pay reports is left directly under "Raporlar".
        QMenu *reports = w->action(u"mnuRaporlar"_s)->menu();
        // Only the last item of Raporlar is checked; it must be the pay submenu itself.
        QCOMPARE(reports->actions().last()->text(), u"Maaş Raporları"_s);
    }

    void selectorFilterListsInTurkishOrder()
    {
        addPerson(1, QStringLiteral("Şule"), 101);
        addPerson(2, QStringLiteral("Cem"), 102);
        addPerson(3, QStringLiteral("Çağrı"), 103);
        addPerson(4, QStringLiteral("İsmail"), 104, QDate(2020, 5, 1));
        addPerson(5, QStringLiteral("Ilgaz"), 105, QDate(2099, 1, 1)); // leaves in the future
        addPerson(6, QStringLiteral("Üzeyir"), 106, {}, true);         // marked deleted
        addPerson(7, QStringLiteral("Oya"), 107);
        addPerson(8, QStringLiteral("Cem"), 108); // a second person of the same name
        QSignalSpy changed(&CurrentPerson::instance(), &CurrentPerson::changed);
        anaform *w = anaform::load();
        // The filter box offers three choices: working, left and all.
        QCOMPARE(w->cmbPersonelListesindeGorunecekler->count(), 3);
        QCOMPARE(w->cmbPersonelListesindeGorunecekler->currentText(),
                 QStringLiteral("Çalışan Personeller"));
        // Of the two people named Cem, the first listed is key 2 with card 102, and the load makes
        // that one current.
        QCOMPARE(selectorNames(w), (QStringList{"Cem", "Cem", "Çağrı", "Oya", "Şule"}));
        // The load chose the first person.
        QCOMPARE(SECILIPERSONEL(), 2);
        QCOMPARE(SECILIKARTNO(), 102);
        // The spy exists before load, so at least one announcement came from the load's own
        // choice.
        QVERIFY(!changed.isEmpty());

        QSignalSpy filterChanged(w, &anaform::personFilterChanged);
        // Each index change emits personFilterChanged exactly once. Switching to the Left list
        // also makes its first name, Ilgaz with key 5, the current person.
        w->cmbPersonelListesindeGorunecekler->setCurrentIndex(1);
        QCOMPARE(filterChanged.count(), 1);
        QCOMPARE(w->personFilter(), PersonFilter::Left);
        QCOMPARE(selectorNames(w), (QStringList{"Ilgaz", "İsmail"}));
        QCOMPARE(SECILIPERSONEL(), 5);
        // Index 2 lists everyone who is not deleted, still in Turkish order.
        w->cmbPersonelListesindeGorunecekler->setCurrentIndex(2);
        QCOMPARE(selectorNames(w),
                 (QStringList{"Cem", "Cem", "Çağrı", "Ilgaz", "İsmail", "Oya", "Şule"}));

        // Choosing a person makes it the current one.
        w->cmbAdlist->setCurrentIndex(4);
        // In the seven-name list, index 4 is İsmail, so the current person becomes key 4 with card
        // 104.
        QCOMPARE(SECILIPERSONEL(), 4);
        QCOMPARE(SECILIKARTNO(), 104);
    }

    // Cem has no leaving date, so the Left filter lists nobody. Emptying the selector must not
    // clear or change the current person.
    void filterListingNobodyKeepsCurrentPerson()
    {
        addPerson(1, QStringLiteral("Cem"), 11);
        anaform *w = anaform::load();
        QCOMPARE(SECILIPERSONEL(), 1);
        w->cmbPersonelListesindeGorunecekler->setCurrentIndex(1);
        QCOMPARE(w->cmbAdlist->count(), 0);
        QCOMPARE(SECILIPERSONEL(), 1);
        QCOMPARE(SECILIKARTNO(), 11);
    }

    void selectorFollowsCurrentPerson()
    {
        addPerson(1, QStringLiteral("Cem"), 11);
        addPerson(2, QStringLiteral("Oya"), 22);
        addPerson(3, QStringLiteral("Ali"), 33, QDate(2021, 1, 1));
        anaform *w = anaform::load();
        // Created after load, so only the changes made by this test are counted.
        QSignalSpy changed(&CurrentPerson::instance(), &CurrentPerson::changed);
        CurrentPerson::instance().set(2, 22);
        // The selector updates itself from the announcement without sending its own change back,
        // so one set gives one signal.
        QCOMPARE(changed.count(), 1); // no second round through the selector
        QCOMPARE(w->cmbAdlist->currentText(), QStringLiteral("Oya"));
        // A person the filter does not list: the selector shows nobody.
        CurrentPerson::instance().set(3, 33);
        // Ali has a leaving date, so the working filter hides him. The person still changes, with
        // one more announcement, while the selector shows no item.
        QCOMPARE(w->cmbAdlist->currentIndex(), -1);
        QCOMPARE(changed.count(), 2);

        // A new person appears after the change is announced; the current one stays.
        CurrentPerson::instance().set(2, 22);
        addPerson(4, QStringLiteral("Bora"), 44);
        // Bora is written straight to the database. The notification makes the selector reload,
        // and Bora sorts first while Oya stays selected and current.
        CurrentPerson::instance().notifyPersonsChanged();
        QCOMPARE(selectorNames(w), (QStringList{"Bora", "Cem", "Oya"}));
        QCOMPARE(w->cmbAdlist->currentText(), QStringLiteral("Oya"));
        QCOMPARE(SECILIPERSONEL(), 2);
    }

    void childWindowsOpenInWorkArea()
    {
        anaform *w = anaform::load();
        w->show();
        // Shown and active first, so the focus check below has a focused window to look at.
        QVERIFY(QTest::qWaitForWindowActive(w));
        QAction *options = w->action(QStringLiteral("mnuProgramAcilisAyarlari"));
        options->trigger();
        QCOMPARE(w->mdiArea->subWindowList().size(), 1);
        QMdiSubWindow *sub = w->mdiArea->activeSubWindow();
        QVERIFY(qobject_cast<frmProgramAcilisAyarlari *>(sub->widget()));
        // The child opens at the top left corner of the work area.
        QCOMPARE(sub->pos(), QPoint(0, 0));
        // A window of fixed size fills its frame: no strip beside or below it.
        QCOMPARE(sub->contentsRect().size(), sub->widget()->size());
        // The keyboard goes to the child or to a control inside it.
        QVERIFY(sub->widget()->isAncestorOf(QApplication::focusWidget()) ||
                sub->widget() == QApplication::focusWidget());
        // Opening it again brings the same window to the front.
        options->trigger();
        QCOMPARE(w->mdiArea->subWindowList().size(), 1);
        // A child that closes itself takes its frame with it.
        sub->widget()->close();
        // QTRY because removing the frame after the child closes can happen on a later event-loop
        // pass.
        QTRY_COMPARE(w->mdiArea->subWindowList().size(), 0);
    }

    // A second use of an entry (or of the toolbar button standing for it)
    // brings the open window to the front instead of making another.
    void secondOpeningRaisesTheOpenWindow_data()
    {
        QTest::addColumn<QString>("first");  // a menu entry or a toolbar button
        QTest::addColumn<QString>("second"); // the same or another opening the same window
        QTest::addColumn<QString>("window"); // its class
        // Class names carry the namespace, since they are compared with metaObject()->className().
        QTest::newRow("shifts") << u"mnuVardiyaTanimlama"_s << u"mnuVardiyaTanimlama"_s
                                << u"pdks::frmvardiya"_s;
        QTest::newRow("group wizard") << u"mnuGrupOlusturmaSihirbazi"_s
                                      << u"mnuGrupOlusturmaSihirbazi"_s << u"pdks::frmGrup"_s;
        QTest::newRow("calendar") << u"mnuGrupTakvimi"_s << u"mnuGrupTakvimi"_s
                                  << u"pdks::frmGrupTakvim"_s;
        QTest::newRow("calendar, then its button")
            << u"mnuGrupTakvimi"_s << u"tbTakvim"_s << u"pdks::frmGrupTakvim"_s;
        QTest::newRow("calendar button twice")
            << u"tbTakvim"_s << u"tbTakvim"_s << u"pdks::frmGrupTakvim"_s;
        QTest::newRow("report settings")
            << u"mnuRaporAyarlari"_s << u"mnuRaporAyarlari"_s << u"pdks::frmRaporAyarlari"_s;
    }

    // Opens the first entry, then the options window so the first is no longer active. Triggering
    // the second entry must make the first window active again without adding a frame. After it is
    // closed, the second entry must open a fresh window of the same class.
    void secondOpeningRaisesTheOpenWindow()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, window);
        anaform *w = anaform::load();
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // Each action is checked to exist and be enabled before triggering, so a disabled button
        // cannot pass by doing nothing.
        auto trigger = [w](const QString &name) {
            QAction *a = w->findChild<QAction *>(name);
            QVERIFY2(a && a->isEnabled(), qPrintable(name));
            a->trigger();
        };
        trigger(first);
        QCOMPARE(w->mdiArea->subWindowList().size(), 1);
        QWidget *opened = w->mdiArea->subWindowList().first()->widget();
        QCOMPARE(QString::fromLatin1(opened->metaObject()->className()), window);
        // Another window in front, then the entry again.
        w->action(u"mnuProgramAcilisAyarlari"_s)->trigger();
        QCOMPARE(w->mdiArea->subWindowList().size(), 2);
        trigger(second);
        QCOMPARE(w->mdiArea->subWindowList().size(), 2);
        QCOMPARE(w->mdiArea->activeSubWindow()->widget(), opened);
        // Once closed, the entry opens a new one.
        const QPointer<QWidget> closing(opened);
        // The QPointer turns null once the widget is deleted. QTRY waits for that deferred
        // deletion before the frames are counted.
        closeWindow(opened);
        QTRY_VERIFY(!closing);
        QCOMPARE(w->mdiArea->subWindowList().size(), 1);
        trigger(second);
        QCOMPARE(w->mdiArea->subWindowList().size(), 2);
        QCOMPARE(
            QString::fromLatin1(w->mdiArea->activeSubWindow()->widget()->metaObject()->className()),
            window);
    }

    // "Zil Programı" opens a plain window; used again, it brings that one to
    // the front without reading the terminal again.
    void bellScheduleOpensOnce()
    {
        // This window is a separate top-level window, not an MDI child, so it is counted among the
        // application's visible top-level widgets.
        anaform *w = anaform::load();
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // Only visible ones are counted, so a closed window that has not been deleted yet no
        // longer counts.
        const auto bellWindows = [] {
            QList<QWidget *> out;
            for (QWidget *t : QApplication::topLevelWidgets())
                if (qobject_cast<frmZilProgrami *>(t) && t->isVisible())
                    out << t;
            return out;
        };
        // No line settings in this folder: every load tells its error.
        QueuedAnswers answers{QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
        // QueuedAnswers answers the message boxes with Ok in turn, and texts() tells how many were
        // shown. Each opening of a new window shows one error.
        QAction *bell = w->action(u"mnuZilProgrami"_s);
        bell->trigger();
        QCOMPARE(bellWindows().size(), 1);
        QCOMPARE(answers.texts().size(), 1);
        const QPointer<QWidget> opened = bellWindows().first();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        bell->trigger();
        QCOMPARE(bellWindows().size(), 1);
        // Still one message after the second trigger: the open window was raised and the load did
        // not run again.
        QCOMPARE(answers.texts().size(), 1);
        QVERIFY(QTest::qWaitForWindowActive(opened));
        // Once closed, even before it is gone, the entry opens a new one.
        opened->close();
        bell->trigger();
        QCOMPARE(bellWindows().size(), 1);
        // A different, newly opened window, and a second error message shows it loaded again.
        QVERIFY(bellWindows().first() != opened.data());
        QCOMPARE(answers.texts().size(), 2);
    }

    // The personal message window opens from its entry at the top left corner
    // of the work area; it sends nothing and "Vazgeç" closes it.
    void personalMessageWindow()
    {
        // Checks the captions, the empty recipient list and message box, the frame's size and
        // buttons, that sending does nothing, reuse on a second opening, and closing through the
        // cancel button.
        anaform *w = anaform::load();
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->action(u"mnuKisiselMesajGonderimi"_s)->trigger();
        QCOMPARE(w->mdiArea->subWindowList().size(), 1);
        QMdiSubWindow *sub = w->mdiArea->activeSubWindow();
        auto *sms = qobject_cast<frmKisiselSMSGonderimi *>(sub->widget());
        QVERIFY(sms);
        QCOMPARE(sub->pos(), QPoint(0, 0));
        QCOMPARE(sms->windowTitle(), u"Kişisel SMS Gönderimi"_s);
        QCOMPARE(sms->Label1->text(),
                 u"Lütfen SMS göndereceğiniz kişi yada kişileri listeden seçiniz."_s);
        QCOMPARE(sms->Label2->text(), u"Mesaj metni :"_s);
        QCOMPARE(sms->cmdSMSGonder->text(), u"SMS Gönder"_s);
        QCOMPARE(sms->cmdVazgec->text(), u"Vazgeç"_s);
        QCOMPARE(sms->List1->count(), 0);
        QVERIFY(sms->Text1->toPlainText().isEmpty());
        // A sizable frame without a maximise button, at the window's own size.
        QVERIFY(sub->minimumSize() != sub->maximumSize());
        // The frame can be resized, because its minimum and maximum sizes differ. The window is
        // exactly twips(5520) by twips(7260), and the frame's contents match it with no strip left
        // over.
        QCOMPARE(sms->size(), QSize(twips(5520), twips(7260)));
        QCOMPARE(sub->contentsRect().size(), sms->size());
        QVERIFY(sub->windowFlags() & Qt::WindowCloseButtonHint); // its buttons named
        QVERIFY(!(sub->windowFlags() & Qt::WindowMaximizeButtonHint));
        // The message box takes text; sending does nothing and the window stays.
        sms->Text1->setFocus();
        // The keys go into the focused text box, so the widget is checked to accept typing.
        QTest::keyClicks(sms->Text1, u"Saat 08:00"_s);
        QCOMPARE(sms->Text1->toPlainText(), u"Saat 08:00"_s);
        QTest::mouseClick(sms->cmdSMSGonder, Qt::LeftButton);
        // No modal box follows the send click, the frame remains and the list is still empty.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(w->mdiArea->subWindowList().size(), 1);
        QCOMPARE(sms->List1->count(), 0);
        // A second opening brings the same window forward.
        w->action(u"mnuKisiselMesajGonderimi"_s)->trigger();
        QCOMPARE(w->mdiArea->subWindowList().size(), 1);
        // The cancel button closes the child and QTRY waits for its frame to go.
        QTest::mouseClick(sms->cmdVazgec, Qt::LeftButton);
        QTRY_COMPARE(w->mdiArea->subWindowList().size(), 0);
    }

    void childWindowTakesKeyboard_data()
    {
        // Each row gives an entry and the object name of the widget that must hold the keyboard
        // once the window it opens is shown.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("focused"); // its object name
        // A window without its own first focus: its first usable control.
        QTest::newRow("calendar") << u"mnuGrupTakvimi"_s << u"cmbGrup"_s;
        QTest::newRow("options, first box disabled")
            << u"mnuProgramAcilisAyarlari"_s << u"chkArkaPlanResmi"_s;
        // A window that chose its first control keeps it.
        QTest::newRow("personnel") << u"mnuPersonelDosyasi"_s << u"txtadsoyad"_s;
        // Opened through its own show routine, which focuses it once more.
        QTest::newRow("excuse entry") << u"mnuMazeretIsleme"_s << u"MCislemelist"_s;
        QTest::newRow("personal message") << u"mnuKisiselMesajGonderimi"_s << u"List1"_s;
    }

    void childWindowTakesKeyboard()
    {
        QFETCH(QString, entry);
        QFETCH(QString, focused);
        anaform *w = anaform::load();
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->action(entry)->trigger();
        // QTRY because focus may arrive in queued events after the trigger returns.
        QTRY_VERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    }

    void progressDrivesBarAndStatusLine()
    {
        anaform *w = anaform::load();
        // A Progress handle taken from the window: start sets the bar's maximum and the status
        // text, and advance sets the value and the text.
        const Progress p = w->progress();
        p.start(4, QStringLiteral("Lüften bekleyiniz."));
        QCOMPARE(w->gosterge->maximum(), 4);
        QCOMPARE(w->lblNot->text(), QStringLiteral("Lüften bekleyiniz."));
        p.advance(2, QStringLiteral("Cem hesaplanıyor..."));
        QCOMPARE(w->gosterge->value(), 2);
        QCOMPARE(w->lblNot->text(), QStringLiteral("Cem hesaplanıyor..."));
        QVERIFY(!p.isCancelled());
        // cancel is called on the class, not on p, yet p sees it; the cancelled state is shared,
        // not held by one handle.
        Progress::cancel();
        QVERIFY(p.isCancelled());
        // resetProgress puts the bar back to 0 and empties the status line.
        w->resetProgress();
        QCOMPARE(w->gosterge->value(), 0);
        QCOMPARE(w->lblNot->text(), QString());
    }

    // Each run that writes the status line leaves it empty, and the bar at 0.
    void runsLeaveTheStatusLineEmpty()
    {
        // Three different operations each get the window's progress and must leave the bar at 0
        // with an empty status line when they finish.
        anaform *w = anaform::load();
        auto idle = [w] { return w->lblNot->text().isEmpty() && w->gosterge->value() == 0; };
        Database db = openDb(PDKS_MDB);

        // Making a group.
        const qint64 shift = addShiftRow(db, QStringLiteral("Gündüz"));
        // Every day of the week gets the same shift. createGroup's result carries the new group's
        // key in value.
        WeekPattern week;
        week.fill(ShiftChoice{shift, shiftItemText(QStringLiteral("Gündüz"), shift)});
        const qint64 group =
            createGroup(db, QStringLiteral("Üretim"), week, QDate::currentDate(), w->progress())
                .value;
        QVERIFY(idle());

        // Reading a group's calendar.
        {
            // Choosing the group through its stored key loads its calendar rows, which shows the
            // read really ran before idle is checked.
            QPointer<frmGrupTakvim> cal = new frmGrupTakvim(w->progress());
            cal->show();
            cal->cmbGrup()->setCurrentIndex(cal->cmbGrup()->findData(group));
            QVERIFY(cal->DBGrid1()->rowCount() > 0);
            QVERIFY(idle());
            delete cal;
        }

        // A person's card change carried into the punches.
        const qint64 key = addPerson(db, QStringLiteral("Ali"), 12345);
        // Three punches are stored under the old card 12345.
        addPunches(db, 12345, 3);
        // The entry carries the new card 678. dosyaNo set to the person's key makes the save
        // update the existing row, and 12345 is passed as the card the punches are stored under.
        // For example, three punches under 12345 are reported as 3 moved to 678.
        PersonEntry e = personEntry(QStringLiteral("Ali"), 678);
        e.person.dosyaNo = key;
        QCOMPARE(savePerson(db, e, false, 12345, SaveButton::Uygula, w->progress()).punchesMoved,
                 3);
        QVERIFY(idle());
    }

    // The answer is kept as an int of the QMessageBox button. ends is how many end requests
    // EndCounter must see.
    void exitQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("ends");
        QTest::newRow("no") << int(QMessageBox::No) << 0;
        QTest::newRow("yes") << int(QMessageBox::Yes) << 1;
    }

    void exitQuestion()
    {
        QFETCH(int, answer);
        QFETCH(int, ends);
        EndCounter ended;
        anaform *w = anaform::load();
        w->show();
        // Answers the next modal box with the given button and records its text and title.
        ModalAnswerer a{QMessageBox::StandardButton(answer)};
        w->action(QStringLiteral("tbCikis"))->trigger();
        QCOMPARE(a.text(), QStringLiteral("Programı kapatmak istediğinizden emin misiniz?"));
        QCOMPARE(a.title(), QStringLiteral("Program kapatılacak"));
        // Yes gives one end request and No gives none. The window stays visible either way, since
        // the test only counts the request.
        QCOMPARE(ended.count(), ends);
        QVERIFY(w->isVisible());
    }

    void closingMainWindowEndsWithoutQuestion()
    {
        EndCounter ended;
        anaform *w = anaform::load();
        w->show();
        // One child in the work area, so the test can show that closing the main window removes
        // it.
        showChild(new QWidget);
        QCOMPARE(w->mdiArea->subWindowList().size(), 1);
        w->close();
        QCOMPARE(ended.count(), 1);
        // No answerer is installed and the count is 1, so closing the window itself ends the
        // program without asking.
        QCOMPARE(w->mdiArea->subWindowList().size(), 0);
    }

    void updateCheck()
    {
        anaform *w = anaform::load();
        ModalAnswerer first{QMessageBox::Ok};
        // First stage: no update program in the data folder, so only the error box appears.
        w->mnuGuncellemeleriDenetle_Click();
        QCOMPARE(first.text(), QStringLiteral("update.exe dosyası bulunamadı.Dosyayı yükleyip "
                                              "tekrar deneyiniz."));
        QCOMPARE(first.title(), QStringLiteral("Dosya yok"));

        // The update program: a script that leaves its argument in a file.
        const QString marker = dataPath(QStringLiteral("started.txt"));
        QFile program(dataPath(QStringLiteral("update.exe")));
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.write(QStringLiteral("#!/bin/sh\necho \"$1\" > '%1'\n").arg(marker).toUtf8());
        program.close();
        program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
        ModalAnswerer second{QMessageBox::Ok};
        w->mnuGuncellemeleriDenetle_Click();
        QCOMPARE(second.text(), QStringLiteral("z8Update.ris dosyası bulunamadı.Dosyayı yükleyip "
                                               "tekrar deneyiniz."));
        // A short wait, then no marker file, shows the program was not started while the .ris file
        // is missing.
        QTest::qWait(200);
        QVERIFY(!QFile::exists(marker));

        // An empty .ris file is enough for the start to go ahead.
        QFile ris(dataPath(QStringLiteral("z8Update.ris")));
        QVERIFY(ris.open(QIODevice::WriteOnly));
        ris.close();
        w->mnuGuncellemeleriDenetle_Click();
        // The file may appear before echo has written into it, so its size is awaited separately.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 5000);
        QTRY_VERIFY(QFileInfo(marker).size() > 0);
        QFile seen(marker);
        QVERIFY(seen.open(QIODevice::ReadOnly));
        // echo adds a newline, hence trimmed. The argument must be the .ris file's full path as
        // given by dataPath.
        QCOMPARE(QString::fromUtf8(seen.readAll()).trimmed(), ris.fileName());
    }

    void terminalDownloadByModel_data()
    {
        // An invalid model means no terminal row is written. opened is the tag the matching
        // callback records, and an unknown model opens nothing.
        QTest::addColumn<QVariant>("model");
        QTest::addColumn<QString>("opened");
        QTest::newRow("no row") << QVariant() << QString();
        QTest::newRow("USTR") << QVariant(QStringLiteral("USTR")) << QStringLiteral("USTR");
        QTest::newRow("Promag TR-510")
            << QVariant(QStringLiteral("Promag TR-510")) << QStringLiteral("Promag");
        QTest::newRow("other") << QVariant(QStringLiteral("X")) << QString();
    }

    void terminalDownloadByModel()
    {
        QFETCH(QVariant, model);
        QFETCH(QString, opened);
        if (model.isValid())
            setTerminalModel(model.toString());
        anaform *w = anaform::load();
        QString seen;
        // One callback is registered per model string. The trigger picks one by the stored model,
        // so seen stays empty with no row or an unmatched model, and the second model string gives
        // the tag Promag.
        w->setTerminalDownloadWindow(QStringLiteral("USTR"),
                                     [&] { seen = QStringLiteral("USTR"); });
        w->setTerminalDownloadWindow(QStringLiteral("Promag TR-510"),
                                     [&] { seen = QStringLiteral("Promag"); });
        QAction *a = w->action(QStringLiteral("mnuTerminaldenBilgileriAktar"));
        // The entry is enabled in every row, so an empty result comes from the model choice, not
        // from a disabled entry.
        QVERIFY(a->isEnabled());
        a->trigger();
        QCOMPARE(seen, opened);
    }

    void backgroundLayout()
    {
        QImage src(100, 50, QImage::Format_RGB32);
        src.fill(Qt::red);
        // The result is 405 by 305, five pixels larger than the area each way.
        const QSize area(400, 300);
        const QImage centred =
            ArkaPlanResmiDuzenleme::ARKAPLANRESMINICIZ(src, area, false, Qt::blue).toImage();
        QCOMPARE(centred.size(), QSize(405, 305));
        // 405/2 - 100/2 = 152, 305/2 - 50/2 = 127
        QCOMPARE(centred.pixelColor(152, 127), QColor(Qt::red));
        // The 100 by 50 image covers x 152 to 251 and y 127 to 176 inclusive, since 152 + 100 - 1
        // = 251 and 127 + 50 - 1 = 176. The first pixels just outside it show the blue fill.
        QCOMPARE(centred.pixelColor(251, 176), QColor(Qt::red));
        QCOMPARE(centred.pixelColor(151, 127), QColor(Qt::blue));
        QCOMPARE(centred.pixelColor(252, 176), QColor(Qt::blue));
        const QImage stretched =
            ArkaPlanResmiDuzenleme::ARKAPLANRESMINICIZ(src, area, true, Qt::blue).toImage();
        // Stretched, the image reaches both far corners of the area, so no fill colour is left at
        // the edges.
        QCOMPARE(stretched.pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(stretched.pixelColor(399, 299), QColor(Qt::red));
    }
};

PDKS_TEST_MAIN(tst_mainwindow)
#include "tst_mainwindow.moc"
