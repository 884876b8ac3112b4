/*
 * Edits the communication parameter row of the terminals: port, speed, data bits, parity, stop
 * bits, model, delay and terminal number range. A device name for each port is kept in the
 * settings rather than in the row. load() fills the controls from the defaults and then from the
 * stored row. save() checks the row, requires a device for the chosen port, writes the row and
 * then stores the non-empty device names. The delay box is checked each time it loses focus.
 */
#include "terminals/ui/frmTerminalIletisimParametreleri.h"

#include "common/dbmessages.h"
#include "common/settings.h"
#include "common/timefmt.h"
#include "common/ui/editscheme.h"
#include "common/ui/mdi.h"
#include "common/ui/refusalfocus.h"
#include "common/ui/widgets.h"
#include "terminals/lineparams.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace pdks {

namespace {

// save() and choose() read a box by index into the matching LineChoices list, so the entries must
// be in that list's order.
QComboBox *choiceList(QWidget *parent, const char *name, const QStringList &items)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(items);
    return c;
}

// Accepts up to six digits; an empty text is also allowed.
QLineEdit *sixDigits(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,6}")), e));
    e->setMaxLength(6);
    return e;
}

// Selects the entry at the position of `value` in `values`. A value not in the list leaves the box
// as it was; for example, a stored speed missing from SPEEDS keeps the default's entry.
template <typename T> void choose(QComboBox *c, const QList<T> &values, const T &value)
{
    const qsizetype i = values.indexOf(value);
    if (i >= 0)
        c->setCurrentIndex(int(i));
}

} // namespace

frmTerminalIletisimParametreleri::frmTerminalIletisimParametreleri(QWidget *parent)
    : OpenOnceWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Terminal İletişim Parametreleri"));
    setFixedSize(twips(5895), twips(5025));

    using namespace LineChoices;
    cmbPort = choiceList(this, "cmbPort",
                         {QStringLiteral("COM 1"), QStringLiteral("COM 2"), QStringLiteral("COM 3"),
                          QStringLiteral("COM 4")});
    QStringList speeds;
    for (qint64 s : SPEEDS)
        speeds << QString::number(s);
    cmbHiz = choiceList(this, "cmbHiz", speeds);
    cmbDataBits = choiceList(this, "cmbDataBits",
                             {QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                              QStringLiteral("7"), QStringLiteral("8")});
    cmbParity = choiceList(this, "cmbParity", {QStringLiteral("Yok"), QStringLiteral("Even")});
    cmbStopBits = choiceList(this, "cmbStopBits",
                             {QStringLiteral("1"), QStringLiteral("1.5"), QStringLiteral("2")});
    cmbModel = choiceList(this, "cmbModel", LineChoices::MODELS);
    maskYavaslatma = sixDigits(this, "maskYavaslatma");
    maskIlkTerminalNumarasi = sixDigits(this, "maskIlkTerminalNumarasi");
    maskSonTerminalNumarasi = sixDigits(this, "maskSonTerminalNumarasi");
    txtAygit = new QLineEdit(this);
    txtAygit->setObjectName(QStringLiteral("txtAygit"));
    cmdKaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    cmdKaydet->setObjectName(QStringLiteral("cmdKaydet"));
    cmdCikis = new QPushButton(QStringLiteral("Çıkış"), this);
    cmdCikis->setObjectName(QStringLiteral("cmdCikis"));

    // The window filters the delay box's events in order to check it on focus out.
    maskYavaslatma->installEventFilter(this);
    // Device names are cached per port, so switching ports shows and edits each port's own name
    // before anything is saved.
    for (int p : PORTS)
        m_devices[p] = Settings::serialDevice(p);
    connect(cmbPort, &QComboBox::currentIndexChanged, this,
            [this](int i) { txtAygit->setText(m_devices.value(LineChoices::PORTS.value(i))); });
    // textEdited fires only for typing, not setText, so showing another port's name on a port
    // change does not write it into the cache.
    connect(txtAygit, &QLineEdit::textEdited, this, [this](const QString &t) {
        m_devices[LineChoices::PORTS.value(cmbPort->currentIndex())] = t;
    });
    connect(cmdKaydet, &QPushButton::clicked, this, [this] {
        // The window closes only when the row was saved; a refusal keeps it open with the focus
        // moved.
        if (save())
            closeWindow(this);
    });
    connect(cmdCikis, &QPushButton::clicked, this, [this] { closeWindow(this); });

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("İletişim Noktası:"), cmbPort);
    form->addRow(QStringLiteral("Aygıt:"), txtAygit);
    form->addRow(QStringLiteral("Hız(Baud Rate):"), cmbHiz);
    form->addRow(QStringLiteral("Veri Bitleri(Data Bits):"), cmbDataBits);
    form->addRow(QStringLiteral("Eşlik Biti(Parity):"), cmbParity);
    form->addRow(QStringLiteral("Dur Bitleri(Stop Bits):"), cmbStopBits);
    form->addRow(QStringLiteral("Terminal Modeli:"), cmbModel);
    form->addRow(QStringLiteral("Yavaşlatma:"), maskYavaslatma);
    form->addRow(QStringLiteral("İlk Terminal Numarası:"), maskIlkTerminalNumarasi);
    form->addRow(QStringLiteral("Son Terminal Numarası:"), maskSonTerminalNumarasi);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdKaydet);
    buttons->addWidget(cmdCikis);
    auto *lay = new QVBoxLayout(this);
    lay->addWidget(headingBand(QStringLiteral("İletişim Parametreleri"), this));
    lay->addLayout(form, 1);
    lay->addLayout(buttons);

    // Loaded last, once every control and connection exists.
    load();
}

