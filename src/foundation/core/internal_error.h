// What a failed internal check does, and the debugger trace.
#pragma once

// The hook of every failed internal check (a bounded string operation that failed, a formatted
// print that would overrun, a required pointer that is null). Breaks into the debugger when the
// debug switch is on; otherwise does nothing.
void ReportInternalError();

// Breaks into the debugger when bit 0 of the DWORD "MVDRV_DEBUG" under
// HKLM\SOFTWARE\MIRVO\PRINTER is set. The value is read on the first call only; later changes
// take effect in the next process.
void DebugBreakIfEnabled();

// Writes "(year/month/day hour:minute) ", the text and a line end to the debugger output.
void TraceLine(const char* text);
