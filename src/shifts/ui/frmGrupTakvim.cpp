/*
 * Shows one group's calendar as a table with a row per day, and lets the user change each day's
 * shift through a combo box laid over the current shift cell. Picking a group reads its days with
 * readCalendar, fills the grid through showRows and selects today's row. Stepping onto a shift
 * cell places the list there, and any choice is saved at once by writeRowShift before the row's
 * cells change. Delete removes the group and empties the grid. Copy opens frmKopyala, which runs
 * copyCalendarPattern under a wait window and then rereads the grid through refreshGrid; the wait
 * window's show and close hooks are statics shared by every dialog.
 */
#include "shifts/ui/frmGrupTakvim.h"

#include "common/keys.h"
#include "common/timefmt.h"
#include "common/ui/listfill.h"
#include "common/ui/refusalfocus.h"
#include "common/ui/widgets.h"
#include "shifts/ui/shiftlists.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace pdks {

namespace {

// ColCode is hidden and holds the day's shift code next to the visible name. The date and shift
// cells also keep their raw values under Qt::UserRole.
enum Column { ColDate = 0, ColCode = 1, ColShift = 2 };

const QString READING_TEXT = QStringLiteral("Lütfen bekleyiniz. Grup bilgileri okunuyor.");
const QString COPY_WAIT_TEXT = QStringLiteral("Lütfen bekleyiniz...Bilgiler kopyalanıyor.");
const QString COPY_WAIT_TITLE = QStringLiteral("Bilgiler kopyalanıyor...");

// The date and its weekday, as the calendar shows them.
QString dayText(const QDate &d)
{
    // The weekday is always the Turkish long name, whatever the system locale, joined to the date
    // with a comma and no space. QDate::dayOfWeek gives 1 for Monday through 7 for Sunday, the
    // same numbering QLocale::dayName takes.
    return showDate(d) + QLatin1Char(',') +
           QLocale(QLocale::Turkish, QLocale::Turkey).dayName(d.dayOfWeek(), QLocale::LongFormat);
}

// A function-local static, so the hook set by frmKopyala::setWaitWindow outlives any one dialog
// and is shared by all of them. An empty function means no wait window is installed.
std::function<void(const QString &, const QString &)> &waitShow()
{
    static std::function<void(const QString &, const QString &)> f;
    return f;
}

std::function<void()> &waitClose()
{
    static std::function<void()> f;
    return f;
}

// Shows the wait window for the life of the object.
class WaitWindow
{
public:
    // With a show hook, the hook is called; without one, a busy cursor is pushed, and close() pops
    // it later.
    WaitWindow(const QString &text, const QString &title)
    {
        if (waitShow())
            waitShow()(text, title);
        else
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitWindow() { close(); }
    // m_closed makes a second close do nothing, so cmdEkle_Click can close early and the
    // destructor adds nothing. The cursor is popped only when neither hook is set. If only the
    // show hook is set, close does nothing.
    void close()
    {
        if (m_closed)
            return;
        m_closed = true;
        if (waitClose())
            waitClose()();
        else if (!waitShow())
            QApplication::restoreOverrideCursor();
    }

private:
    bool m_closed = false;
};

} // namespace

frmGrupTakvim::frmGrupTakvim(const Progress &progress, QWidget *parent)
    : OpenOnceWindow(parent)
    , m_progress(progress)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Takvim"));
    setFixedSize(557, 453);

    m_groups = new QComboBox;
    m_groups->setObjectName(QStringLiteral("cmbGrup"));
    auto *top = new QFormLayout;
    top->addRow(QStringLiteral("Grup Adı :"), m_groups);

    m_grid = new QTableWidget(0, 3);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setHorizontalHeaderLabels(
        {QStringLiteral("Tarih"), QStringLiteral("Vardiya"), QStringLiteral("Vardiya Adı")});
    m_grid->setColumnWidth(ColDate, 167);
    m_grid->setColumnWidth(ColShift, 267);
    m_grid->setColumnHidden(ColCode, true);
    m_grid->verticalHeader()->setDefaultSectionSize(17);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->hide();

