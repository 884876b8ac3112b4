/*
 * Fills a payroll data folder for one week: two shifts, a group calendar, one department, two
 * salary profiles, five persons with salaries, punches and ledger rows. buildPayrollFolder first
 * creates the databases, then writes everything through the shared engine builders. addPayPerson
 * and punchDay are thin wrappers over insertPerson and insertPunch. The profiles are saved before
 * the persons because their returned keys are given to persons as maasTanimi.
 */
#include "builders_payrollreports.h"

#include "common/dbfiles.h"
#include "common/tables.h"
#include "payroll/ledgers.h"
#include "payroll/profiles.h"

namespace pdks::test {

void addPayPerson(Database &pdks, const PersonSpec &person, double maas)
{
    insertPerson(pdks, person);
    // The salary is written by a separate UPDATE, after insertPerson has made the row.
    pdks.execute(QStringLiteral("UPDATE PERSONELT SET MAAS=? WHERE DOSYANO=?"),
                 {maas, person.dosyaNo});
}

void punchDay(Database &pdks, qint64 card, const QDate &day, const char *in, const char *out)
{
    // The entry punch is inserted before the exit punch.
    insertPunch(pdks, card, at(day, in));
    insertPunch(pdks, card, at(day, out));
}

void buildPayrollFolder()
{
    createMissingDatabases();
    Database pdks = openDb(PDKS_MDB);
    insertShift(pdks,
                ShiftSpec(1, "08:00", "16:00").tolerance(5, 10).window(1, "16:00", "20:00", 1));
    insertShift(pdks, ShiftSpec(2, "08:00", "16:00").holiday("08:00"));
    // Three calendar ranges cover group 1 without a gap. Shift 1 runs from 20 January to 7 March,
    // shift 2 (the holiday) covers Sunday 8 March, and shift 1 runs again from 9 to 31 March.
    insertCalendar(pdks, QStringLiteral("GRUPT"), 1, QStringLiteral("A"), QDate(2026, 1, 20),
                   PAY_E.addDays(-1), 1);
    insertCalendar(pdks, QStringLiteral("GRUPT"), 1, QStringLiteral("A"), PAY_E, PAY_E, 2);
    insertCalendar(pdks, QStringLiteral("GRUPT"), 1, QStringLiteral("A"), PAY_E.addDays(1),
                   QDate(2026, 3, 31), 1);
    insertDepartment(pdks, 1, QStringLiteral("ÜRETİM"));

    ProfileRecord p1;
    p1.MAASTANIMIADI = QStringLiteral("AYLIK");
    p1.AYLIKPUANTAJ = 150; // H = 20 on 3000
    p1.HESAPDONEMIGUNSAYISI = 30;
    p1.FMKATSAYI = {50, 100, 200};
    p1.ORANKULLAN = 1;
    // saveProfile returns the profile's key. k1 is given to ALİ and VELİ, and k2 to ZEYNEP.
    const qint64 k1 = saveProfile(pdks, p1);
    ProfileRecord p2;
    p2.MAASTANIMIADI = QStringLiteral("SAATLIK");
    p2.AYLIKPUANTAJ = 0;
    p2.HESAPDONEMIGUNSAYISI = 30; // D = 80 on 2400
    p2.ORANKULLAN = 0;
    p2.FMTUTAR = {30, 0, 0};
    p2.FMKATSAYI = {500, 500, 500};
    p2.YUVARLANACAKDEGER = 5;
    p2.YUVARLAMANOKTA = 2.5;
    const qint64 k2 = saveProfile(pdks, p2);

    // ALİ is in department 1, which exists, and has profile 1.
    addPayPerson(pdks,
                 {.dosyaNo = 1,
                  .adSoyad = QStringLiteral("ALİ KAYA"),
                  .kartNo = 1001,
                  .sicilNo = 501,
                  .departman = 1,
                  .maasTanimi = k1,
                  .iseGiris = QDate(2020, 1, 1)},
                 3000);
    // AYŞE has no maasTanimi. Her department 99 has no DEPARTMANT row, since only department 1 is
    // inserted.
    addPayPerson(pdks,
                 {.dosyaNo = 2,
                  .adSoyad = QStringLiteral("AYŞE DEMİR"),
                  .kartNo = 1002,
                  .sicilNo = 502,
                  .departman = 99},
                 5000);
    // BURAK is hired on 1 April 2026, after the week, and has no profile.
    addPayPerson(pdks,
                 {.dosyaNo = 3,
                  .adSoyad = QStringLiteral("BURAK SON"),
                  .kartNo = 1003,
                  .sicilNo = 503,
                  .departman = 1,
                  .iseGiris = QDate(2026, 4, 1)},
                 1000);
    // VELİ is hired on 9 March, the day after PAY_E, so his profile-1 row falls outside the
    // period.
    addPayPerson(pdks,
                 {.dosyaNo = 4,
                  .adSoyad = QStringLiteral("VELİ UZUN"),
                  .kartNo = 1004,
                  .sicilNo = 504,
                  .departman = 1,
                  .maasTanimi = k1,
                  .iseGiris = PAY_E.addDays(1)},
                 2000);
    // ZEYNEP is hired on PAY_S plus 2 days, Wednesday 4 March.
    addPayPerson(pdks,
                 {.dosyaNo = 5,
                  .adSoyad = QStringLiteral("ZEYNEP ÖZ"),
                  .kartNo = 1005,
                  .sicilNo = 505,
                  .departman = 1,
                  .maasTanimi = k2,
                  .iseGiris = PAY_S.addDays(2)},
                 2400);

    // ALİ: overtime on Monday, late on Tuesday, absent on Wednesday.
    punchDay(pdks, 1001, PAY_S, "08:00", "18:00");
    // Tuesday's entry at 08:20 is 20 minutes after the shift's 08:00 start. Monday's exit at 18:00
    // gives 120 minutes past 16:00.
    punchDay(pdks, 1001, PAY_S.addDays(1), "08:20", "16:00");
    // i runs from 3 to 5 (Thursday to Saturday), so Wednesday (i = 2) has no punches and is the
    // absent day. Sunday has none either.
    for (int i = 3; i <= 5; ++i)
        punchDay(pdks, 1001, PAY_S.addDays(i), "08:00", "16:00");
    // AYŞE: an hour over every working day; ZEYNEP half an hour from Wednesday.
    for (int i = 0; i <= 5; ++i)
        punchDay(pdks, 1002, PAY_S.addDays(i), "08:00", "17:00");
    // From Wednesday (i = 2) to Saturday, the 16:30 exit is 30 minutes past the 16:00 end.
    for (int i = 2; i <= 5; ++i)
        punchDay(pdks, 1005, PAY_S.addDays(i), "08:00", "16:30");

    // This advance falls on Monday, inside the week.
    addLedgerRow(pdks, Ledger::Avans, 1, 250, PAY_S);
    // This advance is dated 9 March, one day after the week.
    addLedgerRow(pdks, Ledger::Avans, 1, 40, PAY_E.addDays(1));
    // This advance is saved and then marked deleted.
    addLedgerRow(pdks, Ledger::Avans, 1, 99, PAY_E, {}, true);
    addLedgerRow(pdks, Ledger::EkOdeme, 1, 100, PAY_E);
    addLedgerRow(pdks, Ledger::DigerKesinti1, 1, 10, PAY_S);
    addLedgerRow(pdks, Ledger::DigerKesinti2, 1, 20, PAY_S.addDays(3));
    addLedgerRow(pdks, Ledger::DigerKesinti3, 1, 5, PAY_E);
    // AYŞE gets a single advance on Monday.
    addLedgerRow(pdks, Ledger::Avans, 2, 70, PAY_S);
    // ZEYNEP gets an extra payment of 3.40 on Friday.
    addLedgerRow(pdks, Ledger::EkOdeme, 5, 3.4, PAY_S.addDays(4));
}

} // namespace pdks::test
