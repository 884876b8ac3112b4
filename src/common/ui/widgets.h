#pragma once

// Small shared controls: the amount key filter, the "HH:MM" box, message boxes.

#include "common/timefmt.h"
#include "common/util.h"

#include <QColor>
#include <QDateEdit>
#include <QLineEdit>
#include <QMessageBox>
#include <QValidator>
#include <functional>

namespace pdks {

class DbError;

// Digits, one decimal separator, at most two decimals; any other key is refused.
class AmountValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};

// A text box, usually masked, that typing always reaches: keys typed after any
// click or focus change replace what is selected instead of landing past the
// mask's end, where they are dropped. Every masked box is one of these.
// - Getting the focus, by key (Tab, Enter, a window's own move) or by a
//   click anywhere in it, selects the whole text: a whole value typed then
//   replaces the old one.
// - A click into the box that already has the focus selects the part
//   clicked (the run of digits between two separators: a day, a month, an
//   hour), so digits typed replace it and carry on into the next part. A
//   click past the typed text puts the caret on the first empty place, or
//   selects the whole text of a full box.
// - As many digits as a box of digits holds, typed in one run after any
//   click or the focus, are the whole value, whatever part was clicked.
// - A drag keeps the text it selected.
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

// Set on a box that makes its own selection when a click gives it the focus
// (a masked box, a date or time box taking whole dates): a focus look must
// not select its text on such a focus, or a drag would run from its start.
inline const char *const SELECTS_ON_CLICK = "pdksSelectsOnClick";
// Whether a focus look or a window selects a box's whole text on a focus that
// came for this reason: not on a click's, in a box that selects on its clicks.
bool selectsOnFocus(const QWidget *box, Qt::FocusReason reason);

class MaskedBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit MaskedBox(const QString &mask = QString(), QWidget *parent = nullptr);

protected:
    void focusInEvent(QFocusEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    // Whether a box that checks its text on leaving checks on this focus-out:
    // not when the focus goes to another window (a message box) or a popup,
    // nor when the box is read-only or switched off, nor when its window is
    // closed or going away (the box hidden with it), nor when a press on the
    // window's own frame (its title bar, its close box) takes the focus.
    bool checksOnLeaving(const QFocusEvent *e) const;

private:
    void selectClicked(QPoint at);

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
    bool check();
    // No digit typed.
    bool isBlank() const;
    // A box left blank stays blank instead of becoming "00:00", for a time
    // that must be typed (a punch).
    void keepBlank() { m_keepsBlank = true; }

protected:
    void focusOutEvent(QFocusEvent *e) override;

private:
    bool m_checking = false;
    bool m_keepsBlank = false;
};

// Lets a date or time box take a whole date or time typed over it
// ("31.12.2025", "08:30:00"), as a masked box does. Getting the focus, by key
// or by a click anywhere in it, selects the whole text, and digits typed over
// the whole text fill it from its first part. A click into the box that
// already has the focus selects the part clicked, so digits replace it; as
// many digits as the whole box holds, typed in one run after any click, are
// the whole value all the same. A drag keeps what it selected. A part filled
// by its last digit moves on by itself; the separator typed next stands for
// that move instead of skipping the following part, whose digits would then
// be lost.
void typeWholeDates(QDateTimeEdit *box);

// The windows' date picker: "dd.MM.yyyy", taking whole dates as above, and
// only days of the years 1900 to 2099. When the typing ends (Enter, or the
// focus leaving as MaskedBox::checksOnLeaving says) a text that is not such
// a day, as the picker reads it (a one-digit day or month is one), is
// refused with the date boxes' message; the date it showed when that typing
// began comes back and the picker keeps the focus. Left to itself the picker
// would clamp a year out of range into it, losing the day and the month, or
// go back to the old date without a word.
inline const QDate FIRST_PICKED_DAY{FIRST_DATE_YEAR, 1, 1};
inline const QDate LAST_PICKED_DAY{LAST_DATE_YEAR, 12, 31};
class DatePicker : public QDateEdit
{
    Q_OBJECT
public:
    explicit DatePicker(const QDate &date, QWidget *parent = nullptr);
    explicit DatePicker(QWidget *parent = nullptr)
        : DatePicker(QDate(2000, 1, 1), parent)
    {
    }
    // Runs the check now; false after a refusal (message shown).
    bool check();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    // Shows the message and the date kept again when the text is refused.
    bool refused();
    void endTyping();

    // The date before the typing: a date the picker takes while digits are
    // typed (a day typed before its year) is not one anybody typed. A date
    // set otherwise (by the window, from the calendar) ends the typing.
    QDate m_kept;
    bool m_typing = false;
    QString m_typedText; // the text as the last key left it
    bool m_checking = false;
};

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
