#include "shifts/shift.h"

#include <QSqlRecord>
#include <QVariant>

namespace pdks {

namespace {

int intOf(const QSqlRecord &r, const QString &name)
{
    const int i = r.indexOf(name);
    if (i < 0)
        return 0;
    const QVariant v = r.value(i);
    return v.isNull() ? 0 : int(v.toDouble());
}

QString n(const char *prefix, int i, const char *suffix)
{
    return QString::fromLatin1(prefix) + QString::number(i) + QString::fromLatin1(suffix);
}

bool clockTime(int m)
{
    return m >= 0 && m < MINUTES_PER_DAY;
}

bool endTime(int m)
{
    return m >= 0 && m < 2 * MINUTES_PER_DAY;
}

int sameDay(int m)
{
    return m >= MINUTES_PER_DAY ? m - MINUTES_PER_DAY : m;
}

} // namespace

Shift Shift::fromRecord(const QSqlRecord &r)
{
    Shift s;
    const int key = r.indexOf(QStringLiteral("DOSYANO"));
    s.DOSYANO = key < 0 ? 0 : qint64(r.value(key).toDouble());
    s.VARDIYAADI = r.value(QStringLiteral("VARDIYAADI")).toString();
    s.BASLAMA = intOf(r, QStringLiteral("BASLAMA"));
    s.BITIS = intOf(r, QStringLiteral("BITIS"));
    s.GIRISTOLERANS = intOf(r, QStringLiteral("GIRISTOLERANS"));
    s.CIKISTOLERANS = intOf(r, QStringLiteral("CIKISTOLERANS"));
    for (int i = 0; i < 4; ++i) {
        s.FMBASLAMA[i] = intOf(r, n("FM", i + 1, "BASLAMA"));
        s.FMBITIS[i] = intOf(r, n("FM", i + 1, "BITIS"));
        s.FMTIPI[i] = intOf(r, n("FM", i + 1, "TIPI"));
    }
    s.FMGECISSURESI = intOf(r, QStringLiteral("FMGECISSURESI"));
    for (int i = 0; i < 3; ++i) {
        s.ARABASLAMA[i] = intOf(r, n("ARA", i + 1, "BASLAMA"));
        s.ARABITIS[i] = intOf(r, n("ARA", i + 1, "BITIS"));
    }
    s.GUNLUKPUANTAJ = intOf(r, QStringLiteral("GUNLUKPUANTAJ"));
    s.GUNDONUMU = intOf(r, QStringLiteral("GUNDONUMU"));
    s.FMGECISSURESIGIRIS = intOf(r, QStringLiteral("FMGECISSURESIGIRIS"));
    s.ONCEMESAIDOLACAK = intOf(r, QStringLiteral("ONCEMESAIDOLACAK"));
    s.GUNUZATMA = intOf(r, QStringLiteral("GUNUZATMA"));
    s.HANGIFMDENDUSULECEK = intOf(r, QStringLiteral("HANGIFMDENDUSULECEK"));
    s.TATILMI = intOf(r, QStringLiteral("TATILMI"));
    s.OTOMATIKMI = intOf(r, QStringLiteral("OTOMATIKMI"));
    for (int i = 0; i < 8; ++i) {
        s.OTOSAAT[i] = intOf(r, n("OTOSAAT", i + 1, ""));
        const QVariant v = r.value(n("OTOVARDIYA", i + 1, ""));
        s.OTOVARDIYA[i] = v.isNull() ? 0 : qint64(v.toDouble());
    }
    s.YUVARLAMANOKTA = intOf(r, QStringLiteral("YUVARLAMANOKTA"));
    s.YUVARLANACAKDEGER = intOf(r, QStringLiteral("YUVARLANACAKDEGER"));
    s.SILINDIMI = r.value(QStringLiteral("SILINDIMI")).toString().trimmed() == QLatin1String("1");
    return s;
}

QStringList Shift::fieldNames()
{
    QStringList f{QStringLiteral("DOSYANO"),       QStringLiteral("VARDIYAADI"),
                  QStringLiteral("BASLAMA"),       QStringLiteral("BITIS"),
                  QStringLiteral("GIRISTOLERANS"), QStringLiteral("CIKISTOLERANS")};
    for (int i = 1; i <= 4; ++i)
        f << n("FM", i, "BASLAMA") << n("FM", i, "BITIS");
    f << QStringLiteral("FMGECISSURESI");
    for (int i = 1; i <= 3; ++i)
        f << n("ARA", i, "BASLAMA") << n("ARA", i, "BITIS");
    f << QStringLiteral("GUNLUKPUANTAJ") << QStringLiteral("GUNDONUMU")
      << QStringLiteral("FMGECISSURESIGIRIS") << QStringLiteral("ONCEMESAIDOLACAK")
      << QStringLiteral("GUNUZATMA");
    for (int i = 1; i <= 4; ++i)
        f << n("FM", i, "TIPI");
    f << QStringLiteral("HANGIFMDENDUSULECEK") << QStringLiteral("TATILMI")
      << QStringLiteral("OTOMATIKMI");
    for (int i = 1; i <= 8; ++i)
        f << n("OTOSAAT", i, "");
    for (int i = 1; i <= 8; ++i)
        f << n("OTOVARDIYA", i, "");
    f << QStringLiteral("YUVARLAMANOKTA") << QStringLiteral("YUVARLANACAKDEGER")
      << QStringLiteral("SILINDIMI");
    return f;
}

QVariantList Shift::values() const
{
    QVariantList v{DOSYANO, VARDIYAADI, BASLAMA, BITIS, GIRISTOLERANS, CIKISTOLERANS};
    for (int i = 0; i < 4; ++i)
        v << FMBASLAMA[i] << FMBITIS[i];
    v << FMGECISSURESI;
    for (int i = 0; i < 3; ++i)
        v << ARABASLAMA[i] << ARABITIS[i];
    v << GUNLUKPUANTAJ << GUNDONUMU << FMGECISSURESIGIRIS << ONCEMESAIDOLACAK << GUNUZATMA;
    for (int i = 0; i < 4; ++i)
        v << FMTIPI[i];
    v << HANGIFMDENDUSULECEK << TATILMI << QString::number(OTOMATIKMI);
    for (int i = 0; i < 8; ++i)
        v << OTOSAAT[i];
    for (int i = 0; i < 8; ++i)
        v << OTOVARDIYA[i];
    v << YUVARLAMANOKTA << YUVARLANACAKDEGER
      << (SILINDIMI ? QVariant(QStringLiteral("1")) : QVariant(QMetaType::fromType<QString>()));
    return v;
}

Shift Shift::cached() const
{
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
    const int s = BASLAMA, e = sameDay(BITIS);
    return s > e ? e + MINUTES_PER_DAY - s : e - s;
}

int dailyWorkMinutes(const Shift &shift)
{
    const Shift s = shift.cached();
    const int length = s.lengthMinutes();
    int count = 0;
    for (int t = s.BASLAMA; t < s.BASLAMA + length; ++t)
        if (!s.inBreak(t % MINUTES_PER_DAY))
            ++count;
    return count;
}

} // namespace pdks
