#pragma once

// The database layer: SQLite files in the data folder, opened through Qt Sql.
// Errors carry the numbers the handlers react to (3024, 3265, 3078, 3022);
// the failures any handler can meet (in use, read-only, disk full, damaged)
// carry a Turkish description that names the file.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <exception>

namespace pdks {

enum DbErrorNumber : int {
    ErrUnknown = 3000,
    ErrNoCurrentRecord = 3021, // a row the code needs is missing
    ErrDuplicate = 3022,
    ErrFileNotFound = 3024,
    ErrReadOnly = 3027,
    ErrDiskFull = 3035,
    ErrIo = 3043,
    ErrInUse = 3045,
    ErrNotADatabase = 3049, // not a database, or damaged
    ErrNoAccess = 3051,
    ErrTableNotFound = 3078,
    ErrFieldNotFound = 3265,
};

class DbError : public std::exception
{
public:
    DbError(int number, const QString &description);
    int number() const { return m_number; }
    QString description() const { return m_description; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    int m_number;
    QString m_description;
    QByteArray m_what;
};

enum class FieldType { Text, Memo, Byte, Integer, Long, Single, Double, Currency, Boolean, Date };

struct FieldDef
{
    QString name;
    FieldType type = FieldType::Long;
    int size = 0;        // text length, for documentation only
    bool unique = false; // a unique index on the field
    bool lazy = false;   // not added by ensureTables; the code that needs it adds it
};

struct TableDef
{
    QString name;
    QList<FieldDef> fields;
    QStringList primaryKey = {};     // empty: none
    QList<QStringList> indexes = {}; // plain indexes for the lookups runs make
    const FieldDef *field(const QString &name) const;
};

class Database
{
public:
    Database() = default;
    ~Database();
    Database(Database &&other) noexcept;
    Database &operator=(Database &&other) noexcept;
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Opens an existing file; DbError 3024 when it does not exist.
    static Database open(const QString &filePath);
    // Creates a new file with the given tables (an existing file is opened and completed).
    static Database create(const QString &filePath, const QList<TableDef> &tables);

    bool isOpen() const { return !m_name.isEmpty(); }
    QString path() const { return m_path; }
    QSqlDatabase handle() const;
    void close();

    // Runs a statement with bound values; throws DbError.
    QSqlQuery exec(const QString &sql, const QVariantList &binds = {});
    // Prepares a statement to run many times with run().
    QSqlQuery prepare(const QString &sql);
    static void run(QSqlQuery &query, const QVariantList &binds = {});
    QVariant scalar(const QString &sql, const QVariantList &binds = {});
    int execute(const QString &sql, const QVariantList &binds = {});

    void begin();
    void commit();
    void rollback();

    bool hasTable(const QString &table);
    QStringList fields(const QString &table);
    bool hasField(const QString &table, const QString &field);
    void createTable(const TableDef &table);
    void addField(const QString &table, const FieldDef &field);
    void ensureIndexes(const TableDef &table);
    // Adds every missing table and (non-lazy) field of the description.
    void ensureTables(const QList<TableDef> &tables);

    // A consistent copy of the whole database, written under a temporary
    // name beside the target and renamed to it only when complete.
    void copyTo(const QString &targetPath);
    // Compacts the file in place (atomic through SQLite's journal): the file
    // is never replaced under another connection.
    void compact();
    // PRAGMA quick_check (integrity_check when full); DbError ErrNotADatabase
    // naming the file when it finds damage.
    void verifyIntact(bool full = false);

    static DbError errorFrom(const class QSqlError &error, const QString &context = {},
                             const QString &file = {});

private:
    static Database openPath(const QString &filePath, bool mustExist);
    QString m_name; // connection name
    QString m_path;
};

// Rolls back unless committed.
class Transaction
{
public:
    explicit Transaction(Database &db);
    ~Transaction();
    void commit();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

private:
    Database &m_db;
    bool m_done = false;
};

QString sqlType(FieldType type);

// QSqlQuery::next() that tells the end of the rows from a read stopped by an
// error: throws DbError when the query failed after its last row.
bool nextRow(QSqlQuery &query);

} // namespace pdks
