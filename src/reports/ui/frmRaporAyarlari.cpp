/*
 * Builds the "Rapor Ayarları" window: four time boxes and three buttons, with the stored rounding
 * point and step loaded into the first two. "Yuvarla" hands the typed texts of the point, the step
 * and a sample time to reportRoundingTest and shows any result. "Kaydet" converts point and step
 * to minutes, saves them, and closes the window only when the save is neither refused nor failed;
 * "Vazgeç" closes it without saving.
 */
#include "reports/ui/frmRaporAyarlari.h"

#include "common/timefmt.h"
#include "common/ui/editscheme.h"
#include "common/ui/mdi.h"
#include "common/ui/refusalfocus.h"
#include "common/ui/widgets.h"
#include "reports/roundingsettings.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pdks {

frmRaporAyarlari::frmRaporAyarlari(QWidget *parent)
    : OpenOnceWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Rapor Ayarları"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    maskNokta = new TimeBox(this);
    maskYuvarlanacakDeger = new TimeBox(this);
    maskSaat = new TimeBox(this);
    maskSonuc = new TimeBox(this);
    CmdYuvarla = new QPushButton(QStringLiteral("Yuvarla"), this);
    cmdKaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    cmdcikis = new QPushButton(QStringLiteral("Vazgeç"), this);
    // It throws the changes away: a click leaves a box without checking it.
    cmdcikis->setFocusPolicy(Qt::TabFocus);
    maskNokta->setObjectName(QStringLiteral("maskNokta"));
    maskYuvarlanacakDeger->setObjectName(QStringLiteral("maskYuvarlanacakDeger"));
    maskSaat->setObjectName(QStringLiteral("maskSaat"));
    maskSonuc->setObjectName(QStringLiteral("maskSonuc"));

    auto *intro = new QLabel(QStringLiteral("Rapor toplamlarında oluşacak değerleri yuvarlamak "
                                            "için aşağıdaki değerleri doldurununuz."),
                             this);
    intro->setWordWrap(true);
    auto *values = new QGridLayout;
    values->addWidget(new QLabel(QStringLiteral("Nokta"), this), 0, 0);
    values->addWidget(new QLabel(QStringLiteral("Yuvarlanacak Değer"), this), 0, 1);
    values->addWidget(maskNokta, 1, 0);
    values->addWidget(maskYuvarlanacakDeger, 1, 1);

    auto *test = new QGroupBox(QStringLiteral(" Test "), this);
    auto *how = new QLabel(QStringLiteral("Test etmek istediğiniz saat bilgisini girip "
                                          "<b>YUVARLA</b> tuşuna tıklayınız."),
                           test);
    how->setWordWrap(true);
    auto *testRow = new QHBoxLayout;
    testRow->addWidget(new QLabel(QStringLiteral("Saat :"), test));
    testRow->addWidget(maskSaat);
    testRow->addWidget(CmdYuvarla);
    testRow->addWidget(new QLabel(QStringLiteral("Sonuç :"), test));
    testRow->addWidget(maskSonuc);
    auto *testBox = new QVBoxLayout(test);
    testBox->addWidget(how);
    testBox->addLayout(testRow);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdKaydet);
    buttons->addWidget(cmdcikis);

    auto *all = new QVBoxLayout(this);
    all->addWidget(intro);
    all->addLayout(values);
    all->addWidget(test);
    all->addStretch();
    all->addLayout(buttons);
    setFixedSize(twips(6330), twips(4935));

    connect(CmdYuvarla, &QPushButton::clicked, this, &frmRaporAyarlari::CmdYuvarla_Click);
    connect(cmdKaydet, &QPushButton::clicked, this, &frmRaporAyarlari::cmdKaydet_Click);
    connect(cmdcikis, &QPushButton::clicked, this, &QWidget::close);

    // Load: the stored values as whole minutes.
    try {
        const ReportRounding r = readReportRounding();
        maskNokta->setMinutes(r.point);
        maskYuvarlanacakDeger->setMinutes(r.step);
    } catch (const DbError &e) {
        showUnknownError(this, e, UserMessage::Information);
    }
}

void frmRaporAyarlari::CmdYuvarla_Click()
{
    // The test uses the typed texts rather than the stored values, so unsaved edits can be tried;
    // with no result, the result box keeps what it showed before.
    const std::optional<QString> result = reportRoundingTest(
        maskNokta->displayText(), maskYuvarlanacakDeger->displayText(), maskSaat->displayText());
    if (result)
        maskSonuc->setText(*result);
}

void frmRaporAyarlari::cmdKaydet_Click()
{
    try {
        // A refusal moves the focus to the step box only when it names RoundingField::Step; no
        // other field is given a box here.
        const std::optional<Refusal<RoundingField>> refusal = saveReportRounding(
            boxMinutes(maskNokta->displayText()), boxMinutes(maskYuvarlanacakDeger->displayText()));
        if (refusal) {
            showRefusal(this, *refusal, {{RoundingField::Step, maskYuvarlanacakDeger}});
            return;
        }
    } catch (const DbError &e) {
        // A database error keeps the window open with the typed values, so the save can be tried
        // again.
        showUnknownError(this, e, UserMessage::Information);
        return;
    }
    // Reached only when the save returned no refusal and threw nothing.
    close();
}

} // namespace pdks
