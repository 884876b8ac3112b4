/*
 * Builds the window shared by the criteria and batch tool windows. The constructor creates the
 * date, number and list controls unplaced, layOut puts them in a grid with any extra rows, and
 * fillLists loads the group, department and sort lists. A run goes through beginRun, which locks
 * the window and reads the criteria once, then either showRefused, which unlocks it, or
 * runWaiting, which shows the cancel window, runs the body with the progress of the one
 * process-wide RunDisplay and unlocks. A close that arrives while m_running is set becomes a
 * cancel, and endRun closes the window once the run is over.
 */
#include "reports/ui/criteriaform.h"

#include "common/progress.h"
#include "common/ui/editscheme.h"
#include "common/ui/listfill.h"
#include "common/ui/mdi.h"
#include "common/ui/widgets.h"
#include "personnel/ui/criteriafocus.h"
#include "personnel/ui/personboxes.h"
#include "reports/criteria.h"
#include "reports/ui/frmRaporVazgec.h"

#include <QCloseEvent>
#include <QCollator>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace pdks {

namespace {

// Every criteria window's runs share this one RunDisplay, built on first use; setRunDisplay
// overwrites it, so a display set once applies to windows opened before and after.
RunDisplay &runDisplay()
{
    static RunDisplay d;
    return d;
}

// Text of the key-0 row placed first in the department and group lists.
const QString NONE_ITEM = QStringLiteral("(Yok)");

} // namespace

Progress RunDisplay::start() const
{
    // A display set through setRunDisplay makes the progress; otherwise the fallback below is
    // built.
    if (progress)
        return progress();
    Progress p;
    // The fallback ignores the step's count and text and only lets events through, so the cancel
    // window's button can be clicked during a long body; cancellation is read from
    // Progress::cancelRequested.
    p.step = [](int, const QString &) { QCoreApplication::processEvents(); };
    p.cancelled = Progress::cancelRequested;
    return p;
}

void RunDisplay::end() const
{
    // reset is optional; with no display set, ending a run does nothing here.
    if (reset)
        reset();
}

void fillSorted(QComboBox *c, QList<KeyedRow> rows, const QString &sentinel)
{
    // The rows come by value, so sorting and prepending leave the caller's list alone; stable_sort
    // keeps rows with equal names in their incoming order, and the Turkish collator places Ç, Ş, İ
    // and the like where Turkish puts them.
    QCollator tr{QLocale(QLocale::Turkish, QLocale::Turkey)};
    std::stable_sort(rows.begin(), rows.end(), [&](const KeyedRow &a, const KeyedRow &b) {
        return tr.compare(a.name, b.name) < 0;
    });
    // An empty sentinel, as fillSortOrders passes, adds no row; otherwise the key-0 row goes
    // before the sorted ones, and index 0 then picks it.
    if (!sentinel.isEmpty())
        rows.prepend({0, sentinel});
    fillKeyed(c, rows);
    c->setCurrentIndex(0);
}

void fillSortOrders(QComboBox *c)
{
    QList<KeyedRow> orders;
    // Every order gets key 0, so only its text tells them apart; criteria() also reads the choice
    // back by text through sortOrderOf.
    for (const QString &s : sortOrderCaptions())
        orders << KeyedRow{0, s};
    fillSorted(c, orders, QString());
    // After sorting, index 0 need not hold the first caption of sortOrderCaptions, so that caption
    // is looked up by text and chosen.
    c->setCurrentIndex(c->findText(sortOrderCaptions().first()));
}

void CriteriaWindow::setRunDisplay(std::function<Progress()> progress, std::function<void()> reset)
{
    runDisplay() = {std::move(progress), std::move(reset)};
}

