/*
 * Collects a recompute range in a modal dialog and runs the recompute when "Hesapla" is pressed;
 * the range is two dates, a sicil range, a card range, a department and a group. The constructor
 * builds the widgets and hooks person search to the four number boxes. It installs the dialog as
 * event filter on every field and fills both combo boxes, each headed by "(Yok)" with item data 0.
 * criteria() reads the widgets into a RecomputeCriteria, and cmdHesapla_Click checks it, runs it
 * with the progress given at construction and reports the start and end times. The event filter
 * pads a number box when it loses focus and moves focus on Enter.
 */
#include "engine/ui/frmPuantajHesaplatma.h"

#include "common/programname.h"
#include "common/timefmt.h"
#include "common/ui/listfill.h"
#include "common/ui/widgets.h"
#include "personnel/ui/criteriafocus.h"
#include "personnel/ui/frmF2arama.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTime>
#include <QVBoxLayout>

namespace pdks {

namespace {

QLineEdit *numberBox(QWidget *parent)
{
    // Padded to ten digits it is full: typing must replace the number.
    auto *e = new MaskedBox(QString(), parent);
    // The pattern also accepts an empty text, so a box may be left blank; criteria() then reads it
    // as 0 through toLongLong.
    e->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,10}")), e));
    return e;
}

// A box rewritten as its number with at least ten digits; an empty box stays empty.
void padBox(QLineEdit *box)
{
    // Trimming lets a text with spaces around its digits still convert, and a box holding only
    // spaces counts as empty and is left untouched.
    const QString t = box->text().trimmed();
    if (!t.isEmpty())
        box->setText(padNumber(t.toLongLong(), 10));
}

// Caption of the first item of both combo boxes; it is inserted with 0 as its item data.
const QString NONE_ITEM = QStringLiteral("(Yok)");

} // namespace

frmPuantajHesaplatma::frmPuantajHesaplatma(const Progress &progress, QWidget *parent)
    : QDialog(parent)
    , m_progress(progress)
{
    setWindowTitle(QStringLiteral("Puantaj hesaplatma"));
    // Only the close button stays in the title bar: minimize, maximize and context help are taken
    // out of the default flags.
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                     Qt::WindowContextHelpButtonHint));
    setModal(true);

    auto *title = new QLabel(
        QStringLiteral("Puantajını yeniden hesaplatmak istediğiniz aralığı seçiniz."), this);
    QFont big = title->font();
    big.setPointSize(12);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);
    // The run of spaces places the two headings roughly above the start and end columns of the
    // grid.
    auto *heads = new QLabel(QStringLiteral("Başlama                                Bitiş"), this);
    // big still carries the 12-point size set for the title, so the headings come out 12-point and
    // bold.
    big.setBold(true);
    heads->setFont(big);
    heads->setAlignment(Qt::AlignCenter);

    DTBaslama = criteriaDate(this);
    DTBitis = criteriaDate(this);
    maskSicilBaslama = numberBox(this);
    maskSicilBitis = numberBox(this);
    maskKartnoBaslama = numberBox(this);
    maskKartnoBitis = numberBox(this);
    cmbDepartmanBaslama = new QComboBox(this);
    cmbGrupBaslama = new QComboBox(this);
    cmdHesapla = new QPushButton(QStringLiteral("Hesapla"), this);
    cmdcikis = new QPushButton(QStringLiteral("Çıkış"), this);
    // With autoDefault off, a focused button does not become the dialog's default, so Enter in a
    // field is left to eventFilter.
    cmdHesapla->setAutoDefault(false);
    cmdcikis->setAutoDefault(false);

    auto *grid = new QGridLayout;
    auto label = [this](const char *text) { return new QLabel(QString::fromUtf8(text), this); };
    addCriteriaRow(grid, 0, label("Tarih :"), DTBaslama, DTBitis);
    addCriteriaRow(grid, 1, label("Sicil No:"), maskSicilBaslama, maskSicilBitis);
    addCriteriaRow(grid, 2, label("Kart No:"), maskKartnoBaslama, maskKartnoBitis);
    addCriteriaRow(grid, 3, label("Departman:"), cmbDepartmanBaslama);
    addCriteriaRow(grid, 4, label("Grup:"), cmbGrupBaslama);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdHesapla);
    buttons->addWidget(cmdcikis);
    auto *all = new QVBoxLayout(this);
    all->addWidget(title);
    all->addWidget(heads);
    all->addLayout(grid);
    all->addStretch(1);
    all->addLayout(buttons);
    resize(536, 393); // 8040 by 5895 twips

    attachPersonSearch(maskSicilBaslama, frmF2arama::Number::SicilNo, 10);
    attachPersonSearch(maskSicilBitis, frmF2arama::Number::SicilNo, 10);
    attachPersonSearch(maskKartnoBaslama, frmF2arama::Number::KartNo, 10);
    attachPersonSearch(maskKartnoBitis, frmF2arama::Number::KartNo, 10);
    // Filtering every input is how eventFilter receives their focus-out events and Enter presses.
    for (QWidget *w : std::initializer_list<QWidget *>{
             DTBaslama, DTBitis, maskSicilBaslama, maskSicilBitis, maskKartnoBaslama,
             maskKartnoBitis, cmbDepartmanBaslama, cmbGrupBaslama})
        w->installEventFilter(this);
    connect(cmdHesapla, &QPushButton::clicked, this, &frmPuantajHesaplatma::cmdHesapla_Click);
    // Çıkış only rejects the dialog; nothing is computed.
    connect(cmdcikis, &QPushButton::clicked, this, &QDialog::reject);

    // Load: groups and departments, each with "(Yok)" first and chosen.
    try {
        // A read failure shows the error and skips the rest of the fill, but the loop below still
        // runs, so each combo at least holds "(Yok)".
        const RecomputeLists lists = recomputeLists();
        fillKeyed(cmbGrupBaslama, lists.groups);
        fillKeyed(cmbDepartmanBaslama, lists.departments);
    } catch (const DbError &e) {
        showUnknownError(this, e, UserMessage::Information);
    }
    // Inserted after the fill so "(Yok)" sits at index 0 above the database entries and is chosen,
    // which gives key 0 unless the user picks another entry.
    for (QComboBox *c : {cmbGrupBaslama, cmbDepartmanBaslama}) {
        c->insertItem(0, NONE_ITEM, 0);
        c->setCurrentIndex(0);
    }
}

