/*
 * Runs the main MDI window: menus built from a table of rows, a top toolbar whose buttons mirror
 * menu entries plus two person combo boxes, and a bottom bar with a note label and a progress bar.
 * Child windows reach the MDI area through the host set in the constructor, and FrameCloser closes
 * a frame when its child closes itself. The filter combo fills the person combo, whose choice sets
 * CurrentPerson. CurrentPerson's signals in turn reselect or refill the person combo with its
 * signals blocked, so the two never chase each other. load hands OpenOnce a factory that builds
 * the window and runs MDIForm_Load, which ends by calling the hook set through setLoadHook, if
 * there is one.
 */
#include "frame/ui/anaform.h"

#include "common/globals.h"
#include "common/paths.h"
#include "common/progress.h"
#include "common/settings.h"
#include "common/ui/frmMesaj.h"
#include "common/ui/listfill.h"
#include "common/ui/mdi.h"
#include "common/ui/widgets.h"
#include "frame/endprogram.h"
#include "frame/startup.h"
#include "frame/startup_calls.h"
#include "frame/ui/background.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include <vector>

namespace pdks {

namespace {

std::function<void(anaform &)> &loadHook()
{
    // Function-local static, so the hook exists before first use; it starts empty, and then
    // MDIForm_Load calls nothing.
    static std::function<void(anaform &)> h;
    return h;
}

// Closes a child's frame when the child closes itself (a window's own "Tamam"
// or "Çıkış"); a close the child refuses leaves the frame open.
class FrameCloser : public QObject
{
public:
    // Parented to the frame, so the closer is destroyed along with it; it watches the child
    // through an event filter.
    FrameCloser(QWidget *child, QMdiSubWindow *frame)
        : QObject(frame)
        , m_child(child)
        , m_frame(frame)
    {
        child->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (watched == m_child && e->type() == QEvent::Close) {
            // Deferred one event-loop pass: when Close arrives the child has not yet accepted or
            // refused it, so the check waits to see whether the child ended up hidden (accepted)
            // or is still shown (refused).
            QTimer::singleShot(0, this, [this] {
                if (m_frame && (!m_child || m_child->isHidden()))
                    m_frame->close();
            });
        }
        // Never consumes the event, so the child's own close handling still runs.
        return false;
    }

private:
    // QPointer turns null if the child or frame is deleted first, which the deferred check relies
    // on.
    QPointer<QWidget> m_child;
    QPointer<QMdiSubWindow> m_frame;
};

// How an entry starts: its own handler is here (Ready), or the window it opens
// comes with a later part of the program and the entry waits disabled (Later).
enum EntryFlag { Later = 0, Ready = 1, Hidden = 2 };

// One row a submenu, an entry or a separator, at its depth under the menu bar
// (0 is a menu on the bar itself); rows follow the menus' own order.
struct MenuRow
{
    enum Kind { Menu, Item, Line } kind;
    // Indexes the opened array in buildMenus, which has four slots, so a depth runs from 0 to 3.
    int depth;
    const char *name;
    QString caption;
    // EntryFlag bits: Ready enables an item, and Hidden hides a row of any kind.
    int flags;
    // Shortcut text or null; null becomes an empty key sequence, meaning no shortcut.
    const char *keys;
};

// Menus default to Ready, though buildMenus uses only their Hidden bit.
MenuRow menu(int depth, const char *name, QString caption, int flags = Ready)
{
    return {MenuRow::Menu, depth, name, std::move(caption), flags, nullptr};
}

// Entries default to Later, which leaves them disabled until something enables them.
MenuRow item(int depth, const char *name, QString caption, int flags = Later,
             const char *keys = nullptr)
{
    return {MenuRow::Item, depth, name, std::move(caption), flags, keys};
}

MenuRow line(int depth, int flags = Ready)
{
    return {MenuRow::Line, depth, nullptr, {}, flags, nullptr};
}

// The main window's menus, in the order they show.
std::vector<MenuRow> menuRows()
{
    // The Hidden bit alone also leaves an item disabled, since Ready is not set; Ready | H gives
    // an enabled but hidden entry.
    const int H = Hidden; // hidden, its window comes later
    return {
        menu(0, "mnuPersonelIslemleri", QStringLiteral("&Personel İşlemleri")),
        item(1, "mnuPersonelDosyasi", QStringLiteral("Personel &Dosyası"), Later, "Ctrl+P"),
        line(1),
        item(1, "mnuGunlukGorunum", QStringLiteral("&Günlük Görünüm"), Later, "Ctrl+G"),
        item(1, "mnuMazeretIsleme", QStringLiteral("&Mazeret İşleme"), Later, "Ctrl+M"),
        item(1, "mnuYillikIzinIsleme", QStringLiteral("Yıllık İzin İşleme"), H),
        line(1),
        menu(1, "mnuKesintiVeOdemeler", QStringLiteral("Kesinti ve Ödemeler")),
        item(2, "mnuAvansIsleme", QStringLiteral("Avans İşleme")),
        item(2, "mnuTopluAvansIsleme", QStringLiteral("Toplu Avans İşleme")),
        item(2, "mnuDigerKesinti1", QStringLiteral("Diğer Kesinti 1"), H),
        item(2, "mnuDigerKesinti2", QStringLiteral("Diğer Kesinti 2"), H),
        item(2, "mnuDigerKesinti3", QStringLiteral("Diğer Kesinti 3"), H),
        line(2),
        item(2, "mnuEkOdeme", QStringLiteral("Ek Ödeme")),
        item(2, "mnuDigerEkOdeme1", QStringLiteral("Diğer Ek Ödeme 1"), H),
        item(2, "mnuDigerEkOdeme2", QStringLiteral("Diğer Ek Ödeme 2"), H),
        item(2, "mnuDigerEkOdeme3", QStringLiteral("Diğer Ek Ödeme 3"), H),
        line(1, H),
        menu(1, "mnu24SaatCalismalar", QStringLiteral("24 saat ve üzeri çalışmalar"), H),
        item(2, "mnuGirisCikisEkleme",
             QStringLiteral("24 saat üzeri çalışanlara otomatik giriş çıkış ekleme")),
        item(2, "mnuDuzenlemeAyarlari", QStringLiteral("Düzenleme Ayarlari")),
        menu(1, "mnuOtomatikVardiyaDegistirme", QStringLiteral("Otomatik vardiya değiştirme"), H),
        item(2, "mnuOtomatikVardiyaDegistirmeIslemi",
             QStringLiteral("Otomatik vardiya değiştirme işlemi")),
        item(2, "mnuOtomatikVardiyaDegistirmeAyarlari",
             QStringLiteral("Otomatik vardiya değiştirme ayarları")),
        line(1),
        item(1, "mnuCikis", QStringLiteral("Çı&kış"), Ready, "Ctrl+X"),

        menu(0, "mnuRaporlar", QStringLiteral("Raporlar")),
        item(1, "mnuGirisCikisRaporu", QStringLiteral("Giriş Çıkış Raporu")),
        item(1, "mnuGelenlerRaporu", QStringLiteral("Gelenler Raporu")),
        item(1, "mnuGelmeyenlerRaporu", QStringLiteral("Gelmeyenler Raporu")),
        item(1, "mnuGecKalanlarRaporu", QStringLiteral("Geç Kalanlar Raporu")),
        item(1, "mnuErkenCikanlarRaporu", QStringLiteral("Erken Çıkanlar Raporu")),
        item(1, "mnuEksikKartBasanlarRaporu", QStringLiteral("Eksik Kart Basanlar Raporu")),
        item(1, "mnuMevcutRaporu", QStringLiteral("Mevcut Raporu")),
        item(1, "mnuVardiyaBazindaMevcutRaporu", QStringLiteral("Vardiya Bazında Mevcut Raporu")),
        line(1),
        item(1, "mnuPersonelListesi", QStringLiteral("Personel Listesi")),
        item(1, "mnuKanGrubuListesi", QStringLiteral("Kan Grubu Listesi")),
        item(1, "mnuCinsiyeteGoreDagilim", QStringLiteral("Cinsiyete göre çalışanları dağılımı")),
        item(1, "mnuYaslarinaGoreDagilim", QStringLiteral("Yaşlarına göre çalışanları dağılımı")),
        line(1),
        item(1, "mnuYillikIzinDefteri", QStringLiteral("Yıllık İzin Defteri"), H),
        item(1, "mnuMazeretlilerRaporu", QStringLiteral("Mazeretliler Raporu")),
        item(1, "mnuFazlaMesaiYapanlarRaporu", QStringLiteral("Fazla Mesai Yapanlar Raporu")),
        item(1, "mnuFazlaMesaiToplamRaporu", QStringLiteral("Fazla Mesai Toplam Raporu")),
        item(1, "mnuPuantajRaporu", QStringLiteral("Puantaj Raporu")),
        item(1, "mnuPuantajRaporuDetayli", QStringLiteral("Puantaj Raporu (Detaylı)")),
        item(1, "mnuToplamRaporu", QStringLiteral("Toplam Raporu")),
        item(1, "mnuDetayliToplamRaporu", QStringLiteral("Detaylı Toplam Raporu ")),
        line(1),
        menu(1, "mnuMaasRaporlari", QStringLiteral("Maaş Raporları")),
        item(2, "mnuBordro", QStringLiteral("Bordro")),
        item(2, "mnuBordroDetayli", QStringLiteral("Bordro (Detaylı)")),
        item(2, "mnuBordro2", QStringLiteral("Bordro (2)")),
        item(2, "mnuKisiselBordro", QStringLiteral("Kişisel Bordro")),
        item(2, "mnuBordroZarfDokumu", QStringLiteral("Bordro Zarf Dökümü")),
        item(2, "mnuFazlaMesaiZarfDokumu", QStringLiteral("Fazla Mesai Raporu (Zarf Dökümü)")),
        item(2, "mnuFazlaMesaiRaporu", QStringLiteral("Fazla Mesai Raporu")),
        item(2, "mnuDeruBordroRaporu", QStringLiteral("Deru Bordro Raporu"), H),
        item(2, "mnuDeruKisiBazliBordro", QStringLiteral("Deru Kişi Bazlı Bordro"), H),
        item(2, "mnuIlsaMaasRaporu", QStringLiteral("Ilsa Maaş Raporu"), H),
        item(2, "mnuMesaiPusulasi", QStringLiteral("Mesai Pusulası")),
        item(2, "mnuMaliyetRaporu", QStringLiteral("Maliyet Raporu"), H),
        line(2),
        menu(2, "mnuKesintiVeOdemeRaporlari", QStringLiteral("Kesinti ve Ödeme Raporları")),
        item(3, "mnuAvansListesi", QStringLiteral("Avans Listesi")),
        item(3, "mnuAvansListesiDetayli", QStringLiteral("Avans Listesi (Detaylı)")),
        item(3, "mnuDigerKesinti1Raporu", QStringLiteral("Diğer Kesinti 1 Raporu"), H),
        item(3, "mnuDigerKesinti2Raporu", QStringLiteral("Diğer Kesinti 2 Raporu"), H),
        item(3, "mnuDigerKesinti3Raporu", QStringLiteral("Diğer Kesinti 3 Raporu"), H),
        line(3),
        item(3, "mnuEkOdemeListesi", QStringLiteral("Ek Ödeme Listesi")),
        item(3, "mnuDigerEkOdeme1Raporu", QStringLiteral("Diğer Ek Ödeme 1 Raporu"), H),
        item(3, "mnuDigerEkOdeme2Raporu", QStringLiteral("Diğer Ek Ödeme 2 Raporu"), H),
        item(3, "mnuDigerEkOdeme3Raporu", QStringLiteral("Diğer Ek Ödeme 3 Raporu"), H),
        line(2),
        item(2, "mnuPersonelMaasListesi", QStringLiteral("Personel Maaş Listesi")),

        menu(0, "mnuSMS", QStringLiteral("SMS"), H),
        item(1, "mnuKisiselMesajGonderimi", QStringLiteral("Kişisel Mesaj Gönderimi")),
        item(1, "mnuDevamsizlaraSMSGonderimi", QStringLiteral("Devamsızlara SMS Gönderimi"), Ready),

        menu(0, "mnuAktarimlar", QStringLiteral("Aktarımlar"), H),
        menu(1, "mnuLink", QStringLiteral("Link")),
        item(2, "mnuLinkXaAp", QStringLiteral("Link xa/ap Versiyonları")),
        item(2, "mnuGunesSistemi", QStringLiteral("Güneş Sistemi")),
        menu(1, "mnuLogo", QStringLiteral("Logo")),
        menu(2, "mnuTiger", QStringLiteral("Tiger")),
        item(3, "mnuTigerAktarim", QStringLiteral("Tiger Aktarım")),
        item(3, "mnuTigerAktarimAyarlari", QStringLiteral("Tiger Aktarım Ayarları")),
        item(1, "mnuPromaks", QStringLiteral("Promaks")),
        item(1, "mnuPromaksSakmen", QStringLiteral("Promaks Sakmen")),
        item(1, "mnuBordroAktarim", QStringLiteral("Bordro")),
        item(1, "mnuETA6", QStringLiteral("ETA6")),
        item(1, "mnuSentez", QStringLiteral("Sentez")),

        menu(0, "mnuSistemTanimlari", QStringLiteral("Sistem Tanımları")),
        item(1, "mnuVardiyaTanimlama", QStringLiteral("Vardiya Tanımlama"), Later, "Ctrl+V"),
        item(1, "mnuGrupOlusturmaSihirbazi", QStringLiteral("Grup Oluşturma Sihirbazı"), Later,
             "Ctrl+S"),
        item(1, "mnuGrupTakvimi", QStringLiteral("Grup Takvimi"), Later, "Ctrl+T"),
        line(1),
        item(1, "mnuMazeretTanimlama", QStringLiteral("Mazeret Tanımlama"), Later, "Ctrl+Y"),
        item(1, "mnuYillikIzinAyarlari", QStringLiteral("Yıllık İzin Ayarları"), H),
        line(1),
        item(1, "mnuDepartmanTanimlama", QStringLiteral("Departman Tanımlama"), Later, "Ctrl+D"),
        item(1, "mnuTerminalTanimlama", QStringLiteral("Terminal Tanımlama"), Later, "Ctrl+A"),

        menu(0, "mnuIletisim", QStringLiteral("İletişim")),
        item(1, "mnuTerminaldenBilgileriAktar", QStringLiteral("Terminalden bilgileri aktar")),
        line(1),
        item(1, "mnuTerminalZamanAyari", QStringLiteral("Terminal Zaman Ayarı")),
        item(1, "mnuZilProgrami", QStringLiteral("Zil Programı")),
        item(1, "mnuIletisimParametreleri", QStringLiteral("İletişim Parametreleri")),
        line(1),
        item(1, "mnuTextDosyadanBilgiTransferi", QStringLiteral("Text Dosyadan Bilgi Transferi")),

        menu(0, "mnuPuantajIslemleri", QStringLiteral("Puantaj İşlemleri"), H),
        item(1, "mnuPuantajHesaplatma", QStringLiteral("Puantaj Hesaplatma")),

        menu(0, "mnuAyarlar", QStringLiteral("Ayarlar")),
        item(1, "mnuProgramAcilisAyarlari", QStringLiteral("Program Açılış Ayarları")),
        item(1, "mnuMaasVePuantajTanimlari", QStringLiteral("Maaş ve Puantaj Tanımları")),
        item(1, "mnuRaporAyarlari", QStringLiteral("Rapor Ayarları")),

        menu(0, "mnuYardim", QStringLiteral("Yardım")),
        item(1, "mnuGuncellemeleriDenetle", QStringLiteral("Güncellemeleri Denetle-BETA"),
             Ready | H),
        line(1, H),
        item(1, "mnuHakkinda", QStringLiteral("Hakkında")),

        menu(0, "mnuGunlukPopup", QStringLiteral("GunlukPopup"), H),
        item(1, "mnuVardiyaDegistir", QStringLiteral("Vardiya Değiştir"), Ready),
    };
}

} // namespace

anaform *anaform::instance()
{
    return OpenOnce<anaform>::instance();
}

anaform *anaform::load()
{
    // The factory builds the window and runs its load in one step, so the load hook sees a window
    // whose combos are already filled.
    return OpenOnce<anaform>::get([] {
        auto *w = new anaform;
        w->MDIForm_Load();
        return w;
    });
}

void anaform::setLoadHook(std::function<void(anaform &)> hook)
{
    loadHook() = std::move(hook);
}

anaform::anaform()
{
    setObjectName(QStringLiteral("anaform"));
    setWindowTitle(QStringLiteral("Z8 ver 1.00"));
    mdiArea = new QMdiArea(this);
    mdiArea->setObjectName(QStringLiteral("MDIClient"));
    setCentralWidget(mdiArea);
    buildMenus();
    buildToolbars();
    // Every child window shown through the host goes to showChildWindow; the destructor clears the
    // host again.
    setChildHost([this](QWidget *w) { showChildWindow(w); });
    // A change of the current person moves the person combo to match, through followPerson.
    connect(&CurrentPerson::instance(), &CurrentPerson::changed, this,
            [this](qint64 dosyaNo) { followPerson(dosyaNo); });
    connect(&CurrentPerson::instance(), &CurrentPerson::personsChanged, this,
            &anaform::refillPersons);
}

anaform::~anaform()
{
    // Clearing the host stops later child windows from being routed to a destroyed window.
    setChildHost({});
}

void anaform::buildMenus()
{
    QMenuBar *bar = menuBar();
    // A row at depth d attaches to the last menu made at depth d-1, so entries must come right
    // after their submenu's row. For example, the depth-2 "Avans İşleme" goes under "Kesinti ve
    // Ödemeler".
    QMenu *opened[4] = {}; // the last menu made at each depth
    for (const MenuRow &r : menuRows()) {
        QMenu *parent = r.depth > 0 ? opened[r.depth - 1] : nullptr;
        QAction *a = nullptr;
        switch (r.kind) {
        case MenuRow::Menu: {
            // A depth-0 menu is parented to the bar and added to it; deeper menus are parented to,
            // and added under, their parent menu.
            auto *m = new QMenu(r.caption, parent ? static_cast<QWidget *>(parent) : bar);
            m->setObjectName(QLatin1String(r.name));
            a = m->menuAction();
            // The menu's action gets the same object name, so action() finds menus as well as
            // entries.
            a->setObjectName(QLatin1String(r.name));
            if (parent)
                parent->addMenu(m);
            else
                bar->addMenu(m);
            opened[r.depth] = m;
            break;
        }
        case MenuRow::Item:
            // Items and lines need a parent menu, so only menu rows may stand at depth 0.
            a = parent->addAction(r.caption);
            a->setObjectName(QLatin1String(r.name));
            a->setShortcut(QKeySequence(QString::fromLatin1(r.keys)));
            // Only the Ready bit enables an entry; Later (0) or Hidden (2) alone leave it
            // disabled.
            a->setEnabled(r.flags & Ready);
            break;
        case MenuRow::Line:
            a = parent->addSeparator();
            break;
        }
        // Applies to every row kind, menu actions included, so hiding a menu hides its whole
        // submenu.
        a->setVisible(!(r.flags & Hidden));
    }
    // action() looks these up by object name, so the names must match rows of menuRows.
    connect(action(QStringLiteral("mnuCikis")), &QAction::triggered, this,
            &anaform::mnuCikis_Click);
    connect(action(QStringLiteral("mnuTerminaldenBilgileriAktar")), &QAction::triggered, this,
            &anaform::mnuTerminaldenBilgileriAktar_Click);
    connect(action(QStringLiteral("mnuGuncellemeleriDenetle")), &QAction::triggered, this,
            &anaform::mnuGuncellemeleriDenetle_Click);
}

void anaform::buildToolbars()
{
    Toolbar3 = addToolBar(QStringLiteral("Toolbar3"));
    Toolbar3->setObjectName(QStringLiteral("Toolbar3"));
    Toolbar3->setMovable(false);
    struct Button
    {
        const char *key;
        const char *name;
        QString tip;
        QStyle::StandardPixmap icon;
        const char *entry; // the menu entry it stands for
    };
    const Button buttons[] = {
        {"cikis", "tbCikis", QStringLiteral("Programdan Çıkış"), QStyle::SP_DialogCloseButton,
         "mnuCikis"},
        {"personel", "tbPersonel", QStringLiteral("Personel Dosyası"),
         QStyle::SP_FileDialogDetailedView, "mnuPersonelDosyasi"},
        {"mazeret", "tbMazeret", QStringLiteral("Mazeret İşleme"),
         QStyle::SP_FileDialogContentsView, "mnuMazeretIsleme"},
        {"takvim", "tbTakvim", QStringLiteral("Grup Takvimi"), QStyle::SP_FileDialogListView,
         "mnuGrupTakvimi"},
        {"hakkinda", "tbHakkinda", QStringLiteral("Program Hakkında"),
         QStyle::SP_MessageBoxInformation, "mnuHakkinda"},
    };
    for (const Button &b : buttons) {
        QAction *a = Toolbar3->addAction(style()->standardIcon(b.icon), b.tip);
        a->setObjectName(QLatin1String(b.name));
        a->setData(QLatin1String(b.key));
        a->setToolTip(b.tip);
        // A button is usable exactly when the menu entry it stands for is.
        QAction *entry = action(QLatin1String(b.entry));
        a->setEnabled(entry->isEnabled());
        // Connected after the state is copied, so an entry enabled later enables its button too.
        connect(entry, &QAction::enabledChanged, a, &QAction::setEnabled);
        const QString key = QLatin1String(b.key);
        // The key is captured by value, and Toolbar3_ButtonClick maps it back to the same entry.
        connect(a, &QAction::triggered, this, [this, key] { Toolbar3_ButtonClick(key); });
    }
    const QFont listFont(QStringLiteral("MS Sans Serif"), 10);
    cmbPersonelListesindeGorunecekler = new QComboBox(Toolbar3);
    cmbPersonelListesindeGorunecekler->setObjectName(
        QStringLiteral("cmbPersonelListesindeGörünecekler"));
    cmbPersonelListesindeGorunecekler->setFont(listFont);
    cmbPersonelListesindeGorunecekler->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Toolbar3->addWidget(cmbPersonelListesindeGorunecekler);
    cmbAdlist = new QComboBox(Toolbar3);
    cmbAdlist->setObjectName(QStringLiteral("cmbAdlist"));
    cmbAdlist->setFont(listFont);
    cmbAdlist->setMinimumContentsLength(30);
    Toolbar3->addWidget(cmbAdlist);
    // Both combos are filtered so that F2 over either one raises personSearchRequested.
    cmbPersonelListesindeGorunecekler->installEventFilter(this);
    cmbAdlist->installEventFilter(this);
    // The combos are still empty when these connections are made; MDIForm_Load's fill is what
    // first fires them.
    connect(cmbPersonelListesindeGorunecekler, &QComboBox::currentIndexChanged, this,
            &anaform::cmbPersonelListesindeGorunecekler_Click);
    connect(cmbAdlist, &QComboBox::currentIndexChanged, this, &anaform::cmbAdlist_Click);

    Toolbar2 = new QToolBar(QStringLiteral("Toolbar2"), this);
    Toolbar2->setObjectName(QStringLiteral("Toolbar2"));
    Toolbar2->setMovable(false);
    addToolBar(Qt::BottomToolBarArea, Toolbar2);
    auto *frame = new QWidget(Toolbar2);
    auto *row = new QHBoxLayout(frame);
    row->setContentsMargins(2, 0, 2, 0);
    lblNot = new QLabel(frame);
    lblNot->setObjectName(QStringLiteral("lblNot"));
    QFont mono(QStringLiteral("Courier New"), 8);
    mono.setStyleHint(QFont::TypeWriter);
    lblNot->setFont(mono);
    gosterge = new QProgressBar(frame);
    gosterge->setObjectName(QStringLiteral("gosterge"));
    // A 0 to 100 range at value 0 is also the state resetProgress returns the bar to.
    gosterge->setRange(0, 100);
    gosterge->setValue(0);
    gosterge->setTextVisible(false);
    row->addWidget(lblNot, 1);
    row->addWidget(gosterge, 1);
    Toolbar2->addWidget(frame);
}

QAction *anaform::action(const QString &objectName) const
{
    return findChild<QAction *>(objectName);
}

void anaform::MDIForm_Load()
{
    resize(800, 600);
    m_ARKAPLANRESMIDOSYASI = Settings::backgroundPicture();
    m_ARKAPLANMODU = Settings::backgroundStretch();
    // A picture that fails to load is replaced by a null image, which is what gets placed.
    if (!m_picSource.load(m_ARKAPLANRESMIDOSYASI))
        m_picSource = QImage();
    ARKAPLANRESMINIYERLESTIR();
    // A failure reading the shifts leaves the cache empty and the load goes on.
    callVARDIYALARIOKU();
    globals().ACILISTARIHI = QDate::currentDate();
    {
        // Selecting the first entry fills the selector and chooses its first person.
        const QSignalBlocker block(cmbPersonelListesindeGorunecekler);
        cmbPersonelListesindeGorunecekler->clear();
        cmbPersonelListesindeGorunecekler->addItems(personFilterNames());
        // Set to -1 while blocked (addItems on an empty combo selects index 0), so the unblocked
        // setCurrentIndex(0) below is a real change that emits currentIndexChanged.
        cmbPersonelListesindeGorunecekler->setCurrentIndex(-1);
    }
    cmbPersonelListesindeGorunecekler->setCurrentIndex(0);
    if (loadHook())
        loadHook()(*this);
}

void anaform::ARKAPLANRESMINIYERLESTIR()
{
    ArkaPlanResmiDuzenleme::ARKAPLANRESMINIYERLESTIR(mdiArea, m_picSource, m_ARKAPLANMODU);
}

bool anaform::event(QEvent *e)
{
    // The background follows the window's size only when it is activated again.
    if (e->type() == QEvent::WindowActivate)
        ARKAPLANRESMINIYERLESTIR();
    return QMainWindow::event(e);
}

void anaform::closeEvent(QCloseEvent *e)
{
    // Subwindows are closed before the close is accepted; endProgram then stops the event loop or
    // runs its replacement hook.
    mdiArea->closeAllSubWindows();
    e->accept();
    endProgram();
}

bool anaform::eventFilter(QObject *watched, QEvent *e)
{
    // F2 in either combo is consumed and turned into personSearchRequested; every other event
    // continues to the base class.
    if ((watched == cmbAdlist || watched == cmbPersonelListesindeGorunecekler) &&
        e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_F2) {
        emit personSearchRequested();
        return true;
    }
    return QMainWindow::eventFilter(watched, e);
}

void anaform::showChildWindow(QWidget *w)
{
    // A window already inside a frame is shown normally and activated again instead of getting a
    // second frame.
    if (auto *open = qobject_cast<QMdiSubWindow *>(w->parentWidget())) {
        open->showNormal();
        mdiArea->setActiveSubWindow(open);
        focusWindow(w);
        return;
    }
    // Equal minimum and maximum sizes mark a fixed-size window.
    const bool fixed = w->minimumSize() == w->maximumSize();
    // A window that set its own size keeps it (the frame would otherwise take
    // its size hint), and the frame fits it exactly: no strip beside it.
    const QSize own = fixed || w->testAttribute(Qt::WA_Resized) ? w->size() : QSize();
    QMdiSubWindow *sub = mdiArea->addSubWindow(w);
    // Frames delete themselves on close, and FrameCloser, being a child of the frame, goes with
    // them.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    new FrameCloser(w, sub);
    // A fixed window gets only a title, a system menu and a close button; a sizable window that
    // sets WindowTitleHint keeps its own hint bits over the SubWindow type.
    if (fixed)
        sub->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint);
    else if (w->windowFlags() & Qt::WindowTitleHint) // a sizable window naming its buttons
        sub->setWindowFlags(Qt::SubWindow | (w->windowFlags() & ~Qt::WindowType_Mask));
    // Every new frame opens at the top-left corner of the area.
    sub->move(0, 0);
    sub->show();
    // Sized after show: the frame is the child's size plus the frame's margins. For example, a
    // 400×300 child with margins of 4, 24, 4, 4 (left, top, right, bottom) gives a 408×328 frame.
    if (own.isValid()) {
        const QSize frame = own.grownBy(sub->contentsMargins());
        if (fixed)
            sub->setFixedSize(frame);
        else
            sub->resize(frame);
    }
    mdiArea->setActiveSubWindow(sub);
    focusWindow(w);
}

