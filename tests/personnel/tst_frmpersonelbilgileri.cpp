/*
 * Drives the personnel window frmpersonelbilgileri end to end against a new data folder per test.
 * init makes two groups ("Gündüz" key 1, "Gece" key 2) and one department, sets the CurrentPerson
 * selector to nothing and the list filter to working persons; cleanup deletes the window before
 * dropping the folder. Tests put persons, punches and excuses in with the builders, open the
 * window through openWindow (a new instance kept in win) or showView, act through the EditScheme
 * buttons, keys and mouse, and read each Person back with readPerson over a connection of their
 * own. ModalAnswerer and QueuedAnswers answer the message boxes and FileAnswerer the file dialogs.
 * Several tests show the window and the CurrentPerson selector following each other both ways.
 */
#include "common/dbfiles.h"
#include "common/globals.h"
#include "common/tables.h"
#include "common/timefmt.h"
#include "common/ui/editscheme.h"
#include "common/ui/listfill.h"
#include "frame/ui/anaform.h"
#include "personnel/personlistfilter.h"
#include "personnel/ui/frmF2arama.h"
#include "personnel/ui/frmpersonelbilgileri.h"
#include "support/builders_frame.h"
#include "support/builders_personnel.h"
#include "support/buttons.h"
#include "support/failingdb.h"
#include "support/windowtest.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTabBar>
#include <QTabWidget>
#include <optional>

using namespace pdks;
using namespace pdks::test;

namespace {

// Picks a file in the next file dialog, or cancels it with an empty path.
class FileAnswerer : public QObject
{
public:
    // A 10 ms timer looks at the active modal widget and acts only on a QFileDialog. It keeps
    // firing for every later dialog until the object is destroyed, so each use sits in a scope of
    // its own.
    explicit FileAnswerer(const QString &path)
    {
        m_timer.setInterval(10);
        // The lambda holds a copy of path, so the caller's string need not outlive the
        // constructor.
        connect(&m_timer, &QTimer::timeout, this, [this, path] {
            if (auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                // An empty path rejects the dialog, which is how a cancel is played.
                if (path.isEmpty()) {
                    d->reject();
                } else {
                    // Typed as the user types a name: the folder view may still be loading.
                    if (auto *name = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                        name->setText(path);
                    // Called through QDialog's public accept; virtual dispatch still runs the file
                    // dialog's own accept, which takes the name typed into fileNameEdit.
                    static_cast<QDialog *>(d)->accept();
                }
            }
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

} // namespace

class tst_frmpersonelbilgileri : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataDir> dir;
    // A QPointer, so it becomes null when the window deletes itself on closing; tests check
    // closing with !win, and the delete in cleanup then does nothing.
    QPointer<frmpersonelbilgileri> win;

    // Always makes a new window rather than calling showView, so a test deletes or closes the old
    // one before opening again.
    frmpersonelbilgileri *openWindow()
    {
        win = new frmpersonelbilgileri;
        win->show();
        if (!QTest::qWaitForWindowActive(win))
            qWarning("window not active");
        return win;
    }
    // Finds a child by object name. A missing name stops the whole run through qFatal instead of
    // failing only this test.
    template <class T = QLineEdit> T *field(const char *name)
    {
        T *w = win->findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no field %s", name);
        return w;
    }
    QPushButton *button(EditButton b) { return win->scheme()->button(b); }
    ButtonStates states() { return win->scheme()->buttonStates(); }
    // The person list, found by its object name.
    QListWidget *list() { return field<QListWidget>("personellist"); }
    // Focuses a box and types into it as the user does.
    void type(QWidget *box, const QString &text)
    {
        // A message box can take the activation, and typed keys only reach the focus of the active
        // window, so the window is activated again first. QVERIFY here only returns from this
        // helper.
        if (!win->isActiveWindow()) {
            win->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(win));
        }
        box->setFocus();
        // Lets the focus-in handling, such as a date box selecting its text, run before the first
        // key.
        QCoreApplication::processEvents();
        typeText(box, text);
    }
    // Moving the focus to the name box makes the box left run its leave-time handling, such as
    // padding or date checks.
    void leaveField() { field("txtadsoyad")->setFocus(); }
    void showTabOf(QWidget *box)
    {
        QTabWidget *tabs = win->tabs();
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(box))
                tabs->setCurrentIndex(i);
        QCoreApplication::processEvents();
    }
    int persons()
    {
        Database db = openDb(PDKS_MDB);
        return db.scalar(QStringLiteral("SELECT count(*) FROM PERSONELT")).toInt();
    }
    std::optional<Person> person(qint64 key)
    {
        Database db = openDb(PDKS_MDB);
        return readPerson(db, key);
    }
    void chooseGroup(const QString &name)
    {
        auto *g = field<QComboBox>("cmbGrup");
        g->setCurrentIndex(g->findText(name));
    }
    // Ekle, then a name, a card and a group, ready to be saved.
    void startNewPerson(const QString &name, const QString &card)
    {
        button(EditButton::Ekle)->click();
        field("txtadsoyad")->setText(name);
        field("maskkartno")->setText(card);
        chooseGroup(QStringLiteral("Gece"));
    }

private slots:
    void init()
    {
        dir = std::make_unique<DataDir>();
        Database db = openOrCreateDb(PDKS_MDB);
        // The two groups go straight into GRUPT; "Gece" is key 2, which a saved person's grup
        // shows.
        db.execute(QStringLiteral("INSERT INTO GRUPT (GRUPKODU,GRUPADI,TARIH) VALUES "
                                  "(1,'Gündüz','2026-01-01'),(2,'Gece','2026-01-01')"));
        addDepartment(db, QStringLiteral("Üretim"));
        // No current person, so a window opened now shows no selection.
        CurrentPerson::instance().set(0, 0);
        // Only working persons are listed, which is why a saved leaving date takes a person out of
        // the list.
        PersonListFilter::instance().setFilter(PersonFilter::Working);
    }
    void cleanup()
    {
        // Does nothing when the window has already closed and nulled win.
        delete win;
        dir.reset();
    }

    void openFollowsTheSelector()
    {
        qint64 veli;
        {
            Database db = openDb(PDKS_MDB);
            addPerson(db, QStringLiteral("Ali"), 12345);
            veli = addPerson(db, QStringLiteral("Veli"), 500);
        }
        // With no current person the list shows both but selects neither, and the window is in the
        // browsing state.
        openWindow();
        QCOMPARE(list()->count(), 2);
        QCOMPARE(list()->currentRow(), -1);
        QCOMPARE(states(), buttons("10011"));
        delete win;

        // With a current person set, the window opens on that person: the card is padded to 12
        // digits, the empty registration number shows as 12 zeros, and empty dates and phones show
        // their blank masks.
        CurrentPerson::instance().set(veli, 500);
        openWindow();
        QCOMPARE(field("txtadsoyad")->text(), QStringLiteral("Veli"));
        QCOMPARE(field("maskkartno")->text(), QStringLiteral("000000000500"));
        QCOMPARE(field("txtSicilNo")->text(), QStringLiteral("000000000000"));
        QCOMPARE(field("maskisegiris")->displayText(), EMPTY_DATE_BOX);
        QCOMPARE(field("maskCepTelefonu")->displayText(), EMPTY_PHONE_BOX);
        QCOMPARE(field<QComboBox>("cmbGrup")->currentText(), QStringLiteral("Gündüz"));
        QCOMPARE(itemKey(list()), veli);
        // The editing state, with Uygula off until something changes.
        ButtonStates editing = buttons("11111");
        editing.uygula = false;
        QCOMPARE(states(), editing);
        QCOMPARE(frmpersonelbilgileri::openInstance(), win.data());
        // showView returns the open window instead of making a second one.
        QCOMPARE(frmpersonelbilgileri::showView(), win.data()); // a second opening raises the first

        // Every change counts, the registration number's too: "Çıkış" will ask.
        QVERIFY(!win->scheme()->hasChanges());
        // Typing into the registration number counts as a change and turns Uygula on.
        type(field("txtSicilNo"), QStringLiteral("42"));
        QVERIFY(win->scheme()->hasChanges());
        QVERIFY(button(EditButton::Uygula)->isEnabled());
    }

    void addThroughWindow()
    {
        {
            Database db = openDb(PDKS_MDB);
            // Two salary definitions for the salary combo to offer.
            db.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS MAASTANIMLARIT "
                                      "(DOSYANO INTEGER, MAASTANIMIADI TEXT, SILINDIMI TEXT)"));
            db.execute(QStringLiteral("INSERT INTO MAASTANIMLARIT (DOSYANO,MAASTANIMIADI) VALUES "
                                      "(1,'Memur'),(2,'İşçi')"));
        }
        openWindow();
        button(EditButton::Ekle)->click();
        // Ekle: the add state, focus on the name and no group chosen. The salary definition shows
        // the second row, the department "(Yok)" and the gender "Erkek".
        QCOMPARE(states(), buttons("00111"));
        QCOMPARE(QApplication::focusWidget(), field("txtadsoyad"));
        QCOMPARE(field<QComboBox>("cmbGrup")->currentIndex(), -1);
        QCOMPARE(field<QComboBox>("cmbMaasTanimi")->currentText(), QStringLiteral("İşçi"));
        QCOMPARE(field<QComboBox>("cmbdepartman")->currentText(), QStringLiteral("(Yok)"));
        QCOMPARE(field<QComboBox>("cmbCinsiyet")->currentText(), QStringLiteral("Erkek"));

