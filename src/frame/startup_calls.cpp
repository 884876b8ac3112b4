#include "frame/startup_calls.h"

#include "frame/opening.h"
#include "frame/upkeep.h"
#include "platform/database.h"
#include "shifts/shiftcache.h"

namespace pdks {

void callVARDIYALARIOKU()
{
    try {
        TANIMLAR::VARDIYALARIOKU();
    } catch (const DbError &) {
        // An unreadable shift table leaves the cache empty; the windows that
        // need shifts report the database error themselves.
    }
}

void callACILISTAPUANTAJHESAPLA(const Progress &p, const MessageSink &tell)
{
    ACILISTAPUANTAJHESAPLA(p, tell);
}

void callVERITABANIBAKIMIYAP(const MessageSink &tell)
{
    VERITABANIBAKIMIYAP(tell);
}

} // namespace pdks
