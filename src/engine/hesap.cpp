#include "engine/hesap.h"

#include "common/timefmt.h"
#include "shifts/rounding.h"

#include <algorithm>
#include <cmath>

namespace pdks::HESAP {

namespace {

constexpr qint64 MIN = 60;

// The moments of the shift on the computed day.
struct ShiftMoments
{
    Moment start; // VARDIYABASI
    Moment end;   // VARDIYASONU
    Moment pass;  // GECISSINIRI: end + the threshold at exit

    ShiftMoments(const Shift &s, const QDate &day)
    {
        const Moment d0 = momentOf(day);
        start = d0 + s.BASLAMA * MIN;
        end = d0 + (s.BITIS + (s.BASLAMA > s.BITIS ? MINUTES_PER_DAY : 0)) * MIN;
        pass = end + s.FMGECISSURESI * MIN;
    }
};

int clockOf(Moment minute)
{
    return int((minute - dayOf(minute) * SECONDS_PER_DAY) / MIN);
}

// The overtime windows, placed on the date of the first walked pair's entry and
// moved a day on as the walk passes midnight.
struct Windows
{
    std::array<Moment, 4> from{};
    std::array<Moment, 4> to{};
    bool placed = false;

    void place(const Shift &s, Moment entry)
    {
        const Moment base = dayOf(entry) * SECONDS_PER_DAY;
        for (int n = 0; n < 4; ++n) {
            from[n] = base + s.FMBASLAMA[n] * MIN;
            to[n] =
                base + (s.FMBITIS[n] + (s.FMBASLAMA[n] > s.FMBITIS[n] ? MINUTES_PER_DAY : 0)) * MIN;
        }
        placed = true;
    }
    // One day later when the walking minute's date is past the windows' date.
    void follow(Moment walking)
    {
        if (dayOf(walking) <= dayOf(from[0]))
            return;
        for (int n = 0; n < 4; ++n) {
            from[n] += SECONDS_PER_DAY;
            to[n] += SECONDS_PER_DAY;
        }
    }
};

// State of one day's walk; step() handles `count` walking minutes from the one
// at `walking` on, which the caller guarantees the rule treats alike.
struct Walk
{
    const Shift &s;
    ShiftMoments sm;
    bool earlyEnough; // the day's first punch lies before the start less the entry threshold
    qint64 credit;    // GECISKREDISI
    Windows w;
    WalkResult out;

    Walk(const Shift &shift, const QDate &day, std::span<const Moment> p)
        : s(shift)
        , sm(shift, day)
        , earlyEnough(!p.empty() && p[0] < sm.start - shift.FMGECISSURESIGIRIS * MIN)
        , credit(shift.FMGECISSURESI * MIN)
    {
    }

    // Steps that run at the head of each minute: the credit dropped for the
    // later pairs once window 1 has begun, and the day move.
    void head(int pair, Moment walking)
    {
        if (pair >= 2 && walking >= w.from[0])
            credit = 0;
        w.follow(walking);
    }

