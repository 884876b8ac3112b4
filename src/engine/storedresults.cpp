/*
 * Computes persons' days through an EngineRun and writes them into HESAPLANMISBILGILERT inside one
 * transaction on the PDKS database. storedColumns fixes the column order, storedValues turns a
 * PUANTAJSONUCU into values in that order, and StoredResultsRun prepares its lookup, update,
 * insert, empty-insert and stamp statements once per run. Each person runs inside a savepoint, so
 * a failing person's rows are undone alone; storePersons keeps the first failure and commits the
 * rest. A run is constructed, given persons, then committed; destroying it before commit rolls
 * everything back.
 */
#include "engine/storedresults.h"

#include "common/dbfiles.h"
#include "common/paths.h"
#include "common/tables.h"
#include "common/timefmt.h"
#include "engine/puantaj.h"

#include <QFileInfo>
#include <QHash>

namespace pdks {

namespace {

const QString TABLE = QStringLiteral("HESAPLANMISBILGILERT");

// marks(3) gives "?,?,?", and 0 gives an empty string.
QString marks(int n)
{
    QStringList m;
    for (int i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(QLatin1Char(','));
}

} // namespace

QStringList storedColumns()
{
    // The same names at every call: made once.
    static const QStringList columns = [] {
        // The first two columns are the key, which storedValues fills itself; the rest must follow
        // the order in which PUANTAJSONUCU::storedColumns emits its pairs.
        QStringList c{QStringLiteral("VT_DOSYANO"),      QStringLiteral("VT_TARIH"),
                      QStringLiteral("VT_SICILNO"),      QStringLiteral("VT_KARTNO"),
                      QStringLiteral("VT_ISEGIRIS"),     QStringLiteral("VT_DEPARTMANKODU"),
                      QStringLiteral("VT_DEPARTMANADI"), QStringLiteral("VT_GRUPKODU"),
                      QStringLiteral("VT_GRUPADI"),      QStringLiteral("VT_VARDIYAKODU"),
                      QStringLiteral("VT_VARDIYAADI")};
        for (int i = 1; i <= 5; ++i)
            c << QStringLiteral("VT_GIRIS%1").arg(i) << QStringLiteral("VT_CIKIS%1").arg(i);
        for (const char *n : {"VT_FM1",
                              "VT_FM2",
                              "VT_FM3",
                              "VT_NORMAL",
                              "VT_TOPLAM",
                              "VT_MAZERET",
                              "VT_MAZERETDOSYANO",
                              "VT_GECKALMA",
                              "VT_ERKENCIKMA",
                              "VT_BORC",
                              "VT_CALISILANGUN",
                              "VT_HTGUN",
                              "VT_UCRETLIMCGUN",
                              "VT_UCRETSIZMCGUN",
                              "VT_UCRETLIMCSURE",
                              "VT_UCRETSIZMCSURE",
                              "VT_MAZERETLIIKENCALISILANSURE",
                              "VT_MAZERETLIIKENUCRETLICALISMA",
                              "VT_MAZERETLIIKENUCRETSIZCALISMA",
                              "VT_VHT",
                              "VT_TATILMI",
                              "VT_STDBASLAMA"})
            c << QString::fromLatin1(n);
        return c;
    }();
    return columns;
}

QVariantList storedValues(qint64 person, const QDate &day, const PUANTAJSONUCU &r)
{
    // Every column is written: a result the day does not have (a punch slot
    // past the day's punches, a hire date no longer set) is stored empty, so
    // a day that lost punches keeps none of its old ones. The day's results
    // come in the columns' order, so one walk pairs them.
    const QList<QPair<QString, QVariant>> given = r.storedColumns();
    const QStringList &cols = storedColumns();
    QVariantList v{person, isoDate(day)};
    v.reserve(cols.size());
    auto put = [&v](const QVariant &value) {
        // Empty strings are stored as null, so a cleared text clears its column.
        v << (value.typeId() == QMetaType::QString && value.toString().isEmpty() ? QVariant()
                                                                                 : value);
    };
    qsizetype next = 0;
    // A column takes the next given pair only when the names match, otherwise null. With
    // VT_ISEGIRIS absent, given[next] is VT_DEPARTMANKODU, so VT_ISEGIRIS gets null and the next
    // column takes that pair.
    for (qsizetype i = 2; i < cols.size(); ++i)
        put(next < given.size() && given[next].first == cols[i] ? given[next++].second
                                                                : QVariant());
    // Pairs left over mean some name never matched in order, so the values built so far are thrown
    // away and rebuilt by name.
    if (next < given.size()) {
        // A result out of the columns' order: pair them by name instead.
        QHash<QString, QVariant> byName;
        for (const auto &[column, value] : given)
            byName.insert(column, value);
        v.resize(2);
        for (qsizetype i = 2; i < cols.size(); ++i)
            put(byName.value(cols[i]));
    }
    // The shift's start belongs to this day only when the day had a shift.
    if (r.outsideEmployment || r.noShift)
        v.last() = QVariant();
    return v;
}

struct StoredResultsRun::Statements
{
    QSqlQuery rows, update, insert, insertEmpty, stamp;
};

StoredResultsRun::StoredResultsRun(const QDate &first, const QDate &last)
    : m_first(first)
    , m_last(last)
{
    // PDKS is opened and GECICI is created if absent. The personal calendar is opened only when
    // its file exists; otherwise m_kisisel stays unopened and the engine gets nullptr.
    m_pdks = openDb(PDKS_MDB);
    m_gecici = openOrCreateDb(GECICI_MDB);
    if (QFileInfo(dataPath(KISISELTAKVIM_MDB)).isFile())
        m_kisisel = openDb(KISISELTAKVIM_MDB);
    // The run's own working copy of the group calendar, around its whole range.
    EngineOptions options;
    options.copyCalendar = true;
    m_run = std::make_unique<EngineRun>(m_pdks, m_gecici, m_kisisel.isOpen() ? &m_kisisel : nullptr,
                                        reportRunContext(m_pdks, first, last), options);
    // If the engine fails, its error is thrown from the constructor, before any statement is
    // prepared or the transaction begins.
    if (!m_run->isOpen())
        throw *m_run->error();

    const QStringList cols = storedColumns();
    m_st = std::make_unique<Statements>();
    m_st->rows =
        m_pdks.prepare(QStringLiteral("SELECT rowid, VT_TARIH FROM %1 WHERE VT_DOSYANO = ? "
                                      "AND VT_TARIH >= ? AND VT_TARIH <= ? ORDER BY rowid")
                           .arg(TABLE));
    // Joining with " = ?, " plus the trailing " = ?" gives "VT_DOSYANO = ?, VT_TARIH = ?, ...
    // VT_STDBASLAMA = ?"; the rowid is bound after all the column values.
    m_st->update = m_pdks.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                                      .arg(TABLE, cols.join(QStringLiteral(" = ?, "))));
    m_st->insert =
        m_pdks.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(TABLE, cols.join(QLatin1Char(',')), marks(int(cols.size()))));
    m_st->insertEmpty = m_pdks.prepare(
        QStringLiteral("INSERT INTO %1 (VT_DOSYANO, VT_TARIH) VALUES (?, ?)").arg(TABLE));
    // The last day whose results are stored; never moved backwards.
    m_st->stamp = m_pdks.prepare(QStringLiteral("UPDATE PERSONELT SET SONISLEMTARIHI = ? WHERE "
                                                "DOSYANO = ? AND (SONISLEMTARIHI IS NULL OR "
                                                "SONISLEMTARIHI < ?)"));
    // The transaction begins only once everything is prepared, and m_open records that it is
    // pending.
    m_pdks.begin();
    m_open = true;
}

