// The group wizard, the calendar grid and the copy window, driven as a user
// drives them, on a real PDKS.MDB.

#include "common/ui/widgets.h"
#include "support/builders_groups.h"
#include "support/builders_personnel.h"
#include "support/windowtest.h"

#include "common/dbfiles.h"
#include "common/tables.h"
#include "shifts/groups.h"
#include "shifts/ui/frmGrup.h"
#include "shifts/ui/frmGrupTakvim.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>

using namespace pdks;
using namespace pdks::test;

namespace {

// Runs a query that returns one value and reads it as a whole number; it is used both for counts
// and for single shift codes.
qint64 count(Database &db, const QString &sql, const QVariantList &binds = {})
{
    return db.scalar(sql, binds).toLongLong();
}

// Selects the entry whose text matches. A missing text fails the test through QVERIFY2, which
// returns only from this helper, so the caller goes on and its later checks fail as well.
void chooseByText(QComboBox *list, const QString &text)
{
    const int i = list->findText(text);
    QVERIFY2(i >= 0, qPrintable(text));
    list->setCurrentIndex(i);
}

} // namespace

class tst_groupwindows : public QObject
{
    Q_OBJECT

private slots:
    void wizardWritesTheCalendar();
    void wizardRefusesGaps();
    void wizardCancelWritesNothing();
    void gridShowsAndEditsDays();
    void gridListByKeyboard();
    void gridDeletesGroups();
    void copyWindow();
};

void tst_groupwindows::wizardWritesTheCalendar()
{
    DataDir dir;
    Database db = openOrCreateDb(PDKS_MDB);
    const qint64 day = addShiftRow(db, QStringLiteral("Gündüz"));
    // A shift flagged as deleted is added, so the test can show that the wizard leaves it out of
    // the day lists.
    addShiftRow(db, QStringLiteral("Silinmiş"), 0, 0, true);
    const qint64 off = addShiftRow(db, QStringLiteral("Tatil"));

    int steps = 0;
    Progress p;
    // Only step is set, and its call count must match what createGroup reports.
    p.step = [&](int, const QString &) { ++steps; };
    // The QPointer turns null when the window deletes itself, which the later QTRY_VERIFY waits
    // for.
    QPointer<frmGrup> w = new frmGrup(p);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->page(), 1);
    // On the first page the back button is disabled.
    QVERIFY(!w->cmdGeri(1)->isEnabled());

    QTest::mouseClick(w->cmdIleri(1), Qt::LeftButton);
    QCOMPARE(w->page(), 2);
    QCOMPARE(w->dayList(0)->count(), 2); // the deleted shift is not offered
    for (int d = 0; d < 7; ++d)
        chooseByText(w->dayList(d), d < 5 ? QStringLiteral("Gündüz") : QStringLiteral("Tatil"));

    // Back to the first page and on again: the choices are kept.
    QTest::mouseClick(w->cmdGeri(2), Qt::LeftButton);
    QCOMPARE(w->page(), 1);
    QTest::mouseClick(w->cmdIleri(1), Qt::LeftButton);
    QCOMPARE(w->dayList(6)->currentText(), QStringLiteral("Tatil"));

    QTest::mouseClick(w->cmdIleri(2), Qt::LeftButton);
    // Page 3 asks for the group name.
    QCOMPARE(w->page(), 3);
    typeText(w->txtGrupadi(), QStringLiteral("Vardiyalı Üretim"));
    // The name is asked again each time the page is entered.
    QTest::mouseClick(w->cmdGeri(3), Qt::LeftButton);
    QTest::mouseClick(w->cmdIleri(2), Qt::LeftButton);
    // Leaving and re-entering page 3 cleared the typed name, so the name is typed again.
    QVERIFY(w->txtGrupadi()->text().isEmpty());
    typeText(w->txtGrupadi(), QStringLiteral("Vardiyalı Üretim"));
    QTest::mouseClick(w->cmdIleri(3), Qt::LeftButton);
    QCOMPARE(w->page(), 4);
    // Page 4 repeats the name and each day's shift for confirmation.
    QCOMPARE(w->lblGrupadi()->text(), QStringLiteral("Vardiyalı Üretim"));
    QCOMPARE(w->dayLabel(0)->text(), QStringLiteral("Gündüz"));
    QCOMPARE(w->dayLabel(6)->text(), QStringLiteral("Tatil"));

    QSignalSpy created(w.data(), &frmGrup::groupCreated);
    // Finishing writes the calendar, emits groupCreated with the new code and closes the window,
    // which deletes it.
    QTest::mouseClick(w->cmdIleri(4), Qt::LeftButton);
    QTRY_VERIFY(w.isNull());
    QCOMPARE(created.size(), 1);
    const qint64 code = created.first().first().toLongLong();
    QCOMPARE(code, 1);
    // The step count is the same as for a direct createGroup call: one per week plus the final
    // one.
    QCOMPARE(steps, CALENDAR_WEEKS + 1);
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM GRUPT WHERE GRUPKODU=? AND GRUPADI=?"),
                   {code, QStringLiteral("Vardiyalı Üretim")}),
             3647);
    const QList<CalendarDay> days = readCalendar(db, code);
    // The wizard takes no date, so the calendar is made for the current year.
    QCOMPARE(days.first().date, calendarStartDate(QDate::currentDate().year()));
    QCOMPARE(days.first().shift.item, shiftItemText(QStringLiteral("Gündüz"), day));
    // The last day of a calendar that starts on a Monday and runs whole weeks is a Sunday, so it
    // carries the off shift.
    QCOMPARE(days.last().shift.code, off);
}

