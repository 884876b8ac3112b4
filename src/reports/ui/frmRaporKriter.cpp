#include "reports/ui/frmRaporKriter.h"

#include "common/globals.h"
#include "common/ui/editscheme.h"
#include "common/ui/listfill.h"
#include "common/ui/mdi.h"
#include "common/ui/refusalfocus.h"
#include "common/ui/widgets.h"
#include "personnel/ui/criteriafocus.h"
#include "personnel/ui/frmF2arama.h"
#include "personnel/ui/personboxes.h"
#include "reports/catalog.h"
#include "reports/criteria.h"
#include "reports/ui/criteriaform.h"
#include "reports/ui/frmRaporGoster.h"
#include "reports/ui/frmRaporVazgec.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace pdks {

namespace {

RunDisplay &runDisplay()
{
    static RunDisplay d;
    return d;
}

const QString NONE_ITEM = QStringLiteral("(Yok)");
const QString ALL_EXCUSES = QStringLiteral("(Hepsi)");
const QString ALL_BLOOD = QStringLiteral("(Tüm Kan Grupları)");
const QString MAZERET_TITLE = QStringLiteral("Mazeret Raporu");
const QString START_CAPTION = QStringLiteral("İşlemi Başlat");

} // namespace

frmRaporKriter *frmRaporKriter::openInstance()
{
    return OpenOnce<frmRaporKriter>::instance();
}

void frmRaporKriter::setRunDisplay(std::function<Progress()> progress, std::function<void()> reset)
{
    runDisplay() = {std::move(progress), std::move(reset)};
}

frmRaporKriter *frmRaporKriter::open(const QString &title)
{
    frmRaporKriter *w = OpenOnce<frmRaporKriter>::get();
    showOrRaise(w);
    w->setTitle(title);
    return w;
}

