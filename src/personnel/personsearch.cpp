/*
 * Builds and sorts the person lists that the filter chooses, finds a row by the beginning of its
 * name, and reads the few fields a person search returns. The overloads without a Database open
 * PDKS_MDB for each call.
 */
#include "personnel/personsearch.h"

#include "common/dbfiles.h"
#include "common/tables.h"
#include "common/turkish.h"

#include <QSqlQuery>

#include <algorithm>
#include <cmath>

namespace pdks {

QString personListSql(PersonFilter filter)
{
    const QString base = QStringLiteral("SELECT DOSYANO,ADSOYAD,SILINDIMI FROM PERSONELT");
    switch (filter) {
    case PersonFilter::Working:
        // Working takes both a NULL and an empty leave date as "still working".
        return base + QStringLiteral(" WHERE (ISTENCIKISTARIHI IS NULL OR ISTENCIKISTARIHI = '')");
    case PersonFilter::Left:
        // A NULL leave date does not pass "<> ''" in SQL, so Left lists only persons with a
        // written leave date.
        return base + QStringLiteral(" WHERE ISTENCIKISTARIHI <> ''");
    case PersonFilter::All:
        break;
    }
    return base;
}

QList<KeyedRow> personList(Database &db, PersonFilter filter)
{
    QList<KeyedRow> rows = readKeyedRows(db, personListSql(filter));
    // A stable sort keeps rows with equal names in the order the query returned them.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const KeyedRow &a, const KeyedRow &b) { return trLess(a.name, b.name); });
    return rows;
}

int findByNameStart(const QList<KeyedRow> &rows, const QString &text)
{
    if (rows.isEmpty())
        return -1;
    const QString wanted = trUpper(text);
    for (int i = 0; i < rows.size(); ++i) {
        // An empty text matches the first row, since every string starts with an empty one; for
        // example, "al" finds "Ali" as "AL" after Turkish upper-casing.
        if (trUpper(rows.at(i).name).startsWith(wanted))
            return i;
    }
    return -1;
}

std::optional<ChosenPerson> readChosenPerson(Database &db, qint64 dosyaNo)
{
    QSqlQuery q = db.exec(
        QStringLiteral("SELECT DOSYANO,SICILNO,KARTNO,ADSOYAD FROM PERSONELT WHERE DOSYANO=?"),
        {dosyaNo});
    if (!nextRow(q))
        return std::nullopt;
    // SICILNO and KARTNO are read as doubles and rounded, so 1234.0 becomes 1234; a NULL becomes
    // 0.
    return ChosenPerson{q.value(0).toLongLong(), qint64(std::llround(q.value(1).toDouble())),
                        qint64(std::llround(q.value(2).toDouble())), q.value(3).toString()};
}

QList<KeyedRow> personList(PersonFilter filter)
{
    Database db = openDb(PDKS_MDB);
    return personList(db, filter);
}

std::optional<ChosenPerson> readChosenPerson(qint64 dosyaNo)
{
    Database db = openDb(PDKS_MDB);
    return readChosenPerson(db, dosyaNo);
}

} // namespace pdks
