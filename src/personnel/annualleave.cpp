/*
 * Keeps the annual-leave settings and entries in their own database and works out the figures of
 * the leave screen. The settings are a single row, read and written whole. Entries are rows that
 * get a deleted mark rather than being removed. Years worked, earned days and the service year
 * come from the person's hire date. leaveEndDate walks the calendar from the first day, counting
 * weekdays and, as the settings allow, Saturdays, Sundays and holiday shifts. Each operation has a
 * form that takes open databases and a form that opens them for the one call.
 */
#include "personnel/annualleave.h"

#include "common/dbfiles.h"
#include "common/programname.h"
#include "common/recordstore.h"
#include "common/tables.h"
#include "common/timefmt.h"
#include "personnel/person.h"
#include "platform/database.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace pdks {

namespace {

const QString TANIM = QStringLiteral("YILLIKIZINTANIM");
const QString ISLEM = QStringLiteral("YILLIKIZINISLEM");
const RecordStore ENTRIES{YILLIKIZIN_MDB, ISLEM};

bool isSaturday(const QDate &d)
{
    return d.dayOfWeek() == Qt::Saturday;
}
bool isSunday(const QDate &d)
{
    return d.dayOfWeek() == Qt::Sunday;
}
// Qt numbers the days from Monday as 1 to Sunday as 7, so weekdays are 1 to 5.
bool isWeekday(const QDate &d)
{
    return d.dayOfWeek() <= Qt::Friday;
}

// Reads by position, so the query must select ENTRY_COLUMNS in this order.
LeaveEntry entryFrom(const QSqlRecord &r)
{
    LeaveEntry e;
    e.DOSYANO = r.value(0).toLongLong();
    e.PERSONELDOSYANO = r.value(1).toLongLong();
    e.BASLAMATARIHI = dateFromIso(r.value(2));
    e.BITISTARIHI = dateFromIso(r.value(3));
    e.GUN = r.value(4).toInt();
    return e;
}

const QString ENTRY_COLUMNS =
    QStringLiteral("DOSYANO, PERSONELDOSYANO, BASLAMATARIHI, BITISTARIHI, GUN");

// The person's live row; nothing for 0, a missing or a deleted person.
std::optional<Person> livePerson(Database &pdks, qint64 person)
{
    if (person == 0)
        return std::nullopt;
    std::optional<Person> p = readPerson(pdks, person);
    if (!p || p->silindi)
        return std::nullopt;
    return p;
}

} // namespace

LeaveSettings readLeaveSettings(Database &yillikIzin)
{
    LeaveSettings s;
    // Only the lowest rowid counts; with no row the settings stay at their defaults.
    QSqlQuery q =
        yillikIzin.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid LIMIT 1").arg(TANIM));
    if (!q.next())
        return s;
    const QSqlRecord r = q.record();
    // Ten brackets: CALISILANYIL1..10 paired with HAKEDILENGUN1..10.
    for (int i = 0; i < 10; ++i) {
        s.CALISILANYIL[i] = r.value(QStringLiteral("CALISILANYIL%1").arg(i + 1)).toInt();
        s.HAKEDILENGUN[i] = r.value(QStringLiteral("HAKEDILENGUN%1").arg(i + 1)).toInt();
    }
    // A stored true may be 1 or -1; empty reads as no.
    const auto yes = [&r](const char *f) { return r.value(QLatin1String(f)).toInt() != 0; };
    s.CUMARTESIDAHILMI = yes("CUMARTESIDAHILMI");
    s.PAZARDAHILMI = yes("PAZARDAHILMI");
    s.RESMITATILDAHILMI = yes("RESMITATILDAHILMI");
    s.DEVIRVARMI = yes("DEVIRVARMI");
    return s;
}

