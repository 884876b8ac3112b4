// The ten-year calendar of a new group (3,647 days in one transaction), and the
// login's password check: an ordinary stored hash beside one whose round count
// is out of range, which is refused without being computed.

#include "measure.h"
#include "support/builders_groups.h"

#include "common/dbfiles.h"
#include "common/password.h"
#include "common/tables.h"
#include "shifts/groups.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

using namespace pdks;
using namespace pdks::test;

// Builds one group's ten-year calendar per round and checks the same password against two stored
// hashes, keeping the best time of each and the last round's results.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    qputenv("PDKS_DIR", dir.path().toUtf8());
    Database db = openOrCreateDb(PDKS_MDB);
    const qint64 a = addShiftRow(db, QStringLiteral("Gündüz"));
    const qint64 b = addShiftRow(db, QStringLiteral("Tatil"));
    // Five days of the first shift, then two of the second, as the repeating week the group's
    // calendar is built from.
    const WeekPattern week = weekOf(db, {a, a, a, a, a, b, b});

    bench::Best calendar, ordinary, refused;
    qint64 days = 0;
    bool verified = false, refusedAll = true;
    const QString stored = hashPassword(QStringLiteral("KOLYEN"));
    QStringList huge = stored.split(QLatin1Char('$'));
    // The second '$'-separated field is replaced with the largest 32-bit int, the round count the
    // check must refuse.
    huge[1] = QStringLiteral("2147483647");
    for (int r = 0; r < bench::ROUNDS; ++r) {
        const qint64 code = calendar([&] {
            // Each round names its group after the round number, so every round adds a new group
            // instead of clashing with an earlier name.
            return createGroup(db, QStringLiteral("Hız %1").arg(r), week, QDate(2024, 6, 1)).value;
        });
        days = readCalendar(db, code).size();
        verified = ordinary([&] { return verifyPassword(QStringLiteral("KOLYEN"), stored); });
        // The timed call comes before `&& refusedAll`, so it is timed every round even after a
        // round has been accepted.
        refusedAll = !refused([&] {
            return verifyPassword(QStringLiteral("KOLYEN"), huge.join(QLatin1Char('$')));
        }) && refusedAll;
    }
    std::printf("ten-year group calendar: %lld days in %.1f ms\n", days, calendar.seconds * 1e3);
    std::printf("password check, %s: %.2f ms; out-of-range round count %s: %.3f ms\n",
                verified ? "accepted" : "REFUSED", ordinary.seconds * 1e3,
                refusedAll ? "refused" : "ACCEPTED", refused.seconds * 1e3);
    return verified && refusedAll ? 0 : 1;
}
