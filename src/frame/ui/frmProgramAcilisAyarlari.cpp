/*
 * Shows the opening settings as a single child window: Form_Load reads the settings and fills
 * three check boxes, and cmdTamam_Click writes them back and closes. The login box is shown only
 * while the login is off, and its state is written only while it is shown, so this window can
 * switch the login on but otherwise leaves it as it is. A database error shows a message and
 * leaves the window open.
 */
#include "frame/ui/frmProgramAcilisAyarlari.h"

#include "common/ui/mdi.h"
#include "common/ui/widgets.h"
#include "frame/openingoptions.h"
#include "frame/startup.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace pdks {

namespace {
// Puts a check box beside a word-wrapped label, the box aligned to the top so it lines up with the
// first line of a long text; the label's buddy is the box.
QCheckBox *labelledBox(QVBoxLayout *into, const QString &label, QWidget *parent)
{
    auto *row = new QHBoxLayout;
    auto *box = new QCheckBox(parent);
    auto *text = new QLabel(label, parent);
    text->setWordWrap(true);
    text->setBuddy(box);
    row->addWidget(box, 0, Qt::AlignTop);
    row->addWidget(text, 1);
    into->addLayout(row);
    return box;
}
} // namespace

frmProgramAcilisAyarlari::frmProgramAcilisAyarlari(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmProgramAcilisAyarlari"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Program Açılış Ayarları"));
    setFixedSize(305, 231);

    auto *frame = new QGroupBox(this);
    auto *boxes = new QVBoxLayout(frame);
    chkOtomatikHesapla = labelledBox(
        boxes,
        QStringLiteral("Program açılırken hesaplanmamış bilgiler otomatik olarak hesaplansın."),
        frame);
    chkOtomatikHesapla->setObjectName(QStringLiteral("chkOtomatikHesapla"));
    // Disabled, so the stored value is shown but cannot be changed; cmdTamam_Click still writes
    // the box's state back.
    chkOtomatikHesapla->setEnabled(false);
    chkArkaPlanResmi = labelledBox(boxes, QStringLiteral("Arka plan resmi yüklensin."), frame);
    chkArkaPlanResmi->setObjectName(QStringLiteral("chkArkaPlanResmi"));
    chkSifreSorulsun = new QCheckBox(QStringLiteral("Program açılışında şifre sorulsun"), frame);
    chkSifreSorulsun->setObjectName(QStringLiteral("chkSifreSorulsun"));
    boxes->addWidget(chkSifreSorulsun);
    boxes->addStretch(1);

    cmdTamam = new QPushButton(QStringLiteral("Tamam"), this);
    cmdTamam->setObjectName(QStringLiteral("cmdTamam"));
    cmdVazgec = new QPushButton(QStringLiteral("Vazgeç"), this);
    cmdVazgec->setObjectName(QStringLiteral("cmdVazgec"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdTamam);
    buttons->addWidget(cmdVazgec);
    auto *all = new QVBoxLayout(this);
    all->addWidget(frame, 1);
    all->addLayout(buttons);

    connect(cmdTamam, &QPushButton::clicked, this, &frmProgramAcilisAyarlari::cmdTamam_Click);
    connect(cmdVazgec, &QPushButton::clicked, this, &frmProgramAcilisAyarlari::cmdVazgec_Click);
}

frmProgramAcilisAyarlari *frmProgramAcilisAyarlari::open()
{
    // The maker runs only when a new window is needed, so Form_Load reads the settings once per
    // window, not on each open.
    frmProgramAcilisAyarlari *w = OpenOnce<frmProgramAcilisAyarlari>::get([] {
        auto *made = new frmProgramAcilisAyarlari;
        made->Form_Load();
        return made;
    });
    showChild(w);
    return w;
}

bool frmProgramAcilisAyarlari::Form_Load()
{
    try {
        const OpeningSettings s = readOpeningSettings();
        // Always unchecked at load, so ticking it is the only way to ask for the login.
        chkSifreSorulsun->setVisible(!s.loginAsked);
        chkSifreSorulsun->setChecked(false);
        const OpeningOptions &o = s.options;
        chkOtomatikHesapla->setChecked(o.PROGRAMACILIRKENOTOMATIKHESAPLA == 1);
        chkArkaPlanResmi->setChecked(o.ARKAPLANRESMIYUKLENSIN == 1);
    } catch (const DbError &e) {
        showMessage(this, startErrorMessage(e));
        return false;
    }
    return true;
}

void frmProgramAcilisAyarlari::cmdTamam_Click()
{
    try {
        // The login can be switched on here, never off: that is the user window's.
        std::optional<bool> askLogin;
        // isHidden depends only on the setVisible call in Form_Load, not on whether the window
        // itself is on screen, so it tells exactly whether the box was offered.
        if (!chkSifreSorulsun->isHidden())
            askLogin = chkSifreSorulsun->isChecked();
        OpeningOptions o;
        // The switches are stored as 1 or 0, the values Form_Load compares with 1.
        o.PROGRAMACILIRKENOTOMATIKHESAPLA = chkOtomatikHesapla->isChecked() ? 1 : 0;
        o.ARKAPLANRESMIYUKLENSIN = chkArkaPlanResmi->isChecked() ? 1 : 0;
        writeOpeningSettings(askLogin, o);
    } catch (const DbError &e) {
        showMessage(this, startErrorMessage(e));
        return;
    }
    close();
}

void frmProgramAcilisAyarlari::cmdVazgec_Click()
{
    close();
}

} // namespace pdks
