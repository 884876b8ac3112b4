#pragma once

// The start-up road's calls into later subsystems, under their final names.
// Each does nothing until its routine is wired in.

#include "common/progress.h"

namespace pdks {

// Fills the shift cache (the main window's load).
void callVARDIYALARIOKU();
// Brings the stored results up to yesterday (after the splash).
void callACILISTAPUANTAJHESAPLA(const Progress &p);
// The scheduled database upkeep (first step of the start-up road).
void callVERITABANIBAKIMIYAP();

} // namespace pdks
