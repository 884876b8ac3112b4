#pragma once

// Small shared controls: the amount key filter, the "HH:MM" box, message boxes.

#include "common/util.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QValidator>

namespace pdks {

// Digits, one decimal separator, at most two decimals; any other key is refused.
class AmountValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};

// A masked "HH:MM" box that runs SAATIFORMATLA when it loses the focus: a
// rejected time shows its message and takes the focus back.
class TimeBox : public QLineEdit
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

// Shows a message box for a user message (text, title, icon).
void showMessage(QWidget *parent, const UserMessage &m);
QMessageBox::StandardButton ask(QWidget *parent, const QString &text, const QString &title,
                                QMessageBox::StandardButtons buttons = QMessageBox::Yes |
                                                                       QMessageBox::No);

} // namespace pdks