void frmTerminalIletisimParametreleri::setDefaults()
{
    // A default-constructed LineParameters supplies the defaults; the terminal range boxes are
    // emptied rather than showing its numbers.
    const LineParameters d;
    using namespace LineChoices;
    choose(cmbPort, PORTS, d.COMPORT);
    choose(cmbHiz, SPEEDS, d.HIZ);
    choose(cmbDataBits, DATABITS, d.DATABITS);
    choose(cmbParity, PARITIES, d.PARITY);
    choose(cmbStopBits, STOPBITS, d.STOPBITS);
    choose(cmbModel, LineChoices::MODELS, d.MODEL);
    maskYavaslatma->setText(QString::number(d.YAVASLATMA));
    maskIlkTerminalNumarasi->clear();
    maskSonTerminalNumarasi->clear();
    // Set directly, because choose() does not fire currentIndexChanged when the port index is
    // already the default's.
    txtAygit->setText(m_devices.value(d.COMPORT));
}

void frmTerminalIletisimParametreleri::load()
{
    // Defaults come first, so a missing row or a failed read still leaves every control filled.
    setDefaults();
    try {
        const std::optional<LineParameters> p = readLineParameters();
        if (!p)
            return;
        // A stored value that no entry stands for leaves the default.
        using namespace LineChoices;
        choose(cmbPort, PORTS, p->COMPORT);
        choose(cmbHiz, SPEEDS, p->HIZ);
        choose(cmbDataBits, DATABITS, p->DATABITS);
        choose(cmbParity, PARITIES, p->PARITY);
        choose(cmbStopBits, STOPBITS, p->STOPBITS);
        choose(cmbModel, LineChoices::MODELS, p->MODEL);
        maskYavaslatma->setText(QString::number(p->YAVASLATMA));
        maskIlkTerminalNumarasi->setText(QString::number(p->ILKTERMINALNUMARASI));
        maskSonTerminalNumarasi->setText(QString::number(p->SONTERMINALNUMARASI));
        // Set explicitly, since the port index may be unchanged, and then no signal refreshes the
        // device box.
        txtAygit->setText(m_devices.value(LineChoices::PORTS.value(cmbPort->currentIndex())));
    } catch (const DbError &e) {
        // A fallback message built from the error's number and description goes to
        // dbFailureMessage, which decides what is shown.
        showMessage(this, dbFailureMessage(e, {QStringLiteral("Bilinmeyen bir hata oluştu.Hata "
                                                              "kodu:%1\nHata açıklaması:%2")
                                                   .arg(e.number())
                                                   .arg(e.description()),
                                               QStringLiteral("Hata"), UserMessage::Information}));
    }
}

