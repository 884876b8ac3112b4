/*
 * Brings stored results up to yesterday at start-up when the program-wide option is 1. It reads
 * the live persons with their last stored date, derives each person's first day, then stores them
 * all with one progress step per person. A failure in the read or the store is passed once to
 * tell, if tell is set. The bar is reset at the end whether or not anything ran.
 */
#include "frame/opening.h"

#include "common/dbfiles.h"
#include "common/dbmessages.h"
#include "common/globals.h"
#include "common/tables.h"
#include "common/timefmt.h"
#include "engine/storedresults.h"

namespace pdks {

void ACILISTAPUANTAJHESAPLA(const Progress &progress, const MessageSink &tell, const QDate &today)
{
    if (globals().ACILISTAOTOMATIKHESAPLA == 1) {
        const QDate yesterday = today.addDays(-1);
        std::optional<DbError> failed;
        QList<PersonDays> persons;
        try {
            // The person list is read once, before any day is stored.
            Database pdks = openDb(PDKS_MDB);
            QSqlQuery q = pdks.exec(QStringLiteral("SELECT DOSYANO, SONISLEMTARIHI FROM PERSONELT "
                                                   "WHERE ") +
                                    LIVE + QStringLiteral(" ORDER BY rowid"));
            while (nextRow(q)) {
                PersonDays p{q.value(0).toLongLong(), {}, yesterday};
                const QDate last = dateFromIso(q.value(1));
                // For example, if today is 10 March then yesterday is 9 March: a last date of 5
                // March gives a first day of 6 March, and a last date of 9 March or later leaves
                // the first day at 9 March.
                if (!last.isValid())
                    p.first = yesterday; // a person never stored starts at yesterday
                else if (last < yesterday)
                    p.first = last.addDays(1);
                persons << p;
            }
        } catch (const DbError &e) {
            failed = e;
        }
        if (!failed) {
            progress.start(int(persons.size()), ACILIS_HESAP_METNI);
            failed = storePersons(persons, STORE, progress, ACILIS_HESAP_METNI);
        }
        if (failed && tell)
            tell(dbFailureMessage(*failed,
                                  unknownError(failed->number(), UserMessage::Information)));
    }
    progress.start(0, QString());
}

} // namespace pdks
