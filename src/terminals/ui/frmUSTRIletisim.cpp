/*
 * A dialogue window for a USTR terminal: a download button with a log list, and a clock group for
 * reading and setting the device time. The constructor builds the UstrDialogue once, from m_run's
 * hooks plus a log callback that appends to List1, and that one object and its port serve every
 * button until the window closes. Each button disables itself while its call runs through m_run
 * and is enabled again afterwards. The download also disables the clock group, and both come back
 * only on success while the window is not closing. closeEvent closes the port once the close has
 * been accepted.
 */
#include "terminals/ui/frmUSTRIletisim.h"
#include "common/ui/widgets.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace pdks {

namespace {
// Builds a button with its object name set, so it can be found by name like the other widgets.
QPushButton *button(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}
} // namespace

frmUSTRIletisim::frmUSTRIletisim(QWidget *parent)
    : DialogueWindow(QStringLiteral("frmUSTRIletisim"), QStringLiteral("USTR İletişim"), parent)
{
    auto *transfer = new QGroupBox(QStringLiteral("Veri Aktarma"), this);
    Command7 = button(transfer, "Command7", QStringLiteral("Cihazdaki Bilgileri Aktar"));
    List1 = new QListWidget(transfer);
    List1->setObjectName(QStringLiteral("List1"));
    auto *tl = new QVBoxLayout(transfer);
    tl->addWidget(Command7);
    tl->addWidget(List1);

    Frame3 = new QGroupBox(QStringLiteral("Tarih/Saat Ayarı"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Command1 = button(Frame3, "Command1", QStringLiteral("Cihazın Saatini Oku"));
    dtokutarih = new DatePicker(QDate::currentDate(), Frame3);
    dtokutarih->setObjectName(QStringLiteral("dtokutarih"));
    dtokusaat = new ClockBox(QTime::currentTime(), Frame3);
    dtokusaat->setObjectName(QStringLiteral("dtokusaat"));
    Command3 = button(Frame3, "Command3", QStringLiteral("Tarih/Saat Gönder"));
    dtyaztarih = new DatePicker(QDate::currentDate(), Frame3);
    dtyaztarih->setObjectName(QStringLiteral("dtyaztarih"));
    dtyazsaat = new ClockBox(QTime::currentTime(), Frame3);
    dtyazsaat->setObjectName(QStringLiteral("dtyazsaat"));
    Command8 = button(Frame3, "Command8", QStringLiteral("Bilgisayarın Tarih/Saatini Gönder"));
    auto *fl = new QGridLayout(Frame3);
    fl->addWidget(Command1, 0, 0);
    fl->addWidget(dtokutarih, 0, 1);
    fl->addWidget(dtokusaat, 0, 2);
    fl->addWidget(Command3, 1, 0);
    fl->addWidget(dtyaztarih, 1, 1);
    fl->addWidget(dtyazsaat, 1, 2);
    fl->addWidget(Command8, 2, 0, 1, 3);

    Command9 = button(this, "Command9", QStringLiteral("Kapat"));
    auto *lay = new QVBoxLayout(this);
    lay->addWidget(transfer, 1);
    lay->addWidget(Frame3);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(Command9);
    lay->addLayout(bottom);

    UstrHooks hooks;
    // Only the DialogueHooks base part is overwritten; the log callback is added below.
    static_cast<DialogueHooks &>(hooks) = m_run.hooks();
    hooks.log = [this](const QString &line) {
        List1->addItem(line);
        List1->setCurrentRow(List1->count() - 1); // the newest line in sight
    };
    // Built once here and kept for the window's life, so every button uses the same dialogue
    // object and its port.
    m_dialogue = std::make_unique<UstrDialogue>(hooks);

    connect(Command7, &QPushButton::clicked, this, &frmUSTRIletisim::Command7_Click);
    connect(Command1, &QPushButton::clicked, this, &frmUSTRIletisim::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &frmUSTRIletisim::Command3_Click);
    connect(Command8, &QPushButton::clicked, this, &frmUSTRIletisim::Command8_Click);
    connect(Command9, &QPushButton::clicked, this, &QWidget::close);
    resize(520, 480);
}

frmUSTRIletisim::~frmUSTRIletisim() = default;

void frmUSTRIletisim::Command7_Click()
{
    Command7->setEnabled(false);
    // The clock group is disabled too, so no clock call can be started during a download.
    Frame3->setEnabled(false);
    bool done = false;
    m_run.run([&] { done = m_dialogue->download(); });
    // After a failure both stay disabled until the window is opened again.
    if (done && !m_run.closing()) {
        Command7->setEnabled(true);
        Frame3->setEnabled(true);
    }
}

void frmUSTRIletisim::Command1_Click()
{
    Command1->setEnabled(false);
    m_run.run([this] {
        // When no clock is read, the read boxes keep their earlier values.
        if (const std::optional<QDateTime> c = m_dialogue->readClock()) {
            dtokutarih->setDate(c->date());
            dtokusaat->setTime(c->time());
        }
    });
    // Enabled again whatever the read returned, so the user can retry.
    Command1->setEnabled(true);
}

void frmUSTRIletisim::setClock(QPushButton *b, const QDateTime &moment)
{
    b->setEnabled(false);
    m_run.run([&] { m_dialogue->setClock(moment); });
    // Enabled again whether or not setting the clock worked.
    b->setEnabled(true);
}

void frmUSTRIletisim::Command3_Click()
{
    // The date box and time box are joined into one moment, e.g. a date plus 14:30 gives that day
    // at 14:30.
    setClock(Command3, QDateTime(dtyaztarih->date(), dtyazsaat->time()));
}

void frmUSTRIletisim::Command8_Click()
{
    setClock(Command8, QDateTime::currentDateTime());
}

void frmUSTRIletisim::closeEvent(QCloseEvent *e)
{
    // The base class decides whether the close goes ahead; a refused close leaves the port open.
    DialogueWindow::closeEvent(e);
    // The port stays open between dialogues; it closes with the window.
    if (e->isAccepted())
        m_dialogue->closePort();
}

frmUSTRIletisim *frmUSTRIletisim::open()
{
    // ApplicationModal blocks the other windows while this one is open.
    return openDialogueWindow<frmUSTRIletisim>(Qt::ApplicationModal);
}

} // namespace pdks
