#include "terminals/punches.h"

#include "common/tables.h"
#include "common/timefmt.h"

#include <cmath>

namespace pdks {

namespace {

// A date or time field: blanks around it allowed, otherwise only digits.
bool wholeField(const QString &text, int *out)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 9)
        return false;
    int v = 0;
    for (QChar c : t) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        v = v * 10 + (c.unicode() - '0');
    }
    *out = v;
    return true;
}

void putDigits(char *p, int value, int width)
{
    for (int i = width - 1; i >= 0; --i) {
        p[i] = char('0' + value % 10);
        value /= 10;
    }
}

// "yyyy-MM-dd HH:mm:00", the moment as the table stores it.
void writeMoment(char *p, const QDate &day, int hour, int minute)
{
    int y = 0, m = 0, d = 0;
    day.getDate(&y, &m, &d);
    putDigits(p, y, 4);
    p[4] = '-';
    putDigits(p + 5, m, 2);
    p[7] = '-';
    putDigits(p + 8, d, 2);
    p[10] = ' ';
    putDigits(p + 11, hour, 2);
    p[13] = ':';
    putDigits(p + 14, minute, 2);
    p[16] = ':';
    p[17] = '0';
    p[18] = '0';
}

const QString FIND_SQL =
    QStringLiteral("SELECT 1 FROM HAREKETT WHERE KART = ?1 AND SAAT >= ?2 AND SAAT < ?3 AND ") +
    LIVE + QStringLiteral(" LIMIT 1");
const QString INSERT_SQL =
    QStringLiteral("INSERT INTO HAREKETT (DOSYANO, TARIH, SAAT, KART) VALUES (?1, ?2, ?3, ?4)");

} // namespace

double readCard(const QString &text)
{
    return readNumber(text);
}

int sourceYear(int year)
{
    return year < 100 ? 2000 + year : year;
}

Punch punchFromFields(const QString &card, const QString &year, const QString &month,
                      const QString &day, const QString &hour, const QString &minute)
{
    int y = 0, mo = 0, d = 0, h = 0, mi = 0;
    const QString dateText = QStringLiteral("%1.%2.%3").arg(day, month, year);
    if (!wholeField(year, &y) || !wholeField(month, &mo) || !wholeField(day, &d))
        throw PunchError(QStringLiteral("Geçersiz tarih: ") + dateText);
    const QDate date(sourceYear(y), mo, d);
    if (!date.isValid() || date.year() > 9999)
        throw PunchError(QStringLiteral("Geçersiz tarih: ") + dateText);
    if (!wholeField(hour, &h) || !wholeField(minute, &mi) || h > 23 || mi > 59)
        throw PunchError(QStringLiteral("Geçersiz saat: %1:%2").arg(hour, minute));
    Punch p{readCard(card), date, h, mi};
    checkPunch(p);
    return p;
}

void checkPunch(const Punch &p)
{
    if (!std::isfinite(p.card) || p.card < 0 || p.card > MAX_CARD || p.card != std::floor(p.card))
        throw PunchError(QStringLiteral("Geçersiz kart numarası: ") +
                         QString::number(p.card, 'g', 17));
    if (!p.day.isValid() || p.day.year() < 1 || p.day.year() > 9999)
        throw PunchError(QStringLiteral("Geçersiz tarih."));
    if (p.hour < 0 || p.hour > 23 || p.minute < 0 || p.minute > 59)
        throw PunchError(QStringLiteral("Geçersiz saat: %1:%2").arg(p.hour).arg(p.minute));
}

PunchInserter::PunchInserter(Database &pdks)
    : m_find(pdks, FIND_SQL)
    , m_insert(pdks, INSERT_SQL)
{
    // A run inserts into the card-and-moment index at as many places as there
    // are cards; a page cache that holds those pages keeps them off the disk
    // (64 MB at most, taken only as the run needs it).
    if (pdks.scalar(QStringLiteral("PRAGMA cache_size")).toLongLong() > -65536)
        pdks.exec(QStringLiteral("PRAGMA cache_size=-65536"));
    // Highest key plus one, read once: the run is the only writer meanwhile.
    m_nextKey =
        pdks.scalar(QStringLiteral("SELECT COALESCE(MAX(DOSYANO),0)+1 FROM HAREKETT")).toLongLong();
}

PunchInserter::~PunchInserter() = default;

bool PunchInserter::HAREKETEKLE(const Punch &p, const QDate &tarih)
{
    checkPunch(p);
    checkPunch({p.card, tarih, 0, 0});
    // The moment, and the span of texts that fall in its minute whatever
    // seconds (or none) a row written by another route carries.
    char moment[19];
    writeMoment(moment, p.day, p.hour, p.minute);
    char upper[17];
    std::copy(moment, moment + 16, upper);
    upper[16] = ';'; // the character after ':'

    m_find.bind(1, p.card);
    m_find.bindAscii(2, moment, 16);
    m_find.bindAscii(3, upper, 17);
    const bool found = m_find.step();
    m_find.reset();
    if (found) {
        ++m_skipped;
        return false;
    }

    char day[19];
    writeMoment(day, tarih, 0, 0);
    m_insert.bind(1, m_nextKey);
    m_insert.bindAscii(2, day, 10);
    m_insert.bindAscii(3, moment, 19);
    m_insert.bind(4, p.card);
    m_insert.step();
    m_insert.reset();
    ++m_nextKey;
    ++m_added;
    return true;
}

bool HAREKETEKLE(Database &pdks, double card, const QDateTime &moment)
{
    PunchInserter inserter(pdks);
    return inserter.HAREKETEKLE(card, moment);
}

} // namespace pdks
