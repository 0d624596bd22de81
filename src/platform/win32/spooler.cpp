// The print spooler through the ANSI spooler calls.
#include "platform/win32/system.h"

#include <vector>

#include "platform/spooler.h"

namespace platform {
namespace {

HANDLE Native(PrinterHandle printer) { return win32::FromValue<HANDLE>(printer); }

std::string TextOrEmpty(const char* text) {
    return text != nullptr ? std::string(text) : std::string();
}

// The first printer that the enumeration with the default-printer flag lists; false when it
// lists none or fails.
bool EnumeratedDefaultPrinter(std::string* out) {
    DWORD needed = 0;
    DWORD count = 0;
    ::EnumPrintersA(PRINTER_ENUM_DEFAULT, nullptr, 2, nullptr, 0, &needed, &count);
    if (needed < sizeof(PRINTER_INFO_2A)) return false;
    std::vector<BYTE> buffer(needed, 0);
    if (!::EnumPrintersA(PRINTER_ENUM_DEFAULT, nullptr, 2, buffer.data(), needed, &needed,
                         &count) ||
        count == 0) {
        return false;
    }
    const auto* info = reinterpret_cast<const PRINTER_INFO_2A*>(buffer.data());
    if (info->pPrinterName == nullptr || info->pPrinterName[0] == '\0') return false;
    out->assign(info->pPrinterName);
    return true;
}

}  // namespace

PrinterHandle OpenPrinter(const char* name) {
    HANDLE printer = nullptr;
    if (!::OpenPrinterA(const_cast<char*>(name), &printer, nullptr)) return kNoPrinter;
    return win32::ToValue(printer);
}

bool ClosePrinter(PrinterHandle printer) { return ::ClosePrinter(Native(printer)) != FALSE; }

ErrorCode QueryPrinterDetails(PrinterHandle printer, PrinterDetails* out) {
    // The size query must fail for want of room; any other failure is the answer.
    DWORD needed = 0;
    if (::GetPrinterA(Native(printer), 2, nullptr, 0, &needed)) return kErrorInvalidParameter;
    ErrorCode code = win32::FailureCode(kErrorInvalidHandle);
    if (code != ERROR_INSUFFICIENT_BUFFER) return code;
    if (needed < sizeof(PRINTER_INFO_2A)) return kErrorInvalidParameter;
    std::vector<BYTE> buffer(needed, 0);
    if (!::GetPrinterA(Native(printer), 2, buffer.data(), needed, &needed)) {
        return win32::FailureCode(kErrorInvalidHandle);
    }
    const auto* info = reinterpret_cast<const PRINTER_INFO_2A*>(buffer.data());
    out->printerName = TextOrEmpty(info->pPrinterName);
    out->driverName = TextOrEmpty(info->pDriverName);
    out->portName = TextOrEmpty(info->pPortName);
    return kSuccess;
}

// The default-printer flag of the printer enumeration lists nothing under some spoolers; the
// default printer is then asked for directly.
ErrorCode DefaultPrinterName(std::string* out) {
    if (EnumeratedDefaultPrinter(out)) return kSuccess;
    DWORD needed = 0;
    if (::GetDefaultPrinterA(nullptr, &needed)) return kErrorFileNotFound;
    ErrorCode code = win32::FailureCode(kErrorFileNotFound);
    if (code != ERROR_INSUFFICIENT_BUFFER) return code;
    if (needed == 0) return kErrorFileNotFound;
    std::vector<char> name(needed, '\0');
    if (!::GetDefaultPrinterA(name.data(), &needed)) return win32::FailureCode(kErrorFileNotFound);
    out->assign(name.data());
    return kSuccess;
}

int DocumentProperties(void* owner, PrinterHandle printer, const char* deviceName, void* out,
                       const void* in, std::uint32_t mode) {
    return ::DocumentPropertiesA(static_cast<HWND>(owner), Native(printer),
                                 const_cast<char*>(deviceName), static_cast<PDEVMODEA>(out),
                                 static_cast<PDEVMODEA>(const_cast<void*>(in)), mode);
}

}  // namespace platform
