// The spooler of the simulated machine: printers a test added, each with the spooler's registry
// key and the test's own document-properties handler.
#include "platform/spooler.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/simulated/machine.h"

namespace platform {
namespace {

using namespace sim::detail;

struct Printer {
    PrinterDetails details;
    sim::DocumentPropertiesHandler handler;
};

struct OpenPrinterRecord {
    std::shared_ptr<Printer> printer;
};

struct SpoolerState {
    std::map<std::string, std::shared_ptr<Printer>> printers;  // by folded name
    std::string defaultPrinter;
    std::map<PrinterHandle, OpenPrinterRecord> open;
};

SpoolerState& Spooler() {
    static SpoolerState state;
    return state;
}

const OpenPrinterRecord* FindOpen(PrinterHandle printer) {
    auto it = Spooler().open.find(printer);
    return it == Spooler().open.end() ? nullptr : &it->second;
}

// The spooler keeps a printer's settings under its name, with '\' (of a shared printer's name)
// turned into ','; the trail byte of a double-byte character stays. Called with the machine
// locked.
std::string PrinterKeyPath(std::string_view name) {
    std::string key(name);
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (IsDoubleByteLeadLocked(static_cast<std::uint8_t>(key[i])) && i + 1 < key.size()) {
            ++i;
        } else if (key[i] == '\\') {
            key[i] = ',';
        }
    }
    return "SYSTEM\\CurrentControlSet\\Control\\Print\\Printers\\" + key;
}

}  // namespace

PrinterHandle OpenPrinter(const char* name) {
    auto lock = Lock();
    if (auto failure = TakeFailure(sim::Service::kSpooler)) {
        SetLastError(*failure);
        return kNoPrinter;
    }
    auto it = name != nullptr ? Spooler().printers.find(Fold(name)) : Spooler().printers.end();
    if (it == Spooler().printers.end()) {
        SetLastError(kErrorInvalidPrinterName);
        return kNoPrinter;
    }
    PrinterHandle handle = NewHandleValue();
    Spooler().open[handle] = OpenPrinterRecord{it->second};
    return handle;
}

bool ClosePrinter(PrinterHandle printer) {
    auto lock = Lock();
    if (Spooler().open.erase(printer) == 0) {
        SetLastError(kErrorInvalidHandle);
        return false;
    }
    return true;
}

ErrorCode QueryPrinterDetails(PrinterHandle printer, PrinterDetails* out) {
    auto lock = Lock();
    if (auto failure = TakeFailure(sim::Service::kSpooler)) return *failure;
    const OpenPrinterRecord* open = FindOpen(printer);
    if (open == nullptr) return kErrorInvalidHandle;
    if (out == nullptr) return kErrorInvalidParameter;
    *out = open->printer->details;
    return kSuccess;
}

ErrorCode DefaultPrinterName(std::string* out) {
    auto lock = Lock();
    if (auto failure = TakeFailure(sim::Service::kSpooler)) return *failure;
    if (out == nullptr) return kErrorInvalidParameter;
    auto it = Spooler().printers.find(Fold(Spooler().defaultPrinter));
    if (Spooler().defaultPrinter.empty() || it == Spooler().printers.end()) {
        return kErrorFileNotFound;
    }
    *out = it->second->details.printerName;
    return kSuccess;
}

int DocumentProperties(void* /*owner*/, PrinterHandle printer, const char* /*deviceName*/,
                       void* out, const void* in, std::uint32_t mode) {
    sim::DocumentPropertiesHandler handler;
    {
        auto lock = Lock();
        if (auto failure = TakeFailure(sim::Service::kSpooler)) {
            SetLastError(*failure);
            return -1;
        }
        const OpenPrinterRecord* open = FindOpen(printer);
        if (open == nullptr) {
            SetLastError(kErrorInvalidHandle);
            return -1;
        }
        handler = open->printer->handler;
    }
    if (!handler) {
        SetLastError(kErrorInvalidParameter);
        return -1;
    }
    // Outside the lock: the handler may call the platform itself.
    return handler(mode, out, in);
}

}  // namespace platform

namespace platform::sim::detail {

void ResetSpooler() { Spooler() = SpoolerState{}; }

void DescribeOpenPrinters(std::vector<std::string>& out) {
    for (const auto& [handle, open] : Spooler().open) {
        out.push_back("printer " + open.printer->details.printerName);
    }
}

}  // namespace platform::sim::detail

namespace platform::sim {

using namespace detail;

void AddPrinter(std::string_view name, std::string_view driverName, std::string_view portName,
                DocumentPropertiesHandler handler) {
    auto lock = Lock();
    auto printer = std::make_shared<Printer>();
    printer->details =
        PrinterDetails{std::string(name), std::string(driverName), std::string(portName)};
    printer->handler = std::move(handler);
    Spooler().printers[Fold(name)] = std::move(printer);
    if (Spooler().defaultPrinter.empty()) Spooler().defaultPrinter = std::string(name);
    CreateRegistryKeyLocked(RegRoot::kLocalMachine, PrinterKeyPath(name) + "\\PrinterDriverData");
}

bool RemovePrinter(std::string_view name) {
    auto lock = Lock();
    if (Spooler().printers.erase(Fold(name)) == 0) return false;
    if (EqualFold(Spooler().defaultPrinter, name)) Spooler().defaultPrinter.clear();
    return true;
}

void SetDefaultPrinter(std::string_view name) {
    auto lock = Lock();
    Spooler().defaultPrinter = std::string(name);
}

bool SetDocumentPropertiesHandler(std::string_view name, DocumentPropertiesHandler handler) {
    auto lock = Lock();
    auto it = Spooler().printers.find(Fold(name));
    if (it == Spooler().printers.end()) return false;
    it->second->handler = std::move(handler);  // open handles use it too
    return true;
}

}  // namespace platform::sim
