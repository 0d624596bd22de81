// The sample printer driver, one file for the spooler's driver and configuration DLL. It
// renders nothing: it exists so that the spooler accepts a queue per model and stores the
// model's default DEVMODE for it. It has no dialog.
//
// The spooler speaks to a configuration DLL in UTF-16, so the DEVMODE built here is the wide
// form: the 212-byte public part (the wide DEVMODE without the panning fields) and 764 private
// bytes. The spooler's conversion to the ANSI form keeps the private bytes as they are, which
// gives the 912-byte block with the 148-byte public part that the library reads.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <winspool.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr WORD kPublicSize = offsetof(DEVMODEW, dmPanningWidth);
constexpr WORD kPrivateSize = 764;
constexpr DWORD kTotalSize = kPublicSize + kPrivateSize;
static_assert(kPublicSize == 212);
static_assert(offsetof(DEVMODEA, dmPanningWidth) == 148, "the ANSI form of the same fields");

constexpr std::uint16_t kMarker = 0x1000;
constexpr std::uint16_t kEnglishUs = 1033;

#pragma pack(push, 1)
// The private bytes that this driver fills; the rest stays zero.
struct PrivateHeader {
    std::uint16_t startMarker;
    std::uint16_t resourceLanguage;
    char modelName[32];  // ANSI text, NUL-terminated
};
#pragma pack(pop)
static_assert(sizeof(PrivateHeader) == 36);
constexpr std::size_t kEndMarkerOffset = kPrivateSize - sizeof(std::uint16_t);

// What the spooler passes as the argument when it asks without a dialog.
struct DocumentPropertyHeader {
    WORD cbSize;
    WORD reserved;
    HANDLE printer;
    LPWSTR printerName;
    DEVMODEW* in;
    DEVMODEW* out;
    DWORD outSize;  // set to the size of the DEVMODE by the size query
    DWORD mode;
};

constexpr DWORD kFields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES | DM_DEFAULTSOURCE |
                          DM_PRINTQUALITY | DM_COLOR | DM_DUPLEX;

class PrinterHandle {
  public:
    PrinterHandle() = default;
    PrinterHandle(const PrinterHandle&) = delete;
    PrinterHandle& operator=(const PrinterHandle&) = delete;
    ~PrinterHandle() {
        if (handle_ != nullptr) ::ClosePrinter(handle_);
    }
    HANDLE Open(LPWSTR name) {
        if (name != nullptr && !::OpenPrinterW(name, &handle_, nullptr)) handle_ = nullptr;
        return handle_;
    }

  private:
    HANDLE handle_ = nullptr;
};

// The printer's driver name is the model name, cut to 31 characters. False when the spooler
// cannot say.
bool ModelName(HANDLE given, LPWSTR printerName, char (&model)[32]) {
    PrinterHandle opened;
    HANDLE printer = given != nullptr ? given : opened.Open(printerName);
    if (printer == nullptr) return false;
    DWORD needed = 0;
    ::GetPrinterDriverW(printer, nullptr, 1, nullptr, 0, &needed);
    if (needed < sizeof(DRIVER_INFO_1W)) return false;
    std::vector<BYTE> buffer(needed);
    if (!::GetPrinterDriverW(printer, nullptr, 1, buffer.data(), needed, &needed)) return false;
    const auto* info = reinterpret_cast<const DRIVER_INFO_1W*>(buffer.data());
    if (info->pName == nullptr) return false;
    int length = ::WideCharToMultiByte(CP_ACP, 0, info->pName, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 0) return false;
    std::vector<char> text(static_cast<std::size_t>(length));
    ::WideCharToMultiByte(CP_ACP, 0, info->pName, -1, text.data(), length, nullptr, nullptr);
    std::memset(model, 0, sizeof(model));
    std::memcpy(model, text.data(), std::min(text.size() - 1, sizeof(model) - 1));
    return true;
}

PrivateHeader* Header(DEVMODEW* devMode) {
    return reinterpret_cast<PrivateHeader*>(reinterpret_cast<BYTE*>(devMode) + kPublicSize);
}

