#include "frame/opening.h"

#include "common/dbfiles.h"
#include "common/globals.h"
#include "common/tables.h"
#include "common/timefmt.h"
#include "engine/storedresults.h"

#include <memory>

namespace pdks {

namespace {

struct PersonDue
{
    qint64 dosyaNo = 0;
    QDate first; // the first day to store; invalid: nothing to do
};

UserMessage failure(const DbError &e)
{
    return {QStringLiteral("Bilinmeyen bir hata oluştu.Hata kodu:") + QString::number(e.number()),
            QStringLiteral("Hata"), UserMessage::Information};
}

} // namespace

void ACILISTAPUANTAJHESAPLA(const Progress &progress, const MessageSink &tell, const QDate &today)
{
    const QDate yesterday = today.addDays(-1);
    if (globals().ACILISTAOTOMATIKHESAPLA == 1) {
        std::optional<UserMessage> firstFailure;
        try {
            // The person list is read once, before any day is stored.
            QList<PersonDue> persons;
            {
                Database pdks = openDb(PDKS_MDB);
                QSqlQuery q = pdks.exec(QStringLiteral("SELECT DOSYANO, SONISLEMTARIHI FROM "
                                                       "PERSONELT WHERE ") +
                                        LIVE + QStringLiteral(" ORDER BY rowid"));
                while (q.next()) {
                    PersonDue s{q.value(0).toLongLong(), {}};
                    const QDate last = dateFromIso(q.value(1));
                    // A person never stored starts at yesterday.
                    if (!last.isValid())
                        s.first = yesterday;
                    else if (last < yesterday)
                        s.first = last.addDays(1);
                    persons << s;
                }
            }
            progress.start(int(persons.size()), ACILIS_HESAP_METNI);

            QDate earliest;
            for (const PersonDue &s : std::as_const(persons))
                if (s.first.isValid() && (!earliest.isValid() || s.first < earliest))
                    earliest = s.first;
            std::unique_ptr<StoredResultsRun> run;
            if (earliest.isValid())
                run = std::make_unique<StoredResultsRun>(earliest, yesterday);
            for (int i = 0; i < persons.size(); ++i) {
                if (run && persons[i].first.isValid()) {
                    try {
                        run->HESAPLANMISBILGILERIGUNCELLE(persons[i].dosyaNo, persons[i].first,
                                                          yesterday, STORE);
                    } catch (const DbError &e) {
                        if (!firstFailure)
                            firstFailure = failure(e);
                    }
                }
                progress.advance(i + 1, ACILIS_HESAP_METNI);
            }
            if (run)
                run->commit();
        } catch (const DbError &e) {
            if (!firstFailure)
                firstFailure = failure(e);
        }
        if (firstFailure && tell)
            tell(*firstFailure);
    }
    progress.start(0, QString());
}

} // namespace pdks
