/*
 * Builds the terminal definition window: a list of saved terminals, and beside it the number, name
 * and program path fields and a model list. The EditScheme drives listing, loading, clearing,
 * saving and deleting through the hooks set here. The fields start disabled and are enabled when a
 * record is loaded or a new one is begun. m_filling marks code-driven changes to the model list so
 * that they are not taken as user edits, just as the scheme's isLoading does for loads.
 */
#include "terminals/ui/frmTerminal.h"

#include "common/ui/editscheme.h"
#include "common/ui/mdi.h"
#include "common/ui/refusalfocus.h"
#include "terminals/terminaldefs.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace pdks {

frmTerminal::frmTerminal(QWidget *parent)
    : OpenOnceWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Terminal Tanımlama"));
    setFixedSize(twips(7260), twips(5640));

    Terminallist = new QListWidget(this);
    Terminallist->setObjectName(QStringLiteral("Terminallist"));
    txtTerminalno = new QLineEdit(this);
    txtTerminalno->setObjectName(QStringLiteral("txtTerminalno"));
    txtTerminalno->setMaxLength(Terminals::NUMBER_LENGTH);
    txtTerminaladi = new QLineEdit(this);
    txtTerminaladi->setObjectName(QStringLiteral("txtTerminaladi"));
    txtTerminaladi->setMaxLength(Terminals::NAME_LENGTH);
    txtIletisimYolu = new QLineEdit(this);
    txtIletisimYolu->setObjectName(QStringLiteral("txtIletisimYolu"));
    txtIletisimYolu->setMaxLength(Terminals::FOLDER_LENGTH);
    listTerminalModeli = new QListWidget(this);
    listTerminalModeli->setObjectName(QStringLiteral("listTerminalModeli"));
    Command1 = new QPushButton(QStringLiteral("Gözat..."), this);
    Command1->setObjectName(QStringLiteral("Command1"));

    EditScheme::Hooks h;
    h.rows = [] { return Terminals::list(); };
    h.load = [this](qint64 key) {
        // A key with no stored row loads as a default-constructed Terminal instead of failing.
        const Terminal t = Terminals::read(key).value_or(Terminal{});
        txtTerminalno->setText(t.no);
        txtTerminaladi->setText(t.adi);
        txtIletisimYolu->setText(t.yol);
        // A model that is not in the list leaves the last one selected.
        const qsizetype row = Terminals::MODELS.indexOf(t.model);
        // Set around the row change so the currentRowChanged handler ignores it and the record is
        // not marked changed.
        m_filling = true;
        listTerminalModeli->setCurrentRow(row >= 0 ? int(row) : listTerminalModeli->count() - 1);
        m_filling = false;
    };
    h.clear = [this] {
        txtTerminalno->clear();
        txtTerminaladi->clear();
        txtIletisimYolu->clear();
        // Refills the model list, which puts its first entry back as the current one.
        fillModels();
        if (!scheme->isNewRecord())
            return;
        // A new terminal starts at its name, once the scheme has placed the focus.
        setFieldsEnabled(true);
        // A zero-delay timer sets the focus after the scheme has placed its own. Tying it to the
        // field means it is dropped if the field is gone first.
        QTimer::singleShot(0, txtTerminaladi, [this] { txtTerminaladi->setFocus(); });
    };
    h.save = [this](qint64 key) {
        const Terminal t{key, txtTerminaladi->text(), txtTerminalno->text(),
                         txtIletisimYolu->text(), selectedModel()};
        // Only the name field is given a control for a refusal to focus here.
        if (auto refusal = Terminals::check(t))
            return EditScheme::SaveResult::refused(
                refusal->message,
                refusedControl(refusal->field, {{Terminals::TerminalField::Name, txtTerminaladi}}));
        return EditScheme::SaveResult::saved(Terminals::write(t));
    };
    h.remove = [](qint64 key) { return Terminals::markDeleted(key); };
    EditScheme::Options o;
    o.focusColour = EditScheme::FocusColour::WhileFocused;
    scheme =
        new EditScheme(this, Terminallist, {txtTerminalno, txtTerminaladi, txtIletisimYolu}, h, o);
    // The three fields form a ring in the order number, name, path. For each field, the second
    // argument follows it in that order and the third precedes it.
    scheme->setNeighbours(txtTerminalno, txtTerminaladi, txtIletisimYolu);
    scheme->setNeighbours(txtTerminaladi, txtIletisimYolu, txtTerminalno);
    scheme->setNeighbours(txtIletisimYolu, txtTerminalno, txtTerminaladi);

    // A loaded record counts as unchanged until a field changes.
    connect(scheme, &EditScheme::recordLoaded, this, [this] {
        setFieldsEnabled(true);
        // Apply starts disabled after a load; only a later edit enables it again.
        scheme->enable(EditButton::Uygula, false);
    });
    connect(scheme, &EditScheme::recordDeleted, this, [this] { setFieldsEnabled(false); });
    const auto changed = [this] {
        // Loads and model-list fills are skipped, so only the user's edits mark the record as
        // changed.
        if (scheme->isLoading() || m_filling)
            return;
        scheme->markChanged();
        scheme->enable(EditButton::Uygula, true);
    };
    for (QLineEdit *e : {txtTerminalno, txtTerminaladi, txtIletisimYolu})
        connect(e, &QLineEdit::textChanged, this, changed);
    // The guard is repeated here because the folder preset below must not run during a load or a
    // fill either.
    connect(listTerminalModeli, &QListWidget::currentRowChanged, this, [this, changed] {
        if (scheme->isLoading() || m_filling)
            return;
        changed();
        // A new terminal of some models starts in the folder their program installs to.
        if (scheme->isNewRecord()) {
            const QString preset = Terminals::presetFolder(selectedModel());
            // An empty preset leaves the typed path alone; a non-empty one overwrites it.
            if (!preset.isEmpty())
                txtIletisimYolu->setText(preset);
        }
    });
    connect(Command1, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(
            this, QStringLiteral("Gözat"), txtIletisimYolu->text(),
            QStringLiteral("Programlar (*.bat *.exe *.BAT *.EXE);;Tüm Dosyalar (*)"));
        // A cancelled file dialog returns an empty name and leaves the path unchanged.
        if (!file.isEmpty())
            txtIletisimYolu->setText(file);
    });

    auto *fields = new QGridLayout;
    fields->addWidget(fieldLabel(QStringLiteral("Terminal No :"), this), 0, 0);
    fields->addWidget(txtTerminalno, 0, 1);
    fields->addWidget(fieldLabel(QStringLiteral("Terminal Adı :"), this), 1, 0);
    fields->addWidget(txtTerminaladi, 1, 1);
    fields->addWidget(fieldLabel(QStringLiteral("İletişim Programının Yolu : "), this), 2, 0);
    fields->addWidget(txtIletisimYolu, 2, 1);
    fields->addWidget(Command1, 3, 1, Qt::AlignRight);
    // The model list runs under the labels too: several names differ only at their end.
    fields->addWidget(fieldLabel(QStringLiteral("Terminal Modeli :"), this), 4, 0, Qt::AlignLeft);
    fields->addWidget(listTerminalModeli, 5, 0, 1, 2);
    auto *left = new QVBoxLayout;
    left->addWidget(listHeading(QStringLiteral("Kayıtlı Terminaller"), this));
    left->addWidget(Terminallist);
    auto *body = new QHBoxLayout;
    body->addLayout(left, 2);
    body->addLayout(fields, 3);
    auto *lay = new QVBoxLayout(this);
    lay->addWidget(headingBand(QStringLiteral("Terminal Tanımlama"), this));
    lay->addLayout(body, 1);
    lay->addWidget(scheme->buttonBar());

    // The scheme starts last, so its first load or clear finds the models filled and the fields in
    // place.
    fillModels();
    setFieldsEnabled(false);
    scheme->start();
}

void frmTerminal::fillModels()
{
    // The flag keeps clear() and setCurrentRow(0) from counting as a user's model choice.
    m_filling = true;
    listTerminalModeli->clear();
    listTerminalModeli->addItems(Terminals::MODELS);
    listTerminalModeli->setCurrentRow(0);
    m_filling = false;
}

QString frmTerminal::selectedModel() const
{
    const QListWidgetItem *item = listTerminalModeli->currentItem();
    // With no current item, the first model is taken, so a save always has a model.
    return item ? item->text() : Terminals::MODELS.constFirst();
}

void frmTerminal::setFieldsEnabled(bool on)
{
    // The casts give the initializer list a single element type, since the editors and the list
    // differ in type.
    for (QWidget *w :
         {static_cast<QWidget *>(txtTerminalno), static_cast<QWidget *>(txtTerminaladi),
          static_cast<QWidget *>(txtIletisimYolu), static_cast<QWidget *>(listTerminalModeli)})
        w->setEnabled(on);
}

} // namespace pdks
