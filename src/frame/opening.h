#pragma once

// The opening computation: when the opening option asks for it, every live
// person's stored days are brought up to yesterday as soon as the main window
// is shown.

#include "common/progress.h"
#include "frame/messagesink.h"

#include <QDate>

namespace pdks {

inline const QString ACILIS_HESAP_METNI =
    QStringLiteral("Lüften bekleyiniz. Puantaj bilgileri hesaplanıyor...");

// Runs when ACILISTAOTOMATIKHESAPLA is 1: for each live person whose
// SONISLEMTARIHI lies before yesterday, stores the days from the day after it
// to yesterday (a person never stored gets yesterday). One progress step per
// person under the fixed text; at the end the bar goes back to 0 and the text
// is emptied (a begin with maximum 0 and no text). A failing person is
// reported once through `tell` and the others go on. `today` stands for the
// day of the start.
void ACILISTAPUANTAJHESAPLA(const Progress &progress, const MessageSink &tell = {},
                            const QDate &today = QDate::currentDate());

} // namespace pdks
