#include "common/ui/widgets.h"

#include "common/dbmessages.h"
#include "common/programname.h"

#include "common/timefmt.h"
#include "platform/database.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace pdks {

namespace {
BoxAnswerer &answerer()
{
    static BoxAnswerer a;
    return a;
}
} // namespace

QValidator::State AmountValidator::validate(QString &input, int &) const
{
    int separators = 0, decimals = 0;
    for (QChar c : input) {
        if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
            if (++separators > 1)
                return Invalid;
            continue;
        }
        if (!c.isDigit() || c.unicode() > 127)
            return Invalid;
        if (separators && ++decimals > 2)
            return Invalid;
    }
    return Acceptable;
}

namespace {

// The mask character of each place of a masked box: a null character where
// the place holds one of the mask's separators. Empty when there is no mask.
QString placeKinds(const QString &mask)
{
    static const QString takers = QStringLiteral("AaNnXx90Dd#HhBb");
    QString places;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        if (c == QLatin1Char(';'))
            break;
        if (c == QLatin1Char('\\')) {
            if (++i < mask.size())
                places.append(QChar());
        } else if (c != QLatin1Char('<') && c != QLatin1Char('>') && c != QLatin1Char('!')) {
            places.append(takers.contains(c) ? c : QChar());
        }
    }
    return places;
}

// Which places of a masked box take a typed character.
QList<bool> typedPlaces(const QString &mask)
{
    QList<bool> places;
    for (QChar kind : placeKinds(mask))
        places.append(!kind.isNull());
    return places;
}

// How many digits fill a box of this mask; 0 when it takes other characters.
int digitPlaces(const QString &mask)
{
    static const QString digits = QStringLiteral("90Dd#");
    int places = 0;
    for (QChar kind : placeKinds(mask)) {
        if (kind.isNull())
            continue;
        if (!digits.contains(kind))
            return 0;
        ++places;
    }
    return places;
}

// A key that types one digit.
bool typesDigit(const QKeyEvent *e)
{
    const QString t = e->text();
    return t.size() == 1 && t.at(0).isDigit() && t.at(0).unicode() < 128 &&
           !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// A key that types a separator ('.', ':', '-').
bool typesSeparator(const QKeyEvent *e)
{
    const QString t = e->text();
    return t.size() == 1 && t.at(0).isPunct();
}

QKeyEvent digitKey(QChar digit)
{
    return QKeyEvent(QEvent::KeyPress, Qt::Key_0 + digit.digitValue(), Qt::NoModifier,
                     QString(digit));
}

} // namespace

void DigitRun::begin()
{
    m_open = true;
    m_digits.clear();
}

void DigitRun::other(bool separator)
{
    if (!separator)
        m_open = false;
}

QString DigitRun::took(QChar digit, int places)
{
    if (!m_open)
        return {};
    m_digits += digit;
    if (m_digits.size() < places)
        return {};
    m_open = false;
    return m_fromStart ? QString() : m_digits;
}

namespace {

QChar blankOf(const QString &mask)
{
    const qsizetype at = mask.lastIndexOf(QLatin1Char(';'));
    return at >= 0 && at + 1 < mask.size() && (at == 0 || mask.at(at - 1) != QLatin1Char('\\'))
               ? mask.at(at + 1)
               : QLatin1Char(' ');
}

} // namespace

namespace {
// Set on a date box that dropped a typed digit (a year of its range cannot
// begin so): what was typed is not what it shows.
const char *const DIGIT_DROPPED = "pdksDigitDropped";
} // namespace

bool selectsOnFocus(const QWidget *box, Qt::FocusReason reason)
{
    return reason != Qt::MouseFocusReason || !box->property(SELECTS_ON_CLICK).toBool();
}

