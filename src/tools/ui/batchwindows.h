#pragma once

// The windows of the batch attendance tools: the two tool windows (criteria
// as the report criteria window has them, "İşlemi Başlat" running the tool
// under the cancel window) and the two settings windows, which refuse a time
// that is not one before writing their file.

#include "reports/ui/criteriaform.h"
#include "tools/batchrun.h"

class QLineEdit;

namespace pdks {

class BatchToolWindow : public CriteriaWindow
{
    Q_OBJECT

public:
    const BatchOutcome &lastOutcome() const { return m_last; }
    void cmdOnizleme_Click();

protected:
    BatchToolWindow(BatchTool tool, const QString &name, const QString &caption, QWidget *parent);
    // Only the two buttons: the criteria stay usable, though the run took
    // them at its start.
    QList<QWidget *> lockedDuringRun() const override;

private:
    BatchTool m_tool;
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
