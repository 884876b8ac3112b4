#include "engine/ui/frmGunluk.h"

#include "engine/moment.h"
#include "engine/personalcalendar.h"
#include "engine/ui/frmMCisleme.h"

#include "common/globals.h"
#include "common/timefmt.h"
#include "common/ui/listfill.h"
#include "common/ui/mdi.h"
#include "common/ui/widgets.h"
#include "personnel/ui/frmF2arama.h"
#include "shifts/shiftrecord.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace pdks {

namespace {

const QString TIME_RANGE_TEXT =
    QStringLiteral("Girdiğiniz saat 00:00 ile 23:59 arasında olmalıdır.");

} // namespace

frmGunluk::frmGunluk(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Günlük Görünüm"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    GunlukList = new QListWidget(this);
    DTTarih = new QDateEdit(this);
    DTTarih->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    DTTarih->setCalendarPopup(true);
    // A day half typed is no day: compute when the typing ends or a day is picked.
    DTTarih->setKeyboardTracking(false);
    cmdOncekiGun = new QPushButton(QStringLiteral("<<"), this);
    cmdSonrakiGun = new QPushButton(QStringLiteral(">>"), this);
    maskSaat = new TimeBox(this);
    cmbGunlukVardiya = new QComboBox(this);
    lblVardiya = new QLabel(this);
    lblVardiya->hide(); // lies under the shift list
    lblGunDonumu = new QLabel(this);
    lblNormalCalisma = new QLabel(this);
    lblToplamCalisma = new QLabel(this);
    cmdEkle = new QPushButton(QStringLiteral("Ekle"), this);
    cmdSil = new QPushButton(QStringLiteral("Sil"), this);
    cmdUygula = new QPushButton(QStringLiteral("Uygula"), this);
    cmdTamam = new QPushButton(QStringLiteral("Tamam"), this);
    cmdCikis = new QPushButton(QStringLiteral("Çıkış"), this);
    cmdMazeretIsle = new QPushButton(QStringLiteral("Mazeret İşle"), this);

    auto *days = new QHBoxLayout;
    days->addWidget(cmdOncekiGun);
    days->addWidget(DTTarih, 1);
    days->addWidget(cmdSonrakiGun);

    auto *left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Giriş Çıkış"), this));
    left->addWidget(GunlukList, 1);

    auto *fields = new QGridLayout;
    int row = 0;
    auto addField = [&](const QString &label, QWidget *w) {
        auto *l = new QLabel(label, this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        fields->addWidget(l, row, 0);
        fields->addWidget(w, row++, 1);
    };
    addField(QStringLiteral("Vardiya:"), cmbGunlukVardiya);
    addField(QStringLiteral("Gün Dönümü:"), lblGunDonumu);
    addField(QStringLiteral("Normal Çalışma:"), lblNormalCalisma);
    addField(QStringLiteral("Toplam Çalışma:"), lblToplamCalisma);
    addField(QStringLiteral("Saat:"), maskSaat);
    fields->addWidget(cmdMazeretIsle, row++, 1);
    fields->setRowStretch(row, 1);

    auto *middle = new QHBoxLayout;
    middle->addLayout(left, 1);
    middle->addLayout(fields, 1);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {cmdEkle, cmdSil, cmdUygula, cmdTamam, cmdCikis})
        buttons->addWidget(b);

    auto *all = new QVBoxLayout(this);
    all->addLayout(days);
    all->addLayout(middle, 1);
    all->addLayout(buttons);
    setFixedSize(471, 318);

    connect(cmdEkle, &QPushButton::clicked, this, &frmGunluk::cmdEkle_Click);
    connect(cmdSil, &QPushButton::clicked, this, &frmGunluk::cmdSil_Click);
    connect(cmdUygula, &QPushButton::clicked, this, &frmGunluk::cmdUygula_Click);
    connect(cmdTamam, &QPushButton::clicked, this, &frmGunluk::cmdtamam_Click);
    connect(cmdCikis, &QPushButton::clicked, this, &frmGunluk::cmdcikis_Click);
    connect(cmdOncekiGun, &QPushButton::clicked, this, &frmGunluk::cmdOncekiGun_Click);
    connect(cmdSonrakiGun, &QPushButton::clicked, this, &frmGunluk::cmdSonrakiGun_Click);
    connect(cmdMazeretIsle, &QPushButton::clicked, this, &frmGunluk::cmdMazeretIsle_Click);
    connect(GunlukList, &QListWidget::itemClicked, this, &frmGunluk::GunlukList_Click);
    connect(DTTarih, &QDateEdit::dateChanged, this, &frmGunluk::dtTarih_Change);
    connect(cmbGunlukVardiya, &QComboBox::activated, this, &frmGunluk::cmbGunlukVardiya_Click);
    connect(&CurrentPerson::instance(), &CurrentPerson::changed, this, &frmGunluk::personChanged);
    connect(&CurrentPerson::instance(), &CurrentPerson::personsChanged, this,
            &frmGunluk::personsChanged);

    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);

    // Load.
    try {
        fillKeyed(cmbGunlukVardiya, shiftRows());
    } catch (const DbError &e) {
        showUnknownError(this, e, UserMessage::Information);
    }
    {
        const QSignalBlocker block(DTTarih);
        DTTarih->setDate(QDate::currentDate());
    }
    const bool person = SECILIPERSONEL() != 0;
    setNavigation(person);
    maskSaat->setEnabled(false);
    setButtons(person, false, false, person, true);
    OpenOnce<frmGunluk>::mark(this);
    if (person) {
        globals().ACILISTARIHI = QDate::currentDate();
        GUNLUKHESAP(globals().ACILISTARIHI);
    }
}

