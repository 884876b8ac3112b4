#include "frame/startup_calls.h"

namespace pdks {

void callVARDIYALARIOKU() {}

void callACILISTAPUANTAJHESAPLA(const Progress &p)
{
    (void)p;
}

void callVERITABANIBAKIMIYAP() {}

} // namespace pdks
