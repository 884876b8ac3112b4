/*
 * Loads a run's definitions once, then reads each person's period with four prepared raw
 * statements so that days can be computed from memory. Both constructors end in load(), which may
 * rebuild GECICIGRUPT, loads shifts, departments, excuse types and salary profiles, prepares the
 * statements, and sets m_open only as its last step. A DbError or std::exception from opening or
 * loading is kept in m_error instead of leaving the constructor. A PersonPeriod keeps a pointer
 * back to its run and pointers into the run's maps, and each group's calendar is read once and
 * shared. The punch and group calendar copy routines each fill a GECICI table inside one
 * transaction.
 */
#include "engine/engine_run.h"

#include "common/dbfiles.h"
#include "common/paths.h"
#include "common/tables.h"
#include "common/timefmt.h"
#include "common/util.h"
#include "platform/rawstatement.h"
#include "platform/readgroup.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cmath>
#include <limits>

namespace pdks {

namespace {

// A stored number as T, held within T's range: a damaged value (1e12 in a
// minutes field) becomes T's bound rather than an undefined conversion.
template <typename T> T heldNumber(const QVariant &v)
{
    // A null stored value reads as 0.
    if (v.isNull())
        return 0;
    // NaN goes to 0 here because both range tests below are false for NaN, which would leave it to
    // T(d).
    const double d = v.toDouble();
    if (std::isnan(d))
        return 0;
    // The bounds as doubles: the highest qint64 rounds up to 2^63, so the
    // upper test is "not below".
    constexpr double lo = double(std::numeric_limits<T>::min());
    constexpr double hi = double(std::numeric_limits<T>::max());
    // This includes negative infinity; for int the bound is exact as a double.
    if (d <= lo)
        return std::numeric_limits<T>::min();
    // This includes positive infinity and, for qint64, the rounded 2^63.
    if (d >= hi)
        return std::numeric_limits<T>::max();
    // In range, the conversion truncates toward zero: 12.9 gives 12 and -3.7 gives -3.
    return T(d);
}

qint64 keyOf(const QVariant &v)
{
    return heldNumber<qint64>(v);
}

int intOf(const QVariant &v)
{
    return heldNumber<int>(v);
}

// The punch-window bounds are compared as text against SAAT, and midnight is appended to the day's
// isoDate. On the upper bound day, any punch later than midnight compares greater and falls
// outside "SAAT<=?".
QString copyBound(const QDate &day)
{
    return isoDate(day) + QStringLiteral(" 00:00:00");
}

} // namespace

// Raw statements: a run makes four lookups per person, and through QSqlQuery the
// binding and the row cache cost more than the day computation.
struct EngineStatements
{
    // The person, punches, personal and excuses statements; personal stays null when the run has
    // no personal calendar database.
    std::unique_ptr<RawStatement> person, punches, personal, excuses;
    // The punch window's bounds as bound, for the dates they were made from.
    QDate boundsStart, boundsEnd;
    // These bytes are kept across persons, so readPerson rebuilds them only when the period
    // differs from boundsStart and boundsEnd.
    QByteArray lowBound, highBound;
};

// Reads the first RAPORAYARLARIT row by rowid; with no row, both values stay 0.
ReportRounding readReportRounding(Database &pdks)
{
    QSqlQuery q = pdks.exec(QStringLiteral(
        "SELECT YUVARLAMANOKTA, YUVARLANACAKDEGER FROM RAPORAYARLARIT ORDER BY rowid LIMIT 1"));
    if (!nextRow(q))
        return {};
    // Column 0 is the point and column 1 is the step, each held within int by intOf.
    return {intOf(q.value(0)), intOf(q.value(1))};
}

RunContext reportRunContext(Database &pdks, const QDate &start, const QDate &end)
{
    RunContext c;
    c.DTBaslama = start;
    c.DTBitis = end;
    const ReportRounding r = readReportRounding(pdks);
    c.raporYuvarlamaNokta = r.point;
    c.raporYuvarlanacakDeger = r.step;
    return c;
}

const CalendarRow *GroupCalendar::row(const QDate &day) const
{
    // The key is the Julian day, the same key that add uses.
    auto it = m_days.find(day.toJulianDay());
    return it == m_days.end() ? nullptr : &it->second;
}

void GroupCalendar::add(const QDate &day, const CalendarRow &row)
{
    m_days.try_emplace(day.toJulianDay(), row); // the first row of a day wins
}

// --- PersonPeriod

std::optional<qint64> PersonPeriod::shiftCode(const QDate &day) const
{
    // The personal calendar entry for the day, when there is one, is passed with the group row to
    // shiftCodeOf, which chooses between them.
    auto it = m_personal.constFind(day.toJulianDay());
    return shiftCodeOf(it == m_personal.constEnd() ? std::nullopt : std::optional<qint64>(*it),
                       groupRow(day));
}

const CalendarRow *PersonPeriod::groupRow(const QDate &day) const
{
    // The group is null for a person whose row was not found, so such days have no group row.
    return m_group ? m_group->row(day) : nullptr;
}

DayInput PersonPeriod::dayInput(const QDate &day) const
{
    // The day, person, department, group row, punches, excuses and profile are filled even for a
    // missing person.
    DayInput in;
    in.day = day;
    in.person = &m_person;
    in.department = m_department;
    in.groupRow = groupRow(day);
    in.punches = m_punches;
    in.excuses = m_excuses;
    in.profile = m_profile;
    if (!m_run || !m_found)
        return in; // a person without a row has empty days
    // Codes resolve only to shifts the run marked computable; other codes give no shift.
    auto find = [this](qint64 code) { return m_run->computableShift(code); };
    const std::optional<qint64> code = shiftCode(day);
    // A day with no code from either calendar carries shift code 0.
    in.shiftCode = code.value_or(0);
    in.shift = shiftForCode(code, find);
    // The previous day may lie before the period start. It still resolves from the calendars when
    // the personal calendar or the group copy (calendarDaysBefore) reaches back that far.
    in.previousShift = shiftForCode(shiftCode(day.addDays(-1)), find);
    return in;
}

void PersonPeriod::compute(const QDate &day, PUANTAJSONUCU &r) const
{
    // A period without a run computes with a default context; the object is static so the
    // reference passed stays alive.
    static const RunContext none;
    HESAP::PUANTAJHESAPLA(r, dayInput(day), m_run ? m_run->context() : none);
}

void PersonPeriod::computePeriod(PUANTAJSONUCU &r,
                                 const std::function<void(const PUANTAJSONUCU &)> &eachDay) const
{
    // The totals are zeroed even when there is no run, so a detached period returns zeroed totals
    // and computes no day.
    r.totals.zeroAll();
    if (!m_run)
        return;
    const RunContext &c = m_run->context();
    // The period is inclusive of both ends. An invalid start computes nothing, and the same r is
    // overwritten each day while its totals keep adding.
    for (QDate d = c.DTBaslama; d.isValid() && d <= c.DTBitis; d = d.addDays(1)) {
        compute(d, r);
        if (eachDay)
            eachDay(r);
    }
}

// --- EngineRun

EngineRun::EngineRun(const RunContext &ctx, const Options &options)
    : m_ctx(ctx)
    , m_options(options)
{
    try {
        // Both files are opened before any pointer is set. If an open throws, the pointers stay
        // null, load never runs and the run stays closed.
        m_ownPdks = openDb(PDKS_MDB);
        m_ownGecici = openOrCreateDb(GECICI_MDB);
        // A missing personal calendar file leaves m_kisisel null, and the personal statement is
        // never prepared.
        if (QFileInfo::exists(dataPath(KISISELTAKVIM_MDB))) {
            m_ownKisisel = openDb(KISISELTAKVIM_MDB);
            m_kisisel = &m_ownKisisel;
        }
        m_pdks = &m_ownPdks;
        m_gecici = &m_ownGecici;
        load();
    } catch (const DbError &e) {
        m_error = e;
    } catch (const std::exception &e) {
        // The standard exception's text is kept under ErrUnknown so that callers see one error
        // type.
        m_error = DbError(ErrUnknown, QString::fromLocal8Bit(e.what()));
    }
}

// A personal calendar database passed closed is treated the same as none.
EngineRun::EngineRun(Database &pdks, Database &gecici, Database *kisisel, const RunContext &ctx,
                     const Options &options)
    : m_ctx(ctx)
    , m_options(options)
    , m_pdks(&pdks)
    , m_gecici(&gecici)
    , m_kisisel(kisisel && kisisel->isOpen() ? kisisel : nullptr)
{
    try {
        load();
    } catch (const DbError &e) {
        m_error = e;
    } catch (const std::exception &e) {
        m_error = DbError(ErrUnknown, QString::fromLocal8Bit(e.what()));
    }
}

EngineRun::~EngineRun() = default;

void EngineRun::load()
{
    // The calendar copy is rebuilt before anything else is read, so groupCalendar reads the new
    // GECICIGRUPT when the run uses the copy.
    if (m_options.copyCalendar) {
        GECICIGRUPDOSYASIOLUSTUR(*m_pdks, *m_gecici, m_ctx.DTBaslama, m_ctx.DTBitis,
                                 m_options.calendarDaysBefore, m_options.calendarDaysAfter);
    }

    // Shifts straight from the table, so a run never computes from stale values.
    m_shifts.load(*m_pdks);
    // This is the program-wide shift cache, separate from this run's m_shifts.
    ShiftCache &global = TANIMLAR::VARDIYADIZILERI();
    for (qint64 code : m_shifts.codes()) {
        const Shift &s = m_shifts[code];
        // The computable flag is stored per code, so computableShift later needs only a map
        // lookup.
        m_computable[code] = s.isComputable();
        // The program-wide entries of these fields follow the table, as readers expect.
        if (const Shift *g = global.find(code)) {
            // Only FMTIPI and TATILMI are overwritten in the global entry. Codes that the global
            // cache lacks are not added to it.
            Shift copy = *g;
            copy.FMTIPI = s.FMTIPI;
            copy.TATILMI = s.TATILMI;
            global.put(copy);
        }
    }

    {
        QSqlQuery q = m_pdks->exec(
            QStringLiteral("SELECT DEPARTMANNO, DEPARTMANADI FROM DEPARTMANT ORDER BY rowid"));
        // try_emplace keeps the first row of a repeated department number.
        while (nextRow(q))
            m_departments.try_emplace(keyOf(q.value(0)),
                                      DayDepartment{keyOf(q.value(0)), q.value(1).toString()});
    }
    {
        QSqlQuery q = m_pdks->exec(QStringLiteral(
            "SELECT DOSYANO, MCADI, SAATLIKMI, UCRETLIMI, HAFTASONUSURESIDAHILEDILSINMI, "
            "SUREGUNLUKPUANTAJDANMIHESAPLANSIN, CALISMAYIDIKKATEAL, UCRETLIHESAPLANACAKSURE, "
            "UCRETSIZHESAPLANACAKSURE FROM MCT ORDER BY rowid"));
        while (nextRow(q)) {
            DayExcuseType t;
            t.DOSYANO = keyOf(q.value(0));
            t.MCADI = q.value(1).toString();
            t.SAATLIKMI = intOf(q.value(2));
            t.UCRETLIMI = intOf(q.value(3));
            t.HAFTASONUSURESIDAHILEDILSINMI = intOf(q.value(4));
            t.SUREGUNLUKPUANTAJDANMIHESAPLANSIN = intOf(q.value(5));
            t.CALISMAYIDIKKATEAL = intOf(q.value(6));
            t.UCRETLIHESAPLANACAKSURE = intOf(q.value(7));
            t.UCRETSIZHESAPLANACAKSURE = intOf(q.value(8));
            // As with departments, the first row of a repeated excuse type key wins.
            m_excuseTypes.try_emplace(t.DOSYANO, t);
        }
    }
    {
        // "SELECT *" is used so columns can be looked up by name; a column absent from the table
        // gets index -1 and a default below.
        QSqlQuery q = m_pdks->exec(QStringLiteral("SELECT * FROM MAASTANIMLARIT ORDER BY rowid"));
        const QSqlRecord rec = q.record();
        const int key = rec.indexOf(QStringLiteral("DOSYANO"));
        const int gecKalmaKatsayi = rec.indexOf(QStringLiteral("GECKALMAKATSAYI"));
        const int erkenCikmaKatsayi = rec.indexOf(QStringLiteral("ERKENCIKMAKATSAYI"));
        // The penalty columns are CEZA1 to CEZA18 and CEZAKES1 to CEZAKES18, stored at indexes 0
        // to 17.
        std::array<int, 18> ceza{}, cezaKes{};
        for (int n = 0; n < 18; ++n) {
            ceza[n] = rec.indexOf(QStringLiteral("CEZA%1").arg(n + 1));
            cezaKes[n] = rec.indexOf(QStringLiteral("CEZAKES%1").arg(n + 1));
        }
        while (nextRow(q)) {
            SalaryProfile p;
            p.DOSYANO = keyOf(q.value(key));
            for (int n = 0; n < 18; ++n) {
                p.CEZA[n] = ceza[n] < 0 ? 0 : intOf(q.value(ceza[n]));
                p.CEZAKES[n] = cezaKes[n] < 0 ? 0 : intOf(q.value(cezaKes[n]));
            }
            // A field still empty reads as 0: no coefficient, like 1.
            p.GECKALMAKATSAYI = gecKalmaKatsayi < 0 ? 1.0f : q.value(gecKalmaKatsayi).toFloat();
            p.ERKENCIKMAKATSAYI =
                erkenCikmaKatsayi < 0 ? 1.0f : q.value(erkenCikmaKatsayi).toFloat();
            // The first profile row of a repeated DOSYANO wins.
            m_profiles.try_emplace(p.DOSYANO, p);
        }
    }

    // The statements are prepared last, and m_open below follows them. A throw anywhere in load
    // therefore leaves the run closed.
    m_st = std::make_unique<EngineStatements>();
    m_st->person = std::make_unique<RawStatement>(
        *m_pdks,
        QStringLiteral(
            "SELECT DOSYANO, ADSOYAD, KARTNO, SICILNO, ISEGIRISTARIHI, ISTENCIKISTARIHI, GRUP, "
            "DEPARTMAN, MAASTANIMI FROM PERSONELT WHERE DOSYANO=? ORDER BY rowid LIMIT 1"));
    // Punches are selected by card and by the text bounds and are ordered by SAAT. Rows marked
    // deleted are left out by LIVE.
    m_st->punches = std::make_unique<RawStatement>(
        *m_pdks, QStringLiteral("SELECT SAAT FROM HAREKETT WHERE KART=? AND "
                                "SAAT>=? AND SAAT<=? AND ") +
                     LIVE + QStringLiteral(" ORDER BY SAAT"));
    m_st->excuses = std::make_unique<RawStatement>(
        *m_pdks,
        QStringLiteral("SELECT BASLAMATARIHI, BITISTARIHI, BASLAMASAAT, BITISSAAT, MCKODU FROM "
                       "MCISLEMT WHERE PERSONELDOSYANO=? AND ") +
            LIVE + QStringLiteral(" ORDER BY rowid"));
    // The personal statement exists only when a personal calendar database is open; readPerson
    // checks m_kisisel before using it.
    if (m_kisisel)
        m_st->personal = std::make_unique<RawStatement>(
            *m_kisisel,
            QStringLiteral(
                "SELECT TARIH, VARDIYA FROM KISISELTAKVIMT WHERE PERSONELDOSYANO=? AND ") +
                LIVE + QStringLiteral(" ORDER BY rowid"));
    m_open = true;
}

const Shift *EngineRun::computableShift(qint64 code) const
{
    // A code with no row, or one whose flag is false, gives nullptr.
    auto it = m_computable.find(code);
    return it != m_computable.end() && it->second ? m_shifts.find(code) : nullptr;
}

std::shared_ptr<const GroupCalendar> EngineRun::groupCalendar(qint64 group)
{
    // Each group is read once per run, and a group with no rows is kept as an empty calendar so
    // that it is not read again.
    auto it = m_groups.find(group);
    if (it != m_groups.end())
        return it->second;
    auto cal = std::make_shared<GroupCalendar>();
    // The working copy, or the group calendar itself when the options say so.
    const bool table = m_options.groupTableCalendar;
    // The group code is bound as the only parameter; the table name is the only text put into the
    // query.
    QSqlQuery q =
        (table ? *m_pdks : *m_gecici)
            .exec(QStringLiteral("SELECT TARIH, GRUPKODU, GRUPADI, VARDIYA, VARDIYAADI "
                                 "FROM %1 WHERE GRUPKODU=? AND ")
                          .arg(table ? QStringLiteral("GRUPT") : QStringLiteral("GECICIGRUPT")) +
                      LIVE + QStringLiteral(" ORDER BY rowid"),
                  {group});
    while (nextRow(q)) {
        const QDate day = parseIsoDate(q.value(0).toString());
        // Rows whose TARIH does not parse as a date are skipped.
        if (!day.isValid())
            continue;
        // The fields are the group code, the group name, the shift code and the shift name, in the
        // SELECT's order.
        cal->add(day, {keyOf(q.value(1)), q.value(2).toString(), keyOf(q.value(3)),
                       q.value(4).toString()});
    }
    m_groups.emplace(group, cal);
    return cal;
}

namespace {

// Resets the statement when the reading ends, thrown out of or not.
struct Resetting
{
    // The held statement is reset in the destructor, so it can be bound again for the next person
    // even after a throw.
    RawStatement &st;
    ~Resetting() { st.reset(); }
};

} // namespace

void EngineRun::readPerson(PersonPeriod &p, qint64 dosyaNo)
{
    // A person's reads take each file's lock once.
    const ReadGroup pdksReads(*m_pdks);
    // The personal calendar's read lock is taken only when that database is open.
    std::optional<ReadGroup> kisiselReads;
    if (m_kisisel)
        kisiselReads.emplace(*m_kisisel);
    p.m_person.DOSYANO = dosyaNo;
    {
        RawStatement &pq = *m_st->person;
        // This resets the person statement when the block ends, whether or not a row was found.
        const Resetting done{pq};
        pq.bind(1, dosyaNo);
        if (pq.step()) {
            PersonInfo &i = p.m_person;
            // A null KARTNO means no card, and punches are then not read. The number and its
            // stored text are both kept.
            const QVariant kart = pq.value(2);
            i.ADSOYAD = pq.value(1).toString();
            i.hasCard = !kart.isNull();
            i.KARTNO = kart.toDouble();
            i.kartNoText = storedNumberText(kart);
            i.sicilNoText = storedNumberText(pq.value(3));
            i.ISEGIRISTARIHI = parseIsoDate(pq.value(4).toString());
            i.ISTENCIKISTARIHI = parseIsoDate(pq.value(5).toString());
            i.GRUP = keyOf(pq.value(6));
            i.DEPARTMAN = keyOf(pq.value(7));
            i.MAASTANIMI = keyOf(pq.value(8));
            p.m_found = true;
        }
    }
    // For a missing person, only DOSYANO is set; group, department, profile, punches and excuses
    // stay empty.
    if (!p.m_found)
        return;

    const PersonInfo &i = p.m_person;
    // A department number or salary profile without a row leaves that pointer null.
    if (auto d = m_departments.find(i.DEPARTMAN); d != m_departments.end())
        p.m_department = &d->second;
    if (auto m = m_profiles.find(i.MAASTANIMI); m != m_profiles.end())
        p.m_profile = &m->second;
    p.m_group = groupCalendar(i.GRUP);

    // Punches are read only for a person with a card and for a period with both ends valid.
    if (i.hasCard && m_ctx.DTBaslama.isValid() && m_ctx.DTBitis.isValid()) {
        EngineStatements &st = *m_st;
        // The bound text is rebuilt only when the period changed since the last person, for
        // example after setContext.
        if (st.boundsStart != m_ctx.DTBaslama || st.boundsEnd != m_ctx.DTBitis) {
            st.boundsStart = m_ctx.DTBaslama;
            st.boundsEnd = m_ctx.DTBitis;
            // The window runs from 15 days before the start to 15 days after the end, both at
            // midnight.
            st.lowBound = copyBound(m_ctx.DTBaslama.addDays(-15)).toUtf8();
            st.highBound = copyBound(m_ctx.DTBitis.addDays(15)).toUtf8();
        }
        RawStatement &q = *st.punches;
        const Resetting done{q};
        // The card is bound as a double, the form in which KARTNO was read.
        q.bind(1, i.KARTNO);
        q.bindAscii(2, st.lowBound.constData(), int(st.lowBound.size()));
        q.bindAscii(3, st.highBound.constData(), int(st.highBound.size()));
        while (q.step()) {
            const Moment m = parseIsoMoment(q.text(0));
            if (m != NO_MOMENT) // a punch without a time is left out
                p.m_punches.push_back(m);
        }
        // The rows come ordered by SAAT text; sorting is done only when that order does not match
        // the parsed moments' order.
        if (!std::is_sorted(p.m_punches.begin(), p.m_punches.end()))
            std::sort(p.m_punches.begin(), p.m_punches.end());
    }

    if (m_kisisel) {
        RawStatement &q = *m_st->personal;
        const Resetting done{q};
        // Here the key is bound as a double, while the person and excuse statements bind it as
        // qint64.
        q.bind(1, double(dosyaNo));
        while (q.step()) {
            const QDate day = parseIsoDate(q.text(0));
            // The first row of a day wins, the same rule that GroupCalendar uses.
            if (day.isValid() && !p.m_personal.contains(day.toJulianDay()))
                p.m_personal.insert(day.toJulianDay(), keyOf(q.value(1)));
        }
    }

    RawStatement &q = *m_st->excuses;
    const Resetting done{q};
    q.bind(1, dosyaNo);
    // Excuses are not limited to the period; every live entry of the person is read.
    while (q.step()) {
        ExcuseEntry x;
        x.BASLAMATARIHI = parseIsoDate(q.text(0));
        x.BITISTARIHI = parseIsoDate(q.text(1));
        x.BASLAMASAAT = intOf(q.value(2));
        x.BITISSAAT = intOf(q.value(3));
        // An unknown MCKODU leaves the entry's type null, but the entry is still kept.
        if (auto t = m_excuseTypes.find(keyOf(q.value(4))); t != m_excuseTypes.end())
            x.type = &t->second;
        // Entries with an unparseable start or end date are dropped.
        if (x.BASLAMATARIHI.isValid() && x.BITISTARIHI.isValid())
            p.m_excuses.push_back(x);
    }
}

PersonPeriod EngineRun::person(qint64 dosyaNo)
{
    PersonPeriod p;
    p.m_run = this;
    p.m_person.DOSYANO = dosyaNo;
    // A closed run gives a period that carries the run's error and no data.
    if (!m_open) {
        p.m_error = m_error;
        return p;
    }
    try {
        readPerson(p, dosyaNo);
    } catch (const DbError &e) {
        PersonPeriod empty;
        empty.m_run = this;
        empty.m_person.DOSYANO = dosyaNo;
        empty.m_error = e;
        return empty;
    }
    return p;
}

const PersonPeriod &EngineRun::currentPerson(qint64 dosyaNo)
{
    // After setContext, m_currentKey is -1, so the next call reloads under the new period.
    if (dosyaNo != m_currentKey) {
        m_current = person(dosyaNo);
        m_currentKey = dosyaNo;
    }
    return m_current;
}

QList<qint64> EngineRun::livePersons()
{
    QList<qint64> out;
    // A closed run gives an empty list.
    if (!m_open)
        return out;
    try {
        // Only DbError is caught; rows read before a failure stay in the list.
        QSqlQuery q = m_pdks->exec(QStringLiteral("SELECT DOSYANO FROM PERSONELT WHERE ") + LIVE +
                                   QStringLiteral(" ORDER BY DOSYANO"));
        while (nextRow(q))
            out << keyOf(q.value(0));
    } catch (const DbError &) {
    }
    return out;
}

namespace HESAP {

bool PUANTAJHESAPLA(EngineRun &run, const QDate &HESAPLAMATARIHI, qint64 PERSONELDOSYANO,
                    PUANTAJSONUCU &r)
{
    // Key 0 clears the day's results in r and computes nothing.
    if (PERSONELDOSYANO == 0) {
        r.clearDay();
        return false;
    }
    // A person's data is read only when the key differs from the last one; later days reuse it.
    run.currentPerson(PERSONELDOSYANO).compute(HESAPLAMATARIHI, r);
    return true;
}

void GECICIHAREKETDOSYASIOLUSTUR(Database &pdks, Database &gecici, double ARANACAKKARTNO,
                                 const RunContext &ctx)
{
    // All rows are read from PDKS before the write to GECICI begins.
    writePunchCopy(gecici, PunchCopyReader(pdks).read(ARANACAKKARTNO, ctx));
}

void GECICIHAREKETDOSYASIOLUSTUR(double ARANACAKKARTNO, const RunContext &ctx)
{
    // Each open can throw DbError, which reaches the caller.
    Database gecici = openOrCreateDb(GECICI_MDB);
    Database pdks = openDb(PDKS_MDB);
    GECICIHAREKETDOSYASIOLUSTUR(pdks, gecici, ARANACAKKARTNO, ctx);
}

} // namespace HESAP

// The statement is prepared once per reader, so reading many cards reuses it.
PunchCopyReader::PunchCopyReader(Database &pdks)
    : m_read(std::make_unique<RawStatement>(
          pdks, QStringLiteral("SELECT TARIH, SAAT, KART FROM HAREKETT WHERE SAAT>=? "
                               "AND SAAT<=? AND KART=? AND ") +
                    LIVE + QStringLiteral(" ORDER BY rowid")))
{
}

PunchCopyReader::~PunchCopyReader() = default;

QList<PunchCopyRow> PunchCopyReader::read(double ARANACAKKARTNO, const RunContext &ctx)
{
    // These are the same plus and minus 15 day midnight bounds that readPerson uses.
    const QByteArray low = copyBound(ctx.DTBaslama.addDays(-15)).toUtf8();
    const QByteArray high = copyBound(ctx.DTBitis.addDays(15)).toUtf8();
    RawStatement &q = *m_read;
    const Resetting done{q};
    // In this statement the bounds are parameters 1 and 2 and the card is 3, unlike the engine's
    // punch statement.
    q.bindAscii(1, low.constData(), int(low.size()));
    q.bindAscii(2, high.constData(), int(high.size()));
    q.bind(3, ARANACAKKARTNO);
    QList<PunchCopyRow> rows;
    while (q.step())
        rows.append({q.value(0), q.value(1), q.value(2)});
    return rows;
}

void writePunchCopy(Database &gecici, const QList<PunchCopyRow> &rows)
{
    Transaction t(gecici);
    // The table is emptied inside the transaction before the rows are inserted.
    gecici.execute(QStringLiteral("DELETE FROM GECICIHAREKETT"));
    QSqlQuery ins = gecici.prepare(
        QStringLiteral("INSERT INTO GECICIHAREKETT (DOSYANO, TARIH, SAAT, KART) VALUES (?,?,?,?)"));
    // Keys restart at 1 on each write: three rows get keys 1, 2 and 3.
    qint64 key = 0;
    for (const PunchCopyRow &r : rows)
        Database::run(ins, {++key, r.TARIH, r.SAAT, r.KART});
    t.commit();
}

int GECICIGRUPDOSYASIOLUSTUR(Database &pdks, Database &gecici, const QDate &start, const QDate &end,
                             int daysBefore, int daysAfter)
{
    // Only the first 10 characters of TARIH are compared, so a stored time part does not move a
    // row out of the range. Rows marked in SILINDIMI are copied too.
    QSqlQuery q = pdks.exec(QStringLiteral("SELECT GRUPKODU, GRUPADI, TARIH, VARDIYA, VARDIYAADI, "
                                           "SILINDIMI FROM GRUPT WHERE substr(TARIH,1,10) "
                                           "BETWEEN ? AND ? ORDER BY rowid"),
                            {isoDate(start.addDays(-daysBefore)), isoDate(end.addDays(daysAfter))});
    // Every row is read from PDKS before the GECICI transaction opens.
    QList<QVariantList> rows;
    while (nextRow(q))
        rows.append({q.value(0), q.value(1), q.value(2), q.value(3), q.value(4), q.value(5)});
    Transaction t(gecici);
    gecici.execute(QStringLiteral("DELETE FROM GECICIGRUPT"));
    QSqlQuery ins = gecici.prepare(QStringLiteral("INSERT INTO GECICIGRUPT (GRUPKODU, GRUPADI, "
                                                  "TARIH, VARDIYA, VARDIYAADI, SILINDIMI) VALUES "
                                                  "(?,?,?,?,?,?)"));
    for (const QVariantList &row : rows)
        Database::run(ins, row);
    t.commit();
    // The count of rows inserted; 0 leaves GECICIGRUPT empty.
    return int(rows.size());
}

} // namespace pdks