void tst_groupwindows::wizardRefusesGaps()
{
    DataDir dir;
    Database db = openOrCreateDb(PDKS_MDB);
    addShiftRow(db, QStringLiteral("Gündüz"));
    QPointer<frmGrup> w = new frmGrup;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->activateWindow();
    // The window is made active, since the focus checks below depend on it.
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::mouseClick(w->cmdIleri(1), Qt::LeftButton);
    // Wednesday, index 2, and Friday, index 4, are left empty.
    for (int d = 0; d < 7; ++d)
        if (d != 2 && d != 4)
            chooseByText(w->dayList(d), QStringLiteral("Gündüz"));
    {
        // ModalAnswerer answers the message box opened by the click with Ok and records its text
        // and title for the checks.
        ModalAnswerer ok{QMessageBox::Ok};
        QTest::mouseClick(w->cmdIleri(2), Qt::LeftButton);
        QCOMPARE(ok.text(), EMPTY_DAY_TEXT);
        QCOMPARE(ok.title(), QStringLiteral("Uyarı"));
    }
    QCOMPARE(w->page(), 2);
    // Focus goes to the first empty day in week order.
    QCOMPARE(w->focusWidget(), w->dayList(2)); // Wednesday before Friday
    chooseByText(w->dayList(2), QStringLiteral("Gündüz"));
    chooseByText(w->dayList(4), QStringLiteral("Gündüz"));
    QTest::mouseClick(w->cmdIleri(2), Qt::LeftButton);
    QCOMPARE(w->page(), 3);
    {
        ModalAnswerer ok{QMessageBox::Ok};
        QTest::mouseClick(w->cmdIleri(3), Qt::LeftButton);
        // An empty name is refused on page 3.
        QCOMPARE(ok.text(), EMPTY_GROUP_NAME_TEXT);
    }
    QCOMPARE(w->page(), 3);
    QCOMPARE(w->focusWidget(), w->txtGrupadi());
    // Neither refusal wrote a calendar row.
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM GRUPT")), 0);
    w->close();
    QTRY_VERIFY(w.isNull());
}

