/*
 * The cancel request is the shared ISLEMIPTAL flag, which these calls set, clear and read.
 */
#include "common/progress.h"

#include "common/globals.h"

namespace pdks {

void Progress::cancel()
{
    globals().ISLEMIPTAL = true;
}

void Progress::clearCancel()
{
    globals().ISLEMIPTAL = false;
}

bool Progress::cancelRequested()
{
    return globals().ISLEMIPTAL;
}

} // namespace pdks