MaskedBox::MaskedBox(const QString &mask, QWidget *parent)
    : QLineEdit(parent)
{
    setProperty(SELECTS_ON_CLICK, true);
    if (mask.isEmpty())
        return;
    setInputMask(mask);
    m_digitPlaces = digitPlaces(mask);
    // Wide enough for the whole of a full box ("17.12.2026"), whatever the
    // layout gives it.
    QString full = displayText();
    const QList<bool> places = typedPlaces(mask);
    for (qsizetype i = 0; i < places.size() && i < full.size(); ++i)
        if (places[i])
            full[i] = QLatin1Char('0');
    setMinimumWidth(fontMetrics().horizontalAdvance(full) +
                    2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 12);
}

void MaskedBox::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    m_run.begin();
    // The click selects when it ends (mouseReleaseEvent): its press, which
    // follows at once, would undo a selection made now.
    if (e->reason() == Qt::MouseFocusReason) {
        m_focusByClick = true;
        QTimer::singleShot(0, this, [this] { m_focusByClick = false; });
        return;
    }
    // Queued: the control finishes its own focus handling first.
    const quint64 moves = m_moves;
    QTimer::singleShot(0, this, [this, moves] {
        if (moves == m_moves)
            selectAll();
    });
}

void MaskedBox::mousePressEvent(QMouseEvent *e)
{
    ++m_moves;
    m_pressed = e->button() == Qt::LeftButton;
    m_pressGaveFocus = m_focusByClick;
    m_focusByClick = false;
    m_pressedAt = e->position().toPoint();
    QLineEdit::mousePressEvent(e);
}

void MaskedBox::mouseReleaseEvent(QMouseEvent *e)
{
    QLineEdit::mouseReleaseEvent(e);
    const bool click = m_pressed && e->button() == Qt::LeftButton &&
                       (e->position().toPoint() - m_pressedAt).manhattanLength() <
                           QApplication::startDragDistance();
    const bool whole = m_pressGaveFocus;
    m_pressed = false;
    m_pressGaveFocus = false;
    m_run.begin();
    if (!click)
        return;
    // The click that gave the focus takes the whole text, as the focus by key
    // does: a clerk who clicks once into a filled box types the whole value.
    const QPoint at = m_pressedAt;
    const auto select = [this, whole, at] {
        if (whole)
            selectAll();
        else
            selectClicked(at);
    };
    select();
    // Once more after whatever the focus change queued (a window's select-all).
    const quint64 moves = m_moves;
    QTimer::singleShot(0, this, [this, moves, select] {
        if (moves == m_moves && hasFocus())
            select();
    });
}