void BuildDefault(DEVMODEW* devMode, LPCWSTR printerName, const char (&model)[32]) {
    std::memset(devMode, 0, kTotalSize);
    if (printerName != nullptr) ::lstrcpynW(devMode->dmDeviceName, printerName, CCHDEVICENAME);
    devMode->dmSpecVersion = 0x0401;
    devMode->dmSize = kPublicSize;
    devMode->dmDriverExtra = kPrivateSize;
    devMode->dmFields = kFields;
    devMode->dmOrientation = DMORIENT_PORTRAIT;
    devMode->dmPaperSize = DMPAPER_A4;
    devMode->dmScale = 100;
    devMode->dmCopies = 1;
    devMode->dmDefaultSource = DMBIN_AUTO;
    devMode->dmPrintQuality = 360;
    devMode->dmYResolution = 360;
    devMode->dmColor = DMCOLOR_COLOR;
    devMode->dmDuplex = DMDUP_SIMPLEX;
    PrivateHeader* header = Header(devMode);
    header->startMarker = kMarker;
    header->resourceLanguage = kEnglishUs;
    std::memcpy(header->modelName, model, sizeof(model));
    std::uint16_t end = kMarker;
    std::memcpy(reinterpret_cast<BYTE*>(header) + kEndMarkerOffset, &end, sizeof(end));
}

// Takes over from the caller's DEVMODE the public fields it sets among ours, and its private
// bytes when it is this driver's block of the same model.
void Merge(DEVMODEW* devMode, const DEVMODEW* in) {
    if (in->dmSize < kPublicSize) return;
    const DWORD fields = in->dmFields;
    if (fields & DM_ORIENTATION) devMode->dmOrientation = in->dmOrientation;
    if (fields & DM_PAPERSIZE) devMode->dmPaperSize = in->dmPaperSize;
    if (fields & DM_COPIES) devMode->dmCopies = in->dmCopies;
    if (fields & DM_DEFAULTSOURCE) devMode->dmDefaultSource = in->dmDefaultSource;
    if (fields & DM_PRINTQUALITY) devMode->dmPrintQuality = in->dmPrintQuality;
    if (fields & DM_COLOR) devMode->dmColor = in->dmColor;
    if (fields & DM_DUPLEX) devMode->dmDuplex = in->dmDuplex;
    if (in->dmSize != kPublicSize || in->dmDriverExtra != kPrivateSize) return;
    const auto* inHeader =
        reinterpret_cast<const PrivateHeader*>(reinterpret_cast<const BYTE*>(in) + kPublicSize);
    PrivateHeader* header = Header(devMode);
    if (inHeader->startMarker != kMarker ||
        std::memcmp(inHeader->modelName, header->modelName, sizeof(header->modelName)) != 0) {
        return;
    }
    std::memcpy(header, inHeader, kPrivateSize);
}

}  // namespace

// Without a property sheet (info null): with mode 0 or no output the size of the DEVMODE,
// else the DEVMODE in the output and 1. -1 on failure, and always with a property sheet, since
// this driver has no pages to add.
extern "C" LONG WINAPI DrvDocumentPropertySheets(void* info, LPARAM argument) {
    auto* header = reinterpret_cast<DocumentPropertyHeader*>(argument);
    if (info != nullptr || header == nullptr || header->cbSize < sizeof(DocumentPropertyHeader)) {
        ::SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    if (header->mode == 0 || header->out == nullptr) {
        header->outSize = kTotalSize;
        return static_cast<LONG>(kTotalSize);
    }
    // outSize is no measure of the output: one spooler fills it from the header of the block it
    // has just allocated, before anything is written there. Every spooler allocates the size
    // that this function answers for mode 0.
    try {
        char model[32];
        if (!ModelName(header->printer, header->printerName, model)) return -1;
        std::vector<BYTE> work(kTotalSize);
        auto* devMode = reinterpret_cast<DEVMODEW*>(work.data());
        BuildDefault(devMode, header->printerName, model);
        if ((header->mode & DM_IN_BUFFER) != 0 && header->in != nullptr) {
            Merge(devMode, header->in);
        }
        std::memcpy(header->out, devMode, kTotalSize);
        return 1;
    } catch (...) {  // out of memory: no exception crosses into the spooler
        ::SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return -1;
    }
}
