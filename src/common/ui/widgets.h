#pragma once

// Small shared controls: the amount key filter, the masked boxes (times, a
// terminal's clock, dates with their calendar), message boxes.

#include "common/timefmt.h"
#include "common/util.h"

#include <QColor>
#include <QDate>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QTime>
#include <QValidator>
#include <functional>
#include <optional>

class QCalendarWidget;
class QKeyEvent;
class QToolButton;

namespace pdks {

class DbError;

// Digits, one decimal separator, at most two decimals; any other key is refused.
class AmountValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};

// Digits and at most two decimals, a point between them; a comma typed is the
// decimal point, as in the money boxes.
class PercentValidator : public QRegularExpressionValidator
{
public:
    explicit PercentValidator(QObject *parent = nullptr);
    State validate(QString &input, int &pos) const override;
};

// The digits typed in one run since a click or the focus, while they may
// still be a whole value: a key other than a digit or a separator ends it.
class DigitRun
{
public:
    void begin();
    void other(bool separator);
    // Before the box takes a digit: whether it is the run's first, and then
    // whether the box takes it at its first place.
    bool first() const { return m_open && m_digits.isEmpty(); }
    void beginsAt(bool firstPlace) { m_fromStart = firstPlace; }
    // After the box took a digit: the run's digits once they fill `places`,
    // when they began past the first place (the box is then typed again
    // from there); else empty. A full run ends.
    QString took(QChar digit, int places);

private:
    QString m_digits;
    bool m_open = false;
    bool m_fromStart = false;
};

// A key that belongs to the box typed into, never to its window's keys: one the
// box itself uses with whatever is held with it. A character (with Shift, or
// AltGr), Backspace, Tab and Backtab, a modifier pressed alone, and the
// platform's editing keys: cut, copy and paste (isClipboardKey), undo, redo,
// select all, word moves and deletes, Shift with the arrows, Home and End.
// Any other key with Ctrl, Alt or Meta is its window's, as the key alone is.
bool isTypingKey(const QKeyEvent *e);
// The platform's cut, copy and paste keys, those without Ctrl too: Shift+Delete
// and Shift+Insert.
bool isClipboardKey(const QKeyEvent *e);
// Whether a key belongs to the control it is pressed in rather than to its
// window: a typing key in a box that takes text; in any other control (a list)
// the same but the clipboard keys, which act there as their key alone does.
bool isControlsKey(const QObject *control, const QKeyEvent *e);

// Selects the box's whole text once the toolkit has finished its own focus
// handling, if the box still has the focus then: the clerk may have gone on.
void selectAllWhileFocused(QWidget *box);

// Set on a box that makes its own selection when a click gives it the focus
// (every masked box): a focus look must not select its text on such a
// focus, or a drag would run from its start.
inline const char *const SELECTS_ON_CLICK = "pdksSelectsOnClick";
// Whether a focus look or a window selects a box's whole text on a focus that
// came for this reason: not on a click's, in a box that selects on its clicks.
bool selectsOnFocus(const QWidget *box, Qt::FocusReason reason);

// A text box, usually masked, that typing always reaches: keys typed after any
// click or focus change replace what is selected instead of landing past the
// mask's end, where they are dropped. Every masked box is one of these, the
// date pickers too; what is typed is what the box shows.
// - Getting the focus, by key (Tab, Enter, a window's own move) or by a
//   click anywhere in it, selects the whole text: a whole value typed then
//   replaces the old one.
// - A click into the box that already has the focus selects the part
//   clicked (the run of places between two separators: a day, a month, an
//   hour), so digits typed replace it and carry on into the next part. A
//   click past the typed text, on a part with nothing typed, puts the caret
//   on the first empty place, or selects the whole text of a full box.
// - As many digits as a box of digits holds, typed in one run after any
//   click or the focus, are the whole value, whatever part was clicked.
// - A separator typed moves on to the next part and selects it, unless the
//   caret has just moved past that separator by itself.
// - A press and a release on different caret places are a drag, however
//   short: the box keeps the places between them selected, separators
//   included, and digits typed replace just those.
class MaskedBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit MaskedBox(const QString &mask = QString(), QWidget *parent = nullptr);
    // Reads what was typed, in a box that checks its text on leaving: false
    // after a refusal (message shown). Any other box holds what it shows.
    virtual bool check() { return true; }
    // Whether the typing ends before a key of its window acts
    // (endTypingBeforeWindowKeys): in a box that checks its text on leaving,
    // unless its window reads the box itself.
    virtual bool endsTypingBeforeWindowKeys() const { return false; }
    // A key that goes on with the typing: a typing key (isTypingKey), one that
    // edits or moves in the box, Enter (the box or its window reads it), or
    // Escape (it leaves the window without reading it). Any other key ends the
    // typing before it acts.
    virtual bool keepsTyping(const QKeyEvent *e) const;

