#pragma once

// Excuse entry ("İzin İşleme"): the excuses and leave of the current person,
// each a type over a range from a start date and time to an end date and time.
// It follows the record-editing scheme and the current person.

#include "common/ui/mdi.h"
#include "engine/excuseentry.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace pdks {

class EditScheme;
class TimeBox;

class frmMCisleme : public OpenOnceWindow<frmMCisleme>
{
    Q_OBJECT
public:
    explicit frmMCisleme(QWidget *parent = nullptr);

    // Refills the list for the current person; the buttons go back to browsing.
    void MCISLEMLISTGUNCELLE();

    EditScheme *scheme() const { return m_scheme; }
    bool MCISLEMEYENIKAYIT() const;
    bool MCISLEMEKAYITSECILI() const;

    QListWidget *MCislemelist;
    QLineEdit *maskBaslama;
    TimeBox *maskBaslamaSaat;
    QLineEdit *maskBitis;
    TimeBox *maskBitisSaat;
    QComboBox *cmbMazeret;
    QPushButton *cmdEkle;
    QPushButton *cmdSil;
    QPushButton *cmdUygula;
    QPushButton *cmdTamam;
    QPushButton *cmdCikis;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ExcuseInput input() const;
    void setFieldsEnabled(bool on);
    void fillTypes();
    void clearFields();
    void loadEntry(qint64 key);
    void leaveAsked();
    void allowAdding();

    EditScheme *m_scheme = nullptr;
    bool m_leaving = false; // the save runs for "Çıkış": its date messages differ
};

} // namespace pdks