frmGunluk::~frmGunluk()
{
    GUNLUKKAYITSECILI = false;
    OpenOnce<frmGunluk>::unmark(this);
}

frmGunluk *frmGunluk::openInstance()
{
    return OpenOnce<frmGunluk>::instance();
}

frmGunluk *frmGunluk::showView()
{
    frmGunluk *v = OpenOnce<frmGunluk>::get();
    showChild(v);
    return v;
}

void frmGunluk::KISISELTAKVIMVTOLUSTUR()
{
    pdks::KISISELTAKVIMVTOLUSTUR();
}

void frmGunluk::setButtons(bool ekle, bool sil, bool uygula, bool tamam, bool cikis)
{
    cmdEkle->setEnabled(ekle);
    cmdSil->setEnabled(sil);
    cmdUygula->setEnabled(uygula);
    cmdTamam->setEnabled(tamam);
    cmdCikis->setEnabled(cikis);
}

void frmGunluk::setNavigation(bool on)
{
    GunlukList->setEnabled(on);
    DTTarih->setEnabled(on);
    cmdOncekiGun->setEnabled(on);
    cmdSonrakiGun->setEnabled(on);
}

void frmGunluk::clearDay()
{
    GunlukList->clear();
    m_shown = DailyResult();
    m_chosenRow = 0;
    lblVardiya->clear();
    lblGunDonumu->clear();
    lblNormalCalisma->setText(durationText(qint64(0)));
    lblToplamCalisma->setText(durationText(qint64(0)));
}

bool frmGunluk::personStillLive()
{
    bool live = false;
    try {
        live = personIsLive(SECILIPERSONEL());
    } catch (const DbError &e) {
        showUnknownError(this, e, UserMessage::Information);
        return false;
    }
    if (!live) {
        clearDay();
        setButtons(false, false, false, false, true);
        showMessage(this, {PERSON_GONE_TEXT, QStringLiteral("Uyarı"), UserMessage::Warning});
    }
    return live;
}

void frmGunluk::GUNLUKHESAP(const QDate &HESAPLANACAKTARIH)
{
    if (SECILIPERSONEL() == 0) {
        showMessage(this, {NO_PERSON_TEXT, QCoreApplication::applicationName(), UserMessage::None});
        return;
    }
    if (!personStillLive())
        return;
    DailyResult r;
    try {
        r = computeDailyView(SECILIPERSONEL(), SECILIKARTNO(), HESAPLANACAKTARIH);
    } catch (const DbError &e) {
        showUnknownError(this, e, UserMessage::Information);
        return;
    }
    showDay(r);
    if (!r.hasShift)
        showMessage(this, {NO_SHIFT_TEXT, QStringLiteral("Uyarı"), UserMessage::Warning});
}

void frmGunluk::showDay(const DailyResult &r)
{
    m_shown = r;
    m_chosenRow = 0;
    GunlukList->clear();
    for (const DayPunch &p : r.punches) {
        auto *item = new QListWidgetItem(punchLine(p.moment), GunlukList);
        item->setData(Qt::UserRole, p.rowId);
        item->setData(Qt::UserRole + 1, p.moment.date());
    }
    if (r.hasShift) {
        lblVardiya->setText(r.shiftName + QString(30, QLatin1Char(' ')));
        VARDIYASECIMIAKTIF = false;
        selectKey(cmbGunlukVardiya, r.shiftCode);
        VARDIYASECIMIAKTIF = true;
        lblGunDonumu->setText(SAATECEVIR(r.dayTurn));
    } else {
        lblVardiya->clear();
        lblGunDonumu->clear();
    }
    lblNormalCalisma->setText(durationText(qint64(r.normalMinutes) * 60));
    lblToplamCalisma->setText(durationText(qint64(r.totalMinutes) * 60));
}

