/*
 * Runs the user definition window over an EditScheme, which owns the list, the five buttons and
 * the change tracking, and calls back into this window through hooks to list, load, clear, save
 * and remove users. List items carry no number, so keyOf hands out keys as 1-based positions in
 * m_keyed, and each hook turns a key back into a UserItem with key - 1. Database errors become a
 * UserError or a refused save, so the scheme shows them. A stored password is never put back into
 * the box, only a mask, and closing the window ends the program.
 */
#include "frame/ui/frmKullaniciTanimi.h"

#include "common/ui/refusalfocus.h"
#include "common/ui/widgets.h"
#include "frame/endprogram.h"
#include "frame/startup.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace pdks {

namespace {
// Stands in the password box for a stored password, which is never shown.
const QString kStoredPassword = QStringLiteral("********");

} // namespace

frmKullaniciTanimi::frmKullaniciTanimi(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmKullaniciTanimi"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Kullanıcı Tanımlama"));
    setFixedSize(547, 304);

    auto *band = new QLabel(QStringLiteral("Kullanıcı Tanımlama"), this);
    QFont bandFont(QStringLiteral("Tahoma"), 18);
    bandFont.setBold(true);
    band->setFont(bandFont);
    band->setAlignment(Qt::AlignCenter);
    band->setAutoFillBackground(true);
    QPalette bp = band->palette();
    bp.setColor(QPalette::Window, QColor(64, 64, 64));
    bp.setColor(QPalette::WindowText, Qt::white);
    band->setPalette(bp);

    auto *heading = listHeading(QStringLiteral("Kayıtlı Kullanıcılar"), this);
    heading->setAlignment(Qt::AlignLeft);
    KullaniciList = new QListWidget(this);
    KullaniciList->setObjectName(QStringLiteral("KullaniciList"));
    txtKullaniciAdi = new QLineEdit(this);
    txtKullaniciAdi->setObjectName(QStringLiteral("txtKullaniciAdi"));
    txtKullaniciAdi->setMaxLength(25);
    txtSifre = new QLineEdit(this);
    txtSifre->setObjectName(QStringLiteral("txtSifre"));
    txtSifre->setMaxLength(100);
    txtSifre->setEchoMode(QLineEdit::Password);
    chkGunlukGorunum = new QCheckBox(QStringLiteral("Günlük görünüm ekranını kullanabilir."), this);
    chkGunlukGorunum->setObjectName(QStringLiteral("chkGunlukGorunum"));
    chkSifreSor = new QCheckBox(QStringLiteral("Program açılışta şifre sorarak açılsın."), this);
    chkSifreSor->setObjectName(QStringLiteral("chkSifreSor"));

    EditScheme::Hooks hooks;
    // Each listed user goes through keyOf, so a user keeps its key across refills; on a database
    // error the list is emptied with its signals blocked, so the scheme sees no selection change,
    // and the error is then raised for the scheme to show.
    hooks.rows = [this] {
        QList<KeyedRow> rows;
        try {
            for (const UserItem &u : userItems())
                rows.append({keyOf(u), u.name});
        } catch (const DbError &e) {
            const QSignalBlocker block(KullaniciList);
            KullaniciList->clear();
            throw UserError(startErrorMessage(e));
        }
        return rows;
    };
    hooks.load = [this](qint64 key) { load(key); };
    hooks.clear = [this] { clear(); };
    hooks.save = [this](qint64 key) { return save(key); };
    hooks.beforeRemove = [this](qint64 key) { return refuseDelete(key); };
    // This hook never refuses: the administrator is already turned away by beforeRemove, and a
    // database failure is thrown instead.
    hooks.remove = [this](qint64 key) -> std::optional<EditScheme::RemoveRefusal> {
        remove(key);
        return std::nullopt;
    };
    EditScheme::Options options;
    options.keys = false;
    options.sortList = false; // the users come in Turkish order already
    options.deleteClearsFlags = true;
    options.emptyingIsChange = false;
    options.changeEnablesApply = true;
    options.focusAfterDelete = false;
    m_scheme =
        new EditScheme(this, KullaniciList, {txtKullaniciAdi, txtSifre}, std::move(hooks), options);
    cmdEkle = m_scheme->button(EditButton::Ekle);
    cmdSil = m_scheme->button(EditButton::Sil);
    cmdTamam = m_scheme->button(EditButton::Tamam);
    cmdCikis = m_scheme->button(EditButton::Cikis);
    cmdUygula = m_scheme->button(EditButton::Uygula);

    auto *fields = new QGridLayout;
    fields->addWidget(fieldLabel(QStringLiteral("Kullanıcı Adı :"), this), 0, 0);
    fields->addWidget(txtKullaniciAdi, 0, 1);
    fields->addWidget(fieldLabel(QStringLiteral("Şifre :"), this), 1, 0);
    fields->addWidget(txtSifre, 1, 1);
    fields->addWidget(chkGunlukGorunum, 2, 0, 1, 2);
    fields->addWidget(chkSifreSor, 3, 0, 1, 2);
    fields->setRowStretch(4, 1);
    auto *left = new QVBoxLayout;
    left->addWidget(heading);
    left->addWidget(KullaniciList);
    auto *middle = new QHBoxLayout;
    middle->addLayout(left, 2);
    middle->addLayout(fields, 3);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {cmdEkle, cmdSil, cmdTamam, cmdCikis, cmdUygula})
        buttons->addWidget(b);
    auto *all = new QVBoxLayout(this);
    all->setContentsMargins(0, 0, 0, 6);
    all->addWidget(band);
    auto *body = new QVBoxLayout;
    body->setContentsMargins(8, 0, 8, 0);
    body->addLayout(middle);
    body->addLayout(buttons);
    all->addLayout(body);

    // Only an edit by the user counts: setText in load does not emit textEdited, so the mask alone
    // never marks the password as changed.
    connect(txtSifre, &QLineEdit::textEdited, this, [this] { m_passwordTyped = true; });
    // The check boxes count a click only, not the window's own setting.
    for (QCheckBox *c : {chkGunlukGorunum, chkSifreSor})
        connect(c, &QCheckBox::clicked, m_scheme, &EditScheme::markChanged);
}

