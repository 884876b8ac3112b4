/*
 * Runs the annual leave window of the selected person: an EditScheme drives the list and the three
 * boxes through hooks that read, load, clear, save and delete leave entries. Labels above the list
 * show the person's figures, refreshed after each save and delete. The Uygula, Tamam and Çıkış
 * clicks are rerouted through runVia, which records in m_via which button started the save; the
 * save hook uses it to choose the date messages and to decide whether the leave check runs.
 * Leaving the day box fills the end date, and a change of person puts the window back to browsing.
 */
#include "personnel/ui/FrmYILLIKizinisleme.h"

#include "common/globals.h"
#include "common/timefmt.h"
#include "common/ui/editscheme.h"
#include "common/ui/formgrid.h"
#include "common/ui/mdi.h"
#include "common/ui/refusalfocus.h"
#include "common/ui/widgets.h"
#include "personnel/annualleave.h"
#include "personnel/ui/twodigitbox.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

namespace pdks {

namespace {

// Matches the blank form of the mask below, with spaces where the digits go; the load, clear and
// save code compares against and writes this text.
const QString EMPTY_DATE = QStringLiteral("  .  .    ");

QLineEdit *dateBox(const char *name, QWidget *parent)
{
    // Each box starts showing the blank mask instead of a date.
    auto *e = new MaskedBox(QStringLiteral("99.99.9999; "), parent);
    e->setObjectName(QLatin1String(name));
    e->setText(EMPTY_DATE);
    return e;
}

// The person's figures: the value's label, its name, its caption and cell.
struct Figure
{
    // Points at the window's label member, so the one table both creates the labels and places
    // them in the grid.
    QLabel **value;
    const char *name;
    QString caption;
    int row;
    int column;
};

// Captions go in the given column and values in the next one; for example, "Kullanılan İzin:" sits
// at row 0, column 2, and its value at column 3.
std::array<Figure, 5> figureTable(FrmYILLIKizinisleme *w)
{
    return {{
        {&w->lblIseGirisTarihi, "lblIseGirisTarihi", QStringLiteral("İşe giriş Tarihi:"), 0, 0},
        {&w->lblCalistigiYil, "lblCalistigiYil", QStringLiteral("Çalıştığı Yıl:"), 1, 0},
        {&w->lblHakedilenIzin, "lblHakedilenIzin", QStringLiteral("Hakedilen İzin:"), 2, 0},
        {&w->lblKullanilanIzin, "lblKullanılanIzin", QStringLiteral("Kullanılan İzin:"), 0, 2},
        {&w->lblBakiye, "lblBakiye", QStringLiteral("Bakiye Gün:"), 1,
         2}, // no balance is worked out
    }};
}

// The figures between the heading and the list, the fields under it.
void layOut(FrmYILLIKizinisleme *w)
{
    auto *figures = new QGroupBox(w);
    auto *fg = new QGridLayout(figures);
    for (const Figure &f : figureTable(w))
        fillGrid(fg, figures,
                 {{nullptr, f.caption, f.row, f.column}, {*f.value, {}, f.row, f.column + 1}});
    // Each date's label above its box, so both boxes show a whole date.
    auto *fields = new QGridLayout;
    // The labels sit on row 0 and the boxes on row 1, with the day box between the two dates in
    // column 1.
    fillGrid(fields, w,
             {{nullptr, QStringLiteral("Başlangıç Tarihi"), 0, 0, 1, 1, Qt::AlignLeft},
              {w->maskBaslama, {}, 1, 0},
              {w->txtGun, {}, 1, 1},
              {nullptr, QStringLiteral("Bitiş     Tarihi"), 0, 2, 1, 1, Qt::AlignLeft},
              {w->maskBitis, {}, 1, 2}});
    auto *ekleRow = new QHBoxLayout;
    ekleRow->addWidget(w->cmdEkle);
    ekleRow->addStretch(1);
    auto *bottom = new QHBoxLayout;
    for (QPushButton *b : {w->cmdTamam, w->cmdCikis, w->cmdUygula, w->cmdSil})
        bottom->addWidget(b);
    auto *all = new QVBoxLayout(w);
    all->addWidget(w->lblName);
    all->addWidget(figures);
    // Only the list stretches, so it takes any spare height.
    all->addWidget(w->YillikIzinList, 1);
    all->addLayout(fields);
    all->addLayout(ekleRow);
    all->addLayout(bottom);
}

} // namespace

FrmYILLIKizinisleme::FrmYILLIKizinisleme(QWidget *parent)
    : OpenOnceWindow(parent)
{
    // The window is destroyed when it closes, which is why runVia guards its pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("FrmYILLIKizinisleme"));
    setWindowTitle(QStringLiteral("Yıllık İzin İşleme"));

    lblName = headingBand(QStringLiteral("Yıllık İzin İşleme"), this);
    lblName->setObjectName(QStringLiteral("lblName"));
    // The labels must exist before layOut, which reads the members this loop fills.
    for (const Figure &f : figureTable(this)) {
        *f.value = new QLabel(this);
        (*f.value)->setObjectName(QString::fromUtf8(f.name));
    }

    YillikIzinList = new QListWidget(this);
    YillikIzinList->setObjectName(QStringLiteral("YillikIzinList"));
    YillikIzinList->setFont(QFont(QStringLiteral("Courier New"), 9));
    maskBaslama = dateBox("maskBaslama", this);
    txtGun = new TwoDigitBox(this);
    txtGun->setObjectName(QStringLiteral("txtGun"));
    maskBitis = dateBox("maskBitis", this);

    EditScheme::Hooks hooks;
    // Rows are read for the selected person each time the scheme fills the list.
    hooks.rows = [] { return leaveRows(SECILIPERSONEL()); };
    hooks.load = [this](qint64 key) { loadEntry(key); };
    hooks.clear = [this] {
        // The day box keeps its number.
        setDatesEnabled(true);
        maskBaslama->setText(EMPTY_DATE);
        maskBitis->setText(EMPTY_DATE);
    };
    // The messages depend on the button: Çıkış gets a Critical message naming the start or end
    // date, while the others get an Information message about a wrong date.
    hooks.save = [this](qint64 key) -> EditScheme::SaveResult {
        const bool leaving = m_via == Via::Leave;
        const auto badDate = [leaving](bool start) {
            if (!leaving)
                return invalidDateMessage(QStringLiteral("Yanlış tarih"), UserMessage::Information);
            return UserMessage{start ? QStringLiteral("Geçerli bir başlama tarihi giriniz")
                                     : QStringLiteral("Geçerli bir bitiş tarihi giriniz"),
                               QStringLiteral("Uyarı"), UserMessage::Critical};
        };
        const QDate first = typedDate(maskBaslama->text());
        if (!first.isValid())
            return EditScheme::SaveResult::refused(badDate(true), maskBaslama);
        // Except when leaving, the typed date is rewritten in its shown form before the next box
        // is checked.
        if (!leaving)
            maskBaslama->setText(showDate(first));
        const QDate last = typedDate(maskBitis->text());
        if (!last.isValid())
            return EditScheme::SaveResult::refused(badDate(false), maskBitis);
        if (!leaving)
            maskBitis->setText(showDate(last));
        // Equal dates pass, so a leave can start and end on the same day.
        if (first > last)
            return EditScheme::SaveResult::refused(
                UserMessage{QStringLiteral("Başlangıç tarihi bitiş tarihinden büyük olamaz."),
                            QStringLiteral("Uyarı"), UserMessage::Critical},
                maskBaslama);
        // Only Uygula runs the leave check, so Tamam and Çıkış save without it.
        if (m_via == Via::Apply && YILLIKIZINKONTROLET() == 0) {
            // Told by the check; only "Ekle" stays usable.
            EditScheme::SaveResult r = EditScheme::SaveResult::refused(std::nullopt);
            r.buttons = EditScheme::states(EditScheme::Buttons::Working);
            return r;
        }
        // A returned key of 0 means the row being saved was not found.
        const qint64 saved = saveLeave(key, SECILIPERSONEL(), first, last, txtGun->number());
        if (saved == 0)
            return EditScheme::SaveResult::refused(
                UserMessage{QStringLiteral("Seçili kayıt bulunamadı."), QStringLiteral("Uyarı"),
                            UserMessage::Warning});
        return EditScheme::SaveResult::saved(saved);
    };
    // Deletion is never refused.
    hooks.remove = [](qint64 key) -> std::optional<EditScheme::RemoveRefusal> {
        deleteLeave(key);
        return std::nullopt;
    };
    EditScheme::Options options;
    options.keys = false;
    options.focusColour = EditScheme::FocusColour::Sticky;
    options.afterApply = EditScheme::AfterApply::Editing;
    // "Uygula" goes on with the entry of the latest first day.
    options.applyChoosesLastLine = true;
    // The list keeps the order that leaveRows returns.
    options.sortList = false;
    m_scheme =
        new EditScheme(this, YillikIzinList, {maskBaslama, txtGun, maskBitis}, hooks, options);
    // Both signals redraw the figures, so the used days follow every change.
    connect(m_scheme, &EditScheme::recordSaved, this, &FrmYILLIKizinisleme::showFigures);
    connect(m_scheme, &EditScheme::recordDeleted, this, &FrmYILLIKizinisleme::showFigures);

    cmdEkle = m_scheme->button(EditButton::Ekle);
    cmdSil = m_scheme->button(EditButton::Sil);
    cmdUygula = m_scheme->button(EditButton::Uygula);
    cmdTamam = m_scheme->button(EditButton::Tamam);
    // The scheme's own handlers are removed from these three buttons; left in place, each click
    // would run the save a second time without m_via being set.
    cmdCikis = m_scheme->button(EditButton::Cikis);
    // The three save paths say which they are before the scheme runs them.
    for (QPushButton *b : {cmdUygula, cmdTamam, cmdCikis})
        QObject::disconnect(b, nullptr, m_scheme, nullptr);
    connect(cmdUygula, &QPushButton::clicked, this,
            [this] { runVia(Via::Apply, &EditScheme::apply); });
    connect(cmdTamam, &QPushButton::clicked, this,
            [this] { runVia(Via::Close, &EditScheme::saveAndClose); });
    connect(cmdCikis, &QPushButton::clicked, this,
            [this] { runVia(Via::Leave, &EditScheme::leave); });
    // The filter drives the end-date fill when the day box loses focus.
    txtGun->installEventFilter(this);

    layOut(this);
    setFixedSize(twips(5670), twips(5610));

    connect(&CurrentPerson::instance(), &CurrentPerson::changed, this,
            &FrmYILLIKizinisleme::personChanged);

    // Load.
    setDatesEnabled(false);
    m_scheme->start();
    allowAdding();
    showNoPersonLine();
    showFigures();
}

// Sets m_via for the length of one scheme call. Tamam and Çıkış can close the window, which
// deletes it, so m_via returns to Apply only while the window still exists.
void FrmYILLIKizinisleme::runVia(Via via, void (EditScheme::*run)())
{
    const QPointer<FrmYILLIKizinisleme> self(this);
    m_via = via;
    (m_scheme->*run)();
    if (self)
        m_via = Via::Apply;
}

FrmYILLIKizinisleme::~FrmYILLIKizinisleme()
{
    // Losing the focus while the window goes must not compute an end date.
    txtGun->removeEventFilter(this);
}

bool FrmYILLIKizinisleme::YILLIKIZINYENIKAYIT() const
{
    return m_scheme->isNewRecord();
}

bool FrmYILLIKizinisleme::YILLIKIZINKAYITSECILI() const
{
    return m_scheme->isRecordSelected();
}

// Refills the list, then puts the no-person line and the figures back, since refilling can replace
// them.
void FrmYILLIKizinisleme::YILLIKIZINLISTGUNCELLE()
{
    m_scheme->refillList();
    showNoPersonLine();
    showFigures();
}

void FrmYILLIKizinisleme::personChanged()
{
    // The entry of the former person can no longer be saved: the window goes
    // back to browsing, so "Tamam" and "Çıkış" write nothing.
    m_scheme->start();
    // Re-evaluates Ekle for the new person.
    allowAdding();
    showNoPersonLine();
    showFigures();
}

void FrmYILLIKizinisleme::showNoPersonLine()
{
    // A selected person of 0 means nobody is chosen; the list is then replaced by a single line.
    if (SECILIPERSONEL() != 0)
        return;
    YillikIzinList->clear();
    auto *line = new QListWidgetItem(NO_PERSON_LEAVE_LINE, YillikIzinList);
    line->setFlags(Qt::NoItemFlags); // choosing it does nothing
}

// When the read fails, the error is shown and the labels are filled from a default LeaveFigures;
// lblBakiye is never set here.
void FrmYILLIKizinisleme::showFigures()
{
    LeaveFigures f;
    try {
        f = leaveFigures(SECILIPERSONEL(), QDate::currentDate());
    } catch (const std::exception &e) {
        showUnknownError(this, e);
    }
    lblIseGirisTarihi->setText(f.hireDate);
    lblCalistigiYil->setText(f.yearsWorked);
    lblHakedilenIzin->setText(f.earnedDays);
    lblKullanilanIzin->setText(QString::number(f.usedDays));
}

void FrmYILLIKizinisleme::YILLIKIZINHESAPLA()
{
    int used = 0;
    try {
        // A failure is reported, and 0 is then shown as the used days.
        used = usedLeaveDays(SECILIPERSONEL());
    } catch (const std::exception &e) {
        showUnknownError(this, e);
    }
    lblKullanilanIzin->setText(QString::number(used));
}

void FrmYILLIKizinisleme::YILLIKIZINBITISTARIHIHESAPLA()
{
    const QDate first = typedDate(maskBaslama->text());
    // Without a valid first day, the end box is left as it is.
    if (!first.isValid())
        return;
    try {
        maskBitis->setText(showDate(leaveEndDate(SECILIPERSONEL(), first, txtGun->number())));
    } catch (const std::exception &e) {
        showUnknownError(this, e);
    }
}

// Returns 1 when the entry passes and 0 when it is refused or the check throws, and keeps that
// answer in m_verdict. An entry being edited passes its key, a new one passes 0.
int FrmYILLIKizinisleme::YILLIKIZINKONTROLET()
{
    LeaveCheck in;
    in.person = SECILIPERSONEL();
    in.first = typedDate(maskBaslama->text());
    in.days = txtGun->number();
    in.editedKey = m_scheme->isNewRecord() ? 0 : m_scheme->currentKey();
    std::optional<Refusal<>> refused;
    try {
        refused = checkLeave(in);
    } catch (const std::exception &e) {
        showUnknownError(this, e);
        m_verdict = 0;
        return m_verdict;
    }
    if (refused)
        showRefusal(this, *refused);
    m_verdict = refused ? 0 : 1;
    return m_verdict;
}

void FrmYILLIKizinisleme::allowAdding()
{
    // Ekle is usable only while a person is selected.
    m_scheme->enable(EditButton::Ekle, SECILIPERSONEL() != 0);
}

void FrmYILLIKizinisleme::setDatesEnabled(bool on)
{
    maskBaslama->setEnabled(on);
    maskBitis->setEnabled(on);
}

void FrmYILLIKizinisleme::loadEntry(qint64 key)
{
    // The dates are enabled even when the key has no entry; in that case the boxes keep what they
    // held.
    setDatesEnabled(true);
    const std::optional<LeaveEntry> e = leaveEntry(key);
    if (!e)
        return;
    maskBaslama->setText(showDate(e->BASLAMATARIHI));
    maskBitis->setText(showDate(e->BITISTARIHI));
    txtGun->setNumber(e->GUN);
}

bool FrmYILLIKizinisleme::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving the day box works out the end date from a valid first day.
    if (watched == txtGun && event->type() == QEvent::FocusOut)
        YILLIKIZINBITISTARIHIHESAPLA();
    // Every event, including the focus-out, is passed on and never consumed.
    return QWidget::eventFilter(watched, event);
}

} // namespace pdks
