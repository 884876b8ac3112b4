#pragma once

// The login window, and the start-up road that its load runs.

#include <QDialog>
#include <QSet>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace pdks {

class frmGiris : public QDialog
{
    Q_OBJECT
public:
    explicit frmGiris(QWidget *parent = nullptr);

    // The start-up road: upkeep, short date, terminal menus, SISTEM.MDB, and
    // then the login window or, without login, the splash.
    void Form_Load();
    void cmdGiris_Click();
    void cmdVazgec_Click();

    QComboBox *cmbKullanici = nullptr;
    QLineEdit *txtSifre = nullptr;
    QPushButton *cmdGiris = nullptr;
    QPushButton *cmdVazgec = nullptr;

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void readStartSettings(); // steps 5 to 7 of the road; throws DbError
    void leave();             // closes the window without ending the program

    bool m_leaving = false;
    // The keys whose press typed a character into the user box and that are
    // not let go yet: the name completion runs when one of them is let go.
    QSet<int> m_typedKeys;
    bool m_loginAsked = true;
};

} // namespace pdks
