/*
 * The daily punch view for the selected person: a date picker, a punch list and a time box are
 * tied to an EditScheme whose hooks call back here to refuse the day, compute its rows, load a
 * punch's time, save it or delete it. Every recompute goes through GUNLUKHESAP, which stores the
 * day in m_day, drops the list choice and has the scheme refill the list; the scheme's hooks then
 * run refuseDay and dayRows, and dayRows keeps the computed day in m_shown and updates the labels
 * and shift box. Day stepping, the date picker, the shift box and current-person changes all end
 * in GUNLUKHESAP. Keys reach handleKey both from an event filter on the children and from the
 * window's own keyPressEvent.
 */
#include "engine/ui/frmGunluk.h"

#include "engine/moment.h"
#include "engine/personalcalendar.h"
#include "engine/ui/frmMCisleme.h"

#include "common/globals.h"
#include "common/programname.h"
#include "common/timefmt.h"
#include "common/ui/listfill.h"
#include "common/ui/mdi.h"
#include "common/ui/refusalfocus.h"
#include "common/ui/widgets.h"
#include "personnel/ui/frmF2arama.h"
#include "shifts/shiftrecord.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace pdks {

namespace {

// Shown by savePunch both when the typed time is refused and when the box was left blank.
const QString TIME_RANGE_TEXT =
    QStringLiteral("Girdiğiniz saat 00:00 ile 23:59 arasında olmalıdır.");

} // namespace

// The widgets, scheme, layout and connections are set up first; the day is computed at the end,
// and only when a person is selected.
frmGunluk::frmGunluk(QWidget *parent)
    : OpenOnceWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Günlük Görünüm"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    GunlukList = new QListWidget(this);
    // A day is computed when it is taken: the typing ended or a day picked.
    DTTarih = new DatePicker(this);
    // F4 from the picker then reaches handleKey, which steps to the next day since the picker is
    // not the time box.
    DTTarih->leaveKeyToWindow(Qt::Key_F4); // the next day, as everywhere in the view
    cmdOncekiGun = new QPushButton(QStringLiteral("<<"), this);
    cmdSonrakiGun = new QPushButton(QStringLiteral(">>"), this);
    maskSaat = new TimeBox(this);
    // A punch is never made of a time nobody typed.
    maskSaat->keepBlank();
    maskSaat->readByWindow(); // the save tells the punch's time range
    cmbGunlukVardiya = new QComboBox(this);
    lblVardiya = new QLabel(this);
    lblVardiya->hide(); // lies under the shift list
    lblGunDonumu = new QLabel(this);
    lblNormalCalisma = new QLabel(this);
    lblToplamCalisma = new QLabel(this);
    cmdMazeretIsle = new QPushButton(QStringLiteral("Mazeret İşle"), this);

    EditScheme::Hooks hooks;
    // Runs before the rows are computed, so a missing or deleted person stops the list from being
    // filled.
    hooks.beforeRows = [this] { return refuseDay(); };
    hooks.rows = [this] { return dayRows(); };
    // Looks up the row id among the punches of the day last shown; when none matches, the box is
    // enabled but keeps its text.
    hooks.load = [this](qint64 key) {
        maskSaat->setEnabled(true);
        for (const DayPunch &p : std::as_const(m_shown.punches))
            if (p.rowId == key)
                maskSaat->setText(p.moment.time().toString(QStringLiteral("HH:mm")));
    };
    hooks.clear = [this] {
        maskSaat->setEnabled(true);
        maskSaat->clear();
    };
    hooks.save = [this](qint64 key) { return savePunch(key); };
    // A gone person blocks the delete and leaves only the leave button on.
    hooks.beforeRemove = [this](qint64) -> std::optional<EditScheme::RemoveRefusal> {
        if (auto gone = personGone())
            return EditScheme::RemoveRefusal(gone->message,
                                             EditScheme::states(EditScheme::Buttons::LeaveOnly));
        return std::nullopt;
    };
    hooks.remove = [](qint64 key) -> std::optional<EditScheme::RemoveRefusal> {
        deletePunch(key);
        return std::nullopt;
    };
    EditScheme::Options options;
    options.keys = false; // the view's own keys: days on F3 and F4, Enter applies
    options.askOnLeave = false;
    options.sortList = false; // punches in time order
    // After apply no punch stays chosen, matching the refill that GUNLUKHESAP does.
    options.afterApply = EditScheme::AfterApply::Unchosen;
    options.focusAfterDelete = false;
    m_scheme = new EditScheme(this, GunlukList, {maskSaat}, hooks, options);
    // "Tamam" stays off after a delete: nothing is left to save.
    connect(m_scheme, &EditScheme::recordDeleted, this,
            [this] { m_scheme->enable(EditButton::Tamam, false); });
    cmdEkle = m_scheme->button(EditButton::Ekle);
    cmdSil = m_scheme->button(EditButton::Sil);
    cmdUygula = m_scheme->button(EditButton::Uygula);
    cmdTamam = m_scheme->button(EditButton::Tamam);
    cmdCikis = m_scheme->button(EditButton::Cikis);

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
    // The layout cannot grow, so every field must fit this fixed size.
    setFixedSize(471, 318);

    connect(cmdOncekiGun, &QPushButton::clicked, this, &frmGunluk::cmdOncekiGun_Click);
    connect(cmdSonrakiGun, &QPushButton::clicked, this, &frmGunluk::cmdSonrakiGun_Click);
    connect(cmdMazeretIsle, &QPushButton::clicked, this, &frmGunluk::cmdMazeretIsle_Click);
    connect(DTTarih, &DatePicker::dateChanged, this, &frmGunluk::dtTarih_Change);
    // activated fires on a user's choice; the programmatic selection in showDay is also guarded by
    // VARDIYASECIMIAKTIF.
    connect(cmbGunlukVardiya, &QComboBox::activated, this, &frmGunluk::cmbGunlukVardiya_Click);
    connect(&CurrentPerson::instance(), &CurrentPerson::changed, this, &frmGunluk::personChanged);
    connect(&CurrentPerson::instance(), &CurrentPerson::personsChanged, this,
            &frmGunluk::personsChanged);

    // Only the children made above get the filter, so any key pressed in them goes through
    // handleKey first.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);

    // Load.
    try {
        // A failed shift load is reported, and the view still opens with an empty shift box.
        fillKeyed(cmbGunlukVardiya, shiftRows());
    } catch (const DbError &e) {
        showUnknownError(this, e, UserMessage::Information);
    }
    {
        // Blocked so dtTarih_Change does not compute the day before the person check below.
        const QSignalBlocker block(DTTarih);
        DTTarih->setDate(QDate::currentDate());
    }
    // SECILIPERSONEL() returning 0 means no person is chosen: navigation stays off and only
    // leaving is possible.
    const bool person = SECILIPERSONEL() != 0;
    setNavigation(person);
    maskSaat->setEnabled(false);
    m_scheme->setButtons(person ? EditScheme::Buttons::Browsing : EditScheme::Buttons::LeaveOnly);
    if (person) {
        globals().ACILISTARIHI = QDate::currentDate();
        GUNLUKHESAP(globals().ACILISTARIHI);
    }
}