StoredResultsRun::~StoredResultsRun()
{
    // The prepared statements are released before the rollback.
    m_st.reset();
    if (m_open)
        m_pdks.rollback();
    m_run.reset(); // its statements go before the databases close
}

void StoredResultsRun::commit()
{
    // A second commit does nothing, and after a commit the destructor skips the rollback.
    if (!m_open)
        return;
    m_pdks.commit();
    m_open = false;
}

void StoredResultsRun::HESAPLANMISBILGILERIGUNCELLE(qint64 PERSONELDOSYANO, const QDate &ILKGUN,
                                                    const QDate &SONGUN, int KAYITEKLE)
{
    if (!m_open)
        throw DbError(ErrUnknown, QStringLiteral("The stored-results run is closed."));
    // Unknown modes and invalid or reversed ranges return without touching the database.
    if (KAYITEKLE != RECOMPUTE && KAYITEKLE != ADD_ROWS && KAYITEKLE != STORE)
        return;
    if (!ILKGUN.isValid() || !SONGUN.isValid() || ILKGUN > SONGUN)
        return;
    // The savepoint scopes one person's writes. On any exception they are rolled back and the
    // savepoint is released, so the outer transaction stays usable, and then the exception is
    // rethrown.
    m_pdks.execute(QStringLiteral("SAVEPOINT person"));
    try {
        updatePerson(PERSONELDOSYANO, ILKGUN, SONGUN, KAYITEKLE);
    } catch (...) {
        m_pdks.execute(QStringLiteral("ROLLBACK TO person"));
        m_pdks.execute(QStringLiteral("RELEASE person"));
        throw;
    }
    m_pdks.execute(QStringLiteral("RELEASE person"));
}

