#pragma once

#include <QStringList>

namespace pdks {

// Registers the transfer routines with the routine registry (once).
void registerTransferRoutines();

// The names of the files the transfers write, their settings files included,
// as regular expressions; they lie in the data folder and the Link folder.
QStringList transferWrittenNames();

} // namespace pdks
