#include "frame/ui/frmKullaniciTanimi.h"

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

QLabel *fieldLabel(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}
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

    auto *listHeading = fieldLabel(QStringLiteral("Kayıtlı Kullanıcılar"), this);
    listHeading->setAlignment(Qt::AlignLeft);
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

    auto button = [this](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    cmdEkle = button("cmdEkle", QStringLiteral("Ekle"));
    cmdSil = button("cmdSil", QStringLiteral("Sil"));
    cmdTamam = button("cmdTamam", QStringLiteral("Tamam"));
    cmdCikis = button("cmdCikis", QStringLiteral("Çıkış"));
    cmdUygula = button("cmdUygula", QStringLiteral("Uygula"));

    auto *fields = new QGridLayout;
    fields->addWidget(fieldLabel(QStringLiteral("Kullanıcı Adı :"), this), 0, 0);
    fields->addWidget(txtKullaniciAdi, 0, 1);
    fields->addWidget(fieldLabel(QStringLiteral("Şifre :"), this), 1, 0);
    fields->addWidget(txtSifre, 1, 1);
    fields->addWidget(chkGunlukGorunum, 2, 0, 1, 2);
    fields->addWidget(chkSifreSor, 3, 0, 1, 2);
    fields->setRowStretch(4, 1);
    auto *left = new QVBoxLayout;
    left->addWidget(listHeading);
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

    // Selection, not the current row: a list that gets the focus makes its first
    // row current without selecting it, and that must not load a record.
    connect(KullaniciList, &QListWidget::itemSelectionChanged, this, [this] {
        if (!KullaniciList->selectedItems().isEmpty())
            listClick();
    });
    connect(txtKullaniciAdi, &QLineEdit::textChanged, this, [this] { fieldChanged(true); });
    connect(txtSifre, &QLineEdit::textChanged, this, [this] { fieldChanged(true); });
    connect(txtSifre, &QLineEdit::textEdited, this, [this] { m_passwordTyped = true; });
    connect(chkGunlukGorunum, &QCheckBox::clicked, this, [this] { fieldChanged(false); });
    connect(chkSifreSor, &QCheckBox::clicked, this, [this] { fieldChanged(false); });
    connect(cmdEkle, &QPushButton::clicked, this, &frmKullaniciTanimi::cmdEkle_Click);
    connect(cmdSil, &QPushButton::clicked, this, &frmKullaniciTanimi::cmdSil_Click);
    connect(cmdUygula, &QPushButton::clicked, this, &frmKullaniciTanimi::cmdUygula_Click);
    connect(cmdTamam, &QPushButton::clicked, this, &frmKullaniciTanimi::cmdTamam_Click);
    connect(cmdCikis, &QPushButton::clicked, this, &frmKullaniciTanimi::cmdCikis_Click);
}

frmKullaniciTanimi *frmKullaniciTanimi::open()
{
    auto *w = new frmKullaniciTanimi;
    if (QScreen *s = QGuiApplication::primaryScreen())
        w->move(s->availableGeometry().center() - w->rect().center());
    w->Form_Load();
    return w;
}

void frmKullaniciTanimi::Form_Load()
{
    m_selected = false;
    show();
    setButtons(true, false, false, true, true);
    KULLANICIBILGILERINIYUKLE();
}

void frmKullaniciTanimi::KULLANICIBILGILERINIYUKLE()
{
    const QSignalBlocker block(KullaniciList);
    KullaniciList->clear();
    try {
        Database db = openSystemDb();
        for (const UserItem &u : userItems(db)) {
            auto *item = new QListWidgetItem(u.name, KullaniciList);
            item->setData(Qt::UserRole, u.master);
        }
    } catch (const DbError &e) {
        showDbError(e);
    }
}

void frmKullaniciTanimi::showDbError(const DbError &e)
{
    showMessage(this, startErrorMessage(e));
}

void frmKullaniciTanimi::setButtons(bool ekle, bool sil, bool uygula, bool tamam, bool cikis)
{
    cmdEkle->setEnabled(ekle);
    cmdSil->setEnabled(sil);
    cmdUygula->setEnabled(uygula);
    cmdTamam->setEnabled(tamam);
    cmdCikis->setEnabled(cikis);
}

void frmKullaniciTanimi::fieldChanged(bool enablesApply)
{
    if (m_filling)
        return;
    m_changed = true;
    if (enablesApply && (m_newRecord || m_selected))
        cmdUygula->setEnabled(true);
}

void frmKullaniciTanimi::listClick()
{
    const QList<QListWidgetItem *> chosen = KullaniciList->selectedItems();
    if (chosen.isEmpty())
        return;
    QListWidgetItem *current = chosen.first();
    m_newRecord = false;
    m_selected = true;
    setButtons(true, true, true, true, true);
    const UserItem item{current->text(), current->data(Qt::UserRole).toBool()};
    std::optional<UserRow> row;
    bool asked = true;
    try {
        Database db = openSystemDb();
        asked = loginAsked(db);
        row = loadUser(db, item);
    } catch (const DbError &e) {
        showDbError(e);
        return;
    }
    m_filling = true;
    chkSifreSor->setChecked(asked);
    m_item = item;
    m_oldName = row ? row->name : item.name;
    txtKullaniciAdi->setText(m_oldName);
    txtSifre->setText(row && !row->storedPassword.isEmpty() ? kStoredPassword : QString());
    m_passwordTyped = false;
    if (row && !item.master && !row->sqlKomut.isNull())
        chkGunlukGorunum->setChecked(row->sqlKomut.trimmed() == QLatin1String("1"));
    m_filling = false;
    m_changed = false;
}

