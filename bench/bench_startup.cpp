// The start-up road on a data folder of 1,000 persons with a year of punches,
// advances, extra payments and excuses: each step the program takes before
// the login window and between the login and the main window, timed once in
// the order the program takes them. A step is set beside the half second a
// start-up step may take.
//
//   bench_startup [data folder]     (a temporary folder when none is given)

#include "measure.h"
#include "support/builders_engine.h"

#include "common/dbfiles.h"
#include "common/globals.h"
#include "common/tables.h"
#include "common/timefmt.h"
#include "frame/login.h"
#include "frame/opening.h"
#include "frame/startup.h"
#include "frame/upkeep.h"
#include "frame/users.h"
#include "payroll/ledgers.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

using namespace pdks;
using namespace pdks::test;

namespace {

// Each person gets punches, ledger rows and excuses for the year up to TODAY.
constexpr int PERSONS = 1000;
const QDate TODAY(2026, 12, 14); // a Monday: the weekly repair's day
constexpr double STEP_BUDGET = 0.5;

// Fills the data folder in one transaction: two shifts, a group calendar from 40 days before the
// year to 10 days after TODAY (weekends on the holiday shift), and for each person weekday
// punches, 12 monthly advances and extra payments, and 10 one-day excuses.
void build()
{
    createMissingDatabases();
    Database pdks = openDb(PDKS_MDB);
    ensureLedgerTable(pdks, Ledger::Avans);
    ensureLedgerTable(pdks, Ledger::EkOdeme);
    Transaction t(pdks);
    insertShift(pdks, ShiftSpec(1, "08:00", "17:00").name("GUNDUZ").brk(1, "12:00", "13:00"));
    insertShift(pdks, ShiftSpec(2, "00:00", "00:00").name("TATIL").holiday("07:30"));
    const QDate first = TODAY.addYears(-1);
    // The calendar reaches past both ends of the punched year so that days near its edges still
    // have a shift.
    for (QDate d = first.addDays(-40); d <= TODAY.addDays(10); d = d.addDays(1))
        insertCalendar(pdks, "GRUPT", 1, "A", d, d, d.dayOfWeek() >= 6 ? 2 : 1);
    insertExcuseType(pdks, {.dosyaNo = 1, .name = QStringLiteral("YILLIK IZIN")});
    QSqlQuery punch =
        pdks.prepare("INSERT INTO HAREKETT (DOSYANO, TARIH, SAAT, KART) VALUES (?, ?, ?, ?)");
    QSqlQuery avans = pdks.prepare(QStringLiteral(
        "INSERT INTO AVANST (DOSYANO,TUTAR,KESILECEGITARIH,PERSONELDOSYANO) VALUES (?,?,?,?)"));
    QSqlQuery ek = pdks.prepare(QStringLiteral(
        "INSERT INTO EKODEMET (DOSYANO,TUTAR,VERILECEKTARIH,PERSONELDOSYANO) VALUES (?,?,?,?)"));
    qint64 key = 0, ledgerKey = 0;
    for (int p = 1; p <= PERSONS; ++p) {
        PersonSpec s;
        s.dosyaNo = p;
        s.adSoyad = QStringLiteral("PERSONEL %1").arg(p);
        s.kartNo = 10000 + p;
        s.sicilNo = p;
        insertPerson(pdks, s);
        for (QDate d = first; d < TODAY; d = d.addDays(1)) {
            if (d.dayOfWeek() >= 6)
                continue;
            // Varies the punch times by person and day; for example p = 1 on the 3rd gives late =
            // 4, so the punches are 07:54 and 17:04. Entries range over 07:50–07:59 and exits over
            // 17:00–17:22.
            const int late = (p + d.day()) % 23;
            for (const QTime &tm : {QTime(7, 50 + late % 10), QTime(17, late)})
                Database::run(punch,
                              {++key, isoDate(d), isoMoment(QDateTime(d, tm)), double(10000 + p)});
        }
        for (int m = 0; m < 12; ++m) {
            // One key is shared by both ledger tables, so the advance and the extra payment of one
            // month carry the same DOSYANO, running 1 to 12,000.
            ++ledgerKey;
            Database::run(avans, {ledgerKey, 100, isoDate(first.addMonths(m)), p});
            Database::run(ek, {ledgerKey, 50, isoDate(first.addMonths(m)), p});
        }
        // Each excuse starts and ends on the same day. Excuses are 30 days apart, and the person
        // number mod 20 shifts them so that persons do not all fall on one day.
        for (int m = 0; m < 10; ++m)
            insertExcuse(pdks, p, 1, first.addDays(30 * m + p % 20), 0,
                         first.addDays(30 * m + p % 20), 0);
    }
    t.commit();
}

// Runs f once, prints the name and elapsed seconds (from nanoseconds), and returns those seconds
// so the caller can add them up.
double timed(const char *name, const std::function<void()> &f)
{
    QElapsedTimer t;
    t.start();
    f();
    const double s = t.nsecsElapsed() / 1e9;
    std::printf("%-44s %.3f s\n", name, s);
    return s;
}

void step(const char *run, double seconds)
{
    // Passes the half-second budget in the place where the other benchmarks pass a measured floor.
    pdks::bench::printBench(run, seconds, STEP_BUDGET, 1.0);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    // A given folder is built only when its database file is missing, so later runs reuse it and
    // time only the start-up steps.
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : tmp.path();
    QDir().mkpath(dir);
    qputenv("PDKS_DIR", dir.toUtf8());
    if (!QFile::exists(QDir(dir).filePath(PDKS_MDB))) {
        QElapsedTimer t;
        t.start();
        build();
        std::printf("built %s in %.2f s\n", qPrintable(dir), t.elapsed() / 1000.0);
    }
    {
        Database pdks = openDb(PDKS_MDB);
        std::printf("punches: %lld\n",
                    pdks.scalar(QStringLiteral("SELECT count(*) FROM HAREKETT")).toLongLong());
        // Stored up to a week ago: the opening computation has seven days a person to do.
        pdks.execute(QStringLiteral("UPDATE PERSONELT SET SONISLEMTARIHI=?"),
                     {isoDate(TODAY.addDays(-8))});
    }
    // Removed before the steps run, so a file left by an earlier run on a reused folder is not
    // present.
    QFile::remove(QDir(dir).filePath(RETURN_INI));

    // Up to the login window.
    double toLogin = 0;
    // The data folder stays locked from here until unlockDataFolder after the last timed step.
    toLogin += timed("lock and database checks", [] {
        lockDataFolder();
        checkDatabases();
    });
    toLogin += timed("databases made and opened", [] {
        createMissingDatabases();
        openDb(PDKS_MDB);
        KULLANICIVERITABANINIBASTANYAP();
    });
    // Fixed at 08:30 on the Monday TODAY, so the upkeep step always includes the weekly repair.
    const QDateTime now(TODAY, QTime(8, 30));
    double repair = 0;
    const double upkeep =
        timed("upkeep, daily tasks and weekly repair", [&] { VERITABANIBAKIMIYAP({}, now); });
    toLogin += upkeep;
    // The repair is timed a second time on its own and added to neither total. It shows how much
    // of the upkeep figure it takes.
    repair = timed("  of it: the repair alone (again)", [&] { REPAIR_DATABASE({}, now); });
    // Up to the main window.
    double toMain = 0;
    toMain += timed("login check",
                    [] { checkLogin(QStringLiteral("KOLYEN"), QStringLiteral("KOLYEN")); });
    toMain += timed("splash: opening options", [] { splashLoad(); });
    // The flag is set to 1 just before the opening computation step is timed.
    globals().ACILISTAOTOMATIKHESAPLA = 1;
    const double opening = timed("opening computation (a week a person)",
                                 [] { ACILISTAPUANTAJHESAPLA({}, {}, TODAY); });
    toMain += opening;
    unlockDataFolder();

    std::printf("to the login window:  %.3f s\n", toLogin);
    std::printf("login to main window: %.3f s\n", toMain);
    step("startup_to_login", toLogin);
    step("startup_upkeep", upkeep);
    step("startup_repair", repair);
    step("startup_to_main", toMain);
    step("startup_opening_week", opening);
    return 0;
}
