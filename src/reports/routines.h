#pragma once

namespace pdks {

// Registers the routines of the attendance reports with the routine registry.
void registerAttendanceRoutines();

} // namespace pdks