void MaskedBox::keyPressEvent(QKeyEvent *e)
{
    ++m_moves;
    if (!m_digitPlaces || !typesDigit(e)) {
        m_run.other(typesSeparator(e));
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (m_run.first())
        m_run.beginsAt((hasSelectedText() ? selectionStart() : cursorPosition()) == 0);
    QLineEdit::keyPressEvent(e);
    // A whole value typed after a click on a later part: it fills the box
    // from its first place, as after a click that selected everything.
    const QString whole = m_run.took(e->text().at(0), m_digitPlaces);
    if (whole.isEmpty())
        return;
    selectAll();
    for (QChar digit : whole) {
        QKeyEvent key = digitKey(digit);
        QLineEdit::keyPressEvent(&key);
    }
}

void MaskedBox::selectClicked(QPoint at)
{
    const QList<bool> places = typedPlaces(inputMask());
    const QString shown = displayText();
    if (places.isEmpty() || places.size() != shown.size()) {
        selectAll();
        return;
    }
    const QChar blank = blankOf(inputMask());
    const int length = int(shown.size());
    int lastTyped = -1, firstEmpty = -1;
    for (int i = 0; i < length; ++i) {
        if (!places[i])
            continue;
        if (shown.at(i) != blank)
            lastTyped = i;
        else if (firstEmpty < 0)
            firstEmpty = i;
    }
    // The place under the pointer: the caret position nearest to a point half
    // a digit to the left.
    const int half = fontMetrics().horizontalAdvance(QLatin1Char('0')) / 2;
    const int under = qBound(0, cursorPositionAt(at - QPoint(half, 0)), length);
    if (under > lastTyped) {
        if (firstEmpty < 0)
            selectAll();
        else
            setCursorPosition(firstEmpty);
        return;
    }
    // A separator clicked stands for the part after it, else the one before.
    int place = under;
    if (!places[place])
        place = place + 1 < length && places[place + 1] ? place + 1 : place - 1;
    if (place < 0 || !places[place]) {
        selectAll();
        return;
    }
    int start = place, end = place + 1;
    while (start > 0 && places[start - 1])
        --start;
    while (end < length && places[end])
        ++end;
    setSelection(start, end - start);
}

namespace {

bool checksOnLeaving(const QWidget *box, bool readOnly, const QFocusEvent *e)
{
    // Closing a child window by its frame stores nothing and asks nothing: the
    // press on its close box hands the focus to the frame first, and the
    // closing then hides the box.
    const QWidget *to = QApplication::focusWidget();
    const bool toOwnFrame = to && to != box && to->isAncestorOf(box);
    return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason &&
           !readOnly && box->isEnabled() && box->isVisible() && !toOwnFrame &&
           box->window()->isVisible();
}

} // namespace

bool MaskedBox::checksOnLeaving(const QFocusEvent *e) const
{
    return pdks::checksOnLeaving(this, isReadOnly(), e);
}

TimeBox::TimeBox(QWidget *parent)
    : MaskedBox(QStringLiteral("99:99"), parent)
{
    setText(QStringLiteral("00:00"));
}

int TimeBox::minutes() const
{
    return boxMinutes(displayText());
}

void TimeBox::setMinutes(int m)
{
    setText(SAATECEVIR(m));
}

bool TimeBox::isBlank() const
{
    const QString shown = displayText();
    return std::none_of(shown.cbegin(), shown.cend(), [](QChar c) { return c.isDigit(); });
}

bool TimeBox::check()
{
    if (m_keepsBlank && isBlank())
        return true;
    TypedTime typed;
    const std::optional<Refusal<>> refused = SAATIFORMATLA(displayText(), &typed);
    if (!refused) {
        setText(typed.text);
        return true;
    }
    m_checking = true;
    showMessage(this, refused->message);
    m_checking = false;
    setFocus();
    return false;
}

void TimeBox::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    if (m_checking || !checksOnLeaving(e))
        return;
    check();
}

namespace {

const char *const FOCUS_LOOK = "pdksFocusLook";

// Paints a drop-down list that shows the focus look with a solid ground, as
// an edit box has: the style draws a list's ground as a button, shaded.
class SolidListGround : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *list = static_cast<QComboBox *>(watched);
        if (event->type() != QEvent::Paint || !list->property(FOCUS_LOOK).toBool() ||
            list->isEditable())
            return false;
        // The list's own painting first (frame, focus), then the ground over it.
        static_cast<QObject *>(list)->event(event);
        QStyleOptionComboBox opt;
        opt.initFrom(list);
        opt.editable = false;
        opt.frame = list->hasFrame();
        opt.currentText = list->currentText();
        opt.currentIcon = list->itemIcon(list->currentIndex());
        opt.iconSize = list->iconSize();
        opt.subControls = QStyle::SC_All;
        QStylePainter painter(list);
        painter.fillRect(list->rect().adjusted(1, 1, -1, -1), FOCUS_COLOUR);
        QStyleOption arrow;
        arrow.initFrom(list);
        arrow.rect = list->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                   QStyle::SC_ComboBoxArrow, list);
        painter.drawPrimitive(QStyle::PE_IndicatorArrowDown, arrow);
        painter.setPen(list->palette().color(QPalette::Text));
        painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
        return true;
    }
};

} // namespace

void showFocusLook(QWidget *field, bool focused)
{
    QPalette p = field->palette();
    p.setColor(QPalette::Base, focused ? FOCUS_COLOUR : QColor(Qt::white));
    field->setPalette(p);
    if (auto *list = qobject_cast<QComboBox *>(field)) {
        // The property is there once the painter is.
        if (!list->property(FOCUS_LOOK).isValid())
            list->installEventFilter(new SolidListGround(list));
        list->setProperty(FOCUS_LOOK, focused);
        list->update();
    }
}

