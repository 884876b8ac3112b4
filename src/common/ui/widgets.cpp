#include "common/ui/widgets.h"

#include "common/dbmessages.h"
#include "common/programname.h"

#include "common/timefmt.h"
#include "platform/database.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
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

PercentValidator::PercentValidator(QObject *parent)
    : QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*(\\.\\d{0,2})?")), parent)
{
}

QValidator::State PercentValidator::validate(QString &input, int &pos) const
{
    input.replace(QLatin1Char(','), QLatin1Char('.'));
    return QRegularExpressionValidator::validate(input, pos);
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

// The character a masked box shows in a place nothing was typed into.
QChar blankOf(const QString &mask)
{
    const qsizetype at = mask.lastIndexOf(QLatin1Char(';'));
    return at >= 0 && at + 1 < mask.size() && (at == 0 || mask.at(at - 1) != QLatin1Char('\\'))
               ? mask.at(at + 1)
               : QLatin1Char(' ');
}

// The part of a masked box (its first place and the place after its last)
// holding text position `at`: a separator stands for the part after it, else
// the one before. Empty when no part holds it.
std::pair<int, int> partAt(const QList<bool> &places, int at)
{
    const int length = int(places.size());
    int place = at;
    if (place >= 0 && place < length && !places[place])
        place = place + 1 < length && places[place + 1] ? place + 1 : place - 1;
    if (place < 0 || place >= length || !places[place])
        return {0, 0};
    int start = place, end = place + 1;
    while (start > 0 && places[start - 1])
        --start;
    while (end < length && places[end])
        ++end;
    return {start, end};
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
    m_movedOn = false;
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
        if (moves == m_moves && hasFocus())
            selectAll();
    });
}

void MaskedBox::mousePressEvent(QMouseEvent *e)
{
    ++m_moves;
    m_movedOn = false;
    m_pressed = e->button() == Qt::LeftButton;
    m_pressGaveFocus = m_focusByClick;
    m_focusByClick = false;
    m_pressedAt = e->position().toPoint();
    QLineEdit::mousePressEvent(e);
}

void MaskedBox::mouseMoveEvent(QMouseEvent *e)
{
    QLineEdit::mouseMoveEvent(e);
    if (m_pressed && (e->buttons() & Qt::LeftButton))
        selectDragged(e->position().toPoint());
}

bool MaskedBox::selectDragged(QPoint to)
{
    // A mask keeps the caret off its separators, so the toolkit would stretch
    // a drag that begins or ends at one over the digit beyond it.
    const int from = cursorPositionAt(m_pressedAt);
    const int at = cursorPositionAt(to);
    if (from == at)
        return false;
    setSelection(from, at - from);
    return true;
}

void MaskedBox::mouseReleaseEvent(QMouseEvent *e)
{
    QLineEdit::mouseReleaseEvent(e);
    const bool left = m_pressed && e->button() == Qt::LeftButton;
    const bool whole = m_pressGaveFocus;
    m_pressed = false;
    m_pressGaveFocus = false;
    m_run.begin();
    // A press and a release on different places are a drag, however short.
    if (!left || selectDragged(e->position().toPoint()))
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
    const bool movedOn = m_movedOn;
    m_movedOn = false;
    if (typesSeparator(e) && typedSeparator(e->text().at(0), movedOn)) {
        m_run.other(true);
        e->accept();
        return;
    }
    if (e->matches(QKeySequence::Paste)) {
        m_run.other(false);
        paste(e);
        return;
    }
    if (!m_digitPlaces || !typesDigit(e)) {
        m_run.other(typesSeparator(e));
        QLineEdit::keyPressEvent(e);
        return;
    }
    const int at = hasSelectedText() ? selectionStart() : cursorPosition();
    if (m_run.first())
        m_run.beginsAt(at == 0);
    QLineEdit::keyPressEvent(e);
    // The digit filled a part and the caret went on past its separator.
    m_movedOn = cursorPosition() > at + 1;
    // A whole value typed after a click on a later part: it fills the box
    // from its first place, as after a click that selected everything.
    const QString whole = m_run.took(e->text().at(0), m_digitPlaces);
    if (whole.isEmpty())
        return;
    m_movedOn = false;
    selectAll();
    for (QChar digit : whole) {
        QKeyEvent key = digitKey(digit);
        QLineEdit::keyPressEvent(&key);
    }
}

