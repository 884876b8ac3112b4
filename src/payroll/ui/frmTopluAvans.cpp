/*
 * Runs a bulk advance for a range of personnel. The window collects how the advance is paid (a
 * percentage of the recorded salary or a fixed amount, plus the deduction date) and whom it covers
 * (registration and card number ranges, department and group). Starting the run checks the ranges,
 * selects the people, checks the fixed amount and asks for confirmation. It then calls
 * runBulkAdvance with the Progress given at construction and calls the reset callback afterwards.
 * Seven range and date controls form a key cycle in eventFilter, which also selects and pads the
 * number boxes.
 */
#include "payroll/ui/frmTopluAvans.h"

#include "common/keys.h"
#include "common/timefmt.h"
#include "common/turkish.h"
#include "common/ui/amountbox.h"
#include "common/ui/editscheme.h"
#include "common/ui/listfill.h"
#include "common/ui/mdi.h"
#include "common/ui/refusalfocus.h"
#include "common/ui/widgets.h"
#include "personnel/ui/criteriafocus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>

namespace pdks {

namespace {

QLineEdit *numberBox(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    // Typing is limited to at most ten digits, and an empty box is allowed.
    e->setMaxLength(10);
    e->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,10}")), e));
    return e;
}

qint64 boxNumber(const QLineEdit *e)
{
    return qint64(readNumber(e->text()));
}

// A list with "(Yok)" (no restriction, key 0), in Turkish order, on its first item.
void fillChoice(QComboBox *combo, QList<KeyedRow> rows)
{
    // (Yok) is appended before sorting, so it is placed by its name among the rows. stable_sort
    // keeps rows with equal names in their incoming order.
    rows.append({0, QStringLiteral("(Yok)")});
    std::stable_sort(rows.begin(), rows.end(),
                     [](const KeyedRow &a, const KeyedRow &b) { return trLess(a.name, b.name); });
    fillKeyed(combo, rows);
    // Selects whichever item sorts first.
    combo->setCurrentIndex(0);
}

} // namespace

