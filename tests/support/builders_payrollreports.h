#pragma once

// The payroll reports' data folder: one week (Monday 02.03.2026 to Sunday
// 08.03.2026, the Sunday a weekly holiday), two salary profiles, five persons
// and their ledgers.
//
//   ALİ KAYA     profile 1, 3000; overtime 120 min, 20 min late, one day absent;
//                advance 250, extra 100, other deductions 10, 20 and 5
//   AYŞE DEMİR   no profile (after a person with one), 5000; no department row
//   BURAK SON    no profile, hired after the period
//   VELİ UZUN    profile 1, hired after the period: no row
//   ZEYNEP ÖZ    profile 2 (amounts per hour, no hours a month, step 5 at 2.5),
//                2400, hired on the Wednesday; extra payment 3.40

#include "support/builders_engine.h"
#include "support/builders_payroll.h"

#include "common/dbfiles.h"
#include "common/tables.h"
#include "payroll/ledgers.h"
#include "payroll/profiles.h"

#include <QSqlQuery>

namespace pdks::test {

inline const QDate PAY_S(2026, 3, 2), PAY_E(2026, 3, 8);

// A person with a monthly salary.
void addPayPerson(Database &pdks, const PersonSpec &person, double maas);
// The day's entry and exit punches of a card.
void punchDay(Database &pdks, qint64 card, const QDate &day, const char *in, const char *out);
// Fills the data folder as told above.
void buildPayrollFolder();

} // namespace pdks::test