void saveLeaveSettings(Database &yillikIzin, const LeaveSettings &s)
{
    QStringList names;
    QVariantList values;
    for (int i = 0; i < 10; ++i) {
        names << QStringLiteral("CALISILANYIL%1").arg(i + 1);
        values << s.CALISILANYIL[i];
    }
    for (int i = 0; i < 10; ++i) {
        names << QStringLiteral("HAKEDILENGUN%1").arg(i + 1);
        values << s.HAKEDILENGUN[i];
    }
    names << QStringLiteral("CUMARTESIDAHILMI") << QStringLiteral("PAZARDAHILMI")
          << QStringLiteral("RESMITATILDAHILMI") << QStringLiteral("DEVIRVARMI");
    // Flags are written as 0 or 1, while reading takes any nonzero value as yes.
    values << int(s.CUMARTESIDAHILMI) << int(s.PAZARDAHILMI) << int(s.RESMITATILDAHILMI)
           << int(s.DEVIRVARMI);

    Transaction t(yillikIzin);
    // Within one transaction, an empty table gets its first row. Otherwise only the lowest rowid,
    // the row readLeaveSettings reads, is updated.
    if (yillikIzin.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(TANIM)).toInt() == 0) {
        QStringList marks;
        for (qsizetype i = 0; i < names.size(); ++i)
            marks << QStringLiteral("?");
        yillikIzin.execute(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(TANIM, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
            values);
    } else {
        QStringList sets;
        for (const QString &n : std::as_const(names))
            sets << n + QStringLiteral(" = ?");
        yillikIzin.execute(
            QStringLiteral("UPDATE %1 SET %2 WHERE rowid = (SELECT min(rowid) FROM %1)")
                .arg(TANIM, sets.join(QLatin1Char(','))),
            values);
    }
    t.commit();
}

QString twoDigitEntry(const QString &text, QChar key)
{
    // A digit is appended, only the first two characters are kept and a leading zero drops: "0"
    // then '5' gives "5", and "75" then '3' stays "75".
    if (key >= QLatin1Char('0') && key <= QLatin1Char('9'))
        return QString::number((text + key).left(2).toInt());
    // Backspace removes the last digit, leaving "0" rather than an empty text; an empty text stays
    // empty. Any other key changes nothing.
    if (key == QChar(8)) {
        if (text.isEmpty())
            return text;
        const QString left = text.chopped(1);
        return left.isEmpty() ? QStringLiteral("0") : left;
    }
    return text;
}

QList<LeaveEntry> leaveEntries(Database &yillikIzin, qint64 person)
{
    QList<LeaveEntry> out;
    // Only live entries, earliest start first, with DOSYANO ordering entries that start on the
    // same day.
    QSqlQuery q = yillikIzin.exec(QStringLiteral("SELECT %1 FROM %2 WHERE PERSONELDOSYANO = ? AND "
                                                 "%3 ORDER BY BASLAMATARIHI, DOSYANO")
                                      .arg(ENTRY_COLUMNS, ISLEM, LIVE),
                                  {person});
    while (q.next())
        out << entryFrom(q.record());
    return out;
}

std::optional<LeaveEntry> leaveEntry(Database &yillikIzin, qint64 key)
{
    const auto r = ENTRIES.row(yillikIzin, key, ENTRY_COLUMNS);
    if (!r)
        return std::nullopt;
    return entryFrom(*r);
}

QString leaveLine(const LeaveEntry &e)
{
    // Start date, five blanks, the day count, five blanks, end date.
    const QString gap(5, QLatin1Char(' '));
    return showDate(e.BASLAMATARIHI) + gap + QString::number(e.GUN) + gap + showDate(e.BITISTARIHI);
}

qint64 saveLeave(Database &yillikIzin, qint64 key, qint64 person, const QDate &first,
                 const QDate &last, int days)
{
    const QStringList fields{QStringLiteral("PERSONELDOSYANO"), QStringLiteral("BASLAMATARIHI"),
                             QStringLiteral("BITISTARIHI"), QStringLiteral("GUN")};
    const QVariantList values{person, isoDate(first), isoDate(last), days};
    // Key 0 inserts and returns the new key. Otherwise the row is updated, and 0 comes back when
    // the update touched no row.
    if (key == 0)
        return ENTRIES.insert(yillikIzin, fields, values);
    return ENTRIES.update(yillikIzin, key, fields, values) > 0 ? key : 0;
}

void deleteLeave(Database &yillikIzin, qint64 key)
{
    ENTRIES.markDeleted(yillikIzin, key);
}

int yearsWorked(const QDate &hired, const QDate &today)
{
    const qint64 d = hired.daysTo(today);
    // Rounded down, also before hiring.
    return int(d >= 0 ? d / 365 : -((-d + 364) / 365));
}

std::optional<int> earnedDays(const LeaveSettings &s, int years)
{
    std::optional<int> total;
    const auto &c = s.CALISILANYIL;
    // Each year of service adds the days of its bracket, [c0, c1) or [c1, c2). With CALISILANYIL
    // 1, 5, 15 and HAKEDILENGUN 14, 20, six years give 4 × 14 + 2 × 20 = 96. When no year falls in
    // either bracket the result is empty, not 0.
    for (int y = 1; y <= years; ++y) {
        if (c[0] <= y && y < c[1])
            total = total.value_or(0) + s.HAKEDILENGUN[0];
        else if (c[1] <= y && y < c[2])
            total = total.value_or(0) + s.HAKEDILENGUN[1];
    }
    return total;
}

