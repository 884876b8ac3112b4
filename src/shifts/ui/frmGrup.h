#pragma once

// The group wizard: a shift for each weekday and a name, then the group's
// calendar is written.

#include "common/progress.h"
#include "common/ui/mdi.h"

#include <QWidget>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace pdks {

class frmGrup : public OpenOnceWindow<frmGrup>
{
    Q_OBJECT
public:
    // `progress` drives the main window's progress bar and status line.
    explicit frmGrup(const Progress &progress = {}, QWidget *parent = nullptr);
    // Opens the wizard, or brings the open one to the front.
    static frmGrup *showView(const Progress &progress);

    int page() const;                                         // 1 to 4
    QComboBox *dayList(int day) const { return m_days[day]; } // 0 Monday .. 6 Sunday
    QLineEdit *txtGrupadi() const { return m_name; }
    QLabel *lblGrupadi() const { return m_nameLabel; }
    QLabel *dayLabel(int day) const { return m_dayLabels[day]; }
    QPushButton *cmdGeri(int page) const { return m_back[page - 1]; }
    QPushButton *cmdIleri(int page) const { return m_next[page - 1]; } // page 4: "Son"
    QPushButton *cmdIptal(int page) const { return m_cancel[page - 1]; }

signals:
    void groupCreated(qint64 code);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void cmdIleri1_Click();
    void cmdIleri2_Click();
    void cmdIleri3_Click();
    void cmdSon4_Click();
    void cmdGeri2_Click();
    QWidget *buildPage(int page, QWidget *content);

    Progress m_progress;
    QStackedWidget *m_pages = nullptr;
    std::array<QComboBox *, 7> m_days{};
    std::array<QLabel *, 7> m_dayLabels{};
    QLineEdit *m_name = nullptr;
    QLabel *m_nameLabel = nullptr;
    std::array<QPushButton *, 4> m_back{}, m_next{}, m_cancel{};
    bool GERIGELINDI = false;
};

} // namespace pdks