frmRaporKriter::frmRaporKriter(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmRaporKriter"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Rapor"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    lblRaporAdi = new QLabel(QStringLiteral(" "), this);
    QFont big = lblRaporAdi->font();
    big.setPointSize(18);
    lblRaporAdi->setFont(big);
    lblRaporAdi->setAlignment(Qt::AlignCenter);
    auto *label1 = new QLabel(QStringLiteral("Arama Kriterleri"), this);
    auto *label2 = new QLabel(QStringLiteral("Başlama                                Bitiş"), this);
    QFont bold = label1->font();
    bold.setBold(true);
    label1->setFont(bold);
    label2->setFont(bold);
    label2->setAlignment(Qt::AlignCenter);

    DTBaslama = new QDateEdit(QDate::currentDate(), this);
    DTBitis = new QDateEdit(QDate::currentDate(), this);
    for (QDateEdit *d : {DTBaslama, DTBitis}) {
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        d->setCalendarPopup(true);
    }
    maskSicilBaslama = new NumberBox(this);
    maskSicilBitis = new NumberBox(this);
    maskKartnoBaslama = new NumberBox(this);
    maskKartnoBitis = new NumberBox(this);
    cmbDepartmanBaslama = new QComboBox(this);
    cmbGrupBaslama = new QComboBox(this);
    lblMazeret = new QLabel(QStringLiteral("Mazeret :"), this);
    cmbMazeret = new QComboBox(this);
    lblKanGrubu = new QLabel(QStringLiteral("Kan Grubu:"), this);
    cmbKanGrubu = new QComboBox(this);
    chkGrafikOlustur = new QCheckBox(QStringLiteral("Grafik Oluştur"), this);
    cmbSiralama = new QComboBox(this);
    cmdOnizleme = new QPushButton(QStringLiteral("Önizleme"), this);
    cmdcikis = new QPushButton(QStringLiteral("Çıkış"), this);
    for (QPushButton *b : {cmdOnizleme, cmdcikis})
        b->setAutoDefault(false);
    lblMazeret->setObjectName(QStringLiteral("lblMazeret"));
    lblKanGrubu->setObjectName(QStringLiteral("lblKanGrubu"));

    auto *grid = new QGridLayout;
    auto row = [&](int r, QWidget *label, QWidget *a, QWidget *b) {
        if (auto *l = qobject_cast<QLabel *>(label))
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, r, 0);
        if (b) {
            grid->addWidget(a, r, 1);
            grid->addWidget(b, r, 2);
        } else {
            grid->addWidget(a, r, 1, 1, 2);
        }
    };
    grid->addWidget(label2, 0, 1, 1, 2);
    row(1, new QLabel(QStringLiteral("Tarih :"), this), DTBaslama, DTBitis);
    row(2, new QLabel(QStringLiteral("Sicil No :"), this), maskSicilBaslama, maskSicilBitis);
    row(3, new QLabel(QStringLiteral("Kart No:"), this), maskKartnoBaslama, maskKartnoBitis);
    row(4, new QLabel(QStringLiteral("Departman :"), this), cmbDepartmanBaslama, nullptr);
    row(5, new QLabel(QStringLiteral("Grup :"), this), cmbGrupBaslama, nullptr);
    row(6, lblMazeret, cmbMazeret, nullptr);
    row(7, lblKanGrubu, cmbKanGrubu, chkGrafikOlustur);
    row(8, new QLabel(QStringLiteral("Sıralama :"), this), cmbSiralama, nullptr);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOnizleme);
    buttons->addWidget(cmdcikis);
    auto *all = new QVBoxLayout(this);
    all->addWidget(lblRaporAdi);
    all->addWidget(label1);
    all->addLayout(grid);
    all->addStretch(1);
    all->addLayout(buttons);
    setFixedSize(twips(8040), twips(5895));

    attachPersonSearch(maskSicilBaslama, frmF2arama::Number::SicilNo, 12);
    attachPersonSearch(maskSicilBitis, frmF2arama::Number::SicilNo, 12);
    attachPersonSearch(maskKartnoBaslama, frmF2arama::Number::KartNo, 12);
    attachPersonSearch(maskKartnoBitis, frmF2arama::Number::KartNo, 12);
    for (QWidget *w : std::initializer_list<QWidget *>{
             DTBaslama, DTBitis, maskSicilBaslama, maskSicilBitis, maskKartnoBaslama,
             maskKartnoBitis, cmbDepartmanBaslama, cmbGrupBaslama, cmbMazeret})
        w->installEventFilter(this);
    connect(cmdOnizleme, &QPushButton::clicked, this, &frmRaporKriter::cmdOnizleme_Click);
    connect(cmdcikis, &QPushButton::clicked, this, &frmRaporKriter::closeWindow);
    connect(chkGrafikOlustur, &QCheckBox::clicked, this, &frmRaporKriter::chkGrafikOlustur_Click);

    fillLists();
    for (QWidget *w : std::initializer_list<QWidget *>{lblMazeret, cmbMazeret, lblKanGrubu,
                                                       cmbKanGrubu, chkGrafikOlustur})
        w->setVisible(false);
    OpenOnce<frmRaporKriter>::mark(this);
}

frmRaporKriter::~frmRaporKriter()
{
    OpenOnce<frmRaporKriter>::unmark(this);
}

void frmRaporKriter::fillLists()
{
    QList<KeyedRow> groups, departments, excuses;
    try {
        CriteriaLists lists = criteriaLists(true);
        groups = std::move(lists.groups);
        departments = std::move(lists.departments);
        excuses = std::move(lists.excuses);
    } catch (const DbError &e) {
        showUnknownError(this, e, UserMessage::Information);
    }
    fillSorted(cmbMazeret, excuses, ALL_EXCUSES);
    fillSorted(cmbGrupBaslama, groups, NONE_ITEM);
    fillSorted(cmbDepartmanBaslama, departments, NONE_ITEM);
    fillSortOrders(cmbSiralama);
    QList<KeyedRow> blood;
    for (const char *b : {"A Rh+", "B Rh+", "AB Rh+", "0 Rh+", "A Rh-", "B Rh-", "AB Rh-", "0 Rh-"})
        blood << KeyedRow{0, QString::fromUtf8(b)};
    fillSorted(cmbKanGrubu, blood, ALL_BLOOD);
}

void frmRaporKriter::setTitle(const QString &title)
{
    lblRaporAdi->setText(title);
    const ReportTitle *t = findReportTitle(title);
    const int shows = t ? t->shows : ReportTitle::None;
    lblMazeret->setVisible(shows & ReportTitle::Excuse);
    cmbMazeret->setVisible(shows & ReportTitle::Excuse);
    lblKanGrubu->setVisible(shows & ReportTitle::BloodGroup);
    cmbKanGrubu->setVisible(shows & ReportTitle::BloodGroup);
    chkGrafikOlustur->setVisible(shows & ReportTitle::BloodGroup);
    if (t && t->transfer)
        cmdOnizleme->setText(START_CAPTION);
}