void StoredResultsRun::updatePerson(qint64 person, const QDate &first, const QDate &last, int mode)
{
    if (mode == ADD_ROWS) {
        // Rows without results are no computed days: the stamp stays.
        for (QDate d = first; d <= last; d = d.addDays(1))
            Database::run(m_st->insertEmpty, {person, isoDate(d)});
        return;
    }

    // The first row of each day that has one.
    QHash<qint64, qint64> rows; // Julian day -> rowid
    {
        QSqlQuery &q = m_st->rows;
        Database::run(q, {person, isoDate(first), isoDate(last)});
        // Rows arrive in rowid order, so the first row of a date is the one updated; duplicate
        // rows of that day are left untouched.
        while (nextRow(q)) {
            const QDate d = dateFromIso(q.value(1));
            if (d.isValid() && !rows.contains(d.toJulianDay()))
                rows.insert(d.toJulianDay(), q.value(0).toLongLong());
        }
        q.finish();
    }
    // In RECOMPUTE mode a person without stored rows never reaches the engine.
    if (mode == RECOMPUTE && rows.isEmpty())
        return;

    RunContext ctx = m_run->context();
    // The run's period is narrowed to this person's range before the person is fetched.
    ctx.DTBaslama = first;
    ctx.DTBitis = last;
    m_run->setContext(ctx);
    const PersonPeriod period = m_run->person(person);
    if (period.error())
        throw *period.error();
    // A person the engine does not find gets nothing written, and no error is raised.
    if (!period.found())
        return;

    // One result object serves every day: compute clears the day results but keeps the totals and
    // the members that are not cleared.
    PUANTAJSONUCU r;
    QDate lastComputed;
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        const auto row = rows.constFind(d.toJulianDay());
        // RECOMPUTE rewrites only existing days, while STORE also inserts the missing ones.
        if (row == rows.constEnd() && mode == RECOMPUTE)
            continue;
        period.compute(d, r);
        const QVariantList values = storedValues(person, d, r);
        if (row != rows.constEnd())
            Database::run(m_st->update, values + QVariantList{row.value()});
        else
            Database::run(m_st->insert, values);
        lastComputed = d;
    }
    if (lastComputed.isValid())
        stamp(person, lastComputed);
}

void StoredResultsRun::stamp(qint64 person, const QDate &lastComputed)
{
    // The date is bound twice: once as the new value and once for the comparison that keeps the
    // stamp from moving backwards.
    Database::run(m_st->stamp, {isoDate(lastComputed), person, isoDate(lastComputed)});
}

std::optional<DbError> storePersons(const QList<PersonDays> &persons, int KAYITEKLE,
                                    const Progress &progress, const QString &stepText)
{
    std::optional<DbError> firstFailure;
    QDate first, last;
    for (const PersonDays &p : persons) {
        // Invalid or reversed ranges are left out of the run's span; they still advance progress
        // by one step.
        if (!p.first.isValid() || !p.last.isValid() || p.first > p.last)
            continue;
        // The span covers every valid range, so a single engine run and transaction serve all
        // persons.
        if (!first.isValid() || p.first < first)
            first = p.first;
        if (!last.isValid() || p.last > last)
            last = p.last;
    }
    try {
        std::unique_ptr<StoredResultsRun> run;
        // With no valid range, no database is opened and only the progress steps run.
        if (first.isValid())
            run = std::make_unique<StoredResultsRun>(first, last);
        for (int i = 0; i < persons.size(); ++i) {
            const PersonDays &p = persons[i];
            if (run && p.first.isValid() && p.last.isValid()) {
                try {
                    // A reversed range passes this check and returns silently inside the call.
                    run->HESAPLANMISBILGILERIGUNCELLE(p.person, p.first, p.last, KAYITEKLE);
                } catch (const DbError &e) {
                    // The loop goes on after a person fails: the savepoint has already undone that
                    // person's rows, so the commit stores everyone else.
                    if (!firstFailure)
                        firstFailure = e;
                }
            }
            progress.advance(i + 1, stepText);
        }
        if (run)
            run->commit();
    } catch (const DbError &e) {
        if (!firstFailure)
            firstFailure = e;
    }
    return firstFailure;
}

namespace HESAP {

void HESAPLANMISBILGILERIGUNCELLE(qint64 PERSONELDOSYANO, const QDate &ILKGUN, const QDate &SONGUN,
                                  int KAYITEKLE)
{
    // A single-person helper: its own run and transaction, committed at once. A throw skips the
    // commit, and the destructor rolls back.
    StoredResultsRun run(ILKGUN, SONGUN);
    run.HESAPLANMISBILGILERIGUNCELLE(PERSONELDOSYANO, ILKGUN, SONGUN, KAYITEKLE);
    run.commit();
}

} // namespace HESAP

} // namespace pdks
