/*
 * Builds the fixed table of report titles and looks a title up in it. reportTitles fills a
 * function-local static list on its first call, so every caller gets the same QList, and pointers
 * into it stay valid for the rest of the program. findReportTitle walks that list in table order
 * and returns the first entry whose title matches exactly, or null. Each entry pairs a number and
 * a shown title with the routine's name, the object names of the menu actions that open it, a
 * Shows value choosing the optional controls, and a transfer flag.
 */
#include "reports/catalog.h"

namespace pdks {

// The list is built once, on the first call, and C++ guarantees that a function-local static is
// initialized only once even when several threads make that first call together. Later calls
// return the same object without rebuilding it.
const QList<ReportTitle> &reportTitles()
{
    using T = ReportTitle;
    // The titles hold Turkish letters, so they are converted from UTF-8 and not from Latin-1.
    // Because shows defaults to None and transfer to false, most rows pass only four arguments.
    // Entries 10, 32 and 33 add a Shows value, and entries 43 to 49 pass T::None and true to mark
    // them as transfers.
    auto t = [](int no, const char *title, const char *routine, QStringList actions,
                int shows = T::None, bool transfer = false) {
        return T{no,
                 QString::fromUtf8(title),
                 QString::fromUtf8(routine),
                 std::move(actions),
                 shows,
                 transfer};
    };
    // The numbers run from 1 to 49 in table order, but lookups never use them. An entry may name
    // more than one action: entry 44 lists two, so two menu entries open the same title. A second
    // row with the same title could never be found, because the search stops at the first match.
    static const QList<ReportTitle> titles{
        t(1, "Giriş Çıkış Raporu", "GIRISCIKISRAPORU", {"mnuGirisCikisRaporu"}),
        t(2, "Puantaj Raporu", "PUANTAJRAPORU", {"mnuPuantajRaporu"}),
        t(3, "Gelmeyenler Raporu", "GELMEYENLERRAPORU", {"mnuGelmeyenlerRaporu"}),
        t(4, "Geç Kalanlar Raporu", "GECKALANLARRAPORU", {"mnuGecKalanlarRaporu"}),
        t(5, "Erken Çıkanlar Raporu", "ERKENCIKANLARRAPORU", {"mnuErkenCikanlarRaporu"}),
        t(6, "Fazla Mesai Yapanlar Raporu", "FAZLAMESAIYAPANLARRAPORU",
          {"mnuFazlaMesaiYapanlarRaporu"}),
        t(7, "Personel Listesi", "PERSONELLISTESIRAPORU", {"mnuPersonelListesi"}),
        t(8, "Toplam Raporu", "TOPLAMRAPORU", {"mnuToplamRaporu"}),
        t(9, "Eksik Kart Basanlar Raporu", "EKSIKKARTBASANLARRAPORU",
          {"mnuEksikKartBasanlarRaporu"}),
        t(10, "Mazeret Raporu", "MAZERETRAPORU", {"mnuMazeretlilerRaporu"}, T::Excuse),
        t(11, "Cinsiyete Göre Çalışanların Dağılımı", "CINSIYETEGORECALISANLARRAPORU",
          {"mnuCinsiyeteGoreDagilim"}),
        t(12, "Puantaj Raporu (Detaylı)", "DETAYLIPUANTAJRAPORU", {"mnuPuantajRaporuDetayli"}),
        t(13, "Yaşlarına Göre Çalışanların Dağılımı", "YASDAGILIMIRAPORU",
          {"mnuYaslarinaGoreDagilim"}),
        t(14, "Mevcut Raporu", "MEVCUTRAPORU", {"mnuMevcutRaporu"}),
        t(15, "Gelenler Raporu", "GELENLERRAPORU", {"mnuGelenlerRaporu"}),
        t(16, "Vardiya Bazında Mevcut Raporu", "VARDIYABAZINDAMEVCUTRAPORU",
          {"mnuVardiyaBazindaMevcutRaporu"}),
        t(17, "Toplam Raporu (Detaylı)", "DETAYLITOPLAMRAPORU", {"mnuDetayliToplamRaporu"}),
        t(18, "Avans Listesi", "AVANSLISTESIRAPORU", {"mnuAvansListesi"}),
        t(19, "Diğer Kesinti 1 Raporu", "DIGERKESINTI1RAPORU", {"mnuDigerKesinti1Raporu"}),
        t(20, "Diğer Kesinti 2 Raporu", "DIGERKESINTI2RAPORU", {"mnuDigerKesinti2Raporu"}),
        t(21, "Diğer Kesinti 3 Raporu", "DIGERKESINTI3RAPORU", {"mnuDigerKesinti3Raporu"}),
        t(22, "Avans Listesi (Detaylı)", "DETAYLIAVANSLISTESIRAPORU", {"mnuAvansListesiDetayli"}),
        t(23, "Bordro", "BORDRORAPORU", {"mnuBordro"}),
        t(24, "Bordro (Detaylı)", "DETAYLIBORDRORAPORU", {"mnuBordroDetayli"}),
        t(25, "Fazla Mesai Raporu", "FAZLAMESAIRAPORU", {"mnuFazlaMesaiRaporu"}),
        t(26, "Bordro (2)", "BORDRO2RAPORU", {"mnuBordro2"}),
        t(27, "Fazla Mesai Raporu (Zarf Dökümü)", "FAZLAMESAIZARFRAPORU",
          {"mnuFazlaMesaiZarfDokumu"}),
        t(28, "Kişisel Bordro", "KISISELBORDRORAPORU", {"mnuKisiselBordro"}),
        t(29, "Fazla Mesai Toplam Raporu", "FAZLAMESAITOPLAMRAPORU", {"mnuFazlaMesaiToplamRaporu"}),
        t(30, "Bordro Zarf Dökümü", "BORDROZARFRAPORU", {"mnuBordroZarfDokumu"}),
        t(31, "Mesai Pusulası", "MESAIPUSULASIRAPORU", {"mnuMesaiPusulasi"}),
        t(32, "Kan Grubu Listesi", "KANGRUBURAPORU", {"mnuKanGrubuListesi"}, T::BloodGroup),
        t(33, "Yıllık İzin Defteri", "YILLIKIZINDEFTERIRAPORU", {"mnuYillikIzinDefteri"},
          T::Excuse),
        t(34, "Deru Bordro Raporu", "DERUBORDRORAPORU", {"mnuDeruBordroRaporu"}),
        t(35, "Deru Kişi Bazlı Bordro Raporu", "DERUKISISELBORDRORAPORU",
          {"mnuDeruKisiBazliBordro"}),
        t(36, "Ilsa Maaş Raporu", "ILSAMAASRAPORU", {"mnuIlsaMaasRaporu"}),
        t(37, "Ek Ödeme Listesi", "EKODEMELISTESIRAPORU", {"mnuEkOdemeListesi"}),
        t(38, "Diğer Ek Ödeme 1 Listesi", "DIGEREKODEME1RAPORU", {"mnuDigerEkOdeme1Raporu"}),
        t(39, "Diğer Ek Ödeme 2 Listesi", "DIGEREKODEME2RAPORU", {"mnuDigerEkOdeme2Raporu"}),
        t(40, "Diğer Ek Ödeme 3 Listesi", "DIGEREKODEME3RAPORU", {"mnuDigerEkOdeme3Raporu"}),
        t(41, "Personel Maaş Listesi", "PERSONELMAASLISTESIRAPORU", {"mnuPersonelMaasListesi"}),
        t(42, "Maliyet Raporu", "MALIYETRAPORU", {"mnuMaliyetRaporu"}),
        t(43, "Link Güneş Sistemi", "LINKGUNESAKTARIM", {"mnuGunesSistemi"}, T::None, true),
        t(44, "Promaks Bordro", "PROMAKSAKTARIM", {"mnuPromaks", "mnuBordroAktarim"}, T::None,
          true),
        t(45, "ETA6 Puantaj Aktarımı", "ETA6AKTARIM", {"mnuETA6"}, T::None, true),
        t(46, "Link Aktarım", "LINKAKTARIM", {"mnuLinkXaAp"}, T::None, true),
        t(47, "Sentez Puantaj Aktarımı", "SENTEZAKTARIM", {"mnuSentez"}, T::None, true),
        t(48, "Logo Tiger Aktarım", "TIGERAKTARIM", {"mnuTigerAktarim"}, T::None, true),
        t(49, "Promaks Sakmen", "PROMAKSSAKMENAKTARIM", {"mnuPromaksSakmen"}, T::None, true),
    };
    return titles;
}

// Runs in linear time over the 49 rows. The returned pointer refers into the static list and never
// has to be freed.
const ReportTitle *findReportTitle(const QString &title)
{
    // The comparison is exact and case-sensitive, so a title with extra blanks or a different case
    // finds nothing.
    for (const ReportTitle &t : reportTitles())
        if (t.title == title)
            return &t;
    // Callers must handle null, which is what any text that is not in the table gives.
    return nullptr;
}

} // namespace pdks
