/*
 * Builds the department definition window: the stored departments are listed beside a name box and
 * a description box. An EditScheme drives listing, loading, clearing, saving and deleting through
 * hooks that call the Departments store and map a Department to and from the two controls. The
 * scheme owns the button bar and the flow between the list and the fields, so this window only
 * supplies the hooks and the layout. start() is called last, once every hook is set and the button
 * bar is in the layout.
 */
#include "personnel/ui/frmDepartman.h"

#include "common/ui/editscheme.h"
#include "common/ui/mdi.h"
#include "personnel/departments.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace pdks {

namespace {
const int NAME_LENGTH = 25;
const int DESCRIPTION_LENGTH = 255;
} // namespace

frmDepartman::frmDepartman(QWidget *parent)
    : OpenOnceWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Departman tanımlama"));
    setFixedSize(twips(7260), twips(5640));

    DepartmanList = new QListWidget(this);
    DepartmanList->setObjectName(QStringLiteral("DepartmanList"));
    txtdepartmanadi = new QLineEdit(this);
    txtdepartmanadi->setObjectName(QStringLiteral("txtdepartmanadi"));
    txtdepartmanadi->setMaxLength(NAME_LENGTH);
    txtaciklama = new QPlainTextEdit(this);
    txtaciklama->setObjectName(QStringLiteral("txtaciklama"));
    txtaciklama->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtaciklama->setTabChangesFocus(true);
    // The box takes no more than the field holds.
    connect(txtaciklama, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = txtaciklama->toPlainText();
        if (t.size() > DESCRIPTION_LENGTH) {
            txtaciklama->setPlainText(t.left(DESCRIPTION_LENGTH));
            txtaciklama->moveCursor(QTextCursor::End);
        }
    });

    EditScheme::Hooks h;
    h.rows = [] { return Departments::list(); };
    h.load = [this](qint64 key) {
        // A key whose row cannot be read shows empty fields rather than leaving the previous
        // record's text in place.
        const Department d = Departments::read(key).value_or(Department{});
        txtdepartmanadi->setText(d.adi);
        txtaciklama->setPlainText(d.aciklama);
    };
    h.clear = [this] {
        txtdepartmanadi->clear();
        txtaciklama->clear();
    };
    h.save = [this](qint64 key) {
        const Department d{key, txtdepartmanadi->text(), txtaciklama->toPlainText()};
        // On a refusal nothing is written, and the scheme is given the name box to focus,
        // whichever field the check objected to.
        if (auto refusal = Departments::check(d))
            return EditScheme::SaveResult::refused(refusal->message, txtdepartmanadi);
        return EditScheme::SaveResult::saved(Departments::write(d));
    };
    h.remove = [](qint64 key) { return Departments::markDeleted(key); };
    EditScheme::Options o;
    o.focusColour = EditScheme::FocusColour::WhileFocused;
    scheme = new EditScheme(this, DepartmanList, {txtdepartmanadi, txtaciklama}, h, o);

    auto *fields = new QGridLayout;
    fields->addWidget(fieldLabel(QStringLiteral("Departman Adı :"), this), 0, 0);
    fields->addWidget(txtdepartmanadi, 0, 1);
    fields->addWidget(fieldLabel(QStringLiteral("Açıklama :"), this), 1, 0, Qt::AlignTop);
    fields->addWidget(txtaciklama, 1, 1);
    fields->setRowStretch(2, 1);
    auto *left = new QVBoxLayout;
    left->addWidget(listHeading(QStringLiteral("Kayıtlı Departmanlar"), this));
    left->addWidget(DepartmanList);
    auto *body = new QHBoxLayout;
    body->addLayout(left, 2);
    body->addLayout(fields, 3);
    auto *lay = new QVBoxLayout(this);
    lay->addWidget(headingBand(QStringLiteral("Departman Tanımlama"), this));
    lay->addLayout(body, 1);
    lay->addWidget(scheme->buttonBar());

    // The scheme starts only after its button bar has been placed in the layout.
    scheme->start();
}

} // namespace pdks
