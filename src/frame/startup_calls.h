#pragma once

// The start-up road's calls into the other subsystems.

#include "common/progress.h"
#include "frame/messagesink.h"

namespace pdks {

// Fills the shift cache (the main window's load); a failure leaves it empty.
void callVARDIYALARIOKU();
// Brings the stored results up to yesterday (after the splash).
void callACILISTAPUANTAJHESAPLA(const Progress &p, const MessageSink &tell = {});
// The scheduled database upkeep (first step of the start-up road).
void callVERITABANIBAKIMIYAP(const MessageSink &tell = {});

} // namespace pdks
