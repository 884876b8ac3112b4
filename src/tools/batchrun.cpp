#include "tools/batchrun.h"

#include "common/dbfiles.h"
#include "common/tables.h"
#include "engine/engine_run.h"
#include "engine/personalcalendar.h"
#include "platform/readgroup.h"
#include "reports/reportrun.h"
#include "reports/selection.h"
#include "terminals/punches.h"
#include "tools/daypunch.h"
#include "tools/toolsettings.h"

#include <QHash>
#include <QSqlQuery>
#include <QStringList>
#include <memory>
#include <optional>

namespace pdks {

namespace {

// A live shift of the code: the shift change gives no code that names none.
// Each code is looked up once a run.
class LiveShifts
{
public:
    explicit LiveShifts(Database &pdks)
        : m_find(pdks.prepare(QStringLiteral("SELECT 1 FROM VARDIYAT WHERE DOSYANO=? AND ") + LIVE +
                              QStringLiteral(" LIMIT 1")))
    {
    }
    bool contains(qint64 code)
    {
        if (code == 0)
            return false;
        if (const auto it = m_known.constFind(code); it != m_known.constEnd())
            return *it;
        Database::run(m_find, {code});
        const bool found = nextRow(m_find);
        m_find.finish();
        m_known.insert(code, found);
        return found;
    }

private:
    QSqlQuery m_find;
    QHash<qint64, bool> m_known;
};

// The punch that closes a working day at its window's end.
Punch closingPunch(double card, Moment end)
{
    const QDateTime m = dateTimeOf(end);
    return Punch{card, m.date(), m.time().hour(), m.time().minute()};
}

// The SAAT texts of a working copy, as the count reads them.
QStringList punchTexts(const QList<PunchCopyRow> &rows)
{
    QStringList texts;
    texts.reserve(rows.size());
    for (const PunchCopyRow &r : rows)
        if (!r.SAAT.isNull())
            texts << r.SAAT.toString();
    return texts;
}

} // namespace

BatchOutcome runBatchTool(BatchTool tool, const ReportCriteria &c, const Progress &progress)
{
    BatchOutcome out;
    if (const std::optional<Refusal<CriteriaField>> refusal = checkCriteria(c))
        return refusedOutcome<BatchOutcome>(*refusal);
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
        if (!closing)
            shiftWriter.emplace(kisisel);
        LiveShifts liveShifts(pdks);

        // Each person's punch working copy is built in memory; GECICIHAREKETT
        // is written once, at the end, with the last person's copy.
        PunchCopyReader copyReader(pdks);
        std::optional<QList<PunchCopyRow>> lastCopy;
        auto finish = [&] {
            if (lastCopy)
                writePunchCopy(gecici, *lastCopy);
            inserter.reset();
            t.commit();
        };

        // Read again only when the file changed, so a change saved during the
        // run applies from the next person-day.
        ToolSettingsWatch settings(settingsFile, !closing);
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
            {
                // The person's reads take each file's lock once.
                const ReadGroup pdksReads(pdks);
                std::optional<ReadGroup> kisiselReads;
                if (kisisel.isOpen())
                    kisiselReads.emplace(kisisel);
                lastCopy = copyReader.read(p.KARTNO, ctx);
                dayCounter.loadPerson(p.DOSYANO, punchTexts(*lastCopy));
            }
            const QString status = p.ADSOYAD + QStringLiteral(" hesaplanıyor...");
            for (QDate d = c.start; d <= c.end; d = d.addDays(1)) {
                if (progress.cancelled && progress.cancelled()) {
                    out.kind = BatchOutcome::Cancelled;
                    finish();
                    return out;
                }
                ++counter;
                progress.advance(counter, status);
                const ToolSettingsRead &read = settings.current();
                if (!read.warning.isEmpty() && !out.warning)
                    out.warning = UserMessage{read.warning, QString(), UserMessage::Warning};
                const ToolSettings &s = read.settings;
                if (!closing && !liveShifts.contains(s.shift))
                    continue;
                const DayCount count = dayCounter.count(d, s.range);
                ++out.days;
                if (!count.acts())
                    continue;
                if (closing) {
                    // Dated D, the day it closes, though its moment lies on the next day.
                    if (inserter->HAREKETEKLE(closingPunch(p.KARTNO, count.window.to), d))
                        ++out.acted;
                } else {
                    if (dayCounter.hasPersonalDay(d))
                        shiftWriter->set(p.DOSYANO, d, s.shift, QStringLiteral(" "));
                    else
                        shiftWriter->add(p.DOSYANO, d, s.shift, QStringLiteral(" "));
                    dayCounter.personalShiftSet(d, s.shift);
                    ++out.acted;
                }
            }
        }
        finish();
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
