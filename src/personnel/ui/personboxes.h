#pragma once

// The masked boxes of the personnel window.

#include "common/ui/widgets.h"

namespace pdks {

// A "dd.MM.yyyy" box; leaving it with a date that does not exist shows
// "Geçerli bir tarih giriniz." and takes the focus back. The untouched box
// reads "  .  .    ".
class DateBox : public MaskedBox
{
    Q_OBJECT
public:
    explicit DateBox(QWidget *parent = nullptr);
    void clearDate();
    bool check() override;
    bool endsTypingBeforeWindowKeys() const override { return true; }

protected:
    void focusOutEvent(QFocusEvent *e) override;
};

// A box of 12 digit positions for card and registration numbers; on leaving
// it the number is written zero-padded ("000000000123"), a box of blanks stays.
class NumberBox : public MaskedBox
{
    Q_OBJECT
public:
    explicit NumberBox(QWidget *parent = nullptr);
    qint64 number() const;
    void setNumber(qint64 n);
    void clearNumber();

protected:
    void focusOutEvent(QFocusEvent *e) override;
};

// A "(###)-###-##-##" telephone box; it stores what it shows, blanks included.
class PhoneBox : public MaskedBox
{
    Q_OBJECT
public:
    explicit PhoneBox(QWidget *parent = nullptr);
    void setPhone(const QString &stored); // a Null or empty value shows the empty mask
};

// The salary: a right-aligned box with the amount key filter (installAmountFilter).
class SalaryBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit SalaryBox(QWidget *parent = nullptr);
};

} // namespace pdks
