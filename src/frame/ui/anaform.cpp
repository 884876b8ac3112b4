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

namespace pdks {

namespace {

std::function<void(anaform &)> &loadHook()
{
    static std::function<void(anaform &)> h;
    return h;
}

// Closes a child's frame when the child closes itself (a window's own "Tamam"
// or "Çıkış"); a close the child refuses leaves the frame open.
class FrameCloser : public QObject
{
public:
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
            QTimer::singleShot(0, this, [this] {
                if (m_frame && (!m_child || m_child->isHidden()))
                    m_frame->close();
            });
        }
        return false;
    }

private:
    QPointer<QWidget> m_child;
    QPointer<QMdiSubWindow> m_frame;
};

// How an entry starts: its own handler is here (Ready), or the window it opens
// comes with a later part of the program and the entry waits disabled (Later).
enum EntryFlag { Later = 0, Ready = 1, Hidden = 2 };

} // namespace

anaform *anaform::instance()
{
    return OpenOnce<anaform>::instance();
}

anaform *anaform::load()
{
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
    setChildHost([this](QWidget *w) { showChildWindow(w); });
    connect(&CurrentPerson::instance(), &CurrentPerson::changed, this,
            [this](qint64 dosyaNo) { followPerson(dosyaNo); });
    connect(&CurrentPerson::instance(), &CurrentPerson::personsChanged, this,
            &anaform::refillPersons);
}

anaform::~anaform()
{
    setChildHost({});
}

