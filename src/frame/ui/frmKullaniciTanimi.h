#pragma once

// The user window: adds, changes and removes the accounts of SISTEM.MDB and
// sets the login switch. Only the administrator reaches it, and closing it
// ends the program.

#include "common/ui/editscheme.h"
#include "frame/users.h"

#include <QWidget>
#include <optional>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace pdks {

class frmKullaniciTanimi : public QWidget
{
    Q_OBJECT
public:
    explicit frmKullaniciTanimi(QWidget *parent = nullptr);
    // Creates the window, shows it centred on the screen and loads it.
    static frmKullaniciTanimi *open();

    void Form_Load();
    void KULLANICIBILGILERINIYUKLE();

    QListWidget *KullaniciList = nullptr;
    QLineEdit *txtKullaniciAdi = nullptr;
    QLineEdit *txtSifre = nullptr;
    QCheckBox *chkGunlukGorunum = nullptr;
    QCheckBox *chkSifreSor = nullptr;
    QPushButton *cmdEkle = nullptr;
    QPushButton *cmdSil = nullptr;
    QPushButton *cmdTamam = nullptr;
    QPushButton *cmdCikis = nullptr;
    QPushButton *cmdUygula = nullptr;

    bool isEditing() const { return m_scheme->isRecordSelected(); }
    bool hasChanges() const { return m_scheme->hasChanges(); }

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    qint64 keyOf(const UserItem &item);
    void load(qint64 key);
    void clear();
    EditScheme::SaveResult save(qint64 key);
    std::optional<Refusal<>> refuseDelete(qint64 key) const;
    void remove(qint64 key);

    EditScheme *m_scheme = nullptr;
    // List items have no number of their own: each one seen gets a key for
    // the scheme, the administrator's item by its flag, the others by name.
    QList<UserItem> m_keyed;
    bool m_passwordTyped = false;
    QString m_oldName; // the name as loaded
};

} // namespace pdks
