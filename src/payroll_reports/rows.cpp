/*
 * Builds the columns and rows of the payroll staging tables. withHead puts the six shared head
 * columns before each report's own, and every row function begins with head(), so values follow
 * the columns one by one. Nothing here pairs a value with a column name. A row function and its
 * column list must therefore change together, keeping the same count and order.
 */
#include "payroll_reports/rows.h"

#include "common/util.h"

namespace pdks {

namespace {

// The head columns always come first, then rest in its own order; bordroColumns gets 6 + 8 = 14
// names.
QStringList withHead(std::initializer_list<const char *> rest)
{
    QStringList c{
        QStringLiteral("BASLAMATARIHI"), QStringLiteral("BITISTARIHI"), QStringLiteral("AD"),
        QStringLiteral("DEPARTMAN"),     QStringLiteral("SICIL"),       QStringLiteral("MAAS")};
    for (const char *f : rest)
        c << QString::fromLatin1(f);
    return c;
}

// Follows withHead's six names in order: the two dates as given, the three texts through
// storedText and the salary as a plain number.
QVariantList head(const RowHead &h, double maas)
{
    return {h.BASLAMATARIHI,         h.BITISTARIHI,       storedText(h.AD),
            storedText(h.DEPARTMAN), storedText(h.SICIL), maas};
}

// Amounts go into the tables as doubles, never as display text.
QVariant money(Currency c)
{
    return c.toDouble();
}

} // namespace

// Built on first use and returned by reference; the list lives for the rest of the program, so a
// pointer to it stays valid.
const QStringList &bordroColumns()
{
    static const QStringList c =
        withHead({"NORMAL", "FM1", "FM2", "FM3", "AVANS", "EKODEME", "BORC", "HAKEDIS"});
    return c;
}

const QStringList &bordro2Columns()
{
    static const QStringList c =
        withHead({"BORCTUTAR", "AVANS", "EKODEME", "HAKEDIS", "UCRETLIGUNTOPLAMI"});
    return c;
}

const QStringList &detailedColumns()
{
    static const QStringList c = withHead({"NORMALSURE",
                                           "CALISILANGUN",
                                           "UCRETLIIZINSURE",
                                           "UCRETLIIZINGUN",
                                           "UCRETSIZIZINSURE",
                                           "UCRETSIZIZINGUN",
                                           "DEVAMSIZGUN",
                                           "BORCSURE",
                                           "FM1",
                                           "FM2",
                                           "FM3",
                                           "FM1TUTAR",
                                           "FM2TUTAR",
                                           "FM3TUTAR",
                                           "EKODEME",
                                           "AVANS",
                                           "HAKEDIS",
                                           "NORMALTUTAR",
                                           "UCRETLIIZINTUTAR",
                                           "UCRETSIZIZINTUTAR",
                                           "DEVAMSIZGUNTUTAR",
                                           "BORCTUTAR"});
    return c;
}

const QStringList &overtimeColumns()
{
    static const QStringList c = withHead({"FM1SAAT", "FM2SAAT", "FM3SAAT", "FM1TUTAR", "FM2TUTAR",
                                           "FM3TUTAR", "ODENECEKMESAITUTARI"});
    return c;
}

const QStringList &customerColumns()
{
    static const QStringList c =
        withHead({"NORMAL", "UCRETLIGUNSAYISI", "FM1", "FM2", "AVANS", "DIGERKESINTI1",
                  "DIGERKESINTI2", "DIGERKESINTI3", "EKODEME", "BORC", "TOPLAMKAZANC",
                  "TOPLAMKESINTI", "HAKEDIS", "FM1SAAT", "FM2SAAT", "BORCSAAT"});
    return c;
}

QVariantList bordroRow(const RowHead &h, const BordroPay &pay)
{
    // FM[0..2] fill FM1..FM3; the order after the head must be bordroColumns' order.
    return head(h, pay.MAAS) << money(pay.NORMAL) << money(pay.FM[0]) << money(pay.FM[1])
                             << money(pay.FM[2]) << money(pay.AVANS) << money(pay.EKODEME)
                             << money(pay.BORC) << money(pay.HAKEDIS);
}

QVariantList bordro2Row(const RowHead &h, const Bordro2Pay &pay)
{
    // UCRETLIGUNTOPLAMI is a day count, cast to double rather than passed through money().
    return head(h, pay.MAAS) << money(pay.BORCTUTAR) << money(pay.AVANS) << money(pay.EKODEME)
                             << money(pay.HAKEDIS) << double(pay.UCRETLIGUNTOPLAMI);
}

QVariantList detailedRow(const RowHead &h, const PeriodTotals &t, const DetailedPay &pay)
{
    // Worked days and weekly-holiday days, as the numbers of their texts.
    const double worked = t.metin(DONEMCALISILANGUN).toDouble() + t.metin(DONEMHTGUN).toDouble();
    // Times and day counts go as the totals' texts and amounts as numbers. worked fills
    // CALISILANGUN; for example, 20 worked days and 4 weekly-holiday days give 24.
    return head(h, pay.MAAS) << t.metin(DONEMNORMAL) << worked << t.metin(DONEMUCRETLIMCSURE)
                             << t.metin(DONEMUCRETLIMCGUN) << t.metin(DONEMUCRETSIZMCSURE)
                             << t.metin(DONEMUCRETSIZMCGUN) << t.metin(DONEMDEVAMSIZGUN)
                             << t.metin(DONEMBORC) << t.metin(DONEMFM1) << t.metin(DONEMFM2)
                             << t.metin(DONEMFM3) << money(pay.FMTUTAR[0]) << money(pay.FMTUTAR[1])
                             << money(pay.FMTUTAR[2]) << money(pay.EKODEME) << money(pay.AVANS)
                             << money(pay.HAKEDIS) << money(pay.NORMALTUTAR)
                             << money(pay.UCRETLIIZINTUTAR) << money(pay.UCRETSIZIZINTUTAR)
                             << money(pay.DEVAMSIZGUNTUTAR) << money(pay.BORCTUTAR);
}

QVariantList overtimeRow(const RowHead &h, const PeriodTotals &t, const OvertimePay &pay)
{
    // The three FMnSAAT cells are the totals' texts as they stand; only the three amounts and the
    // amount to be paid go through money().
    return head(h, pay.MAAS) << t.metin(DONEMFM1) << t.metin(DONEMFM2) << t.metin(DONEMFM3)
                             << money(pay.FMTUTAR[0]) << money(pay.FMTUTAR[1])
                             << money(pay.FMTUTAR[2]) << money(pay.ODENECEKMESAITUTARI);
}

QVariantList customerRow(const RowHead &h, const CustomerPay &pay)
{
    // UCRETLIGUNSAYISI and the three SAAT values are passed as they are, not through money();
    // DIGERKESINTI[0..2] fill DIGERKESINTI1..3.
    return head(h, pay.MAAS) << money(pay.NORMAL) << pay.UCRETLIGUNSAYISI << money(pay.FM1)
                             << money(pay.FM2) << money(pay.AVANS) << money(pay.DIGERKESINTI[0])
                             << money(pay.DIGERKESINTI[1]) << money(pay.DIGERKESINTI[2])
                             << money(pay.EKODEME) << money(pay.BORC) << money(pay.TOPLAMKAZANC)
                             << money(pay.TOPLAMKESINTI) << money(pay.HAKEDIS) << pay.FM1SAAT
                             << pay.FM2SAAT << pay.BORCSAAT;
}

} // namespace pdks