        type(field("txtadsoyad"), QStringLiteral("Şule Öztürk"));
        type(field("maskkartno"), QStringLiteral("123"));
        leaveField();
        // Leaving the card box pads "123" to 12 digits.
        QCOMPARE(field("maskkartno")->text(), QStringLiteral("000000000123"));
        chooseGroup(QStringLiteral("Gece"));
        // Index 1 is the one department after "(Yok)", stored below as key 1.
        field<QComboBox>("cmbdepartman")->setCurrentIndex(1);
        // Eight digits fill the day, month and year of the date mask in that order.
        type(field("maskisegiris"), QStringLiteral("01032026"));
        leaveField();
        type(field("maskMaas"), QStringLiteral("4500,5"));
        // The comma becomes a dot as it is typed.
        QCOMPARE(field("maskMaas")->text(), QStringLiteral("4500.5"));
        // Ten digits fill the phone mask; it is stored with its brackets and dashes.
        type(field("maskTelefon"), QStringLiteral("2125551234"));
        button(EditButton::Uygula)->click();

        // The first person gets key 1 with group 2 and salary definition 2; the untouched mobile
        // number is stored as the blank mask.
        QCOMPARE(persons(), 1);
        const Person p = *person(1);
        QCOMPARE(p.adSoyad, QStringLiteral("Şule Öztürk"));
        QCOMPARE(p.kartNo, qint64(123));
        QCOMPARE(p.grup, qint64(2));
        QCOMPARE(p.departman, qint64(1));
        QCOMPARE(p.maasTanimi, qint64(2));
        QCOMPARE(p.iseGirisTarihi, QDate(2026, 3, 1));
        QCOMPARE(p.maas, 4500.5);
        QCOMPARE(p.telefon, QStringLiteral("(212)-555-12-34"));
        QCOMPARE(p.cepTelefonu, EMPTY_PHONE_BOX);
        QCOMPARE(itemKey(list()), qint64(1));
        // Saving makes the new person the current one, card included, and leaves the editing state
        // with Uygula off.
        QCOMPARE(CurrentPerson::instance().dosyaNo(), qint64(1));
        QCOMPARE(CurrentPerson::instance().kartNo(), qint64(123));
        ButtonStates editing = buttons("11111");
        editing.uygula = false;
        QCOMPARE(states(), editing);
    }

    void checksRefuse_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("leave");
        QTest::addColumn<QString>("birth");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("tab");

