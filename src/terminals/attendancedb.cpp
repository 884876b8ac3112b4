// The fingerprint program's attendance database ATT2000.MDB, opened by what
// it is: a SQLite file through our database layer (its rows read are deleted
// after our commit), an old Jet file through mdbtools, read-only (its rows
// stay; the insertion rule keeps a second import from adding them twice).

#include "terminals/attendancedb.h"

#include "common/paths.h"
#include "platform/database.h"
#include "platform/textcodec.h"
#include "terminals/punches.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <vector>

#include <mdbtools.h>

namespace pdks::TerminalImport {

namespace {

// One CHECKINOUT row as read, before its badge is looked up and its time converted.
struct VendorPunch
{
    // The SQLite rowid that deleteRead later deletes by; for a Jet file it is only a running count
    // from 1, and nothing is deleted from a Jet file.
    qint64 rowid = 0;
    qint64 userId = 0;
    // Raw CHECKTIME: a typed SQLite value, or the text a Jet fetch formats with the date format
    // set in readJet.
    QVariant checkTime;
};

struct VendorData
{
    std::vector<VendorPunch> punches;
    QHash<qint64, QString> badges; // USERID -> BADGENUMBER
};

enum class Kind { Sqlite, Jet, Unknown };

// Tells the format apart by its header bytes alone; a file that cannot be opened, or is too short
// to hold either header, is Unknown.
Kind kindOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return Kind::Unknown;
    const QByteArray head = f.read(32);
    if (head.startsWith(QByteArray("SQLite format 3\0", 16)))
        return Kind::Sqlite;
    // Jet and ACE files carry their engine name from byte 4 on, so 15 bytes from offset 4 are
    // compared.
    if (head.mid(4, 15) == "Standard Jet DB" || head.mid(4, 15) == "Standard ACE DB")
        return Kind::Jet;
    return Kind::Unknown;
}

VendorData readSqlite(const QString &path)
{
    VendorData d;
    Database db = Database::open(path);
    QSqlQuery users = db.exec(QStringLiteral("SELECT USERID, BADGENUMBER FROM USERINFO"));
    while (users.next())
        d.badges.insert(users.value(0).toLongLong(), users.value(1).toString());
    // Rows come in rowid order, so the row number in an error message counts in that order.
    QSqlQuery rows =
        db.exec(QStringLiteral("SELECT rowid, USERID, CHECKTIME FROM CHECKINOUT ORDER BY rowid"));
    while (rows.next())
        d.punches.push_back(
            {rows.value(0).toLongLong(), rows.value(1).toLongLong(), rows.value(2)});
    return d;
}

// One table of a Jet file, the named columns as text.
class JetTable
{
public:
    JetTable(MdbHandle *mdb, const char *table, const QList<const char *> &columns)
    {
        m_def = mdb_read_table_by_name(mdb, const_cast<gchar *>(table), MDB_TABLE);
        if (!m_def)
            throw ImportError{
                ErrTableNotFound,
                QStringLiteral("ATT2000.MDB: %1 tablosu yok.").arg(QString::fromLatin1(table))};
        mdb_read_columns(m_def);
        mdb_rewind_table(m_def);
        // One fixed-size buffer and one length slot per bound column, in the order the columns
        // were named, which is the index text() takes.
        m_bufs.resize(size_t(columns.size()));
        m_lens.resize(size_t(columns.size()));
        for (int i = 0; i < columns.size(); ++i) {
            m_bufs[size_t(i)].assign(MDB_BIND_SIZE, 0);
            if (mdb_bind_column_by_name(m_def, const_cast<gchar *>(columns[i]),
                                        m_bufs[size_t(i)].data(), &m_lens[size_t(i)]) == -1)
                throw ImportError{ErrFieldNotFound, QStringLiteral("ATT2000.MDB: %1.%2 alanı yok.")
                                                        .arg(QString::fromLatin1(table),
                                                             QString::fromLatin1(columns[i]))};
        }
    }
    ~JetTable()
    {
        if (m_def)
            mdb_free_tabledef(m_def);
    }
    JetTable(const JetTable &) = delete;
    JetTable &operator=(const JetTable &) = delete;

