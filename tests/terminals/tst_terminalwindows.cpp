/*
 * Tests the terminal definition window and the serial line parameter window, along with the model
 * list, presets and parameter checks they rely on. init gives each test a fresh DataDir and
 * creates the databases; cleanup deletes any of the two windows still open and then drops the
 * folder. Helpers open a new Database per call, add terminals through Terminals::write and flush
 * deferred deletes so a closed window's QPointer reads null. Tests drive the windows with clicks
 * and keys, answer modal boxes with ModalAnswerer, and compare window state with the rows in
 * TERMINALT and ILETISIMPARAMETRELERIT.
 */
#include "common/dbfiles.h"
#include "common/settings.h"
#include "common/tables.h"
#include "common/ui/editscheme.h"
#include "support/builders_personnel.h"
#include "support/testenv.h"
#include "support/windowtest.h"
#include "terminals/lineparams.h"
#include "terminals/terminaldefs.h"
#include "terminals/ui/frmTerminal.h"
#include "terminals/ui/frmTerminalIletisimParametreleri.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace pdks;
using namespace pdks::test;

// dir is held by pointer so init can create a fresh data folder for each test and cleanup can
// remove it.
class tst_terminalwindows : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataDir> dir;

    static Database db() { return openDb(PDKS_MDB); }
    // Returns the single value of a query, with optional bound values for its placeholders.
    static QVariant value(const QString &sql, const QVariantList &binds = {})
    {
        Database d = db();
        return d.scalar(sql, binds);
    }
    // Returns the key Terminals::write hands back; deleteRules shows keys keep counting past a
    // deleted row.
    static qint64 addTerminal(const QString &name, const QString &model, bool deleted = false)
    {
        Database d = db();
        const qint64 key =
            Terminals::write(d, {0, name, QStringLiteral("7"), QStringLiteral("C:\\T"), model});
        if (deleted)
            Terminals::markDeleted(d, key);
        return key;
    }
    // Window deletion arrives as DeferredDelete events; sending them here lets the QPointer go
    // null without waiting in the event loop.
    static bool closed(const QPointer<QWidget> &w)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return w.isNull();
    }
    // Picks the first entry starting with name; a failed QVERIFY leaves only this helper, so the
    // calling test goes on.
    static void selectName(QListWidget *list, const QString &name)
    {
        const QList<QListWidgetItem *> items = list->findItems(name, Qt::MatchStartsWith);
        QVERIFY(!items.isEmpty());
        list->setCurrentItem(items.first());
    }
    static ButtonStates buttons(EditScheme *s) { return s->buttonStates(); }
    // A window that does not become active only logs a warning; it is returned either way.
    template <typename W> static W *shown(W *w)
    {
        if (!QTest::qWaitForWindowActive(w))
            qWarning("window not active");
        return w;
    }