namespace {

class EnterPressesButtons : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Seen where a key that nothing took has come up to its window.
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
            !static_cast<QWidget *>(watched)->isWindow())
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) || key->isAutoRepeat())
            return false;
        auto *window = static_cast<QWidget *>(watched);
        auto *button = qobject_cast<QPushButton *>(QApplication::focusWidget());
        if (!button || button == window || button->window() != window || !button->isEnabled() ||
            !button->isVisible())
            return false;
        for (QWidget *w = button; w; w = w->parentWidget())
            if (qobject_cast<QDialog *>(w))
                return false;
        // The window's own key handling first.
        key->ignore();
        static_cast<QObject *>(window)->event(key);
        if (!key->isAccepted()) {
            key->accept();
            button->click();
        }
        return true;
    }
};

} // namespace

void pressFocusedButtonsOnEnter()
{
    static QPointer<EnterPressesButtons> filter;
    if (filter || !qApp)
        return;
    filter = new EnterPressesButtons(qApp);
    qApp->installEventFilter(filter);
}

namespace {

// Nothing but a window manager keeps a box above the window it belongs to:
// without one, that window raised over the box (by another program) hides
// it while its loop holds the window's buttons. The box comes back on top
// whenever its window is exposed.
class KeepBoxAbove : public QObject
{
public:
    KeepBoxAbove(QWidget *box, QWidget *owner)
        : m_box(box)
    {
        if (owner && owner->window()->windowHandle()) {
            m_window = owner->window()->windowHandle();
            m_window->installEventFilter(this);
        }
    }
    ~KeepBoxAbove() override
    {
        if (m_window)
            m_window->removeEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Expose && m_box->isVisible())
            m_box->raise();
        return false;
    }

private:
    QWidget *m_box;
    QPointer<QWindow> m_window;
};

} // namespace

void showMessage(QWidget *parent, const UserMessage &m)
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (m.icon) {
    case UserMessage::Information:
        icon = QMessageBox::Information;
        break;
    case UserMessage::Warning:
        icon = QMessageBox::Warning;
        break;
    case UserMessage::Critical:
        icon = QMessageBox::Critical;
        break;
    case UserMessage::Question:
        icon = QMessageBox::Question;
        break;
    case UserMessage::None:
        break;
    }
    // A box with no title of its own carries the program's name, never the
    // executable's, which the toolkit would put there.
    const QString title = m.title.isEmpty() ? PROGRAM_TITLE : m.title;
    if (answerer()) {
        answerer()(m.text, title, QMessageBox::Ok);
        return;
    }
    QMessageBox box(icon, title, m.text, QMessageBox::Ok, parent);
    KeepBoxAbove above(&box, parent);
    box.exec();
}

void showUnknownError(QWidget *parent, const DbError &e, UserMessage::Icon icon)
{
    showMessage(parent, dbFailureMessage(e, unknownError(e.number(), icon)));
}

void showUnknownError(QWidget *parent, const std::exception &e, UserMessage::Icon icon)
{
    if (const auto *d = dynamic_cast<const DbError *>(&e))
        showUnknownError(parent, *d, icon);
    else
        showMessage(parent, unknownError(QString::fromLocal8Bit(e.what()), icon));
}

QMessageBox::StandardButton ask(QWidget *parent, const QString &text, const QString &title,
                                QMessageBox::StandardButtons buttons)
{
    const QString shownTitle = title.isEmpty() ? PROGRAM_TITLE : title;
    if (answerer())
        return answerer()(text, shownTitle, buttons);
    QMessageBox box(QMessageBox::NoIcon, shownTitle, text, buttons, parent);
    if (buttons & QMessageBox::Yes)
        box.setDefaultButton(QMessageBox::Yes);
    return QMessageBox::StandardButton(box.exec());
}

void setBoxAnswerer(BoxAnswerer a)
{
    answerer() = std::move(a);
}