Progress anaform::progress()
{
    // The closures hold a QPointer, so a Progress kept after the window is gone does nothing.
    QPointer<anaform> self(this);
    Progress p;
    p.begin = [self](int maximum, const QString &text) {
        if (!self)
            return;
        // A maximum of 0 still gives a 0 to 1 range, so the bar shows empty instead of switching
        // to QProgressBar's busy display.
        self->gosterge->setRange(0, qMax(1, maximum));
        self->gosterge->setValue(0);
        self->lblNot->setText(text);
        // repaint draws the text at once, before the long work resumes.
        self->lblNot->repaint();
    };
    p.step = [self](int value, const QString &text) {
        if (!self)
            return;
        // Values beyond the maximum are held at the maximum.
        self->gosterge->setValue(qMin(value, self->gosterge->maximum()));
        self->lblNot->setText(text); // an empty text empties the line
        self->lblNot->repaint();
        // processEvents lets the window repaint and handle input between steps of a long run.
        QCoreApplication::processEvents();
    };
    p.cancelled = Progress::cancelRequested;
    return p;
}

void anaform::resetProgress()
{
    gosterge->setRange(0, 100);
    gosterge->setValue(0);
    lblNot->clear();
}

PersonFilter anaform::personFilter() const
{
    const int i = cmbPersonelListesindeGorunecekler->currentIndex();
    // Before any entry is chosen (index -1) the filter counts as Working; otherwise the index is
    // the PersonFilter value, in personFilterNames' order.
    return i < 0 ? PersonFilter::Working : PersonFilter(i);
}