void MaskedBox::paste(QKeyEvent *e)
{
    const QString before = text();
    const QString shown = displayText();
    const int start = selectionStart();
    const int length = int(selectedText().size());
    const int caret = cursorPosition();
    QLineEdit::keyPressEvent(e);
    // The selection blanked and nothing put in its place: the mask took no
    // character of what was pasted, and the box stays as it was.
    const QList<bool> places = typedPlaces(inputMask());
    if (places.size() != shown.size())
        return;
    QString cleared = shown;
    for (int i = std::max(start, 0); i < start + length && i < int(cleared.size()); ++i)
        if (places[i])
            cleared[i] = blankOf(inputMask());
    if (displayText() != cleared)
        return;
    setText(before);
    if (length > 0)
        setSelection(start, length);
    else
        setCursorPosition(caret);
}

bool MaskedBox::typedSeparator(QChar separator, bool movedOn)
{
    const QList<bool> places = typedPlaces(inputMask());
    const QString shown = displayText();
    const int length = int(shown.size());
    if (places.size() != length)
        return false;
    bool ours = false;
    for (int i = 0; i < length; ++i)
        ours = ours || (!places[i] && shown.at(i) == separator);
    if (!ours)
        return false;
    // It stands for the move the caret made by itself.
    if (movedOn)
        return true;
    // Else on to the part after the one the caret is in (or ends), selected,
    // so the digits typed next replace it.
    const int at = hasSelectedText() ? selectionStart() : cursorPosition();
    const int in = at < length && places[at] ? at : std::max(at - 1, 0);
    const int after = partAt(places, in).second;
    for (int i = after; i < length; ++i) {
        if (places[i]) {
            selectPartOf(places, i);
            break;
        }
    }
    return true;
}

void MaskedBox::startOver()
{
    ++m_moves;
    m_movedOn = false;
    m_run.begin();
    selectAll();
}

void MaskedBox::selectPart(int at)
{
    ++m_moves;
    m_movedOn = false;
    m_run.begin();
    selectPartOf(typedPlaces(inputMask()), at);
}

void MaskedBox::refuse(const UserMessage &message)
{
    // The window may close while the message is up, the box with it.
    const QPointer<MaskedBox> alive(this);
    m_refusing = true;
    showMessage(this, message);
    if (!alive)
        return;
    m_refusing = false;
    setFocus(Qt::OtherFocusReason);
}

void MaskedBox::selectPartOf(const QList<bool> &places, int at)
{
    const auto [start, end] = partAt(places, at);
    if (start == end)
        selectAll();
    else
        setSelection(start, end - start);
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
    const auto [start, end] = partAt(places, under);
    const bool partTyped = std::any_of(shown.cbegin() + start, shown.cbegin() + end,
                                       [blank](QChar c) { return c != blank; });
    // Past the typed text, on no part or one with nothing typed: typing goes on.
    if (under > lastTyped && !partTyped) {
        if (firstEmpty < 0)
            selectAll();
        else
            setCursorPosition(firstEmpty);
        return;
    }
    selectPartOf(places, under);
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
    refuse(refused->message);
    return false;
}

void TimeBox::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    if (refusing() || !checksOnLeaving(e))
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

// One filter of its kind on the application, however often asked.
template <class Filter> void installOnApplication()
{
    static QPointer<Filter> filter;
    if (filter || !qApp)
        return;
    filter = new Filter(qApp);
    qApp->installEventFilter(filter);
}

void pressFocusedButtonsOnEnter()
{
    installOnApplication<EnterPressesButtons>();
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

bool TakingBox::check()
{
    const QString shown = displayText();
    if (shown == takenText())
        return true;
    // Taking tells the window, which may close with the box.
    const QPointer<TakingBox> alive(this);
    const std::optional<UserMessage> refused = take(shown);
    if (!alive)
        return false;
    if (!refused) {
        if (hasFocus())
            startOver();
        return true;
    }
    refuse(*refused);
    if (!alive)
        return false;
    setText(takenText());
    startOver();
    return false;
}

void TakingBox::keyPressEvent(QKeyEvent *e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !check()) {
        e->accept();
        return;
    }
    MaskedBox::keyPressEvent(e);
}

void TakingBox::focusOutEvent(QFocusEvent *e)
{
    MaskedBox::focusOutEvent(e);
    if (!refusing() && checksOnLeaving(e))
        check();
}

bool isClipboardKey(const QKeyEvent *e)
{
    return e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut) ||
           e->matches(QKeySequence::Copy);
}