    // As a child of the grid's viewport, the list is placed in viewport coordinates, the same ones
    // visualRect returns in gridCellChanged. It stays hidden until a shift cell becomes current.
    m_shifts = new QComboBox(m_grid->viewport());
    m_shifts->setObjectName(QStringLiteral("Combo2"));
    // Bold on light yellow in the cell; the open list keeps a readable highlight.
    QPalette look = m_shifts->palette();
    look.setColor(QPalette::Button, FOCUS_COLOUR);
    look.setColor(QPalette::Base, FOCUS_COLOUR);
    m_shifts->setPalette(look);
    QFont bold = m_shifts->font();
    bold.setBold(true);
    m_shifts->setFont(bold);
    QPalette open = m_shifts->view()->palette();
    open.setColor(QPalette::Base, Qt::white);
    open.setColor(QPalette::Text, Qt::black);
    open.setColor(QPalette::Highlight, QColor(0, 0, 128));
    open.setColor(QPalette::HighlightedText, Qt::white);
    m_shifts->view()->setPalette(open);
    m_shifts->hide();
    // Both filters lead to eventFilter: on the grid it catches the keys that open the list, and on
    // the list it catches Escape.
    m_grid->installEventFilter(this);
    m_shifts->installEventFilter(this);

    m_delete = new QPushButton(QStringLiteral("Sil"));
    m_delete->setObjectName(QStringLiteral("cmdSil"));
    m_copy = new QPushButton(QStringLiteral("Kopyala"));
    m_copy->setObjectName(QStringLiteral("cmdKopyala"));
    m_exit = new QPushButton(QStringLiteral("Çıkış"));
    m_exit->setObjectName(QStringLiteral("cmdcikis"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_delete);
    buttons->addWidget(m_copy);
    buttons->addWidget(m_exit);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_grid, 1);
    layout->addStretch();
    layout->addLayout(buttons);

    // Delete and copy stay disabled until cmbGrup_Click runs for the first time.
    m_delete->setEnabled(false);
    m_copy->setEnabled(false);

    // cmbGrup_Click runs on every change of the current group, including changes made by code.
    connect(m_groups, &QComboBox::currentIndexChanged, this, &frmGrupTakvim::cmbGrup_Click);
    connect(m_grid, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int, int) { gridCellChanged(row, column); });
    // activated fires only on a user's choice, not on setCurrentIndex. So positioning the list in
    // gridCellChanged never arrives here.
    connect(m_shifts, &QComboBox::activated, this, &frmGrupTakvim::Combo2_Click);
    // A scroll moves the cells away from the list.
    connect(m_grid->verticalScrollBar(), &QScrollBar::valueChanged, m_shifts, &QWidget::hide);
    connect(m_grid->horizontalScrollBar(), &QScrollBar::valueChanged, m_shifts, &QWidget::hide);
    connect(m_delete, &QPushButton::clicked, this, &frmGrupTakvim::cmdSil_Click);
    connect(m_copy, &QPushButton::clicked, this, &frmGrupTakvim::cmdKopyala_Click);
    connect(m_exit, &QPushButton::clicked, this, &QWidget::close);

    refillLists();
}

frmGrupTakvim *frmGrupTakvim::showView(const Progress &progress)
{
    frmGrupTakvim *w = OpenOnce<frmGrupTakvim>::get([&] { return new frmGrupTakvim(progress); });
    showOrRaise(w);
    return w;
}

qint64 frmGrupTakvim::groupCode() const
{
    return itemKey(m_groups);
}

void frmGrupTakvim::refillLists()
{
    fillGroups();
    fillShifts();
}

void frmGrupTakvim::fillGroups()
{
    try {
        // A database error is reported to the user and the window stays open.
        fillKeyed(m_groups, listGroups());
    } catch (const DbError &e) {
        showUnknownError(this, e);
    }
}

void frmGrupTakvim::fillShifts()
{
    try {
        fillKeyed(m_shifts, shiftRowsByName());
    } catch (const DbError &e) {
        showUnknownError(this, e);
    }
}

void frmGrupTakvim::cmbGrup_Click()
{
    // Both buttons are enabled on any group change, before the zero check below.
    m_delete->setEnabled(true);
    m_copy->setEnabled(true);
    const qint64 code = groupCode();
    // A zero key reads nothing and leaves the grid as it was.
    if (code == 0)
        return;
    QList<CalendarDay> days;
    try {
        days = readCalendar(code);
    } catch (const DbError &e) {
        showUnknownError(this, e);
        return;
    }
    m_grid->show();
    m_progress.advance(0, READING_TEXT);
    showRows(days);
    // If today is not among the days, row 0 stays selected. Example: a calendar of 1 to 30 June
    // read on 15 June selects row 14 and scrolls it to the top.
    int row = 0;
    const QDate today = QDate::currentDate();
    for (qsizetype i = 0; i < days.size(); ++i) {
        if (days[i].date == today) {
            row = int(i);
            break;
        }
    }
    if (!days.isEmpty()) {
        // Signals are not blocked here, so selecting column ColDate runs gridCellChanged, which
        // hides the shift list.
        m_grid->setCurrentCell(row, ColDate);
        m_grid->scrollTo(m_grid->model()->index(row, ColDate), QAbstractItemView::PositionAtTop);
    }
    m_progress.finish();
}