void frmGunluk::cmdOncekiGun_Click()
{
    if (!cmdOncekiGun->isEnabled())
        return;
    setNavigation(true);
    maskSaat->setEnabled(false);
    setButtons(true, true, false, true, true);
    GUNLUKYENIKAYIT = false;
    globals().ACILISTARIHI = DTTarih->date().addDays(-1);
    {
        const QSignalBlocker block(DTTarih);
        DTTarih->setDate(globals().ACILISTARIHI);
    }
    GUNLUKHESAP(globals().ACILISTARIHI);
}

void frmGunluk::cmdSonrakiGun_Click()
{
    if (!cmdSonrakiGun->isEnabled())
        return;
    setNavigation(true);
    maskSaat->setEnabled(false);
    setButtons(true, true, false, true, true);
    GUNLUKYENIKAYIT = false;
    globals().ACILISTARIHI = DTTarih->date().addDays(1);
    {
        const QSignalBlocker block(DTTarih);
        DTTarih->setDate(globals().ACILISTARIHI);
    }
    GUNLUKHESAP(globals().ACILISTARIHI);
}

void frmGunluk::dtTarih_Change()
{
    globals().ACILISTARIHI = DTTarih->date();
    GUNLUKHESAP(globals().ACILISTARIHI);
}

void frmGunluk::cmdEkle_Click()
{
    if (!cmdEkle->isEnabled())
        return;
    GUNLUKYENIKAYIT = true;
    maskSaat->setEnabled(true);
    maskSaat->clear();
    maskSaat->setFocus();
    setButtons(false, false, true, true, true);
}

void frmGunluk::GunlukList_Click()
{
    QListWidgetItem *item = GunlukList->currentItem();
    if (!item)
        return;
    // Choosing a punch ends an unfinished adding: the save then corrects the
    // chosen punch instead of adding a copy of it.
    GUNLUKYENIKAYIT = false;
    GUNLUKKAYITSECILI = true;
    setButtons(true, true, true, true, true);
    const QString line = item->text();
    maskSaat->setEnabled(true);
    maskSaat->setText(line.size() > 10 ? line.mid(11, 5) : QStringLiteral("00:00"));
    m_chosenRow = item->data(Qt::UserRole).toLongLong();
    m_chosenDay = item->data(Qt::UserRole + 1).toDate();
}

bool frmGunluk::savePunch(bool viaTamam)
{
    Q_UNUSED(viaTamam);
    setButtons(true, false, false, false, false);
    const TimeCheck c = SAATIFORMATLA(maskSaat->text());
    if (!c.ok) {
        // Both saves tell why: a refused time is never written silently. The box
        // keeps quiet meanwhile, so the time is not refused twice.
        maskSaat->setReadOnly(true);
        showMessage(this, {TIME_RANGE_TEXT, QStringLiteral("Uyarı"), UserMessage::Critical});
        maskSaat->setReadOnly(false);
        maskSaat->setFocus();
        setButtons(false, false, true, true, true);
        return false;
    }
    maskSaat->setText(c.text);
    if (!personStillLive())
        return false;
    try {
        if (GUNLUKYENIKAYIT)
            addPunch(SECILIKARTNO(), DTTarih->date(), c.minutes);
        else if (m_chosenRow != 0)
            correctPunch(m_chosenRow, c.minutes);
    } catch (const DbError &e) {
        showUnknownError(this, e, UserMessage::Information);
        setButtons(false, false, true, true, true);
        return false;
    }
    GUNLUKYENIKAYIT = false;
    GUNLUKKAYITSECILI = false;
    return true;
}

void frmGunluk::cmdUygula_Click()
{
    if (!cmdUygula->isEnabled())
        return;
    if (!savePunch(false))
        return;
    GUNLUKHESAP(DTTarih->date());
    setButtons(true, false, false, true, true);
    cmdEkle->setFocus();
}

void frmGunluk::cmdtamam_Click()
{
    if (!cmdTamam->isEnabled())
        return;
    if ((GUNLUKYENIKAYIT || GUNLUKKAYITSECILI) && !savePunch(true))
        return;
    closeView();
}

