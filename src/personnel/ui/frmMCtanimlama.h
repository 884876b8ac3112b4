#pragma once

// The excuse and leave type definition window.

#include "common/ui/mdi.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace pdks {

class EditScheme;
class TimeBox;

class frmMCtanimlama : public OpenOnceWindow<frmMCtanimlama>
{
    Q_OBJECT
public:
    explicit frmMCtanimlama(QWidget *parent = nullptr);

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