frmKullaniciTanimi *frmKullaniciTanimi::open()
{
    // The window has no parent and deletes itself on close.
    auto *w = new frmKullaniciTanimi;
    if (QScreen *s = QGuiApplication::primaryScreen())
        w->move(s->availableGeometry().center() - w->rect().center());
    w->Form_Load();
    return w;
}

void frmKullaniciTanimi::Form_Load()
{
    show();
    m_scheme->start();
}

void frmKullaniciTanimi::KULLANICIBILGILERINIYUKLE()
{
    m_scheme->refillList();
}

// Keys are positions plus one, so 0 stays free for a new record, and entries are never removed, so
// a key always means the same entry. The administrator is matched by its flag alone and its name
// refreshed; others by exact name. Example: with m_keyed holding the administrator and "ali",
// "ali" gets key 2 and a new "veli" is appended as key 3; a renamed ordinary user gets a new key.
qint64 frmKullaniciTanimi::keyOf(const UserItem &item)
{
    for (qsizetype i = 0; i < m_keyed.size(); ++i) {
        const UserItem &k = m_keyed.at(i);
        if (item.master ? k.master : (!k.master && k.name == item.name)) {
            m_keyed[i].name = item.name; // the administrator may have been renamed
            return i + 1;
        }
    }
    m_keyed.append(item);
    return m_keyed.size();
}

void frmKullaniciTanimi::load(qint64 key)
{
    const UserItem item = m_keyed.value(key - 1);
    UserView view;
    try {
        view = readUser(item);
    } catch (const DbError &e) {
        throw UserError(startErrorMessage(e));
    }
    const std::optional<UserRow> &row = view.row;
    chkSifreSor->setChecked(view.loginAsked);
    // m_oldName is passed to storeUser as the name the record had when loaded; without a row the
    // list item's name stands in.
    m_oldName = row ? row->name : item.name;
    txtKullaniciAdi->setText(m_oldName);
    // A non-empty stored password shows as the mask, and clearing m_passwordTyped means saving
    // without typing does not send the mask as a password.
    txtSifre->setText(row && !row->storedPassword.isEmpty() ? kStoredPassword : QString());
    m_passwordTyped = false;
    // The daily-view box changes only for a non-administrator row with a sqlKomut value: "1" after
    // trimming ticks it, anything else unticks it, and otherwise it keeps its previous state.
    if (row && !item.master && !row->sqlKomut.isNull())
        chkGunlukGorunum->setChecked(row->sqlKomut.trimmed() == QLatin1String("1"));
}

void frmKullaniciTanimi::clear()
{
    // "Ekle" switches the login on; the daily-view box keeps its state.
    if (m_scheme->isNewRecord())
        chkSifreSor->setChecked(true);
    m_oldName.clear();
    txtKullaniciAdi->clear();
    txtSifre->clear();
    m_passwordTyped = false;
}

EditScheme::SaveResult frmKullaniciTanimi::save(qint64 key)
{
    // The scheme passes key 0 for a new record; the password goes to storeUser only when adding or
    // after the user typed in the box.
    const bool adding = key == 0;
    const QString name = txtKullaniciAdi->text();
    const std::optional<UserItem> existing =
        adding ? std::nullopt : std::optional<UserItem>(m_keyed.value(key - 1));
    UserEdit edit;
    edit.name = name;
    if (adding || m_passwordTyped)
        edit.password = txtSifre->text();
    edit.dailyView = chkGunlukGorunum->isChecked();
    edit.loginAsked = chkSifreSor->isChecked();
    try {
        if (const std::optional<Refusal<UserField>> refusal =
                storeUser(edit, m_oldName, existing)) {
            auto r = EditScheme::SaveResult::refused(
                refusal->message,
                refusedControl(refusal->field, {{UserField::Name, txtKullaniciAdi}}));
            // A missing name leaves "Ekle" off; a taken one leaves it on.
            r.buttons = ButtonStates{!name.isEmpty(), false, true, true, true};
            return r;
        }
    } catch (const DbError &e) {
        auto r = EditScheme::SaveResult::refused(startErrorMessage(e));
        r.buttons = ButtonStates{!adding, false, true, true, true};
        return r;
    }
    // After saving, keyOf finds or appends the user under its new name, keeping the administrator
    // flag of the edited item, so the scheme can select it again; a new user is never the
    // administrator.
    return EditScheme::SaveResult::saved(keyOf({name, existing && existing->master}));
}

std::optional<Refusal<>> frmKullaniciTanimi::refuseDelete(qint64 key) const
{
    // Only the administrator's item is refused, with a warning; every other user may be deleted.
    if (m_keyed.value(key - 1).master)
        return Refusal<>{{QStringLiteral("Bu kullanıcıyı silemezsiniz."), QStringLiteral("Uyarı"),
                          UserMessage::Warning}};
    return std::nullopt;
}

void frmKullaniciTanimi::remove(qint64 key)
{
    try {
        deleteUser(m_keyed.value(key - 1).name);
    } catch (const DbError &e) {
        // A failure, not a refusal: the scheme tells it and keeps the user.
        throw UserError(startErrorMessage(e));
    }
}

void frmKullaniciTanimi::closeEvent(QCloseEvent *e)
{
    QWidget::closeEvent(e);
    // The administrator reaches nothing else: closing this window ends the program.
    endProgram();
}

} // namespace pdks
