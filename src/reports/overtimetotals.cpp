/*
 * Writes one FMTOPLAM row per person when that person's period ends. netOvertime weights the three
 * overtime totals by factors of 1 + percent/100, then sets the missing time against their sum, so
 * at most one of the remaining debt and the remaining overtime is nonzero. begin fixes the period
 * dates and reads each salary profile's three percentages into a map once per run. personEnd looks
 * up the person's profile, nets the totals and adds the row, so begin must run first.
 */
#include "reports/overtimetotals.h"

#include "reports/reportfmt.h"
#include "reports/textblock.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <cmath>

namespace pdks {

OvertimeNetting netOvertime(double borc, const std::array<double, 3> &fm,
                            const std::optional<std::array<double, 3>> &percents)
{
    OvertimeNetting n;
    // Without percentages the weighted sum stays 0, so all missing time stays as borc and net is
    // 0.
    if (percents) {
        for (size_t i = 0; i < 3; ++i) {
            // The factor is rounded to four decimals: 50 gives 1.5, and 33.333 gives 1.33333, then
            // 13333.3, then 13333, so 1.3333.
            const double factor = std::round((100.0 + (*percents)[i]) / 100.0 * 10000.0) / 10000.0;
            n.weighted += fm[i] * factor;
        }
    }
    // Example: borc 120, FM1 60 at 50 percent gives weighted 90, so borc is 30 and net is 0. When
    // borc equals weighted, both stay 0.
    if (borc > n.weighted)
        n.borc = borc - n.weighted;
    else
        n.net = n.weighted - borc;
    // Whole minutes first (a half to the even neighbour), then hours and
    // minutes: 59.5 minutes is "001:00", never "000:00".
    n.borcText = minutesTotalText(qint64(std::nearbyint(n.borc)));
    // Example: a net of 180 minutes is 3 hours, halved to 1.5.
    n.mesaiBolu2 = n.net / 60.0 / 2.0;
    return n;
}

ReportShape FAZLAMESAITOPLAMRAPORU::shape(const ReportCriteria &) const
{
    ReportShape s;
    s.table = QStringLiteral("FMTOPLAM");
    s.templateName = s.table;
    s.zeroTotalsPerPerson = true;
    s.listed = ReportShape::NoListedRows;
    return s;
}

void FAZLAMESAITOPLAMRAPORU::begin(ReportRun &run)
{
    m_rows = &run.writer({"BASLAMATARIHI",
                          "BITISTARIHI",
                          "AD",
                          "SICILNO",
                          "KARTNO",
                          "GRUP",
                          "NORMAL",
                          "TOPLAM",
                          "VHT",
                          "BORC",
                          "MESAIBOLU2",
                          "FM1",
                          "FM2",
                          "FM3",
                          "UCRETLIMCSURE",
                          "UCRETSIZMCSURE",
                          "UCRETLIMCGUN",
                          "UCRETSIZMCGUN",
                          "CALISILANGUN",
                          "DEVAMSIZGUN",
                          "HTGUN"});
    m_start = reportDate(run.criteria().start);
    m_end = reportDate(run.criteria().end);
    // The profiles' percentages, read once; the first row of a key serves
    // (a profile marked deleted still serves its persons).
    m_percents.clear();
    QSqlQuery q = run.pdks().exec(QStringLiteral(
        "SELECT DOSYANO, FM1KATSAYI, FM2KATSAYI, FM3KATSAYI FROM MAASTANIMLARIT ORDER BY rowid"));
    while (q.next()) {
        // Rows with a null key are skipped.
        if (q.value(0).isNull())
            continue;
        // try_emplace keeps the first row of each key, which is the lowest rowid because of the
        // query's ORDER BY. Later duplicates of the key are ignored.
        m_percents.try_emplace(qint64(q.value(0).toDouble()),
                               std::array<double, 3>{q.value(1).toDouble(), q.value(2).toDouble(),
                                                     q.value(3).toDouble()});
    }
}

void FAZLAMESAITOPLAMRAPORU::personEnd(ReportRun &, const SelectedPerson &p, const PUANTAJSONUCU &r)
{
    const PeriodTotals &t = r.totals;
    const QVariant profileKey = p.value(QStringLiteral("MAASTANIMI"));
    // A null or zero profile key, or a key not found in the map, leaves percents empty, so all
    // factors are 0.
    const qint64 key = profileKey.isNull() ? 0 : qint64(profileKey.toDouble());
    std::optional<std::array<double, 3>> percents;
    if (key != 0) {
        const auto it = m_percents.find(key);
        if (it != m_percents.end())
            percents = it->second;
    }
    const OvertimeNetting n =
        netOvertime(t[DONEMBORC], {t[DONEMFM1], t[DONEMFM2], t[DONEMFM3]}, percents);
    // The UCRETSIZMCGUN column gets the unpaid excuse days plus the absent days, each cut to a
    // whole number before adding. DEVAMSIZGUN still shows the absent days alone.
    const qint64 unpaidAndAbsent = qint64(t[DONEMUCRETSIZMCGUN]) + qint64(t[DONEMDEVAMSIZGUN]);
    // The values must follow begin's field list one to one; BORC and MESAIBOLU2 come from the
    // netting, not from the engine's texts.
    m_rows->add({m_start,
                 m_end,
                 r.VT_ADSOYAD,
                 r.VT_SICILNO,
                 r.VT_KARTNO,
                 r.VT_GRUPADI,
                 t.metin(DONEMNORMAL),
                 t.metin(DONEMTOPLAM),
                 t.metin(DONEMVHT),
                 n.borcText,
                 n.mesaiBolu2,
                 t.metin(DONEMFM1),
                 t.metin(DONEMFM2),
                 t.metin(DONEMFM3),
                 t.metin(DONEMUCRETLIMCSURE),
                 t.metin(DONEMUCRETSIZMCSURE),
                 t.metin(DONEMUCRETLIMCGUN),
                 TextBlock::number(unpaidAndAbsent),
                 t.metin(DONEMCALISILANGUN),
                 t.metin(DONEMDEVAMSIZGUN),
                 t.metin(DONEMHTGUN)});
}

} // namespace pdks
