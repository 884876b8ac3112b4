/*
 * Builds one window class for all eight ledgers: look() supplies each ledger's object names,
 * captions and two flags, and an EditScheme does the list, buttons and record flow through the
 * hook lambdas set up in the constructor. The scheme asks rows for the lines of the person
 * selected now, load fills the amount, date and note fields, and save and remove go to the ledger
 * functions. A delete sets m_deleting so the clear hook leaves the fields alone until
 * recordDeleted puts back the change flag read before the delete. The list is refilled whenever
 * CurrentPerson changes, and F2, Escape and Insert reach windowKey from the window and from its
 * buttons.
 */
#include "payroll/ui/ledgerwindow.h"

#include "common/globals.h"
#include "common/ui/amountbox.h"
#include "common/ui/editscheme.h"
#include "common/ui/mdi.h"
#include "common/ui/widgets.h"
#include "payroll/money.h"
#include "personnel/ui/frmF2arama.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace pdks {

namespace {

// One row per ledger; look() picks a row by the Ledger's integer value, so the rows must stay in
// the enum's order.
struct LedgerLook
{
    const char *object;  // the window's given name
    const char *title;   // the title band and menu entry
    const char *caption; // the window's own caption
    // The heading above the date picker.
    const char *dateCaption;
    // The date picker's object name.
    const char *picker;
    // The list's object name.
    const char *list;
    bool focusCikis; // the focus goes to "Çıkış" after opening
    bool blankNote;  // a new record's note is one blank
};

// Indexes the table by int(l); the table is built once, on the first call.
const LedgerLook &look(Ledger l)
{
    static const LedgerLook looks[] = {
        {"frmAvansIsleme", "Avans İşleme", "Avans İşleme", "Avansın kesileceği tarih",
         "DTKesilecekTarih", "AvansIslemeList", true, false},
        {"frmEkodeme", "Ek Ödeme", "Ek Ödeme", "Ek Ödemenin yapılacağı tarih", "DTVerilecekTarih",
         "EkOdemeList", false, false},
        {"frmDigerEkodeme1", "Diğer Ek Ödeme 1", "Diğer Ek Ödeme 1", "Ödemenin yapılacağı tarih",
         "DTVerilecekTarih", "DigerEkOdeme1List", false, true},
        {"frmDigerEkOdeme2", "Diğer Ek Ödeme 2", "Diğer Ek Ödeme 2", "Ödemenin yapılacağı tarih",
         "DTVerilecekTarih", "DigerEkOdeme2List", false, true},
        {"frmDigerEkOdeme3", "Diğer Ek Ödeme 3", "Diğer Ek Ödeme 3", "Ödemenin yapılacağı tarih",
         "DTVerilecekTarih", "DigerEkOdeme3List", false, true},
        {"frmDigerKesinti1", "Diğer Kesinti 1", "Diğer Kesinti 1 ", "Kesintinin Yapılacağı tarih",
         "DTKesilecekTarih", "DigerKesinti1List", true, true},
        {"frmDigerKesinti2", "Diğer Kesinti 2", "Diğer Kesinti 2 ", "Kesintinin Yapılacağı tarih",
         "DTKesilecekTarih", "DigerKesinti2List", true, true},
        {"frmDigerKesinti3", "Diğer Kesinti 3", "Diğer Kesinti 3", "Kesintinin Yapılacağı tarih",
         "DTKesilecekTarih", "DigerKesinti3List", true, true},
    };
    return looks[int(l)];
}

// Shown when the save hook cannot parse the amount field.
const UserMessage NO_AMOUNT{QStringLiteral("Tutar girilmemiş. Lütfen geçerli bir tutar giriniz."),
                            QStringLiteral("Uyarı"), UserMessage::Warning};

} // namespace

// The table holds Turkish letters, so the strings are read as UTF-8; the object names in the
// constructor are read as Latin-1.
QString LedgerWindow::caption(Ledger l)
{
    return QString::fromUtf8(look(l).caption);
}

QString LedgerWindow::title(Ledger l)
{
    return QString::fromUtf8(look(l).title);
}

QString LedgerWindow::dateCaption(Ledger l)
{
    return QString::fromUtf8(look(l).dateCaption);
}

