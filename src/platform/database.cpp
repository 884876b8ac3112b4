/*
 * Wraps a named Qt Sql SQLite connection in a movable Database object that owns it, and turns
 * failed prepares, runs, row reads and transaction starts and commits into a DbError carrying an
 * application error number. openPath registers a uniquely named connection, adds the Turkish
 * collations TR and TR_CI, and reads sqlite_master so that a file that is not a database fails at
 * once. exec is prepare followed by run, and scalar, execute, the schema helpers and copyTo are
 * built on it. Transaction begins in its constructor and rolls back in its destructor unless
 * commit returned.
 */
#include "platform/database.h"

#include "platform/fileio.h"

#include <QAtomicInt>
#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <sqlite3.h>

namespace pdks {

// m_what keeps UTF-8 bytes so that what() can return a pointer that lives as long as the error;
// number 3022 with description "x" gives "3022: x".
DbError::DbError(int number, const QString &description)
    : m_number(number)
    , m_description(description)
    , m_what(QStringLiteral("%1: %2").arg(number).arg(description).toUtf8())
{
}

// Matches the name case-insensitively and returns a pointer into fields, which stays valid only
// while that list is unchanged.
const FieldDef *TableDef::field(const QString &n) const
{
    for (const FieldDef &f : fields)
        if (f.name.compare(n, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

// Text, Memo and Date are stored as TEXT, the floating and Currency types as REAL, and Byte,
// Integer, Long and Boolean fall to INTEGER.
QString sqlType(FieldType type)
{
    switch (type) {
    case FieldType::Text:
    case FieldType::Memo:
    case FieldType::Date:
        return QStringLiteral("TEXT");
    case FieldType::Single:
    case FieldType::Double:
    case FieldType::Currency:
        return QStringLiteral("REAL");
    default:
        return QStringLiteral("INTEGER");
    }
}

namespace {

// Each openPath takes the next value, so connections are named "pdks-0", "pdks-1" and so on, and
// no two of them share a name even when opened from different threads.
QAtomicInt connectionCounter;

// SQLite passes byte lengths, and the collation is registered as SQLITE_UTF16, so each length is
// halved to a count of char16_t units.
int collateTr(void *c, int l1, const void *s1, int l2, const void *s2)
{
    return static_cast<const QCollator *>(c)->compare(
        QStringView(static_cast<const char16_t *>(s1), l1 / 2),
        QStringView(static_cast<const char16_t *>(s2), l2 / 2));
}

// Each collation owns its own QCollator, which SQLite deletes through the destroy callback. When
// registration fails, the collator is deleted here instead.
void registerCollation(sqlite3 *h, const char *name, Qt::CaseSensitivity cs)
{
    auto *coll = new QCollator(QLocale(QLocale::Turkish, QLocale::Turkey));
    coll->setCaseSensitivity(cs);
    int rc = sqlite3_create_collation_v2(h, name, SQLITE_UTF16, coll, collateTr,
                                         [](void *p) { delete static_cast<QCollator *>(p); });
    if (rc != SQLITE_OK)
        delete coll;
}

// The type name check keeps the code from reading another driver's handle as sqlite3*. On a null
// result, openPath registers no collations.
sqlite3 *nativeHandle(const QSqlDatabase &db)
{
    QVariant v = db.driver()->handle();
    if (v.isValid() && qstrcmp(v.typeName(), "sqlite3*") == 0)
        return *static_cast<sqlite3 *const *>(v.constData());
    return nullptr;
}

// Masks to the primary result code, so an extended code reduces to its family; 778
// (SQLITE_IOERR_WRITE) & 0xff = 10 (SQLITE_IOERR), which gives ErrIo.
int numberForCode(int code)
{
    switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return ErrNotADatabase;
    case SQLITE_READONLY:
        return ErrReadOnly;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return ErrInUse;
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
    case SQLITE_AUTH:
        return ErrNoAccess;
    case SQLITE_FULL:
        return ErrDiskFull;
    case SQLITE_IOERR:
        return ErrIo;
    default:
        return ErrUnknown;
    }
}

// The Turkish description of the failures every handler can meet; empty for others.
QString turkishDescription(int number, const QString &file)
{
    // Uses only the file name, not its folder; "a/b/x.db" gives "x.db veritabanı", and an empty
    // file gives "Veritabanı".
    const QString name = file.isEmpty()
                             ? QStringLiteral("Veritabanı")
                             : QFileInfo(file).fileName() + QStringLiteral(" veritabanı");
    switch (number) {
    case ErrInUse:
        return name + QStringLiteral(" başka bir program tarafından kullanılıyor. Biraz sonra "
                                     "tekrar deneyiniz.");
    case ErrReadOnly:
        return name + QStringLiteral(" salt okunur; değişiklik kaydedilemedi.");
    case ErrDiskFull:
        return QStringLiteral("Diskte yer kalmadı; ") + name +
               QStringLiteral(" yazılamadı. Diskte yer açıp tekrar deneyiniz.");
    case ErrIo:
        return name + QStringLiteral(" okunurken veya yazılırken bir disk hatası oluştu.");
    case ErrNotADatabase:
        return name + QStringLiteral(" bozuk ya da bir veritabanı değil. Dosyayı bir yedeğinden "
                                     "geri yükleyiniz.");
    case ErrNoAccess:
        return name + QStringLiteral(" açılamadı: dosyaya erişim izni yok.");
    default:
        return {};
    }
}

// Lets run and nextRow, which hold only a query, name the main database file in their errors. It
// returns empty for a missing driver or a non-SQLite handle.
QString fileOf(const QSqlDriver *driver)
{
    if (!driver)
        return {};
    const QVariant v = driver->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return {};
    sqlite3 *h = *static_cast<sqlite3 *const *>(v.constData());
    const char *f = h ? sqlite3_db_filename(h, "main") : nullptr;
    return f ? QString::fromUtf8(f) : QString();
}

// Doubles embedded quotes, so ab"c becomes "ab""c".
QString quoted(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

} // namespace

// Missing tables and columns and unique violations are told apart by message text, because their
// codes (general error, constraint) are not mapped by numberForCode. An empty or unparsable native
// code reads as 0 and gives ErrUnknown. Example: context "SELECT x FROM t" and text "no such
// column: x" give ErrFieldNotFound with "SELECT x FROM t: no such column: x", since that number
// has no Turkish text.
DbError Database::errorFrom(const QSqlError &error, const QString &context, const QString &file)
{
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    int number = ErrUnknown;
    if (text.contains(QLatin1String("no such table")))
        number = ErrTableNotFound;
    else if (text.contains(QLatin1String("no such column")) ||
             text.contains(QLatin1String("has no column named")))
        number = ErrFieldNotFound;
    else if (text.contains(QLatin1String("UNIQUE constraint failed")))
        number = ErrDuplicate;
    else
        number = numberForCode(error.nativeErrorCode().toInt());
    const QString turkish = turkishDescription(number, file);
    if (!turkish.isEmpty())
        return DbError(number, turkish);
    return DbError(number, context.isEmpty() ? text : context + QLatin1String(": ") + text);
}

Database::~Database()
{
    close();
}

// The moved-from object's name is cleared so that its destructor's close() leaves the connection
// alone.
Database::Database(Database &&other) noexcept
    : m_name(std::move(other.m_name))
    , m_path(std::move(other.m_path))
{
    other.m_name.clear();
}

Database &Database::operator=(Database &&other) noexcept
{
    if (this != &other) {
        // Releases this object's own connection before taking over the other's.
        close();
        m_name = std::move(other.m_name);
        m_path = std::move(other.m_path);
        other.m_name.clear();
    }
    return *this;
}

QSqlDatabase Database::handle() const
{
    // Passing false does not reopen the connection. After close, the name is no longer registered
    // and the handle returned is invalid.
    return QSqlDatabase::database(m_name, false);
}

void Database::close()
{
    // A default-constructed or moved-from object has no connection to drop.
    if (m_name.isEmpty())
        return;
    {
        // The scope ends this QSqlDatabase copy before removeDatabase, which Qt expects to run
        // with no copies of the connection alive.
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
    m_name.clear();
}

Database Database::openPath(const QString &filePath, bool mustExist)
{
    if (mustExist && !QFileInfo(filePath).isFile())
        throw DbError(ErrFileNotFound, QStringLiteral("'%1' bulunamadı.").arg(filePath));
    // With mustExist false, a missing file is created by SQLite on open.
    const QString name = QStringLiteral("pdks-%1").arg(connectionCounter.fetchAndAddOrdered(1));
    Database result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(filePath);
        // A file another program holds is waited for a bounded time, then reported.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db.open()) {
            const DbError err = Database::errorFrom(db.lastError(), filePath, filePath);
            // The local copy is dropped before removal, for the same reason as in close.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            // An open failure that errorFrom cannot classify is reported as no access, with the
            // Turkish text naming the file.
            if (err.number() == ErrUnknown)
                throw DbError(ErrNoAccess, turkishDescription(ErrNoAccess, filePath));
            throw err;
        }
        if (sqlite3 *h = nativeHandle(db)) {
            registerCollation(h, "TR", Qt::CaseSensitive);
            registerCollation(h, "TR_CI", Qt::CaseInsensitive);
        }
    }
    // Hand the connection to the result before checking, so a failure closes it.
    result.m_name = name;
    result.m_path = filePath;
    // Reading the schema tells a file that is not a database at once.
    result.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    return result;
}

Database Database::open(const QString &filePath)
{
    return openPath(filePath, true);
}

Database Database::create(const QString &filePath, const QList<TableDef> &tables)
{
    // All tables are built in one transaction. On any exception, the partial schema is rolled
    // back, the error is rethrown, and the connection closes as db unwinds.
    Database db = openPath(filePath, false);
    db.begin();
    try {
        db.ensureTables(tables);
        db.commit();
    } catch (...) {
        db.rollback();
        throw;
    }
    return db;
}

QSqlQuery Database::exec(const QString &sql, const QVariantList &binds)
{
    QSqlQuery q = prepare(sql);
    run(q, binds);
    return q;
}

QSqlQuery Database::prepare(const QString &sql)
{
    QSqlQuery q(handle());
    // Rows can be read only once and in order, which is all nextRow needs.
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw errorFrom(q.lastError(), sql, m_path);
    return q;
}

// Values are bound by position 0, 1, ... to the ? placeholders in order. Because the method is
// static, the file for the error is taken from the query's driver.
void Database::run(QSqlQuery &query, const QVariantList &binds)
{
    for (int i = 0; i < binds.size(); ++i)
        query.bindValue(i, binds.at(i));
    if (!query.exec())
        throw errorFrom(query.lastError(), query.lastQuery(), fileOf(query.driver()));
}

QVariant Database::scalar(const QString &sql, const QVariantList &binds)
{
    QSqlQuery q = exec(sql, binds);
    // Returns the first column of the first row, or an invalid QVariant when there are no rows.
    return nextRow(q) ? q.value(0) : QVariant();
}

int Database::execute(const QString &sql, const QVariantList &binds)
{
    QSqlQuery q = exec(sql, binds);
    return q.numRowsAffected();
}

void Database::begin()
{
    QSqlDatabase db = handle();
    if (!db.transaction())
        throw errorFrom(db.lastError(), QStringLiteral("BEGIN"), m_path);
}

void Database::commit()
{
    // Through a statement of its own: the driver's commit keeps only the
    // error's text, and a disk that fills at the commit (the rows were held in
    // memory until then) must read as full like one that fills at a row.
    execute(QStringLiteral("COMMIT"));
}

void Database::rollback()
{
    QSqlDatabase db = handle();
    // The result is ignored, so rollback never throws; it runs from catch blocks and from
    // Transaction's destructor.
    db.rollback();
}

bool Database::hasTable(const QString &table)
{
    // Comparing upper() on both sides lets "personel" find a table named "PERSONEL".
    return scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND "
                                 "upper(name)=upper(?)"),
                  {table})
               .toInt() > 0;
}

QStringList Database::fields(const QString &table)
{
    QStringList out;
    QSqlQuery q = exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(table)));
    while (nextRow(q))
        out << q.value(1).toString();
    return out;
}