frmTopluAvans::frmTopluAvans(Progress progress, std::function<void()> reset, QWidget *parent)
    : OpenOnceWindow(parent)
    , m_progress(std::move(progress))
    , m_reset(std::move(reset))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmTopluAvans"));
    setWindowTitle(QStringLiteral("Toplu Avans İşleme"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    QLabel *lblName = headingBand(QStringLiteral("Toplu Avans İşleme"), this);
    lblName->setObjectName(QStringLiteral("lblName"));
    auto *instruction =
        new QLabel(QStringLiteral("Avans işlemek istediğiniz personel aralığını seçiniz."), this);

    auto *kind = new QGroupBox(QStringLiteral("Avans Ödeme Şekli"), this);
    chkYuzde = new QCheckBox(QStringLiteral("Personel dosyasında kayıtlı olan maaşın %"), kind);
    chkYuzde->setObjectName(QStringLiteral("chkYuzde"));
    // A number box, not a money box: the click that gives it the focus selects
    // its text, and typing replaces the percentage instead of adding to it.
    maskYuzde = new MaskedBox(QString(), kind);
    maskYuzde->setObjectName(QStringLiteral("maskYuzde"));
    maskYuzde->setMaxLength(6);
    maskYuzde->setValidator(new PercentValidator(maskYuzde));
    lblSabitAvans = new QLabel(QStringLiteral("Sabit Avans :"), kind);
    maskSabitAvans = new QLineEdit(kind);
    maskSabitAvans->setObjectName(QStringLiteral("maskSabitAvans"));
    maskSabitAvans->setAlignment(Qt::AlignRight);
    installAmountFilter(maskSabitAvans);
    DTKesilecegiTarih = new DatePicker(kind);
    DTKesilecegiTarih->setObjectName(QStringLiteral("DTKesilecegiTarih"));
    {
        auto *g = new QGridLayout(kind);
        auto *pct = new QHBoxLayout;
        pct->addWidget(chkYuzde);
        pct->addWidget(maskYuzde);
        pct->addWidget(new QLabel(QStringLiteral("tutarını avans ver."), kind));
        pct->addStretch();
        g->addLayout(pct, 0, 0, 1, 2);
        g->addWidget(lblSabitAvans, 1, 0);
        g->addWidget(maskSabitAvans, 1, 1);
        g->addWidget(new QLabel(QStringLiteral("Avans'ın kesileceği tarih:"), kind), 2, 0);
        g->addWidget(DTKesilecegiTarih, 2, 1);
    }

    auto *range = new QGroupBox(this);
    maskSicilBaslama = numberBox(range, "maskSicilBaslama");
    maskSicilBitis = numberBox(range, "maskSicilBitis");
    maskKartnoBaslama = numberBox(range, "maskKartnoBaslama");
    maskKartnoBitis = numberBox(range, "maskKartnoBitis");
    cmbDepartmanBaslama = new QComboBox(range);
    cmbDepartmanBaslama->setObjectName(QStringLiteral("cmbDepartmanBaslama"));
    cmbGrupBaslama = new QComboBox(range);
    cmbGrupBaslama->setObjectName(QStringLiteral("cmbGrupBaslama"));
    {
        auto *g = new QGridLayout(range);
        g->addWidget(listHeading(QStringLiteral("Başlama"), range), 0, 1);
        g->addWidget(listHeading(QStringLiteral("Bitiş"), range), 0, 2);
        g->addWidget(fieldLabel(QStringLiteral("Sicil No:"), range), 1, 0);
        g->addWidget(maskSicilBaslama, 1, 1);
        g->addWidget(maskSicilBitis, 1, 2);
        g->addWidget(fieldLabel(QStringLiteral("Kart No:"), range), 2, 0);
        g->addWidget(maskKartnoBaslama, 2, 1);
        g->addWidget(maskKartnoBitis, 2, 2);
        g->addWidget(fieldLabel(QStringLiteral("Departman:"), range), 3, 0);
        g->addWidget(cmbDepartmanBaslama, 3, 1, 1, 2);
        g->addWidget(fieldLabel(QStringLiteral("Grup:"), range), 4, 0);
        g->addWidget(cmbGrupBaslama, 4, 1, 1, 2);
    }

    cmdAvansIsleminiBaslat = new QPushButton(QStringLiteral("Avans İşlemini Başlat"), this);
    cmdAvansIsleminiBaslat->setObjectName(QStringLiteral("cmdAvansIsleminiBaslat"));
    cmdcikis = new QPushButton(QStringLiteral("Çıkış"), this);
    cmdcikis->setObjectName(QStringLiteral("cmdcikis"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdAvansIsleminiBaslat);
    buttons->addWidget(cmdcikis);

    auto *all = new QVBoxLayout(this);
    all->addWidget(lblName);
    all->addWidget(instruction);
    all->addWidget(kind);
    all->addWidget(range);
    all->addLayout(buttons);
    resize(twips(7350), twips(6105));

    // toggled passes a bool that chkYuzde_Click does not take; Qt allows connecting to a slot with
    // fewer arguments.
    connect(chkYuzde, &QCheckBox::toggled, this, &frmTopluAvans::chkYuzde_Click);
    connect(cmdAvansIsleminiBaslat, &QPushButton::clicked, this,
            &frmTopluAvans::cmdAvansIsleminiBaslat_Click);
    connect(cmdcikis, &QPushButton::clicked, this, [this] { closeWindow(this); });

    // Enter and Down go on, Up goes back, in this cycle; Escape closes.
    m_cycle = {maskSicilBaslama,    maskSicilBitis, maskKartnoBaslama, maskKartnoBitis,
               cmbDepartmanBaslama, cmbGrupBaslama, DTKesilecegiTarih};
    // The filter goes on each cycle widget and on every child widget it has now, such as a combo
    // box's inner parts. That way keys typed inside them reach eventFilter, and cycleOwner maps
    // them back to the cycle member.
    for (QWidget *w : std::as_const(m_cycle)) {
        w->installEventFilter(this);
        for (QWidget *child : w->findChildren<QWidget *>())
            child->installEventFilter(this);
    }

    // Opening.
    DTKesilecegiTarih->setDate(QDate::currentDate());
    maskYuzde->setText(QStringLiteral("50"));
    // The check box starts unchecked and setting the text emits no toggled, so this call shows the
    // fixed-amount row to match.
    chkYuzde_Click();
    // Filled last; on a database error a message is shown and the combos can stay empty.
    fillLists();
}

frmTopluAvans *frmTopluAvans::showView(Progress progress, std::function<void()> reset)
{
    // The factory builds the window with these callbacks; whichever window get returns is then
    // shown or raised.
    frmTopluAvans *w = OpenOnce<frmTopluAvans>::get(
        [&] { return new frmTopluAvans(std::move(progress), std::move(reset)); });
    showOrRaise(w);
    return w;
}

void frmTopluAvans::fillLists()
{
    try {
        const BulkAdvanceLists lists = bulkAdvanceLists();
        fillChoice(cmbDepartmanBaslama, lists.departments);
        fillChoice(cmbGrupBaslama, lists.groups);
    } catch (const DbError &e) {
        showUnknownError(this, e);
    }
}

void frmTopluAvans::chkYuzde_Click()
{
    // Checked means percentage mode, which hides the fixed-amount caption and box; the percentage
    // box stays visible either way.
    const bool fixed = !chkYuzde->isChecked();
    lblSabitAvans->setVisible(fixed);
    maskSabitAvans->setVisible(fixed);
}

PersonCriteria frmTopluAvans::criteria() const
{
    PersonCriteria c;
    c.sicilBaslama = boxNumber(maskSicilBaslama);
    c.sicilBitis = boxNumber(maskSicilBitis);
    c.kartnoBaslama = boxNumber(maskKartnoBaslama);
    c.kartnoBitis = boxNumber(maskKartnoBitis);
    // A combo left on (Yok) gives key 0, meaning no restriction.
    c.departman = itemKey(cmbDepartmanBaslama);
    c.grup = itemKey(cmbGrupBaslama);
    return c;
}

BulkAdvance frmTopluAvans::advance() const
{
    BulkAdvance a;
    a.percentMode = chkYuzde->isChecked();
    a.percentText = maskYuzde->text();
    // The texts are passed raw; checkFixedAmount and confirmationText work on them later.
    a.fixedText = maskSabitAvans->text();
    a.date = DTKesilecegiTarih->date();
    return a;
}

void frmTopluAvans::setRunning(bool running)
{
    // findChildren is recursive, so controls inside the group boxes are switched too. Labels are
    // skipped and keep their normal look.
    for (QWidget *w : findChildren<QWidget *>())
        if (w != this && !qobject_cast<QLabel *>(w))
            w->setEnabled(!running);
}

void frmTopluAvans::cmdAvansIsleminiBaslat_Click()
{
    // Everything is taken from the window once, now.
    const PersonCriteria c = criteria();
    const BulkAdvance a = advance();
    if (const std::optional<Refusal<CriteriaField>> r = checkRanges(c)) {
        showCriteriaRefusal(this, *r, nullptr, maskSicilBaslama, maskKartnoBaslama);
        return;
    }
    // The progress steps let events run: the window may be gone afterwards.
    const QPointer<frmTopluAvans> self(this);
    // Copied to a local because m_reset goes with the window if it is deleted while events run.
    const std::function<void()> reset = m_reset;
    setRunning(true);
    try {
        const QList<AdvancePerson> persons = selectPersons(c);
        // No one in range: the window is enabled again, and nothing is run or reset.
        if (persons.isEmpty()) {
            setRunning(false);
            return;
        }
        if (const std::optional<Refusal<>> refusal = checkFixedAmount(a)) {
            setRunning(false);
            showRefusal(this, *refusal);
            return;
        }
        const QMessageBox::StandardButton answer =
            ask(this, confirmationText(a, int(persons.size())), CONFIRMATION_TITLE,
                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // The question lets events run, so the window may have closed and been deleted
        // (WA_DeleteOnClose). In that case nothing touches it again and reset is not called.
        if (!self)
            return;
        // No closes the window; Cancel, or closing the dialog, only enables it again.
        if (answer == QMessageBox::No) {
            closeWindow(this);
            return;
        }
        if (answer != QMessageBox::Yes) {
            setRunning(false);
            return;
        }
        runBulkAdvance(a, persons, m_progress);
    } catch (const DbError &e) {
        // The message is shown only while the window exists; reset still runs below.
        if (self)
            showUnknownError(this, e);
    }
    // Reached only after a finished run or a database error, never after an early return.
    if (reset)
        reset();
    if (self)
        setRunning(false);
}

QWidget *frmTopluAvans::cycleOwner(QObject *o) const
{
    // Returns the cycle member that is o or contains it, or nullptr for any other object. The
    // isWidgetType check guards the cast.
    for (QWidget *w : m_cycle)
        if (o == w || (o->isWidgetType() && w->isAncestorOf(static_cast<QWidget *>(o))))
            return w;
    return nullptr;
}

bool frmTopluAvans::eventFilter(QObject *watched, QEvent *event)
{
    QWidget *owner = cycleOwner(watched);
    if (!owner)
        return QWidget::eventFilter(watched, event);
    // The number boxes; the date reads itself.
    auto *number = owner == DTKesilecegiTarih ? nullptr : qobject_cast<QLineEdit *>(owner);
    // Only events on the box itself select or pad, not events on its children.
    if (event->type() == QEvent::FocusIn && number && watched == owner) {
        selectAllWhileFocused(number);
    } else if (event->type() == QEvent::FocusOut && number && watched == owner) {
        // On leaving, the text becomes padNumber's ten-wide form of its value.
        number->setText(padNumber(boxNumber(number), 10));
    } else if (event->type() == QEvent::KeyPress) {
        auto *ke = static_cast<QKeyEvent *>(event);
        const int key = ke->key();
        // The date's calendar opens here as everywhere.
        if (owner == DTKesilecegiTarih && DatePicker::opensCalendar(ke))
            return false;
        // The index is the owner's, so keys typed in a child move the focus too. Moves wrap
        // around: Down from the date (index 6 of 7) goes to (6 + 1) % 7 = 0, the first
        // registration box, and Up from index 0 goes to (0 + 7 - 1) % 7 = 6.
        const int at = int(m_cycle.indexOf(owner));
        const int n = int(m_cycle.size());
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) {
            m_cycle.at((at + 1) % n)->setFocus();
            return true;
        }
        if (key == Qt::Key_Up) {
            m_cycle.at((at + n - 1) % n)->setFocus();
            return true;
        }
        // Escape closes the window from any cycle member, including from its children.
        if (key == Qt::Key_Escape) {
            closeWindow(this);
            return true;
        }
        // The boxes' own keys edit them, the clipboard keys too.
        if (key == Qt::Key_Left || key == Qt::Key_Right || isControlsKey(watched, ke))
            return false;
        return true; // any other key's own effect is suppressed here
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace pdks
