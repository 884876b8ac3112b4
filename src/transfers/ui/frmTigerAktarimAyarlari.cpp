/*
 * Edits the 13 rows of TIGER.INI as a grid with a code box, a field list and a second code box in
 * each row; the rows are loaded on opening and saved by Kaydet. Form_Load first makes sure the
 * file exists and then reads it, so a missing file opens showing its default rows. Saving reads
 * each box by tigerBoxNumber and closes the window only when the file was written.
 */
#include "transfers/ui/frmTigerAktarimAyarlari.h"

#include "common/ui/editscheme.h"
#include "common/ui/mdi.h"
#include "common/ui/widgets.h"
#include "transfers/tiger.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pdks {

frmTigerAktarimAyarlari::frmTigerAktarimAyarlari(QWidget *parent)
    : OpenOnceWindow(parent)
{
    setObjectName(QStringLiteral("frmTigerAktarimAyarlari"));
    setWindowTitle(QStringLiteral("Logo Tiger Aktarım Ayarları"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto *grid = new QGridLayout;
    QFont bold = font();
    bold.setBold(true);
    const QStringList heads{QStringLiteral("5. Kolon"), QStringLiteral("Kullanılacak Alan"),
                            QStringLiteral("75. Kolon")};
    for (int i = 0; i < heads.size(); ++i) {
        auto *l = new QLabel(heads[i]);
        l->setFont(bold);
        grid->addWidget(l, 0, i);
    }
    const QStringList captions = tigerFieldCaptions();
    for (int r = 0; r < TIGER_ROWS; ++r) {
        auto *a = new QLineEdit;
        auto *b = new QComboBox;
        auto *c = new QLineEdit;
        b->addItems(captions);
        a->setMaximumWidth(60);
        c->setMaximumWidth(60);
        grid->addWidget(a, r + 1, 0);
        grid->addWidget(b, r + 1, 1);
        grid->addWidget(c, r + 1, 2);
        // The three lists are filled in row order, so index r is grid row r + 1; row 0 holds the
        // headings.
        c5 << a;
        field << b;
        c75 << c;
    }
    cmdKaydet = new QPushButton(QStringLiteral("Kaydet"));
    Command2 = new QPushButton(QStringLiteral("Çıkış"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdKaydet);
    buttons->addStretch();
    buttons->addWidget(Command2);
    auto *v = new QVBoxLayout(this);
    v->addLayout(grid);
    v->addLayout(buttons);
    connect(cmdKaydet, &QPushButton::clicked, this, &frmTigerAktarimAyarlari::cmdKaydet_Click);
    connect(Command2, &QPushButton::clicked, this, &frmTigerAktarimAyarlari::Command2_Click);

    Form_Load();
}

void frmTigerAktarimAyarlari::Form_Load()
{
    // A failed creation is reported, but the read still follows, and readTigerSettings gives
    // default rows and its own warning for what it could not read.
    if (!ensureTigerSettings())
        showMessage(this, {QStringLiteral("Tiger aktarım ayarları dosyası (TIGER.INI) veri "
                                          "klasöründe oluşturulamadı."),
                           QStringLiteral("Tiger Aktarım Ayarları"), UserMessage::Critical});
    const TigerSettings s = readTigerSettings();
    for (int r = 0; r < TIGER_ROWS; ++r) {
        // rows always holds 13 entries, so indexing by r up to TIGER_ROWS stays in range.
        const TigerRow &row = s.rows[r];
        c5[r]->setText(tigerNumberText(row.c5));
        field[r]->setCurrentIndex(row.field);
        c75[r]->setText(tigerNumberText(row.c75));
    }
    if (!s.warning.isEmpty())
        showMessage(this,
                    {s.warning, QStringLiteral("Tiger Aktarım Ayarları"), UserMessage::Warning});
}

void frmTigerAktarimAyarlari::cmdKaydet_Click()
{
    QList<TigerRow> rows;
    for (int r = 0; r < TIGER_ROWS; ++r)
        rows << TigerRow{tigerBoxNumber(c5[r]->text()), field[r]->currentIndex(),
                         tigerBoxNumber(c75[r]->text())};
    if (!saveTigerSettings(rows)) {
        showMessage(this, {QStringLiteral("Tiger aktarım ayarları dosyası (TIGER.INI) "
                                          "yazılamadı; ayarlar kaydedilmedi."),
                           QStringLiteral("Tiger Aktarım Ayarları"), UserMessage::Critical});
        // On failure the window stays open, so the typed rows are not lost.
        return;
    }
    close();
}

void frmTigerAktarimAyarlari::Command2_Click()
{
    // Closes without saving; WA_DeleteOnClose then deletes the window.
    close();
}

} // namespace pdks
