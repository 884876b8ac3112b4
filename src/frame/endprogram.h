#pragma once

#include <functional>

namespace pdks {

// Ends the program: the event loop stops as soon as it runs. Every road that
// ends the program goes through here, so a test can put its own hook in place.
void endProgram();
// Replaces what endProgram does; an empty hook restores the default.
void setEndProgramHook(std::function<void()> hook);

} // namespace pdks
