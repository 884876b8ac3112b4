/*
 * Builds the record use that ties a key to a PERSONELT field.
 */
#include "personnel/records.h"

namespace pdks {

RecordUse personnelUse(const QString &field)
{
    return {QStringLiteral("PERSONELT"), field,
            QStringLiteral("Silmeye çalıştığınız kayıt personel dosyasında kullanılıyor.")};
}

} // namespace pdks