void tst_groupwindows::wizardCancelWritesNothing()
{
    DataDir dir;
    Database db = openOrCreateDb(PDKS_MDB);
    addShiftRow(db, QStringLiteral("Gündüz"));
    QPointer<frmGrup> w = new frmGrup;
    w->show();
    QTest::mouseClick(w->cmdIleri(1), Qt::LeftButton);
    for (int d = 0; d < 7; ++d)
        chooseByText(w->dayList(d), QStringLiteral("Gündüz"));
    QTest::mouseClick(w->cmdIleri(2), Qt::LeftButton);
    QTest::keyClicks(w->txtGrupadi(), QStringLiteral("X"));
    QTest::mouseClick(w->cmdIleri(3), Qt::LeftButton);
    QCOMPARE(w->page(), 4);
    // Cancelling on the confirmation page closes the window, which deletes it.
    QTest::mouseClick(w->cmdIptal(4), Qt::LeftButton);
    QTRY_VERIFY(w.isNull());
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM GRUPT")), 0);
    // Not even the counter row is created, so the counter is only written when a group is actually
    // made.
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM GECICIT")), 0);
}

void tst_groupwindows::gridShowsAndEditsDays()
{
    DataDir dir;
    Database db = openOrCreateDb(PDKS_MDB);
    const qint64 a = addShiftRow(db, QStringLiteral("Gündüz"));
    const qint64 b = addShiftRow(db, QStringLiteral("Akşam"));
    const qint64 g =
        createGroup(db, QStringLiteral("Bakım"), weekOf(db, {a, a, a, a, a, b, b})).value;
    createGroup(db, QStringLiteral("Arşiv"), weekOf(db, {b, b, b, b, b, b, b}), QDate(2008, 1, 1))
        .value;

    QPointer<frmGrupTakvim> w = new frmGrupTakvim;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Groups are listed by name, with Arşiv before Bakım.
    QCOMPARE(w->cmbGrup()->count(), 2);
    QCOMPARE(w->cmbGrup()->itemText(0), QStringLiteral("Arşiv"));
    // Until a group is chosen, delete and copy are disabled and the grid is hidden.
    QVERIFY(!w->cmdSil()->isEnabled() && !w->cmdKopyala()->isEnabled());
    QVERIFY(w->DBGrid1()->isHidden());

    // An old calendar without today stays on its first row.
    w->cmbGrup()->setCurrentIndex(0);
    QVERIFY(w->cmdSil()->isEnabled() && w->cmdKopyala()->isEnabled());
    QCOMPARE(w->DBGrid1()->rowCount(), 3647);
    QCOMPARE(w->DBGrid1()->currentRow(), 0);
    // The date cell shows dd.MM.yyyy and the weekday name, while the date itself is kept under
    // Qt::UserRole.
    QCOMPARE(w->DBGrid1()->item(0, 0)->text(), QStringLiteral("03.09.2007,Pazartesi"));

    // Today's calendar opens on today.
    w->cmbGrup()->setCurrentIndex(1);
    QVERIFY(w->DBGrid1()->isVisible());
    // For a calendar that contains today, the current row is set to today's row.
    const int today = w->DBGrid1()->currentRow();
    QCOMPARE(w->DBGrid1()->item(today, 0)->data(Qt::UserRole).toDate(), QDate::currentDate());

    // The shift cell carries the list, on the day's shift; other cells do not.
    int monday = today;
    // Walks forward from today to the first Monday.
    while (w->DBGrid1()->item(monday, 0)->data(Qt::UserRole).toDate().dayOfWeek() != Qt::Monday)
        ++monday;
    w->DBGrid1()->setCurrentCell(monday, 2);
    // Only column 2, the shift cell, gets the list.
    QVERIFY(w->Combo2()->isVisible());
    QCOMPARE(w->Combo2()->currentText(), QStringLiteral("Gündüz"));
    // The entries are sorted, so Akşam comes before Gündüz.
    QCOMPARE(w->Combo2()->itemText(0), QStringLiteral("Akşam")); // sorted
    const QDate day = w->DBGrid1()->item(monday, 0)->data(Qt::UserRole).toDate();
    // Key_Up moves from Gündüz to Akşam, and the choice is written to the table at once.
    QTest::keyClick(w->Combo2(), Qt::Key_Up); // picks "Akşam"
    QCOMPARE(w->DBGrid1()->item(monday, 2)->text(), QStringLiteral("Akşam"));
    QCOMPARE(count(db, QStringLiteral("SELECT VARDIYA FROM GRUPT WHERE GRUPKODU=? AND TARIH=?"),
                   {g, day.toString(Qt::ISODate)}),
             b);
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM GRUPT WHERE GRUPKODU=? AND VARDIYA=?"),
                   {g, b}),
             521 * 2 + 1);
    w->DBGrid1()->setCurrentCell(monday, 0);
    // Leaving the shift column hides the list.
    QVERIFY(w->Combo2()->isHidden());

    // A renamed shift: putting the list on the cell writes the new name into that row.
    db.execute(QStringLiteral("UPDATE VARDIYAT SET VARDIYAADI='Sabah' WHERE DOSYANO=?"), {a});
    // refillLists reloads the shift names, and switching groups away and back reloads the grid.
    w->refillLists();
    w->cmbGrup()->setCurrentIndex(0);
    w->cmbGrup()->setCurrentIndex(1);
    const int row = monday + 1; // a Tuesday
    // Putting the list on a row whose stored item still has the old name rewrites that row with
    // the new name.
    w->DBGrid1()->setCurrentCell(row, 2);
    QCOMPARE(w->DBGrid1()->item(row, 2)->text(), QStringLiteral("Sabah"));
    // Only this row was rewritten; every other row still carries the old item text.
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM GRUPT WHERE VARDIYAADI=?"),
                   {shiftItemText(QStringLiteral("Sabah"), a)}),
             1);
    w->close();
    QTRY_VERIFY(w.isNull());
}