ReportCriteria frmRaporKriter::criteria() const
{
    ReportCriteria c;
    c.title = lblRaporAdi->text();
    c.start = DTBaslama->date();
    c.end = DTBitis->date();
    c.sicilFrom = double(maskSicilBaslama->number());
    c.sicilTo = double(maskSicilBitis->number());
    c.kartFrom = double(maskKartnoBaslama->number());
    c.kartTo = double(maskKartnoBitis->number());
    c.department = itemKey(cmbDepartmanBaslama);
    c.group = itemKey(cmbGrupBaslama);
    c.sort = sortOrderOf(cmbSiralama->currentText());
    c.excuse = cmbMazeret->currentText() == ALL_EXCUSES ? 0 : itemKey(cmbMazeret);
    c.bloodGroup = cmbKanGrubu->currentText() == ALL_BLOOD ? QString() : cmbKanGrubu->currentText();
    c.chart = chkGrafikOlustur->isChecked();
    return c;
}

QList<QWidget *> frmRaporKriter::criteriaControls() const
{
    return {DTBaslama,         DTBitis,         maskSicilBaslama,    maskSicilBitis,
            maskKartnoBaslama, maskKartnoBitis, cmbDepartmanBaslama, cmbGrupBaslama,
            cmbMazeret,        cmbKanGrubu,     chkGrafikOlustur,    cmbSiralama,
            cmdOnizleme,       cmdcikis};
}

void frmRaporKriter::setLocked(bool locked)
{
    for (QWidget *w : criteriaControls())
        w->setEnabled(!locked);
}

void frmRaporKriter::cmdOnizleme_Click()
{
    if (m_running)
        return;
    setLocked(true);
    const ReportCriteria c = criteria(); // taken once; the run reads nothing else here
    std::unique_ptr<ReportRoutine> routine = RoutineRegistry::instance().make(c.title);
    if (!routine) {
        m_last = runReport(c, {}); // the "not built yet" outcome
        setLocked(false);
        showMessage(this, *m_last.message);
        return;
    }
    if (const auto refusal = checkCriteria(c)) {
        m_last = {};
        m_last.kind = ReportOutcome::Refused;
        m_last.message = refusal->message;
        m_last.field = refusal->field;
        setLocked(false);
        showRefusal(this, *refusal,
                    {{CriteriaField::StartDate, DTBaslama},
                     {CriteriaField::SicilStart, maskSicilBaslama},
                     {CriteriaField::KartStart, maskKartnoBaslama}});
        return;
    }

    m_running = true;
    QPointer<frmRaporVazgec> wait = new frmRaporVazgec(nullptr);
    wait->activateWindow();
    m_last = runRoutine(*routine, c, runDisplay().start());
    if (wait)
        wait->finish();
    m_running = false;
    setLocked(false);
    runDisplay().end();

    if (m_last.view)
        frmRaporGoster::showReport(*m_last.view);
    if (m_last.message)
        showMessage(this, *m_last.message);
    if (m_last.closeCriteriaWindow || m_closeAfterRun)
        closeWindow();
}

void frmRaporKriter::closeWindow()
{
    EditScheme::closeWindow(this);
}

void frmRaporKriter::chkGrafikOlustur_Click()
{
    const bool chart = chkGrafikOlustur->isChecked();
    cmbKanGrubu->setVisible(!chart);
    lblKanGrubu->setVisible(!chart);
}

void frmRaporKriter::closeEvent(QCloseEvent *e)
{
    if (m_running) {
        // Closing the window mid-run acts as "Vazgeç"; it closes when the run ends.
        globals().ISLEMIPTAL = true;
        m_closeAfterRun = true;
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

bool frmRaporKriter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    // Enter walks the criteria to the preview button; the excuse list is on
    // the way only for the excuse report.
    QList<QWidget *> chain{DTBaslama,         DTBitis,         maskSicilBaslama,    maskSicilBitis,
                           maskKartnoBaslama, maskKartnoBitis, cmbDepartmanBaslama, cmbGrupBaslama};
    if (watched == cmbMazeret || lblRaporAdi->text() == MAZERET_TITLE)
        chain << cmbMazeret;
    chain << cmdOnizleme;
    return enterMovesOn(watched, event, chain) || QWidget::eventFilter(watched, event);
}

} // namespace pdks
