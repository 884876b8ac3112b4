#pragma once

// TextBlock: a fixed-width text of lines, each ended by the block's line end
// (CR LF for the timesheets, CR alone for the payslips and vouchers), built
// from cells of fixed width. The whole block goes into one memo field (SATIR)
// that the viewer prints in a fixed-pitch font, so every cell must keep its
// width to the character.

#include "engine/moment.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace pdks {

class TextBlock
{
public:
    enum LineEnd { CrLf, Cr };

    explicit TextBlock(LineEnd end = CrLf);

    // A line: the text and the line end.
    TextBlock &line(const QString &text);
    // Text without a line end (a block that ends in an open line).
    TextBlock &append(const QString &text);
    // Cells joined by " | " as one line.
    TextBlock &row(const QStringList &cells) { return line(cells.join(SEP)); }

    const QString &text() const { return m_text; }
    bool isEmpty() const { return m_text.isEmpty(); }
    void clear() { m_text.clear(); }
    // The block, leaving this one empty.
    QString take();
    QString lineEnd() const;

    // --- Cells.
    // The value followed by `pad` blanks and cut to `width` characters (a
    // short value gives a cell of its length plus the blanks).
    static QString padCut(const QString &value, int pad, int width);
    // The value filled with blanks or cut to exactly `width` characters.
    static QString field(const QString &value, int width);
    // A duration in seconds as "HH:MM" (seconds dropped).
    static QString time(qint64 seconds);
    // The same, or the blank cell when it reads "00:00".
    static QString time0(qint64 seconds);
    // A punch as its time of day "HH:MM"; a punch at midnight is "00:00".
    static QString punch(Moment m);
    // The day as "DD.MM.YYYY DDD" (Turkish day name), 14 characters.
    static QString date(const QDate &day);
    // A day count's text with at least two digits ("3" gives "03").
    static QString count(const QString &dayCount);
    // A whole number with its sign place: a blank before a non-negative one
    // (" 12"), the minus before a negative one ("-3").
    static QString number(qint64 n);

    static inline const QString SEP = QStringLiteral(" | ");
    static inline const QString BLANK_CELL = QStringLiteral("     ");
    static inline const QString BLANK_DATE = QString(14, QLatin1Char(' '));
    // In place of entry + SEP + exit on a day without punches.
    static inline const QString EMPTY_PAIR = QStringLiteral("      |      ");
    static inline const QString ABSENT_PAIR = QStringLiteral("Devamsız     ");

private:
    LineEnd m_end;
    QString m_text;
};

} // namespace pdks
