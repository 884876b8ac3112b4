#pragma once

// The bell schedule of a "Promag TR-510" terminal: 32 times of day and the
// ringing time, kept in the terminal's memory cells and read and written
// through the command dialogue (always terminal 0).

#include "common/refusal.h"
#include "terminals/tr510link.h"

#include <QStringList>

namespace pdks {

struct BellSchedule
{
    static constexpr int SLOTS = 32;
    static constexpr int MAX_DURATION = 255;
    // "HH:MM", or EMPTY_TIME for a slot that does not ring.
    QStringList times = QStringList(SLOTS, EMPTY_TIME);
    int duration = 0; // seconds
    inline static const QString EMPTY_TIME = QStringLiteral("  :  ");
};

namespace Bell {

// Cell 01 holds the duration; slot n (1-32) its time in n + 1 and its flag in n + 33.
QString cell(int address); // two hexadecimal digits, capitals
inline int timeCell(int slot)
{
    return slot + 1;
}
inline int flagCell(int slot)
{
    return slot + 33;
}

UserMessage durationTooLong();
// Refuses, before anything is sent, a duration above 255 and a time that is
// neither empty nor a time of day.
std::optional<Refusal<>> check(const BellSchedule &s);

// Reads the whole schedule into `s`; slots that do not answer keep what they
// held. The progress callback gets the slot number (0 at the end).
void BILGILERIAL(const DialogueHooks &hooks, BellSchedule *s,
                 const std::function<void(int)> &progress = {});
// Writes the whole schedule. False when the check refused it (message told,
// nothing sent).
bool BILGILERIGONDER(const DialogueHooks &hooks, const BellSchedule &s,
                     const std::function<void(int)> &progress = {});

// One slot, as the routines above use them.
void ZAMANAL(Tr510Link &link, const QString &ADRES, QString *box, const QString &AKTIF);
void ZAMANGONDER(Tr510Link &link, const QString &ADRES, const QString &box,
                 const QString &AKTIFADRES, QString AKTIF);

} // namespace Bell
} // namespace pdks
