/*
 * Stores passwords as pbkdf2$rounds$salt$hash strings with a random 16-byte salt. A password is
 * checked by recomputing the hash with the stored rounds and salt. The hash is one 32-byte PBKDF2
 * block with HMAC-SHA256.
 */
#include "common/password.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>

namespace pdks {

namespace {

// The round count written into new hashes; verification uses the count stored in each hash, so
// older hashes keep working if this changes.
constexpr int kRounds = 20000;
// A stored hash asking for more rounds is refused, not computed: damaged or
// planted data must not hang the login.
constexpr int kMaxRounds = 1000000;

QByteArray pbkdf2(const QByteArray &password, const QByteArray &salt, int rounds)
{
    // One block of output: SHA-256 gives the 32 bytes kept.
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    mac.addData(salt);
    // Block index 1 as four big-endian bytes, as PBKDF2 appends to the salt for the first block.
    mac.addData(QByteArray::fromHex("00000001"));
    QByteArray u = mac.result();
    QByteArray t = u;
    for (int i = 1; i < rounds; ++i) {
        mac.reset();
        mac.addData(u);
        u = mac.result();
        for (int j = 0; j < t.size(); ++j)
            t[j] = char(t[j] ^ u[j]);
    }
    return t;
}

} // namespace

QString hashPassword(const QString &password)
{
    QByteArray salt(16, Qt::Uninitialized);
    // Four 32-bit words fill the 16 bytes.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), 4);
    const QByteArray hash = pbkdf2(password.toUtf8(), salt, kRounds);
    return QStringLiteral("pbkdf2$%1$%2$%3")
        .arg(kRounds)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(hash.toBase64()));
}

bool isPasswordHash(const QString &stored)
{
    return stored.startsWith(QLatin1String("pbkdf2$")) && stored.count(QLatin1Char('$')) == 3;
}

bool verifyPassword(const QString &password, const QString &stored)
{
    if (!isPasswordHash(stored))
        return false;
    const QStringList p = stored.split(QLatin1Char('$'));
    bool ok = false;
    const int rounds = p[1].toInt(&ok);
    if (!ok || rounds < 1 || rounds > kMaxRounds)
        return false;
    const QByteArray salt = QByteArray::fromBase64(p[2].toLatin1());
    const QByteArray want = QByteArray::fromBase64(p[3].toLatin1());
    const QByteArray got = pbkdf2(password.toUtf8(), salt, rounds);
    if (got.size() != want.size())
        return false;
    // Every byte is compared and the differences are OR-ed together, so the time taken does not
    // depend on where the first mismatch falls.
    char diff = 0;
    for (int i = 0; i < got.size(); ++i)
        diff |= char(got[i] ^ want[i]);
    return diff == 0;
}

} // namespace pdks
