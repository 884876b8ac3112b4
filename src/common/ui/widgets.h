#pragma once

// Small shared controls: the amount key filter, the "HH:MM" box, message boxes.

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

// A text box, usually masked, that selects its whole text whenever it gets the
// focus, by mouse or by key: typing then replaces the text instead of landing
// past the mask's end, where it is dropped. Every masked box is one of these.
class MaskedBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit MaskedBox(const QString &mask = QString(), QWidget *parent = nullptr);

protected:
    void focusInEvent(QFocusEvent *e) override;
    // Whether a box that checks its text on leaving checks on this focus-out:
    // not when the focus goes to another window (a message box) or a popup,
    // nor when the box is read-only or switched off, nor when its window is
    // closed or going away.
    bool checksOnLeaving(const QFocusEvent *e) const;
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

protected:
    void focusOutEvent(QFocusEvent *e) override;

private:
    bool m_checking = false;
};

// Lets a date or time box take a whole date or time typed over it
// ("31.12.2025", "08:30:00"). A click selects the part clicked, so digits
// replace it. A part filled by its last digit moves on by itself; the
// separator typed next stands for that move instead of skipping the
// following part, whose digits would then be lost.
void typeWholeDates(QDateTimeEdit *box);

// The windows' date picker: "dd.MM.yyyy", taking whole dates as above.
class DatePicker : public QDateEdit
{
    Q_OBJECT
public:
    explicit DatePicker(const QDate &date, QWidget *parent = nullptr);
    explicit DatePicker(QWidget *parent = nullptr)
        : DatePicker(QDate(2000, 1, 1), parent)
    {
    }
};

// The look of a field that has the focus: a light-yellow ground. A drop-down
// list paints its ground with the button colour, so that is set as well.
inline const QColor FOCUS_COLOUR{255, 255, 192};
void showFocusLook(QWidget *field, bool focused);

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
