#pragma once

// A statement prepared straight on a database's SQLite connection, for the
// loops that run one statement a million times: binding a few numbers and an
// ASCII text costs far less than through QSqlQuery. It runs on the same
// connection, so it takes part in the caller's transaction. Destroy it before
// the database is closed.

#include "platform/database.h"

#include <QByteArray>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

namespace pdks {

class RawStatement
{
public:
    RawStatement(Database &db, const QString &sql);
    ~RawStatement();
    RawStatement(const RawStatement &) = delete;
    RawStatement &operator=(const RawStatement &) = delete;

    // Parameters count from 1, as SQLite counts them.
    void bind(int index, qint64 value);
    void bind(int index, double value);
    // The bytes must stay valid until the statement has been stepped.
    void bindAscii(int index, const char *text, int length);
    // Runs one step: true when a row came back. Throws DbError.
    bool step();
    qint64 columnInt(int column) const;
    // A column of the current row as the Qt driver gives it: a whole number,
    // a double, a text (a null text when the column is null) or bytes.
    QVariant value(int column) const;
    // value(column).toString(), a stored text taken as UTF-8 without the
    // driver's round through UTF-16 (invalid bytes may read differently).
    QString text(int column) const;
    // Clears the last run so the statement can run again.
    void reset();
    // Rows the last INSERT, UPDATE or DELETE of the connection changed.
    int changes() const;

private:
    [[noreturn]] void fail(int rc) const;
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
    QByteArray m_sql;
};

} // namespace pdks
