#pragma once

// PUANTAJSONUCU: the results of one person's day and the period totals the
// days add up to. Durations are held in seconds; the VT_ text forms are made
// on demand (a call without a person leaves the cleared texts empty).

#include "engine/moment.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <array>

namespace pdks {

// The 19 period totals: minutes, or days for the last five.
enum Donem : int {
    DONEMNORMAL,
    DONEMTOPLAM,
    DONEMFM1,
    DONEMFM2,
    DONEMFM3,
    DONEMGECKALMA,
    DONEMERKENCIKMA,
    DONEMBORC,
    DONEMVHT,
    DONEMUCRETLIMCSURE,
    DONEMUCRETSIZMCSURE,
    DONEMMAZERETLIIKENUCRETLICALISMA,
    DONEMMAZERETLIIKENUCRETSIZCALISMA,
    DONEMMAZERETLIIKENCALISILANSURE,
    DONEMCALISILANGUN,
    DONEMHTGUN,
    DONEMDEVAMSIZGUN,
    DONEMUCRETLIMCGUN,
    DONEMUCRETSIZMCGUN,
    DONEM_COUNT
};

class PeriodTotals
{
public:
    double operator[](Donem t) const { return m_value[t]; }
    double &operator[](Donem t) { return m_value[t]; }
    // The total's text (DONEMNORMALMETIN and so on): minutes as "HHH:MM" with at
    // least three hour digits, days as the plain number; "0" right after zeroing.
    QString metin(Donem t) const;
    static bool isDays(Donem t) { return t >= DONEMCALISILANGUN; }

    // All 19 totals 0 and their texts "0": a run's zeroing before each person.
    void zeroAll();
    // The criteria window's zeroing: the 17 totals it knows (not the two of the
    // time worked inside paid and unpaid excuses).
    void DONEMTOPLAMLARINISIFIRLA();
    // After each computed day the texts follow the totals.
    void rebuildTexts() { m_zeroText = 0; }

private:
    std::array<double, DONEM_COUNT> m_value{};
    quint32 m_zeroText = (1u << DONEM_COUNT) - 1;
};

// Minutes of a total as its text: 0 gives "000:00", 1234 "020:34".
QString minutesTotalText(qint64 minutes);

struct PUANTAJSONUCU
{
    // --- Day results. Cleared by every call before it computes.
    bool computed = false; // a person was given; texts are empty until then
    QDate day;             // VT_HESAPLANANGUN
    QString VT_ADSOYAD;
    QString VT_SICILNO;
    QString VT_KARTNO;
    QString VT_ISEGIRIS;
    qint64 VT_DEPARTMANKODU = 0;
    QString VT_DEPARTMANADI;
    qint64 VT_GRUPKODU = 0;
    QString VT_GRUPADI;
    qint64 VT_VARDIYAKODU = 0;
    QString VT_VARDIYAADI;
    int VT_TATILMI = 0;
    int VT_HAREKETSAYISI = 0;
    std::array<Moment, 10> hareketler{}; // the punches taken; the first VT_HAREKETSAYISI hold one
    bool outsideEmployment = false;      // VT_MAZERET and the first punch text are "   "
    bool noShift = false; // within employment, but no shift of the day could be computed
    QString VT_MAZERET;
    int VT_MAZERETDOSYANO = 0;
    int mazeretBaslama = -1; // minutes after midnight; -1 = empty
    int mazeretBitis = -1;

    // Durations in seconds.
    qint64 normal = 0;
    qint64 toplam = 0;
    qint64 fm1 = 0;
    qint64 fm2 = 0;
    qint64 fm3 = 0;
    qint64 gecKalma = 0;
    qint64 erkenCikma = 0;
    qint64 borc = 0; // may be negative
    qint64 vht = 0;
    qint64 ucretliMcSure = 0;
    qint64 ucretsizMcSure = 0;
    // Day flags (0 or 1); devamsiz has no text of its own but feeds DONEMDEVAMSIZGUN.
    int calisilanGun = 0;
    int htGun = 0;
    int ucretliMcGun = 0;
    int ucretsizMcGun = 0;
    int devamsiz = 0;

    // --- Not cleared: each keeps its value until a call sets it.
    Moment VT_STDBASLAMA = NO_MOMENT; // set within employment
    Moment VT_STDBITIS = NO_MOMENT;
    Moment VT_SONCIKIS = NO_MOMENT; // set on a day with early leaving
    bool mcCalismaSet = false;      // every call with a person sets the two below
    qint64 mcUcretliCalisma = 0;
    qint64 mcUcretsizCalisma = 0;

    // --- Period totals, added to by every computed day.
    PeriodTotals totals;

    // Text forms of the day results.
    QString VT_HESAPLANANGUN() const;
    QString VT_GIRISCIKIS(int slot) const; // 1..10
    QString VT_NORMAL() const { return dur(normal); }
    QString VT_TOPLAM() const { return dur(toplam); }
    QString VT_FM1() const { return dur(fm1); }
    QString VT_FM2() const { return dur(fm2); }
    QString VT_FM3() const { return dur(fm3); }
    QString VT_BORC() const { return dur(borc); }
    QString VT_GECKALMA() const
    {
        return durationText(gecKalma);
    } // a time value, 00:00:00 when cleared
    QString VT_ERKENCIKMA() const { return durationText(erkenCikma); }
    QString VT_VHT() const { return durationText(vht); }
    QString VT_UCRETLIMCSURE() const { return dur(ucretliMcSure); }
    QString VT_UCRETSIZMCSURE() const { return dur(ucretsizMcSure); }
    QString VT_MAZERETLIIKENUCRETLICALISMA() const;
    QString VT_MAZERETLIIKENUCRETSIZCALISMA() const;
    QString VT_MAZERETLIIKENCALISILANSURE() const { return {}; } // never set
    QString VT_CALISILANGUN() const { return flag(calisilanGun); }
    QString VT_HTGUN() const { return flag(htGun); }
    QString VT_UCRETLIMCGUN() const { return flag(ucretliMcGun); }
    QString VT_UCRETSIZMCGUN() const { return flag(ucretsizMcGun); }
    QString VT_MAZERETBASLAMA() const;
    QString VT_MAZERETBITIS() const;

    // Clears the day results as every call does first; the totals and the
    // members that are not cleared keep their values.
    void clearDay();
    // The criteria window's preparation of a run: its 17 totals zeroed and the
    // excuse times emptied.
    void DONEMTOPLAMLARINISIFIRLA()
    {
        totals.DONEMTOPLAMLARINISIFIRLA();
        mazeretBaslama = mazeretBitis = -1;
    }

    // The stored form of the day (the columns of HESAPLANMISBILGILERT after
    // VT_DOSYANO and VT_TARIH, in their order): column and value. Columns that
    // are written only when their result is not empty (VT_ISEGIRIS and the ten
    // punch columns) are left out when it is empty, so the row keeps what it had.
    QList<QPair<QString, QVariant>> storedColumns() const;

private:
    QString dur(qint64 s) const { return computed ? durationText(s) : QString(); }
    QString flag(int f) const
    {
        return computed ? (f ? QStringLiteral("1") : QStringLiteral("0")) : QString();
    }
};

} // namespace pdks