// WindowKind{int(ledger)} keys the open-once registration by ledger, so each ledger has its own
// single window.
LedgerWindow::LedgerWindow(Ledger ledger, QWidget *parent)
    : OpenOnceWindow(WindowKind{int(ledger)}, parent)
    , m_ledger(ledger)
{
    const LedgerLook &lk = look(ledger);
    // The window is destroyed on close, so the next showView builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QString::fromLatin1(lk.object));
    setWindowTitle(caption(ledger));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    lblName = headingBand(title(ledger), this);
    lblName->setObjectName(QStringLiteral("lblName"));
    list = new QListWidget(this);
    list->setObjectName(QString::fromLatin1(lk.list));
    // A fixed-pitch font for the list; the TypeWriter hint chooses one when no font of that family
    // exists.
    QFont fixed(QStringLiteral("Monospace"), 9);
    fixed.setStyleHint(QFont::TypeWriter);
    list->setFont(fixed);
    maskTutar = new QLineEdit(this);
    maskTutar->setObjectName(QStringLiteral("maskTutar"));
    maskTutar->setAlignment(Qt::AlignRight);
    installAmountFilter(maskTutar);
    dtTarih = new DatePicker(this);
    dtTarih->setObjectName(QString::fromLatin1(lk.picker));
    txtNot = new QLineEdit(this);
    txtNot->setObjectName(QStringLiteral("txtNot"));

    EditScheme::Hooks hooks;
    // Called whenever the scheme fills its list, so the lines are always those of the person
    // selected at that moment.
    hooks.rows = [this] { return ledgerLines(m_ledger, SECILIPERSONEL()); };
    hooks.load = [this](qint64 key) { loadRow(key); };
    // The scheme calls this to empty the fields; during a delete it returns at once, so the
    // deleted row stays on screen until recordDeleted clears m_deleting.
    hooks.clear = [this] {
        if (m_deleting)
            return; // the fields keep the deleted row's values
        setEntryEnabled(true);
        maskTutar->clear();
        // Ledgers with blankNote start a new record's note as one space; the others start it
        // empty.
        txtNot->setText(look(m_ledger).blankNote ? QStringLiteral(" ") : QString());
    };
    hooks.save = [this](qint64 key) -> EditScheme::SaveResult {
        // An amount that parseCents rejects refuses the save and names maskTutar as the field to
        // return to; nothing is written.
        const std::optional<qint64> cents = parseCents(maskTutar->text());
        if (!cents)
            return EditScheme::SaveResult::refused(NO_AMOUNT, maskTutar);
        // The row takes the key the scheme gives and the person selected at the moment of saving.
        LedgerRow r;
        r.DOSYANO = key;
        r.TUTAR = Currency::fromCents(*cents);
        r.date = dtTarih->date();
        r.PERSONELDOSYANO = SECILIPERSONEL();
        r.NOT = txtNot->text();
        return EditScheme::SaveResult::saved(saveLedgerRow(m_ledger, r));
    };
    hooks.remove = [this](qint64 key) -> std::optional<EditScheme::RemoveRefusal> {
        // The change flag is read before the delete, because the delete and the list refresh after
        // it would otherwise leave it set.
        m_changedBeforeDelete = m_scheme->hasChanges();
        deleteLedgerRow(m_ledger, key);
        m_deleting = true;
        // No refusal: every delete goes ahead.
        return std::nullopt;
    };
    hooks.f2 = [this] { frmF2arama::search(this); };
    // Keys from the fields go on to the scheme (false); on the list every key is swallowed (true),
    // and only F2 does anything.
    hooks.key = [this](int key, QWidget *, bool fromList) {
        if (!fromList)
            return false;
        // The list answers F2 alone.
        if (key == Qt::Key_F2)
            frmF2arama::search(this);
        return true;
    };
    EditScheme::Options options;
    options.keptKeys = EditScheme::KeptKeys::Variant;
    options.afterApply = EditScheme::AfterApply::Editing;
    options.applyChoosesLastLine = true;
    // The list keeps the order in which ledgerLines returns the lines.
    options.sortList = false;
    m_scheme = new EditScheme(this, list, {maskTutar, dtTarih, txtNot}, hooks, options);
    // Delete deletes the record from any field, not only from the list.
    for (QWidget *field : {static_cast<QWidget *>(maskTutar), static_cast<QWidget *>(dtTarih),
                           static_cast<QWidget *>(txtNot)})
        m_scheme->setDeleteKeyDeletes(field);
    // Ends the delete: the clear hook works again and the change flag goes back to what it was
    // before the delete.
    connect(m_scheme, &EditScheme::recordDeleted, this, [this] {
        m_deleting = false;
        m_scheme->setChanged(m_changedBeforeDelete);
    });

    // The buttons belong to the scheme; this window only names them and filters their keys.
    cmdEkle = m_scheme->button(EditButton::Ekle);
    cmdSil = m_scheme->button(EditButton::Sil);
    cmdUygula = m_scheme->button(EditButton::Uygula);
    cmdtamam = m_scheme->button(EditButton::Tamam);
    cmdcikis = m_scheme->button(EditButton::Cikis);
    cmdtamam->setObjectName(QStringLiteral("cmdtamam"));
    cmdcikis->setObjectName(QStringLiteral("cmdcikis"));
    // With the filter, F2, Escape and Insert still work while a button has the focus.
    for (QPushButton *b : {cmdEkle, cmdSil, cmdUygula, cmdtamam, cmdcikis})
        b->installEventFilter(this);

    // On getting the focus the amount and the note select their whole text.
    for (QLineEdit *e : {maskTutar, txtNot})
        e->installEventFilter(this);

    // Row 0 holds the headings, row 1 the three fields in the same columns, and row 2 the Ekle
    // button under the amount.
    auto *fields = new QGridLayout;
    fields->addWidget(listHeading(QStringLiteral("Tutar"), this), 0, 0);
    fields->addWidget(listHeading(dateCaption(ledger), this), 0, 1);
    fields->addWidget(listHeading(QStringLiteral("Not :"), this), 0, 2);
    fields->addWidget(maskTutar, 1, 0);
    fields->addWidget(dtTarih, 1, 1);
    fields->addWidget(txtNot, 1, 2);
    fields->addWidget(cmdEkle, 2, 0);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {cmdtamam, cmdcikis, cmdUygula, cmdSil})
        buttons->addWidget(b);
    auto *all = new QVBoxLayout(this);
    all->addWidget(lblName);
    all->addWidget(list, 1);
    all->addLayout(fields);
    all->addLayout(buttons);
    // Only the EkOdeme window can be resized; the other ledgers keep a fixed size.
    if (ledger == Ledger::EkOdeme)
        resize(twips(7575), twips(5040)); // a sizable frame
    else
        setFixedSize(twips(7575), twips(5040));

    // Each change of person refills the list.
    connect(&CurrentPerson::instance(), &CurrentPerson::changed, this, &LedgerWindow::refreshList);

    // Load.
    setEntryEnabled(false);
    dtTarih->setDate(QDate::currentDate());
    refreshList();
}

