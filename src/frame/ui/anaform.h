#pragma once

// The main window: menus and toolbar that open every other window, the person
// selector, the progress bar and status line of long runs, and the work area
// in which child windows open.

#include "common/progress.h"
#include "frame/persons.h"

#include <QHash>
#include <QImage>
#include <QMainWindow>
#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QMdiArea;
class QMenu;
class QProgressBar;
class QToolBar;

namespace pdks {

class anaform : public QMainWindow
{
    Q_OBJECT
public:
    // The loaded main window, or nullptr while none is loaded.
    static anaform *instance();
    // Loads the main window hidden when it is not loaded yet (its load runs
    // once) and returns it.
    static anaform *load();
    // Run at the end of every load, after the window is complete: the
    // application connects the subsystems' windows to the menus here.
    static void setLoadHook(std::function<void(anaform &)> hook);
    ~anaform() override;

    // A menu entry, submenu or toolbar button by its control name, e.g.
    // "mnuGunlukGorunum"; nullptr when there is none.
    QAction *action(const QString &objectName) const;

    // Long runs report here: maximum and first text, then one step per person
    // (or person-day); cancelled() is the program's cancel channel.
    Progress progress();
    // The bar back to 0 and the status line empty, as a run leaves them.
    void resetProgress();

    // The filter's choice; the personnel window and the person search list by it.
    PersonFilter personFilter() const;

    // "Terminal Zaman Ayarı" and "Zil Programı" by the stored terminal model.
    void setTerminalMenusVisible(bool visible);
    // The download window of a terminal model; "Terminalden bilgileri aktar"
    // opens the one of the stored model and is enabled once one is given.
    void setTerminalDownloadWindow(const QString &model, std::function<void()> open);

    static void MESAJGOSTER(const QString &mesaj, const QString &AVIDOSYAADI,
                            const QString &CAPTION);

    QMdiArea *mdiArea = nullptr;
    QProgressBar *gosterge = nullptr;
    QLabel *lblNot = nullptr;
    QComboBox *cmbPersonelListesindeGorunecekler = nullptr; // "cmbPersonelListesindeGörünecekler"
    QComboBox *cmbAdlist = nullptr;
    QToolBar *Toolbar3 = nullptr;
    QToolBar *Toolbar2 = nullptr;

public slots:
    void mnuCikis_Click();
    void mnuTerminaldenBilgileriAktar_Click();
    void mnuGuncellemeleriDenetle_Click();
    // Dispatches a toolbar button by its key: "cikis", "personel", "mazeret", "takvim", "hakkinda".
    void Toolbar3_ButtonClick(const QString &key);
    void cmbPersonelListesindeGorunecekler_Click();
    void cmbAdlist_Click();

signals:
    // The filter changed; sent before the selector refills, so that an open
    // personnel window refills its list first.
    void personFilterChanged(pdks::PersonFilter filter);
    // F2 in the selector or the filter: the person search should open.
    void personSearchRequested();

protected:
    bool event(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    anaform();
    void MDIForm_Load();
    void buildMenus();
    void buildToolbars();
    void ARKAPLANRESMINIYERLESTIR();
    void followPerson(qint64 dosyaNo);
    void refillPersons();
    void showChildWindow(QWidget *w);

    QImage m_picSource;
    QString m_ARKAPLANRESMIDOSYASI;
    bool m_ARKAPLANMODU = true;
    QHash<QString, std::function<void()>> m_downloadWindows;
};

} // namespace pdks
