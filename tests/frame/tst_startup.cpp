// The start-up road: upkeep window, SISTEM.MDB, login, splash, main window.

#include "app/start.h"
#include "common/dbfiles.h"
#include "common/globals.h"
#include "common/paths.h"
#include "common/settings.h"
#include "common/tables.h"
#include "frame/startup.h"
#include "frame/ui/anaform.h"
#include "frame/ui/frmGiris.h"
#include "frame/ui/frmKullaniciTanimi.h"
#include "frame/ui/frmSplash.h"
#include "frame/users.h"
#include "platform/folderlock.h"
#include "support/builders_frame.h"
#include "support/windowtest.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <sys/resource.h>
#include <unistd.h>

using namespace pdks;
using namespace pdks::test;

namespace {

// Caps the process's address space to what it uses now plus `more` bytes, for
// its life: a larger allocation then fails as on a machine out of memory.
class AddressSpaceCap
{
public:
    explicit AddressSpaceCap(qint64 more)
    {
        getrlimit(RLIMIT_AS, &m_old);
        QFile statm(QStringLiteral("/proc/self/statm"));
        const qint64 pages =
            statm.open(QIODevice::ReadOnly) ? statm.readLine().split(' ').value(0).toLongLong() : 0;
        rlimit capped = m_old;
        capped.rlim_cur = rlim_t(pages * sysconf(_SC_PAGESIZE) + more);
        setrlimit(RLIMIT_AS, &capped);
    }
    ~AddressSpaceCap() { setrlimit(RLIMIT_AS, &m_old); }
    AddressSpaceCap(const AddressSpaceCap &) = delete;
    AddressSpaceCap &operator=(const AddressSpaceCap &) = delete;

private:
    rlimit m_old{};
};

} // namespace

class tst_startup : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DataDir> m_dir;

    // SISTEM.MDB with the administrator and the given users (name, password, daily-view right).
    static void makeUsers(const QList<std::tuple<QString, QString, bool>> &users)
    {
        KULLANICIVERITABANINIBASTANYAP();
        Database db = openDb(SISTEM_MDB);
        for (const auto &[name, password, daily] : users)
            saveUser(db, {name, password, daily, true}, std::nullopt);
    }

    // Types the name and password into the login window and presses "Giriş",
    // answering the message box it may show; returns that box's text.
    static QString login(const QString &name, const QString &password)
    {
        frmGiris *g = visibleWindow<frmGiris>();
        if (!g)
            return QStringLiteral("<no login window>");
        g->cmbKullanici->setEditText(name);
        g->txtSifre->setText(password);
        ModalAnswerer answer{QMessageBox::Ok, 3000};
        QTest::mouseClick(g->cmdGiris, Qt::LeftButton);
        return answer.text();
    }

    static bool mainWindowShown()
    {
        return anaform::instance() && anaform::instance()->isVisible();
    }

    static constexpr int STILL_RUNNING = 42, TIMED_OUT = 43;

    // Runs the program's own event loop: `drive` acts as the user once the loop
    // runs; when `reached` holds, the loop runs half a second more and is then
    // ended with STILL_RUNNING. A program that ended itself returns its own code.
    static int runProgram(const std::function<void()> &drive, const std::function<bool()> &reached)
    {
        QTimer::singleShot(0, qApp, drive);
        QElapsedTimer clock;
        clock.start();
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (reached()) {
                poll.stop();
                QTimer::singleShot(500, qApp, [] { QCoreApplication::exit(STILL_RUNNING); });
            } else if (clock.elapsed() > 10000) {
                poll.stop();
                QCoreApplication::exit(TIMED_OUT);
            }
        });
        poll.start();
        return QApplication::exec();
    }

    // The program started on the users Elma and Erik: its login window, active.
    static frmGiris *loginWithElmaAndErik()
    {
        makeUsers({{"Elma", "e", false}, {"Erik", "r", false}});
        if (!startProgram())
            return nullptr;
        frmGiris *g = visibleWindow<frmGiris>();
        return g && QTest::qWaitForWindowActive(g) ? g : nullptr;
    }

    // Presses the focused widget's key the way the keyboard does.
    static void press(int key)
    {
        QCoreApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    }