void frmGrupTakvim::showRows(const QList<CalendarDay> &days)
{
    // The list is hidden because the rows it covered are replaced. The blocker keeps
    // currentCellChanged quiet during the rebuild, so gridCellChanged never reads or writes a row
    // whose items are not set yet.
    m_shifts->hide();
    const QSignalBlocker block(m_grid);
    m_grid->setUpdatesEnabled(false);
    m_grid->clearContents();
    m_grid->setRowCount(int(days.size()));
    for (int i = 0; i < days.size(); ++i) {
        const CalendarDay &d = days[i];
        auto *date = new QTableWidgetItem(dayText(d.date));
        // writeRowShift takes the day from this QDate. The shift cell's UserRole keeps the stored
        // item, which gives the code through shiftCodeOfItem and the shown name through
        // shiftNameOfItem.
        date->setData(Qt::UserRole, d.date);
        m_grid->setItem(i, ColDate, date);
        m_grid->setItem(i, ColCode, new QTableWidgetItem(QString::number(d.shift.code)));
        auto *shift = new QTableWidgetItem(shiftNameOfItem(d.shift.item));
        shift->setData(Qt::UserRole, d.shift.item);
        m_grid->setItem(i, ColShift, shift);
    }
    m_grid->setUpdatesEnabled(true);
}

void frmGrupTakvim::refreshGrid()
{
    // The position is saved before the reread and restored with signals blocked, so no list is
    // placed and nothing is written. showRows has hidden the list, so it stays hidden until the
    // current cell changes.
    const int row = m_grid->currentRow(), column = m_grid->currentColumn();
    QList<CalendarDay> days;
    try {
        days = readCalendar(groupCode());
    } catch (const DbError &e) {
        showUnknownError(this, e);
        return;
    }
    showRows(days);
    // Example: if row 40 was current and the reread calendar has 30 rows, no cell is selected
    // again.
    if (row >= 0 && row < m_grid->rowCount()) {
        const QSignalBlocker block(m_grid);
        m_grid->setCurrentCell(row, column);
    }
}

void frmGrupTakvim::gridCellChanged(int row, int column)
{
    // No row, or any column but ColShift, only hides the list.
    if (row < 0 || column != ColShift) {
        m_shifts->hide();
        return;
    }
    const QRect cell = m_grid->visualRect(m_grid->model()->index(row, ColShift));
    // The height is at least 20 pixels, so over the 17-pixel rows the list overhangs its cell by 3
    // pixels.
    m_shifts->setGeometry(cell.x(), cell.y(), cell.width(), qMax(cell.height(), 20));
    m_shifts->show();
    m_shifts->raise();
    // Positioning the list is a choice: the row takes its shift's current text,
    // so a renamed shift shows its new name. A code no listed shift has (a
    // deleted shift, an empty day) leaves the list without a choice and the row as it is.
    const QString stored = m_grid->item(row, ColShift)->data(Qt::UserRole).toString();
    // Because the write goes through setDayShift, simply stepping onto a cell whose stored item
    // differs from the listed one saves that day.
    if (chooseShift(m_shifts, shiftCodeOfItem(stored))) {
        const ShiftChoice c = shiftChoice(m_shifts);
        if (c.item != stored)
            writeRowShift(row, c);
    }
}

