#include "install_steps.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <winspool.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace install {
namespace {

[[noreturn]] void Fail(const std::string& what) {
    DWORD code = ::GetLastError();
    throw std::runtime_error(what + " (error " + std::to_string(code) + ")");
}

std::string WithBackslash(std::string directory) {
    if (!directory.empty() && directory.back() != '\\') directory += '\\';
    return directory;
}

struct FileCloser {
    void operator()(HANDLE file) const { ::CloseHandle(file); }
};
using UniqueFile = std::unique_ptr<void, FileCloser>;

struct PrinterCloser {
    void operator()(HANDLE printer) const { ::ClosePrinter(printer); }
};
using UniquePrinter = std::unique_ptr<void, PrinterCloser>;

}  // namespace

std::string SystemDirectory() {
    char path[MAX_PATH];
    UINT length = ::GetSystemDirectoryA(path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) Fail("no System directory");
    return WithBackslash(std::string(path, length));
}

std::string WindowsDirectory() {
    char path[MAX_PATH];
    UINT length = ::GetWindowsDirectoryA(path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) Fail("no Windows directory");
    return WithBackslash(std::string(path, length));
}

std::string PrinterDriverDirectory() {
    char path[MAX_PATH];
    DWORD needed = 0;
    if (!::GetPrinterDriverDirectoryA(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(path),
                                      sizeof(path), &needed)) {
        Fail("no printer-driver directory");
    }
    return WithBackslash(path);
}

std::string FullPath(const std::string& path) {
    char full[MAX_PATH];
    DWORD length = ::GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr);
    if (length == 0 || length >= MAX_PATH) Fail("cannot make " + path + " absolute");
    return std::string(full, length);
}

std::string ProgramDirectory() {
    char path[MAX_PATH];
    DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) Fail("cannot name this program's file");
    std::string result(path, length);
    return result.substr(0, result.find_last_of("\\/") + 1);
}

std::string ProfileValue(const std::string& path, const std::string& section,
                         const std::string& key) {
    char value[MAX_PATH] = {};
    DWORD length =
        ::GetPrivateProfileStringA(section.c_str(), key.c_str(), "", value, MAX_PATH, path.c_str());
    if (length == 0) {
        throw std::runtime_error("no " + key + " in section [" + section + "] of " + path);
    }
    return std::string(value, length);
}

void CopyInto(const std::string& directory, const std::string& sourceDirectory,
              const std::string& name) {
    std::string source = sourceDirectory + name;
    std::string target = directory + name;
    if (!::CopyFileA(source.c_str(), target.c_str(), FALSE)) {
        Fail("cannot copy " + source + " to " + target);
    }
}

void WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    HANDLE opened = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE) Fail("cannot create " + path);
    UniqueFile file(opened);
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD written = 0;
        DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
        if (!::WriteFile(file.get(), bytes.data() + done, chunk, &written, nullptr) ||
            written == 0) {
            Fail("cannot write " + path);
        }
        done += written;
    }
}

void ForgetConfigurationCache(const std::string& model) {
    const std::string key = "Software\\MIRVO\\9XPrinterDriver\\CFG_DAT\\" + model;
    const LSTATUS status = ::RegDeleteTreeA(HKEY_LOCAL_MACHINE, key.c_str());
    if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND) {
        ::SetLastError(static_cast<DWORD>(status));
        Fail("cannot delete the configuration cache of " + model);
    }
}

void AddDriver(const std::string& model, const std::string& driverFile,
               const std::string& dataFile) {
    std::string directory = PrinterDriverDirectory();
    std::string driverPath = directory + driverFile;
    std::string dataPath = directory + dataFile;
    std::string name = model;
    DRIVER_INFO_3A info{};
    info.cVersion = 3;
    info.pName = name.data();
    info.pDriverPath = driverPath.data();
    info.pDataFile = dataPath.data();
    info.pConfigFile = driverPath.data();
    if (::AddPrinterDriverExA(nullptr, 3, reinterpret_cast<BYTE*>(&info), APD_COPY_ALL_FILES)) {
        return;
    }
    // A spooler that keeps an installed driver as it is still has it.
    if (::GetLastError() != ERROR_PRINTER_DRIVER_ALREADY_INSTALLED) {
        Fail("cannot add the driver " + model);
    }
}

bool AddQueue(const std::string& printer, const std::string& driver) {
    std::string printerName = printer;
    std::string driverName = driver;
    char port[] = "FILE:";
    char processor[] = "WinPrint";
    char dataType[] = "RAW";
    bool replaced = false;
    PRINTER_DEFAULTSA access{nullptr, nullptr, PRINTER_ALL_ACCESS};
    HANDLE existing = nullptr;
    if (::OpenPrinterA(printerName.data(), &existing, &access)) {
        UniquePrinter old(existing);
        if (!::DeletePrinter(old.get())) Fail("cannot replace the printer " + printer);
        replaced = true;
    }
    PRINTER_INFO_2A info{};
    info.pPrinterName = printerName.data();
    info.pPortName = port;
    info.pDriverName = driverName.data();
    info.pPrintProcessor = processor;
    info.pDatatype = dataType;
    HANDLE added = ::AddPrinterA(nullptr, 2, reinterpret_cast<BYTE*>(&info));
    if (added == nullptr) Fail("cannot add the printer " + printer);
    UniquePrinter queue(added);
    return replaced;
}

void MakeDefaultPrinter(const std::string& printer) {
    if (!::SetDefaultPrinterA(printer.c_str())) Fail("cannot make " + printer + " the default");
}

}  // namespace install
