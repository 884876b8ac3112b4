/*
 * Builds the personal message window as a plain layout: an instruction label, then the person
 * list, which takes three parts of the height against one for the message text, then a button row.
 * Only "Vazgeç" is connected, and it closes the window; nothing here fills the list or handles
 * "SMS Gönder".
 */
#include "tools/ui/frmKisiselSMSGonderimi.h"

#include "common/ui/mdi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pdks {

frmKisiselSMSGonderimi::frmKisiselSMSGonderimi(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmKisiselSMSGonderimi"));
    // The window object is destroyed when it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Kişisel SMS Gönderimi"));
    // The title bar offers minimize and close but no maximize button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    Label1 = new QLabel(
        QStringLiteral("Lütfen SMS göndereceğiniz kişi yada kişileri listeden seçiniz."), this);
    Label1->setWordWrap(true);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    Label2 = new QLabel(QStringLiteral("Mesaj metni :"), this);
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    cmdSMSGonder = new QPushButton(QStringLiteral("SMS Gönder"), this);
    cmdSMSGonder->setObjectName(QStringLiteral("cmdSMSGonder"));
    cmdVazgec = new QPushButton(QStringLiteral("Vazgeç"), this);
    cmdVazgec->setObjectName(QStringLiteral("cmdVazgec"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSMSGonder);
    buttons->addWidget(cmdVazgec);
    auto *all = new QVBoxLayout(this);
    all->addWidget(Label1);
    all->addWidget(List1, 3);
    all->addWidget(Label2);
    all->addWidget(Text1, 1);
    all->addLayout(buttons);
    // Unlike the settings windows, this window is resized rather than fixed, so the user can still
    // resize it.
    resize(twips(5520), twips(7260));

    connect(cmdVazgec, &QPushButton::clicked, this, [this] { closeWindow(this); });
}

} // namespace pdks