bool frmGunluk::GUNLUKYENIKAYIT() const
{
    return m_scheme->isNewRecord();
}

bool frmGunluk::GUNLUKKAYITSECILI() const
{
    return m_scheme->isRecordSelected();
}

frmGunluk *frmGunluk::showView()
{
    frmGunluk *v = openOrMake();
    showChild(v);
    return v;
}

void frmGunluk::KISISELTAKVIMVTOLUSTUR()
{
    pdks::KISISELTAKVIMVTOLUSTUR();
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
    // m_shown is reset too, so the load hook and the shift comparison see no punches or shift.
    m_shown = DailyResult();
    lblVardiya->clear();
    lblGunDonumu->clear();
    lblNormalCalisma->setText(durationText(qint64(0)));
    lblToplamCalisma->setText(durationText(qint64(0)));
}

// Clears the day as a side effect; personIsLive may throw DbError, which personStillLive catches
// and the other callers pass on.
std::optional<Refusal<>> frmGunluk::personGone()
{
    if (personIsLive(SECILIPERSONEL()))
        return std::nullopt;
    clearDay();
    return Refusal<>{{PERSON_GONE_TEXT, QStringLiteral("Uyarı"), UserMessage::Warning}};
}

// False both on a database error and on a gone person, each after telling the user; in the gone
// case the buttons drop to leave-only.
bool frmGunluk::personStillLive()
{
    std::optional<Refusal<>> gone;
    try {
        gone = personGone();
    } catch (const DbError &e) {
        showUnknownError(this, e, UserMessage::Information);
        return false;
    }
    if (gone) {
        m_scheme->setButtons(EditScheme::Buttons::LeaveOnly);
        showRefusal(this, *gone);
    }
    return !gone;
}

