/*
 * A four-page wizard builds a work group: a welcome page, a shift for each weekday, a name, and a
 * summary whose last button writes the group. buildPage wraps each page with back, next and cancel
 * buttons, kept in arrays indexed by page minus one. Each next handler checks its page before
 * moving on. The weekday lists are filled from shiftRows when first reaching page two, guarded by
 * GERIGELINDI. The final step reads the choices again, calls createGroup on PDKS.MDB with today's
 * date and the stored progress, and emits groupCreated with the new code before closing.
 */
#include "shifts/ui/frmGrup.h"

#include "common/ui/listfill.h"
#include "common/ui/refusalfocus.h"
#include "common/ui/widgets.h"
#include "shifts/groups.h"
#include "shifts/ui/shiftlists.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace pdks {

namespace {

// Monday first, matching both the WeekPattern index and m_days.
const char *const DAY_NAMES[7] = {
    "Pazartesi :", "Salı :", "Çarşamba :", "Perşembe :", "Cuma :", "Cumartesi :", "Pazar :"};

QLabel *textLabel(const QString &text, bool bold = false)
{
    auto *l = new QLabel(text);
    l->setWordWrap(true);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

} // namespace

frmGrup::frmGrup(const Progress &progress, QWidget *parent)
    : OpenOnceWindow(parent)
    , m_progress(progress)
{
    // Closing destroys the wizard, so nothing typed survives a cancel.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Grup oluşturma sihirbazı"));
    setFixedSize(448, 317);

    // Page 1: the welcome.
    auto *p1 = new QWidget;
    auto *l1 = new QVBoxLayout(p1);
    l1->addWidget(textLabel(QStringLiteral("Grup oluşturma sihirbazı sizin kolayca çalışma takvimi "
                                           "hazırlamanızı sağlar."),
                            true));
    l1->addWidget(textLabel(QStringLiteral("Takvimi hazırlamaya başlamak için <b>İleri</b> "
                                           "tuşuna basınız.")));
    l1->addStretch();

    // Page 2: a shift for each weekday.
    auto *p2 = new QWidget;
    auto *l2 = new QVBoxLayout(p2);
    l2->addWidget(textLabel(QStringLiteral("Çalışma takvimi oluşturabilmek için aşağıdaki bir "
                                           "haftalık vardiya düzenini seçeniniz.")));
    auto *days = new QFormLayout;
    const char *const listNames[7] = {"cmbPazartesi", "cmbSali",      "cmbCarsamba", "cmbPersembe",
                                      "cmbCuma",      "cmbCumartesi", "cmbPazar"};
    for (int d = 0; d < 7; ++d) {
        m_days[d] = new QComboBox;
        m_days[d]->setObjectName(QString::fromLatin1(listNames[d]));
        days->addRow(QString::fromUtf8(DAY_NAMES[d]), m_days[d]);
    }
    l2->addLayout(days);

    // Page 3: the name.
    auto *p3 = new QWidget;
    auto *l3 = new QVBoxLayout(p3);
    l3->addWidget(textLabel(QStringLiteral("Daha sonraki işlemlerinizde kullanmak için çalışma "
                                           "takvimine bir isim veriniz. Devam etmek için "
                                           "<b>İleri</b> tuşuna basınız.")));
    auto *nameRow = new QFormLayout;
    m_name = new QLineEdit;
    m_name->setObjectName(QStringLiteral("txtGrupadi"));
    // The filter lets eventFilter select the whole name when the box gets the focus.
    m_name->installEventFilter(this);
    nameRow->addRow(QStringLiteral("Çalışma Takvimi(Grup) Adı :"), m_name);
    l3->addLayout(nameRow);
    l3->addStretch();

    // Page 4: the summary.
    auto *p4 = new QWidget;
    auto *l4 = new QVBoxLayout(p4);
    // This label's text, not the line edit's, is what cmdSon4_Click saves, so the name written is
    // the one shown on the summary.
    m_nameLabel = textLabel(QString(), true);
    m_nameLabel->setObjectName(QStringLiteral("lblGrupadi"));
    l4->addWidget(m_nameLabel);
    l4->addWidget(
        textLabel(QStringLiteral("adlı çalışma takviminin bilgileri aşağıdaki gibidir. "
                                 "<b>Son</b> tuşuna basarak bilgileri kaydedebilirsiniz.")));
    auto *summary = new QFormLayout;
    const char *const labelNames[7] = {"lblPazartesi", "lblSali",      "lblCarsamba", "lblPersembe",
                                       "lblCuma",      "lblCumartesi", "lblPazar"};
    for (int d = 0; d < 7; ++d) {
        m_dayLabels[d] = new QLabel;
        m_dayLabels[d]->setObjectName(QString::fromLatin1(labelNames[d]));
        summary->addRow(QString::fromUtf8(DAY_NAMES[d]), m_dayLabels[d]);
    }
    l4->addLayout(summary);

    // The pages' tab headers are never shown: only the page buttons move.
    m_pages = new QStackedWidget(this);
    // Pages are numbered from 1 in buildPage; page n's buttons land at array index n - 1.
    int n = 1;
    for (QWidget *content : {p1, p2, p3, p4})
        m_pages->addWidget(buildPage(n++, content));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_pages);