void frmKullaniciTanimi::cmdEkle_Click()
{
    if (!cmdEkle->isEnabled())
        return;
    chkSifreSor->setChecked(true);
    m_newRecord = true;
    m_selected = false;
    setButtons(false, false, true, true, true);
    {
        // No list item stays chosen, so clicking any item loads it again.
        const QSignalBlocker block(KullaniciList);
        KullaniciList->clearSelection();
        KullaniciList->setCurrentRow(-1);
    }
    m_item.reset();
    m_oldName.clear();
    txtKullaniciAdi->clear();
    txtSifre->clear();
    m_passwordTyped = false;
    txtKullaniciAdi->setFocus();
}

bool frmKullaniciTanimi::save()
{
    const QString name = txtKullaniciAdi->text();
    try {
        Database db = openSystemDb();
        if (const std::optional<UserMessage> refused =
                checkUser(db, name, m_oldName, m_newRecord)) {
            showMessage(this, *refused);
            txtKullaniciAdi->setFocus();
            // A missing name leaves "Ekle" off; a taken one leaves it on.
            setButtons(!name.isEmpty(), false, true, true, true);
            return false;
        }
        UserEdit edit;
        edit.name = name;
        if (m_newRecord || m_passwordTyped || !m_item)
            edit.password = txtSifre->text();
        edit.dailyView = chkGunlukGorunum->isChecked();
        edit.loginAsked = chkSifreSor->isChecked();
        saveUser(db, edit, m_newRecord ? std::nullopt : m_item);
    } catch (const DbError &e) {
        showDbError(e);
        setButtons(!m_newRecord, false, true, true, true);
        return false;
    }
    return true;
}

void frmKullaniciTanimi::cmdUygula_Click()
{
    if (!cmdUygula->isEnabled())
        return;
    setButtons(true, false, false, false, false);
    if (!save())
        return;
    const UserItem saved{txtKullaniciAdi->text(), m_item && m_item->master && !m_newRecord};
    m_newRecord = false;
    m_selected = false;
    KULLANICIBILGILERINIYUKLE();
    selectItem(saved);
    txtKullaniciAdi->setFocus();
    setButtons(true, false, false, true, true);
}

void frmKullaniciTanimi::selectItem(const UserItem &item)
{
    for (int i = 0; i < KullaniciList->count(); ++i) {
        QListWidgetItem *it = KullaniciList->item(i);
        const bool master = it->data(Qt::UserRole).toBool();
        if (item.master ? master : (!master && it->text() == item.name)) {
            KullaniciList->setCurrentRow(i);
            return;
        }
    }
}

void frmKullaniciTanimi::cmdTamam_Click()
{
    if (!cmdTamam->isEnabled())
        return;
    setButtons(true, false, false, false, false);
    if ((m_newRecord || m_selected) && !save())
        return;
    close();
}

void frmKullaniciTanimi::cmdCikis_Click()
{
    if (!cmdCikis->isEnabled())
        return;
    setButtons(true, false, false, false, false);
    QMessageBox::StandardButton answer = QMessageBox::No;
    if (m_changed)
        answer =
            ask(this, QStringLiteral("Çıkmadan önce değişiklikleri kaydetmek istiyor musunuz?"),
                QStringLiteral("Uyarı"), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel) {
        setButtons(true, false, false, true, true);
        return;
    }
    if (answer == QMessageBox::Yes && (m_newRecord || m_selected) && !save())
        return;
    close();
}

void frmKullaniciTanimi::cmdSil_Click()
{
    if (!cmdSil->isEnabled())
        return;
    m_newRecord = false;
    m_selected = false;
    setButtons(false, false, false, false, false);
    const QList<QListWidgetItem *> chosen = KullaniciList->selectedItems();
    QListWidgetItem *current = chosen.isEmpty() ? nullptr : chosen.first();
    if (!current) {
        setButtons(true, false, false, true, true);
        return;
    }
    if (current->data(Qt::UserRole).toBool()) {
        showMessage(this, {QStringLiteral("Bu kullanıcıyı silemezsiniz."), QStringLiteral("Uyarı"),
                           UserMessage::Warning});
        setButtons(true, true, true, true, true);
        return;
    }
    if (ask(this, QStringLiteral("Seçili kaydı silmek istediğinizden emin misiniz?"),
            QStringLiteral("Uyarı")) != QMessageBox::Yes) {
        setButtons(true, true, true, true, true);
        return;
    }
    try {
        Database db = openSystemDb();
        deleteUser(db, current->text());
    } catch (const DbError &e) {
        showDbError(e);
        setButtons(true, true, true, true, true);
        return;
    }
    // Emptying the fields counts as a change, as any edit of them does.
    txtKullaniciAdi->clear();
    txtSifre->clear();
    m_item.reset();
    m_oldName.clear();
    KULLANICIBILGILERINIYUKLE();
    setButtons(true, false, false, true, true);
}

void frmKullaniciTanimi::closeEvent(QCloseEvent *e)
{
    QWidget::closeEvent(e);
    // The administrator reaches nothing else: closing this window ends the program.
    endProgram();
}

} // namespace pdks
