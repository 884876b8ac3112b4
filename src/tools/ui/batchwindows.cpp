#include "tools/ui/batchwindows.h"

#include "common/globals.h"
#include "common/keys.h"
#include "common/ui/editscheme.h"
#include "common/ui/listfill.h"
#include "common/ui/refusalfocus.h"
#include "common/ui/widgets.h"
#include "personnel/ui/criteriafocus.h"
#include "personnel/ui/personboxes.h"
#include "reports/criteria.h"
#include "reports/ui/criteriaform.h"
#include "reports/ui/frmRaporVazgec.h"
#include "shifts/shiftrecord.h"
#include "tools/toolsettings.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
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

} // namespace

void BatchToolWindow::setRunDisplay(std::function<Progress()> progress, std::function<void()> reset)
{
    runDisplay() = {std::move(progress), std::move(reset)};
}

BatchToolWindow::BatchToolWindow(BatchTool tool, const QString &name, const QString &caption,
                                 QWidget *parent)
    : QWidget(parent)
    , m_tool(tool)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    lblRaporAdi =
        new QLabel(tool == BatchTool::Closing ? QLatin1Char(' ') + caption : caption, this);
    QFont big = lblRaporAdi->font();
    big.setPointSize(18);
    lblRaporAdi->setFont(big);
    lblRaporAdi->setAlignment(Qt::AlignCenter);
    lblRaporAdi->setWordWrap(true);
    auto *label2 = new QLabel(QStringLiteral("Başlama                                Bitiş"), this);
    QFont bold = label2->font();
    bold.setBold(true);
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
    cmbSiralama = new QComboBox(this);
    cmdOnizleme = new QPushButton(QStringLiteral("İşlemi Başlat"), this);
    cmdcikis = new QPushButton(QStringLiteral("Çıkış"), this);
    for (QPushButton *b : {cmdOnizleme, cmdcikis})
        b->setAutoDefault(false);

    auto *grid = new QGridLayout;
    auto row = [&](int r, const char *label, QWidget *a, QWidget *b) {
        auto *l = new QLabel(QString::fromUtf8(label), this);
        l->setFont(bold);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(l, r, 0);
        if (b) {
            grid->addWidget(a, r, 1);
            grid->addWidget(b, r, 2);
        } else {
            grid->addWidget(a, r, 1);
        }
    };
    grid->addWidget(label2, 0, 1, 1, 2);
    row(1, "Tarih :", DTBaslama, DTBitis);
    row(2, "Sicil No :", maskSicilBaslama, maskSicilBitis);
    row(3, "Kart No:", maskKartnoBaslama, maskKartnoBitis);
    row(4, "Departman :", cmbDepartmanBaslama, nullptr);
    row(5, "Grup :", cmbGrupBaslama, nullptr);
    row(6, "Sıralama :", cmbSiralama, nullptr);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOnizleme);
    buttons->addWidget(cmdcikis);
    auto *all = new QVBoxLayout(this);
    all->addWidget(lblRaporAdi);
    all->addLayout(grid);
    all->addStretch(1);
    all->addLayout(buttons);
    setFixedSize(twips(8040), twips(5895));

    for (QWidget *w : std::initializer_list<QWidget *>{
             DTBaslama, DTBitis, maskSicilBaslama, maskSicilBitis, maskKartnoBaslama,
             maskKartnoBitis, cmbDepartmanBaslama, cmbGrupBaslama})
        w->installEventFilter(this);
    connect(cmdOnizleme, &QPushButton::clicked, this, &BatchToolWindow::cmdOnizleme_Click);
    connect(cmdcikis, &QPushButton::clicked, this, &BatchToolWindow::closeWindow);
    fillLists();
}

void BatchToolWindow::fillLists()
{
    QList<KeyedRow> groups, departments;
    try {
        CriteriaLists lists = criteriaLists(false);
        groups = std::move(lists.groups);
        departments = std::move(lists.departments);
    } catch (const DbError &e) {
        showUnknownError(this, e, UserMessage::Information);
    }
    fillSorted(cmbGrupBaslama, groups, NONE_ITEM);
    fillSorted(cmbDepartmanBaslama, departments, NONE_ITEM);
    fillSortOrders(cmbSiralama);
}

