// Control of the simulated machine: tests and the tools that prepare a machine in memory set it
// up here, read what the library left behind, and make its calls fail on request.
// Every function is thread-safe. Paths follow the simulated file tree: a drive letter, '\' or '/'
// as separators, no regard to case; a path without a drive is taken from the root of C:. A
// function that makes something at a path throws std::invalid_argument for a text that cannot
// name a file (such as one with '*' or '|' in it).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/modules.h"
#include "platform/registry.h"

namespace platform::sim {

// A fresh machine: System directory "C:\WINDOWS\system32", Windows directory "C:\WINDOWS",
// TEMP "C:\WINDOWS\TEMP" (all three exist), WIN.INI in the Windows directory, the registry's
// usual top keys, no printers, modules or lookup data, the real clock, the single-byte code
// page, message boxes answering 1, nothing recorded, no failure pending and no handle open.
// Blocks and handles still open are dropped: pointers into them no longer hold.
void Reset();

// ---- Files. Missing directories are made; the modification time is the clock's now.
void PutFile(std::string_view path, std::string_view bytes);
void PutFile(std::string_view path, std::span<const std::uint8_t> bytes);
// The bytes of a file; nullopt when there is none.
std::optional<std::string> FileContents(std::string_view path);
bool FileExists(std::string_view path);
bool DirectoryExists(std::string_view path);
// Removes a file, also a read-only one or one that is open (open handles keep reading the old
// bytes). False when there is none.
bool RemoveFile(std::string_view path);
void MakeDirectory(std::string_view path);
// False when there is no such file.
bool SetReadOnly(std::string_view path, bool readOnly);
bool SetModifiedTime(std::string_view path, std::int64_t secondsSince1970);
std::optional<std::int64_t> ModifiedTime(std::string_view path);
// Moves the System and the Windows directory (no trailing backslash); both are made.
void SetDirectories(std::string_view systemDirectory, std::string_view windowsDirectory);

// ---- Registry. Missing keys are made.
struct RegistryValue {
    RegType type = RegType::kNone;
    std::vector<std::uint8_t> data;
};
void SetRegistryValue(RegRoot root, std::string_view keyPath, std::string_view name, RegType type,
                      std::span<const std::uint8_t> data);
// Stored with its terminator, as a REG_SZ value.
void SetRegistryString(RegRoot root, std::string_view keyPath, std::string_view name,
                       std::string_view text);
void SetRegistryDword(RegRoot root, std::string_view keyPath, std::string_view name,
                      std::uint32_t value);
std::optional<RegistryValue> ReadRegistryValue(RegRoot root, std::string_view keyPath,
                                               std::string_view name);
void CreateRegistryKey(RegRoot root, std::string_view keyPath);
bool RegistryKeyExists(RegRoot root, std::string_view keyPath);
// Removes the key with all its subkeys; handles open on them then answer "key deleted" (1018).
bool RemoveRegistryKey(RegRoot root, std::string_view keyPath);

// ---- Modules. Procedure names match with regard to case, as the system's do.
struct ModuleImage {
    std::map<std::string, ProcAddress> procsByName;
    std::map<std::uint16_t, ProcAddress> procsByOrdinal;
    std::map<std::uint32_t, std::string> strings;
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::vector<std::uint8_t>> resources;
    std::optional<std::uint16_t> versionLanguage;
};
// Any function as a procedure of a module image.
template <typename Function>
ProcAddress AsProc(Function* function) {
    return reinterpret_cast<ProcAddress>(function);
}
// Puts a file at path (replacing one that is there) and makes it loadable as the image. A file
// that was put but not registered does not load (error 193).
void RegisterModule(std::string_view path, ModuleImage image);

// ---- The lookup library. A list is count texts in a raw block, which is handed out as it
// stands (so a test may give any layout).
struct LookupList {
    int count = 0;
    std::string block;
};
// The block of texts one after the other, each with its terminator.
LookupList MakeLookupList(std::initializer_list<std::string_view> texts);
struct LookupData {
    std::map<int, std::string> names;
    std::map<int, LookupList> lists;
    std::optional<std::vector<std::uint16_t>> values;  // at most 255
    int openResult = 0;                                // non-zero: Open fails with it
};
// Data for a (printer, model) pair; both match without regard to case, and an empty printer
// name stands for every printer of the model. Open of a pair nobody registered answers 1.
void RegisterLookup(std::string_view printer, std::string_view model, LookupData data);

// ---- The spooler.
// Answers DocumentProperties for a printer: gets the mode and the caller's out and in buffers
// (passed through as given) and answers the result. Called without the machine's lock held.
using DocumentPropertiesHandler = std::function<int(std::uint32_t mode, void* out, const void* in)>;
// Adds (or replaces) a printer, and makes the spooler's registry key of it. The first printer
// added becomes the default while there is none. Without a handler, DocumentProperties fails.
void AddPrinter(std::string_view name, std::string_view driverName, std::string_view portName,
                DocumentPropertiesHandler handler = {});
bool RemovePrinter(std::string_view name);
// An empty name: no default printer.
void SetDefaultPrinter(std::string_view name);
bool SetDocumentPropertiesHandler(std::string_view printer, DocumentPropertiesHandler handler);

// ---- Environment variables (names without regard to case).
void SetEnvironmentVariable(std::string_view name, std::string_view value);
void RemoveEnvironmentVariable(std::string_view name);

// ---- The code page: double-byte when on (lead bytes 0x81-0x9F and 0xE0-0xFC), else single-byte
// (bytes are the first 256 UTF-16 characters).
void SetDoubleByteCodePage(bool on);

// ---- Clock, sleeps, message boxes, debugger.
// Fixes the local time (dayOfWeek is worked out from the date); files written later carry it.
void SetLocalTime(const LocalTime& time);
void UseRealClock();
std::vector<std::uint32_t> Sleeps();

struct MessageBoxRecord {
    std::string text;
    std::string caption;
    std::uint32_t flags = 0;
};
// What every later message box answers.
void SetMessageBoxAnswer(int answer);
std::vector<MessageBoxRecord> MessageBoxes();
// One entry per DebugOutput call, the text as given.
std::vector<std::string> DebugOutputLines();
int DebugBreaks();
// Forgets recorded sleeps, message boxes, debugger output and breaks.
void ClearRecords();

// ---- Failing calls on request. Each service counts the calls of its functions, except the
// ones that close or free a handle, which never fail:
//   kMemory       AllocateMovable, AllocateFixed, LockBlock, FreeBlock
//   kFiles        every function of files.h but CloseFile
//   kProfile      every function of profile.h (a failed read gives the default)
//   kRegistry     every function of registry.h but CloseRegKey (the code is the answer)
//   kModules      every function of modules.h but FreeModule
//   kLookup       Open, Name, List, Values
//   kSpooler      OpenPrinter, QueryPrinterDetails, DefaultPrinterName, DocumentProperties
//   kEnvironment  EnvironmentVariable
//   kMutex        CreateNamedMutex, WaitForMutex, ReleaseMutex
//   kText         AnsiToWide, WideToAnsi
// A failed call does nothing, leaves code as LastError (or answers it) and gives the failure
// value of its declaration.
enum class Service {
    kMemory,
    kFiles,
    kProfile,
    kRegistry,
    kModules,
    kLookup,
    kSpooler,
    kEnvironment,
    kMutex,
    kText
};
// The n-th call of the service from now on (1: the next one) fails with code. One request per
// service: a new one replaces what is pending.
void FailCall(Service service, int n, ErrorCode code);
// The n-th call and every later one fail, until ClearFailures.
void FailCallsFrom(Service service, int n, ErrorCode code);
void ClearFailures();
// Whether a requested failure has not happened yet.
bool FailurePending(Service service);
// Calls of the service counted since Reset.
std::uint64_t CallCount(Service service);

// ---- Race checks under ThreadSanitizer. By default the checker sees the machine's one lock:
// the machine's own state is checked, but every call then orders its thread after every earlier
// call of any other, which hides nearly every race between threads of the program. Hidden, the
// lock orders nothing and what the machine does under it is not checked, as the system's own
// locks promise a program no order: a race of the program is then seen wherever its threads call
// the machine. Named mutexes order their owners either way. Reset leaves the setting as it is.
// Answers whether the checker runs; without it the setting changes nothing.
bool HideMachineLock(bool hidden);

// ---- Handles left open: one description for each open file, registry key, module, printer,
// mutex, lookup handle and live global block (e.g. "file C:\WINDOWS\TEMP\A.TMP"). Empty when all
// were closed. A movable block whose FreeBlock failed on request ends in ", its free refused":
// the program cannot free what the system refuses, so a test may tell it from a leak.
std::vector<std::string> OpenHandles();

}  // namespace platform::sim
