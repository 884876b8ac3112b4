#pragma once

// How the viewer prints each field of a staging table: the heading a clerk
// reads, the room the column takes at least and the kind of value, which
// gives the alignment and the number format. One table for every report,
// payroll report and transfer the viewer shows, beside the title table.

#include "platform/database.h"

#include <QString>
#include <QVariant>

namespace pdks {

struct ColumnStyle
{
    enum Kind {
        Text,   // names, numbers that name something (card, registration), dates
        Time,   // "HH:MM" and hour figures: right-aligned, printed as stored
        Count,  // days, persons, hours as numbers: right-aligned, no needless decimals
        Amount, // money: right-aligned, two decimals and grouping ("4.500,00")
    };
    QString heading;
    int width = 0; // the least room, in characters
    Kind kind = Text;

    bool rightAligned() const { return kind != Text; }
};

// The style of a field of a table (names compared without regard to case). A
// field the table does not list reads as its own name, a text; a currency
// field is an amount whatever the table says.
ColumnStyle columnStyle(const QString &table, const QString &field, FieldType type);

// A stored value as its column prints it: an amount with two decimals and
// grouping (a text holding a number, "4500" or "750,5", as well), a count
// without decimals when whole, a date as "DD.MM.YYYY", anything else as
// stored. An empty value prints empty.
QString columnText(const QVariant &value, FieldType type, ColumnStyle::Kind kind);

} // namespace pdks