void frmGunluk::GUNLUKHESAP(const QDate &HESAPLANACAKTARIH)
{
    m_day = HESAPLANACAKTARIH;
    // The list is filled anew, so no punch stays chosen.
    m_scheme->dropChoice();
    m_scheme->refillList();
}

std::optional<Refusal<>> frmGunluk::refuseDay()
{
    // No person is refused without an icon and without changing the buttons, unlike a gone person.
    if (SECILIPERSONEL() == 0)
        return Refusal<>{{NO_PERSON_TEXT, PROGRAM_TITLE, UserMessage::None}};
    std::optional<Refusal<>> gone = personGone();
    if (gone)
        m_scheme->setButtons(EditScheme::Buttons::LeaveOnly);
    return gone;
}

QList<KeyedRow> frmGunluk::dayRows()
{
    // Punches are listed even when the day has no shift; the warning only tells of it.
    const DailyResult r = computeDailyView(SECILIPERSONEL(), SECILIKARTNO(), m_day);
    showDay(r);
    if (!r.hasShift)
        showMessage(this, {NO_SHIFT_TEXT, QStringLiteral("Uyarı"), UserMessage::Warning});
    QList<KeyedRow> rows;
    rows.reserve(r.punches.size());
    for (const DayPunch &p : r.punches)
        rows.append({p.rowId, punchLine(p.moment)});
    return rows;
}

void frmGunluk::showDay(const DailyResult &r)
{
    m_shown = r;
    if (r.hasShift) {
        lblVardiya->setText(r.shiftName + QString(30, QLatin1Char(' ')));
        // VARDIYASECIMIAKTIF starts false and turns true only here, so until a day with a shift is
        // shown, choosing in the shift box writes nothing.
        VARDIYASECIMIAKTIF = false;
        selectKey(cmbGunlukVardiya, r.shiftCode);
        VARDIYASECIMIAKTIF = true;
        lblGunDonumu->setText(SAATECEVIR(r.dayTurn));
    } else {
        lblVardiya->clear();
        lblGunDonumu->clear();
    }
    // The stored figures are minutes and are passed on multiplied by 60, e.g. 450 minutes becomes
    // 27000.
    lblNormalCalisma->setText(durationText(qint64(r.normalMinutes) * 60));
    lblToplamCalisma->setText(durationText(qint64(r.totalMinutes) * 60));
}

// Steps from the picker's date, not m_day, e.g. 31 January plus 1 gives 1 February; the blocker
// keeps dtTarih_Change from computing a second time.
void frmGunluk::stepDay(int days)
{
    setNavigation(true);
    maskSaat->setEnabled(false);
    m_scheme->browse(EditScheme::Buttons::Moved);
    globals().ACILISTARIHI = DTTarih->date().addDays(days);
    {
        const QSignalBlocker block(DTTarih);
        DTTarih->setDate(globals().ACILISTARIHI);
    }
    GUNLUKHESAP(globals().ACILISTARIHI);
}

void frmGunluk::cmdOncekiGun_Click()
{
    // The F3 key calls this directly, so a disabled button (no live person) must still stop the
    // step.
    if (cmdOncekiGun->isEnabled())
        stepDay(-1);
}

void frmGunluk::cmdSonrakiGun_Click()
{
    if (cmdSonrakiGun->isEnabled())
        stepDay(1);
}

// The picked day becomes the global opening date too, so other code reading ACILISTARIHI sees the
// day shown.
void frmGunluk::dtTarih_Change()
{
    globals().ACILISTARIHI = DTTarih->date();
    GUNLUKHESAP(globals().ACILISTARIHI);
}

void frmGunluk::cmdEkle_Click()
{
    m_scheme->add();
}

void frmGunluk::cmdSil_Click()
{
    m_scheme->remove();
}

void frmGunluk::cmdUygula_Click()
{
    m_scheme->apply();
}

void frmGunluk::cmdtamam_Click()
{
    m_scheme->saveAndClose();
}

void frmGunluk::cmdcikis_Click()
{
    m_scheme->leave();
}

