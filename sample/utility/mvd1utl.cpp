// The sample maintenance-utility library. It talks to no printer: every operation succeeds
// (0) for a named printer and fails (1) without one. Standard calling convention, one argument.
#include <cstdint>

namespace {

std::uint16_t Run(const char* printer) { return printer != nullptr && printer[0] != '\0' ? 0 : 1; }

}  // namespace

extern "C" {

std::uint16_t __stdcall UtPrintNozzleTestPattern(const char* printer) { return Run(printer); }
std::uint16_t __stdcall UtCleanHead(const char* printer) { return Run(printer); }
std::uint16_t __stdcall UtAlignGap(const char* printer) { return Run(printer); }
std::uint16_t __stdcall UtAbsInkRep(const char* printer) { return Run(printer); }
std::uint16_t __stdcall UtAlignCutter(const char* printer) { return Run(printer); }
std::uint16_t __stdcall UtCleanCutter(const char* printer) { return Run(printer); }
std::uint16_t __stdcall UtAutoCleanHead(const char* printer) { return Run(printer); }
std::uint16_t __stdcall UtGetBRSResponse(const char* printer) { return Run(printer); }
std::uint16_t __stdcall UtCleanRoller(const char* printer) { return Run(printer); }

}  // extern "C"
