#pragma once

// The text payslip's block as the tests write it out: the rules, the column
// titles and the pay lines with their amounts right-aligned.

#include <QString>
#include <QStringList>

namespace pdks::test {

inline QString sp(int n)
{
    return QString(n, QLatin1Char(' '));
}

inline const QString RULE =
    QStringLiteral("---------------+-------+-------+-------+-------+-------+-------+"
                   "-------+-------+-------+--------------------------");
inline const QString SHORT =
    QStringLiteral("----------------------------------------------------------"
                   "-------");
inline const QString HEAD =
    QStringLiteral("  TARİH        | GİRİŞ | ÇIKIŞ | TOPLAM| NORMAL|  VHT  |  BORC "
                   "|  FM1  |  FM2  |  FM3  |");

// An amount as the layout right-aligns it in 15 characters.
inline QString a15(const QString &amount)
{
    return amount.rightJustified(15, QLatin1Char(' '));
}

inline QStringList signature()
{
    return {SHORT, sp(61) + QStringLiteral("İmza")};
}

// The payslip's pay lines, from the short rule after the day counts to the
// signature line.
struct SlipAmounts
{
    QString maas, d = "0,00", h = "0,00", r1 = "0,00", r2 = "0,00", r3 = "0,00", normal = "0,00",
                  devamsiz = "0,00", ucretsiz = "0,00", eksik = "0,00", avans = "0,00",
                  ekodeme = "0,00", fm1 = "0,00", fm2 = "0,00", fm3 = "0,00", hakedis = "0,00";
};
inline QStringList payslipLines(const SlipAmounts &x)
{
    return QStringList{SHORT,
                       "Maaş              :" + a15(x.maas),
                       "Günlük Birim Ücret:" + a15(x.d),
                       "Saatlik Ücret     :" + a15(x.h),
                       "FM1 Saat Ücreti   :" + a15(x.r1),
                       "FM2 Saat Ücreti   :" + a15(x.r2),
                       "FM3 Saat Ücreti   :" + a15(x.r3),
                       SHORT,
                       "Normal Tutar      :" + a15(x.normal),
                       "Devamsız Kesintisi:" + a15(x.devamsiz) +
                           "  Ücrtsz İzin Ks:" + a15(x.ucretsiz),
                       "Eksik Çalışma Kes.:" + a15(x.eksik),
                       "Avans             :" + a15(x.avans) + "         Eködeme:" + a15(x.ekodeme),
                       "FM1 Tutar         :" + a15(x.fm1) + "       FM2 Tutar:" + a15(x.fm2) +
                           "  FM3 Tutar:" + a15(x.fm3),
                       "Hakediş...........:" + a15(x.hakedis)} +
           signature();
}

} // namespace pdks::test
