/*
 * Builds the two batch tool windows and their two settings windows. A BatchToolWindow takes the
 * criteria once at its start button, refuses them when checkCriteria objects, and otherwise runs
 * runBatchTool under the wait window. It keeps the outcome in m_last and shows the outcome's
 * warning, then its message. A ToolSettingsWindow creates its file with defaults when missing,
 * shows the stored range (and, for the shift change, the live shifts), and on "Tamam" checks the
 * times before writing the file and closing. The four concrete classes only choose the tool or
 * file, the object name and the caption.
 */
#include "tools/ui/batchwindows.h"

#include "common/keys.h"
#include "common/progress.h"
#include "common/ui/editscheme.h"
#include "common/ui/listfill.h"
#include "common/ui/mdi.h"
#include "common/ui/widgets.h"
#include "reports/ui/frmRaporVazgec.h"
#include "shifts/shiftrecord.h"
#include "tools/toolsettings.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pdks {

BatchToolWindow::BatchToolWindow(BatchTool tool, const QString &name, const QString &caption,
                                 QWidget *parent)
    : CriteriaWindow(name, caption, QStringLiteral("İşlemi Başlat"), parent)
    , m_tool(tool)
{
    // Only the closing tool's label gets a leading blank; the caption itself is unchanged.
    lblRaporAdi->setText(tool == BatchTool::Closing ? QLatin1Char(' ') + caption : caption);
    lblRaporAdi->setWordWrap(true);
    layOut(false, {});
    connect(cmdOnizleme, &QPushButton::clicked, this, &BatchToolWindow::cmdOnizleme_Click);
    fillLists(false);
}

QList<QWidget *> BatchToolWindow::lockedDuringRun() const
{
    return {cmdOnizleme, cmdcikis};
}

void BatchToolWindow::cmdOnizleme_Click()
{
    // A click that arrives while a run is in progress is ignored.
    if (isRunning())
        return;
    // The criteria are taken here, once: the run works on this copy. Unlike the
    // report criteria window, the criteria controls stay enabled during a run
    // (only the two buttons are locked, lockedDuringRun), as the tools have it;
    // what is typed meanwhile serves the next run.
    const ReportCriteria c = beginRun();
    if (const auto refusal = checkCriteria(c)) {
        // The refusal is kept as the last outcome, so lastOutcome reports it just as it reports a
        // finished run.
        m_last = refusedOutcome<BatchOutcome>(*refusal);
        showRefused(*refusal);
        return;
    }

    // The two tools differ only in the wait window's title text.
    auto setUp = [this](frmRaporVazgec *wait) {
        wait->setWindowTitle(m_tool == BatchTool::Closing ? QStringLiteral("Lütfen Bekleyiniz")
                                                          : QStringLiteral("Lütfen bekleyiniz..."));
        wait->lblMesaj->setText(QStringLiteral("İşlem yapılıyor lütfen bekleyiniz..."));
    };
    runWaiting(setUp, [&](const Progress &p) {
        // The cancel flag is cleared on both sides of the run. A cancel left from an earlier run
        // then does not stop this one, and this run's cancel does not carry into the next.
        Progress::clearCancel();
        m_last = runBatchTool(m_tool, c, p);
        Progress::clearCancel();
    });
    // Each text is shown only when the outcome has it, the warning first.
    if (m_last.warning)
        showMessage(this, *m_last.warning);
    if (m_last.message)
        showMessage(this, *m_last.message);
    endRun(false);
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
    // The window object is destroyed when it closes, so each opening builds a new one that loads
    // the file afresh.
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
    // The shift row exists only for the shift change; its combo being non-null is what later code
    // checks as withShift.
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
    // The height differs only by the extra shift row.
    setFixedSize(twips(5820), twips(withShift ? 3120 : 2600));
    connect(cmdtamam, &QPushButton::clicked, this, &ToolSettingsWindow::cmdtamam_Click);
    // "Çıkış" closes the window without writing anything.
    connect(cmdcikis, &QPushButton::clicked, this, [this] { closeWindow(this); });
    // load runs last because it fills the edits and the combo built above.
    load();
}

void ToolSettingsWindow::load()
{
    const bool withShift = cmbVardiya != nullptr;
    // The file is created before it is read, so a first opening shows 00:00 - 00:00 without a "not
    // found" warning.
    if (!createDefaultToolSettings(m_file, withShift))
        showMessage(this, {QStringLiteral("%1 dosyası oluşturulamadı.").arg(m_file), QString(),
                           UserMessage::Warning});
    const ToolSettingsRead r = readToolSettings(m_file, withShift);
    // The read's warning is shown only for a found file. A missing file has already been reported
    // by the creation message above, so it is not reported twice.
    if (r.found && !r.warning.isEmpty())
        showMessage(this, {r.warning, QString(), UserMessage::Warning});
    maskBaslama->setText(r.settings.startText);
    maskBitis->setText(r.settings.endText);
    if (withShift) {
        // Only live shifts are offered; a saved code naming none selects nothing.
        fillKeyed(cmbVardiya, shiftRows());
        // A code of 0 means none chosen; index -1 leaves the combo blank.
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
        // On a write failure the window stays open with what was typed.
        return false;
    }
    closeWindow(this);
    return true;
}

// The closing tool's settings window has no shift line.
frm24SaatDuzenlemeAyari::frm24SaatDuzenlemeAyari(QWidget *parent)
    : ToolSettingsWindow(QStringLiteral("frm24SaatDuzenlemeAyari"),
                         QStringLiteral("Giriş Çıkış Bilgisi Düzenleme"),
                         QStringLiteral("24 saat ve üzeri çalışacak personelin giriş-çıkış "
                                        "yapacağı saat aralığı"),
                         CLOSING_SETTINGS_FILE, false, parent)
{
}

// The shift change's settings window has the third line holding the chosen shift.
frmOtomatikVardiyaDegistirmeAyarlari::frmOtomatikVardiyaDegistirmeAyarlari(QWidget *parent)
    : ToolSettingsWindow(QStringLiteral("frmOtomatikVardiyaDegistirmeAyarlari"),
                         QStringLiteral("Otomatik Vardiya Ayarları"),
                         QStringLiteral("Otomatik vardiya düzeltme işleminin yapılacağı  saat "
                                        "aralığını ve vardiyayı seçiniz."),
                         SHIFT_CHANGE_SETTINGS_FILE, true, parent)
{
}

} // namespace pdks