void anaform::setTerminalMenusVisible(bool visible)
{
    action(QStringLiteral("mnuTerminalZamanAyari"))->setVisible(visible);
    action(QStringLiteral("mnuZilProgrami"))->setVisible(visible);
}

void anaform::setTerminalDownloadWindow(const QString &model, std::function<void()> open)
{
    // Registering a model's window enables the download entry, which starts out disabled as a
    // Later item.
    m_downloadWindows.insert(model, std::move(open));
    action(QStringLiteral("mnuTerminaldenBilgileriAktar"))->setEnabled(true);
}

void anaform::MESAJGOSTER(const QString &mesaj, const QString &AVIDOSYAADI, const QString &CAPTION)
{
    pdks::MESAJGOSTER(mesaj, AVIDOSYAADI, CAPTION);
}

void anaform::mnuCikis_Click()
{
    // Only Yes ends the program; any other answer leaves it running.
    if (ask(this, QStringLiteral("Programı kapatmak istediğinizden emin misiniz?"),
            QStringLiteral("Program kapatılacak")) == QMessageBox::Yes)
        endProgram();
}

void anaform::mnuTerminaldenBilgileriAktar_Click()
{
    std::optional<QString> model;
    try {
        model = storedTerminalModel();
    } catch (const DbError &e) {
        showMessage(this, startErrorMessage(e));
        return;
    }
    // Nothing happens when no model is stored or no window is registered for the stored model.
    if (model && m_downloadWindows.contains(*model))
        m_downloadWindows.value (*model)();
}

