#pragma once

// The excuse and leave type definition window.

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace pdks {

class EditScheme;
class TimeBox;

class frmMCtanimlama : public QWidget
{
    Q_OBJECT
public:
    explicit frmMCtanimlama(QWidget *parent = nullptr);
    // Opens the window, or brings the open one to the front.
    static frmMCtanimlama *open();

    QListWidget *MClist;
    QLineEdit *txtMcAdi;
    QCheckBox *chkUcretli, *chkSaatlik, *chkTatiller, *chkGunlukPuantaj, *chkCalisma;
    QLabel *lblUcretliGun, *lblUcretsizGun, *lblUcretliSure, *lblUcretsizSure;
    QLineEdit *maskUcretliGun, *maskUcretsizGun;
    TimeBox *maskUcretliSure, *maskUcretsizSure;
    EditScheme *scheme;

private:
    // Shows the days and duration pair that belongs to the paid flag.
    void setPaidLayout(bool paid);
};

} // namespace pdks