bool Database::hasField(const QString &table, const QString &field)
{
    for (const QString &f : fields(table))
        if (f.compare(field, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Builds the column list, then a composite key clause, then one unique index per unique field
// named table_field, then the plain indexes. Example: table T with A (Long, unique), B (Text) and
// key A gives CREATE TABLE "T" ("A" INTEGER,"B" TEXT,PRIMARY KEY ("A")), then CREATE UNIQUE INDEX
// "T_A" ON "T" ("A"). The unique index has no IF NOT EXISTS, so the table is expected to be new.
void Database::createTable(const TableDef &table)
{
    QStringList cols;
    for (const FieldDef &f : table.fields)
        cols << quoted(f.name) + QLatin1Char(' ') + sqlType(f.type);
    if (!table.primaryKey.isEmpty()) {
        QStringList pk;
        for (const QString &k : table.primaryKey)
            pk << quoted(k);
        cols << QStringLiteral("PRIMARY KEY (%1)").arg(pk.join(QLatin1Char(',')));
    }
    exec(QStringLiteral("CREATE TABLE %1 (%2)")
             .arg(quoted(table.name), cols.join(QLatin1Char(','))));
    for (const FieldDef &f : table.fields)
        if (f.unique)
            exec(QStringLiteral("CREATE UNIQUE INDEX %1 ON %2 (%3)")
                     .arg(quoted(table.name + QLatin1Char('_') + f.name), quoted(table.name),
                          quoted(f.name)));
    ensureIndexes(table);
}

void Database::ensureIndexes(const TableDef &table)
{
    for (const QStringList &cols : table.indexes) {
        QStringList q;
        for (const QString &c : cols)
            q << quoted(c);
        // An index on T over {"A","B"} is named "IX_T_A_B". IF NOT EXISTS makes a repeat call
        // harmless.
        exec(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                 .arg(quoted(QStringLiteral("IX_") + table.name + QLatin1Char('_') +
                             cols.join(QLatin1Char('_'))),
                      quoted(table.name), q.join(QLatin1Char(','))));
    }
}

void Database::addField(const QString &table, const FieldDef &field)
{
    // SQLite adds the column at the end, and existing rows read NULL in it.
    exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
             .arg(quoted(table), quoted(field.name), sqlType(field.type)));
}

// Table names are read once and uppercased. A missing table is created without its lazy fields; an
// existing table gets its missing non-lazy fields, matched case-insensitively, and its plain
// indexes.
void Database::ensureTables(const QList<TableDef> &tables)
{
    QStringList present;
    {
        QSqlQuery q =
            exec(QStringLiteral("SELECT upper(name) FROM sqlite_master WHERE type='table'"));
        while (nextRow(q))
            present << q.value(0).toString();
    }
    for (const TableDef &t : tables) {
        if (!present.contains(t.name.toUpper())) {
            TableDef eager = t;
            eager.fields.removeIf([](const FieldDef &f) { return f.lazy; });
            createTable(eager);
            continue;
        }
        const QStringList have = fields(t.name);
        for (const FieldDef &f : t.fields) {
            if (f.lazy || have.contains(f.name, Qt::CaseInsensitive))
                continue;
            addField(t.name, f);
        }
        ensureIndexes(t);
    }
}

void Database::copyTo(const QString &targetPath)
{
    // Under a name no reader takes for a copy until it is whole.
    const QFileInfo target(targetPath);
    // For target "x/pdks.db", the temporary is "x/.pdks.db.part". A leftover one is removed first.
    const QString temp =
        target.dir().filePath(QLatin1Char('.') + target.fileName() + QStringLiteral(".part"));
    QFile::remove(temp);
    try {
        exec(QStringLiteral("VACUUM INTO ?"), {temp});
    } catch (const DbError &e) {
        QFile::remove(temp);
        // The database's own damage or locking is reported as it stands. Every other failure is
        // reworded as a failure to write the copy.
        if (e.number() == ErrNotADatabase || e.number() == ErrInUse)
            throw; // about the source
        // Any number other than disk full or disk error is read as having no write permission.
        const QString why = e.number() == ErrDiskFull ? QStringLiteral("diskte yer kalmadı")
                            : e.number() == ErrIo     ? QStringLiteral("disk yazma hatası")
                                                      : QStringLiteral("yazma izni yok");
        // An older copy is named only where there was one.
        throw DbError(e.number(), QStringLiteral("'%1' kopyası yazılamadı: %2.%3")
                                      .arg(targetPath, why,
                                           QFileInfo::exists(targetPath)
                                               ? QStringLiteral(" Eski dosya korundu.")
                                               : QString()));
    }
    QString why;
    // The copy is forced to disk before the rename puts it in place. why stays empty when syncFile
    // fails, because replaceFile then never runs, so a generic message naming the temporary is
    // used.
    if (!syncFile(temp) || !replaceFile(temp, targetPath, &why)) {
        QFile::remove(temp);
        throw DbError(ErrIo,
                      why.isEmpty() ? QStringLiteral("'%1' diske yazılamadı.").arg(temp) : why);
    }
}

void Database::compact()
{
    // SQLite refuses VACUUM inside an open transaction, so this must run outside begin and commit.
    execute(QStringLiteral("VACUUM"));
}

void Database::verifyIntact(bool full)
{
    // The first problem is enough to refuse the file.
    const QString pragma = full ? QStringLiteral("PRAGMA integrity_check(1)")
                                : QStringLiteral("PRAGMA quick_check(1)");
    QString result;
    try {
        result = scalar(pragma).toString();
    } catch (const DbError &e) {
        if (e.number() != ErrNotADatabase)
            throw;
        result = e.description();
    }
    if (result != QLatin1String("ok"))
        throw DbError(ErrNotADatabase, turkishDescription(ErrNotADatabase, m_path));
}

bool nextRow(QSqlQuery &query)
{
    // A false result means the end of the rows only when the query holds no error.
    if (query.next())
        return true;
    if (query.lastError().isValid())
        throw Database::errorFrom(query.lastError(), query.lastQuery(), fileOf(query.driver()));
    return false;
}

Transaction::Transaction(Database &db)
    : m_db(db)
{
    // If begin throws, no Transaction exists, so there is nothing to roll back.
    m_db.begin();
}

Transaction::~Transaction()
{
    if (!m_done)
        m_db.rollback();
}

void Transaction::commit()
{
    m_db.commit();
    // m_done is set only after commit returns, so a failed commit still gets rolled back by the
    // destructor.
    m_done = true;
}

} // namespace pdks