    bool next()
    {
        // Clears the first byte of every buffer so that a column the fetch leaves unwritten reads
        // as empty text rather than the previous row's value.
        for (auto &b : m_bufs)
            b[0] = 0;
        return mdb_fetch_row(m_def);
    }
    QString text(int i) const
    {
        const auto &b = m_bufs[size_t(i)];
        // The reported length is clamped to the buffer, less one byte, and strnlen then stops at
        // the first NUL; a length of 20 with a NUL at 5 gives 5 characters.
        const int len = qBound(0, m_lens[size_t(i)], int(b.size()) - 1);
        return QString::fromUtf8(b.data(), int(strnlen(b.data(), size_t(len))));
    }

private:
    MdbTableDef *m_def = nullptr;
    std::vector<std::vector<char>> m_bufs;
    std::vector<int> m_lens;
};

VendorData readJet(const QString &path)
{
    MdbHandle *mdb = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
    if (!mdb)
        throw ImportError{ErrNotADatabase, QStringLiteral("ATT2000.MDB açılamadı.")};
    VendorData d;
    // mdb_close must run on every path, so any throw from the table reads closes the handle before
    // passing on.
    try {
        mdb_set_date_fmt(mdb, "%Y-%m-%d %H:%M:%S");
        {
            JetTable users(mdb, "USERINFO", {"USERID", "BADGENUMBER"});
            while (users.next())
                d.badges.insert(users.text(0).trimmed().toLongLong(), users.text(1));
        }
        JetTable rows(mdb, "CHECKINOUT", {"USERID", "CHECKTIME"});
        qint64 n = 0;
        while (rows.next())
            d.punches.push_back({++n, rows.text(0).trimmed().toLongLong(), rows.text(1)});
    } catch (...) {
        mdb_close(mdb);
        throw;
    }
    mdb_close(mdb);
    return d;
}

// CHECKTIME as the file keeps it: a date-time text, or a day count from 30
// December 1899 as the Jet engine stores dates.
QDateTime moment(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong ||
        v.typeId() == QMetaType::Int) {
        const double days = v.toDouble();
        // Seconds are rounded to the nearest whole one: 1.5 days gives 129600 seconds, noon of 31
        // December 1899; 0 is midnight of 30 December 1899.
        const qint64 secs = qint64(std::floor(days * 86400.0 + 0.5));
        return QDateTime(QDate(1899, 12, 30), QTime(0, 0)).addSecs(secs);
    }
    QString t = v.toString().trimmed();
    // Text like "yyyy-MM-dd HH:mm:ss" has the space between date and time at index 10; turning it
    // into 'T' lets Qt::ISODate read it. Anything else falls back to the dotted day-first form.
    if (t.size() > 10 && t.at(10) == QLatin1Char(' '))
        t[10] = QLatin1Char('T');
    QDateTime m = QDateTime::fromString(t, Qt::ISODate);
    if (!m.isValid())
        m = QDateTime::fromString(v.toString().trimmed(), QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    return m;
}

void deleteRead(const QString &path, const std::vector<qint64> &rowids)
{
    Database db = Database::open(path);
    Transaction tx(db);
    // All deletions run in one transaction with one prepared statement reused for each rowid.
    QSqlQuery del = db.prepare(QStringLiteral("DELETE FROM CHECKINOUT WHERE rowid = ?"));
    for (qint64 id : rowids)
        Database::run(del, {id});
    tx.commit();
}

} // namespace

