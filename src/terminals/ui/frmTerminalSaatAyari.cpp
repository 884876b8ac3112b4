/*
 * A dialogue window that reads a Tr510 clock when it opens and sends a date and time to the line:
 * either the one typed into the boxes or the computer's own. Form_Load runs the opening read
 * through m_run, fills the date and time boxes from the clock it got, and shows the warning label
 * when several terminals are reported. Both send buttons go through sendClock. sendClock disables
 * the pressed button, runs Tr510Clock::send under m_run, and closes the window only when the send
 * reports success.
 */
#include "terminals/ui/frmTerminalSaatAyari.h"

#include "common/ui/widgets.h"
#include "terminals/tr510clock.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pdks {

frmTerminalSaatAyari::frmTerminalSaatAyari(QWidget *parent)
    : DialogueWindow(QStringLiteral("frmTerminalSaatAyari"),
                     QStringLiteral("Terminal Tarih ve Saat Ayarı"), parent)
{
    // The "99:99" mask gives the box an hours:minutes shape; Tr510Clock::typedTime checks the
    // shown text before anything is sent.
    maskSaat = new MaskedBox(QStringLiteral("99:99"), this);
    maskSaat->setObjectName(QStringLiteral("maskSaat"));
    dtTarih = new DatePicker(QDate::currentDate(), this);
    dtTarih->setObjectName(QStringLiteral("dtTarih"));
    cmdTarihSaatiGonder = new QPushButton(QStringLiteral("Tarih/Saati Gönder"), this);
    cmdTarihSaatiGonder->setObjectName(QStringLiteral("cmdTarihSaatiGonder"));
    cmdBilgisayarinTarihSaatiniGonder =
        new QPushButton(QStringLiteral("Bilgisayarın Tarih/Saatini Gönder"), this);
    cmdBilgisayarinTarihSaatiniGonder->setObjectName(
        QStringLiteral("cmdBilgisayarinTarihSaatiniGonder"));
    cmdCikis = new QPushButton(QStringLiteral("Çıkış"), this);
    cmdCikis->setObjectName(QStringLiteral("cmdCikis"));
    lblUyari = new QLabel(QStringLiteral("Bilgisayarınıza bağlı 1'den fazla terminal "
                                         "tanımlanmıştır. Yapacağınız değişiklikler bağlı olan "
                                         "tüm terminalleri etkileyecektir."),
                          this);
    lblUyari->setWordWrap(true);
    // Stays hidden until Form_Load learns how many terminals are on the line.
    lblUyari->hide();

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Terminalin Saati:"), maskSaat);
    form->addRow(QStringLiteral("Terminalin Tarihi:"), dtTarih);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdTarihSaatiGonder);
    buttons->addWidget(cmdBilgisayarinTarihSaatiniGonder);
    buttons->addWidget(cmdCikis);
    auto *lay = new QVBoxLayout(this);
    lay->addLayout(form);
    lay->addLayout(buttons);
    lay->addWidget(lblUyari);

    connect(cmdTarihSaatiGonder, &QPushButton::clicked, this,
            &frmTerminalSaatAyari::cmdTarihSaatiGonder_Click);
    connect(cmdBilgisayarinTarihSaatiniGonder, &QPushButton::clicked, this,
            &frmTerminalSaatAyari::cmdBilgisayarinTarihSaatiniGonder_Click);
    connect(cmdCikis, &QPushButton::clicked, this, &QWidget::close);
}

void frmTerminalSaatAyari::Form_Load()
{
    m_run.runOpening({cmdTarihSaatiGonder, cmdBilgisayarinTarihSaatiniGonder}, [this] {
        const Tr510Clock::Opening o = Tr510Clock::readAtOpening(m_run.hooks());
        // The warning shows only when the clocks of several terminals change.
        lblUyari->setVisible(o.several);
        // Runs after the visibility change so the window resizes to fit the wrapped warning, or
        // drops it when hidden.
        adjustSize();
        // When the opening read gives no clock, both boxes keep what they already held.
        if (o.clock) {
            dtTarih->setDate(o.clock->date());
            // "HH:mm" fits the "99:99" mask, so 9:05 shows as "09:05".
            maskSaat->setText(o.clock->time().toString(QStringLiteral("HH:mm")));
        }
    });
}

// The moment is passed as a callable rather than a value; the computer-clock one gives the time of
// each call. A failed send leaves the button disabled and the window open.
void frmTerminalSaatAyari::sendClock(QPushButton *button, const std::function<QDateTime()> &when)
{
    button->setEnabled(false);
    bool done = false;
    // done is captured by reference; if the lambda does not run or send returns false, done stays
    // false and the window stays open.
    m_run.run([&] { done = Tr510Clock::send(m_run.hooks(), when); });
    if (done)
        close();
}

void frmTerminalSaatAyari::cmdTarihSaatiGonder_Click()
{
    UserMessage refusal;
    // displayText is the mask's shown text, blanks included, so a half-typed time reaches
    // typedTime as typed.
    const std::optional<QTime> time = Tr510Clock::typedTime(maskSaat->displayText(), &refusal);
    if (!time) {
        // An incomplete time is never sent; the button stays for the corrected one.
        showMessage(this, refusal);
        maskSaat->setFocus();
        return;
    }
    const QDate day = dtTarih->date();
    // day and time are captured by value, so the callable keeps the values checked here.
    sendClock(cmdTarihSaatiGonder, [day, time] { return QDateTime(day, *time); });
}

void frmTerminalSaatAyari::cmdBilgisayarinTarihSaatiniGonder_Click()
{
    sendClock(cmdBilgisayarinTarihSaatiniGonder, [] { return QDateTime::currentDateTime(); });
}

frmTerminalSaatAyari *frmTerminalSaatAyari::open()
{
    // ApplicationModal blocks input to every other window of the application until this one
    // closes.
    return openDialogueWindow<frmTerminalSaatAyari>(Qt::ApplicationModal);
}

} // namespace pdks