void anaform::buildMenus()
{
    QMenuBar *bar = menuBar();
    auto menu = [&](QWidget *parent, const char *name, const QString &caption, int flags = Ready) {
        auto *m = new QMenu(caption, parent);
        m->setObjectName(QLatin1String(name));
        m->menuAction()->setObjectName(QLatin1String(name));
        if (auto *pm = qobject_cast<QMenu *>(parent))
            pm->addMenu(m);
        else
            bar->addMenu(m);
        m->menuAction()->setVisible(!(flags & Hidden));
        return m;
    };
    auto item = [&](QMenu *m, const char *name, const QString &caption, int flags = Later,
                    const QKeySequence &keys = {}) {
        QAction *a = m->addAction(caption);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(keys);
        a->setEnabled(flags & Ready);
        a->setVisible(!(flags & Hidden));
        return a;
    };
    auto separator = [](QMenu *m, bool hidden = false) { m->addSeparator()->setVisible(!hidden); };
    const int H = Hidden; // hidden, its window comes later

    QMenu *m = menu(bar, "mnuPersonelIslemleri", QStringLiteral("&Personel İşlemleri"));
    item(m, "mnuPersonelDosyasi", QStringLiteral("Personel &Dosyası"), Later,
         QKeySequence(QStringLiteral("Ctrl+P")));
    separator(m);
    item(m, "mnuGunlukGorunum", QStringLiteral("&Günlük Görünüm"), Later,
         QKeySequence(QStringLiteral("Ctrl+G")));
    item(m, "mnuMazeretIsleme", QStringLiteral("&Mazeret İşleme"), Later,
         QKeySequence(QStringLiteral("Ctrl+M")));
    item(m, "mnuYillikIzinIsleme", QStringLiteral("Yıllık İzin İşleme"), H);
    separator(m);
    QMenu *s = menu(m, "mnuKesintiVeOdemeler", QStringLiteral("Kesinti ve Ödemeler"));
    item(s, "mnuAvansIsleme", QStringLiteral("Avans İşleme"));
    item(s, "mnuTopluAvansIsleme", QStringLiteral("Toplu Avans İşleme"));
    item(s, "mnuDigerKesinti1", QStringLiteral("Diğer Kesinti 1"), H);
    item(s, "mnuDigerKesinti2", QStringLiteral("Diğer Kesinti 2"), H);
    item(s, "mnuDigerKesinti3", QStringLiteral("Diğer Kesinti 3"), H);
    separator(s);
    item(s, "mnuEkOdeme", QStringLiteral("Ek Ödeme"));
    item(s, "mnuDigerEkOdeme1", QStringLiteral("Diğer Ek Ödeme 1"), H);
    item(s, "mnuDigerEkOdeme2", QStringLiteral("Diğer Ek Ödeme 2"), H);
    item(s, "mnuDigerEkOdeme3", QStringLiteral("Diğer Ek Ödeme 3"), H);
    separator(m, true);
    s = menu(m, "mnu24SaatCalismalar", QStringLiteral("24 saat ve üzeri çalışmalar"),
             Ready | Hidden);
    item(s, "mnuGirisCikisEkleme",
         QStringLiteral("24 saat üzeri çalışanlara otomatik giriş çıkış ekleme"));
    item(s, "mnuDuzenlemeAyarlari", QStringLiteral("Düzenleme Ayarlari"));
    s = menu(m, "mnuOtomatikVardiyaDegistirme", QStringLiteral("Otomatik vardiya değiştirme"),
             Ready | Hidden);
    item(s, "mnuOtomatikVardiyaDegistirmeIslemi",
         QStringLiteral("Otomatik vardiya değiştirme işlemi"));
    item(s, "mnuOtomatikVardiyaDegistirmeAyarlari",
         QStringLiteral("Otomatik vardiya değiştirme ayarları"));
    separator(m);
    connect(item(m, "mnuCikis", QStringLiteral("Çı&kış"), Ready,
                 QKeySequence(QStringLiteral("Ctrl+X"))),
            &QAction::triggered, this, &anaform::mnuCikis_Click);

    m = menu(bar, "mnuRaporlar", QStringLiteral("Raporlar"));
    item(m, "mnuGirisCikisRaporu", QStringLiteral("Giriş Çıkış Raporu"));
    item(m, "mnuGelenlerRaporu", QStringLiteral("Gelenler Raporu"));
    item(m, "mnuGelmeyenlerRaporu", QStringLiteral("Gelmeyenler Raporu"));
    item(m, "mnuGecKalanlarRaporu", QStringLiteral("Geç Kalanlar Raporu"));
    item(m, "mnuErkenCikanlarRaporu", QStringLiteral("Erken Çıkanlar Raporu"));
    item(m, "mnuEksikKartBasanlarRaporu", QStringLiteral("Eksik Kart Basanlar Raporu"));
    item(m, "mnuMevcutRaporu", QStringLiteral("Mevcut Raporu"));
    item(m, "mnuVardiyaBazindaMevcutRaporu", QStringLiteral("Vardiya Bazında Mevcut Raporu"));
    separator(m);
    item(m, "mnuPersonelListesi", QStringLiteral("Personel Listesi"));
    item(m, "mnuKanGrubuListesi", QStringLiteral("Kan Grubu Listesi"));
    item(m, "mnuCinsiyeteGoreDagilim", QStringLiteral("Cinsiyete göre çalışanları dağılımı"));
    item(m, "mnuYaslarinaGoreDagilim", QStringLiteral("Yaşlarına göre çalışanları dağılımı"));
    separator(m);
    item(m, "mnuYillikIzinDefteri", QStringLiteral("Yıllık İzin Defteri"), H);
    item(m, "mnuMazeretlilerRaporu", QStringLiteral("Mazeretliler Raporu"));
    item(m, "mnuFazlaMesaiYapanlarRaporu", QStringLiteral("Fazla Mesai Yapanlar Raporu"));
    item(m, "mnuFazlaMesaiToplamRaporu", QStringLiteral("Fazla Mesai Toplam Raporu"));
    item(m, "mnuPuantajRaporu", QStringLiteral("Puantaj Raporu"));
    item(m, "mnuPuantajRaporuDetayli", QStringLiteral("Puantaj Raporu (Detaylı)"));
    item(m, "mnuToplamRaporu", QStringLiteral("Toplam Raporu"));
    item(m, "mnuDetayliToplamRaporu", QStringLiteral("Detaylı Toplam Raporu "));
    separator(m);
    s = menu(m, "mnuMaasRaporlari", QStringLiteral("Maaş Raporları"));
    item(s, "mnuBordro", QStringLiteral("Bordro"));
    item(s, "mnuBordroDetayli", QStringLiteral("Bordro (Detaylı)"));
    item(s, "mnuBordro2", QStringLiteral("Bordro (2)"));
    item(s, "mnuKisiselBordro", QStringLiteral("Kişisel Bordro"));
    item(s, "mnuBordroZarfDokumu", QStringLiteral("Bordro Zarf Dökümü"));
    item(s, "mnuFazlaMesaiZarfDokumu", QStringLiteral("Fazla Mesai Raporu (Zarf Dökümü)"));
    item(s, "mnuFazlaMesaiRaporu", QStringLiteral("Fazla Mesai Raporu"));
    item(s, "mnuDeruBordroRaporu", QStringLiteral("Deru Bordro Raporu"), H);
    item(s, "mnuDeruKisiBazliBordro", QStringLiteral("Deru Kişi Bazlı Bordro"), H);
    item(s, "mnuIlsaMaasRaporu", QStringLiteral("Ilsa Maaş Raporu"), H);
    item(s, "mnuMesaiPusulasi", QStringLiteral("Mesai Pusulası"));
    item(s, "mnuMaliyetRaporu", QStringLiteral("Maliyet Raporu"), H);
    separator(s);
    QMenu *k = menu(s, "mnuKesintiVeOdemeRaporlari", QStringLiteral("Kesinti ve Ödeme Raporları"));
    item(k, "mnuAvansListesi", QStringLiteral("Avans Listesi"));
    item(k, "mnuAvansListesiDetayli", QStringLiteral("Avans Listesi (Detaylı)"));
    item(k, "mnuDigerKesinti1Raporu", QStringLiteral("Diğer Kesinti 1 Raporu"), H);
    item(k, "mnuDigerKesinti2Raporu", QStringLiteral("Diğer Kesinti 2 Raporu"), H);
    item(k, "mnuDigerKesinti3Raporu", QStringLiteral("Diğer Kesinti 3 Raporu"), H);
    separator(k);
    item(k, "mnuEkOdemeListesi", QStringLiteral("Ek Ödeme Listesi"));
    item(k, "mnuDigerEkOdeme1Raporu", QStringLiteral("Diğer Ek Ödeme 1 Raporu"), H);
    item(k, "mnuDigerEkOdeme2Raporu", QStringLiteral("Diğer Ek Ödeme 2 Raporu"), H);
    item(k, "mnuDigerEkOdeme3Raporu", QStringLiteral("Diğer Ek Ödeme 3 Raporu"), H);
    separator(s);
    item(s, "mnuPersonelMaasListesi", QStringLiteral("Personel Maaş Listesi"));

    m = menu(bar, "mnuSMS", QStringLiteral("SMS"), Ready | Hidden);
    item(m, "mnuKisiselMesajGonderimi", QStringLiteral("Kişisel Mesaj Gönderimi"));
    item(m, "mnuDevamsizlaraSMSGonderimi", QStringLiteral("Devamsızlara SMS Gönderimi"), Ready);

    m = menu(bar, "mnuAktarimlar", QStringLiteral("Aktarımlar"), Ready | Hidden);
    s = menu(m, "mnuLink", QStringLiteral("Link"));
    item(s, "mnuLinkXaAp", QStringLiteral("Link xa/ap Versiyonları"));
    item(s, "mnuGunesSistemi", QStringLiteral("Güneş Sistemi"));
    s = menu(menu(m, "mnuLogo", QStringLiteral("Logo")), "mnuTiger", QStringLiteral("Tiger"));
    item(s, "mnuTigerAktarim", QStringLiteral("Tiger Aktarım"));
    item(s, "mnuTigerAktarimAyarlari", QStringLiteral("Tiger Aktarım Ayarları"));
    item(m, "mnuPromaks", QStringLiteral("Promaks"));
    item(m, "mnuPromaksSakmen", QStringLiteral("Promaks Sakmen"));
    item(m, "mnuBordroAktarim", QStringLiteral("Bordro"));
    item(m, "mnuETA6", QStringLiteral("ETA6"));
    item(m, "mnuSentez", QStringLiteral("Sentez"));

    m = menu(bar, "mnuSistemTanimlari", QStringLiteral("Sistem Tanımları"));
    item(m, "mnuVardiyaTanimlama", QStringLiteral("Vardiya Tanımlama"), Later,
         QKeySequence(QStringLiteral("Ctrl+V")));
    item(m, "mnuGrupOlusturmaSihirbazi", QStringLiteral("Grup Oluşturma Sihirbazı"), Later,
         QKeySequence(QStringLiteral("Ctrl+S")));
    item(m, "mnuGrupTakvimi", QStringLiteral("Grup Takvimi"), Later,
         QKeySequence(QStringLiteral("Ctrl+T")));
    separator(m);
    item(m, "mnuMazeretTanimlama", QStringLiteral("Mazeret Tanımlama"), Later,
         QKeySequence(QStringLiteral("Ctrl+Y")));
    item(m, "mnuYillikIzinAyarlari", QStringLiteral("Yıllık İzin Ayarları"), H);
    separator(m);
    item(m, "mnuDepartmanTanimlama", QStringLiteral("Departman Tanımlama"), Later,
         QKeySequence(QStringLiteral("Ctrl+D")));
    item(m, "mnuTerminalTanimlama", QStringLiteral("Terminal Tanımlama"), Later,
         QKeySequence(QStringLiteral("Ctrl+A")));

    m = menu(bar, "mnuIletisim", QStringLiteral("İletişim"));
    connect(item(m, "mnuTerminaldenBilgileriAktar", QStringLiteral("Terminalden bilgileri aktar")),
            &QAction::triggered, this, &anaform::mnuTerminaldenBilgileriAktar_Click);
    separator(m);
    item(m, "mnuTerminalZamanAyari", QStringLiteral("Terminal Zaman Ayarı"));
    item(m, "mnuZilProgrami", QStringLiteral("Zil Programı"));
    item(m, "mnuIletisimParametreleri", QStringLiteral("İletişim Parametreleri"));
    separator(m);
    item(m, "mnuTextDosyadanBilgiTransferi", QStringLiteral("Text Dosyadan Bilgi Transferi"));

    m = menu(bar, "mnuPuantajIslemleri", QStringLiteral("Puantaj İşlemleri"), Ready | Hidden);
    item(m, "mnuPuantajHesaplatma", QStringLiteral("Puantaj Hesaplatma"));

    m = menu(bar, "mnuAyarlar", QStringLiteral("Ayarlar"));
    item(m, "mnuProgramAcilisAyarlari", QStringLiteral("Program Açılış Ayarları"));
    item(m, "mnuMaasVePuantajTanimlari", QStringLiteral("Maaş ve Puantaj Tanımları"));
    item(m, "mnuRaporAyarlari", QStringLiteral("Rapor Ayarları"));

    m = menu(bar, "mnuYardim", QStringLiteral("Yardım"));
    connect(item(m, "mnuGuncellemeleriDenetle", QStringLiteral("Güncellemeleri Denetle-BETA"),
                 Ready | Hidden),
            &QAction::triggered, this, &anaform::mnuGuncellemeleriDenetle_Click);
    separator(m, true);
    item(m, "mnuHakkinda", QStringLiteral("Hakkında"));

    m = menu(bar, "mnuGunlukPopup", QStringLiteral("GunlukPopup"), Ready | Hidden);
    item(m, "mnuVardiyaDegistir", QStringLiteral("Vardiya Değiştir"), Ready);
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
        connect(entry, &QAction::enabledChanged, a, &QAction::setEnabled);
        const QString key = QLatin1String(b.key);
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
    cmbPersonelListesindeGorunecekler->installEventFilter(this);
    cmbAdlist->installEventFilter(this);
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
    if (!m_picSource.load(m_ARKAPLANRESMIDOSYASI))
        m_picSource = QImage();
    ARKAPLANRESMINIYERLESTIR();
    callVARDIYALARIOKU();
    globals().ACILISTARIHI = QDate::currentDate();
    {
        // Selecting the first entry fills the selector and chooses its first person.
        const QSignalBlocker block(cmbPersonelListesindeGorunecekler);
        cmbPersonelListesindeGorunecekler->clear();
        cmbPersonelListesindeGorunecekler->addItems(personFilterNames());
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
    mdiArea->closeAllSubWindows();
    e->accept();
    endProgram();
}

bool anaform::eventFilter(QObject *watched, QEvent *e)
{
    if ((watched == cmbAdlist || watched == cmbPersonelListesindeGorunecekler) &&
        e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_F2) {
        emit personSearchRequested();
        return true;
    }
    return QMainWindow::eventFilter(watched, e);
}

void anaform::showChildWindow(QWidget *w)
{
    if (auto *open = qobject_cast<QMdiSubWindow *>(w->parentWidget())) {
        open->showNormal();
        mdiArea->setActiveSubWindow(open);
        focusWindow(w);
        return;
    }
    const bool fixed = w->minimumSize() == w->maximumSize();
    // A window that set its own size keeps it (the frame would otherwise take
    // its size hint), and the frame fits it exactly: no strip beside it.
    const QSize own = fixed || w->testAttribute(Qt::WA_Resized) ? w->size() : QSize();
    QMdiSubWindow *sub = mdiArea->addSubWindow(w);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    new FrameCloser(w, sub);
    if (fixed)
        sub->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint);
    else if (w->windowFlags() & Qt::WindowTitleHint) // a sizable window naming its buttons
        sub->setWindowFlags(Qt::SubWindow | (w->windowFlags() & ~Qt::WindowType_Mask));
    sub->move(0, 0);
    sub->show();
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
    QPointer<anaform> self(this);
    Progress p;
    p.begin = [self](int maximum, const QString &text) {
        if (!self)
            return;
        self->gosterge->setRange(0, qMax(1, maximum));
        self->gosterge->setValue(0);
        self->lblNot->setText(text);
        self->lblNot->repaint();
    };
    p.step = [self](int value, const QString &text) {
        if (!self)
            return;
        self->gosterge->setValue(qMin(value, self->gosterge->maximum()));
        self->lblNot->setText(text); // an empty text empties the line
        self->lblNot->repaint();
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
    return i < 0 ? PersonFilter::Working : PersonFilter(i);
}

void anaform::setTerminalMenusVisible(bool visible)
{
    action(QStringLiteral("mnuTerminalZamanAyari"))->setVisible(visible);
    action(QStringLiteral("mnuZilProgrami"))->setVisible(visible);
}

void anaform::setTerminalDownloadWindow(const QString &model, std::function<void()> open)
{
    m_downloadWindows.insert(model, std::move(open));
    action(QStringLiteral("mnuTerminaldenBilgileriAktar"))->setEnabled(true);
}

void anaform::MESAJGOSTER(const QString &mesaj, const QString &AVIDOSYAADI, const QString &CAPTION)
{
    pdks::MESAJGOSTER(mesaj, AVIDOSYAADI, CAPTION);
}

void anaform::mnuCikis_Click()
{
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
    if (model && m_downloadWindows.contains(*model))
        m_downloadWindows.value (*model)();
}

void anaform::mnuGuncellemeleriDenetle_Click()
{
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
    static const QHash<QString, QString> entries{
        {QStringLiteral("cikis"), QStringLiteral("mnuCikis")},
        {QStringLiteral("personel"), QStringLiteral("mnuPersonelDosyasi")},
        {QStringLiteral("mazeret"), QStringLiteral("mnuMazeretIsleme")},
        {QStringLiteral("takvim"), QStringLiteral("mnuGrupTakvimi")},
        {QStringLiteral("hakkinda"), QStringLiteral("mnuHakkinda")},
    };
    if (QAction *a = action(entries.value(key)); a && a->isEnabled())
        a->trigger();
}

void anaform::cmbPersonelListesindeGorunecekler_Click()
{
    if (cmbPersonelListesindeGorunecekler->currentIndex() < 0)
        return;
    const PersonFilter filter = personFilter();
    emit personFilterChanged(filter);
    try {
        fillKeyed(cmbAdlist, personList(filter));
    } catch (const DbError &e) {
        showMessage(this, startErrorMessage(e));
        return;
    }
    if (cmbAdlist->count() > 0)
        cmbAdlist->setCurrentIndex(0);
}

void anaform::cmbAdlist_Click()
{
    const qint64 dosyaNo = itemKey(cmbAdlist);
    if (dosyaNo == 0)
        return;
    qint64 kartNo = 0;
    try {
        kartNo = personCard(dosyaNo);
    } catch (const DbError &e) {
        showMessage(this, startErrorMessage(e));
        return;
    }
    CurrentPerson::instance().set(dosyaNo, kartNo);
}

void anaform::followPerson(qint64 dosyaNo)
{
    if (itemKey(cmbAdlist) == dosyaNo)
        return;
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
    followPerson(SECILIPERSONEL());
}

} // namespace pdks