protected:
    void focusInEvent(QFocusEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    // Selects the whole text, as the focus does, for a whole value typed anew.
    void startOver();
    // Selects the part holding text position `at`, as a second click does;
    // the whole text when no part holds it.
    void selectPart(int at);
    // Refuses what was typed: shows the message and takes the focus back. The
    // focus the message box takes meanwhile is no leaving (refusing()).
    void refuse(const UserMessage &message);
    bool refusing() const { return m_refusing; }
    // Whether a box that checks its text on leaving checks on this focus-out:
    // not when the focus goes to another window (a message box) or a popup,
    // nor when the box is read-only or switched off, nor when its window is
    // closed or going away (the box hidden with it), nor when a press on the
    // window's own frame (its title bar, its close box) takes the focus.
    bool checksOnLeaving(const QFocusEvent *e) const;

private:
    // Pastes what the clipboard holds; a paste the mask takes nothing of
    // leaves the box as it was, never emptied.
    void paste(QKeyEvent *e);
    void selectClicked(QPoint at);
    void selectPartOf(const QList<bool> &places, int at);
    // The places between the press and the pointer, once they differ.
    bool selectDragged(QPoint to);
    // A separator of the mask typed: it stands for the caret's own move past
    // it when the digit before filled a part; else it moves on to the next
    // part and selects it, as a date box's parts are reached. False for a
    // character the mask does not separate with.
    bool typedSeparator(QChar separator, bool movedOn);

    DigitRun m_run;
    // How many digits fill the box; 0 when its mask takes other characters.
    int m_digitPlaces = 0;
    QPoint m_pressedAt;
    bool m_pressed = false;
    // The focus came by a click, whose press is still to come; that press
    // gave the focus.
    bool m_focusByClick = false;
    bool m_pressGaveFocus = false;
    // Counts the keys and clicks, so a selection queued for a click is not
    // made after the user has gone on.
    quint64 m_moves = 0;
    // The last digit filled a part and the caret went on by itself.
    bool m_movedOn = false;
    bool m_refusing = false;
};

// A masked "HH:MM" box that runs SAATIFORMATLA when it loses the focus (as
// checksOnLeaving says): a rejected time shows its message and takes the
// focus back.
class TimeBox : public MaskedBox
{
    Q_OBJECT
public:
    explicit TimeBox(QWidget *parent = nullptr);
    int minutes() const;
    void setMinutes(int minutes);
    // Runs the check now; false after a rejection (message shown).
    bool check() override;
    bool endsTypingBeforeWindowKeys() const override { return !m_readByWindow; }
    // Its window checks the box before acting on its keys, with a message of
    // its own (a punch's time).
    void readByWindow() { m_readByWindow = true; }
    // No digit typed.
    bool isBlank() const;
    // A box left blank stays blank instead of becoming "00:00", for a time
    // that must be typed (a punch).
    void keepBlank() { m_keepsBlank = true; }

protected:
    void focusOutEvent(QFocusEvent *e) override;

private:
    bool m_keepsBlank = false;
    bool m_readByWindow = false;
};

