// The shared boxes as a clerk meets them: clicks and typing in masked date
// and time boxes and in date pickers, the date picker's years, the focus look of a drop-down
// list, Enter on a focused button and the titles of message boxes.

#include "common/dbfiles.h"
#include "common/programname.h"
#include "common/tables.h"
#include "common/ui/widgets.h"
#include "payroll/ui/frmTopluAvans.h"
#include "personnel/ui/personboxes.h"
#include "support/testenv.h"
#include "support/windowtest.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace pdks;
using namespace pdks::test;

namespace {

const QString DATE_MASK = QStringLiteral("00.00.0000; ");
const QString TIME_MASK = QStringLiteral("99:99;_");

// A window holding one masked box and another field to leave it for.
struct BoxWindow
{
    QWidget window;
    MaskedBox *box;
    QLineEdit *other;

    explicit BoxWindow(const QString &mask)
    {
        auto *layout = new QHBoxLayout(&window);
        box = new MaskedBox(mask, &window);
        other = new QLineEdit(&window);
        layout->addWidget(box);
        layout->addWidget(other);
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("window not active");
    }
};

const QDate DAY{2026, 12, 14};

// A window holding a date picker on 14.12.2026, and a box that has the focus.
struct PickerWindow
{
    QWidget window;
    DatePicker *picker;
    QLineEdit *other;

    explicit PickerWindow(const QDate &day = DAY)
    {
        auto *layout = new QHBoxLayout(&window);
        picker = new DatePicker(&window);
        {
            // As a window fills its picker: without a signal.
            const QSignalBlocker quiet(picker);
            picker->setDate(day);
        }
        other = new QLineEdit(&window);
        layout->addWidget(picker);
        layout->addWidget(other);
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("window not active");
        other->setFocus();
        QCoreApplication::processEvents();
    }
};

// The window under a calendar made active again once it is gone, as a
// window manager does (the offscreen platform has none).
void backFromTheCalendar(QWidget &window)
{
    if (!QApplication::activeWindow())
        QApplication::setActiveWindow(&window);
    QCoreApplication::processEvents();
}

// A window that takes Enter itself.
class EnterTaker : public QWidget
{
public:
    int taken = 0;

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        if (e->key() == Qt::Key_Return) {
            ++taken;
            e->accept();
            return;
        }
        QWidget::keyPressEvent(e);
    }
};

} // namespace

