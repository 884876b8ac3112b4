#include "common/schema.h"
#include "common/tables.h"

namespace pdks {

void addEngineTables(Schema &s)
{
    Q_UNUSED(s);
}

} // namespace pdks