namespace {

// Typing a whole date or time over a date or time box.
class WholeTyping : public QObject
{
public:
    explicit WholeTyping(QDateTimeEdit *box)
        : QObject(box)
        , m_box(box)
        , m_text(box->findChild<QLineEdit *>())
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
            if (watched == m_box)
                focusIn(static_cast<QFocusEvent *>(event)->reason());
            return false;
        case QEvent::MouseButtonPress: {
            ++m_moves;
            m_pressGaveFocus = m_focusByClick;
            m_focusByClick = false;
            const auto *press = static_cast<QMouseEvent *>(event);
            m_pressed = press->button() == Qt::LeftButton;
            m_pressedAt = press->position().toPoint();
            return false;
        }
        case QEvent::MouseButtonRelease: {
            // The click that gave the focus selects the whole text; a later
            // one the part under the cursor, so digits typed replace it (a
            // full part with the cursor before it would take none). A drag
            // keeps what it selected.
            const auto *release = static_cast<QMouseEvent *>(event);
            const bool click = m_pressed && release->button() == Qt::LeftButton &&
                               (release->position().toPoint() - m_pressedAt).manhattanLength() <
                                   QApplication::startDragDistance();
            const bool whole = m_pressGaveFocus;
            m_pressGaveFocus = false;
            m_pressed = false;
            m_run.begin();
            if (!click) {
                // A drag selects the first part it covers: the box takes
                // typed digits by whole parts only, and digits typed over a
                // piece of one would be shown but never taken.
                if (m_text && m_text->hasSelectedText()) {
                    const QString before = m_text->text().left(m_text->selectionStart());
                    const auto parts = before.count(QRegularExpression(QStringLiteral("\\D")));
                    m_box->setSelectedSection(m_box->sectionAt(int(parts)));
                }
                return false;
            }
            QTimer::singleShot(0, m_box, [box = m_box, whole] {
                if (whole)
                    box->selectAll();
                else
                    box->setSelectedSection(box->currentSection());
            });
            return false;
        }
        case QEvent::KeyPress:
            ++m_moves;
            return watched == m_box && typed(event);
        default:
            return false;
        }
    }

private:
    // How many digits the whole box holds ("dd.MM.yyyy": 8).
    int digitPlaces() const
    {
        static const QString letters = QStringLiteral("dMyHhmsz");
        int places = 0;
        for (QChar c : m_box->displayFormat())
            places += letters.contains(c) ? 1 : 0;
        return places;
    }

    // A whole value typed in one run after a click on a later part: the box
    // goes back to the value the run began on and takes the digits from its
    // first part, as after a click that selected everything.
    void typeWhole(const QString &digits)
    {
        m_box->setDateTime(m_runStart);
        m_box->setSelectedSection(m_box->sectionAt(0));
        for (QChar digit : digits) {
            QKeyEvent key = digitKey(digit);
            give(&key);
        }
        m_movedOn = false;
    }

    // Lets the box take a typed digit, marking it when the box drops it.
    void give(QEvent *key)
    {
        const QString before = m_text ? m_text->text() : QString();
        const QDateTimeEdit::Section section = m_box->currentSection();
        static_cast<QObject *>(m_box)->event(key);
        if (m_text && m_text->text() == before && m_box->currentSection() == section)
            m_box->setProperty(DIGIT_DROPPED, true);
    }

    void focusIn(Qt::FocusReason reason)
    {
        m_run.begin();
        // The click's press comes next and would undo a selection made now:
        // the click selects when it ends.
        if (reason == Qt::MouseFocusReason) {
            m_focusByClick = true;
            QTimer::singleShot(0, this, [this] { m_focusByClick = false; });
            return;
        }
        // After the box's own focus handling, which selects a part.
        const quint64 moves = m_moves;
        QTimer::singleShot(0, m_box, [this, moves] {
            if (moves == m_moves && m_box->hasFocus())
                m_box->selectAll();
        });
    }

    bool wholeTextSelected() const
    {
        return m_text && m_text->hasSelectedText() &&
               m_text->selectedText().size() >= m_text->text().size();
    }

    // A key typed: true when it was taken here.
    bool typed(QEvent *event)
    {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (typesSeparator(key) && m_movedOn) {
            m_movedOn = false;
            return true;
        }
        m_movedOn = false;
        if (!typesDigit(key)) {
            m_run.other(typesSeparator(key));
            return false;
        }
        if (m_run.first()) {
            m_run.beginsAt(wholeTextSelected() || m_box->currentSection() == m_box->sectionAt(0));
            m_runStart = m_box->dateTime();
        }
        // Digits over the whole text fill it from its first part.
        if (wholeTextSelected())
            m_box->setSelectedSection(m_box->sectionAt(0));
        // Let the box take the digit, then see whether it moved on by itself.
        const QDateTimeEdit::Section before = m_box->currentSection();
        give(event);
        m_movedOn = m_box->currentSection() != before;
        if (const QString whole = m_run.took(key->text().at(0), digitPlaces()); !whole.isEmpty())
            typeWhole(whole);
        return true;
    }

    QDateTimeEdit *m_box;
    QLineEdit *m_text;
    bool m_movedOn = false;
    bool m_focusByClick = false;
    bool m_pressGaveFocus = false;
    bool m_pressed = false;
    QPoint m_pressedAt;
    // The digits typed since the last click or focus, and the value the box
    // showed when they began.
    DigitRun m_run;
    QDateTime m_runStart;
    // Counts the keys and clicks, so a selection queued for the focus is not
    // made after the user has gone on.
    quint64 m_moves = 0;
};

} // namespace