        // Button numbers for the save road of each row: Uygula or Tamam.
        const int U = int(EditButton::Uygula), T = int(EditButton::Tamam);
        const QString e = EMPTY_DATE_BOX;
        // The checks run in this order: name, card, group, leaving date, birth date. Each row
        // breaks one check with everything before it valid.
        QTest::newRow("no name") << ""
                                 << "5"
                                 << "Gece" << e << e << U << "Personel adını boş geçemezsiniz."
                                 << "Uyarı"
                                 << "txtadsoyad" << 0;
        // A card of zeros counts as 0 and is refused.
        QTest::newRow("card zeros, Uygula") << "Ali"
                                            << "000"
                                            << "Gece" << e << e << U << "Kart numarası 0 olamaz."
                                            << "Uyarı"
                                            << "maskkartno" << 0;
        // An empty card on Tamam's road is refused with a text of its own.
        QTest::newRow("no card, Tamam") << "Ali"
                                        << ""
                                        << "Gece" << e << e << T << "Kart nunarası 0 olamaz."
                                        << "Uyarı"
                                        << "maskkartno" << 0;
        QTest::newRow("no group") << "Ali"
                                  << "5"
                                  << "" << e << e << U << "Grup seçmelisiniz."
                                  << "Uyarı"
                                  << "cmbGrup" << 0;
        // A leaving date with a day that does not exist is refused before the birth date is looked
        // at, with the focus on the leaving box on tab 0.
        QTest::newRow("leave before birth") << "Ali"
                                            << "5"
                                            << "Gece"
                                            << "31.02.2026"
                                            << "1" << U << "Geçerli bir tarih yazınız"
                                            << "Tarih hatalı"
                                            << "maskcikis" << 0;
        QTest::newRow("leave year 0521") << "Ali"
                                         << "5"
                                         << "Gece"
                                         << "15.01.0521" << e << U << "Geçerli bir tarih yazınız"
                                         << "Tarih hatalı"
                                         << "maskcikis" << 0;
        // Birth date refusals switch to tab 2, where the birth box is.
        QTest::newRow("birth year 2100, Tamam")
            << "Ali"
            << "5"
            << "Gece" << e << "01.01.2100" << T << "Geçerli bir tarih yazınız"
            << "Tarih hatalı"
            << "maskDogumtarihi" << 2;
        // A two-digit year with trailing blanks is refused at save time too.
        QTest::newRow("birth year 95, Tamam")
            << "Ali"
            << "5"
            << "Gece" << e << "15.03.95  " << T << "Geçerli bir tarih yazınız"
            << "Tarih hatalı"
            << "maskDogumtarihi" << 2;
        QTest::newRow("birth, Tamam")
            << "Ali"
            << "5"
            << "Gece" << e << "30.02.1990" << T << "Geçerli bir tarih yazınız"
            << "Tarih hatalı"
            << "maskDogumtarihi" << 2;
    }

    // Each row opens a window, starts a new person, breaks one check and saves on its road; the
    // rest of the body checks that nothing was stored.
    void checksRefuse()
    {
        QFETCH(QString, name);
        QFETCH(QString, card);
        QFETCH(QString, group);
        QFETCH(int, button);
        QFETCH(QString, focus);

        openWindow();
        startNewPerson(name, card);
        // startNewPerson chose a group, so an empty group column means clearing it here.
        if (group.isEmpty())
            field<QComboBox>("cmbGrup")->setCurrentIndex(-1);
        QFETCH(QString, leave);
        QFETCH(QString, birth);
        // setText, not typing, so the dates skip the leave-time check and reach the save check.
        field("maskcikis")->setText(leave);
        field("maskDogumtarihi")->setText(birth);

        ModalAnswerer answer{QMessageBox::Ok};
        // this-> because the int fetched as button hides the member function of the same name.
        this->button(EditButton(button))->click();
        QTEST(answer.text(), "message");
        QTEST(answer.title(), "title");
        // After a refusal the window stays open, nothing is stored, the add state remains, and the
        // tab and focus move to the box at fault.
        QVERIFY(win); // still open
        QCOMPARE(persons(), 0);
        QCOMPARE(states(), buttons("00111"));
        QTEST(win->tabs()->currentIndex(), "tab");
        QCOMPARE(win->focusWidget(), win->findChild<QWidget *>(focus));

        // Corrected, the same edit state saves.
        field("txtadsoyad")->setText(QStringLiteral("Ali"));
        field("maskkartno")->setText(QStringLiteral("5"));
        chooseGroup(QStringLiteral("Gece"));
        field("maskcikis")->setText(EMPTY_DATE_BOX);
        field("maskDogumtarihi")->setText(EMPTY_DATE_BOX);
        this->button(EditButton::Uygula)->click();
        QCOMPARE(persons(), 1);
    }

    // A day that does not exist, a year outside 1900 to 2099 or a year of
    // fewer than four digits is refused on leaving the box.
    // A date box left with a date that cannot be refuses it, keeps the focus
    // and its tab: by Tab, and by a key or a click that changes the tab (the
    // box is hidden then before it loses the focus).
    void dateBoxRefusesImpossibleDate_data()
    {
        // The box, the digits typed into it, and how the box is left.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("leaving"); // Tab, F3, F4, or a click on the next tab
        QTest::newRow("31 February") << "maskisegiris"
                                     << "31022020"
                                     << "Tab";
        QTest::newRow("year 0521") << "maskisegiris"
                                   << "15010521"
                                   << "Tab";
        // 1899 and 2100 lie outside the accepted years 1900 to 2099.
        QTest::newRow("year 1899") << "maskisegiris"
                                   << "31121899"
                                   << "Tab";
        QTest::newRow("year 2100") << "maskisegiris"
                                   << "01012100"
                                   << "Tab";
        // Two or three year digits leave the year unfinished, and that is refused too.
        QTest::newRow("hire year 95") << "maskisegiris"
                                      << "010595"
                                      << "Tab";
        QTest::newRow("birth year 95") << "maskDogumtarihi"
                                       << "150395"
                                       << "Tab";
        QTest::newRow("birth year 195") << "maskDogumtarihi"
                                        << "1503195"
                                        << "Tab";
        // F4 and F3 change the tab, so the box is hidden before it loses the focus.
        QTest::newRow("hire, F4") << "maskisegiris"
                                  << "31022021"
                                  << "F4";
        QTest::newRow("birth, F3") << "maskDogumtarihi"
                                   << "31022021"
                                   << "F3";
        // A click on the tab after the box's tab.
        QTest::newRow("hire, tab click") << "maskisegiris"
                                         << "31022021"
                                         << "click";
    }
    void dateBoxRefusesImpossibleDate()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, leaving);
        openWindow();
        button(EditButton::Ekle)->click();
        auto *b = win->findChild<QLineEdit *>(box);
        showTabOf(b);
        // The tab that must still be shown after the refusal.
        const int tab = win->tabs()->currentIndex();
        // Leaves by the Tab key, to a field of the same tab.
        const auto leave = [b] { QTest::keyClick(b, Qt::Key_Tab); };
        // Up to two boxes are answered, so the count below also shows that the later leaves raised
        // none.
        ModalAnswerer answer{QMessageBox::Ok, 5000, 2};
        type(b, typed);
        if (leaving == "Tab") {
            leave();
        } else if (leaving == "click") {
            QTabBar *bar = win->tabs()->tabBar();
            // Clicks the middle of the next tab's label, as the mouse does.
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab + 1).center());
        } else {
            QTest::keyClick(b, leaving == "F3" ? Qt::Key_F3 : Qt::Key_F4);
        }
        // The refusal keeps the focus in the box and the tab where it is, whichever way the box
        // was left.
        QCOMPARE(answer.text(), QStringLiteral("Geçerli bir tarih giriniz."));
        QCOMPARE(answer.title(), QStringLiteral("Geçersiz tarih"));
        QCOMPARE(win->focusWidget(), b);
        QCOMPARE(win->tabs()->currentIndex(), tab);

        // An emptied box and a real date leave without a word.
        b->setText(QString());
        leave();
        type(b, QStringLiteral("29022024"));
        leave();
        QCOMPARE(answer.answered(), 1);
        QCOMPARE(b->displayText(), QStringLiteral("29.02.2024"));
    }

    // Closing the window by its frame, or closing the main window, stores
    // nothing and asks nothing, also while a date box holds an impossible date.
    void closingWithADateTyped_data()
    {
        QTest::addColumn<QString>("typed");
        // True closes the main window; false clicks the subwindow's close box.
        QTest::addColumn<bool>("mainWindow"); // the main window closed, not the frame
        QTest::newRow("a real date, close box") << "15032021" << false;
        QTest::newRow("31.02.2024, close box") << "31022024" << false;
        QTest::newRow("31.02.2024, main window closed") << "31022024" << true;
    }
    void closingWithADateTyped()
    {
        QFETCH(QString, typed);
        QFETCH(bool, mainWindow);
        qint64 key;
        {
            Database db = openDb(PDKS_MDB);
            key = addPerson(db, QStringLiteral("Ali"), 12345);
        }
        // The form opens on this person, so a date typed into it would be an unsaved change.
        CurrentPerson::instance().set(key, 12345);
        // Counted only when the main window is closed, as the compare below expects.
        EndCounter ended;
        anaform *m = anaform::load();
        m->show();
        QVERIFY(QTest::qWaitForWindowActive(m));
        // Opened through showView while the main window is up, the form lives in an MDI subwindow.
        win = frmpersonelbilgileri::showView();
        auto *sub = qobject_cast<QMdiSubWindow *>(win->parentWidget());
        QVERIFY(sub);
        QCOMPARE(field("txtadsoyad")->text(), QStringLiteral("Ali"));
        // Answers are ready for up to three boxes, yet the list of texts must stay empty: closing
        // may ask nothing, not even about the date.
        QueuedAnswers answers{QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
        type(field("maskisegiris"), typed);
        if (mainWindow) {
            m->close();
        } else {
            // Its close box, clicked as the mouse does: the press reaches the frame first.
            QStyleOptionTitleBar opt;
            opt.initFrom(sub);
            opt.titleBarFlags = sub->windowFlags();
            opt.subControls = QStyle::SC_All;
            opt.rect = QRect(0, 0, sub->width(),
                             sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &opt, sub));
            const QRect box = sub->style()->subControlRect(QStyle::CC_TitleBar, &opt,
                                                           QStyle::SC_TitleBarCloseButton, sub);
            // The frame acts on the part the mouse moved onto.
            QTest::mouseMove(sub, QPoint(1, 1));
            QTest::mouseMove(sub, box.center());
            QTest::mouseClick(sub, Qt::LeftButton, {}, box.center());
        }
        // Flushes the deferred delete so win is null if the window closed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(answers.texts(), QStringList());
        QVERIFY(!win);
        QCOMPARE(ended.count(), mainWindow ? 1 : 0);
        // The typed hire date was not stored.
        QVERIFY(!person(key)->iseGirisTarihi.isValid());
        closeAllWindows();
    }

    // One click into a date box selects its whole text, so a whole date typed
    // after it replaces the old one; a second click selects the part clicked.
    void dateBoxesTakeClicksAndTyping_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("clicks");
        // A character position for the last click; -1 clicks to the right of the text.
        QTest::addColumn<int>("place"); // of the last click; -1: right of the text
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // One click selects the whole date wherever it lands, so eight digits replace it all.
        QTest::newRow("hire date, one click on the month") << "maskisegiris"
                                                           << "15.03.2021" << 1 << 4 << "01052021"
                                                           << "01.05.2021";
        QTest::newRow("birth date, one click on the year") << "maskDogumtarihi"
                                                           << "15.03.1980" << 1 << 8 << "17121981"
                                                           << "17.12.1981";
        QTest::newRow("hire date, right part of an empty box")
            << "maskisegiris" << EMPTY_DATE_BOX << 2 << -1 << "02022018"
            << "02.02.2018";
        // Two clicks at position 1 select the day only, so "05" replaces just the day.
        QTest::newRow("hire date, on the day") << "maskisegiris"
                                               << "01.12.2020" << 2 << 1 << "05"
                                               << "05.12.2020";
        // Position 7 lies in the year, so four digits replace only the year.
        QTest::newRow("leave date, on the year") << "maskcikis"
                                                 << "01.12.2020" << 2 << 7 << "2021"
                                                 << "01.12.2021";
        QTest::newRow("birth date, right part of a full box")
            << "maskDogumtarihi"
            << "01.12.2020" << 2 << -1 << "17121980"
            << "17.12.1980";
    }
    void dateBoxesTakeClicksAndTyping()
    {
        QFETCH(QString, box);
        QFETCH(QString, before);
        QFETCH(int, clicks);
        QFETCH(int, place);
        QFETCH(QString, typed);
        openWindow();
        button(EditButton::Ekle)->click();
        auto *b = win->findChild<QLineEdit *>(box);
        b->setText(before);
        leaveField();
        showTabOf(b);
        // Leaving first means the clicks come to a box without the focus, as a user's would.
        clickTimes(b, clicks, place);
        // typeIntoFocused returns the widget that took the keys, so this also proves where the
        // clicks put the focus.
        QCOMPARE(typeIntoFocused(typed), b);
        QTEST(b->displayText(), "shown");
    }

    // A paste over the whole birth date: what the box takes replaces it; a
    // text it takes nothing of leaves the date as it was, and saving keeps it.
    void pasteIntoADateBox_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letters, Ctrl+V")
            << "ABC" << int(Qt::Key_V) << int(Qt::ControlModifier) << "15.03.1980";
        QTest::newRow("letters, Shift+Insert")
            << "ABC" << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << "15.03.1980";
        QTest::newRow("a date, Ctrl+V")
            << "17.12.1981" << int(Qt::Key_V) << int(Qt::ControlModifier) << "17.12.1981";
    }
    void pasteIntoADateBox()
    {
        QFETCH(QString, pasted);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, shown);
        openWindow();
        // A first saved person gets key 1 and keeps its birth date through the save.
        startNewPerson(QStringLiteral("Ali Kaya"), QStringLiteral("1"));
        auto *birth = field("maskDogumtarihi");
        birth->setText(QStringLiteral("15.03.1980"));
        button(EditButton::Uygula)->click();
        QCOMPARE(person(1)->dogumTarihi, QDate(1980, 3, 15));
        showTabOf(birth);
        // One click selects the whole birth date, which the next line confirms.
        clickPlace(birth, 4);
        QCOMPARE(birth->selectedText(), QStringLiteral("15.03.1980"));
        QGuiApplication::clipboard()->setText(pasted);
        {
            // Holds no answers, for a paste that must raise no message box.
            const QueuedAnswers noMessage;
            QTest::keyClick(birth, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QCOMPARE(birth->displayText(), shown);
            button(EditButton::Uygula)->click();
        }
        // Letters leave the date as it was, so the save keeps the first birth date; a pasted date
        // replaces it and is stored.
        QCOMPARE(person(1)->dogumTarihi, parseShownDate(shown));
    }

    // A drag over part of a date box selects that part, also in a box that
    // had no focus (its focus look selects all when the focus comes by key).
    void dragOverPartOfADateBox()
    {
        openWindow();
        button(EditButton::Ekle)->click();
        auto *b = win->findChild<QLineEdit *>(QStringLiteral("maskisegiris"));
        b->setText(QStringLiteral("01.05.2021"));
        // Moves the focus away so the drag starts on a box without the focus.
        leaveField();
        QCoreApplication::processEvents();
        // Positions 6 to 9 cover the year, so typing replaces only the year.
        dragAcross(b, 6, 9);
        QCOMPARE(typeIntoFocused(QStringLiteral("2022")), b);
        QCOMPARE(b->displayText(), QStringLiteral("01.05.2022"));
    }

    void numberAndSalaryBoxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Only digits reach the card, padded to 12 on leaving.
        QTest::newRow("letters in the card") << "maskkartno"
                                             << "12ab3"
                                             << "000000000123";
        QTest::newRow("letters in registration") << "txtSicilNo"
                                                 << "x7"
                                                 << "000000000007";
        // With no digit at all the card shows twelve blanks rather than zeros.
        QTest::newRow("card of blanks") << "maskkartno"
                                        << "ab"
                                        << "            ";
        // A comma becomes a dot, a third decimal is dropped, a second separator is ignored, and
        // letters and a minus sign are dropped.
        QTest::newRow("salary comma") << "maskMaas"
                                      << "12,5"
                                      << "12.5";
        QTest::newRow("salary two decimals") << "maskMaas"
                                             << "12.507"
                                             << "12.50";
        QTest::newRow("salary second comma") << "maskMaas"
                                             << "1,,2"
                                             << "1.2";
        QTest::newRow("salary letters") << "maskMaas"
                                        << "1x2-"
                                        << "12";
        // Letters are dropped, and the first three digits fill the area code.
        QTest::newRow("telephone letters") << "maskTelefon"
                                           << "a212"
                                           << "(212)-   -  -  ";
    }

    void numberAndSalaryBoxes()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        openWindow();
        button(EditButton::Ekle)->click();
        QLineEdit *b = win->findChild<QLineEdit *>(box);
        type(b, typed);
        leaveField();
        QTEST(b->displayText(), "shown");
    }

    void cardChangeRewritesPunches()
    {
        qint64 ali;
        {
            Database db = openDb(PDKS_MDB);
            ali = addPerson(db, QStringLiteral("Ali"), 12345);
            // Six punches on card 12345; the counts below show five of them moving and one that
            // counts as deleted staying.
            addPunches(db, 12345, 6, 1);
        }
        CurrentPerson::instance().set(ali, 12345);
        openWindow();
        QList<int> steps;
        QString status = QStringLiteral("-");
        // The callbacks record each step value and the last status text.
        Progress progress;
        progress.begin = [&](int, const QString &text) { status = text; };
        progress.step = [&](int value, const QString &text) {
            steps << value;
            status = text;
        };
        win->setProgress(progress);
        type(field("maskkartno"), QStringLiteral("678"));
        QVERIFY(button(EditButton::Uygula)->isEnabled());
        button(EditButton::Uygula)->click();

        Database db = openDb(PDKS_MDB);
        QCOMPARE(punchCount(db, 678, false), 5);
        QCOMPARE(punchCount(db, 12345, true), 1);
        // One step per punch moved, 1 to 5, then 0, with an empty status when the work ends.
        QCOMPARE(steps, (QList<int>{1, 2, 3, 4, 5, 0}));
        QVERIFY(status.isEmpty());
        // The current person follows the new card, and Uygula is off again after the save.
        QCOMPARE(CurrentPerson::instance().kartNo(), qint64(678));
        QCOMPARE(field("maskkartno")->text(), QStringLiteral("000000000678"));
        QVERIFY(!button(EditButton::Uygula)->isEnabled());
    }

    void duplicateCardRefused()
    {
        qint64 veli;
        {
            Database db = openDb(PDKS_MDB);
            addPerson(db, QStringLiteral("Ali"), 12345);
            veli = addPerson(db, QStringLiteral("Veli"), 500);
            addPunches(db, 500, 2);
        }
        CurrentPerson::instance().set(veli, 500);
        openWindow();
        field("txtadsoyad")->setText(QStringLiteral("Veli Can"));
        // The card of another person; the save is refused before anything is written.
        field("maskkartno")->setText(QStringLiteral("12345"));
        ModalAnswerer answer{QMessageBox::Ok};
        button(EditButton::Uygula)->click();
        QCOMPARE(answer.text(),
                 QStringLiteral("Verdiğiniz kart numarası başka bir personelde kayıtlı "
                                "görünüyor.\nBaşka bir numara verip tekrar deneyiniz."));
        QCOMPARE(answer.title(), QStringLiteral("Çift kayıt"));
        // The name, the card and the punches stay as they were, and the window keeps the add state
        // with the focus on the card.
        QCOMPARE(person(veli)->adSoyad, QStringLiteral("Veli"));
        QCOMPARE(person(veli)->kartNo, qint64(500));
        Database db = openDb(PDKS_MDB);
        QCOMPARE(punchCount(db, 500, false), 2);
        QCOMPARE(states(), buttons("00111"));
        QCOMPARE(win->focusWidget(), field("maskkartno"));
    }

    void databaseErrorKeepsThePerson_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        // No title of its own: the program's name.
        QTest::newRow("broken write") << false << "Bilinmeyen bir hata oluştu hata numarası: 3000"
                                      << "Z8";
        QTest::newRow("read-only folder")
            << true << "PDKS.MDB veritabanı açılamadı: dosyaya erişim izni yok."
            << "Erişim yok";
    }
    void databaseErrorKeepsThePerson()
    {
        QFETCH(bool, readOnly);
        QFETCH(QString, text);
        QFETCH(QString, title);
        qint64 ali;
        {
            Database db = openDb(PDKS_MDB);
            ali = addPerson(db, QStringLiteral("Ali"), 12345);
            // Five punches on the person's card.
            addPunches(db, 12345, 5);
            // The person is rewritten, then the third of the punches moved fails.
            if (!readOnly)
                breakWrites(db, QStringLiteral("HAREKETT"), 2);
        }
        CurrentPerson::instance().set(ali, 12345);
        openWindow();
        field("txtadsoyad")->setText(QStringLiteral("Ali Can"));
        type(field("maskkartno"), QStringLiteral("678"));
        {
            // The read-only folder lasts only for this scope, so the reads after it can open the
            // database again.
            std::optional<ReadOnlyFolder> ro;
            if (readOnly) {
                ro.emplace(dir->path());
                // Some machines ignore read-only folders; then the row is skipped.
                if (!ro->effective())
                    QSKIP("this machine cannot make a folder read-only");
            }
            QueuedAnswers answers{QMessageBox::Ok};
            button(EditButton::Uygula)->click();
            // Exactly one message is shown, with the expected text and title.
            QCOMPARE(answers.texts(), QStringList{text});
            QCOMPARE(answers.titles(), QStringList{title});
        }
        // The person and every punch are as before the save, even though the person's row was
        // written before the failing punch.
        QCOMPARE(person(ali)->adSoyad, QStringLiteral("Ali"));
        QCOMPARE(person(ali)->kartNo, qint64(12345));
        Database db = openDb(PDKS_MDB);
        QCOMPARE(punchCount(db, 12345, false), 5);
        QCOMPARE(punchCount(db, 678, false), 0);
        // What was typed stays, to be saved again.
        QCOMPARE(field("txtadsoyad")->text(), QStringLiteral("Ali Can"));
    }

    void deleteThroughWindow()
    {
        QList<qint64> keys;
        {
            Database db = openDb(PDKS_MDB);
            for (const char *n : {"Ayla", "Burak", "Cem", "Deniz", "Ece"})
                keys << addPerson(db, QString::fromLatin1(n), keys.size() + 100);
            addExcuses(db, keys[2], 3);
            addPunches(db, 102, 4);
        }
        CurrentPerson::instance().set(keys[2], 102);
        openWindow();

        {
            // Answered No, the person stays undeleted and the window keeps the editing state.
            ModalAnswerer no{QMessageBox::No};
            button(EditButton::Sil)->click();
            QCOMPARE(no.text(), QStringLiteral("Seçili kaydı silmek istediğinizden emin misiniz?"));
            QCOMPARE(states(), buttons("11111"));
            QVERIFY(!person(keys[2])->silindi);
        }
        ModalAnswerer yes{QMessageBox::Yes};
        button(EditButton::Sil)->click();
        // Yes marks the person deleted, leaves no live excuse, and the four punches are counted as
        // deleted under a null card.
        QVERIFY(person(keys[2])->silindi);
        {
            Database db = openDb(PDKS_MDB);
            QCOMPARE(liveExcuses(db, keys[2]), 0);
            QCOMPARE(punchCount(db, QVariant(), true), 4);
        }
        // The list drops the deleted person and loads the one above it, which also becomes the
        // current person.
        QCOMPARE(list()->count(), 4);
        QCOMPARE(itemKey(list()), keys[1]); // the one above is loaded
        QCOMPARE(field("txtadsoyad")->text(), QStringLiteral("Burak"));
        QCOMPARE(CurrentPerson::instance().dosyaNo(), keys[1]);

        // Deleting the first loads the new first.
        CurrentPerson::instance().set(keys[0], 100);
        ModalAnswerer yes2{QMessageBox::Yes};
        button(EditButton::Sil)->click();
        QCOMPARE(field("txtadsoyad")->text(), QStringLiteral("Burak"));
        QCOMPARE(list()->count(), 3);
    }

    void deleteTheOnlyPerson()
    {
        qint64 ali;
        {
            Database db = openDb(PDKS_MDB);
            ali = addPerson(db, QStringLiteral("Ali"), 1);
        }
        CurrentPerson::instance().set(ali, 1);
        openWindow();
        ModalAnswerer yes{QMessageBox::Yes};
        button(EditButton::Sil)->click();
        // With nobody left the window goes back to browsing, while the selector still holds the
        // deleted key.
        QCOMPARE(list()->count(), 0);
        QCOMPARE(states(), buttons("10011"));
        QCOMPARE(CurrentPerson::instance().dosyaNo(), ali); // stays until a new choice
    }

    void selectorAndListFollowEachOther()
    {
        QList<qint64> keys;
        {
            Database db = openDb(PDKS_MDB);
            for (const char *n : {"Ayla", "Burak", "Cem"})
                keys << addPerson(db, QString::fromLatin1(n), keys.size() + 1);
        }
        CurrentPerson::instance().set(keys[0], 1);
        openWindow();
        type(field("txtadsoyad"), QStringLiteral("değişti"));

        // The selector moves: unsaved edits go without a question.
        ModalAnswerer none{QMessageBox::Cancel, 300};
        CurrentPerson::instance().set(keys[1], 2);
        QCOMPARE(field("txtadsoyad")->text(), QStringLiteral("Burak"));
        QCOMPARE(itemKey(list()), keys[1]);
        QTest::qWait(350);
        QCOMPARE(none.answered(), 0);
        // The unsaved name change was dropped, not stored.
        QCOMPARE(person(keys[0])->adSoyad, QStringLiteral("Ayla"));

        // A click in the list moves the current person, once.
        QSignalSpy changed(&CurrentPerson::instance(), &CurrentPerson::changed);
        QListWidgetItem *cem = list()->item(2);
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          list()->visualItemRect(cem).center());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(CurrentPerson::instance().dosyaNo(), keys[2]);
        QCOMPARE(CurrentPerson::instance().kartNo(), qint64(3));
        QCOMPARE(field("txtadsoyad")->text(), QStringLiteral("Cem"));

        // F2 opens the person search; the person chosen there is loaded here.
        QTimer::singleShot(50, this, [] {
            auto *search = qobject_cast<frmF2arama *>(QApplication::activeModalWidget());
            QVERIFY(search);
            search->personel->setCurrentRow(0);
            search->choose();
        });
        QTest::keyClick(field("txtadsoyad"), Qt::Key_F2);
        QCOMPARE(CurrentPerson::instance().dosyaNo(), keys[0]);
        QCOMPARE(field("txtadsoyad")->text(), QStringLiteral("Ayla"));

        // The filter refills the list.
        PersonListFilter::instance().setFilter(PersonFilter::Left);
        QCOMPARE(list()->count(), 0);
        PersonListFilter::instance().setFilter(PersonFilter::All);
        QCOMPARE(list()->count(), 3);
    }

    void savedLeaverLeavesTheLists()
    {
        qint64 ali;
        {
            Database db = openDb(PDKS_MDB);
            ali = addPerson(db, QStringLiteral("Ali"), 1);
            addPerson(db, QStringLiteral("Veli"), 2);
        }
        CurrentPerson::instance().set(ali, 1);
        openWindow();
        // With the list filtered to working persons, a saved leaving date removes the person from
        // the list, selects no row and returns the window to browsing.
        field("maskcikis")->setText(QStringLiteral("01.03.2026"));
        button(EditButton::Uygula)->click();
        QCOMPARE(person(ali)->istenCikisTarihi, QDate(2026, 3, 1));
        QCOMPARE(list()->count(), 1);
        QCOMPARE(list()->currentRow(), -1);
        QCOMPARE(states(), buttons("10011"));
    }

    void tamamSavesAndCloses()
    {
        qint64 ali;
        {
            Database db = openDb(PDKS_MDB);
            ali = addPerson(db, QStringLiteral("Ali"), 1);
            addPerson(db, QStringLiteral("Veli"), 2);
        }
        openWindow();
        startNewPerson(QStringLiteral("Zeynep"), QStringLiteral("77"));
        // Tamam saves the new person as key 3, makes them current and closes; QTRY because the
        // close is deferred.
        button(EditButton::Tamam)->click();
        QTRY_VERIFY(!win);
        QCOMPARE(person(3)->adSoyad, QStringLiteral("Zeynep"));
        QCOMPARE(CurrentPerson::instance().dosyaNo(), qint64(3));

        // Browsing: Tamam closes and writes nothing.
        CurrentPerson::instance().set(0, 0);
        openWindow();
        button(EditButton::Tamam)->click();
        QTRY_VERIFY(!win);
        Q_UNUSED(ali);
    }

    void cikisAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("closed");
        // Yes saves and closes, No closes without saving, Cancel keeps the window open.
        QTest::newRow("yes") << int(QMessageBox::Yes) << "Ali Can" << true;
        QTest::newRow("no") << int(QMessageBox::No) << "Ali" << true;
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << "Ali" << false;
    }

    void cikisAsks()
    {
        QFETCH(int, answer);
        qint64 ali;
        {
            Database db = openDb(PDKS_MDB);
            ali = addPerson(db, QStringLiteral("Ali"), 1);
        }
        CurrentPerson::instance().set(ali, 1);
        openWindow();
        field("txtadsoyad")->setText(QStringLiteral("Ali Can"));
        ModalAnswerer a{QMessageBox::StandardButton(answer)};
        button(EditButton::Cikis)->click();
        QCOMPARE(a.text(),
                 QStringLiteral("Çıkmadan önce değişiklikleri kaydetmek istiyor musunuz?"));
        QFETCH(bool, closed);
        QTRY_COMPARE(win.isNull(), closed);
        QTEST(person(ali)->adSoyad, "stored");
        // After Cancel the window shows the browsing buttons.
        if (!closed)
            QCOMPARE(states(), buttons("10011"));
    }

    void photo()
    {
        QDir(dir->path()).mkpath(QStringLiteral("Resim"));
        const QString png = dir->file(QStringLiteral("Resim/ali.bmp"));
        // A 20 by 30 picture, with its size checked on the label below.
        QImage img(20, 30, QImage::Format_RGB32);
        img.fill(Qt::red);
        QVERIFY(img.save(png));
        // A file with a picture's extension whose content is plain text.
        const QString notPicture = dir->file(QStringLiteral("Resim/not.jpg"));
        QFile f(notPicture);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
        f.close();

        qint64 ali, veli;
        {
            Database db = openDb(PDKS_MDB);
            ali = addPerson(db, QStringLiteral("Ali"), 1);
            veli = addPerson(db, QStringLiteral("Veli"), 2);
            db.execute(QStringLiteral("UPDATE PERSONELT SET RESIMDOSYASI=? WHERE DOSYANO=?"),
                       {png, ali});
            // The second person points at a file that is never created.
            db.execute(QStringLiteral("UPDATE PERSONELT SET RESIMDOSYASI=? WHERE DOSYANO=?"),
                       {dir->file(QStringLiteral("Resim/yok.jpg")), veli});
        }
        CurrentPerson::instance().set(ali, 1);
        openWindow();
        auto *box = field<QLabel>("picResim");
        QCOMPARE(box->pixmap().size(), QSize(20, 30));

        // A missing file loads as no photo, and the next save stores none.
        CurrentPerson::instance().set(veli, 2);
        QVERIFY(box->pixmap().isNull());
        button(EditButton::Tamam)->click();
        QTRY_VERIFY(!win);
        QCOMPARE(person(veli)->resimDosyasi, QString(""));

        // A file that is not a picture is refused; a picture is taken and stored.
        openWindow();
        box = field<QLabel>("picResim");
        {
            // The file is refused with a message and the label stays empty.
            FileAnswerer pick(notPicture);
            ModalAnswerer told{QMessageBox::Ok};
            field<QPushButton>("cmdResimEkle")->click();
            QCOMPARE(told.text(), QStringLiteral("Seçilen dosya bir resim değil."));
            QVERIFY(box->pixmap().isNull());
        }
        {
            // A real picture is shown and counts as a change.
            FileAnswerer pick(png);
            field<QPushButton>("cmdResimEkle")->click();
            QCOMPARE(box->pixmap().size(), QSize(20, 30));
            QVERIFY(button(EditButton::Uygula)->isEnabled());
        }
        {
            // An empty path cancels the dialog, which leaves the photo.
            FileAnswerer cancel{QString()};
            field<QPushButton>("cmdResimEkle")->click();
            QCOMPARE(box->pixmap().size(), QSize(20, 30)); // a cancel keeps the photo
        }
        button(EditButton::Uygula)->click();
        // The path is stored in its absolute form; removing the photo and saving stores an empty
        // path.
        QCOMPARE(person(veli)->resimDosyasi, QFileInfo(png).absoluteFilePath());
        field<QPushButton>("cmdResimKaldir")->click();
        QVERIFY(box->pixmap().isNull());
        button(EditButton::Uygula)->click();
        QCOMPARE(person(veli)->resimDosyasi, QString(""));
    }

    void keys()
    {
        openWindow();
        button(EditButton::Ekle)->click();
        QTabWidget *tabs = win->tabs();
        // F3 on the first tab stays put.
        QTest::keyClick(field("txtadsoyad"), Qt::Key_F3);
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), field("txtadsoyad"));
        // Up from the name goes back to the group combo, and Return there comes back to the name.
        QTest::keyClick(field("txtadsoyad"), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), field<QComboBox>("cmbGrup"));
        QTest::keyClick(field<QComboBox>("cmbGrup"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), field("txtadsoyad"));
        // F4 moves to the next tab and focuses its first box; three more presses reach tab 3.
        QTest::keyClick(field("txtadsoyad"), Qt::Key_F4);
        QCOMPARE(tabs->currentIndex(), 1);
        QCOMPARE(QApplication::focusWidget(), field("txtSSK"));
        QTest::keyClick(field("txtSSK"), Qt::Key_F4);
        QTest::keyClick(field("txtSerino"), Qt::Key_F4);
        QTest::keyClick(field("txtKimlikil"), Qt::Key_F4);
        QCOMPARE(tabs->currentIndex(), 3);
        QCOMPARE(QApplication::focusWidget(), field("txtKimlikil"));
        QTest::keyClick(field("txtKimlikil"), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), field("txtOncekisoyadi"));

        // Enter in the list or on a button goes back to the name on the first tab.
        list()->setFocus();
        QTest::keyClick(list(), Qt::Key_Return);
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), field("txtadsoyad"));
        tabs->setCurrentIndex(2);
        button(EditButton::Tamam)->setFocus();
        QTest::keyClick(button(EditButton::Tamam), Qt::Key_Return);
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), field("txtadsoyad"));
        QVERIFY(win); // Enter did not press the button
    }
};

PDKS_TEST_MAIN(tst_frmpersonelbilgileri)
#include "tst_frmpersonelbilgileri.moc"
