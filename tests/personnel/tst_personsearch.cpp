/*
 * Tests the person search: the filters and Turkish ordering of personList, prefix matching with
 * Turkish capitals in findByNameStart, and the frmF2arama dialog, used either directly or opened
 * by F2 from a widget through attachPersonSearch. init builds a fresh data directory holding eight
 * persons (one deleted, two with leave dates) and resets the current person and the dialog's
 * static selector and filter source, so one test's settings cannot reach the next. F2 opens the
 * dialog modally and blocks the key press, so whenSearchOpens queues the dialog actions ahead of
 * time, and they run inside that modal loop.
 */
#include "common/dbfiles.h"
#include "common/globals.h"
#include "common/tables.h"
#include "common/ui/listfill.h"
#include "personnel/personsearch.h"
#include "personnel/ui/frmF2arama.h"
#include "support/builders_personnel.h"
#include "support/windowtest.h"

#include <QLineEdit>
#include <QListWidget>

using namespace pdks;
using namespace pdks::test;

namespace {

// Runs `act` on the search window once it is the active modal window.
void whenSearchOpens(std::function<void(frmF2arama *)> act)
{
    // The timer fires inside the modal loop that F2 starts, checking every 10 ms for the search
    // window. On the first hit it stops and deletes itself before acting, so act runs only once.
    auto *t = new QTimer;
    t->setInterval(10);
    QObject::connect(t, &QTimer::timeout, t, [t, act] {
        if (auto *w = qobject_cast<frmF2arama *>(QApplication::activeModalWidget())) {
            t->stop();
            t->deleteLater();
            act(w);
        }
    });
    t->start();
    // If no search window appears within 5 s, the timer is deleted; the single shot belongs to t,
    // so it goes away if t is deleted first.
    QTimer::singleShot(5000, t, [t] { t->deleteLater(); });
}

} // namespace

class TestPersonSearch : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataDir> dir;
    // Maps each name to the key addPerson returned, so selections can be checked by key.
    QMap<QString, qint64> keys;