ReportCriteria BatchToolWindow::criteria() const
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

void BatchToolWindow::setLocked(bool locked)
{
    for (QWidget *w :
         std::initializer_list<QWidget *>{DTBaslama, DTBitis, maskSicilBaslama, maskSicilBitis,
                                          maskKartnoBaslama, maskKartnoBitis, cmbDepartmanBaslama,
                                          cmbGrupBaslama, cmbSiralama, cmdOnizleme, cmdcikis})
        w->setEnabled(!locked);
}

void BatchToolWindow::cmdOnizleme_Click()
{
    if (m_running)
        return;
    setLocked(true);
    const ReportCriteria c = criteria(); // taken once; the run reads nothing else here
    if (const auto refusal = checkCriteria(c)) {
        m_last = {};
        m_last.kind = BatchOutcome::Refused;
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
    globals().ISLEMIPTAL = false;
    QPointer<frmRaporVazgec> wait = new frmRaporVazgec(nullptr);
    wait->setWindowTitle(QStringLiteral("Lütfen Bekleyiniz"));
    wait->lblMesaj->setText(QStringLiteral("İşlem yapılıyor lütfen bekleyiniz..."));
    wait->activateWindow();
    m_last = runBatchTool(m_tool, c, runDisplay().start());
    globals().ISLEMIPTAL = false;
    if (wait)
        wait->finish();
    m_running = false;
    setLocked(false);
    runDisplay().end();
    if (m_last.message)
        showMessage(this, *m_last.message);
    if (m_closeAfterRun)
        closeWindow();
}

void BatchToolWindow::closeWindow()
{
    EditScheme::closeWindow(this);
}

void BatchToolWindow::closeEvent(QCloseEvent *e)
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

bool BatchToolWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (enterMovesOn(watched, event,
                     {DTBaslama, DTBitis, maskSicilBaslama, maskSicilBitis, maskKartnoBaslama,
                      maskKartnoBitis, cmbDepartmanBaslama, cmbGrupBaslama, cmdOnizleme}))
        return true;
    return QWidget::eventFilter(watched, event);
}

frmGirisCikisEkleme::frmGirisCikisEkleme(QWidget *parent)
    : BatchToolWindow(BatchTool::Closing, QStringLiteral("frmGirisCikisEkleme"),
                      QStringLiteral("24 saat ve üzeri çalışanlara otomatik giriş çıkış ekleme"),
                      parent)
{
}

frmOtomatikVardiyaDegistirmeIslemi::frmOtomatikVardiyaDegistirmeIslemi(QWidget *parent)
    : BatchToolWindow(BatchTool::ShiftChange, QStringLiteral("frmOtomatikVardiyaDegistirmeIslemi"),
                      QStringLiteral("Otomatik Vardiya Değiştirme İşlemi"), parent)
{
}

