/*
 * A dialogue window that downloads punch records from Tr510 terminals. It shows which terminal is
 * being read, how many records it holds and how many have arrived. downloadHooks combines m_run's
 * shared dialogue hooks with three callbacks that update the terminal label, the total and the
 * progress bar. Form_Load asks for a count at opening; when one comes back, the terminal number
 * row is hidden and only the count is shown. The start button runs a full Tr510Download and closes
 * the window on success.
 */
#include "terminals/ui/frmTerminaldenBilgileriAktar.h"

#include "terminals/tr510download.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace pdks {

frmTerminaldenBilgileriAktar::frmTerminaldenBilgileriAktar(QWidget *parent)
    : DialogueWindow(QStringLiteral("frmTerminaldenBilgileriAktar"),
                     QStringLiteral("Terminallerden Bilgileri Aktarma"), parent)
{
    lblTerminalNoBaslik = new QLabel(QStringLiteral("Terminal No:"), this);
    lblTerminalNo = new QLabel(this);
    lblTerminalNo->setObjectName(QStringLiteral("lblTerminalNo"));
    // Red bold text marks the terminal currently being read.
    lblTerminalNo->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    lblKayitSayisi = new QLabel(QStringLiteral("0"), this);
    lblKayitSayisi->setObjectName(QStringLiteral("lblKayitSayisi"));
    lblAktarilanKayitSayisi = new QLabel(QStringLiteral("0"), this);
    lblAktarilanKayitSayisi->setObjectName(QStringLiteral("lblAktarilanKayitSayisi"));
    gosterge = new QProgressBar(this);
    gosterge->setObjectName(QStringLiteral("gosterge"));
    gosterge->setValue(0);
    cmdTransferIsleminiBaslat = new QPushButton(QStringLiteral("Terminalden bilgileri al"), this);
    cmdTransferIsleminiBaslat->setObjectName(QStringLiteral("cmdTransferIsleminiBaslat"));
    cmdCikis = new QPushButton(QStringLiteral("Çıkış"), this);
    cmdCikis->setObjectName(QStringLiteral("cmdCikis"));

    auto *grid = new QGridLayout;
    grid->addWidget(lblTerminalNoBaslik, 0, 0);
    grid->addWidget(lblTerminalNo, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Toplam Kayıt sayısı:"), this), 1, 0);
    grid->addWidget(lblKayitSayisi, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Aktarılan kayıt sayısı:"), this), 2, 0);
    grid->addWidget(lblAktarilanKayitSayisi, 2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdTransferIsleminiBaslat);
    buttons->addWidget(cmdCikis);
    auto *lay = new QVBoxLayout(this);
    lay->addLayout(grid);
    lay->addWidget(gosterge);
    lay->addLayout(buttons);

    connect(cmdTransferIsleminiBaslat, &QPushButton::clicked, this,
            &frmTerminaldenBilgileriAktar::cmdTransferIsleminiBaslat_Click);
    connect(cmdCikis, &QPushButton::clicked, this, &QWidget::close);
    resize(420, 200);
}

DownloadHooks frmTerminaldenBilgileriAktar::downloadHooks()
{
    DownloadHooks h;
    // Only the DialogueHooks base part of h is overwritten by m_run's hooks; the download
    // callbacks are set below.
    static_cast<DialogueHooks &>(h) = m_run.hooks();
    h.terminal = [this](int t) { lblTerminalNo->setText(QString::number(t)); };
    h.count = [this](int c) {
        lblKayitSayisi->setText(QString::number(c));
        // A count of zero keeps the previous maximum, so the bar never gets a 0..0 range, which Qt
        // draws as a busy indicator.
        if (c != 0)
            gosterge->setMaximum(c);
        // Each new count restarts the bar, so a second terminal's records start from empty.
        gosterge->setValue(0);
    };
    h.record = [this](int done) {
        // Clamped to the bar's range: with a count of 500, a done of 503 shows the bar full at 500
        // while the label reads 503.
        gosterge->setValue(std::min(done, gosterge->maximum()));
        lblAktarilanKayitSayisi->setText(QString::number(done));
    };
    return h;
}

void frmTerminaldenBilgileriAktar::Form_Load()
{
    m_run.runOpening({cmdTransferIsleminiBaslat}, [this] {
        Tr510Download d(downloadHooks());
        // No count means a normal opening: the terminal number row stays visible for the
        // per-terminal progress.
        if (const std::optional<int> c = d.countAtOpening()) {
            lblTerminalNoBaslik->hide();
            lblTerminalNo->hide();
            lblKayitSayisi->setText(QString::number(*c));
        }
    });
}

void frmTerminaldenBilgileriAktar::cmdTransferIsleminiBaslat_Click()
{
    // One attempt per opening of the window.
    cmdTransferIsleminiBaslat->setEnabled(false);
    // Stays false when the run fails; the start button then stays disabled and the window open.
    bool done = false;
    m_run.run([&] {
        // Each run builds its own Tr510Download with freshly made hooks.
        Tr510Download d(downloadHooks());
        done = d.run();
    });
    if (done)
        close();
}

frmTerminaldenBilgileriAktar *frmTerminaldenBilgileriAktar::open()
{
    // ApplicationModal blocks the other windows while the download window is open.
    return openDialogueWindow<frmTerminaldenBilgileriAktar>(Qt::ApplicationModal);
}

} // namespace pdks