RecomputeCriteria frmPuantajHesaplatma::criteria() const
{
    RecomputeCriteria c;
    // The number boxes are read with toLongLong, so an empty box gives 0.
    c.first = DTBaslama->date();
    c.last = DTBitis->date();
    c.sicilFrom = maskSicilBaslama->text().toLongLong();
    c.sicilTo = maskSicilBitis->text().toLongLong();
    c.kartFrom = maskKartnoBaslama->text().toLongLong();
    c.kartTo = maskKartnoBitis->text().toLongLong();
    c.department = itemKey(cmbDepartmanBaslama);
    c.group = itemKey(cmbGrupBaslama);
    return c;
}

void frmPuantajHesaplatma::cmdHesapla_Click()
{
    // Taken before the criteria are read, so the reported span covers the checks and the run.
    const QTime started = QTime::currentTime();
    const RecomputeCriteria c = criteria();
    // A refusal is shown with the start date, start sicil and start card fields passed along, and
    // nothing is computed.
    if (const auto refusal = checkRecompute(c)) {
        showCriteriaRefusal(this, *refusal, DTBaslama, maskSicilBaslama, maskKartnoBaslama);
        return;
    }
    // A failed run is reported, yet the time message below still follows it.
    if (const auto failed = runRecompute(c, m_progress))
        showUnknownError(this, *failed, UserMessage::Information);
    const QTime ended = QTime::currentTime();
    // Start and end as HH:mm:ss separated by a space, for example "10:02:05 10:03:40".
    showMessage(this, {started.toString(QStringLiteral("HH:mm:ss")) + QLatin1Char(' ') +
                           ended.toString(QStringLiteral("HH:mm:ss")),
                       PROGRAM_TITLE, UserMessage::None});
}

bool frmPuantajHesaplatma::eventFilter(QObject *watched, QEvent *event)
{
    // The focus-out event is not consumed, so the box still gets it after padBox has rewritten its
    // text.
    if (event->type() == QEvent::FocusOut) {
        for (QLineEdit *box :
             {maskSicilBaslama, maskSicilBitis, maskKartnoBaslama, maskKartnoBitis})
            if (watched == box)
                padBox(box);
    }
    // Enter walks the fields in order, the last one to "Hesapla".
    if (enterMovesOn(watched, event,
                     {DTBaslama, DTBitis, maskSicilBaslama, maskSicilBitis, maskKartnoBaslama,
                      maskKartnoBitis, cmbDepartmanBaslama, cmbGrupBaslama, cmdHesapla}))
        return true;
    // Events not handled above go on to the base class filter.
    return QDialog::eventFilter(watched, event);
}

} // namespace pdks