private slots:
    void init() { m_dir = std::make_unique<DataDir>(); }

    void cleanup()
    {
        closeAllWindows();
        unlockDataFolder(); // the program's end gives the folder back
        m_dir.reset();
    }

    void freshFolderAdministratorThenUser_data()
    {
        QTest::addColumn<bool>("dailyRight");
        QTest::newRow("with the daily-view right") << true;
        QTest::newRow("without it") << false;
    }

    void freshFolderAdministratorThenUser()
    {
        QFETCH(bool, dailyRight);
        EndCounter ended;
        QVERIFY(startProgram());
        QVERIFY(QFileInfo::exists(dataPath(SISTEM_MDB)));
        frmGiris *g = visibleWindow<frmGiris>();
        QVERIFY(g);
        QCOMPARE(g->cmbKullanici->count(), 0); // the administrator is typed, never listed

        // The administrator's name in another letter case reaches only the user window.
        QCOMPARE(login(QStringLiteral("kolyen"), QStringLiteral("KOLYEN")), QString());
        frmKullaniciTanimi *users = visibleWindow<frmKullaniciTanimi>();
        QVERIFY(users);
        QVERIFY(!visibleWindow<frmGiris>());
        QVERIFY(!visibleWindow<frmSplash>());
        QVERIFY(!mainWindowShown());

        QTest::mouseClick(users->cmdEkle, Qt::LeftButton);
        users->txtKullaniciAdi->setText(QStringLiteral("Ayşe"));
        QTest::keyClicks(users->txtSifre, QStringLiteral("gizli1"));
        users->chkGunlukGorunum->setChecked(dailyRight);
        QTest::mouseClick(users->cmdTamam, Qt::LeftButton);
        QVERIFY(!users->isVisible());
        QCOMPARE(ended.count(), 1); // closing the user window ends the program
        closeAllWindows();

        // The next start: the new user logs in and reaches the main window through the splash.
        QVERIFY(startProgram());
        g = visibleWindow<frmGiris>();
        QVERIFY(g);
        QCOMPARE(g->cmbKullanici->count(), 1);
        QCOMPARE(g->cmbKullanici->currentText(), QStringLiteral("Ayşe"));
        QCOMPARE(login(QStringLiteral("Ayşe"), QStringLiteral("gizli1")), QString());
        QVERIFY(visibleWindow<frmSplash>());
        QVERIFY(!visibleWindow<frmGiris>());
        QTRY_VERIFY_WITH_TIMEOUT(mainWindowShown(), 5000);
        QVERIFY(!visibleWindow<frmSplash>());
        QVERIFY(anaform::instance()->isMaximized());
        QCOMPARE(anaform::instance()->action(QStringLiteral("mnuGunlukGorunum"))->isEnabled(),
                 dailyRight);
        QCOMPARE(globals().KULLANICISQLKOMUT, dailyRight ? 1 : 0);
        QCOMPARE(ended.count(), 1);
    }

    void userWithPasswordReachesRunningMainWindow()
    {
        makeUsers({{"Ayşe", "gizli1", true}});
        // The toolkit's default: the start-up road must not rely on it.
        QGuiApplication::setQuitOnLastWindowClosed(true);
        QVERIFY(startProgram());
        frmGiris *g = visibleWindow<frmGiris>();
        QVERIFY(g);
        const int code = runProgram(
            [g] {
                QVERIFY(QTest::qWaitForWindowActive(g));
                // By keyboard: Enter in the user box, the password, Enter, Enter on "Giriş".
                QCOMPARE(g->cmbKullanici->currentText(), QStringLiteral("Ayşe"));
                press(Qt::Key_Return);
                QVERIFY(g->txtSifre->hasFocus());
                typeIntoFocused(QStringLiteral("gizli1"));
                press(Qt::Key_Return);
                QVERIFY(g->cmdGiris->hasFocus());
                press(Qt::Key_Return);
            },
            [] { return mainWindowShown(); });
        QCOMPARE(code, int(STILL_RUNNING));
        QVERIFY(mainWindowShown());
        QCOMPARE(globals().GIRISDENEMESAYISI, 0);
        EndCounter ended;
        closeAllWindows();
    }

    void administratorFirstStartKeepsRunning()
    {
        QGuiApplication::setQuitOnLastWindowClosed(true);
        QVERIFY(startProgram());
        frmGiris *g = visibleWindow<frmGiris>();
        QVERIFY(g);
        const int code = runProgram(
            [g] {
                QVERIFY(QTest::qWaitForWindowActive(g));
                typeIntoFocused(QStringLiteral("KOLYEN"));
                press(Qt::Key_Return);
                typeIntoFocused(QStringLiteral("KOLYEN"));
                press(Qt::Key_Return);
                press(Qt::Key_Return);
            },
            [] { return visibleWindow<frmKullaniciTanimi>() != nullptr; });
        QCOMPARE(code, int(STILL_RUNNING));
        QVERIFY(visibleWindow<frmKullaniciTanimi>());
        QVERIFY(!mainWindowShown());
        // Closing the user window still ends the program, with the loop running.
        const int endCode =
            runProgram([] { visibleWindow<frmKullaniciTanimi>()->close(); }, [] { return false; });
        QCOMPARE(endCode, 0);
        EndCounter ended;
        closeAllWindows();
    }

    void wrongPasswords_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("passwords");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<QString>("lastMessage");
        const QString wrong = QStringLiteral("Girdiğiniz şifre hatalı,lütfen tekrar deneyiniz...");
        const QString third =
            QStringLiteral("Şifreyi 3 kez hatalı girdiniz, programa girme yetkiniz yok.");
        QTest::newRow("two wrong")
            << QStringList{"ali", "ali"} << QStringList{"x", "y"} << false << wrong;
        QTest::newRow("three wrong for one user")
            << QStringList{"ali", "ali", "ali"} << QStringList{"x", "y", "z"} << true << third;
        QTest::newRow("two for one user, one for another")
            << QStringList{"ali", "ali", "veli"} << QStringList{"x", "y", "a"} << true << third;
        QTest::newRow("a user without password, text typed")
            << QStringList{"bos", "bos", "bos"} << QStringList{"a", "b", "c"} << true << third;
        QTest::newRow("unknown user three times does not count")
            << QStringList{"yok", "yok", "yok", "ali"} << QStringList{"a", "b", "c", "x"} << false
            << wrong;
        QTest::newRow("unknown user message")
            << QStringList{"Kimse"} << QStringList{"a"} << false
            << QStringLiteral("Kimse adlı kullanıcı kayıtlı değil,geçerli bir kullanıcı adı "
                              "girip tekrar deneyiniz.");
    }

    void wrongPasswords()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, passwords);
        QFETCH(bool, ends);
        QFETCH(QString, lastMessage);
        makeUsers({{"ali", "a", false}, {"veli", "v", false}, {"bos", "", false}});
        EndCounter ended;
        QVERIFY(startProgram());
        QString message;
        for (int i = 0; i < names.size(); ++i)
            message = login(names[i], passwords[i]);
        QCOMPARE(message, lastMessage);
        QCOMPARE(ended.count(), ends ? 1 : 0);
        QCOMPARE(visibleWindow<frmGiris>() != nullptr, !ends);
        QVERIFY(!visibleWindow<frmSplash>());
    }

    void emptyPasswordLogsIn()
    {
        makeUsers({{"bos", "", true}});
        QVERIFY(startProgram());
        QCOMPARE(login(QStringLiteral("BOS"), QString()), QString());
        QVERIFY(visibleWindow<frmSplash>());
        QTRY_VERIFY_WITH_TIMEOUT(mainWindowShown(), 5000);
    }

    void loginKeys()
    {
        EndCounter ended;
        frmGiris *g = loginWithElmaAndErik();
        QVERIFY(g);
        // Keys go where the keyboard sends them: to the user box itself.
        QLineEdit *user = g->cmbKullanici->lineEdit();
        QCOMPARE(QApplication::focusWidget(), g->cmbKullanici);
        user->clear();
        typeIntoFocused(QStringLiteral("er"));
        QCOMPARE(g->cmbKullanici->currentText(), QStringLiteral("Erik"));
        QCOMPARE(user->selectedText(), QStringLiteral("ik"));
        press(Qt::Key_Return);
        QVERIFY(g->txtSifre->hasFocus());
        press(Qt::Key_Up);
        QVERIFY(g->cmbKullanici->hasFocus());
        press(Qt::Key_Down);
        QVERIFY(g->txtSifre->hasFocus());
        press(Qt::Key_Return);
        QVERIFY(g->cmdGiris->hasFocus());
        QCOMPARE(ended.count(), 0);
        QTest::keyClick(g->txtSifre, Qt::Key_Escape);
        QCOMPARE(ended.count(), 1);
        QVERIFY(!g->isVisible());
    }

    // Ctrl+A selects the user box's text and the name completion leaves that
    // selection alone, whichever key is let go first: what is typed next
    // replaces the text.
    void loginSelectAllThenType_data()
    {
        QTest::addColumn<bool>("ctrlFirst");
        QTest::newRow("A released, then Ctrl") << false;
        QTest::newRow("Ctrl released, then A") << true;
    }

    void loginSelectAllThenType()
    {
        QFETCH(bool, ctrlFirst);
        EndCounter ended;
        frmGiris *g = loginWithElmaAndErik();
        QVERIFY(g);
        QWidget *box = QApplication::focusWidget();
        QCOMPARE(box, g->cmbKullanici);
        g->cmbKullanici->lineEdit()->clear();
        QTest::keyClicks(box, QStringLiteral("TEST"));
        QTest::keyPress(box, Qt::Key_A, Qt::ControlModifier); // Ctrl down, then A
        if (ctrlFirst) {
            QTest::keyRelease(box, Qt::Key_Control);
            QTest::keyRelease(box, Qt::Key_A);
        } else {
            QTest::keyRelease(box, Qt::Key_A, Qt::ControlModifier); // A up, then Ctrl
        }
        QCOMPARE(g->cmbKullanici->lineEdit()->selectedText(), QStringLiteral("TEST"));
        QTest::keyClicks(box, QStringLiteral("TEST"));
        QCOMPARE(g->cmbKullanici->currentText(), QStringLiteral("TEST"));
        // Typed letters still complete a listed name.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QStringLiteral("el"));
        QCOMPARE(g->cmbKullanici->currentText(), QStringLiteral("Elma"));
        QCOMPARE(ended.count(), 0);
    }

    // The user box shows the first listed name; a name typed when the box
    // gets the focus, at the start or by a click, replaces it.
    void loginNameTypedOverTheListedOne_data()
    {
        QTest::addColumn<bool>("clicked"); // back from the password box by a click
        QTest::newRow("at the start") << false;
        QTest::newRow("clicked into") << true;
    }

    void loginNameTypedOverTheListedOne()
    {
        QFETCH(bool, clicked);
        EndCounter ended;
        frmGiris *g = loginWithElmaAndErik();
        QVERIFY(g);
        QCOMPARE(g->cmbKullanici->currentText(), QStringLiteral("Elma"));
        QLineEdit *box = g->cmbKullanici->lineEdit();
        if (clicked) {
            g->txtSifre->setFocus();
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
        }
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), g->cmbKullanici);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("TEST"));
        QCOMPARE(g->cmbKullanici->currentText(), QStringLiteral("TEST"));
        QCOMPARE(ended.count(), 0);
    }

    void loginSwitchedOff()
    {
        makeUsers({});
        {
            Database db = openDb(SISTEM_MDB);
            setLoginAsked(db, false);
        }
        QVERIFY(startProgram());
        QVERIFY(!visibleWindow<frmGiris>());
        QVERIFY(visibleWindow<frmSplash>());
        QTRY_VERIFY_WITH_TIMEOUT(mainWindowShown(), 5000);
        QVERIFY(!visibleWindow<frmGiris>());
    }

    void terminalMenusFollowModel_data()
    {
        QTest::addColumn<QVariant>("model"); // invalid: no row
        QTest::addColumn<bool>("visible");
        QTest::newRow("no row") << QVariant() << true;
        QTest::newRow("Promag TR-510") << QVariant(QStringLiteral("Promag TR-510")) << true;
        QTest::newRow("USTR") << QVariant(QStringLiteral("USTR")) << false;
        QTest::newRow("empty") << QVariant(QString()) << false;
    }

    void terminalMenusFollowModel()
    {
        QFETCH(QVariant, model);
        QFETCH(bool, visible);
        createMissingDatabases();
        if (model.isValid())
            setTerminalModel(model.toString());
        QVERIFY(startProgram());
        // A stored model loads the main window (hidden) on the way.
        QCOMPARE(anaform::instance() != nullptr, model.isValid());
        QVERIFY(!mainWindowShown());
        anaform *w = anaform::load();
        QCOMPARE(w->action(QStringLiteral("mnuTerminalZamanAyari"))->isVisible(), visible);
        QCOMPARE(w->action(QStringLiteral("mnuZilProgrami"))->isVisible(), visible);
    }

    void shortDateFormatIsSet()
    {
        Settings::setShortDateFormat(QStringLiteral("d.M.yyyy"));
        QVERIFY(startProgram());
        QCOMPARE(Settings::shortDateFormat(), QStringLiteral("dd.MM.yyyy"));
    }

    void unreadableMainDatabaseStops()
    {
        QFile f(dataPath(PDKS_MDB));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
        f.close();
        ModalAnswerer answer{QMessageBox::Ok, 3000};
        QVERIFY(!startProgram());
        QVERIFY(answer.text().startsWith(QStringLiteral("PDKS.MDB veritabanı bozuk")));
        QVERIFY(!visibleWindow<frmGiris>());
    }

    // A lock file far larger than the few lines a program writes is a
    // garbled one, taken over as an empty one is, without being read: here
    // reading it would pass the memory the process may take.
    void hugeLockFileIsTakenOver()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the sanitizer's allocator does not run out under an address-space limit");
