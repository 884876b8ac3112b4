#pragma once

// The criteria of one report run, taken from the criteria window once at the
// start of the run; the run reads nothing else of the window.

#include "common/keys.h"
#include "common/util.h"
#include "personnel/rangecriteria.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace pdks {

// The six sort orders of the selected persons, in the order of their captions.
enum class SortOrder {
    AdSoyad,
    SicilNo,
    KartNo,
    DepartmanAdSoyad,
    DepartmanSicilNo,
    DepartmanKartNo
};
// "Ad Soyad", "Sicil No", "Kart No", "Departman-Alfabetik sıralı", ...
QStringList sortOrderCaptions();
// The order of a caption; "Ad Soyad" for any other text.
SortOrder sortOrderOf(const QString &caption);

struct ReportCriteria
{
    QString title; // the report's title: it names the routine
    QDate start, end;
    // Number boxes; 0 is an empty box.
    double sicilFrom = 0, sicilTo = 0;
    double kartFrom = 0, kartTo = 0;
    // 32-bit keys; 0 is "(Yok)".
    qint64 department = 0;
    qint64 group = 0;
    SortOrder sort = SortOrder::AdSoyad;
    // Optional controls: the excuse type (0 = "(Hepsi)"), the blood group
    // (empty = "(Tüm Kan Grupları)") and "Grafik Oluştur".
    qint64 excuse = 0;
    QString bloodGroup;
    bool chart = false;

    PersonRange range() const { return {sicilFrom, sicilTo, kartFrom, kartTo, department, group}; }
    int days() const { return start.isValid() && end >= start ? int(start.daysTo(end)) + 1 : 0; }
};

// The checks of the preview button: the period, then the registration and
// card ranges. A start of 0 with any end passes.
std::optional<Refusal<CriteriaField>> checkCriteria(const ReportCriteria &c);

// The lists of the criteria windows, unsorted: the live groups of the group
// calendar, the live departments and, when asked, the live excuse types.
struct CriteriaLists
{
    QList<KeyedRow> groups, departments, excuses;
};
CriteriaLists criteriaLists(bool withExcuses);

} // namespace pdks