private slots:
    void init()
    {
        dir = std::make_unique<DataDir>();
        createMissingDatabases();
        Database db = openDb(PDKS_MDB);
        keys.clear();
        // Each row holds the name, the number shown in the registration box (13 gives 0000000013),
        // the card (Çağrı's 103 fills the card box), an ISO leave date and, for Ahu, the deleted
        // flag.
        const QList<PersonRow> persons{
            {QStringLiteral("Ilgaz Işık"), 11, 101, {}},
            {QStringLiteral("İsmail Öztürk"), 12, 102, {}},
            {QStringLiteral("Çağrı Şahin"), 13, 103, {}},
            {QStringLiteral("Cem Uçar"), 14, 104, {}},
            {QStringLiteral("Ahmet Yılmaz"), 15, 105, {}},
            {QStringLiteral("Aslı Ak"), 16, 106, QStringLiteral("2020-01-31")},
            {QStringLiteral("Şule Ünal"), 17, 107, QStringLiteral("2099-12-31")},
            {QStringLiteral("Ahu Sil"), 18, 0, {}, true},
        };
        for (const PersonRow &p : persons)
            keys.insert(p.adSoyad, addPerson(db, p));
        // Clears the current person, which earlier tests set by choosing someone.
        CurrentPerson::instance().set(0, 0);
        // Removes any selector or filter source installed by numberBox or selectorRefuses.
        frmF2arama::setSelector({});
        frmF2arama::setFilterSource({});
    }
    void cleanup() { dir.reset(); }

    // The three filters, always without deleted persons, in Turkish order.
    void filters()
    {
        Database db = openDb(PDKS_MDB);
        auto names = [&](PersonFilter f) {
            QStringList out;
            for (const KeyedRow &r : personList(db, f))
                out << r.name;
            return out;
        };
        QCOMPARE(names(PersonFilter::Working),
                 QStringList(
                     {"Ahmet Yılmaz", "Cem Uçar", "Çağrı Şahin", "Ilgaz Işık", "İsmail Öztürk"}));
        // A leave date in the future is a leave date all the same.
        QCOMPARE(names(PersonFilter::Left), QStringList({"Aslı Ak", "Şule Ünal"}));
        // Eight rows minus the deleted one.
        QCOMPARE(names(PersonFilter::All).size(), 7);
    }

    // The beginning of a name, compared in Turkish capitals.
    void findByName_data()
    {
        // An empty prefix matches the first row. "ıl" and "IL" both reach Ilgaz because ı
        // capitalises to I, "is" reaches İsmail because i capitalises to İ, and "c" does not match
        // Çağrı.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("found");
        QTest::newRow("empty") << ""
                               << "Ahmet Yılmaz";
        QTest::newRow("a") << "a"
                           << "Ahmet Yılmaz";
        QTest::newRow("as") << "as"
                            << "Aslı Ak";
        QTest::newRow("dotless ı") << "ıl"
                                   << "Ilgaz Işık";
        QTest::newRow("capital I") << "IL"
                                   << "Ilgaz Işık";
        QTest::newRow("dotted i") << "is"
                                  << "İsmail Öztürk";
        QTest::newRow("ç") << "çağ"
                           << "Çağrı Şahin";
        QTest::newRow("c") << "c"
                           << "Cem Uçar";
        QTest::newRow("ş") << "şu"
                           << "Şule Ünal";
        QTest::newRow("none") << "x"
                              << "";
    }
    void findByName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, found);
        Database db = openDb(PDKS_MDB);
        const QList<KeyedRow> rows = personList(db, PersonFilter::All);
        // A negative index means no match, which is compared against an empty name.
        const int i = findByNameStart(rows, typed);
        QCOMPARE(i < 0 ? QString() : rows.at(i).name, found);
    }

    // Typing selects as it goes; Enter with nothing selected only searches;
    // Enter on a selection makes the person current.
    void typeAndChoose()
    {
        frmF2arama w(PersonFilter::Working, nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Aranılacak İsmi Yazınız"));
        // Only the five working persons are listed.
        QCOMPARE(w.personel->count(), 5);
        // With nothing typed, Return only searches: the first row is selected and the dialog stays
        // open.
        QTest::keyClick(w.arama, Qt::Key_Return);
        QVERIFY(w.isVisible());
        QCOMPARE(w.personel->currentItem()->text(), QStringLiteral("Ahmet Yılmaz"));
        typeText(w.arama, QStringLiteral("I"));
        QCOMPARE(w.personel->currentItem()->text(), QStringLiteral("Ilgaz Işık"));
        // Backspace clears the "I" so that the "i" starts a new prefix.
        QTest::keyClick(w.arama, Qt::Key_Backspace);
        typeText(w.arama, QStringLiteral("i"));
        QCOMPARE(w.personel->currentItem()->text(), QStringLiteral("İsmail Öztürk"));
        typeText(w.arama, QStringLiteral("x")); // no match: the selection stays
        QCOMPARE(w.personel->currentItem()->text(), QStringLiteral("İsmail Öztürk"));
        // Accepting makes İsmail the current person, with card 102.
        QTest::keyClick(w.arama, Qt::Key_Return);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(SECILIPERSONEL(), keys.value(QStringLiteral("İsmail Öztürk")));
        QCOMPARE(SECILIKARTNO(), 102);
    }

    // Keys of the list: Down moves there from the box; Enter chooses; Escape
    // leaves without a choice.
    void listKeys()
    {
        {
            frmF2arama w(PersonFilter::Left, nullptr);
            w.show();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            typeText(w.arama, QStringLiteral("ş"));
            // Down moves focus from the text box to the list, and Return there chooses the
            // selected row.
            QTest::keyClick(w.arama, Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), w.personel);
            QTest::keyClick(w.personel, Qt::Key_Return);
            QCOMPARE(w.chosen().value().dosyaNo, keys.value(QStringLiteral("Şule Ünal")));
        }
        frmF2arama w(PersonFilter::All, nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        typeText(w.arama, QStringLiteral("c"));
        // Escape rejects with no choice, and the current person is still Şule, chosen in the first
        // dialog.
        QTest::keyClick(w.personel, Qt::Key_Escape);
        QCOMPARE(w.result(), int(QDialog::Rejected));
        QVERIFY(!w.chosen());
        QCOMPARE(SECILIPERSONEL(), keys.value(QStringLiteral("Şule Ünal")));
    }

    // F2 in a number box: the program-wide filter and selector are used, the
    // chosen person's number lands in the box, padded as the box wants it; a
    // box closed with Escape keeps its text.
    void numberBox_data()
    {
        // which picks the box's number kind and digits its padding width; Çağrı's card 103 pads to
        // 12 digits and registration 13 to 10.
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("text");
        QTest::newRow("card, criteria") << int(frmF2arama::Number::KartNo) << 12 << "000000000103";
        QTest::newRow("registration, stored results")
            << int(frmF2arama::Number::SicilNo) << 10 << "0000000013";
    }
    void numberBox()
    {
        QFETCH(int, which);
        QFETCH(int, digits);
        QFETCH(QString, text);
        QList<qint64> selected;
        // With the All filter the dialog lists seven persons, and the selector records each choice
        // and accepts it.
        frmF2arama::setFilterSource([] { return PersonFilter::All; });
        frmF2arama::setSelector([&](const ChosenPerson &p) {
            selected << p.dosyaNo;
            return true;
        });
        QWidget form;
        auto *box = new QLineEdit(&form);
        auto *other = new QLineEdit(&form);
        attachPersonSearch(box, frmF2arama::Number(which), digits);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));

        whenSearchOpens([](frmF2arama *w) {
            QCOMPARE(w->personel->count(), 7);
            typeText(w->arama, QStringLiteral("ç"));
            QTest::keyClick(w->arama, Qt::Key_Return);
        });
        QTest::keyClick(box, Qt::Key_F2);
        QCOMPARE(box->text(), text);
        // Only the box that F2 was pressed in gets the number.
        QCOMPARE(other->text(), QString());
        QCOMPARE(selected, QList<qint64>{keys.value(QStringLiteral("Çağrı Şahin"))});

        // Escape: nothing chosen, nothing written.
        box->setText(QStringLiteral("1"));
        whenSearchOpens([](frmF2arama *w) { QTest::keyClick(w->arama, Qt::Key_Escape); });
        QTest::keyClick(box, Qt::Key_F2);
        QCOMPARE(box->text(), QStringLiteral("1"));
        // Escape leaves the box text as it was and does not call the selector.
        QCOMPARE(selected.size(), 1);
    }

    // A selector that does not list the person keeps the search open; F2 on
    // a widget without a box only changes the current person.
    void selectorRefuses()
    {
        // The first Return meets a selector that returns false, so the dialog stays open; the
        // second Return, once listed is true, accepts it and the selector makes Ahmet current.
        bool listed = false;
        frmF2arama::setSelector([&](const ChosenPerson &p) {
            if (listed)
                CurrentPerson::instance().set(p.dosyaNo, p.kartNo);
            return listed;
        });
        QWidget form;
        auto *list = new QListWidget(&form);
        // A list has no text box, so choosing a person only goes through the selector.
        attachPersonSearch(list);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        bool stayedOpen = false;
        whenSearchOpens([&](frmF2arama *w) {
            typeText(w->arama, QStringLiteral("ah"));
            QCOMPARE(w->personel->currentItem()->text(), QStringLiteral("Ahmet Yılmaz"));
            QTest::keyClick(w->arama, Qt::Key_Return);
            stayedOpen = w->isVisible();
            listed = true;
            QTest::keyClick(w->arama, Qt::Key_Return);
        });
        QTest::keyClick(list, Qt::Key_F2);
        QVERIFY(stayedOpen);
        QCOMPARE(SECILIPERSONEL(), keys.value(QStringLiteral("Ahmet Yılmaz")));
        QCOMPARE(SECILIKARTNO(), 105);
    }
};

PDKS_TEST_MAIN(TestPersonSearch)
#include "tst_personsearch.moc"