CriteriaWindow::CriteriaWindow(const QString &name, const QString &caption,
                               const QString &runCaption, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    lblRaporAdi = new QLabel(QStringLiteral(" "), this);
    QFont big = lblRaporAdi->font();
    big.setPointSize(18);
    lblRaporAdi->setFont(big);
    lblRaporAdi->setAlignment(Qt::AlignCenter);
    // The controls are only created here; nothing is shown until a subclass calls layOut.
    DTBaslama = criteriaDate(this);
    DTBitis = criteriaDate(this);
    maskSicilBaslama = new NumberBox(this);
    maskSicilBitis = new NumberBox(this);
    maskKartnoBaslama = new NumberBox(this);
    maskKartnoBitis = new NumberBox(this);
    cmbDepartmanBaslama = new QComboBox(this);
    cmbGrupBaslama = new QComboBox(this);
    cmbSiralama = new QComboBox(this);
    cmdOnizleme = new QPushButton(runCaption, this);
    cmdcikis = new QPushButton(QStringLiteral("Çıkış"), this);
    // With autoDefault off, Enter inside a criterion does not press a button; the event filter
    // moves the focus instead.
    for (QPushButton *b : {cmdOnizleme, cmdcikis})
        b->setAutoDefault(false);
    connect(cmdcikis, &QPushButton::clicked, this, &CriteriaWindow::closeWindow);
}

void CriteriaWindow::layOut(bool searchHeading, const QList<Row> &extra)
{
    auto *heads = new QLabel(QStringLiteral("Başlama                                Bitiş"), this);
    QFont bold = heads->font();
    bold.setBold(true);
    heads->setFont(bold);
    heads->setAlignment(Qt::AlignCenter);
    auto label = [this](const char *text) { return new QLabel(QString::fromUtf8(text), this); };
    // Date, sicil and kart rows have start and end controls, department and group one each; extra
    // rows go after group and before the sort order.
    QList<Row> rows{{label("Tarih :"), DTBaslama, DTBitis},
                    {label("Sicil No :"), maskSicilBaslama, maskSicilBitis},
                    {label("Kart No:"), maskKartnoBaslama, maskKartnoBitis},
                    {label("Departman :"), cmbDepartmanBaslama},
                    {label("Grup :"), cmbGrupBaslama}};
    rows << extra << Row{label("Sıralama :"), cmbSiralama};
    auto *grid = new QGridLayout;
    // The start and end titles take row 0 across columns 1 and 2, so criteria rows start at grid
    // row 1.
    grid->addWidget(heads, 0, 1, 1, 2);
    for (int r = 0; r < rows.size(); ++r)
        addCriteriaRow(grid, r + 1, rows[r].label, rows[r].start, rows[r].end);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOnizleme);
    buttons->addWidget(cmdcikis);
    auto *all = new QVBoxLayout(this);
    all->addWidget(lblRaporAdi);
    if (searchHeading) {
        auto *search = new QLabel(QStringLiteral("Arama Kriterleri"), this);
        search->setFont(bold);
        all->addWidget(search);
    }
    all->addLayout(grid);
    all->addStretch(1);
    all->addLayout(buttons);
    setFixedSize(twips(8040), twips(5895));
    // The filter goes on each chain member but the run button, plus the extra controls;
    // cmbSiralama is not in the base chain, so it gets the filter only through a subclass.
    QList<QWidget *> watched = enterChain(nullptr);
    watched.removeLast(); // the run button
    for (QWidget *w : watched + extraControls())
        w->installEventFilter(this);
}

QList<KeyedRow> CriteriaWindow::fillLists(bool withExcuses)
{
    CriteriaLists lists;
    try {
        lists = criteriaLists(withExcuses);
    } catch (const DbError &e) {
        // After a database error the lists are filled from an empty CriteriaLists: each combo
        // still gets its sentinel or the sort orders, and no excuse types are returned.
        showUnknownError(this, e, UserMessage::Information);
    }
    fillSorted(cmbGrupBaslama, lists.groups, NONE_ITEM);
    fillSorted(cmbDepartmanBaslama, lists.departments, NONE_ITEM);
    fillSortOrders(cmbSiralama);
    return lists.excuses;
}

