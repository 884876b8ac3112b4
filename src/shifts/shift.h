#pragma once

// A shift (one VARDIYAT row): every field, clock times and durations in whole
// minutes after midnight. Arrays hold the numbered fields: FMBASLAMA[0] is
// FM1BASLAMA, ARABASLAMA[2] is ARA3BASLAMA, OTOSAAT[7] is OTOSAAT8.

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>

class QSqlRecord;

namespace pdks {

inline constexpr int MINUTES_PER_DAY = 1440;

// Breaks go by the clock: a minute of the day is in a break from the break's
// start up to, not including, its end; an end before the start spans midnight;
// equal start and end cover nothing.
inline bool inBreakSpan(int minuteOfDay, int start, int end)
{
    if (start < end)
        return minuteOfDay >= start && minuteOfDay < end;
    if (start > end)
        return minuteOfDay >= start || minuteOfDay < end;
    return false;
}

struct Shift
{
    qint64 DOSYANO = 0;
    QString VARDIYAADI;
    int BASLAMA = 0;
    int BITIS = 0;
    int GIRISTOLERANS = 0;
    int CIKISTOLERANS = 0;
    std::array<int, 4> FMBASLAMA{};
    std::array<int, 4> FMBITIS{};
    int FMGECISSURESI = 0;
    std::array<int, 3> ARABASLAMA{};
    std::array<int, 3> ARABITIS{};
    int GUNLUKPUANTAJ = 0;
    int GUNDONUMU = 0;
    int FMGECISSURESIGIRIS = 0;
    int ONCEMESAIDOLACAK = 0;
    int GUNUZATMA = 0;
    std::array<int, 4> FMTIPI{};
    int HANGIFMDENDUSULECEK = 0;
    int TATILMI = 0;
    int OTOMATIKMI = 0;
    std::array<int, 8> OTOSAAT{};
    std::array<qint64, 8> OTOVARDIYA{};
    int YUVARLAMANOKTA = 0;
    int YUVARLANACAKDEGER = 0;
    bool SILINDIMI = false;

    // The row as stored; empty fields read as 0.
    static Shift fromRecord(const QSqlRecord &record);
    // The VARDIYAT columns in the order the shift window writes them, and this
    // shift's values for them (SILINDIMI as "1" or Null).
    static QStringList fieldNames();
    QVariantList values() const;

    // As the cache holds it: an end (of the shift or a break) above 1439 is the
    // time 1440 minutes earlier on the next day.
    Shift cached() const;
    // Every clock time within a day (ends up to 2879 before caching) and no
    // negative duration; a shift that fails this cannot be computed.
    bool hasPossibleTimes() const;
    // Possible times that, once cached, all lie within a day.
    bool isComputable() const;

    bool endsNextDay() const { return BASLAMA > BITIS; }
    // Length of the shift in minutes: up to the next day when the start is later
    // than the end; 0 when they are equal.
    int lengthMinutes() const;
    bool inBreak(int minuteOfDay) const
    {
        for (int i = 0; i < 3; ++i)
            if (inBreakSpan(minuteOfDay, ARABASLAMA[i], ARABITIS[i]))
                return true;
        return false;
    }
};

// The shift's daily working time (GUNLUKPUANTAJ as a save computes it): the
// minutes from start to end less those the breaks cover by the clock, on each
// calendar day the shift touches. The shift is taken as cached.
int dailyWorkMinutes(const Shift &shift);

} // namespace pdks
