/*
 * Builds test data for the day computation in two forms: rows written into the database tables
 * with positional parameters, and an in-memory DayFixture whose days are run through
 * HESAP::PUANTAJHESAPLA. ShiftSpec is a chained builder over one Shift and converts to it, so a
 * spec can go to insertShift or DayFixture::addShift. DayFixture keeps shifts, calendar overrides,
 * personal days, punches and excuses; input() assembles them into a DayInput whose pointers lead
 * back into the fixture. summary then turns chosen result figures into text for comparison.
 */
#include "builders_engine.h"

#include "common/keys.h"
#include "common/tables.h"
#include "common/timefmt.h"

#include <QHash>
#include <functional>

namespace pdks::test {

// Reads hours from characters 0–1 and minutes from 3–4, so "08:30" gives 8*60+30 = 510; a part
// that is not a number counts as 0.
int hm(const char *hhmm)
{
    const QString t = QString::fromLatin1(hhmm);
    return t.left(2).toInt() * 60 + t.mid(3, 2).toInt();
}

QDateTime at(const QDate &day, const char *time, int dayOffset)
{
    const QString t = QString::fromLatin1(time);
    // Seconds are read only when the text has at least 8 characters, so "07:45" gets 0 seconds and
    // "07:45:30" gets 30.
    const int sec = t.size() >= 8 ? t.mid(6, 2).toInt() : 0;
    // dayOffset moves the date, not the time: at(5 Jan, "01:30", 1) is 6 Jan 01:30.
    return QDateTime(day.addDays(dayOffset), QTime(t.left(2).toInt(), t.mid(3, 2).toInt(), sec));
}

ShiftSpec::ShiftSpec(qint64 code, const char *start, const char *end)
{
    // The name defaults to "VARDIYA <code>", and the daily time is computed before any break
    // exists; brk() recomputes it later.
    s.DOSYANO = code;
    s.VARDIYAADI = QStringLiteral("VARDIYA %1").arg(code);
    s.BASLAMA = hm(start);
    s.BITIS = hm(end);
    s.GUNLUKPUANTAJ = dailyWorkMinutes(s);
}

ShiftSpec &ShiftSpec::name(const QString &n)
{
    s.VARDIYAADI = n;
    return *this;
}

// n is 1-based and selects array slot n-1. Calling brk after daily() overwrites that explicit
// daily time unless the shift is already a holiday.
ShiftSpec &ShiftSpec::brk(int n, const char *start, const char *end)
{
    s.ARABASLAMA[n - 1] = hm(start);
    s.ARABITIS[n - 1] = hm(end);
    // A holiday's daily time is set by holiday() and must survive later breaks, so it is only
    // recomputed for working shifts.
    if (!s.TATILMI)
        s.GUNLUKPUANTAJ = dailyWorkMinutes(s);
    return *this;
}

// Window n is 1-based, like breaks, and stores its start, end and type together in slot n-1.
ShiftSpec &ShiftSpec::window(int n, const char *start, const char *end, int type)
{
    s.FMBASLAMA[n - 1] = hm(start);
    s.FMBITIS[n - 1] = hm(end);
    s.FMTIPI[n - 1] = type;
    return *this;
}

ShiftSpec &ShiftSpec::tolerance(int entry, int exit)
{
    s.GIRISTOLERANS = entry;
    s.CIKISTOLERANS = exit;
    return *this;
}

ShiftSpec &ShiftSpec::thresholds(int atEntry, int atExit)
{
    s.FMGECISSURESIGIRIS = atEntry;
    s.FMGECISSURESI = atExit;
    return *this;
}

ShiftSpec &ShiftSpec::dayTurn(const char *time)
{
    s.GUNDONUMU = hm(time);
    return *this;
}

// Marks the shift as a holiday and fixes its daily time from "HH:MM", so "07:30" gives 450
// minutes; later brk() calls leave it unchanged.
ShiftSpec &ShiftSpec::holiday(const char *daily)
{
    s.TATILMI = 1;
    s.GUNLUKPUANTAJ = hm(daily);
    return *this;
}

ShiftSpec &ShiftSpec::rounding(int point, int step)
{
    s.YUVARLAMANOKTA = point;
    s.YUVARLANACAKDEGER = step;
    return *this;
}

ShiftSpec &ShiftSpec::offset(int fromType)
{
    s.ONCEMESAIDOLACAK = 1;
    s.HANGIFMDENDUSULECEK = fromType;
    return *this;
}

ShiftSpec &ShiftSpec::daily(int minutes)
{
    s.GUNLUKPUANTAJ = minutes;
    return *this;
}

// Column names come from Shift::fieldNames and the values from s.values(), so both must list
// fields in the same order; one "?" is added per column.
void insertShift(Database &pdks, const Shift &s)
{
    const QStringList f = Shift::fieldNames();
    QStringList marks;
    for (int i = 0; i < f.size(); ++i)
        marks << QStringLiteral("?");
    pdks.execute(QStringLiteral("INSERT INTO VARDIYAT (%1) VALUES (%2)")
                     .arg(f.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                 s.values());
}

// Card and registry numbers are bound as doubles. An invalid date, or a person who is not deleted,
// is written as NULL rather than as an empty text.
void insertPerson(Database &pdks, const PersonSpec &p)
{
    pdks.execute(QStringLiteral("INSERT INTO PERSONELT (DOSYANO,ADSOYAD,KARTNO,SICILNO,GRUP,"
                                "DEPARTMAN,MAASTANIMI,ISEGIRISTARIHI,ISTENCIKISTARIHI,SILINDIMI) "
                                "VALUES (?,?,?,?,?,?,?,?,?,?)"),
                 {p.dosyaNo, p.adSoyad, double(p.kartNo), double(p.sicilNo), p.grup, p.departman,
                  p.maasTanimi, p.iseGiris.isValid() ? QVariant(isoDate(p.iseGiris)) : QVariant(),
                  p.istenCikis.isValid() ? QVariant(isoDate(p.istenCikis)) : QVariant(),
                  p.deleted ? QVariant(DELETED_MARK) : QVariant()});
}

void insertDepartment(Database &pdks, qint64 no, const QString &name)
{
    pdks.execute(QStringLiteral("INSERT INTO DEPARTMANT (DEPARTMANNO,DEPARTMANADI) VALUES (?,?)"),
                 {no, name});
}

// The insert is prepared once and run for each day from first to last inclusive, so first > last
// writes no rows. The table name is put into the SQL text because the same row shape serves
// several calendar tables.
void insertCalendar(Database &db, const QString &table, qint64 group, const QString &groupName,
                    const QDate &first, const QDate &last, qint64 shift, const QString &shiftName)
{
    QSqlQuery q = db.prepare(QStringLiteral("INSERT INTO %1 (GRUPKODU,GRUPADI,TARIH,VARDIYA,"
                                            "VARDIYAADI) VALUES (?,?,?,?,?)")
                                 .arg(table));
    for (QDate d = first; d <= last; d = d.addDays(1))
        Database::run(q, {group, groupName, isoDate(d), shift, shiftName});
}

void insertPersonalDay(Database &kisisel, qint64 person, const QDate &day, qint64 shift)
{
    // The shift name is written as a single space, not left NULL.
    kisisel.execute(QStringLiteral("INSERT INTO KISISELTAKVIMT (VARDIYA,TARIH,VARDIYAADI,"
                                   "PERSONELDOSYANO) VALUES (?,?,' ',?)"),
                    {shift, isoDate(day), double(person)});
}

// The key comes from newKey on HAREKETT. TARIH holds only the date, SAAT the full moment.
void insertPunch(Database &pdks, qint64 card, const QDateTime &moment, bool deleted)
{
    pdks.execute(QStringLiteral("INSERT INTO HAREKETT (DOSYANO,TARIH,SAAT,KART,SILINDIMI) "
                                "VALUES (?,?,?,?,?)"),
                 {newKey(pdks, QStringLiteral("HAREKETT")), isoDate(moment.date()),
                  isoMoment(moment), double(card), deleted ? QVariant(DELETED_MARK) : QVariant()});
}

// A punch counts as live when SILINDIMI is NULL or any value other than '1'; ordering by SAAT
// gives time order.
QStringList livePunchMoments(Database &pdks)
{
    QSqlQuery q = pdks.exec("SELECT SAAT FROM HAREKETT WHERE (SILINDIMI IS NULL OR "
                            "SILINDIMI <> '1') ORDER BY SAAT");
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}

// Each flag is stored as 1 or 0 in the column order of the VALUES list.
void insertExcuseType(Database &pdks, const ExcuseTypeSpec &t)
{
    pdks.execute(QStringLiteral("INSERT INTO MCT (DOSYANO,MCADI,UCRETLIMI,SAATLIKMI,"
                                "UCRETLIHESAPLANACAKSURE,UCRETSIZHESAPLANACAKSURE,"
                                "HAFTASONUSURESIDAHILEDILSINMI,SUREGUNLUKPUANTAJDANMIHESAPLANSIN,"
                                "CALISMAYIDIKKATEAL) VALUES (?,?,?,?,?,?,?,?,?)"),
                 {t.dosyaNo, t.name, t.paid ? 1 : 0, t.hourly ? 1 : 0, t.paidMinutes,
                  t.unpaidMinutes, t.weekends ? 1 : 0, t.fromDailyTime ? 1 : 0,
                  t.countWork ? 1 : 0});
}

void insertExcuse(Database &pdks, qint64 person, qint64 type, const QDate &from, int fromMinutes,
                  const QDate &to, int toMinutes)
{
    // MCADI is left as an empty text; start and end times are minutes after midnight.
    pdks.execute(QStringLiteral("INSERT INTO MCISLEMT (DOSYANO,PERSONELDOSYANO,MCKODU,MCADI,"
                                "BASLAMATARIHI,BASLAMASAAT,BITISTARIHI,BITISSAAT) "
                                "VALUES (?,?,?,?,?,?,?,?)"),
                 {newKey(pdks, QStringLiteral("MCISLEMT")), person, type, QString(), isoDate(from),
                  fromMinutes, isoDate(to), toMinutes});
}

// Writes 4 fixed columns plus 18 pairs CEZA<n>/CEZAKES<n>, which gives 40 placeholders. Steps past
// the given list are 0 and steps past the 18th are ignored.
void insertProfile(Database &pdks, const ProfileSpec &p)
{
    QStringList cols{QStringLiteral("DOSYANO"), QStringLiteral("MAASTANIMIADI"),
                     QStringLiteral("GECKALMAKATSAYI"), QStringLiteral("ERKENCIKMAKATSAYI")};
    QVariantList vals{p.dosyaNo, QStringLiteral("PROFIL %1").arg(p.dosyaNo), p.lateCoefficient,
                      p.earlyCoefficient};
    for (int i = 0; i < 18; ++i) {
        cols << QStringLiteral("CEZA%1").arg(i + 1) << QStringLiteral("CEZAKES%1").arg(i + 1);
        vals << (i < p.steps.size() ? p.steps[i].first : 0)
             << (i < p.steps.size() ? p.steps[i].second : 0);
    }
    QStringList marks;
    for (int i = 0; i < cols.size(); ++i)
        marks << QStringLiteral("?");
    pdks.execute(QStringLiteral("INSERT INTO MAASTANIMLARIT (%1) VALUES (%2)")
                     .arg(cols.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                 vals);
}

} // namespace pdks::test

namespace pdks::test {

// A default person with file number 1, card 1001 and group 1 that tests can change before
// computing.
DayFixture::DayFixture()
{
    person.DOSYANO = 1;
    person.ADSOYAD = QStringLiteral("AHMET YILMAZ");
    person.KARTNO = 1001;
    person.hasCard = true;
    person.kartNoText = QStringLiteral("1001");
    person.sicilNoText = QStringLiteral("501");
    person.GRUP = 1;
}

// A leading sign shifts the date: on 5 Jan, "+01:30" becomes 6 Jan 01:30 and "-23:00" becomes 4
// Jan 23:00.
void DayFixture::punch(const QDate &day, const QStringList &times)
{
    for (const QString &t : times) {
        int offset = 0;
        QString time = t;
        if (time.startsWith(QLatin1Char('+')) || time.startsWith(QLatin1Char('-'))) {
            offset = time.startsWith(QLatin1Char('+')) ? 1 : -1;
            time = time.mid(1);
        }
        punches.push_back(momentOf(at(day, time.toLatin1().constData(), offset)));
    }
    // Sorting after every call keeps punches ordered even when several calls add to the same list.
    std::sort(punches.begin(), punches.end());
}

// Each call appends its own type copy, even for a type number already used, and records that
// copy's index for the new entry.
void DayFixture::excuse(const ExcuseTypeSpec &t, const QDate &from, const char *fromTime,
                        const QDate &to, const char *toTime)
{
    DayExcuseType x;
    x.DOSYANO = t.dosyaNo;
    x.MCADI = t.name;
    x.SAATLIKMI = t.hourly ? 1 : 0;
    x.UCRETLIMI = t.paid ? 1 : 0;
    x.HAFTASONUSURESIDAHILEDILSINMI = t.weekends ? 1 : 0;
    x.SUREGUNLUKPUANTAJDANMIHESAPLANSIN = t.fromDailyTime ? 1 : 0;
    x.CALISMAYIDIKKATEAL = t.countWork ? 1 : 0;
    x.UCRETLIHESAPLANACAKSURE = t.paidMinutes;
    x.UCRETSIZHESAPLANACAKSURE = t.unpaidMinutes;
    // types is a deque, so push_back keeps earlier elements at their addresses; the pointers
    // input() stores into them stay valid.
    types.push_back(x);
    ExcuseEntry e;
    e.BASLAMATARIHI = from;
    e.BITISTARIHI = to;
    e.BASLAMASAAT = hm(fromTime);
    e.BITISSAAT = hm(toTime);
    excuses.push_back(e);
    excuseTypes.push_back(int(types.size()) - 1);
}

DayInput DayFixture::input(const QDate &d) const
{
    // A personal day takes its code from personal. The group shift is the calendar override or
    // everyDayShift, and a group code of 0 passes no group row. The lambda also rewrites m_row, so
    // m_row reflects whichever day was asked last.
    auto shiftOf = [this](const QDate &x) -> std::optional<qint64> {
        std::optional<qint64> own;
        if (auto it = personal.find(x); it != personal.end())
            own = it->second;
        auto it = calendar.find(x);
        const qint64 group = it == calendar.end() ? everyDayShift : it->second;
        m_row = groupRow;
        m_row.VARDIYA = group;
        return shiftCodeOf(own, group ? &m_row : nullptr);
    };
    DayInput in;
    in.day = d;
    in.person = &person;
    in.department = department ? &*department : nullptr;
    in.punches = punches;
    // Excuses are copied on every call and given pointers to their types; an index of -1 or a
    // missing index gives a null type.
    m_bound = excuses;
    for (size_t i = 0; i < m_bound.size(); ++i) {
        const int t = i < excuseTypes.size() ? excuseTypes[i] : -1;
        m_bound[i].type = t >= 0 ? &types[size_t(t)] : nullptr;
    }
    in.excuses = m_bound;
    in.profile = profile ? &*profile : nullptr;
    auto find = [this](qint64 code) { return shifts.find(code); };
    // The previous day is resolved first because shiftOf leaves m_row describing that day; the
    // calls for d and the lines below then set it back to d.
    in.previousShift = shiftForCode(shiftOf(d.addDays(-1)), find);
    const std::optional<qint64> code = shiftOf(d);
    // With no shift code at all the code is 0.
    in.shiftCode = code.value_or(0);
    in.shift = shiftForCode(code, find);
    auto it = calendar.find(d);
    // A calendar override of 0 means the day has no group row. The returned DayInput points into
    // m_row, m_bound, person, profile and department, so it is valid only while the fixture lives
    // and until the next input() call.
    in.groupRow = (it == calendar.end() || it->second) ? &m_row : nullptr;
    m_row.VARDIYA = it == calendar.end() ? everyDayShift : it->second;
    return in;
}

PUANTAJSONUCU DayFixture::day(const QDate &d, bool minuteWalk) const
{
    PUANTAJSONUCU r;
    // Works on a copy of ctx, so minuteWalk applies to this day only; the fresh result means
    // totals start at zero.
    RunContext c = ctx;
    c.minuteWalk = minuteWalk;
    HESAP::PUANTAJHESAPLA(r, input(d), c);
    return r;
}

void DayFixture::compute(PUANTAJSONUCU &r, const QDate &d) const
{
    // Uses ctx unchanged and adds to r's existing totals, so calling it for successive days
    // accumulates them.
    HESAP::PUANTAJHESAPLA(r, input(d), ctx);
}

} // namespace pdks::test

namespace pdks::test {

namespace {

// Turns seconds into whole minutes, or minutes:seconds when seconds remain. 3600 gives "60" and
// -90 gives "-1:30".
QString minutesText(qint64 seconds)
{
    const QString sign = seconds < 0 ? QStringLiteral("-") : QString();
    const qint64 a = qAbs(seconds);
    if (a % 60 == 0)
        return sign + QString::number(a / 60);
    return sign + QStringLiteral("%1:%2").arg(a / 60).arg(a % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

QString summary(const PUANTAJSONUCU &r, const QString &keys)
{
    using Get = std::function<QString(const PUANTAJSONUCU &)>;
    auto dur = [](qint64 PUANTAJSONUCU::*m) -> Get {
        return [m](const PUANTAJSONUCU &x) { return minutesText(x.*m); };
    };
    auto num = [](int PUANTAJSONUCU::*m) -> Get {
        return [m](const PUANTAJSONUCU &x) { return QString::number(x.*m); };
    };
    // Built once on first call and shared by later calls. Durations are seconds shown through
    // minutesText; counts and flags are shown as plain numbers.
    static const QHash<QString, Get> figures{
        {QStringLiteral("normal"), dur(&PUANTAJSONUCU::normal)},
        {QStringLiteral("toplam"), dur(&PUANTAJSONUCU::toplam)},
        {QStringLiteral("fm1"), dur(&PUANTAJSONUCU::fm1)},
        {QStringLiteral("fm2"), dur(&PUANTAJSONUCU::fm2)},
        {QStringLiteral("fm3"), dur(&PUANTAJSONUCU::fm3)},
        {QStringLiteral("gecKalma"), dur(&PUANTAJSONUCU::gecKalma)},
        {QStringLiteral("erkenCikma"), dur(&PUANTAJSONUCU::erkenCikma)},
        {QStringLiteral("borc"), dur(&PUANTAJSONUCU::borc)},
        {QStringLiteral("vht"), dur(&PUANTAJSONUCU::vht)},
        {QStringLiteral("ucretliMcSure"), dur(&PUANTAJSONUCU::ucretliMcSure)},
        {QStringLiteral("ucretsizMcSure"), dur(&PUANTAJSONUCU::ucretsizMcSure)},
        {QStringLiteral("mcUcretliCalisma"), dur(&PUANTAJSONUCU::mcUcretliCalisma)},
        {QStringLiteral("mcUcretsizCalisma"), dur(&PUANTAJSONUCU::mcUcretsizCalisma)},
        {QStringLiteral("calisilanGun"), num(&PUANTAJSONUCU::calisilanGun)},
        {QStringLiteral("htGun"), num(&PUANTAJSONUCU::htGun)},
        {QStringLiteral("devamsiz"), num(&PUANTAJSONUCU::devamsiz)},
        {QStringLiteral("ucretliMcGun"), num(&PUANTAJSONUCU::ucretliMcGun)},
        {QStringLiteral("ucretsizMcGun"), num(&PUANTAJSONUCU::ucretsizMcGun)},
        {QStringLiteral("n"), num(&PUANTAJSONUCU::VT_HAREKETSAYISI)},
        {QStringLiteral("code"),
         [](const PUANTAJSONUCU &x) { return QString::number(x.VT_VARDIYAKODU); }},
        {QStringLiteral("mazeret"), [](const PUANTAJSONUCU &x) { return x.VT_MAZERET; }},
        {QStringLiteral("noShift"),
         [](const PUANTAJSONUCU &x) { return QString::number(int(x.noShift)); }},
    };
    QStringList out;
    for (const QString &item : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Only the part before '=' is used, so a key may carry its expected value and the output
        // comes back in the same "key=value" form.
        const QString k = item.section(QLatin1Char('='), 0, 0);
        const Get get = figures.value(k);
        // An unknown key yields "?" instead of failing, so the comparison shows which key was
        // wrong.
        out << k + QLatin1Char('=') + (get ? get(r) : QStringLiteral("?"));
    }
    return out.join(QLatin1Char(' '));
}

} // namespace pdks::test
