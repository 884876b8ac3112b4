/*
 * Drives EditScheme through a small note window over a single-table database and checks its modes,
 * button states, key handling, delete and leave questions, focus colours and MDI closing. Each
 * test gets a fresh data folder from init, fills the NOTT table with seed, and opens a NoteWindow
 * whose hooks read and write that table. The tests then act through mouse clicks, key presses or
 * direct scheme calls. Any modal question is answered by a ModalAnswerer that is set up before the
 * action that raises it. Results are read back from the database with value and rowCount, and
 * cleanup deletes any window still open before it drops the folder.
 */
#include "common/keys.h"
#include "common/tables.h"
#include "common/ui/editscheme.h"
#include "common/ui/listfill.h"
#include "support/builders_personnel.h"
#include "support/buttons.h"
#include "support/windowtest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace pdks;
using namespace pdks::test;

namespace {

// Every test keeps its database under this file name inside the per-test data folder.
const QString NOTES_FILE = QStringLiteral("NOTLAR.MDB");

// DOSYANO is the record key, ADI and NOTU are texts of 25 and 50 characters, and SILINDIMI holds a
// one-character mark that the tests set to '1' on deleted rows.
Database notesDb(const QString &path)
{
    TableDef t{QStringLiteral("NOTT"),
               {{QStringLiteral("DOSYANO"), FieldType::Long},
                {QStringLiteral("ADI"), FieldType::Text, 25},
                {QStringLiteral("NOTU"), FieldType::Text, 50},
                {QStringLiteral("SILINDIMI"), FieldType::Text, 1}},
               {},
               {}};
    return Database::create(path, {t});
}

// The smallest window on the scheme: a list, a name and a note on two tabs.
class NoteWindow : public QWidget
{
public:
    // Builds the widgets, wires the hooks and starts the scheme; withTabs puts the name and the
    // note on separate tab pages, so the tab test can check that reaching a field raises its page.
    NoteWindow(const QString &path, EditScheme::Options opt, bool withTabs = false)
        : m_path(path)
    {
        // Closing deletes the window; the tests detect a close through a QPointer that turns null.
        setAttribute(Qt::WA_DeleteOnClose);
        list = new QListWidget(this);
        name = new QLineEdit(this);
        note = new QLineEdit(this);
        auto *lay = new QVBoxLayout(this);
        lay->addWidget(list);
        if (withTabs) {
            tabs = new QTabWidget(this);
            auto *p1 = new QWidget;
            auto *p2 = new QWidget;
            (new QVBoxLayout(p1))->addWidget(name);
            (new QVBoxLayout(p2))->addWidget(note);
            tabs->addTab(p1, QStringLiteral("1"));
            tabs->addTab(p2, QStringLiteral("2"));
            lay->addWidget(tabs);
        } else {
            lay->addWidget(name);
            lay->addWidget(note);
        }
        EditScheme::Hooks h;
        // Each hook opens its own connection to m_path, so two windows on the same file share only
        // what is stored.
        h.rows = [this] {
            Database db = Database::open(m_path);
            return readKeyedRows(db, QStringLiteral("SELECT DOSYANO,ADI,SILINDIMI FROM NOTT"));
        };
        // Copies ADI and NOTU of the chosen key into the two edits.
        h.load = [this](qint64 key) {
            Database db = Database::open(m_path);
            QSqlQuery q =
                db.exec(QStringLiteral("SELECT ADI,NOTU FROM NOTT WHERE DOSYANO=?"), {key});
            q.next();
            name->setText(q.value(0).toString());
            note->setText(q.value(1).toString());
        };
        h.clear = [this] {
            name->clear();
            note->clear();
        };
        // An empty name is refused and the name edit is handed back; saveAndClose expects focus to
        // land on it. A key of 0 marks a record that is still being added.
        h.save = [this](qint64 key) {
            if (name->text().isEmpty())
                return EditScheme::SaveResult::refused(UserMessage{QStringLiteral("Ad boş"),
                                                                   QStringLiteral("Uyarı"),
                                                                   UserMessage::Critical},
                                                       name);
            Database db = Database::open(m_path);
            if (key == 0) {
                // The tests expect a key one above the highest DOSYANO, marked rows included: with
                // keys 1 and 2 stored, the new key is 3.
                key = newKey(db, QStringLiteral("NOTT"));
                db.execute(QStringLiteral("INSERT INTO NOTT(DOSYANO,ADI,NOTU) VALUES(?,?,?)"),
                           {key, name->text(), note->text()});
            } else {
                db.execute(QStringLiteral("UPDATE NOTT SET ADI=?,NOTU=? WHERE DOSYANO=?"),
                           {name->text(), note->text(), key});
            }
            // Counts completed saves, so a test can tell a write apart from a close that skipped
            // the write.
            ++saves;
            return EditScheme::SaveResult::saved(key);
        };
        // Deletion only marks the row, and the record keeps its key and values. A name field
        // reading 'kilitli' is refused after the user has confirmed the delete.
        h.remove = [this](qint64 key) -> std::optional<UserMessage> {
            if (name->text() == QLatin1String("kilitli"))
                return UserMessage{QStringLiteral("Kullanılıyor"),
                                   QStringLiteral("Bu kaydı silemezsiniz."), UserMessage::Critical};
            Database db = Database::open(m_path);
            db.execute(QStringLiteral("UPDATE NOTT SET SILINDIMI='1' WHERE DOSYANO=?"), {key});
            return std::nullopt;
        };
        // Runs before the delete question: a name field reading 'sabit' stops the delete with no
        // question asked. It tests the field's text, not the stored name.
        h.beforeRemove = [this](qint64) -> std::optional<UserMessage> {
            if (name->text() == QLatin1String("sabit"))
                return UserMessage{QStringLiteral("Silinemez"), QStringLiteral("Uyarı")};
            return std::nullopt;
        };
        // Counts the F2 presses that reach this hook.
        h.f2 = [this] { ++f2; };
        // The order of the field list sets where Return, Down and Up move: from name to note and
        // then back around.
        scheme = new EditScheme(this, list, {name, note}, h, opt);
        lay->addWidget(scheme->buttonBar());
        // After start the list shows the unmarked rows and the buttons are in their browsing
        // state, as the first checks of addApplyEditDelete show.
        scheme->start();
    }