void anaform::mnuGuncellemeleriDenetle_Click()
{
    // Both the updater and its data file must exist in the data folder before the updater is
    // started, with that folder as its working directory.
    const QString program = dataPath(QStringLiteral("update.exe"));
    const QString data = dataPath(QStringLiteral("z8Update.ris"));
    const QString title = QStringLiteral("Dosya yok");
    if (!DOSYAVARMI(program)) {
        showMessage(this, {QStringLiteral("update.exe dosyası bulunamadı.Dosyayı yükleyip tekrar "
                                          "deneyiniz."),
                           title, UserMessage::Critical});
        return;
    }
    if (!DOSYAVARMI(data)) {
        showMessage(this, {QStringLiteral("z8Update.ris dosyası bulunamadı.Dosyayı yükleyip tekrar "
                                          "deneyiniz."),
                           title, UserMessage::Critical});
        return;
    }
    // An argument list, never a shell line; the program is not waited for.
    if (!QProcess::startDetached(program, {data}, dataDir()))
        showMessage(this, {QStringLiteral("update.exe çalıştırılamadı."), QStringLiteral("Hata"),
                           UserMessage::Critical});
}

void anaform::Toolbar3_ButtonClick(const QString &key)
{
    // The keys match those set on the toolbar buttons; an unknown key maps to an empty name, for
    // which no action is found.
    static const QHash<QString, QString> entries{
        {QStringLiteral("cikis"), QStringLiteral("mnuCikis")},
        {QStringLiteral("personel"), QStringLiteral("mnuPersonelDosyasi")},
        {QStringLiteral("mazeret"), QStringLiteral("mnuMazeretIsleme")},
        {QStringLiteral("takvim"), QStringLiteral("mnuGrupTakvimi")},
        {QStringLiteral("hakkinda"), QStringLiteral("mnuHakkinda")},
    };
    // A disabled entry does nothing, even if it is triggered from its button.
    if (QAction *a = action(entries.value(key)); a && a->isEnabled())
        a->trigger();
}