void tst_groupwindows::gridListByKeyboard()
{
    DataDir dir;
    Database db = openOrCreateDb(PDKS_MDB);
    const qint64 a = addShiftRow(db, QStringLiteral("Gündüz"));
    const qint64 b = addShiftRow(db, QStringLiteral("Akşam"));
    const qint64 g =
        createGroup(db, QStringLiteral("Bakım"), weekOf(db, {a, a, a, a, a, a, a})).value;
    QPointer<frmGrupTakvim> w = new frmGrupTakvim;
    w->show();
    // The window must be active, because hasFocus below is false for widgets in an inactive
    // window.
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->cmbGrup()->setCurrentIndex(0);
    QTableWidget *grid = w->DBGrid1();
    QCOMPARE(grid->horizontalHeaderItem(0)->text(), QStringLiteral("Tarih"));
    QCOMPARE(grid->horizontalHeaderItem(2)->text(), QStringLiteral("Vardiya Adı"));

    // From the date cell: Right reaches the shift cell, Enter opens its list.
    const int today = grid->currentRow();
    grid->setFocus();
    // Right from the date cell skips column 1 and lands on the shift cell.
    QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(grid->currentColumn(), 2);
    QVERIFY(w->Combo2()->isVisible());
    QTest::keyClick(grid, Qt::Key_Return);
    QAbstractItemView *view = w->Combo2()->view();
    QTRY_VERIFY(view->isVisible());
    // The entries are padded, so the text is trimmed before comparing.
    QCOMPARE(view->currentIndex().data().toString().trimmed(), QStringLiteral("Gündüz"));
    QTest::keyClick(view, Qt::Key_Up); // "Akşam", sorted first
    QTest::keyClick(view, Qt::Key_Return);
    // Return closes the popup, and the chosen shift is written for that day.
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(grid->item(today, 2)->text(), QStringLiteral("Akşam"));
    const QDate day = grid->item(today, 0)->data(Qt::UserRole).toDate();
    QCOMPARE(count(db, QStringLiteral("SELECT VARDIYA FROM GRUPT WHERE GRUPKODU=? AND TARIH=?"),
                   {g, day.toString(Qt::ISODate)}),
             b);
    // Back in the grid, the arrows go on to the next day.
    QTRY_VERIFY(grid->hasFocus());
    // Down moves to the next day's row.
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->currentRow(), today + 1);
    // Escape in the list goes back to the grid without a change.
    QTest::keyClick(grid, Qt::Key_F4);
    QTRY_VERIFY(view->isVisible());
    // Closing the popup leaves focus on the list, where Escape is then sent.
    w->Combo2()->hidePopup();
    QVERIFY(w->Combo2()->hasFocus());
    QTest::keyClick(w->Combo2(), Qt::Key_Escape);
    QVERIFY(grid->hasFocus());
    // After Escape, the next day still holds its original shift.
    QCOMPARE(grid->item(today + 1, 2)->text(), QStringLiteral("Gündüz"));
    w->close();
    QTRY_VERIFY(w.isNull());
}

