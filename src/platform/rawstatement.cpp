/*
 * Runs SQL directly on the SQLite handle behind a Database's Qt driver, which nativeOf takes from
 * the driver's handle variant only when it holds a sqlite3 pointer. Each failure of prepare or
 * step goes through fail, which dresses SQLite's message and code as a QSqlError so
 * Database::errorFrom throws the same DbError the Qt path would. ReadGroup uses the same handle
 * for a plain BEGIN and COMMIT.
 */
#include "platform/rawstatement.h"
#include "platform/readgroup.h"

#include <QSqlDriver>
#include <QSqlError>
#include <sqlite3.h>

namespace pdks {

namespace {

sqlite3 *nativeOf(const Database &db)
{
    const QVariant v = db.handle().driver()->handle();
    // Any other driver's handle gives null, which the constructor turns into an error and
    // ReadGroup into doing nothing.
    if (v.isValid() && qstrcmp(v.typeName(), "sqlite3*") == 0)
        return *static_cast<sqlite3 *const *>(v.constData());
    return nullptr;
}

} // namespace

RawStatement::RawStatement(Database &db, const QString &sql)
    : m_db(nativeOf(db))
    , m_sql(sql.toUtf8())
{
    if (!m_db)
        throw DbError(ErrUnknown, QStringLiteral("Veritabanı açık değil: ") + sql);
    const int rc = sqlite3_prepare_v2(m_db, m_sql.constData(), int(m_sql.size()), &m_stmt, nullptr);
    if (rc != SQLITE_OK)
        fail(rc);
}

RawStatement::~RawStatement()
{
    sqlite3_finalize(m_stmt);
}

void RawStatement::fail(int rc) const
{
    // The same numbers as the Qt path gives for the same failures.
    QSqlError err(QString(), QString::fromUtf8(sqlite3_errmsg(m_db)), QSqlError::StatementError,
                  QString::number(rc));
    // The path of the main database file goes into the error; null when SQLite names none.
    const char *file = sqlite3_db_filename(m_db, "main");
    throw Database::errorFrom(err, QString::fromUtf8(m_sql),
                              file ? QString::fromUtf8(file) : QString());
}

void RawStatement::bind(int index, qint64 value)
{
    sqlite3_bind_int64(m_stmt, index, value);
}

void RawStatement::bind(int index, double value)
{
    sqlite3_bind_double(m_stmt, index, value);
}

void RawStatement::bindAscii(int index, const char *text, int length)
{
    // SQLITE_STATIC lets SQLite read the caller's bytes in place instead of copying them.
    sqlite3_bind_text(m_stmt, index, text, length, SQLITE_STATIC);
}

bool RawStatement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The extended code is read before the reset, and the reset leaves the statement ready to run
    // again after the throw.
    const int code = sqlite3_extended_errcode(m_db);
    sqlite3_reset(m_stmt);
    fail(code);
}

qint64 RawStatement::columnInt(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

QVariant RawStatement::value(int column) const
{
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(m_stmt, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_stmt, column));
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(m_stmt, column)),
                          sqlite3_column_bytes(m_stmt, column));
    default:
        // Texts come through UTF-16: the byte count halves to characters, 4 bytes for "ab" giving
        // 2.
        return QString(static_cast<const QChar *>(sqlite3_column_text16(m_stmt, column)),
                       sqlite3_column_bytes16(m_stmt, column) / qsizetype(sizeof(QChar)));
    }
}

QString RawStatement::text(int column) const
{
    if (sqlite3_column_type(m_stmt, column) != SQLITE_TEXT)
        return value(column).toString();
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column)),
                             sqlite3_column_bytes(m_stmt, column));
}

void RawStatement::reset()
{
    sqlite3_reset(m_stmt);
}

int RawStatement::changes() const
{
    // Counts for the whole connection, not just this statement.
    return sqlite3_changes(m_db);
}

// ReadGroup lives here beside the one way to the connection's SQLite handle.
ReadGroup::ReadGroup(Database &db)
{
    sqlite3 *h = db.isOpen() ? nativeOf(db) : nullptr;
    // Only a connection outside any transaction gets a BEGIN, and m_db is set only when it
    // succeeded, so the destructor never ends a transaction it did not start.
    if (h && sqlite3_get_autocommit(h) &&
        sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK)
        m_db = h;
}

ReadGroup::~ReadGroup()
{
    // Only reads were made: nothing is lost when the end fails.
    if (m_db && !sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
}

} // namespace pdks
