// The print spooler: printers by name, their details, the default printer, and the driver's
// document-properties dialog.
#pragma once

#include <cstdint>
#include <string>

#include "platform/errors.h"
#include "platform/owned.h"

namespace platform {

using PrinterHandle = std::uintptr_t;
inline constexpr PrinterHandle kNoPrinter = 0;

// Opens a printer by name with the default access. kNoPrinter on failure, LastError set.
PrinterHandle OpenPrinter(const char* name);
bool ClosePrinter(PrinterHandle printer);

struct PrinterDetails {
    std::string printerName;
    std::string driverName;  // the driver's model name
    std::string portName;
};
// What the spooler reports of an open printer. kSuccess, or the system's code.
ErrorCode QueryPrinterDetails(PrinterHandle printer, PrinterDetails* out);

// The name of the default printer: the first that the enumeration of the default printer
// lists, or where that lists none, the one the system names. kSuccess, kErrorFileNotFound when
// there is none, or the system's code.
ErrorCode DefaultPrinterName(std::string* out);

namespace docprops {
inline constexpr std::uint32_t kSizeQuery = 0;  // answer the size of the driver's DEVMODE
inline constexpr std::uint32_t kOutBuffer = 2;  // write the result to out
inline constexpr std::uint32_t kInPrompt = 4;   // show the driver's dialog
inline constexpr std::uint32_t kInBuffer = 8;   // start from in
// The driver's property sheet over a DEVMODE, its choice written back.
inline constexpr std::uint32_t kPropertySheet = kInBuffer | kInPrompt | kOutBuffer;
}  // namespace docprops

inline constexpr int kDialogOk = 1;
inline constexpr int kDialogCancel = 2;

// The driver's document properties of an open printer. With mode 0 the answer is the size of
// the driver's DEVMODE in bytes; otherwise kDialogOk or kDialogCancel after a prompt, a
// positive value when done without one, and a negative value on failure. owner is a window
// handle, or null.
int DocumentProperties(void* owner, PrinterHandle printer, const char* deviceName, void* out,
                       const void* in, std::uint32_t mode);

struct PrinterTraits {
    using Type = PrinterHandle;
    static constexpr Type Invalid() { return kNoPrinter; }
    static void Close(Type printer) { ClosePrinter(printer); }
};
using UniquePrinter = Owned<PrinterTraits>;

}  // namespace platform