class tst_boxes : public QObject
{
    Q_OBJECT

private slots:
    // The click that gives a box the focus selects its whole text, wherever it
    // lands, so a whole value typed after one click replaces the old one; the
    // focus by key does the same. A second click selects the part clicked, so
    // the digits typed replace it and carry on into the next parts.
    void clicksAndTyping_data()
    {
        // 0: the focus by key; -1: the box had the focus, then one click
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("place"); // of the last click; -1: past the end of the text
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one click, date, on the month")
            << 1 << DATE_MASK << "15.03.2021" << 4 << "01052021"
            << "01.05.2021";
        QTest::newRow("one click, date, on the day")
            << 1 << DATE_MASK << "15.03.2021" << 1 << "01052021"
            << "01.05.2021";
        QTest::newRow("one click, date, on the year")
            << 1 << DATE_MASK << "15.03.2021" << 8 << "17122026"
            << "17.12.2026";
        QTest::newRow("one click, date, past the end")
            << 1 << DATE_MASK << "15.03.2021" << -1 << "17122026"
            << "17.12.2026";
        QTest::newRow("one click, half-typed date, on the month")
            << 1 << DATE_MASK << "171" << 3 << "01052021"
            << "01.05.2021";
        QTest::newRow("one click, empty date, on the year")
            << 1 << DATE_MASK << "" << 8 << "02022018"
            << "02.02.2018";
        QTest::newRow("one click, time, on the minutes") << 1 << TIME_MASK << "08:00" << 3 << "0830"
                                                         << "08:30";
        QTest::newRow("one click, time, on the hours' second digit")
            << 1 << TIME_MASK << "17:00" << 1 << "1715"
            << "17:15";
        QTest::newRow("one click, time, past the end") << 1 << TIME_MASK << "17:00" << -1 << "1800"
                                                       << "18:00";
        QTest::newRow("one click, telephone, on a group")
            << 1 << QStringLiteral("(000)-000-00-00; ") << "(212)-555-12-34" << 7 << "3124440000"
            << "(312)-444-00-00";
        QTest::newRow("date, by key") << 0 << DATE_MASK << "15.03.2021" << -1 << "17122026"
                                      << "17.12.2026";
        QTest::newRow("second click, day's first digit")
            << 2 << DATE_MASK << "01.12.2020" << 0 << "05"
            << "05.12.2020";
        QTest::newRow("second click, day's second digit")
            << 2 << DATE_MASK << "01.12.2020" << 1 << "05"
            << "05.12.2020";
        QTest::newRow("second click, month") << 2 << DATE_MASK << "01.12.2020" << 4 << "03"
                                             << "01.03.2020";
        QTest::newRow("second click, year") << 2 << DATE_MASK << "01.12.2020" << 8 << "2018"
                                            << "01.12.2018";
        QTest::newRow("second click, whole date from the day")
            << 2 << DATE_MASK << "01.12.2020" << 0 << "02022018"
            << "02.02.2018";
        QTest::newRow("second click, month and year from the month")
            << 2 << DATE_MASK << "01.12.2020" << 3 << "032019"
            << "01.03.2019";
        QTest::newRow("second click, past the end of a full date")
            << 2 << DATE_MASK << "01.12.2020" << -1 << "02022018"
            << "02.02.2018";
        QTest::newRow("second click, past the end of an empty date")
            << 2 << DATE_MASK << "" << -1 << "02022018"
            << "02.02.2018";
        QTest::newRow("second click, on the year of an empty date")
            << 2 << DATE_MASK << "" << 8 << "02022018"
            << "02.02.2018";
        QTest::newRow("second click, past what was typed")
            << 2 << DATE_MASK << "171" << -1 << "22026"
            << "17.12.2026";
        QTest::newRow("second click, empty part before typed ones")
            << 2 << DATE_MASK << "  .12.2026" << 1 << "17"
            << "17.12.2026";
        QTest::newRow("second click, hours") << 2 << TIME_MASK << "11:00" << 1 << "18"
                                             << "18:00";
        QTest::newRow("second click, minutes") << 2 << TIME_MASK << "11:00" << 3 << "45"
                                               << "11:45";
        QTest::newRow("second click, whole time from the hours")
            << 2 << TIME_MASK << "11:00" << 0 << "1710"
            << "17:10";
        QTest::newRow("second click, past the end of a full time")
            << 2 << TIME_MASK << "11:00" << -1 << "1800"
            << "18:00";
        QTest::newRow("second click, past the end of an empty time")
            << 2 << TIME_MASK << "" << -1 << "1710"
            << "17:10";
        QTest::newRow("second click, whole date from the month")
            << 2 << DATE_MASK << "15.03.2021" << 4 << "01052021"
            << "01.05.2021";
        QTest::newRow("second click, whole date from the year")
            << 2 << DATE_MASK << "15.12.2026" << 8 << "20122026"
            << "20.12.2026";
        QTest::newRow("second click, whole time from the minutes")
            << 2 << TIME_MASK << "08:00" << 3 << "0830"
            << "08:30";
        QTest::newRow("focused, whole date from the year")
            << -1 << DATE_MASK << "15.12.2026" << 8 << "20122026"
            << "20.12.2026";
        QTest::newRow("focused, whole date from the month")
            << -1 << DATE_MASK << "15.12.2026" << 4 << "01112026"
            << "01.11.2026";
        QTest::newRow("focused, whole time from the minutes")
            << -1 << TIME_MASK << "00:00" << 3 << "0800"
            << "08:00";
        QTest::newRow("focused, the month alone") << -1 << DATE_MASK << "15.12.2026" << 4 << "03"
                                                  << "15.03.2026";
        QTest::newRow("focused, the minutes alone") << -1 << TIME_MASK << "08:00" << 4 << "45"
                                                    << "08:45";
        QTest::newRow("second click, telephone group")
            << 2 << QStringLiteral("(000)-000-00-00; ") << "(212)-555-12-34" << 7 << "444"
            << "(212)-444-12-34";
    }
    void clicksAndTyping()
    {
        QFETCH(int, clicks);
        QFETCH(QString, mask);
        QFETCH(QString, before);
        QFETCH(int, place);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        BoxWindow w(mask);
        w.box->setText(before);
        w.other->setFocus();
        QCoreApplication::processEvents();
        if (clicks == 0)
            QTest::keyClick(w.other, Qt::Key_Tab, Qt::ShiftModifier);
        else
            clickTimes(w.box, clicks, place);
        QCOMPARE(typeIntoFocused(typed), w.box);
        QCOMPARE(w.box->displayText(), shown);
    }

