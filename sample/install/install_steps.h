// The installer's steps on the machine: files into the System and the printer-driver
// directories, drivers and printer queues into the spooler. Each step throws
// std::runtime_error, naming what failed and the system's error code.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace install {

std::string SystemDirectory();
std::string WindowsDirectory();
std::string PrinterDriverDirectory();
// A path made absolute against the current directory.
std::string FullPath(const std::string& path);
// The directory of this program, with a trailing backslash.
std::string ProgramDirectory();

// A value of a section file; throws when the key is missing or empty.
std::string ProfileValue(const std::string& path, const std::string& section,
                         const std::string& key);

// Both replace a file that exists.
void CopyInto(const std::string& directory, const std::string& sourceDirectory,
              const std::string& name);
void WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

// Deletes the copy of a model's configuration files that the driver keeps in the registry,
// so that the next reader takes the files just written. Nothing to delete is no failure.
void ForgetConfigurationCache(const std::string& model);

// Adds the driver of a model, or updates it when it exists. The files must already lie in
// the printer-driver directory.
void AddDriver(const std::string& model, const std::string& driverFile,
               const std::string& dataFile);

// Creates the queue on port FILE:; one of the same name is deleted first, so that the spooler
// stores the current driver's default DEVMODE. True when one was replaced.
bool AddQueue(const std::string& printer, const std::string& driver);

void MakeDefaultPrinter(const std::string& printer);

}  // namespace install
