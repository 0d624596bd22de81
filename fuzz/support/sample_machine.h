// The machine every target runs on: the simulated platform with the sample driver installed,
// fresh for each input so that nothing one input leaves behind changes how the next one runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fuzzing {

// What a target needs to know of an installed sample model.
struct SampleModel {
    std::string modelName;
    std::string printerName;
    std::string cfgPath;  // its first configuration file, in the System directory
};

// The sample models in their installation order: the desk, the roll and the large-format
// model. Worked out once.
const std::vector<SampleModel>& SampleModels();

// A fresh simulated machine with the sample driver installed. Message boxes answer 1 (OK).
void PrepareSampleMachine();

// The sample models have no room for user settings or user papers; this gives the model's
// installed configuration file room for kUserSettingRoom and kUserPaperRoom, so that its
// user-settings store holds some. False when the file is not there or is no configuration image.
inline constexpr std::uint16_t kUserSettingRoom = 4;
inline constexpr std::uint16_t kUserPaperRoom = 4;
bool GiveUserDataRoom(const SampleModel& model);

// Where the library looks for the model's preset file on the prepared machine (the System
// directory and the name its ".VIF" file gives); empty when it finds no name.
std::string PresetFilePath(const SampleModel& model);

// Ends an input's run: with a report and an abort when the library left a file, key, module,
// printer, mutex, lookup handle or global block open (a handle that outlives every owner is a
// leak), else by dropping the machine, so that the run frees all it allocated.
void EndRun();

// Caller memory of exactly the size asked, so that the sanitizer catches a byte written or read
// past it; zero size gives a valid pointer to no bytes.
class CallerBuffer {
  public:
    explicit CallerBuffer(std::size_t size, std::uint8_t fill = 0);
    std::uint8_t* Data() const { return bytes_.get(); }
    std::size_t Size() const { return size_; }

  private:
    std::unique_ptr<std::uint8_t[]> bytes_;
    std::size_t size_;
};

}  // namespace fuzzing