    void step(Moment entry, Moment walking, qint64 count)
    {
        const Moment m = minuteStart(walking);
        const bool brk = s.inBreak(clockOf(m));
        if (!brk && m >= sm.start && m < sm.end)
            out.normal += count * MIN;
        if (brk)
            return;
        for (int n = 0; n < 4; ++n) {
            if (m < w.from[n] || m >= w.to[n])
                continue;
            if (earlyEnough && walking < sm.start)
                out.dilim[n] += count * MIN;
            if (walking >= sm.pass) {
                if (n == 0) {
                    if (entry > w.from[0] && entry < sm.pass && m == sm.pass)
                        credit -= entry - w.from[0];
                    if (entry > sm.pass)
                        credit = 0;
                }
                out.dilim[n] += count * MIN + credit;
                credit = 0;
            }
        }
    }
};

template <typename WalkPair>
WalkResult walkPairs(const Shift &s, const QDate &day, std::span<const Moment> p, WalkPair walkPair)
{
    Walk walk(s, day, p);
    for (int k = 0; k < 5 && 2 * k + 1 < int(p.size()); ++k) {
        const Moment entry = p[2 * k], exit = p[2 * k + 1];
        if (exit == entry)
            continue;
        walk.out.walked = true;
        if (!walk.w.placed)
            walk.w.place(s, entry);
        walkPair(walk, k, entry, exit);
    }
    return walk.out;
}

} // namespace

WalkResult walkByMinute(const Shift &s, const QDate &day, std::span<const Moment> p)
{
    return walkPairs(s, day, p, [](Walk &walk, int k, Moment entry, Moment exit) {
        for (Moment y = entry; y < exit; y += MIN) {
            walk.head(k, y);
            walk.step(entry, y, 1);
        }
    });
}

WalkResult walkByStretch(const Shift &s, const QDate &day, std::span<const Moment> p)
{
    return walkPairs(s, day, p, [&s](Walk &walk, int k, Moment entry, Moment exit) {
        const Moment first = minuteStart(entry);
        const qint64 seconds = entry - first;
        const Moment last = first + (exit - entry + MIN - 1) / MIN * MIN; // past the last minute
        for (Moment m = first; m < last;) {
            const Moment y = m + seconds;
            walk.head(k, y);
            // The stretch ends where any test of the rule can change.
            Moment b = last;
            auto bound = [&](Moment c) {
                if (c > m && c < b)
                    b = c;
            };
            const Moment dayStart = dayOf(m) * SECONDS_PER_DAY;
            bound(dayStart + SECONDS_PER_DAY);
            bound(walk.sm.start);
            bound(walk.sm.end);
            bound(walk.sm.pass); // the credit's correction needs its minute at a stretch's head
            for (int n = 0; n < 4; ++n) {
                bound(walk.w.from[n]);
                bound(walk.w.to[n]);
            }
            for (int j = 0; j < 3; ++j) {
                bound(dayStart + s.ARABASLAMA[j] * MIN);
                bound(dayStart + s.ARABITIS[j] * MIN);
            }
            if (dayOf(y) > dayOf(walk.w.from[0]))
                b = m + MIN; // another day move is due at the next minute
            walk.step(entry, y, (b - m) / MIN);
            m = b;
        }
    });
}

namespace {

// Working values of one day, in seconds, under the day result's names; fm[t]
// is the overtime of type t (fm1..fm3 of the result; type 4 has none there).
struct Day
{
    qint64 normal = 0;
    std::array<qint64, 5> fm{}; // GUNFM1..3 at 1..3, GUNFM4 at 4
    qint64 gecKalma = 0;
    qint64 erkenCikma = 0;
    qint64 borc = 0;
    qint64 toplam = 0;
    qint64 ucretliMcSure = 0;
    qint64 ucretsizMcSure = 0;
    qint64 mcUcretliCalisma = 0;
    qint64 mcUcretsizCalisma = 0;
    int calisilanGun = 0;
    int htGun = 0;
    int devamsiz = 0;
    int ucretliMcGun = 0;
    int ucretsizMcGun = 0;
};

// Lateness less the breaks the late entry passed: a break counts when it
// starts after the shift start (its first start from then on, by the clock)
// and before the entry; a break the entry falls in counts up to the entry.
qint64 breaksBeforeEntry(const Shift &s, Moment shiftStart, Moment entry)
{
    qint64 less = 0;
    for (int j = 0; j < 3; ++j) {
        const int b = s.ARABASLAMA[j], e = s.ARABITIS[j];
        if (b == e)
            continue;
        const int startClock = clockOf(shiftStart);
        const Moment from =
            shiftStart + qint64((b - startClock + MINUTES_PER_DAY) % MINUTES_PER_DAY) * MIN;
        const Moment to = from + qint64((e - b + MINUTES_PER_DAY) % MINUTES_PER_DAY) * MIN;
        if (from <= shiftStart || entry <= from)
            continue;
        less += entry > to ? to - from : entry - from;
    }
    return less;
}

// The day's absence gaps for an hourly excuse minute: before the first entry,
// between complete pairs and after the last complete pair's exit, within the
// shift of the minute's date; punches at whole minutes.
bool inAbsenceGap(Moment m, Moment shiftFrom, Moment shiftTo, std::span<const Moment> p)
{
    const int n = int(p.size());
    if (m >= shiftFrom && m < minuteStart(p[0]))
        return true;
    for (int j = 1; j + 2 < n; j += 2)
        if (m >= minuteStart(p[j]) && m < minuteStart(p[j + 1]))
            return true;
    const Moment lastExit = minuteStart(p[2 * (n / 2) - 1]);
    return m >= lastExit && m < shiftTo;
}

void applyExcuses(Day &g, PUANTAJSONUCU &r, const DayInput &in, const Shift &s,
                  std::span<const Moment> p)
{
    bool any = false;
    for (const ExcuseEntry &x : in.excuses) {
        if (!x.covers(in.day))
            continue;
        any = true;
        r.mazeretBaslama = x.BASLAMASAAT;
        r.mazeretBitis = x.BITISSAAT;
        if (!x.type)
            continue; // a type that is gone: the entry cannot be applied
        const DayExcuseType &t = *x.type;
        r.VT_MAZERETDOSYANO = int(t.DOSYANO);
        r.VT_MAZERET = t.MCADI;
        const bool paid = t.UCRETLIMI == 1;
        if (t.SAATLIKMI == 1) {
            // The entry's times on this day; times beyond the day are held to it.
            const Moment from = momentOf(in.day, std::clamp(x.BASLAMASAAT, 0, MINUTES_PER_DAY)),
                         to = momentOf(in.day, std::clamp(x.BITISSAAT, 0, MINUTES_PER_DAY));
            qint64 &excuse = paid ? g.ucretliMcSure : g.ucretsizMcSure;
            qint64 &worked = paid ? g.mcUcretliCalisma : g.mcUcretsizCalisma;
            for (Moment m = from; m < to; m += MIN) {
                const bool brk = paid && s.inBreak(clockOf(m));
                if (p.size() <= 1) {
                    (brk ? worked : excuse) += MIN;
                    continue;
                }
                const Moment dayStart = dayOf(m) * SECONDS_PER_DAY;
                const Moment shiftFrom = dayStart + s.BASLAMA * MIN,
                             shiftTo = dayStart + s.BITIS * MIN;
                if (!brk && inAbsenceGap(m, shiftFrom, shiftTo, p))
                    excuse += MIN;
                else if (m >= shiftFrom && m < shiftTo && !brk)
                    worked += MIN;
            }
            if (paid) {
                g.gecKalma = g.ucretliMcSure > g.gecKalma ? 0 : g.gecKalma - g.ucretliMcSure;
            } else {
                if (g.gecKalma < g.ucretsizMcSure) {
                    if (!p.empty() && from <= p[0])
                        g.gecKalma = 0;
                } else {
                    g.gecKalma -= g.ucretsizMcSure;
                }
                g.borc = g.borc > g.ucretsizMcSure ? g.borc - g.ucretsizMcSure : 0;
            }
            continue;
        }
        // A whole day.
        g.devamsiz = 0;
        if (s.TATILMI == 1 && t.HAFTASONUSURESIDAHILEDILSINMI != 1) {
            r.VT_MAZERET.clear();
            continue;
        }
        g.gecKalma = g.erkenCikma = g.fm[1] = g.fm[2] = g.fm[3] = g.borc = g.normal = 0;
        if (t.CALISMAYIDIKKATEAL == 1) {
            qint64 pairs = 0;
            for (size_t k = 0; 2 * k + 1 < p.size(); ++k)
                pairs += p[2 * k + 1] - p[2 * k];
            (paid ? g.mcUcretliCalisma : g.mcUcretsizCalisma) = pairs;
        }
        (paid ? g.ucretliMcGun : g.ucretsizMcGun) = 1;
        g.htGun = g.devamsiz = g.calisilanGun = 0;
        const int minutes = t.SUREGUNLUKPUANTAJDANMIHESAPLANSIN == 1
                                ? s.GUNLUKPUANTAJ
                                : (paid ? t.UCRETLIHESAPLANACAKSURE : t.UCRETSIZHESAPLANACAKSURE);
        (paid ? g.ucretliMcSure : g.ucretsizMcSure) = qint64(minutes) * MIN;
    }
    if (!any)
        return;
    g.normal += g.ucretliMcSure;
    g.borc = g.borc > g.ucretliMcSure ? g.borc - g.ucretliMcSure : 0;
}

// A coefficient's product in whole minutes. The coefficient is a single
// precision number and so is the product (15 x 1.1 is exactly 16.5 there),
// which is then rounded half to the even neighbour and held within a day.
qint64 multiplied(qint64 seconds, float k)
{
    const float product = float(wholeMinutes(seconds)) * k;
    const float m = std::nearbyint(product);
    if (!(m > 0)) // a negative or unreadable coefficient credits nothing
        return 0;
    return qint64(std::min(m, 1439.0f)) * MIN;
}

void applyProfile(Day &g, const SalaryProfile &pr)
{
    const qint64 remaining = g.borc - (g.gecKalma + g.erkenCikma + g.ucretsizMcSure);
    qint64 ceza = 0;
    for (int n = 0; n < 18; ++n)
        if (pr.CEZA[n] > 0 && wholeMinutes(g.gecKalma) > pr.CEZA[n])
            ceza = qint64(pr.CEZAKES[n]) * MIN;
    if (pr.GECKALMAKATSAYI != 0 && pr.GECKALMAKATSAYI != 1) {
        const qint64 m = multiplied(g.gecKalma, pr.GECKALMAKATSAYI);
        g.gecKalma = ceza = m;
        g.borc = m >= g.borc ? m : g.borc + m;
    }
    if (pr.ERKENCIKMAKATSAYI != 0 && pr.ERKENCIKMAKATSAYI != 1) {
        const qint64 m = multiplied(g.erkenCikma, pr.ERKENCIKMAKATSAYI);
        g.erkenCikma = m;
        g.borc = m >= g.borc ? m : g.borc + m;
    }
    if (std::all_of(pr.CEZA.begin(), pr.CEZA.begin() + 7, [](int c) { return c == 0; }))
        return;
    g.gecKalma = ceza;
    if (wholeMinutes(g.erkenCikma) >= wholeMinutes(g.ucretsizMcSure)) {
        if (g.erkenCikma != 0)
            g.erkenCikma -= g.ucretsizMcSure;
        if (g.erkenCikma != 0 || g.ucretsizMcSure != 0)
            g.borc = ceza == 0 ? 0 : ceza + g.erkenCikma;
        else
            g.borc = ceza + remaining;
    } else {
        g.borc = ceza + g.erkenCikma;
    }
}

void offsetOvertime(Day &g, const Shift &s)
{
    if (s.ONCEMESAIDOLACAK != 1 || s.HANGIFMDENDUSULECEK < 1 || s.HANGIFMDENDUSULECEK > 4)
        return;
    qint64 &o = g.fm[s.HANGIFMDENDUSULECEK];
    if (g.borc < o) {
        o -= g.borc;
        g.borc = 0;
    } else {
        g.borc -= o;
        o = 0;
    }
}

// The day within employment against its shift (every step before the
// department and the texts).
void computeShiftDay(Day &g, PUANTAJSONUCU &r, const DayInput &in, const Shift &s,
                     const RunContext &ctx)
{
    const QDate next = in.day.addDays(1);
    r.VT_TATILMI = s.TATILMI;
    r.VT_STDBASLAMA = momentOf(next, s.BASLAMA);
    r.VT_STDBITIS = momentOf(next, s.BITIS);

    const PunchWindow window = punchWindow(
        in.day, s,
        in.previousShift && in.previousShift->isComputable() ? in.previousShift : nullptr);
    const auto lo = std::lower_bound(in.punches.begin(), in.punches.end(), window.from);
    const auto hi = std::upper_bound(lo, in.punches.end(), window.to);
    const int hareketSayisi = int(std::min<qsizetype>(hi - lo, 10));
    std::copy(lo, lo + hareketSayisi, r.hareketler.begin());
    r.VT_HAREKETSAYISI = hareketSayisi;
    const std::span<const Moment> p(r.hareketler.data(), size_t(hareketSayisi));

    if (s.TATILMI == 1) {
        g.htGun = 1;
        r.vht = qint64(s.GUNLUKPUANTAJ) * MIN;
        r.totals[DONEMVHT] += s.GUNLUKPUANTAJ;
    } else if (hareketSayisi == 0) {
        g.devamsiz = 1;
    } else {
        g.calisilanGun = 1;
    }

    const WalkResult w = ctx.minuteWalk ? walkByMinute(s, in.day, p) : walkByStretch(s, in.day, p);
    g.normal = w.normal;
    for (int k = 0; k < 4; ++k)
        if (s.FMTIPI[k] >= 1 && s.FMTIPI[k] <= 4)
            g.fm[s.FMTIPI[k]] += w.dilim[k];

    // Missing time, lateness and early leaving.
    const ShiftMoments sm(s, in.day);
    g.borc = s.TATILMI != 0 || g.devamsiz ? 0 : qint64(s.GUNLUKPUANTAJ) * MIN - g.normal;
    if (hareketSayisi > 0 && s.TATILMI != 1 && p[0] > sm.start) {
        const qint64 d = p[0] - sm.start;
        if (d > qint64(s.GIRISTOLERANS) * MIN) {
            g.gecKalma = d - (w.walked ? breaksBeforeEntry(s, sm.start, p[0]) : 0);
        } else {
            g.borc -= d;
            g.normal += d;
        }
    }
    if (hareketSayisi >= 2 && s.TATILMI != 1) {
        const Moment lastExit = p[2 * (hareketSayisi / 2) - 1];
        if (lastExit < sm.end) {
            const qint64 d = sm.end - lastExit;
            if (d > qint64(s.CIKISTOLERANS) * MIN) {
                g.erkenCikma = d;
                r.VT_SONCIKIS = lastExit;
            } else {
                g.normal += d;
                g.borc -= d;
            }
        }
    }

    applyExcuses(g, r, in, s, p);
    if (in.profile)
        applyProfile(g, *in.profile);
    if (s.TATILMI == 1)
        g.normal = 0;
    g.toplam = g.normal + g.fm[1] + g.fm[2] + g.fm[3];
    offsetOvertime(g, s);
}

// Rounds a day value by its whole minutes; its seconds remain.
qint64 roundDay(qint64 seconds, const Shift &s)
{
    const qint64 m = wholeMinutes(seconds);
    return roundMinutes(m, s.YUVARLAMANOKTA, s.YUVARLANACAKDEGER) * MIN + (seconds - m * MIN);
}

} // namespace

bool PUANTAJHESAPLA(PUANTAJSONUCU &r, const DayInput &in, const RunContext &ctx)
{
    r.clearDay();
    if (!in.person)
        return false;
    const PersonInfo &person = *in.person;
    r.computed = true;
    r.day = in.day;
    r.VT_ADSOYAD = person.ADSOYAD;
    r.VT_KARTNO = person.kartNoText;
    r.VT_SICILNO = person.sicilNoText;
    if (person.ISEGIRISTARIHI.isValid())
        r.VT_ISEGIRIS = showDate(person.ISEGIRISTARIHI);

    Day g;
    const Shift *shift = nullptr;
    if (!person.employedOn(in.day)) {
        r.outsideEmployment = true;
        r.VT_MAZERET = QStringLiteral("   ");
    } else {
        r.VT_VARDIYAKODU = in.shiftCode;
        if (in.groupRow) {
            r.VT_GRUPADI = in.groupRow->GRUPADI;
            r.VT_GRUPKODU = in.groupRow->GRUPKODU;
            r.VT_VARDIYAADI = in.groupRow->VARDIYAADI;
        }
        if (in.shift && in.shift->isComputable()) {
            shift = in.shift;
            computeShiftDay(g, r, in, *shift, ctx);
        } else {
            r.noShift = true;
        }
    }

    if (in.department) {
        r.VT_DEPARTMANADI = in.department->DEPARTMANADI;
        r.VT_DEPARTMANKODU = in.department->DEPARTMANNO;
    }
    if (shift && shift->YUVARLAMANOKTA != 0) {
        g.normal = roundDay(g.normal, *shift);
        g.toplam = roundDay(g.toplam, *shift);
        for (int t = 1; t <= 3; ++t)
            g.fm[t] = roundDay(g.fm[t], *shift);
        g.borc = roundDay(g.borc, *shift);
    }

    PeriodTotals &tot = r.totals;
    tot[DONEMDEVAMSIZGUN] += g.devamsiz;
    r.normal = g.normal;
    tot[DONEMNORMAL] += wholeMinutes(g.normal);
    r.toplam = g.toplam;
    tot[DONEMTOPLAM] += wholeMinutes(g.toplam);
    r.fm1 = g.fm[1];
    r.fm2 = g.fm[2];
    r.fm3 = g.fm[3];
    tot[DONEMFM1] += wholeMinutes(g.fm[1]);
    tot[DONEMFM2] += wholeMinutes(g.fm[2]);
    tot[DONEMFM3] += wholeMinutes(g.fm[3]);
    r.gecKalma = g.gecKalma;
    tot[DONEMGECKALMA] += wholeMinutes(g.gecKalma);
    r.erkenCikma = g.erkenCikma;
    tot[DONEMERKENCIKMA] += wholeMinutes(g.erkenCikma);
    r.borc = g.borc;
    tot[DONEMBORC] += wholeMinutes(g.borc);

    // Rounding takes a total's whole minutes; with nothing to round, a total
    // keeps its fraction (the customer payslip's lowered overtime carries one).
    if (in.day == ctx.DTBitis && rounds(ctx.raporYuvarlamaNokta, ctx.raporYuvarlanacakDeger)) {
        for (Donem t : {DONEMTOPLAM, DONEMNORMAL, DONEMFM1, DONEMFM2, DONEMFM3, DONEMBORC})
            tot[t] = double(
                roundMinutes(qint64(tot[t]), ctx.raporYuvarlamaNokta, ctx.raporYuvarlanacakDeger));
    }

    r.calisilanGun = g.calisilanGun;
    r.htGun = g.htGun;
    r.ucretliMcGun = g.ucretliMcGun;
    r.ucretsizMcGun = g.ucretsizMcGun;
    r.devamsiz = g.devamsiz;
    tot[DONEMCALISILANGUN] += g.calisilanGun;
    tot[DONEMHTGUN] += g.htGun;
    tot[DONEMUCRETLIMCGUN] += g.ucretliMcGun;
    tot[DONEMUCRETSIZMCGUN] += g.ucretsizMcGun;

    r.ucretliMcSure = g.ucretliMcSure;
    r.ucretsizMcSure = g.ucretsizMcSure;
    r.mcCalismaSet = true;
    r.mcUcretliCalisma = g.mcUcretliCalisma;
    r.mcUcretsizCalisma = g.mcUcretsizCalisma;
    tot[DONEMUCRETLIMCSURE] += wholeMinutes(g.ucretliMcSure);
    tot[DONEMUCRETSIZMCSURE] += wholeMinutes(g.ucretsizMcSure);
    tot[DONEMMAZERETLIIKENUCRETLICALISMA] += wholeMinutes(g.mcUcretliCalisma);
    tot[DONEMMAZERETLIIKENUCRETSIZCALISMA] += wholeMinutes(g.mcUcretsizCalisma);
    tot.rebuildTexts();
    return true;
}

} // namespace pdks::HESAP