#else
        {
            QFile f(dataPath(FOLDER_LOCK_FILE));
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(qint64(4) << 30)); // sparse: no disk space taken
        }
        std::optional<Refusal<>> refused;
        {
            const AddressSpaceCap cap(qint64(1) << 30);
            refused = lockDataFolder();
        }
        QVERIFY2(!refused, qPrintable(refused ? refused->message.text : QString()));
        QVERIFY(QFileInfo(dataPath(FOLDER_LOCK_FILE)).size() < 4096);
        unlockDataFolder();
#endif
    }

    // What stands at the lock file's place and cannot be read (a folder, a
    // file of another account) is told as such, naming it, not as a program
    // already running; the start stops.
    void unreadableLockFileStops()
    {
        QVERIFY(QDir(dataDir()).mkdir(FOLDER_LOCK_FILE));
        ModalAnswerer answer{QMessageBox::Ok, 3000};
        const bool started = startProgram();
        QDir(dataPath(FOLDER_LOCK_FILE)).removeRecursively();
        QVERIFY(!started);
        QCOMPARE(answer.text(),
                 QStringLiteral("Veri klasörünün kilit dosyası okunamadı:\n%1\nProgram bu veri "
                                "klasöründe bu bilgisayarda başka bir kullanıcı hesabıyla ya da "
                                "başka bir bilgisayarda açık değilse bu dosyayı silip programı "
                                "yeniden başlatın. Program kapatılacak.")
                     .arg(QDir::toNativeSeparators(dataPath(FOLDER_LOCK_FILE))));
        QVERIFY(!visibleWindow<frmGiris>());
    }

    void splashAddsMobileFieldOnlyWithPersons()
    {
        createMissingDatabases();
        auto hasField = [] {
            Database db = openDb(PDKS_MDB);
            return db.hasField(QStringLiteral("PERSONELT"), QStringLiteral("CEPTELEFONU"));
        };
        QVERIFY(!hasField());
        splashLoad();
        QVERIFY(!hasField());
        QCOMPARE(globals().ACILISTAOTOMATIKHESAPLA, 1); // a database without the options row
        addPerson(1, QStringLiteral("Cem"), 100);
        splashLoad();
        QVERIFY(hasField());
    }
};

PDKS_TEST_MAIN(tst_startup)
#include "tst_startup.moc"
