#include "tools/batchrun.h"

#include "common/dbfiles.h"
#include "common/tables.h"
#include "engine/engine_run.h"
#include "engine/personalcalendar.h"
#include "reports/reportrun.h"
#include "reports/selection.h"
#include "terminals/punches.h"
#include "tools/daypunch.h"
#include "tools/toolsettings.h"

#include <QSqlQuery>
#include <memory>
#include <optional>

namespace pdks {

namespace {

// A live shift of the code: the shift change gives no code that names none.
bool liveShift(QSqlQuery &find, qint64 code)
{
    if (code == 0)
        return false;
    Database::run(find, {code});
    const bool found = nextRow(find);
    find.finish();
    return found;
}

} // namespace

BatchOutcome runBatchTool(BatchTool tool, const ReportCriteria &c, const Progress &progress)
{
    BatchOutcome out;
    if (const std::optional<Refusal<CriteriaField>> refusal = checkCriteria(c)) {
        out.kind = BatchOutcome::Refused;
        out.message = refusal->message;
        out.field = refusal->field;
        return out;
    }
    const bool closing = tool == BatchTool::Closing;
    const QString settingsFile = closing ? CLOSING_SETTINGS_FILE : SHIFT_CHANGE_SETTINGS_FILE;
    try {
        Database pdks = openDb(PDKS_MDB);
        Database gecici = openOrCreateDb(GECICI_MDB);
        Database rapor = openOrCreateDb(RAPOR_MDB);
        Database kisisel = closing ? openPersonalCalendar() : KISISELTAKVIMVTOLUSTUR();

        GECICIGRUPDOSYASIOLUSTUR(pdks, gecici, c.start, c.end, BATCH_CALENDAR_MARGIN,
                                 BATCH_CALENDAR_MARGIN);
        rapor.execute(QStringLiteral("DELETE FROM GIRISCIKIS"));

        const QList<SelectedPerson> persons = PERSONELSEC(pdks, c);
        if (persons.isEmpty()) {
            out.kind = BatchOutcome::NoRecords;
            out.message = noRecordsMessage();
            return out;
        }

        // What the tool writes goes into one transaction, committed also after a cancel.
        Database &target = closing ? pdks : kisisel;
        Transaction t(target);
        std::unique_ptr<PunchInserter> inserter;
        if (closing)
            inserter = std::make_unique<PunchInserter>(pdks);

        std::optional<PersonalShiftWriter> shiftWriter;
        QSqlQuery findShift;
        if (!closing) {
            shiftWriter.emplace(kisisel);
            findShift = pdks.prepare(QStringLiteral("SELECT 1 FROM VARDIYAT WHERE DOSYANO=? AND ") +
                                     LIVE + QStringLiteral(" LIMIT 1"));
        }
        DayPunchCounter dayCounter(pdks, gecici, &kisisel);
        const RunContext ctx{c.start, c.end};
        const int days = c.days();
        progress.start(int(persons.size()) * days, QString());
        int counter = 0;
        for (const SelectedPerson &p : persons) {
            if (outsidePeriod(p, c.start, c.end)) {
                progress.advance(++counter);
                continue;
            }
            HESAP::GECICIHAREKETDOSYASIOLUSTUR(pdks, gecici, p.KARTNO, ctx);
            for (QDate d = c.start; d <= c.end; d = d.addDays(1)) {
                if (progress.cancelled && progress.cancelled()) {
                    out.kind = BatchOutcome::Cancelled;
                    t.commit();
                    return out;
                }
                ++counter;
                progress.advance(counter, p.ADSOYAD + QStringLiteral(" hesaplanıyor..."));
                // Read at every day, so a change saved during the run applies from the next day.
                const ToolSettings s = readToolSettings(settingsFile, !closing).settings;
                if (!closing && !liveShift(findShift, s.shift))
                    continue;
                const DayCount count = dayCounter.count(d, p.DOSYANO, s.range);
                ++out.days;
                if (!count.acts())
                    continue;
                if (closing) {
                    if (inserter->HAREKETEKLE(p.KARTNO, dateTimeOf(count.window.to)))
                        ++out.acted;
                } else {
                    shiftWriter->set(p.DOSYANO, d, s.shift, QStringLiteral(" "));
                    ++out.acted;
                }
            }
        }
        inserter.reset();
        t.commit();
    } catch (const DbError &e) {
        out.kind = BatchOutcome::Failed;
        out.message = runFailureMessage(e);
    } catch (const PunchError &e) {
        out.kind = BatchOutcome::Failed;
        out.message = UserMessage{e.description(), QStringLiteral("Hata"), UserMessage::Critical};
    }
    return out;
}

} // namespace pdks
