/*
 * Excuse and leave entry for the current person: a list of entries and five fields (start date and
 * time, end date and time, type) run by an EditScheme whose hooks list, load, check, save and
 * delete entries. The exit button and Escape go through leaveAsked, which raises m_leaving while
 * the scheme leaves, so the save it may run asks checkExcuse for the leave wording. A change of
 * current person refills the list through MCISLEMLISTGUNCELLE, which adds an unselectable line
 * when no person is chosen.
 */
#include "engine/ui/frmMCisleme.h"

#include "common/globals.h"
#include "common/timefmt.h"
#include "common/ui/editscheme.h"
#include "common/ui/listfill.h"
#include "common/ui/mdi.h"
#include "common/ui/refusalfocus.h"
#include "common/ui/widgets.h"
#include "personnel/excusetypes.h"
#include "personnel/ui/frmF2arama.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace pdks {

namespace {

// The blank shape of a date box, used by clearFields so the mask's dots stay in place.
const QString EMPTY_DATE = QStringLiteral("  .  .    ");

QLineEdit *dateBox(QWidget *parent)
{
    return new MaskedBox(QStringLiteral("99.99.9999; "), parent);
}

} // namespace

frmMCisleme::frmMCisleme(QWidget *parent)
    : OpenOnceWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("İzin İşleme"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    MCislemelist = new QListWidget(this);
    MCislemelist->setObjectName(QStringLiteral("MCislemelist"));
    MCislemelist->setFont(QFont(QStringLiteral("Tahoma"), 9));
    maskBaslama = dateBox(this);
    maskBaslamaSaat = new TimeBox(this);
    maskBitis = dateBox(this);
    maskBitisSaat = new TimeBox(this);
    cmbMazeret = new QComboBox(this);

    EditScheme::Hooks hooks;
    // Lines come from excuseLines for the selected person, read anew on each refill.
    hooks.rows = [] { return excuseLines(SECILIPERSONEL()); };
    hooks.load = [this](qint64 key) { loadEntry(key); };
    // The type list is refilled on every clear and load, so the box offers the types as they are
    // now.
    hooks.clear = [this] {
        setFieldsEnabled(true);
        clearFields();
        fillTypes();
    };
    // Both time boxes are checked first; a refused one reports itself through check(), and focus
    // goes to that box.
    hooks.save = [this](qint64 key) -> EditScheme::SaveResult {
        // A time the box refuses is told by the box itself, once.
        for (TimeBox *box : {maskBaslamaSaat, maskBitisSaat})
            if (SAATIFORMATLA(box->text())) {
                box->check();
                return EditScheme::SaveResult::refused(std::nullopt, box);
            }
        const ExcuseInput in = input();
        // The field named in a refusal is mapped to its control below, so the scheme can focus
        // where the problem is.
        const auto refusal =
            checkExcuse(in, m_leaving ? ExcuseSaveVia::Leave : ExcuseSaveVia::Apply);
        if (refusal) {
            return EditScheme::SaveResult::refused(
                refusal->message,
                refusedControl(refusal->field, {{ExcuseField::StartDate, maskBaslama},
                                                {ExcuseField::StartTime, maskBaslamaSaat},
                                                {ExcuseField::EndDate, maskBitis},
                                                {ExcuseField::EndTime, maskBitisSaat},
                                                {ExcuseField::Type, cmbMazeret}}));
        }
        // Only an apply rewrites the dates in their shown form; on leaving the fields stay as
        // typed.
        if (!m_leaving) {
            maskBaslama->setText(showDate(typedDate(in.startDate)));
            maskBitis->setText(showDate(typedDate(in.endDate)));
        }
        return EditScheme::SaveResult::saved(saveExcuse(key, SECILIPERSONEL(), in));
    };
    hooks.remove = [](qint64 key) -> std::optional<EditScheme::RemoveRefusal> {
        deleteExcuse(key);
        return std::nullopt;
    };
    hooks.f2 = [this] { frmF2arama::search(this); };
    // Escape goes through leaveAsked for the leave wording; Enter on the list opens the fields for
    // editing instead of choosing.
    hooks.key = [this](int key, QWidget *, bool fromList) {
        if (key == Qt::Key_Escape) {
            leaveAsked();
            return true;
        }
        if (fromList && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            // Nothing to enter on the line that says no person is chosen.
            if (SECILIPERSONEL() != 0) {
                setFieldsEnabled(true);
                maskBaslama->setFocus();
            }
            return true;
        }
        return false;
    };
    EditScheme::Options options;
    options.keptKeys = EditScheme::KeptKeys::Variant;
    options.afterApply = EditScheme::AfterApply::Editing;
    options.applyChoosesLastLine = true;
    options.sortList = false;
    m_scheme = new EditScheme(this, MCislemelist,
                              {maskBaslama, maskBaslamaSaat, maskBitis, maskBitisSaat, cmbMazeret},
                              hooks, options);
    // Delete in the type box deletes the entry, while in the four text boxes it edits the text.
    m_scheme->setDeleteKeyDeletes(cmbMazeret);
    for (QWidget *box :
         {static_cast<QWidget *>(maskBaslama), static_cast<QWidget *>(maskBaslamaSaat),
          static_cast<QWidget *>(maskBitis), static_cast<QWidget *>(maskBitisSaat)})
        m_scheme->setDeleteKeyEditsText(box);

    cmdEkle = m_scheme->button(EditButton::Ekle);
    cmdSil = m_scheme->button(EditButton::Sil);
    cmdUygula = m_scheme->button(EditButton::Uygula);
    cmdTamam = m_scheme->button(EditButton::Tamam);
    cmdCikis = m_scheme->button(EditButton::Cikis);
    // "Çıkış" words its date messages its own way: it runs through leaveAsked.
    QObject::disconnect(cmdCikis, nullptr, m_scheme, nullptr);
    connect(cmdCikis, &QPushButton::clicked, this, &frmMCisleme::leaveAsked);
    // The buttons' own keys: F2, Escape and Insert.
    for (QPushButton *b : {cmdEkle, cmdSil, cmdUygula, cmdTamam, cmdCikis})
        b->installEventFilter(this);

    auto *grid = new QGridLayout;
    auto addField = [&](int row, const QString &label, QWidget *w) {
        grid->addWidget(fieldLabel(label, this), row, 0);
        grid->addWidget(w, row, 1);
    };
    addField(0, QStringLiteral("Başlangıç Tarihi"), maskBaslama);
    addField(1, QStringLiteral("Başlama Saati"), maskBaslamaSaat);
    addField(2, QStringLiteral("Bitiş     Tarihi"), maskBitis);
    addField(3, QStringLiteral("Bitiş      Saati"), maskBitisSaat);
    addField(4, QStringLiteral("Mazeret Adı"), cmbMazeret);
    auto *all = new QVBoxLayout(this);
    all->addWidget(MCislemelist, 1);
    all->addLayout(grid);
    all->addWidget(m_scheme->buttonBar());
    // The fixed size is given in twips and converted by twips().
    setFixedSize(twips(7950), twips(5610));

    // Each change of current person refills the list and returns the buttons to browsing.
    connect(&CurrentPerson::instance(), &CurrentPerson::changed, this,
            &frmMCisleme::MCISLEMLISTGUNCELLE);

    // Load.
    setFieldsEnabled(false);
    clearFields();
    MCISLEMLISTGUNCELLE();
}

