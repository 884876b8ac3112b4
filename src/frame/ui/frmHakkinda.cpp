/*
 * Builds the fixed-size about dialog: a computer icon, the program title, a descriptive line and a
 * version line in white over a painted blue gradient, with one default button that accepts the
 * dialog.
 */
#include "frame/ui/frmHakkinda.h"

#include "frame/startup.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace pdks {

frmHakkinda::frmHakkinda(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmHakkinda"));
    setWindowTitle(PROGRAM_TITLE);
    setFixedSize(382, 237);

    // Each label made here gets white text through its palette, which only reads well because
    // paintEvent fills the whole dialog with a dark colour first.
    auto white = [this](const QString &text, int size, bool bold) {
        auto *l = new QLabel(text, this);
        QFont f = l->font();
        f.setPointSize(size);
        f.setBold(bold);
        l->setFont(f);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(p);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    auto *picture = new QLabel(this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32));
    picture->setAlignment(Qt::AlignCenter);
    cmdTamam = new QPushButton(QStringLiteral("Tamam"), this);
    cmdTamam->setObjectName(QStringLiteral("cmdTamam"));
    // As the default button, Enter also closes the dialog through accept.
    cmdTamam->setDefault(true);
    connect(cmdTamam, &QPushButton::clicked, this, &QDialog::accept);

    auto *all = new QVBoxLayout(this);
    all->addWidget(picture);
    all->addWidget(white(PROGRAM_TITLE, 28, true));
    all->addWidget(white(QStringLiteral("Personel Devam Kontrol Sistemi"), 11, true));
    all->addWidget(white(QStringLiteral("Sürüm 1.00"), 10, false));
    all->addStretch(1);
    all->addWidget(cmdTamam, 0, Qt::AlignRight);
}

void frmHakkinda::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The gradient runs from the top edge (darker) to the bottom edge (lighter), and filling
    // rect() each time covers the whole window behind the labels.
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(20, 40, 110));
    g.setColorAt(1, QColor(60, 100, 170));
    p.fillRect(rect(), g);
}

} // namespace pdks
