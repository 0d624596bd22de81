// The printer an attach opens: the default printer's name, and the open with its retries.
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/text/safe_string.h"
#include "instance/object/pic.h"
#include "platform/clock.h"

namespace {

// A spooler that has just been started may refuse a printer for a moment; the attach waits for
// it this often and this long.
constexpr int kOpenAttempts = 3;
constexpr std::uint32_t kOpenRetryMilliseconds = 200;

}  // namespace

int pic::FindDefaultPrinter(char* buffer, unsigned* length) {
    return GuardPicOperation([&] {
        std::string name;
        if (platform::DefaultPrinterName(&name) != platform::kSuccess || name.empty()) {
            throw CPicException(PIC_E_SYSTEM);
        }
        const std::size_t needed = name.size() + 1;
        const bool fits = name.size() < *length;
        *length = static_cast<unsigned>(needed);
        if (!fits) return PIC_E_BUFFER_TOO_SMALL;
        SafeCopy(buffer, needed, name.c_str());
        return PIC_OK;
    });
}

int pic::OpenPrinterWithRetry(const std::string& name, platform::UniquePrinter* out) {
    return GuardPicOperation([&] {
        out->Reset();
        for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
            const platform::PrinterHandle printer = platform::OpenPrinter(name.c_str());
            if (printer != platform::kNoPrinter) {
                out->Reset(printer);
                return PIC_OK;
            }
            platform::Sleep(kOpenRetryMilliseconds);
        }
        throw CPicException(PIC_E_SYSTEM);
    });
}
