/*
 * A bell schedule window: one masked time box per BellSchedule slot, eight to a column, plus a
 * ring duration box, a progress bar and a send button. On opening, Bell::BILGILERIAL fills a
 * BellSchedule that starts from the boxes' contents, and showSchedule puts the result back.
 * Sending gathers the boxes with schedule() and passes them to Bell::BILGILERIGONDER; both calls
 * report the slot reached on the bar. An event filter selects box text on focus and checks the
 * duration when its box loses focus. m_checking keeps the check's own focus changes from starting
 * it again.
 */
#include "terminals/ui/frmZilProgrami.h"

#include "common/ui/widgets.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace pdks {

frmZilProgrami::frmZilProgrami(QWidget *parent)
    : DialogueWindow(QStringLiteral("frmZilProgrami"), QStringLiteral("Zil Programı"), parent)
{
    auto *grid = new QGridLayout;
    for (int slot = 1; slot <= BellSchedule::SLOTS; ++slot) {
        auto *box = new MaskedBox(QStringLiteral("99:99"), this);
        box->setObjectName(QStringLiteral("maskZaman%1").arg(slot));
        box->setText(BellSchedule::EMPTY_TIME);
        box->installEventFilter(this);
        maskZaman.append(box);
        // Slot 1 goes to column 0, row 0; slot 9 to column 1, row 0; slot 10 to column 1, row 1.
        // Labels take the even grid columns and boxes the odd ones.
        const int column = (slot - 1) / 8, row = (slot - 1) % 8;
        grid->addWidget(new QLabel(QStringLiteral("Zaman%1:").arg(slot), this), row, column * 2);
        grid->addWidget(box, row, column * 2 + 1);
    }
    maskZilSuresi = new QLineEdit(this);
    maskZilSuresi->setObjectName(QStringLiteral("maskZilSuresi"));
    maskZilSuresi->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), this));
    maskZilSuresi->installEventFilter(this);
    gosterge = new QProgressBar(this);
    gosterge->setObjectName(QStringLiteral("gosterge"));
    // The range is 0 to SLOTS, so the slot number reported by the bell calls can be set on the bar
    // as it is.
    gosterge->setRange(0, BellSchedule::SLOTS);
    gosterge->setValue(0);
    cmdZilPrograminiGonder = new QPushButton(QStringLiteral("Zil Programını Gönder"), this);
    cmdZilPrograminiGonder->setObjectName(QStringLiteral("cmdZilPrograminiGonder"));
    cmdCikis = new QPushButton(QStringLiteral("Çıkış"), this);
    cmdCikis->setObjectName(QStringLiteral("cmdCikis"));

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Zil Süresi:"), this));
    bottom->addWidget(maskZilSuresi);
    bottom->addStretch(1);
    bottom->addWidget(cmdZilPrograminiGonder);
    bottom->addWidget(cmdCikis);
    auto *lay = new QVBoxLayout(this);
    lay->addLayout(grid);
    lay->addWidget(gosterge);
    lay->addLayout(bottom);

    connect(cmdZilPrograminiGonder, &QPushButton::clicked, this,
            &frmZilProgrami::cmdZilPrograminiGonder_Click);
    connect(cmdCikis, &QPushButton::clicked, this, &QWidget::close);
}

BellSchedule frmZilProgrami::schedule() const
{
    BellSchedule s;
    for (int i = 0; i < BellSchedule::SLOTS; ++i)
        s.times[i] = maskZaman[i]->displayText();
    // An empty duration box gives 0.
    s.duration = maskZilSuresi->text().toInt();
    return s;
}

void frmZilProgrami::showSchedule(const BellSchedule &s)
{
    for (int i = 0; i < BellSchedule::SLOTS; ++i)
        maskZaman[i]->setText(s.times[i]);
    // Zero-padded to three digits: 5 shows as "005".
    maskZilSuresi->setText(QStringLiteral("%1").arg(s.duration, 3, 10, QLatin1Char('0')));
}

void frmZilProgrami::Form_Load()
{
    m_run.runOpening({cmdZilPrograminiGonder}, [this] {
        // Starts from the boxes' contents, and whatever BILGILERIAL leaves in s is shown back.
        BellSchedule s = schedule();
        Bell::BILGILERIAL(m_run.hooks(), &s, [this](int slot) { gosterge->setValue(slot); });
        showSchedule(s);
    });
}

void frmZilProgrami::cmdZilPrograminiGonder_Click()
{
    cmdZilPrograminiGonder->setEnabled(false);
    bool sent = false;
    m_run.run([this, &sent] {
        sent = Bell::BILGILERIGONDER(m_run.hooks(), schedule(),
                                     [this](int slot) { gosterge->setValue(slot); });
    });
    // On success the window closes; otherwise the button is enabled again below.
    if (sent) {
        close();
        return;
    }
    // Refused before anything was sent: the user corrects the boxes.
    cmdZilPrograminiGonder->setEnabled(true);
}

bool frmZilProgrami::checkDuration()
{
    const int d = maskZilSuresi->text().toInt();
    // The box is padded even when the value is refused, e.g. "7" becomes "007".
    maskZilSuresi->setText(QStringLiteral("%1").arg(d, 3, 10, QLatin1Char('0')));
    if (d <= BellSchedule::MAX_DURATION)
        return true;
    // Showing the message and moving focus both make the box lose focus again; the flag stops that
    // FocusOut from starting a second check.
    m_checking = true;
    showMessage(this, Bell::durationTooLong());
    maskZilSuresi->setFocus();
    m_checking = false;
    return false;
}

bool frmZilProgrami::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (box && event->type() == QEvent::FocusIn &&
        selectsOnFocus(box, static_cast<QFocusEvent *>(event)->reason()))
        selectAllWhileFocused(box);
    // No check runs while the window is hidden, so closing it does not bring up the message.
    if (watched == maskZilSuresi && event->type() == QEvent::FocusOut && !m_checking && isVisible())
        checkDuration();
    // The event is passed on, so the boxes still handle their own focus changes.
    return QWidget::eventFilter(watched, event);
}

frmZilProgrami *frmZilProgrami::open()
{
    // Opened beside the main window, not modal.
    return openDialogueWindow<frmZilProgrami>(Qt::NonModal);
}

} // namespace pdks
