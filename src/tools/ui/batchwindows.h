#pragma once

// The windows of the batch attendance tools: the two tool windows (criteria
// as the report criteria window has them, "İşlemi Başlat" running the tool
// under the cancel window) and the two settings windows, which refuse a time
// that is not one before writing their file.

#include "common/progress.h"
#include "tools/batchrun.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pdks {

class NumberBox;

class BatchToolWindow : public QWidget
{
    Q_OBJECT

public:
    // Where runs show their progress and how the display is reset after one.
    static void setRunDisplay(std::function<Progress()> progress, std::function<void()> reset);

    ReportCriteria criteria() const;
    bool isRunning() const { return m_running; }
    const BatchOutcome &lastOutcome() const { return m_last; }
    void cmdOnizleme_Click();

    QLabel *lblRaporAdi;
    QDateEdit *DTBaslama;
    QDateEdit *DTBitis;
    NumberBox *maskSicilBaslama;
    NumberBox *maskSicilBitis;
    NumberBox *maskKartnoBaslama;
    NumberBox *maskKartnoBitis;
    QComboBox *cmbDepartmanBaslama;
    QComboBox *cmbGrupBaslama;
    QComboBox *cmbSiralama;
    QPushButton *cmdOnizleme;
    QPushButton *cmdcikis;

protected:
    BatchToolWindow(BatchTool tool, const QString &name, const QString &caption, QWidget *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void fillLists();
    void setLocked(bool locked);
    void closeWindow();
    BatchTool m_tool;
    bool m_running = false;
    bool m_closeAfterRun = false;
    BatchOutcome m_last;
};

class frmGirisCikisEkleme : public BatchToolWindow
{
    Q_OBJECT
public:
    explicit frmGirisCikisEkleme(QWidget *parent = nullptr);
};

class frmOtomatikVardiyaDegistirmeIslemi : public BatchToolWindow
{
    Q_OBJECT
public:
    explicit frmOtomatikVardiyaDegistirmeIslemi(QWidget *parent = nullptr);
};

class ToolSettingsWindow : public QWidget
{
    Q_OBJECT

public:
    // "Tamam": a range that is not two times of day is refused with a message
    // and nothing is written; otherwise the file is written and the window closes.
    bool cmdtamam_Click();

    QLabel *Label1;
    QLineEdit *maskBaslama;
    QLineEdit *maskBitis;
    QComboBox *cmbVardiya = nullptr; // the shift change's shift
    QPushButton *cmdtamam;
    QPushButton *cmdcikis;

protected:
    ToolSettingsWindow(const QString &name, const QString &caption, const QString &text,
                       const QString &fileName, bool withShift, QWidget *parent);

private:
    void load();
    QString m_file;
};

class frm24SaatDuzenlemeAyari : public ToolSettingsWindow
{
    Q_OBJECT
public:
    explicit frm24SaatDuzenlemeAyari(QWidget *parent = nullptr);
};

class frmOtomatikVardiyaDegistirmeAyarlari : public ToolSettingsWindow
{
    Q_OBJECT
public:
    explicit frmOtomatikVardiyaDegistirmeAyarlari(QWidget *parent = nullptr);
};

} // namespace pdks
