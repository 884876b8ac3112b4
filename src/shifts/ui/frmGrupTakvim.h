#pragma once

// The calendar of one group, a row per day: the day's shift is changed with a
// list shown in the shift cell. From here a group is deleted and its days copied.

#include "common/progress.h"
#include "common/ui/mdi.h"
#include "shifts/groups.h"

#include <QDialog>
#include <QWidget>
#include <functional>

class QComboBox;
class QPushButton;
class QTableWidget;

namespace pdks {

class DatePicker;

class frmGrupTakvim : public OpenOnceWindow<frmGrupTakvim>
{
    Q_OBJECT
public:
    // `progress` drives the main window's status line.
    explicit frmGrupTakvim(const Progress &progress = {}, QWidget *parent = nullptr);
    // Opens the calendar, or brings the open one to the front.
    static frmGrupTakvim *showView(const Progress &progress);

    QComboBox *cmbGrup() const { return m_groups; }
    QTableWidget *DBGrid1() const { return m_grid; }
    QComboBox *Combo2() const { return m_shifts; }
    QPushButton *cmdSil() const { return m_delete; }
    QPushButton *cmdKopyala() const { return m_copy; }
    QPushButton *cmdcikis() const { return m_exit; }
    qint64 groupCode() const;
    // Reads the chosen group's days again.
    void refreshGrid();
    // Reads the group list and the shift list again (after a group is made elsewhere).
    void refillLists();

signals:
    void groupDeleted(qint64 code);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void cmbGrup_Click();
    void gridCellChanged(int row, int column);
    void Combo2_Click(int index);
    void cmdSil_Click();
    void cmdKopyala_Click();
    void fillGroups();
    void fillShifts();
    void showRows(const QList<CalendarDay> &days);
    void writeRowShift(int row, const ShiftChoice &c);

    Progress m_progress;
    QComboBox *m_groups = nullptr;
    QTableWidget *m_grid = nullptr;
    QComboBox *m_shifts = nullptr;
    QPushButton *m_delete = nullptr, *m_copy = nullptr, *m_exit = nullptr;
};

// The copy window: the shifts of the days from "Başlama" to "Bitiş" repeated
// from "Tarihinden İtibaren" to the calendar's end.
class frmKopyala : public QDialog
{
    Q_OBJECT
public:
    explicit frmKopyala(frmGrupTakvim *calendar);

    DatePicker *DTBaslama() const { return m_from; }
    DatePicker *DTBitis() const { return m_to; }
    DatePicker *DTItibaren() const { return m_since; }
    QPushButton *cmdEkle() const { return m_copyButton; }
    QPushButton *cmdSil() const { return m_exitButton; }

    // The wait window shown while the copy runs; by default a busy cursor.
    static void setWaitWindow(std::function<void(const QString &text, const QString &title)> show,
                              std::function<void()> close);

private:
    void cmdEkle_Click();

    frmGrupTakvim *m_calendar;
    DatePicker *m_from, *m_to, *m_since;
    QPushButton *m_copyButton, *m_exitButton;
};

} // namespace pdks