bool frmTerminalIletisimParametreleri::save()
{
    using namespace LineChoices;
    LineParameters p;
    // Each choice is read back by the box's index into its LineChoices list; QList::value gives a
    // default-constructed value for an index out of range, such as -1.
    p.COMPORT = PORTS.value(cmbPort->currentIndex());
    p.HIZ = SPEEDS.value(cmbHiz->currentIndex());
    p.DATABITS = DATABITS.value(cmbDataBits->currentIndex());
    p.PARITY = PARITIES.value(cmbParity->currentIndex());
    p.STOPBITS = STOPBITS.value(cmbStopBits->currentIndex());
    p.MODEL = LineChoices::MODELS.value(cmbModel->currentIndex());
    // Empty boxes read as 0.
    p.YAVASLATMA = qint64(readNumber(maskYavaslatma->text()));
    p.ILKTERMINALNUMARASI = qint64(readNumber(maskIlkTerminalNumarasi->text()));
    p.SONTERMINALNUMARASI = qint64(readNumber(maskSonTerminalNumarasi->text()));
    // The lists offer valid choices only; a refused one goes where the range would.
    if (const std::optional<Refusal<LineField>> refusal = checkLineParameters(p)) {
        showRefusal(this, *refusal,
                    {{LineField::Delay, maskYavaslatma},
                     {LineField::TerminalNumbers, maskSonTerminalNumarasi},
                     {LineField::Choices, maskSonTerminalNumarasi}});
        return false;
    }
    // A blank device name is refused only for the chosen port; the other ports may stay blank.
    if (m_devices.value(p.COMPORT).trimmed().isEmpty()) {
        showMessage(this, {QStringLiteral("İletişim noktasının aygıt adını boş geçemezsiniz."),
                           QStringLiteral("Uyarı"), UserMessage::Critical});
        txtAygit->setFocus();
        return false;
    }
    // The row is written before the device names; a port whose name was blanked keeps its earlier
    // stored setting, since only non-empty names are written.
    writeLineParameters(p);
    for (int port : PORTS)
        if (!m_devices.value(port).trimmed().isEmpty())
            Settings::setSerialDevice(port, m_devices.value(port).trimmed());
    return true;
}

bool frmTerminalIletisimParametreleri::checkDelay()
{
    // An empty box reads as 0 and passes; any value up to MAX_DELAY is accepted.
    if (readNumber(maskYavaslatma->text()) <= MAX_DELAY)
        return true;
    // Set while the message shows and the focus is taken back, so the focus loss this causes does
    // not start another check.
    m_checkingDelay = true;
    showMessage(this, delayTooLongMessage());
    maskYavaslatma->setFocus();
    m_checkingDelay = false;
    return false;
}

bool frmTerminalIletisimParametreleri::eventFilter(QObject *watched, QEvent *event)
{
    // Checked once the focus has moved, so that taking it back sticks.
    if (watched == maskYavaslatma && event->type() == QEvent::FocusOut && !m_checkingDelay &&
        isVisible())
        QTimer::singleShot(0, this, [this] {
            // Tested again when the queued call runs, as a check may have begun meanwhile.
            if (!m_checkingDelay)
                checkDelay();
        });
    // The event is always passed on; the check never blocks the focus change itself.
    return QWidget::eventFilter(watched, event);
}

} // namespace pdks
