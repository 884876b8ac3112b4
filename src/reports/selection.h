#pragma once

// Which persons a run works on, and in which order.

#include "platform/database.h"
#include "reports/criteria.h"

#include <QDate>
#include <QList>
#include <QSqlRecord>

namespace pdks {

// A selected person: the fields runs use most, and the whole PERSONELT row.
struct SelectedPerson
{
    qint64 DOSYANO = 0;
    QString ADSOYAD;
    double KARTNO = 0;
    double SICILNO = 0;
    qint64 DEPARTMAN = 0;
    qint64 GRUP = 0;
    QDate ISEGIRISTARIHI; // invalid = empty
    QDate ISTENCIKISTARIHI;
    QSqlRecord row; // every field of the person's row

    QVariant value(const QString &field) const { return row.value(field); }
};

// PERSONELSEC: the live persons of one restriction, the first given of:
// registration-number range, department, group, card-number range; with none,
// everyone. A range counts when its end is not 0; an empty start then means 0
// (a range the checks refuse never gets here). Ordered by the sort order,
// names in Turkish order. Built afresh on every call; values are bound.
// Throws DbError.
QList<SelectedPerson> PERSONELSEC(Database &pdks, const ReportCriteria &c);

// The employment test: hired after the period's end, or gone before its
// start. An empty date never puts a person outside.
bool outsidePeriod(const SelectedPerson &p, const QDate &start, const QDate &end);

} // namespace pdks
