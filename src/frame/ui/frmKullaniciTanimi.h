#pragma once

// The user window: adds, changes and removes the accounts of SISTEM.MDB and
// sets the login switch. Only the administrator reaches it, and closing it
// ends the program.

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

    void cmdEkle_Click();
    void cmdSil_Click();
    void cmdUygula_Click();
    void cmdTamam_Click();
    void cmdCikis_Click();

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

    bool isAdding() const { return m_newRecord; }
    bool isEditing() const { return m_selected; }
    bool hasChanges() const { return m_changed; }

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void listClick();
    bool save();
    void setButtons(bool ekle, bool sil, bool uygula, bool tamam, bool cikis);
    void fieldChanged(bool enablesApply);
    void selectItem(const UserItem &item);
    void showDbError(const DbError &e);

    bool m_newRecord = false; // KULLANICIYENIKAYIT
    bool m_selected = false;  // KULLANICIKAYITSECILI
    bool m_changed = false;   // this window's unsaved change
    bool m_filling = false;   // the window itself fills the fields
    bool m_passwordTyped = false;
    QString m_oldName;              // the name as loaded
    std::optional<UserItem> m_item; // the list item loaded last
};

} // namespace pdks