void tst_groupwindows::gridDeletesGroups()
{
    DataDir dir;
    Database db = openOrCreateDb(PDKS_MDB);
    const qint64 a = addShiftRow(db, QStringLiteral("Gündüz"));
    const qint64 used =
        createGroup(db, QStringLiteral("A"), weekOf(db, {a, a, a, a, a, a, a})).value;
    const qint64 free =
        createGroup(db, QStringLiteral("B"), weekOf(db, {a, a, a, a, a, a, a})).value;
    // Group A is named by a person; B is not.
    addPersonInGroup(db, used);

    QPointer<frmGrupTakvim> w = new frmGrupTakvim;
    w->show();
    // Index 0 is A, the group in use.
    w->cmbGrup()->setCurrentIndex(0);
    {
        // Answering No to the question stops the deletion there.
        ModalAnswerer no{QMessageBox::No};
        QTest::mouseClick(w->cmdSil(), Qt::LeftButton);
        QCOMPARE(no.text(), GROUP_DELETE_QUESTION);
    }
    {
        // Two boxes are expected this time: the question, answered Yes, then the in-use refusal.
        ModalAnswerer yes{QMessageBox::Yes, 5000, 2};
        QTest::mouseClick(w->cmdSil(), Qt::LeftButton);
        QCOMPARE(yes.texts(), QStringList({GROUP_DELETE_QUESTION, groupInUseText()}));
    }
    // Group A keeps all its rows.
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM GRUPT WHERE GRUPKODU=?"), {used}),
             3647);

    w->cmbGrup()->setCurrentIndex(1);
    {
        ModalAnswerer yes{QMessageBox::Yes};
        QSignalSpy deleted(w.data(), &frmGrupTakvim::groupDeleted);
        QTest::mouseClick(w->cmdSil(), Qt::LeftButton);
        // groupDeleted is emitted once for the deletion.
        QCOMPARE(deleted.size(), 1);
    }
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM GRUPT WHERE GRUPKODU=?"), {free}), 0);
    QCOMPARE(w->cmbGrup()->count(), 1);
    // After a deletion no group is selected and the grid is emptied, while delete and copy stay
    // enabled.
    QCOMPARE(w->cmbGrup()->currentIndex(), -1);
    QCOMPARE(w->DBGrid1()->rowCount(), 0);
    QVERIFY(w->cmdSil()->isEnabled() && w->cmdKopyala()->isEnabled());
    w->close();
}