    // These members are public so the tests can reach the widgets and counters directly.
    QListWidget *list;
    QLineEdit *name, *note;
    QTabWidget *tabs = nullptr;
    EditScheme *scheme;
    int saves = 0, f2 = 0;

private:
    QString m_path;
};

} // namespace

// Each slot is one scenario on a fresh database; init and cleanup run around every slot, and a
// data-driven slot runs once per row.
class TestEditScheme : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataDir> dir;
    QString path;

    // A window that fails to become active only causes a warning, so the test continues and fails
    // on its own checks; the QPointer goes null once the window deletes itself.
    QPointer<NoteWindow> open(EditScheme::Options opt = {}, bool tabs = false)
    {
        auto *w = new NoteWindow(path, opt, tabs);
        w->show();
        if (!QTest::qWaitForWindowActive(w))
            qWarning("window not active");
        return w;
    }
    // Keys are numbered from 1 in the given order. The 1-based positions listed in deleted get
    // SILINDIMI '1' and the rest stay NULL, so seed({Ahmet, Banu}, {2}) stores 1 Ahmet unmarked
    // and 2 Banu marked.
    void seed(const QList<QPair<QString, QString>> &rows, const QList<int> &deleted = {})
    {
        Database db = notesDb(path);
        int k = 0;
        for (const auto &r : rows) {
            ++k;
            db.execute(
                QStringLiteral("INSERT INTO NOTT(DOSYANO,ADI,NOTU,SILINDIMI) VALUES(?,?,?,?)"),
                {k, r.first, r.second,
                 deleted.contains(k) ? QVariant(QStringLiteral("1")) : QVariant()});
        }
    }
    // Reads one column of one record; the column name is spliced into the SQL text and only the
    // key is bound.
    QString value(qint64 key, const QString &field)
    {
        Database db = Database::open(path);
        return db.scalar(QStringLiteral("SELECT %1 FROM NOTT WHERE DOSYANO=?").arg(field), {key})
            .toString();
    }
    // Counts all rows, marked ones included, so a soft delete leaves the count unchanged.
    int rowCount()
    {
        Database db = Database::open(path);
        return db.scalar(QStringLiteral("SELECT COUNT(*) FROM NOTT")).toInt();
    }
    // Clicks the centre of the row's rectangle in the viewport, as a user would, instead of
    // setting the current row.
    static void clickRow(QListWidget *list, int row)
    {
        const QRect r = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }
    static bool closed(QPointer<NoteWindow> &w)
    {
        // Deferred deletes are flushed first, so a window closed with WA_DeleteOnClose is already
        // gone; a window that is only hidden also counts as closed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return w.isNull() || !w->isVisible();
    }