Outcome importAttendanceDb(Context &ctx)
{
    const QString path = sourcePath(ctx.terminal.yol, ATT2000_FILE);
    if (!QFileInfo(path).isFile())
        throw ImportError{ErrFileNotFound,
                          QStringLiteral("'%1' bulunamadı.").arg(QDir::toNativeSeparators(path))};
    const Kind kind = kindOf(path);
    if (kind == Kind::Unknown)
        throw ImportError{
            ErrNotADatabase,
            QStringLiteral("'%1' bir veritabanı değil.").arg(QDir::toNativeSeparators(path))};
    // A read that throws leaves nothing changed, since no transaction has started yet.
    const VendorData data = kind == Kind::Sqlite ? readSqlite(path) : readJet(path);
    Outcome o;
    // An empty table returns a default outcome: no progress, no backup copy, no message.
    if (data.punches.empty())
        return o;

    const int total = int(data.punches.size());
    ctx.progress.start(total, STATUS_TRANSFER);
    // Progress moves about 200 times in all: 1000 punches advance every 5; under 200 punches every
    // one advances.
    const int every = qMax(1, total / 200);
    std::vector<qint64> imported;
    qint64 noCard = 0;
    {
        Transaction tx(ctx.db);
        PunchInserter inserter(ctx.db);
        int i = 0;
        for (const VendorPunch &p : data.punches) {
            ++i;
            const auto badge = data.badges.constFind(p.userId);
            // A user missing from USERINFO and a blank badge are handled alike: the row is neither
            // inserted nor listed for deletion.
            if (badge == data.badges.cend() || badge->trimmed().isEmpty()) {
                ++noCard; // kept in the vendor's table for a later run
            } else {
                const QDateTime m = moment(p.checkTime);
                // Any bad date or failed insertion throws before the commit, so none of this run's
                // punches are kept.
                if (!m.isValid())
                    throw ImportError{13, QStringLiteral("ATT2000.MDB, CHECKINOUT %1. kayıt: "
                                                         "geçersiz tarih \"%2\".")
                                              .arg(i)
                                              .arg(p.checkTime.toString())};
                try {
                    inserter.HAREKETEKLE(readCard(*badge), m);
                } catch (const PunchError &e) {
                    throw ImportError{e.number(), QStringLiteral("ATT2000.MDB, CHECKINOUT %1. "
                                                                 "kayıt: %2")
                                                      .arg(i)
                                                      .arg(e.description())};
                }
                // Only rows actually handed to the inserter are listed; for a SQLite file these
                // are the ones deleted later.
                imported.push_back(p.rowid);
            }
            if (i % every == 0 || i == total)
                ctx.progress.advance(i);
        }
        o.added = inserter.added();
        o.skipped = inserter.skipped();
        tx.commit();
    }

    // The backup folder as the upkeep finds it.
    const auto bytes = readFileBytes(findFileNoCase(dataDir(), BACKUP_INI));
    // Without the backup settings file the outcome carries only the not-found message; no copy is
    // made, nothing is deleted, and the no-card warning is not given.
    if (!bytes) {
        o.message = notFoundMessage(ctx.now.date());
        return o;
    }
    // An empty first line of the settings file ends the run with no copy and no deletion.
    if (firstLine(fromCp1254(*bytes)).isEmpty())
        return o;
    const QString folder = backupFolder();
    // The copy is taken before deleteRead runs, so the backup still holds the imported rows; its
    // name is the file name followed by the ATT2000_COPY_STAMP moment.
    copyFileSafely(path,
                   QDir(folder).filePath(ATT2000_FILE + ctx.now.toString(ATT2000_COPY_STAMP)));

    if (kind == Kind::Sqlite)
        deleteRead(path, imported);
    if (noCard > 0)
        o.message = UserMessage{
            QStringLiteral("Kart numarası tanımlı olmayan kullanıcılara ait %1 kayıt aktarılmadı.")
                .arg(noCard),
            QStringLiteral("Uyarı"), UserMessage::Information};
    return o;
}

} // namespace pdks::TerminalImport
