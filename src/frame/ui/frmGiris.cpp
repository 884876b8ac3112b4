/*
 * A login dialog that starts the program. Form_Load runs the database maintenance behind a splash
 * window and reads the start settings, building the user database once if the system database file
 * is missing. It then either goes straight to the splash when no login is asked, or shows itself
 * with the user list. cmdGiris_Click checks the name and password and, by the outcome, waits for
 * another try, ends the program, opens the user definition window or starts the splash. Every
 * intended exit goes through leave(), so closeEvent ends the program only when the window is
 * closed some other way.
 */
#include "frame/ui/frmGiris.h"

#include "common/globals.h"
#include "common/paths.h"
#include "common/tables.h"
#include "common/ui/listfill.h"
#include "common/ui/widgets.h"
#include "frame/endprogram.h"
#include "frame/login.h"
#include "frame/startup.h"
#include "frame/startup_calls.h"
#include "frame/ui/anaform.h"
#include "frame/ui/frmKullaniciTanimi.h"
#include "frame/ui/frmSplash.h"
#include "frame/ui/frmSplashBakim.h"
#include "frame/users.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace pdks {

frmGiris::frmGiris(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmGiris"));
    // The dialog is deleted once it closes, so no member may be used after leave() or close().
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Kullanıcı giriş ekranı"));

    auto *picture = new QLabel(this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(48, 48));
    cmbKullanici = new QComboBox(this);
    cmbKullanici->setObjectName(QStringLiteral("cmbKullanici"));
    cmbKullanici->setEditable(true);
    // Typed names are never added to the list; the box only offers the users loaded by
    // readStartSettings.
    cmbKullanici->setInsertPolicy(QComboBox::NoInsert);
    cmbKullanici->setCompleter(nullptr); // completion is COMBODATAMAMLA's
    txtSifre = new QLineEdit(this);
    txtSifre->setObjectName(QStringLiteral("txtSifre"));
    txtSifre->setEchoMode(QLineEdit::Password);
    cmdGiris = new QPushButton(QStringLiteral("Giriş"), this);
    cmdGiris->setObjectName(QStringLiteral("cmdGiris"));
    cmdVazgec = new QPushButton(QStringLiteral("Vazgeç"), this);
    cmdVazgec->setObjectName(QStringLiteral("cmdVazgec"));

    auto *grid = new QGridLayout(this);
    grid->addWidget(picture, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(new QLabel(QStringLiteral("Kullanıcı Adı"), this), 0, 1);
    grid->addWidget(cmbKullanici, 0, 2, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Şifre"), this), 1, 1);
    grid->addWidget(txtSifre, 1, 2, 1, 2);
    grid->addWidget(cmdGiris, 2, 2);
    grid->addWidget(cmdVazgec, 2, 3);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // An editable combo box hands its keys to its line edit directly, so
    // Enter, Up, Down and the key releases are seen only on the box itself.
    cmbKullanici->installEventFilter(this);
    txtSifre->installEventFilter(this);
    connect(cmdGiris, &QPushButton::clicked, this, &frmGiris::cmdGiris_Click);
    connect(cmdVazgec, &QPushButton::clicked, this, &frmGiris::cmdVazgec_Click);
}

void frmGiris::Form_Load()
{
    globals().GIRISDENEMESAYISI = 0;
    {
        // The maintenance window lives only in this block, so it is gone before the login window
        // shows.
        frmSplashBakim bakim;
        bakim.mesaj->setText(QStringLiteral("Lütfen bekleyiniz, otomatik bakım yapılıyor."));
        bakim.centreOnScreen();
        bakim.show();
        // Painting and processing events first lets the message appear before the blocking
        // maintenance call runs.
        bakim.repaint();
        QCoreApplication::processEvents();
        callVERITABANIBAKIMIYAP([](const UserMessage &m) { showMessage(nullptr, m); });
        bakim.close();
    }
    ensureShortDateFormat();

    bool created = false;
    // The loop retries the settings at most once. If the first read fails with file-not-found
    // while the system file is missing, the database is built and the read runs again. A second
    // such failure leaves created true, so it is reported and the program ends.
    for (;;) {
        try {
            readStartSettings();
        } catch (const DbError &e) {
            const bool systemMissing =
                e.number() == ErrFileNotFound && !QFileInfo::exists(dataPath(SISTEM_MDB));
            if (systemMissing && !created) {
                created = true;
                try {
                    KULLANICIVERITABANINIBASTANYAP();
                } catch (const DbError &) {
                    // Not reported here; the second try says what is wrong.
                }
                continue;
            }
            showMessage(nullptr, startErrorMessage(e));
            if (systemMissing) {
                // Without a user database nobody can log in.
                endProgram();
                leave();
                return;
            }
        }
        // Reached on success, or after a reported error while the system file exists. In that case
        // m_loginAsked keeps whatever readStartSettings set before throwing.
        break;
    }
    // When no login is asked, the user list is never shown and the splash takes over directly.
    if (!m_loginAsked) {
        frmSplash::start();
        leave();
        return;
    }
    if (QScreen *s = QGuiApplication::primaryScreen()) {
        // The size is fixed first so that rect() is final before the window is centred.
        adjustSize();
        move(s->availableGeometry().center() - rect().center());
    }
    show();
    cmbKullanici->setFocus();
}

void frmGiris::readStartSettings()
{
    // This is set before anything can throw, so a failed read still leads to the login window
    // rather than the splash.
    m_loginAsked = true;
    if (const std::optional<QString> model = storedTerminalModel())
        anaform::load()->setTerminalMenusVisible(*model == MODEL_PROMAG);
    const LoginChoices c = loginChoices();
    if (!c.asked) {
        m_loginAsked = false;
        return;
    }
    cmbKullanici->clear();
    cmbKullanici->addItems(c.users);
    // The first listed user is preselected; its text is selected on focus and can be typed over.
    if (cmbKullanici->count() > 0)
        cmbKullanici->setCurrentIndex(0);
}

void frmGiris::cmdGiris_Click()
{
    LoginResult r;
    try {
        r = checkLogin(cmbKullanici->currentText(), txtSifre->text());
    } catch (const DbError &e) {
        showMessage(this, startErrorMessage(e));
        return;
    }
    switch (r.outcome) {
    case LoginOutcome::UnknownUser:
        showMessage(this, r.message);
        cmbKullanici->setFocus();
        return;
    case LoginOutcome::WrongPassword:
        showMessage(this, r.message);
        txtSifre->setFocus();
        return;
    case LoginOutcome::TooManyWrong:
        showMessage(this, r.message);
        endProgram();
        leave();
        return;
    case LoginOutcome::Administrator:
        frmKullaniciTanimi::open();
        leave();
        return;
    case LoginOutcome::User:
        globals().KULLANICISQLKOMUT = r.sqlKomut;
        // The daily view menu is enabled only for sqlKomut 1 and disabled for any other value.
        anaform::load()->action(QStringLiteral("mnuGunlukGorunum"))->setEnabled(r.sqlKomut == 1);
        frmSplash::start();
        leave();
        return;
    }
}

void frmGiris::cmdVazgec_Click()
{
    endProgram();
    leave();
}

// Escape and the dialog's own rejection count as Vazgeç and end the program.
void frmGiris::reject()
{
    cmdVazgec_Click();
}

void frmGiris::leave()
{
    // The flag is set before close() so that closeEvent sees an intended exit and does not end the
    // program.
    m_leaving = true;
    close();
}

void frmGiris::closeEvent(QCloseEvent *e)
{
    // Closing the window by its close box ends the program; the road's own
    // closing (after a login, or without one) does not.
    if (!m_leaving) {
        m_leaving = true;
        endProgram();
    }
    e->accept(); // not QDialog's, which would reject() and so end the program again
}

bool frmGiris::eventFilter(QObject *watched, QEvent *e)
{
    // Only the two login boxes are handled here; other objects get the base behaviour.
    const bool userBox = watched == cmbKullanici;
    if (!userBox && watched != txtSifre)
        return QDialog::eventFilter(watched, e);
    // Either box selects its whole text when it gets the focus, so a name
    // typed over the listed one replaces it; after a click's own handling.
    if (e->type() == QEvent::FocusIn) {
        QLineEdit *box = userBox ? cmbKullanici->lineEdit() : txtSifre;
        selectAllWhileFocused(box);
        return false;
    }
    if (userBox && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)) {
        // The completion is for typed characters. Letting go of Ctrl, Shift,
        // Alt or a movement key, or of A after Ctrl+A in either order, would
        // otherwise run it and undo the selection just made.
        const auto *k = static_cast<QKeyEvent *>(e);
        if (e->type() == QEvent::KeyPress) {
            const bool typed =
                !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
                !k->text().isEmpty() && k->text().front().isPrint();
            // For example, pressing A records Key_A and its release runs completion once. With
            // Ctrl+A, the press removes Key_A, so its release does nothing.
            if (typed)
                m_typedKeys.insert(k->key());
            else
                m_typedKeys.remove(k->key());
        } else {
            // remove() reports whether the key was recorded, so each typed press completes at most
            // once, on its release.
            if (m_typedKeys.remove(k->key()))
                COMBODATAMAMLA(cmbKullanici, k->key(), false);
            return false;
        }
    }
    // From here on only presses matter; releases of untyped keys pass through.
    if (e->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(e)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (key == Qt::Key_Escape) {
        cmdVazgec_Click();
        return true;
    }
    // Arrows are consumed so the combo box never changes its item. Up and Down on the name box
    // only move to the password box.
    if (userBox && (enter || key == Qt::Key_Down || key == Qt::Key_Up)) {
        txtSifre->setFocus();
        return true;
    }
    if (!userBox && (enter || key == Qt::Key_Down)) {
        cmdGiris->setFocus();
        return true;
    }
    if (!userBox && key == Qt::Key_Up) {
        cmbKullanici->setFocus();
        return true;
    }
    return false;
}

} // namespace pdks