ReportCriteria CriteriaWindow::criteria() const
{
    ReportCriteria c;
    c.start = DTBaslama->date();
    c.end = DTBitis->date();
    c.sicilFrom = double(maskSicilBaslama->number());
    c.sicilTo = double(maskSicilBitis->number());
    c.kartFrom = double(maskKartnoBaslama->number());
    c.kartTo = double(maskKartnoBitis->number());
    c.department = itemKey(cmbDepartmanBaslama);
    c.group = itemKey(cmbGrupBaslama);
    c.sort = sortOrderOf(cmbSiralama->currentText());
    return c;
}

QList<QWidget *> CriteriaWindow::enterChain(QObject *) const
{
    return {DTBaslama,           DTBitis,           maskSicilBaslama,
            maskSicilBitis,      maskKartnoBaslama, maskKartnoBitis,
            cmbDepartmanBaslama, cmbGrupBaslama,    cmdOnizleme};
}

QList<QWidget *> CriteriaWindow::lockedDuringRun() const
{
    const QList<QWidget *> controls{DTBaslama,           DTBitis,           maskSicilBaslama,
                                    maskSicilBitis,      maskKartnoBaslama, maskKartnoBitis,
                                    cmbDepartmanBaslama, cmbGrupBaslama,    cmbSiralama,
                                    cmdOnizleme,         cmdcikis};
    return controls + extraControls();
}

void CriteriaWindow::setLocked(bool locked)
{
    for (QWidget *w : lockedDuringRun())
        w->setEnabled(!locked);
}

ReportCriteria CriteriaWindow::beginRun()
{
    // The lock comes before the read, so the values taken are the ones the run uses; after a
    // refusal, showRefused must be called to unlock.
    setLocked(true);
    return criteria(); // taken once; the run reads nothing else here
}

void CriteriaWindow::showRefused(const Refusal<CriteriaField> &refusal)
{
    setLocked(false);
    showCriteriaRefusal(this, refusal, DTBaslama, maskSicilBaslama, maskKartnoBaslama);
}

void CriteriaWindow::runWaiting(const std::function<void(frmRaporVazgec *)> &setUp,
                                const std::function<void(const Progress &)> &body)
{
    // Set before the cancel window appears, so a close during the body is caught by closeEvent and
    // turned into a cancel.
    m_running = true;
    // Owned by the window that started the run (the main window, when this one
    // is its child), so the window manager keeps it above that window: a click
    // there during the run never hides "Vazgeç".
    QPointer<frmRaporVazgec> wait = new frmRaporVazgec(window());
    // setUp may prepare the cancel window before it is raised; an empty function is skipped.
    if (setUp)
        setUp(wait);
    wait->activateWindow();
    // The body runs here without returning to the event loop; events are processed only inside its
    // progress steps.
    body(runDisplay().start());
    // The QPointer is null if the cancel window was destroyed during the body, so finish is called
    // only on a live one.
    if (wait)
        wait->finish();
    // This does not close the window; endRun must follow to honour a close asked for during the
    // run.
    m_running = false;
    setLocked(false);
    runDisplay().end();
}

void CriteriaWindow::endRun(bool close)
{
    // A close that came mid-run, recorded in m_closeAfterRun, closes the window here even when the
    // caller passes false.
    if (close || m_closeAfterRun)
        closeWindow();
}

void CriteriaWindow::closeWindow()
{
    pdks::closeWindow(this);
}

void CriteriaWindow::closeEvent(QCloseEvent *e)
{
    if (m_running) {
        // Closing the window mid-run acts as "Vazgeç"; it closes when the run ends.
        Progress::cancel();
        m_closeAfterRun = true;
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

bool CriteriaWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses reach enterMovesOn, with the chain for the watched control; when it handles
    // the key, the event is consumed.
    if (event->type() == QEvent::KeyPress && enterMovesOn(watched, event, enterChain(watched)))
        return true;
    return QWidget::eventFilter(watched, event);
}

} // namespace pdks
