#pragma once

// "Zil Programı": the bell schedule of terminal 0, read when the window
// opens and written back on "Zil Programını Gönder".

#include "terminals/bellschedule.h"
#include "terminals/ui/dialoguerun.h"

#include <QWidget>

class QLineEdit;
class QProgressBar;
class QPushButton;

namespace pdks {

class frmZilProgrami : public DialogueWindow
{
    Q_OBJECT
public:
    explicit frmZilProgrami(QWidget *parent = nullptr);
    static frmZilProgrami *open();

    QList<QLineEdit *> maskZaman; // maskZaman1 .. maskZaman32
    QLineEdit *maskZilSuresi;
    QProgressBar *gosterge;
    QPushButton *cmdZilPrograminiGonder;
    QPushButton *cmdCikis;

    void Form_Load();
    void cmdZilPrograminiGonder_Click();
    BellSchedule schedule() const;
    void showSchedule(const BellSchedule &s);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool checkDuration();
    bool m_checking = false;
};

} // namespace pdks
