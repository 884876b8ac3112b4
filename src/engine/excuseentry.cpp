/*
 * Checks, reads, formats, saves and marks deleted the excuse entries of MCISLEMT in PDKS.MDB
 * through one RecordStore. checkExcuse tests typed form input and returns the first refusal with
 * the field it concerns; saveExcuse turns the same input into stored columns. The listing
 * functions build one display line per live entry. Each overload without a Database opens one from
 * the store for that single call.
 */
#include "engine/excuseentry.h"

#include "common/dbfiles.h"
#include "common/recordstore.h"
#include "common/tables.h"
#include "common/timefmt.h"
#include "platform/database.h"

#include <QSqlRecord>

namespace pdks {

namespace {

const RecordStore STORE{PDKS_MDB, QStringLiteral("MCISLEMT")};

// Keys, minutes and dates are read by column name; dates go through dateFromIso.
ExcuseRecord fromRecord(const QSqlRecord &r)
{
    ExcuseRecord e;
    e.DOSYANO = r.value(QStringLiteral("DOSYANO")).toLongLong();
    e.PERSONELDOSYANO = r.value(QStringLiteral("PERSONELDOSYANO")).toLongLong();
    e.MCKODU = r.value(QStringLiteral("MCKODU")).toLongLong();
    e.MCADI = r.value(QStringLiteral("MCADI")).toString();
    e.BASLAMATARIHI = dateFromIso(r.value(QStringLiteral("BASLAMATARIHI")));
    e.BASLAMASAAT = r.value(QStringLiteral("BASLAMASAAT")).toInt();
    e.BITISTARIHI = dateFromIso(r.value(QStringLiteral("BITISTARIHI")));
    e.BITISSAAT = r.value(QStringLiteral("BITISSAAT")).toInt();
    return e;
}

UserMessage critical(const QString &text)
{
    return {text, QStringLiteral("Uyarı"), UserMessage::Critical};
}

} // namespace

int excuseMinutes(const QString &box)
{
    TypedTime t;
    // The time box text is parsed by SAATIFORMATLA; text it refuses gives -1.
    return SAATIFORMATLA(box, &t) ? -1 : t.minutes;
}

std::optional<Refusal<ExcuseField>> checkExcuse(const ExcuseInput &in, ExcuseSaveVia via)
{
    // The save path changes only the date refusals: a critical message from the leave path, an
    // information message otherwise.
    const bool leave = via == ExcuseSaveVia::Leave;
    auto dateRefusal = [&](const QString &leaveText, ExcuseField f) {
        if (leave)
            return Refusal<ExcuseField>{critical(leaveText), f};
        return Refusal<ExcuseField>{
            invalidDateMessage(QStringLiteral("Yanlış tarih"), UserMessage::Information), f};
    };
    // The checks run in a fixed order: start date, end date, their order, both times, the times on
    // a single day, and then the type. The first failure is returned.
    const QDate start = typedDate(in.startDate);
    if (!start.isValid())
        return dateRefusal(QStringLiteral("Geçerli bir başlama tarihi giriniz"),
                           ExcuseField::StartDate);
    const QDate end = typedDate(in.endDate);
    if (!end.isValid())
        return dateRefusal(QStringLiteral("Geçerli bir bitiş tarihi giriniz"),
                           ExcuseField::EndDate);
    if (start > end)
        return Refusal<ExcuseField>{
            critical(QStringLiteral("Başlangıç tarihi bitiş tarihinden büyük olamaz.")),
            ExcuseField::StartDate};
    // A time the box would have refused (typed and saved without leaving it).
    for (const auto &[text, field] :
         {std::pair{in.startTime, ExcuseField::StartTime}, {in.endTime, ExcuseField::EndTime}}) {
        // A refused time returns that refusal's own message for the start or end time field.
        if (const auto refused = SAATIFORMATLA(text))
            return Refusal<ExcuseField>{refused->message, field};
    }
    // Times are compared only when start and end fall on the same day; refused times have already
    // returned above, so -1 never reaches this test.
    if (start == end && excuseMinutes(in.startTime) > excuseMinutes(in.endTime))
        return Refusal<ExcuseField>{
            critical(QStringLiteral("Başlangıç saati bitiş saatinden büyük olamaz.")),
            ExcuseField::StartTime};
    // A type needs both a nonzero key and a name that is not blank.
    if (in.typeKey == 0 || in.typeName.trimmed().isEmpty())
        return Refusal<ExcuseField>{critical(QStringLiteral("Mazeret seçimi yapınız.")),
                                    ExcuseField::Type};
    return std::nullopt;
}

QList<ExcuseRecord> excuseEntries(Database &pdks, qint64 person)
{
    QList<ExcuseRecord> out;
    QSqlQuery q =
        pdks.exec(QStringLiteral("SELECT * FROM MCISLEMT WHERE PERSONELDOSYANO = ? AND ") + LIVE +
                      QStringLiteral(" ORDER BY rowid"),
                  {person});
    while (nextRow(q))
        out << fromRecord(q.record());
    return out;
}

std::optional<ExcuseRecord> excuseEntry(Database &pdks, qint64 key)
{
    // Entries marked deleted are excluded, so such a key gives no record.
    const auto r = STORE.row(pdks, key, QStringLiteral("*"), RecordStore::Marked::Excluded);
    if (!r)
        return std::nullopt;
    return fromRecord(*r);
}

QString excuseTypeText(const QString &name)
{
    // The name is padded with spaces, or cut, to exactly 30 characters.
    return name.leftJustified(30, QLatin1Char(' '), true);
}

QString excuseLine(const ExcuseRecord &e)
{
    const QString gap(5, QLatin1Char(' '));
    // The fields are joined with five spaces, and the entry's key comes last.
    return showDate(e.BASLAMATARIHI) + gap + SAATECEVIR(e.BASLAMASAAT) + gap +
           showDate(e.BITISTARIHI) + gap + SAATECEVIR(e.BITISSAAT) + gap + e.MCADI + gap +
           QString::number(e.DOSYANO);
}

qint64 saveExcuse(Database &pdks, qint64 key, qint64 person, const ExcuseInput &in)
{
    // The values follow the order of the column list below. qMax turns a refused time's -1 into 0
    // minutes.
    const QVariantList values{excuseTypeText(in.typeName),
                              isoDate(typedDate(in.startDate)),
                              qMax(0, excuseMinutes(in.startTime)),
                              isoDate(typedDate(in.endDate)),
                              qMax(0, excuseMinutes(in.endTime)),
                              person,
                              in.typeKey};
    // The key is whatever STORE.write returns for this key and these columns.
    return STORE.write(pdks, key,
                       {QStringLiteral("MCADI"), QStringLiteral("BASLAMATARIHI"),
                        QStringLiteral("BASLAMASAAT"), QStringLiteral("BITISTARIHI"),
                        QStringLiteral("BITISSAAT"), QStringLiteral("PERSONELDOSYANO"),
                        QStringLiteral("MCKODU")},
                       values);
}

void deleteExcuse(Database &pdks, qint64 key)
{
    // The row is marked deleted, not removed, which is why LIVE and Marked::Excluded keep it out
    // of later reads.
    STORE.markDeleted(pdks, key);
}

QList<KeyedRow> excuseLines(qint64 person)
{
    QList<KeyedRow> rows;
    // Person 0 gives no lines, and no database is opened.
    if (person == 0)
        return rows;
    Database pdks = STORE.open();
    for (const ExcuseRecord &e : excuseEntries(pdks, person))
        rows << KeyedRow{e.DOSYANO, excuseLine(e)};
    return rows;
}

std::optional<ExcuseRecord> excuseEntry(qint64 key)
{
    Database pdks = STORE.open();
    return excuseEntry(pdks, key);
}

qint64 saveExcuse(qint64 key, qint64 person, const ExcuseInput &in)
{
    Database pdks = STORE.open();
    return saveExcuse(pdks, key, person, in);
}

void deleteExcuse(qint64 key)
{
    STORE.markDeleted(key);
}

} // namespace pdks