void typeWholeDates(QDateTimeEdit *box)
{
    box->setProperty(SELECTS_ON_CLICK, true);
    auto *filter = new WholeTyping(box);
    box->installEventFilter(filter);
    // Clicks land on the box's own text field.
    for (QLineEdit *field : box->findChildren<QLineEdit *>())
        field->installEventFilter(filter);
}

DatePicker::DatePicker(const QDate &date, QWidget *parent)
    : QDateEdit(date, parent)
{
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // The picker never holds a day of another age, whatever is typed.
    setDateRange(FIRST_PICKED_DAY, LAST_PICKED_DAY);
    typeWholeDates(this);
}

bool DatePicker::refused()
{
    // The text as shown, read as the picker reads it (a day or a month of one
    // digit), before the picker makes a date of it (clamped, or the old one);
    // a digit it dropped makes it another text than the one typed.
    const bool dropped = property(DIGIT_DROPPED).toBool() && text() == m_typedText;
    if (!dropped && inDateYears(QDate::fromString(text(), QStringLiteral("d.M.yyyy"))))
        return false;
    m_checking = true;
    // Before the message: the picker would make a date of the text when the
    // message box takes the focus.
    setDate(m_typing ? m_kept : date());
    endTyping();
    showMessage(this, invalidDateMessage());
    m_checking = false;
    return true;
}

bool DatePicker::check()
{
    if (!refused())
        return true;
    setFocus(Qt::OtherFocusReason);
    return false;
}

void DatePicker::keyPressEvent(QKeyEvent *e)
{
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && !check()) {
        e->accept();
        return;
    }
    // A text other than the typing left is a date set meanwhile (by the
    // window, with or without a signal, or from the calendar): the typing
    // begins anew on it.
    if (!enter && (!m_typing || text() != m_typedText)) {
        endTyping();
        m_kept = date();
        m_typing = true;
    }
    QDateEdit::keyPressEvent(e);
    m_typedText = text();
    if (enter)
        endTyping(); // a date taken
}

void DatePicker::endTyping()
{
    m_typing = false;
    setProperty(DIGIT_DROPPED, false);
}

void DatePicker::focusOutEvent(QFocusEvent *e)
{
    const bool checks = !m_checking && checksOnLeaving(this, isReadOnly(), e);
    const bool back = checks && refused();
    QDateEdit::focusOutEvent(e);
    if (checks)
        endTyping(); // a date taken, or the kept one
    if (back)
        setFocus(Qt::OtherFocusReason);
}

} // namespace pdks
