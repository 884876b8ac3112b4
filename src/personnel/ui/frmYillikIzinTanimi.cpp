/*
 * Builds the annual leave settings window: ten rows pair years worked with days earned, and four
 * yes/no questions cover counting Saturdays, Sundays and public holidays and carrying leftover
 * leave over. showSettings copies a LeaveSettings into the controls and shown() reads them back.
 * The constructor loads the stored settings, falling back to defaults on an error; Kaydet saves
 * what is shown and closes, while Kapat closes without saving.
 */
#include "personnel/ui/frmYillikIzinTanimi.h"

#include "common/ui/editscheme.h"
#include "common/ui/mdi.h"
#include "common/ui/widgets.h"
#include "personnel/ui/twodigitbox.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pdks {

frmYillikIzinTanimi::frmYillikIzinTanimi(QWidget *parent)
    : OpenOnceWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmYillikIzinTanimi"));
    setWindowTitle(QStringLiteral("Yıllık İzin Tanımları"));
    resize(twips(8895), twips(4905));

    // The bands: years worked beside the days earned, ten rows.
    auto *bands = new QFrame(this);
    bands->setFrameShape(QFrame::StyledPanel);
    auto *grid = new QGridLayout(bands);
    grid->setVerticalSpacing(1);
    grid->addWidget(listHeading(QStringLiteral("Çalışılan Yıl"), bands), 0, 0);
    grid->addWidget(listHeading(QStringLiteral("Hakedilen İzin"), bands), 0, 1);
    // Object names count from 1, so row i = 0 holds txtCalisilanYil1 and txtHakedilenIzin1.
    for (int i = 0; i < 10; ++i) {
        txtCalisilanYil[i] = new TwoDigitBox(bands);
        txtCalisilanYil[i]->setObjectName(QStringLiteral("txtCalisilanYil%1").arg(i + 1));
        txtHakedilenIzin[i] = new TwoDigitBox(bands);
        txtHakedilenIzin[i]->setObjectName(QStringLiteral("txtHakedilenIzin%1").arg(i + 1));
        grid->addWidget(txtCalisilanYil[i], i + 1, 0);
        grid->addWidget(txtHakedilenIzin[i], i + 1, 1);
    }

    // The switches: one question a line, each pair in a frame of its own.
    auto *switches = new QFrame(this);
    switches->setFrameShape(QFrame::StyledPanel);
    auto *sw = new QGridLayout(switches);
    sw->addWidget(new QLabel(QStringLiteral(" Evet           Hayır"), switches), 0, 1);
    int row = 1;
    // The lambda captures row by reference and increments it, so each question takes the next grid
    // row; the yes and no buttons share a button group, so only one of them is checked at a time.
    auto pair = [&](const QString &question, const char *yesName, const char *noName,
                    QRadioButton *&yes, QRadioButton *&no) {
        auto *frame = new QFrame(switches);
        auto *h = new QHBoxLayout(frame);
        h->setContentsMargins(0, 0, 0, 0);
        yes = new QRadioButton(frame);
        yes->setObjectName(QLatin1String(yesName));
        no = new QRadioButton(frame);
        no->setObjectName(QLatin1String(noName));
        auto *group = new QButtonGroup(frame);
        group->addButton(yes);
        group->addButton(no);
        h->addWidget(yes);
        h->addWidget(no);
        auto *label = new QLabel(question, switches);
        label->setWordWrap(true);
        sw->addWidget(label, row, 0);
        sw->addWidget(frame, row, 1);
        ++row;
    };
    pair(QStringLiteral("Cumartesi günleri yıllık izine dahil edilsin mi?"), "opCumartesiDahilEvet",
         "opCumartesiDahilHayir", opCumartesiDahilEvet, opCumartesiDahilHayir);
    pair(QStringLiteral("Pazar günleri yıllık izine dahil edilsin mi?"), "opPazarDahilEvet",
         "opPazarDahilHayir", opPazarDahilEvet, opPazarDahilHayir);
    pair(QStringLiteral("Resmi Tatil yıllık izine dahil edilsin mi?"), "opResmiTatilDahilEvet",
         "opResmiTatilDahilHayir", opResmiTatilDahilEvet, opResmiTatilDahilHayir);
    pair(QStringLiteral("Artan izinler diğer yıllara devretsin mi?"), "opArtanIzinleriDevretEvet",
         "opArtanIzinleriDevretHayir", opArtanIzinleriDevretEvet, opArtanIzinleriDevretHayir);
    // After four questions row is 5, and stretching that empty row keeps the questions at the top.
    sw->setRowStretch(row, 1);

    cmdKaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    cmdKaydet->setObjectName(QStringLiteral("cmdKaydet"));
    cmdKapat = new QPushButton(QStringLiteral("Kapat"), this);
    cmdKapat->setObjectName(QStringLiteral("cmdKapat"));
    connect(cmdKaydet, &QPushButton::clicked, this, &frmYillikIzinTanimi::cmdKaydet_Click);
    connect(cmdKapat, &QPushButton::clicked, this, &frmYillikIzinTanimi::cmdKapat_Click);

    auto *right = new QVBoxLayout;
    right->addWidget(switches, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdKaydet);
    buttons->addWidget(cmdKapat);
    right->addLayout(buttons);
    auto *all = new QHBoxLayout(this);
    all->addWidget(bands);
    all->addLayout(right, 1);

    // Load: the stored row, or the defaults while there is none.
    try {
        // If the read throws, the defaults are shown before the error message, so the window still
        // opens with complete values.
        showSettings(readLeaveSettings());
    } catch (const std::exception &e) {
        showSettings(LeaveSettings{});
        showUnknownError(this, e);
    }
}

void frmYillikIzinTanimi::showSettings(const LeaveSettings &s)
{
    for (int i = 0; i < 10; ++i) {
        txtCalisilanYil[i]->setNumber(s.CALISILANYIL[i]);
        txtHakedilenIzin[i]->setNumber(s.HAKEDILENGUN[i]);
    }
    (s.CUMARTESIDAHILMI ? opCumartesiDahilEvet : opCumartesiDahilHayir)->setChecked(true);
    (s.PAZARDAHILMI ? opPazarDahilEvet : opPazarDahilHayir)->setChecked(true);
    (s.RESMITATILDAHILMI ? opResmiTatilDahilEvet : opResmiTatilDahilHayir)->setChecked(true);
    (s.DEVIRVARMI ? opArtanIzinleriDevretEvet : opArtanIzinleriDevretHayir)->setChecked(true);
}

LeaveSettings frmYillikIzinTanimi::shown() const
{
    LeaveSettings s;
    for (int i = 0; i < 10; ++i) {
        s.CALISILANYIL[i] = txtCalisilanYil[i]->number();
        s.HAKEDILENGUN[i] = txtHakedilenIzin[i]->number();
    }
    // An unchecked yes button reads as false, which is "no".
    s.CUMARTESIDAHILMI = opCumartesiDahilEvet->isChecked();
    s.PAZARDAHILMI = opPazarDahilEvet->isChecked();
    s.RESMITATILDAHILMI = opResmiTatilDahilEvet->isChecked();
    s.DEVIRVARMI = opArtanIzinleriDevretEvet->isChecked();
    return s;
}

void frmYillikIzinTanimi::cmdKaydet_Click()
{
    try {
        saveLeaveSettings(shown());
    } catch (const std::exception &e) {
        showUnknownError(this, e); // nothing stored: the window stays with its values
        return;
    }
    // The window closes only after the save has succeeded.
    closeWindow(this);
}

void frmYillikIzinTanimi::cmdKapat_Click()
{
    closeWindow(this);
}

} // namespace pdks