namespace {

// The platform's editing keys a text box acts on itself.
bool isEditingKey(const QKeyEvent *e)
{
    static const QKeySequence::StandardKey editing[] = {
        QKeySequence::Undo,
        QKeySequence::Redo,
        QKeySequence::SelectAll,
        QKeySequence::Deselect,
        QKeySequence::MoveToNextWord,
        QKeySequence::MoveToPreviousWord,
        QKeySequence::SelectNextWord,
        QKeySequence::SelectPreviousWord,
        QKeySequence::MoveToStartOfLine,
        QKeySequence::MoveToEndOfLine,
        QKeySequence::MoveToStartOfBlock,
        QKeySequence::MoveToEndOfBlock,
        QKeySequence::MoveToStartOfDocument,
        QKeySequence::MoveToEndOfDocument,
        QKeySequence::SelectStartOfLine,
        QKeySequence::SelectEndOfLine,
        QKeySequence::SelectStartOfBlock,
        QKeySequence::SelectEndOfBlock,
        QKeySequence::SelectStartOfDocument,
        QKeySequence::SelectEndOfDocument,
        QKeySequence::SelectNextChar,
        QKeySequence::SelectPreviousChar,
        QKeySequence::DeleteStartOfWord,
        QKeySequence::DeleteEndOfWord,
        QKeySequence::DeleteEndOfLine,
        QKeySequence::DeleteCompleteLine,
    };
    if (isClipboardKey(e))
        return true;
    // A key alone is what it always was (Home, End), whatever it stands for.
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if (!mods)
        return false;
    const int key = e->key();
    if (mods == Qt::ShiftModifier &&
        (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down ||
         key == Qt::Key_Home || key == Qt::Key_End))
        return true;
    return std::any_of(std::begin(editing), std::end(editing),
                       [e](QKeySequence::StandardKey k) { return e->matches(k); });
}

// A key that types a printable character: alone, with Shift, or with AltGr
// (reported as Ctrl and Alt together on some platforms).
bool typesCharacter(const QKeyEvent *e)
{
    const QString text = e->text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return false;
    const Qt::KeyboardModifiers commands =
        e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return !commands || commands == (Qt::ControlModifier | Qt::AltModifier);
}

} // namespace

bool isTypingKey(const QKeyEvent *e)
{
    const int key = e->key();
    if (key == Qt::Key_Backspace || key == Qt::Key_Tab || key == Qt::Key_Backtab ||
        key == Qt::Key_unknown || (key >= Qt::Key_Shift && key <= Qt::Key_ScrollLock) ||
        key == Qt::Key_AltGr || key == Qt::Key_Super_L || key == Qt::Key_Super_R)
        return true;
    return isEditingKey(e) || typesCharacter(e);
}

bool isControlsKey(const QObject *control, const QKeyEvent *e)
{
    // A drop-down list opens and closes with Alt and the arrows, its editable
    // text included.
    const bool list = qobject_cast<const QComboBox *>(control) ||
                      (control && qobject_cast<const QComboBox *>(control->parent()));
    if (list && (e->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier &&
        (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down))
        return true;
    const bool takesText =
        qobject_cast<const QLineEdit *>(control) || qobject_cast<const QPlainTextEdit *>(control) ||
        qobject_cast<const QTextEdit *>(control) || qobject_cast<const QAbstractSpinBox *>(control);
    return isTypingKey(e) && (takesText || !isClipboardKey(e));
}

void selectAllWhileFocused(QWidget *box)
{
    QTimer::singleShot(0, box, [box] {
        if (!box->hasFocus())
            return;
        if (auto *line = qobject_cast<QLineEdit *>(box))
            line->selectAll();
        else if (auto *plain = qobject_cast<QPlainTextEdit *>(box))
            plain->selectAll();
        else if (auto *text = qobject_cast<QTextEdit *>(box))
            text->selectAll();
        else if (auto *list = qobject_cast<QComboBox *>(box); list && list->lineEdit())
            list->lineEdit()->selectAll();
    });
}

bool MaskedBox::keepsTyping(const QKeyEvent *e) const
{
    switch (e->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    default:
        return isTypingKey(e);
    }
}

bool takeTyping(QWidget *box)
{
    auto *taking = qobject_cast<TakingBox *>(box);
    return !taking || taking->check();
}

namespace {

// The widget a press on `pressed` gives the focus to, found as the toolkit
// finds it: the first one up from it that takes the focus on a click, short of
// its window and of a widget that has the focus already. Null when none.
QWidget *focusTakenBy(QWidget *pressed)
{
    for (QWidget *w = pressed; w; w = w->parentWidget()) {
        QWidget *f = w->focusProxy() ? w->focusProxy() : w;
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) &&
            (f->focusPolicy() & Qt::ClickFocus))
            return f;
        if (w->isWindow() || f->hasFocus())
            return nullptr;
    }
    return nullptr;
}