void anaform::cmbPersonelListesindeGorunecekler_Click()
{
    // Index -1 comes from clearing the combo and is ignored.
    if (cmbPersonelListesindeGorunecekler->currentIndex() < 0)
        return;
    const PersonFilter filter = personFilter();
    emit personFilterChanged(filter);
    try {
        // On a read failure the person combo is left as it was and no person is chosen.
        fillKeyed(cmbAdlist, personList(filter));
    } catch (const DbError &e) {
        showMessage(this, startErrorMessage(e));
        return;
    }
    // Choosing the first person, when it changes the index, runs cmbAdlist_Click and makes that
    // person current.
    if (cmbAdlist->count() > 0)
        cmbAdlist->setCurrentIndex(0);
}

void anaform::cmbAdlist_Click()
{
    const qint64 dosyaNo = itemKey(cmbAdlist);
    // Key 0 means no person, such as an empty selection, and leaves CurrentPerson unchanged.
    if (dosyaNo == 0)
        return;
    qint64 kartNo = 0;
    try {
        kartNo = personCard(dosyaNo);
    } catch (const DbError &e) {
        showMessage(this, startErrorMessage(e));
        return;
    }
    // The changed signal this emits comes back to followPerson, which returns at once because the
    // combo already shows dosyaNo.
    CurrentPerson::instance().set(dosyaNo, kartNo);
}

void anaform::followPerson(qint64 dosyaNo)
{
    if (itemKey(cmbAdlist) == dosyaNo)
        return;
    // Blocked so that reselecting does not run cmbAdlist_Click and set the person again; a person
    // missing from the list clears the selection.
    const QSignalBlocker block(cmbAdlist);
    if (!selectKey(cmbAdlist, dosyaNo))
        cmbAdlist->setCurrentIndex(-1);
}

void anaform::refillPersons()
{
    try {
        fillKeyed(cmbAdlist, personList(personFilter()));
    } catch (const DbError &e) {
        showMessage(this, startErrorMessage(e));
        return;
    }
    // After the refill, the selection is put back on the current person, or cleared if that person
    // is no longer listed.
    followPerson(SECILIPERSONEL());
}

} // namespace pdks