void tst_groupwindows::copyWindow()
{
    DataDir dir;
    Database db = openOrCreateDb(PDKS_MDB);
    const qint64 a = addShiftRow(db, QStringLiteral("A"));
    const qint64 b = addShiftRow(db, QStringLiteral("B"));
    const qint64 c = addShiftRow(db, QStringLiteral("C"));
    const qint64 g =
        createGroup(db, QStringLiteral("G"), weekOf(db, {a, b, c, a, a, a, a}), QDate(2020, 5, 1))
            .value;
    QStringList waits;
    // The hooks record the wait window's text and title when it is shown, and a marker when it is
    // closed.
    frmKopyala::setWaitWindow(
        [&](const QString &text, const QString &title) { waits << text << title; },
        [&] { waits << QStringLiteral("closed"); });

    QPointer<frmGrupTakvim> w = new frmGrupTakvim;
    w->show();
    w->cmbGrup()->setCurrentIndex(0);

    // "Kopyala" shows the copy window modally.
    QString seenTitle;
    QDate seenDate;
    // The click below blocks while the copy window runs modally. A timer therefore finds that
    // window, records its title and start date, and closes it with its cmdSil button.
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
        if (auto *seen = qobject_cast<frmKopyala *>(QApplication::activeModalWidget())) {
            poll.stop();
            seenTitle = seen->windowTitle();
            seenDate = seen->DTBaslama()->date();
            seen->cmdSil()->click();
        }
    });
    poll.start(10);
    QTest::mouseClick(w->cmdKopyala(), Qt::LeftButton);
    QCOMPARE(seenTitle, QStringLiteral("Takvim Kopyalama"));
    QCOMPARE(seenDate, QDate(2002, 9, 24));

    // A second copy window is shown non-modally so its fields can be set and clicked directly.
    frmKopyala copy(w);
    copy.show();
    // Reversed dates: the message, nothing written, the window stays.
    copy.DTBaslama()->setDate(QDate(2019, 9, 4));
    copy.DTBitis()->setDate(QDate(2019, 9, 2));
    copy.DTItibaren()->setDate(QDate(2019, 9, 13));
    {
        ModalAnswerer ok{QMessageBox::Ok};
        QTest::mouseClick(copy.cmdEkle(), Qt::LeftButton);
        QCOMPARE(ok.text(), COPY_RANGE_TEXT);
    }
    QVERIFY(copy.isVisible());
    // Even the refused copy showed the wait window and then closed it.
    QCOMPARE(waits,
             QStringList({QStringLiteral("Lütfen bekleyiniz...Bilgiler kopyalanıyor."),
                          QStringLiteral("Bilgiler kopyalanıyor..."), QStringLiteral("closed")}));
    // A start outside the calendar writes nothing and leaves the window open.
    copy.DTBaslama()->setDate(QDate(2019, 9, 2));
    copy.DTBitis()->setDate(QDate(2019, 9, 4));
    // 2040 is outside the calendar.
    copy.DTItibaren()->setDate(QDate(2040, 1, 1));
    QTest::mouseClick(copy.cmdEkle(), Qt::LeftButton);
    QVERIFY(copy.isVisible());
    // B stays only on the 521 Tuesdays.
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM GRUPT WHERE VARDIYA=?"), {b}), 521);

    // Monday A, Tuesday B, Wednesday C from a Friday on: Friday A, Saturday B, Sunday C, ...
    copy.DTItibaren()->setDate(QDate(2019, 9, 13));
    QTest::mouseClick(copy.cmdEkle(), Qt::LeftButton);
    // A copy that writes closes the window with Accepted.
    QVERIFY(!copy.isVisible());
    QCOMPARE(copy.result(), int(QDialog::Accepted));
    const QList<CalendarDay> days = readCalendar(db, g);
    QString got;
    for (const CalendarDay &d : days)
        if (d.date >= QDate(2019, 9, 9) && d.date < QDate(2019, 9, 20))
            got += shiftNameOfItem(d.shift.item);
    // 9 to 12 Sep keep A B C A, and from Friday the 13th the pattern A B C repeats.
    QCOMPARE(got, QStringLiteral("ABCAABCABCA"));
    // The grid shows what was written.
    QTableWidget *grid = w->DBGrid1();
    // Row 12 is 14 Sep 2019, twelve days after the start on 2 Sep. It is a Saturday and now shows
    // B.
    QCOMPARE(grid->item(12, 0)->data(Qt::UserRole).toDate(), QDate(2019, 9, 14));
    QCOMPARE(grid->item(12, 2)->text(), QStringLiteral("B"));
    // The hooks capture the local waits by reference, so they are cleared before that list goes
    // out of scope.
    frmKopyala::setWaitWindow({}, {});
    w->close();
}

PDKS_TEST_MAIN(tst_groupwindows)
#include "tst_groupwindows.moc"