bool checksNow(MaskedBox *box)
{
    return box->isVisible() && box->isEnabled() && !box->isReadOnly();
}

// Sees a key before the box it is typed into and before any window's filter
// on that box, so that no window acts on what the box held before; and a
// press before the widget pressed, so that a click refused by the box does
// nothing.
class TypingEndsBeforeWindowKeys : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType())
            return refusesPress(static_cast<QWidget *>(watched), static_cast<QMouseEvent *>(event));
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *box = qobject_cast<MaskedBox *>(watched);
        if (!box || !box->hasFocus() || !box->endsTypingBeforeWindowKeys() ||
            box->keepsTyping(static_cast<QKeyEvent *>(event)))
            return false;
        // A refused text drops the key, and so does a box gone meanwhile.
        return !box->check();
    }

private:
    static bool refusesPress(QWidget *pressed, const QMouseEvent *e)
    {
        // A tab of its own hides the box before it can lose the focus: it
        // checks first.
        if (auto *bar = qobject_cast<QTabBar *>(pressed)) {
            auto *tabs = qobject_cast<QTabWidget *>(bar->parentWidget());
            const int tab = bar->tabAt(e->position().toPoint());
            if (!tabs || !tabs->currentWidget() || tab < 0 || tab == bar->currentIndex())
                return false;
            auto *box = qobject_cast<MaskedBox *>(tabs->currentWidget()->focusWidget());
            const QWidget *focus = bar->window()->focusWidget();
            if (!box || !focus || (focus != box && !focus->isAncestorOf(box)) || !checksNow(box))
                return false;
            return !box->check();
        }
        // The toolkit gives the focus before the press is delivered: a box
        // that kept it refused what was typed, and the press does nothing (a
        // button let down while the refusal's message was up stays pressed).
        // The window's own focus: it is not active again yet after the message.
        auto *box = qobject_cast<MaskedBox *>(pressed->window()->focusWidget());
        if (!box || !e->spontaneous())
            return false;
        QWidget *taker = focusTakenBy(pressed);
        return taker && taker != box && !box->isAncestorOf(taker) && !taker->isAncestorOf(box);
    }
};

} // namespace

void endTypingBeforeWindowKeys()
{
    installOnApplication<TypingEndsBeforeWindowKeys>();
}

ClockBox::ClockBox(const QTime &time, QWidget *parent)
    : TakingBox(QStringLiteral("99:99:99"), parent)
{
    setTime(time);
}

void ClockBox::setTime(const QTime &time)
{
    if (!time.isValid())
        return;
    m_time = QTime(time.hour(), time.minute(), time.second());
    setText(takenText());
}

QString ClockBox::takenText() const
{
    return m_time.toString(QStringLiteral("HH:mm:ss"));
}

std::optional<UserMessage> ClockBox::take(const QString &shown)
{
    QTime typed;
    if (const std::optional<Refusal<>> refused = readClockTime(shown, &typed))
        return refused->message;
    setTime(typed);
    return std::nullopt;
}

// The calendar a date picker drops down.
class CalendarDropDown : public QWidget
{
public:
    CalendarDropDown(QWidget *picker, QWidget *button)
        : QWidget(picker, Qt::Popup)
        , calendar(new QCalendarWidget(this))
        , m_button(button)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(calendar);
        calendar->setDateRange(FIRST_PICKED_DAY, LAST_PICKED_DAY);
    }

    QCalendarWidget *const calendar;

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        // A press on the picker's button closes the calendar and must not
        // reach the button, which would drop it down again.
        const QPoint at = m_button->mapFromGlobal(e->globalPosition().toPoint());
        if (m_button->rect().contains(at))
            setAttribute(Qt::WA_NoMouseReplay);
        QWidget::mousePressEvent(e);
    }

private:
    QWidget *m_button;
};

DatePicker::DatePicker(const QDate &date, QWidget *parent)
    : TakingBox(QStringLiteral("00.00.0000; "), parent)
    , m_button(new QToolButton(this))
{
    m_button->setArrowType(Qt::DownArrow);
    m_button->setAutoRaise(true);
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setCursor(Qt::ArrowCursor);
    const int button = style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
    setTextMargins(0, 0, button, 0);
    setMinimumWidth(minimumWidth() + button);
    connect(m_button, &QToolButton::clicked, this, [this] {
        // A box the clerk leaves with a refused text keeps the focus.
        setFocus(Qt::OtherFocusReason);
        if (hasFocus())
            showCalendar();
    });
    setDate(date);
}

