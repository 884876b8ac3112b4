/*
 * Reads, saves and marks deleted VARDIYAT rows, and builds the shift lists the windows show.
 * saveShift checks the name, recomputes the daily working time of a non-holiday shift, then
 * inserts or updates through Shift::fieldNames and Shift::values, which share one field order.
 * deleteShift refuses while live GRUPT days name the shift. The overloads without a Database open
 * PDKS.MDB and delegate.
 */
#include "shifts/shiftrecord.h"

#include "common/dbfiles.h"
#include "common/tables.h"
#include "common/turkish.h"
#include "platform/database.h"

#include <QSqlRecord>
#include <algorithm>

namespace pdks {

QString shiftInUseText()
{
    return QStringLiteral("Silmeye çalıştığınız vardiya grup tanımlarında kullanılıyor.\r\n"
                          "Bu kaydı silemezsiniz...");
}

Shift readShift(Database &db, qint64 code)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT * FROM VARDIYAT WHERE DOSYANO=?"), {code});
    // With no row, the caller still gets the code it asked for, with every other field zero.
    if (!nextRow(q)) {
        Shift s;
        s.DOSYANO = code;
        return s;
    }
    return Shift::fromRecord(q.record());
}

std::optional<Refusal<>> checkShiftName(const QString &name)
{
    if (name.isEmpty())
        return Refusal<>{{SHIFT_NAME_EMPTY_TEXT, QStringLiteral("Uyarı"), UserMessage::Critical}};
    return std::nullopt;
}

qint64 saveShift(Database &db, Shift &shift)
{
    // The refusal becomes a UserError before anything is computed or written.
    if (const auto refused = checkShiftName(shift.VARDIYAADI))
        throw UserError(refused->message);
    // A holiday shift keeps the GUNLUKPUANTAJ it was given.
    if (!shift.TATILMI)
        shift.GUNLUKPUANTAJ = dailyWorkMinutes(shift);

    const QStringList names = Shift::fieldNames();
    // A code of 0 means a new row. It gets a fresh key and is written live, with one placeholder
    // per column, e.g. three names give "?,?,?".
    if (shift.DOSYANO == 0) {
        shift.DOSYANO = newKey(db, QStringLiteral("VARDIYAT"));
        shift.SILINDIMI = false;
        const QString marks = QStringLiteral("?,").repeated(names.size() - 1) + QLatin1Char('?');
        db.execute(QStringLiteral("INSERT INTO VARDIYAT (%1) VALUES (%2)")
                       .arg(names.join(QLatin1Char(',')), marks),
                   shift.values());
        return shift.DOSYANO;
    }
    // Every field but the key and the deleted flag.
    QVariantList values = shift.values();
    QStringList sets;
    QVariantList binds;
    // names and values come from the same field walk, so index i pairs them. Skipping the key and
    // the deleted flag means an update never changes the code and never revives a marked row.
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names[i] == QLatin1String("DOSYANO") || names[i] == QLatin1String("SILINDIMI"))
            continue;
        sets << names[i] + QStringLiteral("=?");
        binds << values[i];
    }
    // The key is bound last, for the WHERE placeholder.
    binds << shift.DOSYANO;
    db.execute(
        QStringLiteral("UPDATE VARDIYAT SET %1 WHERE DOSYANO=?").arg(sets.join(QLatin1Char(','))),
        binds);
    return shift.DOSYANO;
}

std::optional<Refusal<>> deleteShift(Database &db, qint64 code)
{
    // Only GRUPT days that match LIVE count, so a shift named only by deleted days can be marked.
    const qint64 uses =
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM GRUPT WHERE VARDIYA=? AND ") + LIVE, {code})
            .toLongLong();
    if (uses > 0)
        return Refusal<>{{shiftInUseText(), SHIFT_IN_USE_TITLE, UserMessage::Critical}};
    // The row is marked, not removed, so the cache, which loads marked rows too, still resolves
    // this code.
    db.execute(QStringLiteral("UPDATE VARDIYAT SET SILINDIMI=? WHERE DOSYANO=?"),
               {DELETED_MARK, code});
    return std::nullopt;
}

namespace {

QList<KeyedRow> byName(QList<KeyedRow> rows)
{
    // A stable sort keeps table order among names that trLess treats as equal.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const KeyedRow &a, const KeyedRow &b) { return trLess(a.name, b.name); });
    return rows;
}

} // namespace

QList<KeyedRow> shiftRows()
{
    Database db = openDb(PDKS_MDB);
    return readKeyedRows(db, QStringLiteral("SELECT DOSYANO,VARDIYAADI,SILINDIMI FROM VARDIYAT"));
}

QList<KeyedRow> shiftRowsByName()
{
    return byName(shiftRows());
}

QList<KeyedRow> autoShiftRows()
{
    Database db = openDb(PDKS_MDB);
    // OTOMATIKMI is stored as text, so a null or any text other than '1' counts as not automatic.
    return byName(readKeyedRows(db, QStringLiteral("SELECT DOSYANO,VARDIYAADI,SILINDIMI FROM "
                                                   "VARDIYAT WHERE OTOMATIKMI IS NULL OR "
                                                   "OTOMATIKMI <> '1' ")));
}

Shift readShift(qint64 code)
{
    Database db = openDb(PDKS_MDB);
    return readShift(db, code);
}

qint64 saveShift(Shift &shift)
{
    Database db = openDb(PDKS_MDB);
    return saveShift(db, shift);
}

std::optional<Refusal<>> deleteShift(qint64 code)
{
    Database db = openDb(PDKS_MDB);
    return deleteShift(db, code);
}

} // namespace pdks
