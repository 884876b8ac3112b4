/*
 * Reads a VARDIYAT row into a Shift, produces the column names and bound values for writing it
 * back, and checks and measures its times. One field list in forEachField drives reading, naming
 * and value building, so the three always agree in order and count. cached() folds ends stored
 * past midnight back into clock times of the next day. hasPossibleTimes and isComputable test the
 * ranges before and after that folding, and lengthMinutes and dailyWorkMinutes measure a shift in
 * that folded form.
 */
#include "shifts/shift.h"

#include <QSqlRecord>
#include <QVariant>
#include <type_traits>

namespace pdks {

namespace {

// Builds a numbered column name, e.g. n("FM", 2, "BITIS") gives "FM2BITIS"; an empty suffix gives
// names like "OTOSAAT8".
QString n(const char *prefix, int i, const char *suffix)
{
    return QString::fromLatin1(prefix) + QString::number(i) + QString::fromLatin1(suffix);
}

// Every stored field with the member that holds it, in the order the shift
// window writes them: f(name, member) for int, qint64, QString and bool members.
template <typename S, typename F> void forEachField(S &s, F f)
{
    f(QStringLiteral("DOSYANO"), s.DOSYANO);
    f(QStringLiteral("VARDIYAADI"), s.VARDIYAADI);
    f(QStringLiteral("BASLAMA"), s.BASLAMA);
    f(QStringLiteral("BITIS"), s.BITIS);
    f(QStringLiteral("GIRISTOLERANS"), s.GIRISTOLERANS);
    f(QStringLiteral("CIKISTOLERANS"), s.CIKISTOLERANS);
    // Starts and ends alternate per number (FM1BASLAMA, FM1BITIS, FM2BASLAMA, …); saveShift pairs
    // names and values by index, so this order must stay the same for every caller.
    for (int i = 0; i < 4; ++i) {
        f(n("FM", i + 1, "BASLAMA"), s.FMBASLAMA[i]);
        f(n("FM", i + 1, "BITIS"), s.FMBITIS[i]);
    }
    f(QStringLiteral("FMGECISSURESI"), s.FMGECISSURESI);
    for (int i = 0; i < 3; ++i) {
        f(n("ARA", i + 1, "BASLAMA"), s.ARABASLAMA[i]);
        f(n("ARA", i + 1, "BITIS"), s.ARABITIS[i]);
    }
    f(QStringLiteral("GUNLUKPUANTAJ"), s.GUNLUKPUANTAJ);
    f(QStringLiteral("GUNDONUMU"), s.GUNDONUMU);
    f(QStringLiteral("FMGECISSURESIGIRIS"), s.FMGECISSURESIGIRIS);
    f(QStringLiteral("ONCEMESAIDOLACAK"), s.ONCEMESAIDOLACAK);
    f(QStringLiteral("GUNUZATMA"), s.GUNUZATMA);
    for (int i = 0; i < 4; ++i)
        f(n("FM", i + 1, "TIPI"), s.FMTIPI[i]);
    f(QStringLiteral("HANGIFMDENDUSULECEK"), s.HANGIFMDENDUSULECEK);
    f(QStringLiteral("TATILMI"), s.TATILMI);
    f(QStringLiteral("OTOMATIKMI"), s.OTOMATIKMI);
    // All eight OTOSAAT columns come before all eight OTOVARDIYA columns.
    for (int i = 0; i < 8; ++i)
        f(n("OTOSAAT", i + 1, ""), s.OTOSAAT[i]);
    for (int i = 0; i < 8; ++i)
        f(n("OTOVARDIYA", i + 1, ""), s.OTOVARDIYA[i]);
    f(QStringLiteral("YUVARLAMANOKTA"), s.YUVARLAMANOKTA);
    f(QStringLiteral("YUVARLANACAKDEGER"), s.YUVARLANACAKDEGER);
    f(QStringLiteral("SILINDIMI"), s.SILINDIMI);
}

// A clock time within one day: 0 to 1439.
bool clockTime(int m)
{
    return m >= 0 && m < MINUTES_PER_DAY;
}

// An end may be stored on the next day before caching, so it may run up to 2879.
bool endTime(int m)
{
    return m >= 0 && m < 2 * MINUTES_PER_DAY;
}

// Subtracts one day at most, e.g. 1500 becomes 60 (01:00).
int sameDay(int m)
{
    return m >= MINUTES_PER_DAY ? m - MINUTES_PER_DAY : m;
}

} // namespace

Shift Shift::fromRecord(const QSqlRecord &r)
{
    Shift s;
    forEachField(s, [&r](const QString &name, auto &member) {
        using T = std::decay_t<decltype(member)>;
        const int i = r.indexOf(name);
        // An index below 0 means the record has no such column; the null variant then reads as 0,
        // an empty string or false.
        const QVariant v = i < 0 ? QVariant() : r.value(i); // empty or missing: 0
        if constexpr (std::is_same_v<T, QString>)
            member = v.toString();
        else if constexpr (std::is_same_v<T, bool>)
            member = v.toString().trimmed() == QLatin1String("1");
        else
            member = v.isNull() ? 0 : T(v.toDouble());
    });
    return s;
}

QStringList Shift::fieldNames()
{
    QStringList names;
    Shift s;
    // A default shift only supplies members for the walk; only the names are collected.
    forEachField(s, [&names](const QString &name, auto &) { names << name; });
    return names;
}

QVariantList Shift::values() const
{
    QVariantList v;
    forEachField(*this, [&v](const QString &name, const auto &member) {
        using T = std::decay_t<decltype(member)>;
        // True is stored as the text "1" and false as a null of string type. OTOMATIKMI is stored
        // as text so the query in autoShiftRows can compare it with '1'.
        if constexpr (std::is_same_v<T, bool>)
            v << (member ? QVariant(QStringLiteral("1"))
                         : QVariant(QMetaType::fromType<QString>()));
        else if constexpr (std::is_same_v<T, int>)
            v << (name == QLatin1String("OTOMATIKMI")
                      ? QVariant(QString::number(member)) // compared with '1'
                      : QVariant(member));
        else
            v << member;
    });
    return v;
}

Shift Shift::cached() const
{
    // Only the ends are folded; the start and the break starts keep their values, e.g. BITIS 1500
    // becomes 60.
    Shift s = *this;
    s.BITIS = sameDay(BITIS);
    for (int i = 0; i < 3; ++i)
        s.ARABITIS[i] = sameDay(ARABITIS[i]);
    return s;
}

bool Shift::hasPossibleTimes() const
{
    if (!clockTime(BASLAMA) || !endTime(BITIS) || !clockTime(GUNDONUMU))
        return false;
    for (int i = 0; i < 3; ++i)
        if (!clockTime(ARABASLAMA[i]) || !endTime(ARABITIS[i]))
            return false;
    for (int i = 0; i < 4; ++i)
        if (!clockTime(FMBASLAMA[i]) || !clockTime(FMBITIS[i]))
            return false;
    return GIRISTOLERANS >= 0 && CIKISTOLERANS >= 0 && FMGECISSURESI >= 0 &&
           FMGECISSURESIGIRIS >= 0 && GUNLUKPUANTAJ >= 0 && YUVARLAMANOKTA >= 0 &&
           YUVARLANACAKDEGER >= 0;
}

bool Shift::isComputable() const
{
    if (!hasPossibleTimes() || !clockTime(sameDay(BITIS)))
        return false;
    for (int i = 0; i < 3; ++i)
        if (!clockTime(sameDay(ARABITIS[i])))
            return false;
    return true;
}

int Shift::lengthMinutes() const
{
    // BITIS is folded here, so an uncached shift gives the same length. For example, start 1320
    // (22:00) and end 360 (06:00) give 360 + 1440 - 1320 = 480.
    const int s = BASLAMA, e = sameDay(BITIS);
    return s > e ? e + MINUTES_PER_DAY - s : e - s;
}

int dailyWorkMinutes(const Shift &shift)
{
    // Working on the cached copy lets ends above 1439 act as clock times in inBreak.
    const Shift s = shift.cached();
    const int length = s.lengthMinutes();
    int count = 0;
    // Walks each minute of the shift, wrapping with % at midnight, and counts those outside every
    // break. For example, 480–1020 with a 720–780 break gives 540 - 60 = 480.
    for (int t = s.BASLAMA; t < s.BASLAMA + length; ++t)
        if (!s.inBreak(t % MINUTES_PER_DAY))
            ++count;
    return count;
}

} // namespace pdks
