#include "common/schema.h"
#include "common/tables.h"

namespace pdks {

void addTerminalTables(Schema &s)
{
    Q_UNUSED(s);
}

} // namespace pdks