bool frmGrupTakvim::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *ke = static_cast<QKeyEvent *>(event);
    const int key = ke->key();
    // The open keys work only while the list is shown, that is, while a shift cell is current.
    // Returning true keeps the grid from acting on the same key as well.
    if (watched == m_grid && m_shifts->isVisible()) {
        // The shift cell's list is reached by keyboard as by mouse.
        const bool open = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F4 ||
                          key == Qt::Key_Space ||
                          (key == Qt::Key_Down && (ke->modifiers() & Qt::AltModifier));
        if (open) {
            m_shifts->setFocus();
            m_shifts->showPopup();
            return true;
        }
    } else if (watched == m_shifts && key == Qt::Key_Escape) {
        m_grid->setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmGrupTakvim::Combo2_Click(int)
{
    // The list always sits over the current row, so that row is the one being changed. A choice
    // whose code is 0 is ignored.
    const int row = m_grid->currentRow();
    const ShiftChoice c = shiftChoice(m_shifts);
    if (row < 0 || c.code == 0)
        return;
    writeRowShift(row, c);
    // Back to the grid, so the arrows move on to the next day.
    m_grid->setFocus();
}

void frmGrupTakvim::writeRowShift(int row, const ShiftChoice &c)
{
    // The date comes from UserRole, not from the text, because the text has the weekday appended.
    const QDate day = m_grid->item(row, ColDate)->data(Qt::UserRole).toDate();
    try {
        // The database is written first. The cells change only on success, so a failed write
        // leaves the row showing its old shift.
        setDayShift(groupCode(), day, c);
    } catch (const DbError &e) {
        showUnknownError(this, e);
        return;
    }
    const QSignalBlocker block(m_grid);
    m_grid->item(row, ColCode)->setText(QString::number(c.code));
    m_grid->item(row, ColShift)->setText(shiftNameOfItem(c.item));
    m_grid->item(row, ColShift)->setData(Qt::UserRole, c.item);
}

void frmGrupTakvim::cmdSil_Click()
{
    if (ask(this, GROUP_DELETE_QUESTION, GROUP_TITLE) != QMessageBox::Yes)
        return;
    const qint64 code = groupCode();
    try {
        // A refusal is shown and nothing else changes.
        if (const auto refused = deleteGroup(code).refusal) {
            showRefusal(this, *refused);
            return;
        }
    } catch (const DbError &e) {
        showUnknownError(this, e);
        return;
    }
    // Order: the lists are reread, the grid is emptied, and then groupDeleted carries the removed
    // code.
    refillLists();
    showRows({});
    emit groupDeleted(code);
}

void frmGrupTakvim::cmdKopyala_Click()
{
    // The dialog is modal and lives on the stack; exec returns after accept or reject.
    frmKopyala dialog(this);
    dialog.exec();
}

frmKopyala::frmKopyala(frmGrupTakvim *calendar)
    : QDialog(calendar)
    , m_calendar(calendar)
{
    setWindowTitle(QStringLiteral("Takvim Kopyalama"));
    auto makeDate = [this](const char *name) {
        // All three pickers start at the same fixed date.
        auto *e = new DatePicker(QDate(2002, 9, 24), this);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    m_from = makeDate("DTBaslama");
    m_to = makeDate("DTBitis");
    m_since = makeDate("DTItibaren");
    m_copyButton = new QPushButton(QStringLiteral("Kopyala"), this);
    m_copyButton->setObjectName(QStringLiteral("cmdEkle"));
    m_exitButton = new QPushButton(QStringLiteral("Çıkış"), this);
    m_exitButton->setObjectName(QStringLiteral("cmdSil"));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Başlama"), m_from);
    form->addRow(QStringLiteral("Bitiş"), m_to);
    form->addRow(QStringLiteral("Tarihinden İtibaren Kopyala"), m_since);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_copyButton);
    buttons->addWidget(m_exitButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(m_copyButton, &QPushButton::clicked, this, &frmKopyala::cmdEkle_Click);
    connect(m_exitButton, &QPushButton::clicked, this, &QDialog::reject);

    // adjustSize runs first so rect() has the final size. The dialog is then centred on the
    // primary screen's full geometry, not on the calendar window.
    adjustSize();
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void frmKopyala::setWaitWindow(std::function<void(const QString &, const QString &)> show,
                               std::function<void()> close)
{
    // Replaces the hooks for every later copy in the process. Passing empty functions brings back
    // the busy cursor.
    waitShow() = std::move(show);
    waitClose() = std::move(close);
}

void frmKopyala::cmdEkle_Click()
{
    // Every exit path closes the wait before showing any message. The destructor's close then does
    // nothing.
    WaitWindow wait(COPY_WAIT_TEXT, COPY_WAIT_TITLE);
    Checked<int> written;
    try {
        written = copyCalendarPattern(m_calendar->groupCode(), m_from->date(), m_to->date(),
                                      m_since->date());
    } catch (const DbError &e) {
        wait.close();
        showUnknownError(this, e);
        return;
    }
    if (written.refusal) {
        wait.close();
        showRefusal(this, *written.refusal);
        return;
    }
    // The grid is reread while the wait is still shown. The dialog closes only when at least one
    // day was written; with zero, it stays open so other dates can be tried.
    m_calendar->refreshGrid();
    wait.close();
    if (written.value > 0)
        accept();
}

} // namespace pdks