// openInstance returns the window already open; only a window built here counts as fresh.
LedgerWindow *LedgerWindow::showView(Ledger l)
{
    LedgerWindow *w = openInstance(l);
    const bool fresh = !w;
    if (!w)
        w = new LedgerWindow(l);
    showOrRaise(w);
    // The focus moves to Çıkış only in a new window and only for ledgers with focusCikis set,
    // which are the advance and the three deductions.
    if (fresh && look(l).focusCikis)
        w->cmdcikis->setFocus();
    return w;
}

bool LedgerWindow::isNewRecord() const
{
    return m_scheme->isNewRecord();
}

bool LedgerWindow::isRecordSelected() const
{
    return m_scheme->isRecordSelected();
}

void LedgerWindow::refreshList()
{
    // start() refills the list and resets the scheme's flags, so the earlier change flag is read
    // first and put back afterwards.
    const bool changed = m_scheme->hasChanges();
    m_scheme->start();
    m_scheme->setChanged(changed); // a new person is no saved change
    // Ekle is enabled only when a person is selected (SECILIPERSONEL() is not 0).
    m_scheme->enable(EditButton::Ekle, SECILIPERSONEL() != 0);
    if (SECILIPERSONEL() == 0) {
        // With no person selected, the list shows one line that cannot be selected.
        auto *line = new QListWidgetItem(NO_PERSON_LINE, list);
        line->setFlags(Qt::NoItemFlags); // choosing it does nothing
    }
}

// The note is left out, so it stays editable even while the amount and date are disabled.
void LedgerWindow::setEntryEnabled(bool on)
{
    maskTutar->setEnabled(on);
    dtTarih->setEnabled(on);
}

void LedgerWindow::loadRow(qint64 key)
{
    // Entry is enabled first; if ledgerRow finds no row, the fields keep their earlier values but
    // stay editable.
    setEntryEnabled(true);
    const std::optional<LedgerRow> r = ledgerRow(m_ledger, key);
    if (!r)
        return;
    // The amount is shown from its rounded cents.
    maskTutar->setText(plainAmount(r->TUTAR.roundedCents()));
    dtTarih->setDate(r->date);
    txtNot->setText(r->NOT);
}

// Shared by keyPressEvent and the button filter; true means the key was handled and goes no
// further.
bool LedgerWindow::windowKey(int key)
{
    switch (key) {
    case Qt::Key_F2:
        frmF2arama::search(this);
        return true;
    case Qt::Key_Escape:
        // Escape leaves through the scheme.
        m_scheme->leave();
        return true;
    case Qt::Key_Insert:
        // Insert starts a new record, as the Ekle button does.
        m_scheme->add();
        return true;
    default:
        return false;
    }
}

bool LedgerWindow::eventFilter(QObject *watched, QEvent *event)
{
    // On focus the amount or note has its whole text selected, so typing replaces it.
    if (event->type() == QEvent::FocusIn && (watched == maskTutar || watched == txtNot)) {
        selectAllWhileFocused(static_cast<QWidget *>(watched));
    } else if (event->type() == QEvent::KeyPress && qobject_cast<QPushButton *>(watched)) {
        if (windowKey(static_cast<QKeyEvent *>(event)->key()))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Keys that windowKey does not take go on to QWidget's default handling.
void LedgerWindow::keyPressEvent(QKeyEvent *event)
{
    if (!windowKey(event->key()))
        QWidget::keyPressEvent(event);
}

} // namespace pdks
