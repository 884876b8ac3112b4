#pragma once

namespace pdks {

// Prepares the data folder and opens the first window of the program.
// Returns false when the program cannot start (the user has been told why).
bool startProgram();

} // namespace pdks
