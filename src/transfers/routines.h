#pragma once

namespace pdks {

// Registers the transfer routines with the routine registry (once).
void registerTransferRoutines();

} // namespace pdks