bool frmMCisleme::MCISLEMEYENIKAYIT() const
{
    return m_scheme->isNewRecord();
}

bool frmMCisleme::MCISLEMEKAYITSECILI() const
{
    return m_scheme->isRecordSelected();
}

// Adding is allowed only with a person selected, set after the scheme starts the list again.
void frmMCisleme::MCISLEMLISTGUNCELLE()
{
    m_scheme->start();
    allowAdding();
    if (SECILIPERSONEL() == 0) {
        auto *line = new QListWidgetItem(NO_PERSON_LINE, MCislemelist);
        line->setFlags(Qt::NoItemFlags); // choosing it does nothing
    }
}

void frmMCisleme::allowAdding()
{
    m_scheme->enable(EditButton::Ekle, SECILIPERSONEL() != 0);
}

void frmMCisleme::setFieldsEnabled(bool on)
{
    for (QWidget *w : {static_cast<QWidget *>(maskBaslama), static_cast<QWidget *>(maskBaslamaSaat),
                       static_cast<QWidget *>(maskBitis), static_cast<QWidget *>(maskBitisSaat),
                       static_cast<QWidget *>(cmbMazeret)})
        w->setEnabled(on);
}

void frmMCisleme::fillTypes()
{
    fillKeyed(cmbMazeret, ExcuseTypes::list());
}

void frmMCisleme::clearFields()
{
    maskBaslama->setText(EMPTY_DATE);
    maskBitis->setText(EMPTY_DATE);
    maskBaslamaSaat->clear();
    maskBitisSaat->clear();
}

// If the entry is no longer found, the fields are enabled but keep the text they had.
void frmMCisleme::loadEntry(qint64 key)
{
    setFieldsEnabled(true);
    fillTypes();
    const std::optional<ExcuseRecord> e = excuseEntry(key);
    if (!e)
        return;
    maskBaslama->setText(showDate(e->BASLAMATARIHI));
    maskBitis->setText(showDate(e->BITISTARIHI));
    maskBaslamaSaat->setMinutes(e->BASLAMASAAT);
    maskBitisSaat->setMinutes(e->BITISSAAT);
    // A type marked deleted is not offered: the list then shows none.
    if (!selectKey(cmbMazeret, e->MCKODU))
        cmbMazeret->setCurrentIndex(-1);
}

ExcuseInput frmMCisleme::input() const
{
    ExcuseInput in;
    in.startDate = maskBaslama->text();
    in.startTime = maskBaslamaSaat->text();
    in.endDate = maskBitis->text();
    in.endTime = maskBitisSaat->text();
    in.typeKey = itemKey(cmbMazeret);
    // With no type chosen the name is empty, so checkExcuse sees a missing type.
    in.typeName = cmbMazeret->currentIndex() >= 0 ? cmbMazeret->currentText() : QString();
    return in;
}

// m_leaving is read by the save hook during leave(); the QPointer keeps the reset from touching
// the window if leaving destroyed it.
void frmMCisleme::leaveAsked()
{
    const QPointer<frmMCisleme> self(this);
    m_leaving = true;
    m_scheme->leave();
    if (self)
        m_leaving = false;
}

// Installed only on the buttons, whose keys would otherwise not reach the scheme's F2, Escape and
// Insert handling.
bool frmMCisleme::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_F2:
            frmF2arama::search(this);
            return true;
        case Qt::Key_Escape:
            leaveAsked();
            return true;
        case Qt::Key_Insert:
            m_scheme->add();
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace pdks
