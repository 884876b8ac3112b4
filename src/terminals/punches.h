#pragma once

// The punch table HAREKETT and the one rule, HAREKETEKLE, by which every
// route (terminal files, vendor databases, serial downloads, batch tools)
// adds a punch: skipped when a live row has the same card at the same moment
// to the minute, else appended with the next key. The rule works inside the
// caller's transaction; a route that wants all or nothing rolls it back.

#include "platform/database.h"
#include "platform/rawstatement.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <exception>
#include <memory>

namespace pdks {

// A card number is a whole number of at most 15 digits: a double holds every
// such number exactly, so the stored card equals the one read.
inline constexpr double MAX_CARD = 999999999999999.0;

// One punch as a route hands it over: the moment's seconds are not kept.
struct Punch
{
    double card = 0;
    QDate day;
    int hour = 0;
    int minute = 0;
    bool operator==(const Punch &) const = default;
};

// A source record that cannot be a punch. The number is the one the routes'
// error messages show (a type mismatch, as the old runtime numbered it).
class PunchError : public std::exception
{
public:
    explicit PunchError(const QString &description)
        : m_description(description)
        , m_what(description.toUtf8())
    {
    }
    int number() const { return 13; }
    QString description() const { return m_description; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_description;
    QByteArray m_what;
};

// A card field read by the leading-number rule: blanks skipped, digits taken
// up to the first character that cannot continue a number; no digits give 0.
double readCard(const QString &text);
// A year as a source writes it: two digits (or fewer) mean 2000 plus the year.
int sourceYear(int year);
// A punch from the text fields of a source record. The card follows the
// leading-number rule; date and time fields must be whole numbers (blanks
// around them allowed) forming a real date and time. Throws PunchError.
Punch punchFromFields(const QString &card, const QString &year, const QString &month,
                      const QString &day, const QString &hour, const QString &minute);
// Throws PunchError unless the punch can be stored: a real day, an hour of
// 0-23, a minute of 0-59, a card from 0 to MAX_CARD without a fraction.
void checkPunch(const Punch &p);

// HAREKETEKLE for one run: the statements are prepared once and the next key
// read once, so build it after the run's transaction has begun and let it go
// before the database closes.
class PunchInserter
{
public:
    explicit PunchInserter(Database &pdks);
    ~PunchInserter();
    PunchInserter(const PunchInserter &) = delete;
    PunchInserter &operator=(const PunchInserter &) = delete;

    // True when the punch was added, false when a live row already had it.
    // Throws PunchError for a punch that cannot be stored, DbError on the database.
    bool HAREKETEKLE(const Punch &p) { return HAREKETEKLE(p, p.day); }
    // The same with the row's TARIH given: the working day a punch closes,
    // which may differ from the day of its moment.
    bool HAREKETEKLE(const Punch &p, const QDate &tarih);
    bool HAREKETEKLE(double card, const QDate &day, int hour, int minute)
    {
        return HAREKETEKLE(Punch{card, day, hour, minute});
    }
    // The moment's seconds are dropped.
    bool HAREKETEKLE(double card, const QDateTime &moment)
    {
        return HAREKETEKLE(
            Punch{card, moment.date(), moment.time().hour(), moment.time().minute()});
    }

    qint64 added() const { return m_added; }
    qint64 skipped() const { return m_skipped; }

private:
    RawStatement m_find;
    RawStatement m_insert;
    qint64 m_nextKey = 1;
    qint64 m_added = 0;
    qint64 m_skipped = 0;
};

// The rule for a single punch (a typed or tool-made one): prepares, adds, done.
bool HAREKETEKLE(Database &pdks, double card, const QDateTime &moment);

} // namespace pdks