ToolSettingsWindow::ToolSettingsWindow(const QString &name, const QString &caption,
                                       const QString &text, const QString &fileName, bool withShift,
                                       QWidget *parent)
    : QWidget(parent)
    , m_file(fileName)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    Label1 = new QLabel(text, this);
    Label1->setWordWrap(true);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    maskBaslama = new MaskedBox(QStringLiteral("99:99; "), this);
    maskBitis = new MaskedBox(QStringLiteral("99:99; "), this);
    auto *label3 = new QLabel(QStringLiteral("<----->"), this);
    label3->setFont(bold);
    cmdtamam = new QPushButton(QStringLiteral("Tamam"), this);
    cmdcikis = new QPushButton(QStringLiteral("Çıkış"), this);
    auto *range = new QHBoxLayout;
    range->addStretch();
    range->addWidget(maskBaslama);
    range->addWidget(label3);
    range->addWidget(maskBitis);
    range->addStretch();
    auto *all = new QVBoxLayout(this);
    all->addWidget(Label1);
    all->addLayout(range);
    if (withShift) {
        cmbVardiya = new QComboBox(this);
        auto *shift = new QHBoxLayout;
        auto *label2 = new QLabel(QStringLiteral("Vardiya:"), this);
        label2->setFont(bold);
        shift->addWidget(label2);
        shift->addWidget(cmbVardiya, 1);
        all->addLayout(shift);
    }
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdtamam);
    buttons->addWidget(cmdcikis);
    all->addLayout(buttons);
    setFixedSize(twips(5820), twips(withShift ? 3120 : 2600));
    connect(cmdtamam, &QPushButton::clicked, this, &ToolSettingsWindow::cmdtamam_Click);
    connect(cmdcikis, &QPushButton::clicked, this, [this] { EditScheme::closeWindow(this); });
    load();
}

void ToolSettingsWindow::load()
{
    const bool withShift = cmbVardiya != nullptr;
    if (!createDefaultToolSettings(m_file, withShift))
        showMessage(this, {QStringLiteral("%1 dosyası oluşturulamadı.").arg(m_file), QString(),
                           UserMessage::Warning});
    const ToolSettingsRead r = readToolSettings(m_file, withShift);
    if (r.found && !r.warning.isEmpty())
        showMessage(this, {r.warning, QString(), UserMessage::Warning});
    maskBaslama->setText(r.settings.startText);
    maskBitis->setText(r.settings.endText);
    if (withShift) {
        // Only live shifts are offered; a saved code naming none selects nothing.
        fillKeyed(cmbVardiya, shiftRows());
        if (r.settings.shift == 0 || !selectKey(cmbVardiya, r.settings.shift))
            cmbVardiya->setCurrentIndex(-1);
    }
}

bool ToolSettingsWindow::cmdtamam_Click()
{
    if (const std::optional<QString> refusal =
            checkRangeTexts(maskBaslama->text(), maskBitis->text())) {
        showMessage(this,
                    {*refusal, QStringLiteral("Saati kontrol ediniz..."), UserMessage::Warning});
        (maskBaslama->text().size() == 5 && settingMinutes(maskBaslama->text()) ? maskBitis
                                                                                : maskBaslama)
            ->setFocus();
        return false;
    }
    std::optional<qint64> shift;
    if (cmbVardiya)
        shift = cmbVardiya->currentIndex() >= 0 ? itemKey(cmbVardiya) : 0;
    if (!writeToolSettings(m_file, maskBaslama->text(), maskBitis->text(), shift)) {
        showMessage(this, {QStringLiteral("%1 dosyası yazılamadı.").arg(m_file), QString(),
                           UserMessage::Critical});
        return false;
    }
    EditScheme::closeWindow(this);
    return true;
}

frm24SaatDuzenlemeAyari::frm24SaatDuzenlemeAyari(QWidget *parent)
    : ToolSettingsWindow(QStringLiteral("frm24SaatDuzenlemeAyari"),
                         QStringLiteral("Giriş Çıkış Bilgisi Düzenleme"),
                         QStringLiteral("24 saat ve üzeri çalışacak personelin giriş-çıkış "
                                        "yapacağı saat aralığı"),
                         CLOSING_SETTINGS_FILE, false, parent)
{
}

frmOtomatikVardiyaDegistirmeAyarlari::frmOtomatikVardiyaDegistirmeAyarlari(QWidget *parent)
    : ToolSettingsWindow(QStringLiteral("frmOtomatikVardiyaDegistirmeAyarlari"),
                         QStringLiteral("Otomatik Vardiya Ayarları"),
                         QStringLiteral("Otomatik vardiya düzeltme işleminin yapılacağı  saat "
                                        "aralığını ve vardiyayı seçiniz."),
                         SHIFT_CHANGE_SETTINGS_FILE, true, parent)
{
}

} // namespace pdks