void frmGunluk::cmdSil_Click()
{
    if (!cmdSil->isEnabled() || m_chosenRow == 0)
        return;
    setButtons(false, false, false, false, false);
    if (ask(this, QStringLiteral("Seçili kaydı silmek istediğinizden emin misiniz?"),
            QStringLiteral("Uyarı")) != QMessageBox::Yes) {
        setButtons(true, true, true, true, true);
        return;
    }
    if (!personStillLive())
        return;
    try {
        deletePunch(m_chosenRow);
    } catch (const DbError &e) {
        showUnknownError(this, e, UserMessage::Information);
        setButtons(true, true, true, true, true);
        return;
    }
    maskSaat->clear();
    GUNLUKHESAP(globals().ACILISTARIHI.isValid() ? globals().ACILISTARIHI : DTTarih->date());
    setButtons(true, false, false, false, true);
}

void frmGunluk::cmdcikis_Click()
{
    if (!cmdCikis->isEnabled())
        return;
    closeView();
}

void frmGunluk::cmdMazeretIsle_Click()
{
    // Excuse entry follows the current person, who is the person shown here.
    frmMCisleme::showView();
}

void frmGunluk::cmbGunlukVardiya_Click(int)
{
    if (!VARDIYASECIMIAKTIF)
        return;
    const qint64 chosen = itemKey(cmbGunlukVardiya);
    // Picking the shift already in force writes nothing.
    if (chosen != 0 && !(m_shown.hasShift && chosen == m_shown.shiftCode)) {
        if (!personStillLive())
            return;
        try {
            choosePersonalShift(SECILIPERSONEL(), DTTarih->date(), chosen,
                                cmbGunlukVardiya->currentText());
        } catch (const DbError &e) {
            showUnknownError(this, e, UserMessage::Information);
            return;
        }
    }
    GUNLUKHESAP(globals().ACILISTARIHI.isValid() ? globals().ACILISTARIHI : DTTarih->date());
}

void frmGunluk::personChanged()
{
    setTabOrder(cmdEkle, cmdSil);
    setNavigation(true);
    maskSaat->setEnabled(false);
    setButtons(true, false, false, true, true);
    GUNLUKHESAP(DTTarih->date());
}

void frmGunluk::personsChanged()
{
    const qint64 person = SECILIPERSONEL();
    if (person == 0)
        return;
    try {
        if (personIsLive(person))
            return;
    } catch (const DbError &) {
        return;
    }
    // The person shown was deleted elsewhere: nothing of theirs stays editable.
    clearDay();
    setNavigation(false);
    maskSaat->setEnabled(false);
    setButtons(false, false, false, false, true);
}

void frmGunluk::closeView()
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->close();
    else
        close();
}

bool frmGunluk::handleKey(QObject *source, int key)
{
    const bool inTime = source == maskSaat;
    const bool inList = source == GunlukList || source == GunlukList->viewport();
    switch (key) {
    case Qt::Key_Escape:
        if (inTime && GUNLUKYENIKAYIT) {
            setNavigation(true);
            maskSaat->setEnabled(false);
            setButtons(true, true, false, true, true);
            GUNLUKYENIKAYIT = false;
        } else {
            closeView();
        }
        return true;
    case Qt::Key_Insert:
        cmdEkle_Click();
        return true;
    case Qt::Key_F3:
        if (inTime)
            return false;
        cmdOncekiGun_Click();
        return true;
    case Qt::Key_F4:
        if (inTime)
            return false;
        cmdSonrakiGun_Click();
        return true;
    case Qt::Key_F2:
        frmF2arama::search(this);
        return true;
    case Qt::Key_F9:
        cmdUygula_Click();
        return true;
    case Qt::Key_F12:
        cmdtamam_Click();
        return true;
    case Qt::Key_Delete:
        if (!inList)
            return false;
        cmdSil_Click();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!inTime)
            return false;
        if (!maskSaat->check())
            return true;
        cmdUygula_Click();
        return true;
    default:
        return false;
    }
}

bool frmGunluk::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        QObject *source = watched;
        // The date picker's own text box speaks for the picker.
        if (watched->parent() == DTTarih)
            source = DTTarih;
        if (handleKey(source, static_cast<QKeyEvent *>(event)->key()))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmGunluk::keyPressEvent(QKeyEvent *event)
{
    if (!handleKey(this, event->key()))
        QWidget::keyPressEvent(event);
}

} // namespace pdks