void DatePicker::setDate(const QDate &date)
{
    if (!inDateYears(date))
        return;
    const bool other = date != m_date;
    m_date = date;
    setText(takenText());
    // Selected, as after a click: the text set leaves the caret past its end,
    // where typed digits are lost. A picker without the focus selects when it
    // gets it.
    if (hasFocus())
        startOver();
    if (other)
        emit dateChanged(date);
}

QString DatePicker::takenText() const
{
    return showDate(m_date);
}

std::optional<UserMessage> DatePicker::take(const QString &shown)
{
    const QDate typed = typedDate(shown);
    if (!typed.isValid())
        return invalidDateMessage();
    setDate(typed);
    return std::nullopt;
}

QCalendarWidget *DatePicker::calendar() const
{
    return m_dropDown ? m_dropDown->calendar : nullptr;
}

void DatePicker::showCalendar()
{
    if (m_dropDown || !isEnabled() || isReadOnly())
        return;
    auto *drop = new CalendarDropDown(this, m_button);
    const QDate typed = typedDate(displayText());
    drop->calendar->setSelectedDate(typed.isValid() ? typed : m_date);
    connect(drop->calendar, &QCalendarWidget::clicked, this, &DatePicker::picked);
    connect(drop->calendar, &QCalendarWidget::activated, this, &DatePicker::picked);
    // Below the picker, or above it where the screen ends there.
    const QSize size = drop->sizeHint();
    QPoint at = mapToGlobal(QPoint(0, height()));
    if (const QScreen *s = screen()) {
        const QRect free = s->availableGeometry();
        if (at.y() + size.height() > free.bottom())
            at.setY(mapToGlobal(QPoint(0, 0)).y() - size.height());
        at.setX(std::max(free.left(), std::min(at.x(), free.right() - size.width())));
    }
    drop->setGeometry(QRect(at, size));
    m_dropDown = drop;
    drop->show();
    drop->calendar->setFocus(Qt::PopupFocusReason);
}

void DatePicker::picked(const QDate &date)
{
    if (m_dropDown)
        m_dropDown->close();
    setDate(date);
    startOver();
}

void DatePicker::step(int by)
{
    const QDate typed = typedDate(displayText());
    if (!typed.isValid())
        return;
    // The part under the caret; the year when the caret ends the text.
    const QList<bool> places = typedPlaces(inputMask());
    const int caret = hasSelectedText() ? selectionStart() : cursorPosition();
    const int start = partAt(places, std::min(caret, int(places.size()) - 1)).first;
    const qsizetype part = displayText().left(start).count(QLatin1Char('.'));
    int year = typed.year(), month = typed.month(), day = typed.day();
    if (part == 0)
        day = qBound(1, day + by, typed.daysInMonth());
    else if (part == 1)
        month = qBound(1, month + by, 12);
    else
        year = qBound(FIRST_DATE_YEAR, year + by, LAST_DATE_YEAR);
    setDate(QDate(year, month, std::min(day, QDate(year, month, 1).daysInMonth())));
    selectPart(start);
}

bool DatePicker::opensCalendar(const QKeyEvent *e)
{
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    return (e->key() == Qt::Key_F4 && !mods) ||
           ((e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) && mods == Qt::AltModifier);
}

bool DatePicker::calendarKey(const QKeyEvent *e) const
{
    return opensCalendar(e) && !m_windowKeys.contains(e->key());
}

bool DatePicker::keepsTyping(const QKeyEvent *e) const
{
    return calendarKey(e) || (!opensCalendar(e) && TakingBox::keepsTyping(e));
}

void DatePicker::keyPressEvent(QKeyEvent *e)
{
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    const bool up = e->key() == Qt::Key_Up;
    const bool down = e->key() == Qt::Key_Down;
    if (opensCalendar(e)) {
        e->setAccepted(calendarKey(e)); // else the window's
        if (e->isAccepted())
            showCalendar();
        return;
    }
    if ((up || down) && !mods) {
        step(up ? 1 : -1);
        e->accept();
        return;
    }
    TakingBox::keyPressEvent(e);
}

void DatePicker::hideEvent(QHideEvent *e)
{
    // A calendar left down would hold the input with nothing to show it for.
    if (m_dropDown)
        m_dropDown->close();
    TakingBox::hideEvent(e);
}

void DatePicker::resizeEvent(QResizeEvent *e)
{
    TakingBox::resizeEvent(e);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int button = textMargins().right();
    m_button->setGeometry(width() - frame - button, frame, button, height() - 2 * frame);
}

} // namespace pdks