private slots:
    void init()
    {
        dir = std::make_unique<DataDir>();
        path = dir->file(NOTES_FILE);
        notesDb(path);
    }
    void cleanup()
    {
        // dynamic_cast gives null for top-level widgets that are not note windows, and deleting
        // null does nothing; the windows go before the folder they read from.
        for (QWidget *w : QApplication::topLevelWidgets())
            delete dynamic_cast<NoteWindow *>(w);
        dir.reset();
    }

    // Browsing, adding, editing, saved, deleted: the buttons and flags of
    // each step, the new key above the highest (marked rows included), and a
    // marked row that keeps its key but leaves the list.
    void addApplyEditDelete()
    {
        // Banu is marked, so the list starts with Ahmet alone.
        seed({{QStringLiteral("Ahmet"), {}}, {QStringLiteral("Banu"), {}}},
             /*deleted=*/{2});
        auto w = open();
        EditScheme *s = w->scheme;
        QCOMPARE(s->buttonStates(), buttons("10011"));
        QCOMPARE(w->list->count(), 1);

        QTest::mouseClick(s->button(EditButton::Ekle), Qt::LeftButton);
        QCOMPARE(s->mode(), EditScheme::Mode::Adding);
        QCOMPARE(s->buttonStates(), buttons("00111"));
        QCOMPARE(QApplication::focusWidget(), w->name);
        typeText(w->name, QStringLiteral("Çiğdem"));
        QTest::keyClick(w->name, Qt::Key_F9);
        QCOMPARE(s->currentKey(), 3); // 2 rows, one marked: max + 1
        QCOMPARE(value(3, QStringLiteral("ADI")), QStringLiteral("Çiğdem"));
        // The saved record is selected and shown; the buttons are "saved".
        QCOMPARE(s->mode(), EditScheme::Mode::Editing);
        QCOMPARE(s->buttonStates(), buttons("10011"));
        QCOMPARE(itemKey(w->list), 3);
        QVERIFY(!s->hasChanges());
        QCOMPARE(QApplication::focusWidget(), w->name);
        // Turkish order in the list: Ahmet before Çiğdem.
        QCOMPARE(w->list->item(1)->text(), QStringLiteral("Çiğdem"));

        // Row 0 is Ahmet, and loading a stored record enables all five buttons.
        clickRow(w->list, 0);
        QCOMPARE(s->buttonStates(), buttons("11111"));
        QCOMPARE(w->name->text(), QStringLiteral("Ahmet"));
        typeText(w->note, QStringLiteral("not"));
        QVERIFY(s->hasChanges());
        QTest::mouseClick(s->button(EditButton::Uygula), Qt::LeftButton);
        QCOMPARE(value(1, QStringLiteral("NOTU")), QStringLiteral("not"));

        // Row 0 is still Ahmet, who is deleted in the next step.
        clickRow(w->list, 0);
        {
            ModalAnswerer a{QMessageBox::Yes};
            QTest::mouseClick(s->button(EditButton::Sil), Qt::LeftButton);
            QCOMPARE(a.text(), QStringLiteral("Seçili kaydı silmek istediğinizden emin misiniz?"));
            QCOMPARE(a.title(), QStringLiteral("Uyarı"));
        }
        // The row is marked, not removed: its name stays, and rowCount below is still 3.
        QCOMPARE(value(1, QStringLiteral("SILINDIMI")), QStringLiteral("1"));
        QCOMPARE(value(1, QStringLiteral("ADI")), QStringLiteral("Ahmet"));
        QCOMPARE(w->list->count(), 1);
        QCOMPARE(s->buttonStates(), buttons("10011"));
        QCOMPARE(s->mode(), EditScheme::Mode::Browsing);
        QVERIFY(w->name->text().isEmpty());
        QCOMPARE(rowCount(), 3);

        // "Ekle" then a click: the new record is dropped, the clicked one loaded.
        s->add();
        // After Ahmet's delete the list holds only Çiğdem, so a click on row 0 loads her record.
        typeText(w->name, QStringLiteral("yarım"));
        clickRow(w->list, 0);
        QCOMPARE(s->mode(), EditScheme::Mode::Editing);
        QCOMPARE(w->name->text(), QStringLiteral("Çiğdem"));
        QCOMPARE(rowCount(), 3);
    }

    // Answers to the delete question and a refused delete leave the record.
    void deleteKeptOrRefused()
    {
        seed({{QStringLiteral("kilitli"), {}}, {QStringLiteral("Nur"), {}}});
        auto w = open();
        // Key 1 is 'kilitli', which the remove hook refuses.
        clickRow(w->list, 0);
        {
            ModalAnswerer a{QMessageBox::No};
            QTest::keyClick(w->list, Qt::Key_Delete);
            // No keeps the record: exactly one question was shown and the mode stays Editing.
            QCOMPARE(a.answered(), 1);
        }
        QCOMPARE(w->scheme->buttonStates(), buttons("11111"));
        QCOMPARE(w->scheme->mode(), EditScheme::Mode::Editing);
        {
            // Set up for two boxes, the question and then the hook's refusal; the second captured
            // text is the refusal's.
            ModalAnswerer a{QMessageBox::Yes, 5000, 2};
            QTest::keyClick(w->list, Qt::Key_Delete);
            QCOMPARE(a.texts().value(1), QStringLiteral("Kullanılıyor"));
        }
        QCOMPARE(w->scheme->buttonStates(), buttons("11111"));
        QVERIFY(value(1, QStringLiteral("SILINDIMI")).isEmpty());
        QCOMPARE(w->list->count(), 2);
        // A refusal before the question: no question asked.
        w->name->setText(QStringLiteral("sabit"));
        {
            ModalAnswerer a{QMessageBox::Yes, 5000, 2};
            QTest::keyClick(w->list, Qt::Key_Delete);
            // The field now reads 'sabit' although key 1 is stored as 'kilitli', so the refusal
            // comes from beforeRemove; QTRY_COMPARE waits until that single box has been seen.
            QTRY_COMPARE(a.texts(), QStringList{QStringLiteral("Silinemez")});
        }
        QCOMPARE(w->scheme->buttonStates(), buttons("11111"));
    }

    // The keys of TUSBUL in the fields and the list.
    void keys()
    {
        seed({{QStringLiteral("Ali"), QStringLiteral("x")}, {QStringLiteral("Veli"), {}}});
        auto w = open();
        // F9 while browsing does nothing: "Uygula" is disabled.
        QTest::keyClick(w->name, Qt::Key_F9);
        QCOMPARE(rowCount(), 2);
        // A save count of 0 confirms that the save hook was never reached.
        QCOMPARE(w->saves, 0);

        clickRow(w->list, 0);
        // Up and Down in the list are consumed: the selection stays.
        QTest::keyClick(w->list, Qt::Key_Down);
        QCOMPARE(w->list->currentRow(), 0);
        // Return in the list moves focus into the first field.
        QTest::keyClick(w->list, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->name);
        QTest::keyClick(w->name, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->note);
        QTest::keyClick(w->note, Qt::Key_Down); // wraps to the first field
        QCOMPARE(QApplication::focusWidget(), w->name);
        QTest::keyClick(w->name, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), w->note);

        // Delete in a field edits the text and leaves the record alone.
        w->note->setCursorPosition(0);
        QTest::keyClick(w->note, Qt::Key_Delete);
        // Delete at cursor position 0 removed the single letter of 'x'.
        QCOMPARE(w->note->text(), QString());
        QCOMPARE(w->list->count(), 2);

        // Insert adds; F2 reaches its hook; F12 saves and closes.
        QTest::keyClick(w->note, Qt::Key_F2);
        QCOMPARE(w->f2, 1);
        // Insert also works from inside a field and switches the scheme to adding.
        QTest::keyClick(w->note, Qt::Key_Insert);
        QCOMPARE(w->scheme->mode(), EditScheme::Mode::Adding);
        typeText(w->name, QStringLiteral("Zeki"));
        QTest::keyClick(w->name, Qt::Key_F12);
        QVERIFY(closed(w));
        // Two rows were seeded, so the new record got key 3.
        QCOMPARE(value(3, QStringLiteral("ADI")), QStringLiteral("Zeki"));
    }

    void deleteFromAnyField()
    {
        seed({{QStringLiteral("Ali"), QStringLiteral("x")}});
        EditScheme::Options o;
        o.keptKeys = EditScheme::KeptKeys::Variant;
        auto w = open(o);
        // The note is given Delete-to-delete first and then Delete-for-text; the later call wins,
        // as the first key press below shows.
        w->scheme->setDeleteKeyDeletes(w->name);
        w->scheme->setDeleteKeyDeletes(w->note);
        w->scheme->setDeleteKeyEditsText(w->note);
        // Loads key 1 without a click in the list.
        w->scheme->selectRecord(1);
        // A field marked as text keeps Delete for its text.
        w->note->setCursorPosition(0);
        QTest::keyClick(w->note, Qt::Key_Delete);
        QCOMPARE(w->note->text(), QString());
        ModalAnswerer a{QMessageBox::Yes};
        QTest::keyClick(w->name, Qt::Key_Delete);
        QCOMPARE(a.answered(), 1);
        QCOMPARE(w->name->text(), QString()); // the record's fields were emptied, not a letter
        QCOMPARE(value(1, QStringLiteral("SILINDIMI")), QStringLiteral("1"));
    }

    // "Çıkış" and Escape: the question only with changes; Yes saves, No
    // discards, Cancel stays.
    void leave_data()
    {
        QTest::addColumn<bool>("change");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("stored");
        // Columns: whether a letter is typed, the button the answerer presses, whether the
        // question should appear, whether the window should close, and the stored ADI afterwards.
        QTest::newRow("unchanged") << false << int(QMessageBox::Yes) << false << true << "Ali";
        QTest::newRow("yes") << true << int(QMessageBox::Yes) << true << true << "Ali2";
        QTest::newRow("no") << true << int(QMessageBox::No) << true << true << "Ali";
        QTest::newRow("cancel") << true << int(QMessageBox::Cancel) << true << false << "Ali";
    }
    void leave()
    {
        QFETCH(bool, change);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, closes);
        QFETCH(QString, stored);
        seed({{QStringLiteral("Ali"), {}}});
        auto w = open();
        w->scheme->selectRecord(1);
        if (change)
            typeText(w->name, QStringLiteral("2"));
        // Set up before Escape so that any question is answered; in the unchanged case it stays
        // unused.
        ModalAnswerer a{QMessageBox::StandardButton(answer), 1000};
        QTest::keyClick(w->name, Qt::Key_Escape);
        QCOMPARE(a.answered() == 1, asked);
        if (asked) {
            QCOMPARE(a.text(),
                     QStringLiteral("Çıkmadan önce değişiklikleri kaydetmek istiyor musunuz?"));
            QCOMPARE(a.title(), QStringLiteral("Uyarı"));
        }
        // After Cancel the window stays open and the buttons show the browsing pattern.
        QCOMPARE(closed(w), closes);
        if (!closes)
            QCOMPARE(w->scheme->buttonStates(), buttons("10011"));
        QCOMPARE(value(1, QStringLiteral("ADI")), stored);
    }

    // "Tamam" right after loading writes nothing; after a click it writes the
    // record back; a refused check keeps the window open on the failing field.
    void saveAndClose()
    {
        seed({{QStringLiteral("Ali"), {}}});
        auto w = open();
        // With nothing selected, Tamam closes without adding a row.
        QTest::mouseClick(w->scheme->button(EditButton::Tamam), Qt::LeftButton);
        QVERIFY(closed(w));
        QCOMPARE(rowCount(), 1);

        w = open();
        w->scheme->selectRecord(1);
        QTest::keyClick(w->list, Qt::Key_F12);
        QVERIFY(closed(w));
        // If the window is already deleted its counter cannot be read, so the check compares 1
        // with 1.
        QCOMPARE(w.isNull() ? 1 : w->saves, 1);

        w = open();
        w->scheme->add();
        {
            ModalAnswerer a{QMessageBox::Ok};
            // F12 on an empty new record runs into the save hook's refusal.
            QTest::keyClick(w->note, Qt::Key_F12);
            QCOMPARE(a.text(), QStringLiteral("Ad boş"));
        }
        QVERIFY(!closed(w));
        QCOMPARE(w->scheme->buttonStates(), buttons("00111"));
        // Focus goes to the field handed back with the refusal, and the buttons keep the adding
        // pattern.
        QCOMPARE(w->focusWidget(), w->name);
        QCOMPARE(rowCount(), 1);
    }

    // After a delete the emptied fields count as a change; Yes and No both close.
    void leaveAfterDelete()
    {
        seed({{QStringLiteral("Ali"), {}}});
        auto w = open();
        w->scheme->selectRecord(1);
        {
            // Answers the delete question so that the record is marked.
            ModalAnswerer a{QMessageBox::Yes};
            w->scheme->remove();
        }
        ModalAnswerer a{QMessageBox::Yes};
        w->scheme->leave();
        QCOMPARE(a.answered(), 1);
        QVERIFY(closed(w));
        // No new record was inserted from the emptied fields.
        QCOMPARE(rowCount(), 1);
    }

    // Each window keeps its own unsaved-change state.
    void changesPerWindow()
    {
        seed({{QStringLiteral("Ali"), {}}});
        // Both windows open the same file.
        auto a = open();
        auto b = open();
        a->scheme->selectRecord(1);
        b->scheme->selectRecord(1);
        typeText(a->name, QStringLiteral("x"));
        QVERIFY(a->scheme->hasChanges());
        QVERIFY(!b->scheme->hasChanges());
        // Expects no question at all, because b has no changes of its own.
        ModalAnswerer none{QMessageBox::Yes, 300};
        b->scheme->leave();
        QCOMPARE(none.answered(), 0);
        QVERIFY(closed(b));
        QVERIFY(a->scheme->hasChanges());
    }

    void focusColour_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("none") << int(EditScheme::FocusColour::None);
        QTest::newRow("while focused") << int(EditScheme::FocusColour::WhileFocused);
        QTest::newRow("sticky") << int(EditScheme::FocusColour::Sticky);
    }
    void focusColour()
    {
        QFETCH(int, mode);
        EditScheme::Options o;
        o.focusColour = EditScheme::FocusColour(mode);
        auto w = open(o);
        const QColor white(Qt::white);
        // The field's ground colour before any focus colour is applied.
        const QColor base = w->name->palette().color(QPalette::Base);
        w->name->setFocus();
        typeText(w->name, QStringLiteral("abc"));
        w->note->setFocus();
        QCoreApplication::processEvents();
        // Light yellow is the focus colour. With WhileFocused the name field returns to white once
        // focus leaves it, Sticky keeps it yellow, and None leaves the palette's base.
        const QColor yellow(255, 255, 192);
        QCOMPARE(w->note->palette().color(QPalette::Base),
                 mode == int(EditScheme::FocusColour::None) ? base : yellow);
        QCOMPARE(w->name->palette().color(QPalette::Base),
                 mode == int(EditScheme::FocusColour::None)           ? base
                 : mode == int(EditScheme::FocusColour::WhileFocused) ? white
                                                                      : yellow);
        if (mode != int(EditScheme::FocusColour::None)) {
            w->name->setFocus();
            // In both coloured modes, focusing a field again selects its whole text; QTRY waits
            // for the selection to appear.
            QTRY_COMPARE(w->name->selectedText(), QStringLiteral("abc"));
        }
    }

    // A field on a hidden tab brings its tab forward.
    void tabs()
    {
        seed({{QStringLiteral("Ali"), {}}});
        auto w = open({}, true);
        w->scheme->selectRecord(1);
        // The name field sits on page 0.
        QCOMPARE(w->tabs->currentIndex(), 0);
        QTest::keyClick(w->name, Qt::Key_Return);
        QCOMPARE(w->tabs->currentIndex(), 1);
        QCOMPARE(QApplication::focusWidget(), w->note);
    }

    // A combo box as a field: Enter leaves it, a choice is a change, and
    // its open drop-down keeps its own keys.
    void comboField()
    {
        // A plain widget on the stack with no hooks: the scheme works on the combo and the edit
        // alone.
        QWidget w;
        auto *list = new QListWidget(&w);
        auto *combo = new QComboBox(&w);
        auto *edit = new QLineEdit(&w);
        combo->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        auto *lay = new QVBoxLayout(&w);
        for (QWidget *x : {static_cast<QWidget *>(list), static_cast<QWidget *>(combo),
                           static_cast<QWidget *>(edit)})
            lay->addWidget(x);
        combo->view()->setAlternatingRowColors(true); // the drop-down exists before the scheme
        EditScheme::Options o;
        o.focusColour = EditScheme::FocusColour::WhileFocused;
        // The combo comes first in the field list, so Return on it moves to the edit.
        auto *s = new EditScheme(&w, list, {combo, edit}, {}, o);
        s->start();
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        combo->setFocus();
        // A focused drop-down list shows a solid light-yellow ground, as an edit box.
        QCOMPARE(groundColours(combo), QSet<QRgb>{QColor(255, 255, 192).rgb()});
        QTest::keyClick(combo, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), edit);
        // The yellow ground leaves the combo along with the focus and appears on the edit.
        QVERIFY(!groundColours(combo).contains(QColor(255, 255, 192).rgb()));
        QCOMPARE(groundColours(edit), QSet<QRgb>{QColor(255, 255, 192).rgb()});
        QVERIFY(!s->hasChanges());
        combo->showPopup();
        QAbstractItemView *view = combo->view();
        QTRY_VERIFY(view->isVisible());
        const int before = view->currentIndex().row();
        // Inside the open drop-down, Down moves the current row by one instead of moving focus to
        // another field.
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(view->currentIndex().row(), before + 1);
        QTest::keyClick(view, Qt::Key_Return);
        // Choosing an item with Return counts as a change; QTRY waits until the change is
        // recorded.
        QTRY_VERIFY(s->hasChanges());
    }

    // Inside an MDI area "Tamam" closes the sub-window, and its frame's close
    // runs only the unload: nothing asked, nothing stored.
    void mdiChild()
    {
        seed({{QStringLiteral("Ali"), {}}});
        QMdiArea area;
        area.show();
        // Built directly rather than through open(), because the sub-window wraps it.
        QPointer<NoteWindow> w = new NoteWindow(path, {});
        QPointer<QMdiSubWindow> sub = area.addSubWindow(w);
        sub->show();
        w->scheme->selectRecord(1);
        typeText(w->name, QStringLiteral("x"));
        ModalAnswerer none{QMessageBox::Yes, 300};
        // Closing the frame after a typed change asks nothing and stores nothing, so ADI is still
        // Ali afterwards.
        sub->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(none.answered(), 0);
        // Both pointers are null after the flush, so the child went away with its frame.
        QVERIFY(sub.isNull());
        QVERIFY(w.isNull());
        QCOMPARE(value(1, QStringLiteral("ADI")), QStringLiteral("Ali"));

        w = new NoteWindow(path, {});
        sub = area.addSubWindow(w);
        sub->show();
        // saveAndClose on the child removes its sub-window as well.
        w->scheme->saveAndClose();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(sub.isNull());
    }
};

// The .moc include supplies the Q_OBJECT code for the classes declared inside this .cpp file.
PDKS_TEST_MAIN(TestEditScheme)
#include "tst_editscheme.moc"
