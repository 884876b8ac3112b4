/*
 * Keeps terminal definitions in a table through one RecordStore, and supplies the model list and
 * per-model starting folders for the terminal window. Each operation has two forms: one works on a
 * Database the caller already holds, and the other opens the store's own database for the length
 * of the call. Every write runs check() first and throws UserError on a refusal, so no row with an
 * empty name is stored.
 */
#include "terminals/terminaldefs.h"

#include "common/dbfiles.h"
#include "common/tables.h"
#include "personnel/records.h"

namespace pdks::Terminals {

namespace {
// Built with the table's key and name columns and a personnelUse entry for the TERMINAL column,
// which the store's list and markDeleted work from.
const RecordStore STORE{PDKS_MDB,
                        QStringLiteral("TERMINALT"),
                        QStringLiteral("TERMINALDOSYANO"),
                        QStringLiteral("TERMINALADI"),
                        {personnelUse(QStringLiteral("TERMINAL"))}};
} // namespace

// The order here is the order the window offers. Entries are stored and compared as exact text.
const QStringList MODELS = {
    QStringLiteral("Unitech MR-350"),
    QStringLiteral("AMANO GS serisi"),
    QStringLiteral("AMANO AM-5200"),
    QStringLiteral("MikroHendese"),
    QStringLiteral("MikroHendese 5 Hane"),
    QStringLiteral("MikroHendese 5 Hane ver 1.9"),
    QStringLiteral("Promag TR-510"),
    QStringLiteral("TMC 4 HANE"),
    QStringLiteral("TMC 5 HANE"),
    QStringLiteral("TMC 6 HANE"),
    QStringLiteral("SAHO DM-272"),
    QStringLiteral("MikroHENDESE 5 Hane Multiport"),
    QStringLiteral("MikroHENDESE 10 Hane Multiport"),
    QStringLiteral("Acroprint"),
    QStringLiteral("Promag TR-530"),
    QStringLiteral("Fingerprint 4"),
    QStringLiteral("ArexTek TR3800"),
    QStringLiteral("BKS-4700"),
    QStringLiteral("Parite 6016"),
};

QString presetFolder(const QString &model)
{
    // The comparisons are exact and case-sensitive, so a model that differs only in letter case
    // gets the empty folder.
    if (model == QLatin1String("MikroHENDESE 5 Hane Multiport"))
        return QStringLiteral("C:\\Program Files\\VuduvazaDozar\\MultiPort");
    if (model == QLatin1String("Fingerprint 4"))
        return QStringLiteral("C:\\Program Files\\ZKSoftware\\Att");
    if (model == QLatin1String("Parite 6016"))
        return QStringLiteral("C:\\Program Files\\PARITE\\PT6016");
    return QString();
}

QList<KeyedRow> list(Database &db)
{
    return STORE.list(db);
}

std::optional<Terminal> read(Database &db, qint64 key)
{
    // The column order fixes value(0) to value(4) as key, name, number, folder and model, which
    // the Terminal built below follows.
    const auto r = STORE.row(db, key,
                             QStringLiteral("TERMINALDOSYANO,TERMINALADI,TERMINALNO,"
                                            "ILETISIMDOSYAYOLU,TERMINALMODELI"));
    // A key with no row gives nullopt.
    if (!r)
        return std::nullopt;
    return Terminal{r->value(0).toLongLong(), r->value(1).toString(), r->value(2).toString(),
                    r->value(3).toString(), r->value(4).toString()};
}

std::optional<Refusal<TerminalField>> check(const Terminal &t)
{
    // Only emptiness is checked. A name of spaces passes, and the length limits are not enforced
    // here.
    if (t.adi.isEmpty())
        return Refusal<TerminalField>{{QStringLiteral("Terminal adını boş geçemezsiniz."),
                                       QStringLiteral("Uyarı"), UserMessage::Critical},
                                      TerminalField::Name};
    return std::nullopt;
}

qint64 write(Database &db, const Terminal &t)
{
    if (auto refusal = check(t))
        throw UserError(refusal->message);
    // The column list pairs by position with the value list, whose order differs from the read
    // above: adi, yol, no, model.
    return STORE.write(db, t.key,
                       {QStringLiteral("TERMINALADI"), QStringLiteral("ILETISIMDOSYAYOLU"),
                        QStringLiteral("TERMINALNO"), QStringLiteral("TERMINALMODELI")},
                       {t.adi, t.yol, t.no, t.model});
}

std::optional<Refusal<>> markDeleted(Database &db, qint64 key)
{
    return STORE.markDeleted(db, key);
}

QList<KeyedRow> list()
{
    return STORE.list();
}

std::optional<Terminal> read(qint64 key)
{
    // The Database lives only for this call.
    Database db = STORE.open();
    return read(db, key);
}

qint64 write(const Terminal &t)
{
    Database db = STORE.open();
    return write(db, t);
}

std::optional<Refusal<>> markDeleted(qint64 key)
{
    return STORE.markDeleted(key);
}

} // namespace pdks::Terminals
