#pragma once

// The person ledger window: one class serving the eight ledgers (advances,
// extra payments, other payments and deductions). It lists, adds, changes and
// marks deleted the dated amounts of the person chosen in the main window and
// follows that choice while it is open. It follows the record-editing scheme.

#include "common/ui/mdi.h"
#include "payroll/ledgers.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace pdks {

class DatePicker;
class EditScheme;

class LedgerWindow : public OpenOnceWindow<LedgerWindow>
{
    Q_OBJECT
public:
    explicit LedgerWindow(Ledger ledger, QWidget *parent = nullptr);

    // The open window of the ledger, or null (its ...FORMUACIK flag).
    static LedgerWindow *openInstance(Ledger ledger)
    {
        return OpenOnceWindow::openInstance(int(ledger));
    }
    // Opens the ledger's window, or brings the open one to the front.
    static LedgerWindow *showView(Ledger ledger);

    // The window's caption, title band and date caption ("Avans İşleme", ...).
    static QString caption(Ledger ledger);
    static QString title(Ledger ledger);
    static QString dateCaption(Ledger ledger);

    // Refills the list for the current person; the buttons go back to
    // browsing and the edit flags are cleared, the fields keep what they show
    // (AVANSISLEMELISTGUNCELLE, EKODEMELISTGUNCELLE and the others).
    void refreshList();

    Ledger ledger() const { return m_ledger; }
    EditScheme *scheme() const { return m_scheme; }
    bool isNewRecord() const;      // ...YENIKAYIT
    bool isRecordSelected() const; // ...KAYITSECILI

    QLabel *lblName;
    QListWidget *list; // AvansIslemeList, EkOdemeList, ...
    QLineEdit *maskTutar;
    DatePicker *dtTarih; // DTKesilecekTarih or DTVerilecekTarih
    QLineEdit *txtNot;
    QPushButton *cmdEkle;
    QPushButton *cmdSil;
    QPushButton *cmdUygula;
    QPushButton *cmdtamam;
    QPushButton *cmdcikis;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setEntryEnabled(bool on);
    void loadRow(qint64 key);
    bool windowKey(int key);

    Ledger m_ledger;
    EditScheme *m_scheme = nullptr;
    bool m_deleting = false;            // a delete keeps the fields as they were
    bool m_changedBeforeDelete = false; // and leaves nothing newly unsaved
};

} // namespace pdks
