#pragma once

// The personal message window: a list of persons to tick, the message text,
// "SMS Gönder" and "Vazgeç". No message service is connected, so nothing
// fills the list, "SMS Gönder" sends nothing and nothing is stored.

#include <QWidget>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace pdks {

class frmKisiselSMSGonderimi : public QWidget
{
    Q_OBJECT
public:
    explicit frmKisiselSMSGonderimi(QWidget *parent = nullptr);

    QLabel *Label1;
    QListWidget *List1;
    QLabel *Label2;
    QPlainTextEdit *Text1;
    QPushButton *cmdSMSGonder;
    QPushButton *cmdVazgec;
};

} // namespace pdks
