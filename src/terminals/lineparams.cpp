/*
 * Keeps the single serial-line row of ILETISIMPARAMETRELERIT. Reading retries once after adding
 * the terminal-number fields when the query fails with a field-not-found error. Writing first
 * checks the values, then reads to force that upgrade, then updates the first row by rowid or
 * inserts one, inside a transaction. The overloads without a Database open PDKS.MDB for each call.
 */
#include "terminals/lineparams.h"

#include "common/dbfiles.h"
#include "common/tables.h"

#include <QSqlQuery>

namespace pdks {

namespace {

const QString TABLE = QStringLiteral("ILETISIMPARAMETRELERIT");

// A Critical message titled "Uyarı", paired with the field it points to.
Refusal<LineField> refusal(const QString &text, LineField field)
{
    return {{text, QStringLiteral("Uyarı"), UserMessage::Critical}, field};
}

} // namespace

QString LineParameters::settingsText() const
{
    // Only 1.5 keeps its fraction; other stop bits are cut to an integer. For example 19200, "E",
    // 8 and 2.0 give "19200,E,8,2".
    const QString stop = STOPBITS == 1.5 ? QStringLiteral("1.5") : QString::number(int(STOPBITS));
    return QStringLiteral("%1,%2,%3,%4").arg(HIZ).arg(PARITY).arg(DATABITS).arg(stop);
}

QList<int> LineParameters::terminals() const
{
    // A last number of 0 is the single terminal, which answers to 0.
    if (SONTERMINALNUMARASI == 0)
        return {0};
    QList<int> out;
    // The range includes both ends, so 3 to 5 gives 3, 4, 5. A last number below the first gives
    // an empty list; checkTerminalRange refuses that case.
    for (qint64 t = ILKTERMINALNUMARASI; t <= SONTERMINALNUMARASI; ++t)
        out.append(int(t));
    return out;
}

UserMessage delayTooLongMessage()
{
    return {QStringLiteral("En fazla 65535 mili saniye girebilirsiniz."), QString(),
            UserMessage::None};
}

void ILETISIMTABLOSUNAALANEKLE(Database &db)
{
    // The transaction makes both field additions and both null fills land together.
    Transaction t(db);
    // Only a missing field is added, so calling this again on an upgraded table changes nothing.
    for (const QString &f :
         {QStringLiteral("ILKTERMINALNUMARASI"), QStringLiteral("SONTERMINALNUMARASI")})
        if (!db.hasField(TABLE, f))
            db.addField(TABLE, FieldDef{f, FieldType::Integer});
    // Rows made before the fields existed get 0, which means the single terminal.
    db.execute(QStringLiteral("UPDATE ILETISIMPARAMETRELERIT SET ILKTERMINALNUMARASI=0 "
                              "WHERE ILKTERMINALNUMARASI IS NULL"));
    db.execute(QStringLiteral("UPDATE ILETISIMPARAMETRELERIT SET SONTERMINALNUMARASI=0 "
                              "WHERE SONTERMINALNUMARASI IS NULL"));
    t.commit();
}

std::optional<LineParameters> readLineParameters(Database &db)
{
    const QString sql =
        QStringLiteral("SELECT COMPORT,HIZ,DATABITS,PARITY,STOPBITS,MODEL,YAVASLATMA,"
                       "ILKTERMINALNUMARASI,SONTERMINALNUMARASI FROM ILETISIMPARAMETRELERIT "
                       "ORDER BY rowid LIMIT 1");
    QSqlQuery q;
    try {
        q = db.exec(sql);
    } catch (const DbError &e) {
        // Any other database error propagates. A second failure after the upgrade also propagates,
        // because it is not caught.
        if (e.number() != ErrFieldNotFound)
            throw;
        ILETISIMTABLOSUNAALANEKLE(db);
        q = db.exec(sql);
    }
    // An empty table gives none rather than the defaults.
    if (!q.next())
        return std::nullopt;
    LineParameters p;
    p.COMPORT = q.value(0).toInt();
    p.HIZ = q.value(1).toLongLong();
    p.DATABITS = q.value(2).toInt();
    p.PARITY = q.value(3).toString();
    // Read as a double so that 1.5 stop bits survives.
    p.STOPBITS = q.value(4).toDouble();
    p.MODEL = q.value(5).toString();
    p.YAVASLATMA = q.value(6).toLongLong();
    p.ILKTERMINALNUMARASI = q.value(7).toLongLong();
    p.SONTERMINALNUMARASI = q.value(8).toLongLong();
    return p;
}

std::optional<Refusal<LineField>> checkLineParameters(const LineParameters &p)
{
    using namespace LineChoices;
    // STOPBITS is compared exactly against 1, 1.5 and 2, which doubles hold without error.
    if (!PORTS.contains(p.COMPORT) || !SPEEDS.contains(p.HIZ) || !DATABITS.contains(p.DATABITS) ||
        !PARITIES.contains(p.PARITY) || !STOPBITS.contains(p.STOPBITS) || !MODELS.contains(p.MODEL))
        return refusal(QStringLiteral("İletişim ayarları geçersiz. Lütfen listelerden seçiniz."),
                       LineField::Choices);
    if (p.YAVASLATMA > MAX_DELAY)
        return Refusal<LineField>{delayTooLongMessage(), LineField::Delay};
    // A delay of 0 or below is refused with its own message.
    if (p.YAVASLATMA < 1)
        return refusal(QStringLiteral("Yavaşlatma en az 1 mili saniye olmalıdır."),
                       LineField::Delay);
    // The range is checked only once the choices and the delay have passed.
    return checkTerminalRange(p);
}

std::optional<Refusal<LineField>> checkTerminalRange(const LineParameters &p)
{
    if (p.ILKTERMINALNUMARASI < 0 || p.ILKTERMINALNUMARASI > MAX_TERMINAL_NO ||
        p.SONTERMINALNUMARASI < 0 || p.SONTERMINALNUMARASI > MAX_TERMINAL_NO)
        return refusal(
            QStringLiteral("Terminal numarası 0 ile %1 arasında olmalıdır.").arg(MAX_TERMINAL_NO),
            LineField::TerminalNumbers);
    // A last number of 0 is exempt because it means the single terminal. For example, first 5 with
    // last 3 is refused, while first 5 with last 0 passes.
    if (p.SONTERMINALNUMARASI != 0 && p.SONTERMINALNUMARASI < p.ILKTERMINALNUMARASI)
        return refusal(
            QStringLiteral("Son terminal numarası ilk terminal numarasından küçük olamaz."),
            LineField::TerminalNumbers);
    return std::nullopt;
}

void writeLineParameters(Database &db, const LineParameters &p)
{
    // Refused values throw before anything in the table changes.
    if (auto refusal = checkLineParameters(p))
        throw UserError(refusal->message);
    // The result is discarded. The call only ensures the UPDATE and INSERT below find both
    // terminal-number fields.
    readLineParameters(db); // an older table gets its fields first
    const QVariantList values = {p.COMPORT,
                                 p.HIZ,
                                 p.DATABITS,
                                 p.PARITY,
                                 p.STOPBITS,
                                 p.MODEL,
                                 p.YAVASLATMA,
                                 p.ILKTERMINALNUMARASI,
                                 p.SONTERMINALNUMARASI};
    Transaction t(db);
    // No row gives an invalid QVariant, which leads to the INSERT branch.
    const QVariant first = db.scalar(
        QStringLiteral("SELECT rowid FROM ILETISIMPARAMETRELERIT ORDER BY rowid LIMIT 1"));
    if (first.isValid()) {
        QVariantList binds = values;
        // The rowid becomes the tenth bind, matching WHERE rowid=?.
        binds.append(first);
        db.execute(QStringLiteral("UPDATE ILETISIMPARAMETRELERIT SET COMPORT=?,HIZ=?,DATABITS=?,"
                                  "PARITY=?,STOPBITS=?,MODEL=?,YAVASLATMA=?,"
                                  "ILKTERMINALNUMARASI=?,SONTERMINALNUMARASI=? WHERE rowid=?"),
                   binds);
    } else {
        db.execute(QStringLiteral("INSERT INTO ILETISIMPARAMETRELERIT (COMPORT,HIZ,DATABITS,PARITY,"
                                  "STOPBITS,MODEL,YAVASLATMA,ILKTERMINALNUMARASI,"
                                  "SONTERMINALNUMARASI) VALUES (?,?,?,?,?,?,?,?,?)"),
                   values);
    }
    t.commit();
}

std::optional<LineParameters> readLineParameters()
{
    // Each call opens its own connection to PDKS.MDB.
    Database db = openDb(PDKS_MDB);
    return readLineParameters(db);
}

void writeLineParameters(const LineParameters &p)
{
    Database db = openDb(PDKS_MDB);
    writeLineParameters(db, p);
}

} // namespace pdks