private slots:
    void init()
    {
        dir = std::make_unique<DataDir>();
        createMissingDatabases();
    }
    // Leftover windows are deleted before the data folder goes.
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<frmTerminal *>(w) ||
                qobject_cast<frmTerminalIletisimParametreleri *>(w))
                delete w;
        dir.reset();
    }

    // ---- terminal definitions ----

    void modelsAndPresets()
    {
        // Nineteen models; later tests rely on row 15 being "Fingerprint 4" and row 18 "Parite
        // 6016".
        QCOMPARE(Terminals::MODELS.size(), 19);
        QCOMPARE(Terminals::MODELS.first(), QStringLiteral("Unitech MR-350"));
        QCOMPARE(Terminals::MODELS.at(11), QStringLiteral("MikroHENDESE 5 Hane Multiport"));
        QCOMPARE(Terminals::MODELS.at(3), QStringLiteral("MikroHendese"));
        QCOMPARE(Terminals::MODELS.last(), QStringLiteral("Parite 6016"));
        QCOMPARE(Terminals::presetFolder(QStringLiteral("Fingerprint 4")),
                 QStringLiteral("C:\\Program Files\\ZKSoftware\\Att"));
        QCOMPARE(Terminals::presetFolder(QStringLiteral("MikroHENDESE 5 Hane Multiport")),
                 QStringLiteral("C:\\Program Files\\VuduvazaDozar\\MultiPort"));
        QCOMPARE(Terminals::presetFolder(QStringLiteral("Parite 6016")),
                 QStringLiteral("C:\\Program Files\\PARITE\\PT6016"));
        // Names are compared exactly.
        QVERIFY(Terminals::presetFolder(QStringLiteral("MikroHendese 5 Hane Multiport")).isEmpty());
        QVERIFY(Terminals::presetFolder(QStringLiteral("fingerprint 4")).isEmpty());
    }

    void openedUnchanged()
    {
        addTerminal(QStringLiteral("Kapı"), QStringLiteral("BKS-4700"));
        // The guard lets closed() see the window deleted; w is not used after the close.
        QPointer<QWidget> guard;
        frmTerminal *w = shown(frmTerminal::showView());
        guard = w;
        QCOMPARE(w->listTerminalModeli->count(), 19);
        QCOMPARE(w->listTerminalModeli->currentRow(), 0);
        QCOMPARE(w->Terminallist->count(), 1);
        QVERIFY(!w->txtTerminaladi->isEnabled());
        QVERIFY(!w->listTerminalModeli->isEnabled());
        QCOMPARE(buttons(w->scheme), (ButtonStates{true, false, false, true, true}));
        QVERIFY(!w->scheme->hasChanges());
        // Enter in the list before a record is loaded does nothing.
        w->Terminallist->setFocus();
        QTest::keyClick(w->Terminallist, Qt::Key_Return);
        QVERIFY(!w->txtTerminalno->hasFocus());
        // Nothing changed: "Çıkış" closes without a question.
        ModalAnswerer none{QMessageBox::Cancel, 300};
        QTest::mouseClick(w->scheme->button(EditButton::Cikis), Qt::LeftButton);
        QTest::qWait(50);
        QCOMPARE(none.answered(), 0);
        QVERIFY(closed(guard));
    }

    void modelNamesReadWhole()
    {
        frmTerminal *w = shown(frmTerminal::showView());
        QListWidget *list = w->listTerminalModeli;
        // Each model's pixel width must fit the list's visible width, so no name is clipped;
        // QVERIFY2 names the one that does not.
        const int room = list->viewport()->width();
        for (const QString &model : Terminals::MODELS)
            QVERIFY2(list->fontMetrics().horizontalAdvance(model) < room, qPrintable(model));
    }

    void addWithPresetAndApply()
    {
        frmTerminal *w = shown(frmTerminal::showView());
        QTest::mouseClick(w->scheme->button(EditButton::Ekle), Qt::LeftButton);
        // QTRY because focus reaches the name box only after events are processed.
        QTRY_VERIFY(w->txtTerminaladi->hasFocus());
        QVERIFY(w->txtTerminalno->isEnabled());
        typeText(w->txtTerminaladi, QStringLiteral("Parmak İzi Girişi"));
        w->txtTerminalno->setText(QStringLiteral("12"));
        // Choosing a model while adding fills the folder from its preset.
        w->listTerminalModeli->setCurrentRow(15); // "Fingerprint 4"
        QCOMPARE(w->txtIletisimYolu->text(), QStringLiteral("C:\\Program Files\\ZKSoftware\\Att"));
        QTest::mouseClick(w->scheme->button(EditButton::Uygula), Qt::LeftButton);

        Database d = db();
        // Key 1 is the first terminal written in the fresh database.
        const std::optional<Terminal> t = Terminals::read(d, 1);
        QVERIFY(t);
        QCOMPARE(t->adi, QStringLiteral("Parmak İzi Girişi"));
        QCOMPARE(t->no, QStringLiteral("12"));
        QCOMPARE(t->model, QStringLiteral("Fingerprint 4"));
        QCOMPARE(t->yol, QStringLiteral("C:\\Program Files\\ZKSoftware\\Att"));
        QCOMPARE(w->Terminallist->count(), 1);
        QVERIFY(!w->scheme->isNewRecord());

        // The saved record is loaded again; a preset is not put in while editing.
        selectName(w->Terminallist, QStringLiteral("Parmak"));
        // A freshly loaded record has nothing to apply until a box changes.
        QVERIFY(!w->scheme->button(EditButton::Uygula)->isEnabled());
        w->txtIletisimYolu->setText(QStringLiteral("/srv/pdks/zk"));
        QVERIFY(w->scheme->button(EditButton::Uygula)->isEnabled());
        w->listTerminalModeli->setCurrentRow(18); // "Parite 6016", which has a preset
        QCOMPARE(w->txtIletisimYolu->text(), QStringLiteral("/srv/pdks/zk"));
        // F9 in a box saves the record, as the query below shows.
        QTest::keyClick(w->txtTerminaladi, Qt::Key_F9);
        QCOMPARE(
            value(QStringLiteral("SELECT ILETISIMDOSYAYOLU||'|'||TERMINALMODELI FROM TERMINALT "
                                 "WHERE TERMINALDOSYANO=1"))
                .toString(),
            QStringLiteral("/srv/pdks/zk|Parite 6016"));
        // Still one row: the edit updated the record instead of adding one.
        QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM TERMINALT")).toInt(), 1);
    }

    void emptyNameRefused()
    {
        frmTerminal *w = shown(frmTerminal::showView());
        QTest::mouseClick(w->scheme->button(EditButton::Ekle), Qt::LeftButton);
        w->txtIletisimYolu->setText(QStringLiteral("C:\\X"));
        {
            ModalAnswerer ok{QMessageBox::Ok};
            QTest::mouseClick(w->scheme->button(EditButton::Uygula), Qt::LeftButton);
            QCOMPARE(ok.text(), QStringLiteral("Terminal adını boş geçemezsiniz."));
            QCOMPARE(ok.title(), QStringLiteral("Uyarı"));
        }
        // The buttons stay in the adding state after the refusal.
        QCOMPARE(buttons(w->scheme), (ButtonStates{false, false, true, true, true}));
        QTRY_COMPARE(w->focusWidget(), w->txtTerminaladi);
        QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM TERMINALT")).toInt(), 0);
        // An empty folder is allowed: a name alone saves.
        w->txtIletisimYolu->clear();
        typeText(w->txtTerminaladi, QStringLiteral("A"));
        QTest::mouseClick(w->scheme->button(EditButton::Uygula), Qt::LeftButton);
        // COALESCE turns NULL into "-", so the empty result shows the folder was stored as an
        // empty string, not NULL.
        QCOMPARE(value(QStringLiteral("SELECT COALESCE(ILETISIMDOSYAYOLU,'-') FROM TERMINALT"))
                     .toString(),
                 QString());
        // Names and numbers longer than their fields cannot be typed.
        QTest::keyClicks(w->txtTerminalno, QStringLiteral("123456789012345"));
        // Of the fifteen digits typed, the box keeps ten.
        QCOMPARE(w->txtTerminalno->text().size(), 10);
    }

    // A stored model missing from the list selects its last row without counting as a change;
    // saving then writes "Parite 6016".
    void unknownModelShowsLast()
    {
        const qint64 key = addTerminal(QStringLiteral("Eski"), QStringLiteral("Bilinmeyen Model"));
        frmTerminal *w = shown(frmTerminal::showView());
        selectName(w->Terminallist, QStringLiteral("Eski"));
        QCOMPARE(w->listTerminalModeli->currentItem()->text(), QStringLiteral("Parite 6016"));
        QVERIFY(!w->scheme->hasChanges());
        w->txtTerminalno->setText(QStringLiteral("8"));
        QTest::keyClick(w->txtTerminalno, Qt::Key_F9);
        QCOMPARE(value(QStringLiteral("SELECT TERMINALMODELI FROM TERMINALT WHERE "
                                      "TERMINALDOSYANO=?"),
                       {key})
                     .toString(),
                 QStringLiteral("Parite 6016"));
    }

    void deleteRules()
    {
        const qint64 used = addTerminal(QStringLiteral("Kullanılan"), QStringLiteral("BKS-4700"));
        const qint64 free = addTerminal(QStringLiteral("Boşta"), QStringLiteral("BKS-4700"));
        {
            Database d = db();
            // Ali has no SILINDIMI value and uses the first terminal; Veli, marked '1', uses the
            // second.
            d.execute(QStringLiteral("INSERT INTO PERSONELT (DOSYANO,ADSOYAD,TERMINAL) VALUES "
                                     "(1,'Ali',?)"),
                      {used});
            d.execute(QStringLiteral("INSERT INTO PERSONELT (DOSYANO,ADSOYAD,TERMINAL,SILINDIMI) "
                                     "VALUES (2,'Veli',?,'1')"),
                      {free});
        }
        frmTerminal *w = shown(frmTerminal::showView());
        selectName(w->Terminallist, QStringLiteral("Kullanılan"));
        {
            // Two boxes come: the confirmation, then the refusal because a person uses the
            // terminal.
            ModalAnswerer yes{QMessageBox::Yes, 5000, 2};
            QTest::mouseClick(w->scheme->button(EditButton::Sil), Qt::LeftButton);
            QTRY_COMPARE(yes.answered(), 2);
            QCOMPARE(yes.texts().at(0),
                     QStringLiteral("Seçili kaydı silmek istediğinizden emin misiniz?"));
            QCOMPARE(yes.texts().at(1),
                     QStringLiteral("Silmeye çalıştığınız kayıt personel dosyasında "
                                    "kullanılıyor.\nBu kaydı silemezsiniz..."));
            QCOMPARE(yes.title(), QStringLiteral("Bu kaydı silemezsiniz."));
        }
        // The used terminal keeps a NULL SILINDIMI: nothing was marked deleted.
        QVERIFY(
            value(QStringLiteral("SELECT SILINDIMI FROM TERMINALT WHERE TERMINALDOSYANO=?"), {used})
                .isNull());

        // Named only by a deleted person: deleted, the row stays with its key.
        selectName(w->Terminallist, QStringLiteral("Boşta"));
        {
            ModalAnswerer yes{QMessageBox::Yes};
            QTest::mouseClick(w->scheme->button(EditButton::Sil), Qt::LeftButton);
        }
        // The row stays and is marked '1'; the list then holds only the other terminal.
        QCOMPARE(
            value(QStringLiteral("SELECT SILINDIMI FROM TERMINALT WHERE TERMINALDOSYANO=?"), {free})
                .toString(),
            QStringLiteral("1"));
        QCOMPARE(w->Terminallist->count(), 1);
        QVERIFY(!w->txtTerminaladi->isEnabled());
        // The next terminal does not reuse the deleted one's key.
        QCOMPARE(addTerminal(QStringLiteral("Yeni"), QStringLiteral("Acroprint")), free + 1);
    }

    // Return in the list moves to the number box; Down and Return move forward through number,
    // name and folder and wrap round, Up moves back.
    void keysCycle()
    {
        addTerminal(QStringLiteral("T"), QStringLiteral("Acroprint"));
        frmTerminal *w = shown(frmTerminal::showView());
        selectName(w->Terminallist, QStringLiteral("T"));
        w->Terminallist->setFocus();
        QTest::keyClick(w->Terminallist, Qt::Key_Return);
        QVERIFY(w->txtTerminalno->hasFocus());
        QTest::keyClick(w->txtTerminalno, Qt::Key_Down);
        QVERIFY(w->txtTerminaladi->hasFocus());
        QTest::keyClick(w->txtTerminaladi, Qt::Key_Return);
        QVERIFY(w->txtIletisimYolu->hasFocus());
        QTest::keyClick(w->txtIletisimYolu, Qt::Key_Down);
        QVERIFY(w->txtTerminalno->hasFocus());
        QTest::keyClick(w->txtTerminalno, Qt::Key_Up);
        QVERIFY(w->txtIletisimYolu->hasFocus());
        // The focused box is painted with EditScheme::focusColour.
        QCOMPARE(w->txtIletisimYolu->palette().color(QPalette::Base), EditScheme::focusColour);
    }

    // ---- serial line parameters ----

    void lineParametersLogic()
    {
        LineParameters p;
        // settingsText joins speed, parity, data bits and stop bits; the defaults give
        // "19200,E,8,1".
        QCOMPARE(p.settingsText(), QStringLiteral("19200,E,8,1"));
        p.STOPBITS = 1.5;
        p.PARITY = QStringLiteral("N");
        p.HIZ = 9600;
        QCOMPARE(p.settingsText(), QStringLiteral("9600,N,8,1.5"));
        QCOMPARE(p.terminals(), QList<int>{0});
        p.ILKTERMINALNUMARASI = 3;
        // The range counts only once the last number is above 0: first 3 with last 5 gives 3, 4,
        // 5.
        QCOMPARE(p.terminals(), QList<int>{0}); // a last number of 0: the single terminal
        p.SONTERMINALNUMARASI = 5;
        QCOMPARE(p.terminals(), (QList<int>{3, 4, 5}));
    }

    void lineChecks_data()
    {
        QTest::addColumn<qint64>("delay");
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("last");
        QTest::addColumn<QString>("message"); // empty: accepted
        // The rows probe the limits: delay 1 to 65535, terminal numbers 0 to 32767, last not below
        // first unless last is 0.
        QTest::newRow("defaults") << qint64(100) << qint64(0) << qint64(0) << QString();
        QTest::newRow("range") << qint64(1) << qint64(2) << qint64(9) << QString();
        QTest::newRow("first above 0, last 0")
            << qint64(100) << qint64(4) << qint64(0) << QString();
        QTest::newRow("delay 65535") << qint64(65535) << qint64(0) << qint64(0) << QString();
        QTest::newRow("delay 65536")
            << qint64(65536) << qint64(0) << qint64(0)
            << QStringLiteral("En fazla 65535 mili saniye girebilirsiniz.");
        QTest::newRow("delay 0") << qint64(0) << qint64(0) << qint64(0)
                                 << QStringLiteral("Yavaşlatma en az 1 mili saniye olmalıdır.");
        QTest::newRow("last below first")
            << qint64(100) << qint64(5) << qint64(3)
            << QStringLiteral("Son terminal numarası ilk terminal numarasından küçük olamaz.");
        QTest::newRow("terminal 32768") << qint64(100) << qint64(0) << qint64(32768)
                                        << QStringLiteral("Terminal numarası 0 ile 32767 "
                                                          "arasında olmalıdır.");
        QTest::newRow("negative terminal") << qint64(100) << qint64(-1) << qint64(0)
                                           << QStringLiteral("Terminal numarası 0 ile 32767 "
                                                             "arasında olmalıdır.");
    }

    void lineChecks()
    {
        QFETCH(qint64, delay);
        QFETCH(qint64, first);
        QFETCH(qint64, last);
        QFETCH(QString, message);
        LineParameters p;
        p.YAVASLATMA = delay;
        p.ILKTERMINALNUMARASI = first;
        p.SONTERMINALNUMARASI = last;
        // The check and the write agree: writeLineParameters throws UserError where a message is
        // expected and then stores no row.
        const std::optional<Refusal<LineField>> m = checkLineParameters(p);
        QCOMPARE(m ? m->message.text : QString(), message);
        Database d = db();
        bool refused = false;
        try {
            writeLineParameters(d, p);
        } catch (const UserError &) {
            refused = true;
        }
        QCOMPARE(refused, !message.isEmpty());
        QCOMPARE(d.scalar(QStringLiteral("SELECT COUNT(*) FROM ILETISIMPARAMETRELERIT")).toInt(),
                 refused ? 0 : 1);
        // 14400 is refused whatever the row, and the refusal points at LineField::Choices.
        p.HIZ = 14400;
        const std::optional<Refusal<LineField>> speed = checkLineParameters(p);
        QVERIFY(speed); // a speed the line does not offer
        QCOMPARE(speed->field, LineField::Choices);
    }

    void defaultsAndFirstSave()
    {
        frmTerminalIletisimParametreleri *w = shown(frmTerminalIletisimParametreleri::showView());
        QCOMPARE(w->cmbPort->currentText(), QStringLiteral("COM 1"));
        QCOMPARE(w->cmbHiz->currentText(), QStringLiteral("19200"));
        QCOMPARE(w->cmbDataBits->currentText(), QStringLiteral("8"));
        QCOMPARE(w->cmbParity->currentText(), QStringLiteral("Even"));
        QCOMPARE(w->cmbStopBits->currentText(), QStringLiteral("1"));
        QCOMPARE(w->cmbModel->currentText(), QStringLiteral("Promag TR-510"));
        QCOMPARE(w->maskYavaslatma->text(), QStringLiteral("100"));
        QCOMPARE(w->txtAygit->text(), QStringLiteral("/dev/ttyS0"));
        // Index 1 is "USTR", as the saved MODEL confirms.
        w->cmbModel->setCurrentIndex(1);
        w->maskIlkTerminalNumarasi->setText(QStringLiteral("1"));
        w->maskSonTerminalNumarasi->setText(QStringLiteral("3"));
        QPointer<QWidget> guard(w);
        QTest::mouseClick(w->cmdKaydet, Qt::LeftButton);
        // cmdKaydet saves and closes in one step.
        QVERIFY(closed(guard));

        Database d = db();
        QCOMPARE(d.scalar(QStringLiteral("SELECT COUNT(*) FROM ILETISIMPARAMETRELERIT")).toInt(),
                 1);
        const std::optional<LineParameters> p = readLineParameters(d);
        QVERIFY(p);
        QCOMPARE(p->COMPORT, 1);
        QCOMPARE(p->HIZ, 19200);
        QCOMPARE(p->DATABITS, 8);
        QCOMPARE(p->PARITY, QStringLiteral("E"));
        QCOMPARE(p->STOPBITS, 1.0);
        QCOMPARE(p->MODEL, QStringLiteral("USTR"));
        QCOMPARE(p->YAVASLATMA, 100);
        QCOMPARE(p->ILKTERMINALNUMARASI, 1);
        QCOMPARE(p->SONTERMINALNUMARASI, 3);

        // A second save rewrites the one row.
        w = shown(frmTerminalIletisimParametreleri::showView());
        QCOMPARE(w->cmbModel->currentText(), QStringLiteral("USTR"));
        w->cmbModel->setCurrentIndex(0);
        // Index 2 is port 3, whose device box shows /dev/ttyS2 just as port 1 shows /dev/ttyS0.
        w->cmbPort->setCurrentIndex(2);
        // Parity index 0 and stop bits index 1 give "N" and 1.5 in the stored settings text.
        w->cmbParity->setCurrentIndex(0);
        w->cmbStopBits->setCurrentIndex(1);
        QCOMPARE(w->txtAygit->text(), QStringLiteral("/dev/ttyS2"));
        w->txtAygit->clear();
        QTest::keyClicks(w->txtAygit, QStringLiteral("/dev/ttyUSB0"));
        // save() returns true when the values are accepted and stored.
        QVERIFY(w->save());
        QCOMPARE(d.scalar(QStringLiteral("SELECT COUNT(*) FROM ILETISIMPARAMETRELERIT")).toInt(),
                 1);
        const LineParameters q = *readLineParameters(d);
        QCOMPARE(q.MODEL, QStringLiteral("Promag TR-510"));
        QCOMPARE(q.settingsText(), QStringLiteral("19200,N,8,1.5"));
        QCOMPARE(q.COMPORT, 3);
        // The device is kept per port: the new name goes to port 3 and port 1 keeps /dev/ttyS0.
        QCOMPARE(Settings::serialDevice(3), QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(Settings::serialDevice(1), QStringLiteral("/dev/ttyS0"));
        // Puts port 3's device back to the name the window showed before.
        Settings::setSerialDevice(3, QStringLiteral("/dev/ttyS2"));
    }

    // Stored values the boxes do not offer show the first choice: speed 14400 as 19200, port 9 as
    // "COM 1"; parity "N" shows as "Yok" and the delay 250 is kept.
    void storedValueNotOffered()
    {
        {
            Database d = db();
            d.execute(QStringLiteral("INSERT INTO ILETISIMPARAMETRELERIT (COMPORT,HIZ,DATABITS,"
                                     "PARITY,STOPBITS,MODEL,YAVASLATMA) VALUES "
                                     "(9,14400,8,'N',2,'USTR',250)"));
        }
        frmTerminalIletisimParametreleri *w = shown(frmTerminalIletisimParametreleri::showView());
        QCOMPARE(w->cmbHiz->currentText(), QStringLiteral("19200"));
        QCOMPARE(w->cmbPort->currentText(), QStringLiteral("COM 1"));
        QCOMPARE(w->cmbParity->currentText(), QStringLiteral("Yok"));
        QCOMPARE(w->maskYavaslatma->text(), QStringLiteral("250"));
        QVERIFY(w->save());
        Database d = db();
        // Saving writes the shown 19200 over the stored 14400.
        QCOMPARE(d.scalar(QStringLiteral("SELECT HIZ FROM ILETISIMPARAMETRELERIT")).toInt(), 19200);
    }

    // A table made before the terminal range: the fields are added with 0.
    void olderTableUpgraded()
    {
        {
            Database d = db();
            d.execute(QStringLiteral("DROP TABLE ILETISIMPARAMETRELERIT"));
            d.execute(QStringLiteral("CREATE TABLE ILETISIMPARAMETRELERIT (COMPORT INTEGER, HIZ "
                                     "INTEGER, DATABITS INTEGER, PARITY TEXT, STOPBITS REAL, "
                                     "MODEL TEXT, YAVASLATMA INTEGER)"));
            d.execute(QStringLiteral("INSERT INTO ILETISIMPARAMETRELERIT VALUES "
                                     "(2,9600,7,'E',1,'Promag TR-510',300)"));
        }
        {
            // Opening the file leaves the table to its reader.
            Database d = db();
            QVERIFY(!d.hasField(QStringLiteral("ILETISIMPARAMETRELERIT"),
                                QStringLiteral("SONTERMINALNUMARASI")));
        }
        frmTerminalIletisimParametreleri *w = shown(frmTerminalIletisimParametreleri::showView());
        // The window's read adds both fields and shows 0; the query below confirms 0,0 is stored.
        QCOMPARE(w->maskIlkTerminalNumarasi->text(), QStringLiteral("0"));
        QCOMPARE(w->maskSonTerminalNumarasi->text(), QStringLiteral("0"));
        QCOMPARE(w->cmbPort->currentText(), QStringLiteral("COM 2"));
        QCOMPARE(w->cmbDataBits->currentText(), QStringLiteral("7"));
        Database d = db();
        QCOMPARE(d.scalar(QStringLiteral("SELECT ILKTERMINALNUMARASI||','||SONTERMINALNUMARASI "
                                         "FROM ILETISIMPARAMETRELERIT"))
                     .toString(),
                 QStringLiteral("0,0"));
    }

    void badInputInBoxes()
    {
        frmTerminalIletisimParametreleri *w = shown(frmTerminalIletisimParametreleri::showView());
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Letters, blanks and signs do not go in; at most six digits do.
        w->maskYavaslatma->clear();
        // Of "a 7-0x0000000" only the digits 7,0,0,0,0,0,0,0 can go in, and the box keeps the
        // first six: "700000".
        QTest::keyClicks(w->maskYavaslatma, QStringLiteral("a 7-0x0000000"));
        QCOMPARE(w->maskYavaslatma->text(), QStringLiteral("700000"));
        {
            // Too long a delay: told when the box loses the focus, which goes back to it.
            w->maskYavaslatma->setFocus();
            ModalAnswerer ok{QMessageBox::Ok};
            // Moving focus to the next box triggers the delay check.
            w->maskIlkTerminalNumarasi->setFocus();
            QTRY_COMPARE(ok.answered(), 1);
            QCOMPARE(ok.text(), QStringLiteral("En fazla 65535 mili saniye girebilirsiniz."));
            QCOMPARE(ok.title(), QStringLiteral("Z8")); // no title of its own: the program's name
        }
        QTRY_COMPARE(w->focusWidget(), w->maskYavaslatma);

        // Empty delay, and a last number below the first: refused at saving, nothing stored.
        w->maskYavaslatma->clear();
        {
            ModalAnswerer ok{QMessageBox::Ok};
            // save() returns false, moves focus to the offending box and stores nothing.
            QVERIFY(!w->save());
            QCOMPARE(ok.text(), QStringLiteral("Yavaşlatma en az 1 mili saniye olmalıdır."));
        }
        QTRY_COMPARE(w->focusWidget(), w->maskYavaslatma);
        w->maskYavaslatma->setText(QStringLiteral("100"));
        w->maskIlkTerminalNumarasi->setText(QStringLiteral("9"));
        w->maskSonTerminalNumarasi->setText(QStringLiteral("2"));
        {
            ModalAnswerer ok{QMessageBox::Ok};
            QVERIFY(!w->save());
            QCOMPARE(
                ok.text(),
                QStringLiteral("Son terminal numarası ilk terminal numarasından küçük olamaz."));
        }
        QTRY_COMPARE(w->focusWidget(), w->maskSonTerminalNumarasi);
        // 999999 is above 32767.
        w->maskSonTerminalNumarasi->setText(QStringLiteral("999999"));
        {
            ModalAnswerer ok{QMessageBox::Ok};
            QVERIFY(!w->save());
            QCOMPARE(ok.text(),
                     QStringLiteral("Terminal numarası 0 ile 32767 arasında olmalıdır."));
        }
        QTRY_COMPARE(w->focusWidget(), w->maskSonTerminalNumarasi);
        w->txtAygit->clear();
        // Two blanks count as an empty device name.
        QTest::keyClicks(w->txtAygit, QStringLiteral("  "));
        w->maskSonTerminalNumarasi->clear(); // an empty box reads 0: a single terminal
        {
            ModalAnswerer ok{QMessageBox::Ok};
            QVERIFY(!w->save());
            QCOMPARE(ok.text(),
                     QStringLiteral("İletişim noktasının aygıt adını boş geçemezsiniz."));
        }
        QTRY_COMPARE(w->focusWidget(), w->txtAygit);
        // No row is stored after all the refusals, nor after "Çıkış".
        Database d = db();
        QCOMPARE(d.scalar(QStringLiteral("SELECT COUNT(*) FROM ILETISIMPARAMETRELERIT")).toInt(),
                 0);
        // "Çıkış" closes without saving.
        QPointer<QWidget> guard(w);
        QTest::mouseClick(w->cmdCikis, Qt::LeftButton);
        QVERIFY(closed(guard));
        QCOMPARE(d.scalar(QStringLiteral("SELECT COUNT(*) FROM ILETISIMPARAMETRELERIT")).toInt(),
                 0);
    }
};

PDKS_TEST_MAIN(tst_terminalwindows)
#include "tst_terminalwindows.moc"
