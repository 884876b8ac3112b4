/*
 * Declares the department window; its list, two fields and edit scheme are public members the
 * constructor creates.
 */
#pragma once

// The department definition window.

#include "common/ui/mdi.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace pdks {

class EditScheme;

class frmDepartman : public OpenOnceWindow<frmDepartman>
{
    Q_OBJECT
public:
    explicit frmDepartman(QWidget *parent = nullptr);

    QListWidget *DepartmanList;
    QLineEdit *txtdepartmanadi;
    QPlainTextEdit *txtaciklama;
    EditScheme *scheme;
};

} // namespace pdks
