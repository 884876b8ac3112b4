#pragma once

// The person search opened by F2: a name box and the persons of the main
// window's list filter. The chosen person becomes the current person; a
// caller may also name a number box that receives the person's registration
// or card number, and may take the person itself.

#include "personnel/personsearch.h"

#include <QDialog>
#include <QPointer>

#include <functional>

class QLineEdit;
class QListWidget;

namespace pdks {

class frmF2arama : public QDialog
{
    Q_OBJECT
public:
    // Which number of the chosen person a target box receives.
    enum class Number { SicilNo, KartNo };

    // The persons of the program-wide filter (see setFilterSource).
    explicit frmF2arama(QWidget *parent = nullptr);
    frmF2arama(PersonFilter filter, QWidget *parent);

    // The target box (F2HEDEFALANI): it receives the chosen person's number,
    // zero-padded to at least `digits` digits.
    void setTarget(QLineEdit *box, Number which, int digits);
    // Called with the chosen person, after it has become the current person.
    void setOnChosen(std::function<void(const ChosenPerson &)> onChosen);
    std::optional<ChosenPerson> chosen() const { return m_chosen; }

    // Program-wide: how a chosen person becomes the current person. The main
    // window selects it in its person selector and answers false when the
    // selector does not list it (the search then stays open). Without one the
    // person is made current directly.
    static void setSelector(std::function<bool(const ChosenPerson &)> selector);
    // Program-wide: the main window's list filter, read at each opening.
    static void setFilterSource(std::function<PersonFilter()> source);

    // Opens the search modally and returns the chosen person, if any.
    static std::optional<ChosenPerson> search(QWidget *parent, QLineEdit *box = nullptr,
                                              Number which = Number::SicilNo, int digits = 12);

    // Chooses the selected person (Enter or a double click).
    void choose();

    QLineEdit *arama;
    QListWidget *personel;

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fill(PersonFilter filter);
    void find();
    friend class SearchBox;

    QList<KeyedRow> m_rows;
    QPointer<QLineEdit> m_target;
    Number m_number = Number::SicilNo;
    int m_digits = 12;
    std::function<void(const ChosenPerson &)> m_onChosen;
    std::optional<ChosenPerson> m_chosen;
};

// Makes F2 in the widget open the person search. With a box, the box is the
// search's target (which number, how many digits).
void attachPersonSearch(QWidget *widget);
void attachPersonSearch(QLineEdit *box, frmF2arama::Number which, int digits);

} // namespace pdks