EditScheme::SaveResult frmGunluk::savePunch(qint64 key)
{
    TypedTime typed;
    // SAATIFORMATLA returns true when the text is refused and otherwise fills typed; a blank box
    // is refused as well.
    if (SAATIFORMATLA(maskSaat->text(), &typed) || maskSaat->isBlank()) {
        // Both saves tell why: a refused or untyped time is never written silently. The box
        // keeps quiet meanwhile, so the time is not refused twice.
        maskSaat->setReadOnly(true);
        showMessage(this, {TIME_RANGE_TEXT, QStringLiteral("Uyarı"), UserMessage::Critical});
        maskSaat->setReadOnly(false);
        return EditScheme::SaveResult::refused(std::nullopt, maskSaat);
    }
    // The box is rewritten with the formatted time before the person check, so the shown text
    // matches what is saved.
    maskSaat->setText(typed.text);
    if (auto gone = personGone()) {
        EditScheme::SaveResult r = EditScheme::SaveResult::refused(*gone);
        r.buttons = EditScheme::states(EditScheme::Buttons::LeaveOnly);
        return r;
    }
    // Key 0 means a new punch: it is added under the selected card number on m_day, and the new
    // row's id is returned to the scheme.
    if (key == 0)
        return EditScheme::SaveResult::saved(addPunch(SECILIKARTNO(), m_day, typed.minutes));
    correctPunch(key, typed.minutes);
    return EditScheme::SaveResult::saved(key);
}

void frmGunluk::cmdMazeretIsle_Click()
{
    // Excuse entry follows the current person, who is the person shown here.
    frmMCisleme::showView();
}

// A chosen key of 0 writes nothing; in every case not stopped by a gone person or a database error
// the day is recomputed, which also puts the box back on the shift in force.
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
            choosePersonalShift(SECILIPERSONEL(), m_day, chosen, cmbGunlukVardiya->currentText());
        } catch (const DbError &e) {
            showUnknownError(this, e, UserMessage::Information);
            return;
        }
    }
    GUNLUKHESAP(m_day);
}

// The day is recomputed from the picker's date for the new person, with the time box disabled
// until a punch is added or chosen.
void frmGunluk::personChanged()
{
    setTabOrder(cmdEkle, cmdSil);
    setNavigation(true);
    maskSaat->setEnabled(false);
    // A time typed or shown for the person before is neither written nor shown for this one.
    maskSaat->clear();
    m_scheme->browse(EditScheme::Buttons::Browsing);
    GUNLUKHESAP(DTTarih->date());
}

// Only a selected person that is no longer live changes the view; a database error leaves it as it
// is.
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
    m_scheme->browse(EditScheme::Buttons::LeaveOnly);
}

void frmGunluk::closeView()
{
    closeWindow(this);
}

// Returns true when the key was used here; false lets the widget handle it. Source is the widget
// the key came from, or the window itself.
bool frmGunluk::handleKey(QObject *source, int key)
{
    const bool inTime = source == maskSaat;
    const bool inList = source == GunlukList || source == GunlukList->viewport();
    switch (key) {
    case Qt::Key_Escape:
        // Escape while adding a new punch in the time box cancels the add and returns to browsing;
        // anywhere else it closes the view.
        if (inTime && GUNLUKYENIKAYIT()) {
            setNavigation(true);
            maskSaat->setEnabled(false);
            m_scheme->browse(EditScheme::Buttons::Moved);
        } else {
            closeView();
        }
        return true;
    case Qt::Key_Insert:
        cmdEkle_Click();
        return true;
    case Qt::Key_F3:
        // In the time box F3 and F4 are left to the box instead of stepping days.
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
        // Delete removes a punch only from the list or its viewport, so it still edits text in the
        // boxes.
        if (!inList)
            return false;
        cmdSil_Click();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!inTime)
            return false;
        // A time the box rejects keeps Enter from applying; the key is still consumed.
        if (!maskSaat->check())
            return true;
        cmdUygula_Click();
        return true;
    default:
        return false;
    }
}

// Installed on every child made in the constructor, so their keys reach handleKey before the
// widget sees them.
bool frmGunluk::eventFilter(QObject *watched, QEvent *event)
{
    // A box's own keys edit it (Shift+Insert pastes there); any other key acts
    // as the key alone does, whatever is held with it (Shift+Delete in the
    // list deletes).
    if (event->type() == QEvent::KeyPress &&
        !isControlsKey(watched, static_cast<QKeyEvent *>(event)) &&
        handleKey(watched, static_cast<QKeyEvent *>(event)->key()))
        return true;
    return QWidget::eventFilter(watched, event);
}

// Keys arriving at the window itself come with the window as source, so the time-box and list
// checks in handleKey are false here.
void frmGunluk::keyPressEvent(QKeyEvent *event)
{
    if (!handleKey(this, event->key()))
        QWidget::keyPressEvent(event);
}

} // namespace pdks
