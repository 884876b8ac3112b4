#pragma once

// Connects the main window's menu entries and toolbar buttons to the windows
// of each subsystem; each subsystem's part lives in its own wire_*.cpp.

namespace pdks {

class anaform;

void wireFrameWindows(anaform &w);
void wirePersonnelWindows(anaform &w);
void wireShiftWindows(anaform &w);
void wireEngineWindows(anaform &w);
void wireTerminalWindows(anaform &w);
void wirePayrollWindows(anaform &w);
void wireReportWindows(anaform &w);
void wireToolWindows(anaform &w);

inline void wireAllWindows(anaform &w)
{
    wireFrameWindows(w);
    wirePersonnelWindows(w);
    wireShiftWindows(w);
    wireEngineWindows(w);
    wireTerminalWindows(w);
    wirePayrollWindows(w);
    wireReportWindows(w);
    wireToolWindows(w);
}

} // namespace pdks