// A masked box whose text is read whole when the typing ends: Enter, the
// focus leaving as checksOnLeaving says, or any key that is not the typing's
// (keepsTyping), whether its window acts on it or not: a function key, Insert,
// Page Down (endTypingBeforeWindowKeys). A text that reads is taken and shown
// as the box writes it; any other is refused with its message, and the box
// shows again what it last took and keeps the focus. Between the two, what
// is typed stays as typed.
class TakingBox : public MaskedBox
{
    Q_OBJECT
public:
    // Reads the typing now; false after a refusal (message shown), or when
    // the box went away with what its taking set off.
    bool check() override;
    bool endsTypingBeforeWindowKeys() const override { return true; }

protected:
    using MaskedBox::MaskedBox;
    // Takes the text shown (and shows it as taken): nothing, or the refusal.
    virtual std::optional<UserMessage> take(const QString &shown) = 0;
    // The text of the value last taken.
    virtual QString takenText() const = 0;
    void keyPressEvent(QKeyEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
};

// The "HH:MM:SS" box of a terminal's clock, read by readClockTime.
class ClockBox : public TakingBox
{
    Q_OBJECT
public:
    explicit ClockBox(const QTime &time, QWidget *parent = nullptr);
    QTime time() const { return m_time; }
    void setTime(const QTime &time);

protected:
    std::optional<UserMessage> take(const QString &shown) override;
    QString takenText() const override;

private:
    QTime m_time;
};

// The windows' date picker: a masked "dd.MM.yyyy" box typed as every masked
// box is, read by typedDate when the typing ends, with a button beside the
// text that drops a calendar down (also F4, Alt+Down). A day of the years
// 1900 to 2099 that exists is taken exactly as typed; any other text is
// refused with the date boxes' message. Up and Down step the part under the
// caret of a date that reads, as far as its bounds. A window may keep some of
// these keys for itself: the daily view's F4 goes to the next day (given with
// leaveKeyToWindow), and the edit windows' Up and Down move between fields.
// The calendar closes when the picker is hidden.
inline const QDate FIRST_PICKED_DAY{FIRST_DATE_YEAR, 1, 1};
inline const QDate LAST_PICKED_DAY{LAST_DATE_YEAR, 12, 31};
class CalendarDropDown;
class DatePicker : public TakingBox
{
    Q_OBJECT
public:
    explicit DatePicker(const QDate &date, QWidget *parent = nullptr);
    explicit DatePicker(QWidget *parent = nullptr)
        : DatePicker(QDate(2000, 1, 1), parent)
    {
    }
    // The date last taken.
    QDate date() const { return m_date; }
    // Shows and takes a day of the picker's years (another is ignored), ending
    // any typing; dateChanged when it is another day.
    void setDate(const QDate &date);
    // Drops the calendar down on the day typed, or else the day taken.
    void showCalendar();
    // The calendar while it is down; null otherwise.
    QCalendarWidget *calendar() const;
    // A key of the calendar's (F4, Alt+Down, Alt+Up) that the window acts on
    // instead; as every key of the window, it ends the typing first.
    void leaveKeyToWindow(int key) { m_windowKeys.append(key); }
    // A key that drops the calendar down.
    static bool opensCalendar(const QKeyEvent *e);
    // A key that drops this picker's calendar down: one of opensCalendar's
    // that its window has not kept.
    bool calendarKey(const QKeyEvent *e) const;
    bool keepsTyping(const QKeyEvent *e) const override;

signals:
    // A day taken: typed, picked from the calendar, stepped or set.
    void dateChanged(QDate date);

protected:
    std::optional<UserMessage> take(const QString &shown) override;
    QString takenText() const override;
    void keyPressEvent(QKeyEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void step(int by);
    void picked(const QDate &date);

    QToolButton *m_button;
    QPointer<CalendarDropDown> m_dropDown;
    QDate m_date;
    QList<int> m_windowKeys;
};

// Takes what was typed into a box that reads its text when the typing ends,
// before its window acts on what the box holds (the "Evet" of a question):
// false after a refusal. Any other box holds what it shows.
bool takeTyping(QWidget *box);

// Every key that a box checking its text does not keep (keepsTyping, in a
// box that endsTypingBeforeWindowKeys) ends the typing before any window acts
// on it: the text is taken, or refused and the key dropped. A click that would
// take the focus from such a box, or hide it with its tab, is checked the same
// way: a refusal drops the click, so no button is left pressed and no tab
// changes. Installed once on the application.
void endTypingBeforeWindowKeys();

// The look of a field that has the focus: a light-yellow ground, solid in a
// drop-down list as in an edit box.
inline const QColor FOCUS_COLOUR{255, 255, 192};
void showFocusLook(QWidget *field, bool focused);

// Enter on a focused push button presses it, in every window of the program,
// unless a handler of the button or its window takes the key first. Dialogs
// keep their own rule (their default button). Installed once on the
// application.
void pressFocusedButtonsOnEnter();

// Shows a message box for a user message (text, title, icon).
void showMessage(QWidget *parent, const UserMessage &m);
// Shows the unknown-error message of a database error.
void showUnknownError(QWidget *parent, const DbError &e,
                      UserMessage::Icon icon = UserMessage::Critical);
// The same for any failure: a database error as above, any other with its text.
void showUnknownError(QWidget *parent, const std::exception &e,
                      UserMessage::Icon icon = UserMessage::Critical);
// The program's one question box: no icon, "Yes" as the default button.
QMessageBox::StandardButton ask(QWidget *parent, const QString &text, const QString &title,
                                QMessageBox::StandardButtons buttons = QMessageBox::Yes |
                                                                       QMessageBox::No);

// Every box of showMessage and ask goes through an answerer when one is set
// (the tests' queued answers): it gets the box's text and title and returns the
// button pressed; no box is shown. An empty answerer shows boxes again.
using BoxAnswerer = std::function<QMessageBox::StandardButton(
    const QString &text, const QString &title, QMessageBox::StandardButtons buttons)>;
void setBoxAnswerer(BoxAnswerer answerer);

} // namespace pdks