    // The first page has nothing before it.
    m_back[0]->setEnabled(false);
    connect(m_next[0], &QPushButton::clicked, this, &frmGrup::cmdIleri1_Click);
    connect(m_next[1], &QPushButton::clicked, this, &frmGrup::cmdIleri2_Click);
    connect(m_next[2], &QPushButton::clicked, this, &frmGrup::cmdIleri3_Click);
    connect(m_next[3], &QPushButton::clicked, this, &frmGrup::cmdSon4_Click);
    connect(m_back[1], &QPushButton::clicked, this, &frmGrup::cmdGeri2_Click);
    // Back from pages 3 and 4 only changes the page; back from page 2 also sets GERIGELINDI in
    // cmdGeri2_Click.
    connect(m_back[2], &QPushButton::clicked, this, [this] { m_pages->setCurrentIndex(1); });
    connect(m_back[3], &QPushButton::clicked, this, [this] { m_pages->setCurrentIndex(2); });
    // Every cancel closes the window without saving.
    for (QPushButton *b : m_cancel)
        connect(b, &QPushButton::clicked, this, &QWidget::close);
    m_pages->setCurrentIndex(0);
}

frmGrup *frmGrup::showView(const Progress &progress)
{
    frmGrup *w = OpenOnce<frmGrup>::get([&] { return new frmGrup(progress); });
    showOrRaise(w);
    return w;
}

QWidget *frmGrup::buildPage(int page, QWidget *content)
{
    auto *w = new QWidget;
    auto *l = new QVBoxLayout(w);
    l->addWidget(content, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    // Stored at page - 1 so the constructor can reach page n's buttons as index n - 1.
    m_back[page - 1] = new QPushButton(QStringLiteral("< Geri"));
    m_next[page - 1] =
        new QPushButton(page == 4 ? QStringLiteral("Son") : QStringLiteral("İleri >"));
    m_cancel[page - 1] = new QPushButton(QStringLiteral("İptal"));
    m_back[page - 1]->setObjectName(QStringLiteral("cmdGeri%1").arg(page));
    // The last page's next button becomes the save button, named cmdSon4 instead of cmdIleri4.
    m_next[page - 1]->setObjectName(page == 4 ? QStringLiteral("cmdSon4")
                                              : QStringLiteral("cmdIleri%1").arg(page));
    m_cancel[page - 1]->setObjectName(QStringLiteral("cmdIptal%1").arg(page));
    buttons->addWidget(m_back[page - 1]);
    buttons->addWidget(m_next[page - 1]);
    buttons->addWidget(m_cancel[page - 1]);
    l->addLayout(buttons);
    return w;
}

int frmGrup::page() const
{
    // Returns a 1-based page number, matching buildPage's numbering.
    return m_pages->currentIndex() + 1;
}

bool frmGrup::eventFilter(QObject *watched, QEvent *event)
{
    // The name box selects its whole text when it gets the focus.
    if (watched == m_name && event->type() == QEvent::FocusIn)
        selectAllWhileFocused(m_name);
    // The event is passed on, so the box still takes the focus normally.
    return QWidget::eventFilter(watched, event);
}

void frmGrup::cmdIleri1_Click()
{
    // The page changes before the fill, so a database failure still leaves page two shown.
    m_pages->setCurrentIndex(1);
    // Filled on the first arrival only, so coming back keeps the choices.
    if (GERIGELINDI)
        return;
    try {
        const QList<KeyedRow> rows = shiftRows();
        // Every weekday list gets the same rows.
        for (QComboBox *list : m_days)
            fillKeyed(list, rows);
    } catch (const DbError &e) {
        // On a failure the lists may be empty or partly filled; cmdIleri2_Click then stops at the
        // first empty day.
        showUnknownError(this, e);
    }
}

void frmGrup::cmdGeri2_Click()
{
    m_pages->setCurrentIndex(0);
    // GERIGELINDI is never reset, so every later arrival at page two keeps the lists and choices
    // as they are.
    GERIGELINDI = true;
}

void frmGrup::cmdIleri2_Click()
{
    WeekPattern week;
    for (int d = 0; d < 7; ++d)
        week[d] = shiftChoice(m_days[d]);
    // The focus goes to the first day without a shift, e.g. 2 for an empty Wednesday.
    const int empty = firstEmptyDay(week);
    if (empty >= 0) {
        showMessage(this, {EMPTY_DAY_TEXT, GROUP_TITLE, UserMessage::Critical});
        m_days[empty]->setFocus();
        return;
    }
    m_pages->setCurrentIndex(2);
    // The name is cleared on every arrival from page two.
    m_name->clear();
    m_name->setFocus();
}

void frmGrup::cmdIleri3_Click()
{
    // Only an empty text is refused here; a name of blanks passes.
    if (m_name->text().isEmpty()) {
        showMessage(this, {EMPTY_GROUP_NAME_TEXT, GROUP_TITLE, UserMessage::Critical});
        m_name->setFocus();
        return;
    }
    m_pages->setCurrentIndex(3);
    m_nameLabel->setText(m_name->text());
    // The summary shows each list's displayed text, while the save uses the codes.
    for (int d = 0; d < 7; ++d)
        m_dayLabels[d]->setText(m_days[d]->currentText());
}

void frmGrup::cmdSon4_Click()
{
    WeekPattern week;
    // The pattern is rebuilt from the lists, because the summary labels hold only text.
    for (int d = 0; d < 7; ++d)
        week[d] = shiftChoice(m_days[d]);
    Checked<qint64> created;
    try {
        // createGroup checks the days and the name again and refuses before writing anything.
        created = createGroup(m_nameLabel->text(), week, QDate::currentDate(), m_progress);
    } catch (const DbError &e) {
        // After a database error the window stays open for another try.
        showUnknownError(this, e);
        return;
    }
    if (created.refusal) {
        // The refusal is shown and the window stays open.
        showRefusal(this, *created.refusal);
        return;
    }
    // The signal is emitted before close(), while the window still exists.
    emit groupCreated(created.value);
    close();
}

} // namespace pdks