    // A drag selects what it covers, whether the box had the focus or not,
    // and what is typed then replaces just that.
    void dragKeepsWhatItCovers_data()
    {
        QTest::addColumn<bool>("focused");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("shortly");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("year, box without the focus")
            << false << DATE_MASK << "01.05.2021" << 6 << 9 << false << "2022"
            << "01.05.2022";
        QTest::newRow("year, focused box")
            << true << DATE_MASK << "01.05.2021" << 6 << 9 << false << "2022"
            << "01.05.2022";
        QTest::newRow("minutes, box without the focus")
            << false << TIME_MASK << "17:00" << 3 << 4 << false << "30"
            << "17:30";
        QTest::newRow("whole date")
            << false << DATE_MASK << "01.12.2020" << 0 << 9 << false << "17122026"
            << "17.12.2026";
        // Shorter than the toolkit's drag distance: a drag all the same.
        QTest::newRow("short drag, card number") << false << QStringLiteral("000000000000; ")
                                                 << "000000004711" << 10 << 10 << true << "12"
                                                 << "000000004712";
        QTest::newRow("short drag, minutes")
            << true << TIME_MASK << "17:00" << 3 << 3 << true << "30"
            << "17:30";
    }
    void dragKeepsWhatItCovers()
    {
        QFETCH(bool, focused);
        QFETCH(QString, mask);
        QFETCH(QString, before);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, shortly);
        QFETCH(QString, typed);
        BoxWindow w(mask);
        w.box->setText(before);
        (focused ? static_cast<QWidget *>(w.box) : w.other)->setFocus();
        QCoreApplication::processEvents();
        if (shortly)
            dragShortly(w.box, from, to);
        else
            dragAcross(w.box, from, to);
        QCOMPARE(w.box->selectedText(), before.mid(from, to - from + 1));
        QCOMPARE(typeIntoFocused(typed), w.box);
        QTEST(w.box->displayText(), "shown");
    }

    // A box the focus passes through on its way on, as a window's key hands
    // it over, keeps nothing selected once the focus is gone.
    void focusPassedOnLeavesNothingSelected_data() { wideEnoughForItsMask_data(); }
    void focusPassedOnLeavesNothingSelected()
    {
        QFETCH(QString, mask);
        QFETCH(QString, full);
        BoxWindow w(mask);
        w.box->setText(full);
        w.other->setFocus();
        QCoreApplication::processEvents();
        w.box->setFocus(Qt::TabFocusReason);
        w.other->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), w.other);
        QCOMPARE(w.box->selectedText(), QString());
        QCOMPARE(w.box->displayText(), full);
    }

    // A time box shows blanks for the digits not typed yet.
    void emptyTimeShowsBlanks()
    {
        TimeBox box;
        box.clear();
        QCOMPARE(box.displayText(), QStringLiteral("  :  "));
        QVERIFY(box.isBlank());
        QCOMPARE(box.minutes(), 0);
    }

    // Every masked box shows the whole of a full text.
    void wideEnoughForItsMask_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("full");
        QTest::newRow("date") << DATE_MASK << "17.12.2026";
        QTest::newRow("time") << TIME_MASK << "23:59";
        QTest::newRow("card") << QStringLiteral("000000000000; ") << "000000000123";
    }
    void wideEnoughForItsMask()
    {
        QFETCH(QString, mask);
        QFETCH(QString, full);
        QWidget window;
        auto *row = new QHBoxLayout(&window);
        auto *box = new MaskedBox(mask, &window);
        row->addWidget(box);
        row->addWidget(new QLineEdit(&window), 10);
        window.resize(60, 30); // a layout that squeezes
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        box->setText(full);
        const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        QVERIFY2(box->fontMetrics().horizontalAdvance(full) + 2 * frame + 4 <= box->width(),
                 qPrintable(QString::number(box->width())));
    }

    // A picker takes a whole date typed after any click, wherever it landed
    // and whether or not the picker had the focus; fewer digits after a
    // second click replace the part clicked, one digit of a day or a month
    // among them.
    void pickerTakesWholeDates_data()
    {
        // -1: the picker had the focus, then one click
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("place"); // of the last click; -1: past the end of the text
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("date");
        QTest::newRow("one click on the day") << 1 << 0 << "16112026" << QDate(2026, 11, 16);
        QTest::newRow("one click on the month") << 1 << 4 << "16112026" << QDate(2026, 11, 16);
        QTest::newRow("one click on the year") << 1 << 8 << "01052021" << QDate(2021, 5, 1);
        QTest::newRow("one click past the end") << 1 << -1 << "01052021" << QDate(2021, 5, 1);
        QTest::newRow("second click on the day") << 2 << 1 << "05" << QDate(2026, 12, 5);
        QTest::newRow("second click on the month") << 2 << 4 << "03" << QDate(2026, 3, 14);
        QTest::newRow("second click on the year") << 2 << 8 << "2025" << QDate(2025, 12, 14);
        QTest::newRow("second click on the month, whole date")
            << 2 << 4 << "16112026" << QDate(2026, 11, 16);
        QTest::newRow("second click on the year, whole date")
            << 2 << 8 << "01052021" << QDate(2021, 5, 1);
        QTest::newRow("focused, click on the year, whole date")
            << -1 << 8 << "20122026" << QDate(2026, 12, 20);
        QTest::newRow("focused, click on the month, whole date")
            << -1 << 4 << "01112026" << QDate(2026, 11, 1);
        QTest::newRow("focused, click on the month, the month alone")
            << -1 << 4 << "03" << QDate(2026, 3, 14);
        QTest::newRow("second click on the day, one digit") << 2 << 1 << "3" << QDate(2026, 12, 3);
        QTest::newRow("second click on the month, one digit")
            << 2 << 4 << "1" << QDate(2026, 1, 14);
    }
    void pickerTakesWholeDates()
    {
        QFETCH(int, clicks);
        QFETCH(int, place);
        QFETCH(QString, typed);
        QFETCH(QDate, date);
        PickerWindow w;
        const QueuedAnswers noMessage;
        clickTimes(w.picker, clicks, place);
        QCOMPARE(typeIntoFocused(typed), w.picker);
        QTest::keyClick(w.picker, Qt::Key_Return);
        QCOMPARE(w.picker->date(), date);
    }

    // A year outside 1900 to 2099 typed into a picker is refused with the
    // date boxes' message when the typing ends, by Enter or by leaving the
    // picker; the last date stays, and so does the focus. The day and the
    // month are never lost to a year clamped into the range.
    void datePickerYears_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("leaving"); // else Enter
        QTest::addColumn<QDate>("date");   // invalid: refused
        QTest::newRow("a year of the range") << "2025" << false << QDate(2025, 12, 14);
        QTest::newRow("the first year") << "1900" << true << QDate(1900, 12, 14);
        QTest::newRow("the last year") << "2099" << false << QDate(2099, 12, 14);
        QTest::newRow("0112, Enter") << "0112" << false << QDate();
        QTest::newRow("0112, leaving") << "0112" << true << QDate();
        QTest::newRow("1752, Enter") << "1752" << false << QDate();
        QTest::newRow("1899, leaving") << "1899" << true << QDate();
        QTest::newRow("2100, Enter") << "2100" << false << QDate();
        QTest::newRow("2100, leaving") << "2100" << true << QDate();
        // A year of two digits: refused, never read as one of this century.
        QTest::newRow("95, Enter") << "95" << false << QDate();
        QTest::newRow("95, leaving") << "95" << true << QDate();
    }
    void datePickerYears()
    {
        QFETCH(QString, typed);
        QFETCH(bool, leaving);
        QFETCH(QDate, date);
        PickerWindow w;
        clickPlace(w.picker, 0);
        QCoreApplication::processEvents();
        clickPlace(w.picker, 8);
        QCOMPARE(typeIntoFocused(typed), w.picker);
        // A box shown for real: it takes the focus from the picker.
        ModalAnswerer answers{QMessageBox::Ok, 2000, 2};
        QSignalSpy changes(w.picker, &DatePicker::dateChanged);
        if (leaving)
            w.other->setFocus(Qt::TabFocusReason);
        else
            QTest::keyClick(w.picker, Qt::Key_Return);
        QCoreApplication::processEvents();
        if (date.isValid()) {
            QCOMPARE(answers.texts(), QStringList());
            QCOMPARE(w.picker->date(), date);
            return;
        }
        QCOMPARE(answers.texts(), QStringList{"Geçerli bir tarih giriniz."});
        QCOMPARE(answers.title(), QStringLiteral("Geçersiz tarih"));
        QCOMPARE(changes.count(), 0); // no day of another age, not even for a moment
        QCOMPARE(w.picker->date(), DAY);
        QCOMPARE(w.picker->text(), QStringLiteral("14.12.2026"));
        QCOMPARE(QApplication::focusWidget(), w.picker);
    }

    // Every way a clerk reaches each kind of box, types and leaves it. The
    // box shows what was typed, never cut, dropped or carried by the widget;
    // when the typing ends the box takes it as typed (a picker, a time or a
    // number writing it its own way) or refuses it with its message and keeps
    // the focus. A picker that refuses shows again the date it last took; the
    // other boxes keep what was typed for the clerk to mend.
    void everyWayIntoEveryBox_data()
    {
        QTest::addColumn<QString>("kind"); // picker, date, time, number, percent
        QTest::addColumn<QString>("before");
        // "tab": the focus by key; "focus": the box had it (a window opened
        // with it, a message gave it back); "click N": a click on place N;
        // "drag A B" and "short A B": a drag over places A to B, the short
        // one under the toolkit's drag distance; "home": the Home key; else
        // the keys typed.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown");   // when the typing ends
        QTest::addColumn<QString>("end");     // Tab, Enter, or a click elsewhere
        QTest::addColumn<QString>("after");   // what the box shows then
        QTest::addColumn<QString>("message"); // of a refusal

        const QString refusedDate = QStringLiteral("Geçerli bir tarih giriniz.");
        for (const QString &kind : {QStringLiteral("picker"), QStringLiteral("date")}) {
            const bool picker = kind == "picker";
            // A day the box takes: the picker writes it whole, the masked box
            // keeps it as typed.
            const auto row = [&](const char *name, const QString &before, const QStringList &steps,
                                 const QString &shown, const char *end) {
                QTest::newRow(qPrintable(kind + QStringLiteral(", ") + name))
                    << kind << before << steps << shown << end
                    << (picker ? showDate(typedDate(shown)) : shown) << QString();
            };
            // A text that is no day: refused.
            const auto refused = [&](const char *name, const QString &before,
                                     const QStringList &steps, const QString &shown,
                                     const char *end) {
                QTest::newRow(qPrintable(kind + QStringLiteral(", ") + name))
                    << kind << before << steps << shown << end << (picker ? before : shown)
                    << refusedDate;
            };
            const QString day = QStringLiteral("14.12.2026");
            const QString april = QStringLiteral("14.04.2026");
            row("whole after the focusing click", day, {"click 4", "20112025"}, "20.11.2025",
                "Tab");
            row("whole after a click into the focused box", day, {"focus", "click 8", "20112025"},
                "20.11.2025", "Tab");
            row("whole after a second click", day, {"click 0", "click 4", "20112025"}, "20.11.2025",
                "click");
            row("the month after a second click", day, {"click 0", "click 4", "03"}, "14.03.2026",
                "Tab");
            row("a one-digit day", day, {"click 0", "click 1", "3"}, "3 .12.2026", "Tab");
            row("a short drag over two digits", day, {"focus", "short 8 9", "25"}, "14.12.2025",
                "Tab");
            row("a drag over the year", day, {"drag 6 9", "2025"}, "14.12.2025", "Tab");
            row("a drag over part of the year", day, {"drag 7 9", "025"}, "14.12.2025", "Tab");
            row("a drag over the year's last digits", QStringLiteral("03.11.2026"),
                {"focus", "drag 8 9", "25"}, "03.11.2025", "Tab");
            row("a long drag over the month and year", day, {"drag 3 9", "112025"}, "14.11.2025",
                "Tab");
            row("a drag that begins on a separator", day, {"focus", "drag 2 4", "03"}, "14.03.2026",
                "Tab");
            row("whole after Tab", day, {"tab", "20112025"}, "20.11.2025", "Tab");
            row("Home, then the day", QStringLiteral("03.12.2025"), {"focus", "home", "05"},
                "05.12.2025", "Tab");
            row("31 May over an April day", april, {"tab", "31052026"}, "31.05.2026", "Tab");
            row("29 February of a leap year over 14.03", QStringLiteral("14.03.2026"),
                {"tab", "29022024"}, "29.02.2024", "Tab");
            row("a two-digit year, then the year clicked and typed whole", day,
                {"tab", "150395", "click 8", "1995"}, "15.03.1995", "click");
            refused("31 April", april, {"tab", "31042026"}, "31.04.2026", "Tab");
            refused("month 13, Tab", QStringLiteral("03.11.2026"), {"focus", "click 4", "13"},
                    "03.13.2026", "Tab");
            refused("month 13 over 20.12, Tab", QStringLiteral("20.12.2026"),
                    {"focus", "click 4", "13"}, "20.13.2026", "Tab");
            refused("month 13, a click elsewhere", QStringLiteral("11.01.2008"),
                    {"click 0", "click 4", "13"}, "11.13.2008", "click");
            refused("day 45, a click elsewhere", day, {"click 0", "click 1", "45"}, "45.12.2026",
                    "click");
            refused("day 32, Tab", QStringLiteral("15.12.2026"), {"click 0", "click 1", "32"},
                    "32.12.2026", "Tab");
            refused("a two-digit year", day, {"tab", "150395"}, "15.03.95  ", "Tab");
            if (picker) {
                row("31 May over an April day, Enter", april, {"tab", "31052026"}, "31.05.2026",
                    "Enter");
                refused("day 45, Enter", day, {"click 0", "click 1", "45"}, "45.12.2026", "Enter");
            }
        }

        // A time is written "HH:MM"; hours above 23 or minutes above 59 are refused.
        const auto time = [](const char *name, const QStringList &steps, const char *shown,
                             const char *end, const char *after, const char *message = "") {
            QTest::newRow(qPrintable(QStringLiteral("time, ") + name))
                << "time"
                << "08:00" << steps << shown << end << after << message;
        };
        time("whole after the focusing click", {"click 3", "1730"}, "17:30", "Tab", "17:30");
        time("whole after a click into the focused box", {"focus", "click 4", "1730"}, "17:30",
             "Tab", "17:30");
        time("whole after a second click", {"click 0", "click 3", "1730"}, "17:30", "click",
             "17:30");
        time("the minutes after a second click", {"click 0", "click 3", "45"}, "08:45", "Tab",
             "08:45");
        time("a one-digit hour", {"click 0", "click 0", "9"}, "9 :00", "Tab", "09:00");
        // Across the colon: two digits no click selects together.
        time("a short drag over two digits", {"focus", "short 1 3", "30"}, "03:00", "Tab", "03:00");
        time("a drag over the minutes", {"drag 3 4", "30"}, "08:30", "Tab", "08:30");
        time("a long drag", {"drag 0 4", "1730"}, "17:30", "Tab", "17:30");
        time("a drag that begins on the separator", {"focus", "drag 2 4", "45"}, "08:45", "Tab",
             "08:45");
        time("whole after Tab", {"tab", "1730"}, "17:30", "Tab", "17:30");
        time("Home, then the hours", {"focus", "home", "17"}, "17:00", "Tab", "17:00");
        time("hour 25", {"tab", "2500"}, "25:00", "Tab", "25:00", "Geçerli bir saat giriniz");
        time("minute 61, a click elsewhere", {"click 0", "click 3", "61"}, "08:61", "click",
             "08:61", "Geçerli bir dakika giriniz");

        // A card or registration number is written with its twelve digits.
        const auto number = [](const char *name, const QStringList &steps, const char *shown,
                               const char *end, const char *after) {
            QTest::newRow(qPrintable(QStringLiteral("number, ") + name))
                << "number"
                << "000000000123" << steps << shown << end << after << QString();
        };
        number("whole after the focusing click", {"click 5", "4711"}, "4711        ", "Tab",
               "000000004711");
        number("whole after a click into the focused box", {"focus", "click 5", "4711"},
               "4711        ", "Tab", "000000004711");
        number("whole after a second click", {"click 0", "click 5", "000000004711"}, "000000004711",
               "click", "000000004711");
        number("one digit after a second click", {"click 0", "click 5", "7"}, "7           ", "Tab",
               "000000000007");
        number("a short drag over two digits", {"focus", "short 10 11", "45"}, "000000000145",
               "Tab", "000000000145");
        number("a drag over its last digits", {"drag 9 11", "45"}, "00000000045 ", "Tab",
               "000000000045");
        number("a long drag", {"drag 6 11", "4711"}, "0000004711  ", "Tab", "000000004711");
        number("whole after Tab", {"tab", "4711"}, "4711        ", "Tab", "000000004711");
        number("Home, then a digit", {"focus", "home", "9"}, "900000000123", "Tab", "900000000123");

        // A percentage of the salary has no mask: what is typed stays as typed.
        const auto percent = [](const char *name, const char *before, const QStringList &steps,
                                const char *shown, const char *end) {
            QTest::newRow(qPrintable(QStringLiteral("percent, ") + name))
                << "percent" << before << steps << shown << end << shown << QString();
        };
        percent("whole after the focusing click", "50", {"click 1", "25"}, "25", "Tab");
        percent("whole after a click into the focused box", "50", {"focus", "click 1", "25"}, "25",
                "Tab");
        percent("whole after a second click", "12.50", {"click 0", "click 3", "33.33"}, "33.33",
                "click");
        // No mask, so no parts: a second click selects the whole text, as in a
        // full box; a drag edits a part.
        percent("the decimals after a second click", "12.50", {"click 0", "click 4", "75"}, "75",
                "Tab");
        percent("a short drag over two digits", "12.50", {"focus", "short 3 4", "75"}, "12.75",
                "Tab");
        percent("a long drag", "12.50", {"drag 0 4", "8"}, "8", "Tab");
        percent("whole after Tab", "50", {"tab", "7.5"}, "7.5", "Tab");
        percent("Home, then a digit", "50", {"focus", "home", "1"}, "150", "Tab");
        percent("a comma as the decimal point", "50", {"tab", "12,5"}, "12.5", "click");
        percent("a letter is not taken", "50", {"tab", "1a5"}, "15", "Tab");
    }
    void everyWayIntoEveryBox()
    {
        QFETCH(QString, kind);
        QFETCH(QString, before);
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        QFETCH(QString, end);
        QFETCH(QString, after);
        QFETCH(QString, message);
        std::unique_ptr<DataDir> dir;
        std::unique_ptr<QWidget> window(new QWidget);
        DatePicker *picker = nullptr;
        QLineEdit *box = nullptr;
        QLineEdit *other = nullptr;
        if (kind == "percent") {
            // The bulk advance's own percentage box, left for the fixed
            // amount's box after it.
            dir = std::make_unique<DataDir>();
            openOrCreateDb(PDKS_MDB);
            auto *bulk = new frmTopluAvans;
            window.reset(bulk);
            box = bulk->maskYuzde;
            other = bulk->maskSabitAvans;
            box->setText(before);
        } else {
            auto *layout = new QHBoxLayout(window.get());
            if (kind == "picker")
                box = picker = new DatePicker(parseShownDate(before), window.get());
            else if (kind == "date")
                box = new DateBox(window.get());
            else if (kind == "time")
                box = new TimeBox(window.get());
            else
                box = new NumberBox(window.get());
            if (!picker)
                box->setText(before);
            other = new QLineEdit(window.get());
            layout->addWidget(box);
            layout->addWidget(other);
        }
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        other->setFocus();
        QCoreApplication::processEvents();
        for (const QString &step : steps) {
            const QStringList words = step.split(QLatin1Char(' '));
            if (step == "tab")
                QTest::keyClick(other, Qt::Key_Tab, Qt::ShiftModifier);
            else if (step == "focus")
                box->setFocus(Qt::OtherFocusReason);
            else if (step == "home")
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
            else if (words.first() == "click")
                clickPlace(box, words.at(1).toInt());
            else if (words.first() == "drag")
                dragAcross(box, words.at(1).toInt(), words.at(2).toInt());
            else if (words.first() == "short")
                dragShortly(box, words.at(1).toInt(), words.at(2).toInt());
            else
                QCOMPARE(typeIntoFocused(step), box);
            QCoreApplication::processEvents();
        }
        QCOMPARE(box->displayText(), shown);

        QueuedAnswers answers{QMessageBox::Ok};
        if (end == "Tab")
            QTest::keyClick(box, Qt::Key_Tab);
        else if (end == "Enter")
            QTest::keyClick(box, Qt::Key_Return);
        else
            clickPlace(other, -1);
        QCoreApplication::processEvents();
        QCOMPARE(answers.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(box->displayText(), after);
        if (picker)
            QCOMPARE(picker->date(), parseShownDate(message.isEmpty() ? after : before));
        // A refusal keeps the focus; Enter does not leave.
        QWidget *focus = !message.isEmpty() || end == "Enter" ? box : other;
        QCOMPARE(QApplication::focusWidget(), focus);
    }

    // Up and Down step the part under the caret by one, as far as that
    // part's bounds; a day the new month or year lacks becomes its last day.
    // A typed day that reads is stepped and taken; a text that does not read
    // is left as typed.
    void upAndDownStepThePart_data()
    {
        QTest::addColumn<QDate>("before");
        QTest::addColumn<QString>("typed"); // after a second click on the part
        QTest::addColumn<int>("place");     // of that click
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QDate>("date");
        QTest::newRow("day up") << DAY << "" << 1 << true << "15.12.2026" << QDate(2026, 12, 15);
        QTest::newRow("last day up")
            << QDate(2026, 12, 31) << "" << 1 << true << "31.12.2026" << QDate(2026, 12, 31);
        QTest::newRow("first day down")
            << QDate(2026, 12, 1) << "" << 0 << false << "01.12.2026" << QDate(2026, 12, 1);
        QTest::newRow("30 April up")
            << QDate(2026, 4, 30) << "" << 1 << true << "30.04.2026" << QDate(2026, 4, 30);
        QTest::newRow("31 January, month up")
            << QDate(2026, 1, 31) << "" << 4 << true << "28.02.2026" << QDate(2026, 2, 28);
        QTest::newRow("December up")
            << QDate(2026, 12, 15) << "" << 4 << true << "15.12.2026" << QDate(2026, 12, 15);
        QTest::newRow("29 February, year up")
            << QDate(2024, 2, 29) << "" << 8 << true << "28.02.2025" << QDate(2025, 2, 28);
        QTest::newRow("the last year up")
            << QDate(2099, 5, 5) << "" << 8 << true << "05.05.2099" << QDate(2099, 5, 5);
        QTest::newRow("a typed day down")
            << DAY << "20" << 1 << false << "19.12.2026" << QDate(2026, 12, 19);
        QTest::newRow("31 April typed, up")
            << QDate(2026, 4, 14) << "31" << 1 << true << "31.04.2026" << QDate(2026, 4, 14);
    }
    void upAndDownStepThePart()
    {
        QFETCH(QDate, before);
        QFETCH(QString, typed);
        QFETCH(int, place);
        QFETCH(bool, up);
        QFETCH(QString, shown);
        QFETCH(QDate, date);
        PickerWindow w(before);
        const QueuedAnswers noMessage;
        clickTimes(w.picker, 2, place);
        if (!typed.isEmpty()) {
            QCOMPARE(typeIntoFocused(typed), w.picker);
            clickPlace(w.picker, place);
        }
        const QString part = w.picker->selectedText();
        QTest::keyClick(w.picker, up ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(w.picker->displayText(), shown);
        QCOMPARE(w.picker->date(), date);
        QCOMPARE(w.picker->selectedText().size(), part.size()); // the part stays selected
    }

    // The calendar drops down from the picker's button or F4 on the day typed,
    // or else the day taken. A day picked is taken and the typing starts
    // over on it; Escape puts the calendar away and leaves the typing.
    void calendarPicksADay()
    {
        PickerWindow w;
        const QueuedAnswers noMessage;
        QSignalSpy changes(w.picker, &DatePicker::dateChanged);
        auto *button = w.picker->findChild<QToolButton *>();
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QCalendarWidget *calendar = w.picker->calendar();
        QVERIFY(calendar && calendar->isVisible());
        QCOMPARE(calendar->selectedDate(), DAY);
        // A click on the 16th.
        auto *days = calendar->findChild<QTableView *>();
        QVERIFY(days);
        QModelIndex sixteenth;
        for (int r = 0; r < days->model()->rowCount() && !sixteenth.isValid(); ++r)
            for (int c = 0; c < days->model()->columnCount(); ++c) {
                const QModelIndex i = days->model()->index(r, c);
                if (i.data().toString() == "16" && r < 4) {
                    sixteenth = i;
                    break;
                }
            }
        QVERIFY(sixteenth.isValid());
        QTest::mouseClick(days->viewport(), Qt::LeftButton, {},
                          days->visualRect(sixteenth).center());
        QTRY_VERIFY(!w.picker->calendar());
        QCOMPARE(w.picker->date(), QDate(2026, 12, 16));
        QCOMPARE(changes.count(), 1);
        backFromTheCalendar(w.window);
        QCOMPARE(QApplication::focusWidget(), w.picker);
        QCOMPARE(typeIntoFocused("20122026"), w.picker);
        QCOMPARE(w.picker->displayText(), QStringLiteral("20.12.2026"));

        // F4 on the day typed; Escape leaves the typing as it was.
        QTest::keyClick(w.picker, Qt::Key_F4);
        calendar = w.picker->calendar();
        QVERIFY(calendar);
        QCOMPARE(calendar->selectedDate(), QDate(2026, 12, 20));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!w.picker->calendar());
        backFromTheCalendar(w.window);
        QCOMPARE(w.picker->displayText(), QStringLiteral("20.12.2026"));
        QCOMPARE(w.picker->date(), QDate(2026, 12, 16));
        QCOMPARE(changes.count(), 1);

        // Alt+Down, then a day by its keys.
        QTest::keyClick(w.picker, Qt::Key_Down, Qt::AltModifier);
        QVERIFY(w.picker->calendar());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!w.picker->calendar());
        QCOMPARE(w.picker->date(), QDate(2026, 12, 21));
        QCOMPARE(changes.count(), 2);
    }

    // The program hiding the picker's window puts its calendar away: nothing
    // is left holding the input.
    void calendarClosesWithItsWindow()
    {
        PickerWindow w;
        const QueuedAnswers noMessage;
        w.picker->setFocus();
        QTest::keyClick(w.picker, Qt::Key_F4);
        QVERIFY(w.picker->calendar());
        QCOMPARE(QApplication::activePopupWidget(), w.picker->calendar()->window());
        w.window.hide();
        QTRY_VERIFY(!w.picker->calendar());
        QVERIFY(!QApplication::activePopupWidget());
    }

    // A refused year brings back the date the picker last took, also one the
    // window set after an earlier key.
    void refusalBringsBackTheDateShownAtItsStart()
    {
        PickerWindow w;
        clickTimes(w.picker, 2, 1);
        QCOMPARE(typeIntoFocused(QStringLiteral("1")), w.picker);
        const QDate next = DAY.addDays(1);
        w.picker->setDate(next); // as a window's next-day key does
        clickPlace(w.picker, 8);
        QCOMPARE(typeIntoFocused(QStringLiteral("0112")), w.picker);
        QueuedAnswers answers{QMessageBox::Ok};
        QTest::keyClick(w.picker, Qt::Key_Return);
        QCOMPARE(answers.texts(), QStringList{"Geçerli bir tarih giriniz."});
        QCOMPARE(w.picker->date(), next);
        QCOMPARE(w.picker->text(), QStringLiteral("15.12.2026"));
    }

    // A focused drop-down list shows the same solid ground as an edit box.
    void dropDownFocusLookIsSolid()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *list = new QComboBox(&window);
        list->addItems({QStringLiteral("FM1"), QStringLiteral("FM2")});
        auto *edit = new QLineEdit(&window);
        layout->addWidget(list);
        layout->addWidget(edit);
        window.resize(200, 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Right of the text, clear of the arrow and the frame.
        showFocusLook(list, true);
        QCOMPARE(groundColours(list), QSet<QRgb>{FOCUS_COLOUR.rgb()});
        showFocusLook(edit, true);
        QCOMPARE(groundColours(edit), QSet<QRgb>{FOCUS_COLOUR.rgb()});
        showFocusLook(list, false);
        QVERIFY(!groundColours(list).contains(FOCUS_COLOUR.rgb()));
    }

    // Enter on a focused push button presses it, as Space does, unless its
    // window takes the key; a dialog keeps its own rule.
    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter of the number pad") << int(Qt::Key_Enter);
    }
    void enterPressesTheFocusedButton()
    {
        QFETCH(int, key);
        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        auto *first = new QPushButton(QStringLiteral("Ekle"), &window);
        auto *second = new QPushButton(QStringLiteral("Sil"), &window);
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QSignalSpy firstClicks(first, &QPushButton::clicked);
        QSignalSpy secondClicks(second, &QPushButton::clicked);
        second->setFocus();
        const Qt::KeyboardModifiers pad =
            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(second, Qt::Key(key), pad);
        QCOMPARE(secondClicks.count(), 1);
        QCOMPARE(firstClicks.count(), 0);
        second->setEnabled(false);
        first->setFocus();
        QTest::keyClick(first, Qt::Key(key), pad);
        QCOMPARE(firstClicks.count(), 1);
        QCOMPARE(secondClicks.count(), 1);
    }
    void enterLeftToWindowsAndDialogs()
    {
        EnterTaker window;
        auto *button = new QPushButton(QStringLiteral("Tamam"), &window);
        (new QHBoxLayout(&window))->addWidget(button);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QSignalSpy clicks(button, &QPushButton::clicked);
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
        QCOMPARE(window.taken, 1);
        QCOMPARE(clicks.count(), 0);

        // In a dialog Enter presses the default button, once.
        QDialog dialog;
        auto *plain = new QPushButton(QStringLiteral("Vazgeç"), &dialog);
        plain->setAutoDefault(false);
        auto *chosen = new QPushButton(QStringLiteral("Tamam"), &dialog);
        chosen->setDefault(true);
        auto *row = new QHBoxLayout(&dialog);
        row->addWidget(plain);
        row->addWidget(chosen);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QSignalSpy plainClicks(plain, &QPushButton::clicked);
        QSignalSpy chosenClicks(chosen, &QPushButton::clicked);
        plain->setFocus();
        QTest::keyClick(plain, Qt::Key_Return);
        QCOMPARE(plainClicks.count(), 0);
        QCOMPARE(chosenClicks.count(), 1);
    }

    // A window closed while a box's refusal is up takes the box with it: the
    // box touches nothing of itself once the message returns.
    void windowClosedDuringARefusal_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        // Enter, or a window's key (F9), which ends the typing first.
        QTest::addColumn<QString>("end");
        QTest::newRow("picker, Enter") << "picker"
                                       << "45122026"
                                       << "Enter";
        QTest::newRow("picker, F9") << "picker"
                                    << "45122026"
                                    << "F9";
        QTest::newRow("date, F9") << "date"
                                  << "45122026"
                                  << "F9";
        QTest::newRow("time, F9") << "time"
                                  << "2500"
                                  << "F9";
    }
    void windowClosedDuringARefusal()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(QString, end);
        QPointer<QWidget> window(new QWidget);
        window->setAttribute(Qt::WA_DeleteOnClose);
        auto *layout = new QHBoxLayout(window);
        MaskedBox *box = kind == "picker" ? static_cast<MaskedBox *>(new DatePicker(DAY, window))
                         : kind == "date" ? static_cast<MaskedBox *>(new DateBox(window))
                                          : static_cast<MaskedBox *>(new TimeBox(window));
        QPointer<MaskedBox> alive(box);
        layout->addWidget(box);
        layout->addWidget(new QLineEdit(window));
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        clickPlace(box, 0);
        QCOMPARE(typeIntoFocused(typed), box);
        QStringList texts;
        // The clerk closes the window while the message is up; it goes at once.
        setBoxAnswerer([&](const QString &text, const QString &, QMessageBox::StandardButtons) {
            texts << text;
            window->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return QMessageBox::Ok;
        });
        // A press alone: the box is gone before its key is let go.
        QTest::keyPress(box, end == "F9" ? Qt::Key_F9 : Qt::Key_Return);
        setBoxAnswerer({});
        QCOMPARE(texts.size(), 1);
        QVERIFY(!alive);
        QVERIFY(!window);
    }

    // A box with no title of its own carries the program's name.
    void untitledBoxesCarryTheProgramName()
    {
        QueuedAnswers answers{QMessageBox::Ok, QMessageBox::Yes, QMessageBox::Ok};
        showMessage(nullptr, {QStringLiteral("Bir"), QString(), UserMessage::None});
        ask(nullptr, QStringLiteral("İki"), QString());
        showMessage(nullptr, {QStringLiteral("Üç"), QStringLiteral("Uyarı"), UserMessage::None});
        QCOMPARE(answers.titles(), (QStringList{PROGRAM_TITLE, PROGRAM_TITLE, "Uyarı"}));
        QCOMPARE(PROGRAM_TITLE, QStringLiteral("Z8"));
    }
};

PDKS_TEST_MAIN(tst_boxes)
#include "tst_boxes.moc"
