#pragma once

// The department definition window.

#include <QWidget>

class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace pdks {

class EditScheme;

class frmDepartman : public QWidget
{
    Q_OBJECT
public:
    explicit frmDepartman(QWidget *parent = nullptr);
    // Opens the window, or brings the open one to the front.
    static frmDepartman *open();

    QListWidget *DepartmanList;
    QLineEdit *txtdepartmanadi;
    QPlainTextEdit *txtaciklama;
    EditScheme *scheme;
};

} // namespace pdks