int usedLeaveDays(Database &yillikIzin, qint64 person)
{
    // Sums GUN over the person's live entries, giving 0 when there are none.
    return yillikIzin
        .scalar(QStringLiteral("SELECT coalesce(sum(GUN), 0) FROM %1 WHERE PERSONELDOSYANO = ? "
                               "AND %2")
                    .arg(ISLEM, LIVE),
                {person})
        .toInt();
}

LeaveFigures leaveFigures(Database &pdks, Database &yillikIzin, qint64 person, const QDate &today)
{
    LeaveFigures f;
    // Person 0 gets empty figures. A missing, deleted or undated person still gets used days, but
    // no hire date, years or earned days.
    if (person == 0)
        return f;
    f.usedDays = usedLeaveDays(yillikIzin, person);
    const std::optional<Person> p = livePerson(pdks, person);
    if (!p || !p->iseGirisTarihi.isValid())
        return f;
    f.hireDate = showDate(p->iseGirisTarihi);
    const int years = yearsWorked(p->iseGirisTarihi, today);
    f.yearsWorked = QString::number(years);
    // earnedDays stays empty when no year of service fell in a bracket.
    if (const std::optional<int> earned = earnedDays(readLeaveSettings(yillikIzin), years))
        f.earnedDays = QString::number(*earned);
    return f;
}

QDate leaveEndDate(const QDate &first, int days, const LeaveSettings &s,
                   const std::function<QString(const QDate &)> &shiftName)
{
    // For example, with no flag set and no holiday shifts, 6 days from a Monday count Monday to
    // Friday, pass the weekend and count the next Monday. The result is that Monday.
    QDate t = first;
    int r = days;
    // Each pass places one weekday, passing over the Saturday and Sunday
    // after it; the first pass runs even for 0 days.
    for (;;) {
        // A day counts only when it is a weekday and, unless official holidays are included, its
        // shift is not HOLIDAY_SHIFT. A holiday-shift day is passed over without counting.
        if (s.RESMITATILDAHILMI || shiftName(t) != HOLIDAY_SHIFT) {
            if (isWeekday(t)) {
                t = t.addDays(1);
                if (--r <= 0)
                    break;
            }
        } else {
            t = t.addDays(1);
            if (isSaturday(t) && !s.CUMARTESIDAHILMI)
                t = t.addDays(1);
            if (isSunday(t) && !s.PAZARDAHILMI)
                t = t.addDays(1);
        }
        // Saturday and Sunday are always stepped past, and they count only when their flag is set.
        if (isSaturday(t)) {
            t = t.addDays(1);
            if (!s.CUMARTESIDAHILMI) {
                if (r <= 0)
                    break;
                // A one-day leave from a Saturday passes the Sunday over too.
                if (days == 1 && isSunday(t))
                    t = t.addDays(1);
            } else if (--r <= 0) {
                break;
            }
        }
        if (isSunday(t)) {
            t = t.addDays(1);
            if (s.PAZARDAHILMI)
                --r;
            if (r <= 0)
                break;
        }
        if (r <= 0)
            break;
    }
    // t stands on the day after the last day placed.
    return t.addDays(-1);
}

QDate leaveEndDate(Database &pdks, qint64 person, const QDate &first, int days,
                   const LeaveSettings &s)
{
    const std::optional<Person> p = livePerson(pdks, person);
    // An unknown or deleted person takes group 0.
    const qint64 group = p ? p->grup : 0;
    QSqlQuery q = pdks.prepare(QStringLiteral("SELECT v.VARDIYAADI FROM GRUPT g LEFT JOIN VARDIYAT "
                                              "v ON v.DOSYANO = g.VARDIYA WHERE g.GRUPKODU = ? "
                                              "AND g.TARIH = ? AND (g.SILINDIMI IS NULL OR "
                                              "g.SILINDIMI <> '1')"));
    // One prepared query serves every day asked about; a day with no group row gets two blanks as
    // its shift name.
    return leaveEndDate(first, days, s, [&q, group](const QDate &day) {
        Database::run(q, {group, isoDate(day)});
        return q.next() ? q.value(0).toString() : QStringLiteral("  ");
    });
}

ServiceYear serviceYear(const QDate &hired, const QDate &first)
{
    const qint64 d = hired.daysTo(first);
    // Up to 730 days in, the window runs from day 365 to day 730 after hiring. Later it is the
    // 365-day span holding the first day; for example, 800 days give k = 3 and days 731 to 1095.
    if (d <= 730)
        return {hired.addDays(365), hired.addDays(730)};
    const qint64 k = (d + 364) / 365; // d lies in (365 (k - 1), 365 k]
    return {hired.addDays(365 * (k - 1) + 1), hired.addDays(365 * k)};
}

std::optional<Refusal<>> checkLeave(Database &yillikIzin, const LeaveCheck &in)
{
    if (!in.hired.isValid())
        return Refusal<>{{QStringLiteral("İzin işlemeye çalıştığınız personelin işe giriş tarihi "
                                         "girilmemiş."),
                          QStringLiteral("Uyarı"), UserMessage::Warning}};
    // Less than 365 days between hiring and the first day of leave is refused.
    if (in.hired.daysTo(in.first) < 365)
        return Refusal<>{{QStringLiteral("İzin işlemeye çalıştığınız personel 1 senesini "
                                         "doldurmamış."),
                          PROGRAM_TITLE, UserMessage::None}};
    // The entry being edited is counted by its new days only.
    const ServiceYear y = serviceYear(in.hired, in.first);
    // Entries are placed in the service year by their start date only, wherever they end.
    const int taken =
        yillikIzin
            .scalar(QStringLiteral("SELECT coalesce(sum(GUN), 0) FROM %1 WHERE PERSONELDOSYANO = "
                                   "? AND BASLAMATARIHI >= ? AND BASLAMATARIHI <= ? AND "
                                   "DOSYANO <> ? AND %2")
                        .arg(ISLEM, LIVE),
                    {in.person, isoDate(y.from), isoDate(y.to), in.editedKey})
            .toInt();
    // A total equal to LEAVE_LIMIT passes; only going over it is refused.
    if (taken + in.days > LEAVE_LIMIT)
        return Refusal<>{{QStringLiteral("Haketteği izinden fazla izin günü giremezsiniz."),
                          QStringLiteral("Uyarı"), UserMessage::Information}};
    return std::nullopt;
}

QList<KeyedRow> leaveRows(qint64 person)
{
    QList<KeyedRow> rows;
    if (person == 0)
        return rows;
    Database yi = openDb(YILLIKIZIN_MDB);
    for (const LeaveEntry &e : leaveEntries(yi, person))
        rows << KeyedRow{e.DOSYANO, leaveLine(e)};
    return rows;
}

std::optional<LeaveEntry> leaveEntry(qint64 key)
{
    Database yi = openDb(YILLIKIZIN_MDB);
    return leaveEntry(yi, key);
}

qint64 saveLeave(qint64 key, qint64 person, const QDate &first, const QDate &last, int days)
{
    Database yi = openDb(YILLIKIZIN_MDB);
    return saveLeave(yi, key, person, first, last, days);
}

void deleteLeave(qint64 key)
{
    ENTRIES.markDeleted(key);
}

LeaveFigures leaveFigures(qint64 person, const QDate &today)
{
    Database pdks = openDb(PDKS_MDB);
    Database yi = openDb(YILLIKIZIN_MDB);
    return leaveFigures(pdks, yi, person, today);
}

int usedLeaveDays(qint64 person)
{
    Database yi = openDb(YILLIKIZIN_MDB);
    return person == 0 ? 0 : usedLeaveDays(yi, person);
}

QDate leaveEndDate(qint64 person, const QDate &first, int days)
{
    Database yi = openDb(YILLIKIZIN_MDB);
    Database pdks = openDb(PDKS_MDB);
    // The settings are read afresh on each call.
    return leaveEndDate(pdks, person, first, days, readLeaveSettings(yi));
}

std::optional<Refusal<>> checkLeave(LeaveCheck in)
{
    Database pdks = openDb(PDKS_MDB);
    // The hire date of a live person replaces in.hired; for a missing or deleted person, in.hired
    // stays as passed.
    if (const std::optional<Person> p = readPerson(pdks, in.person); p && !p->silindi)
        in.hired = p->iseGirisTarihi;
    Database yi = openDb(YILLIKIZIN_MDB);
    return checkLeave(yi, in);
}

LeaveSettings readLeaveSettings()
{
    Database yi = openDb(YILLIKIZIN_MDB);
    return readLeaveSettings(yi);
}

void saveLeaveSettings(const LeaveSettings &s)
{
    Database yi = openDb(YILLIKIZIN_MDB);
    saveLeaveSettings(yi, s);
}

} // namespace pdks
