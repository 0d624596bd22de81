// The test printer "PRN1" of "Model X" (user-data base name "USERD") with a small configuration:
// room for 3 user settings and 4 user papers, three paper sources, two media types and three
// media, and a custom-size paper whose copied fields are recognisable.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "foundation/config/cfg_dat_fixture.h"
#include "foundation/config/cfg_flags.h"
#include "model/userdata/user_data_files.h"

namespace udtest {

inline constexpr char kUcfPath[] = "C:\\WINDOWS\\USERD.ucf";
inline constexpr char kWatPath[] = "C:\\WINDOWS\\USERD.wat";
inline constexpr int kSettings = 3;
inline constexpr int kPapers = 4;

// The custom-size paper's copied fields.
inline constexpr std::int16_t kCustomWord2 = 0x1234;
inline constexpr std::int32_t kCustomFlags20 = 0x55;
inline constexpr std::int16_t kCustomWord28 = -5;
inline constexpr std::uint8_t kCustomByte46 = 0xAB;
// Sources 0 and 1 take the custom size; source 2 does not.
inline constexpr std::int32_t kCustomAvailability = 0x0F;

// Media type ids and media ids.
inline constexpr std::int32_t kTypeA = 257;  // availability 0x3F, flag kItemFlag20000
inline constexpr std::int32_t kTypeB = 258;  // availability 0x0C
inline constexpr std::int16_t kMediaOfB = 5;
inline constexpr std::int16_t kMediaOfA = 7;

inline cfgtest::TestImage Image(int settings = kSettings, int papers = kPapers) {
    cfgtest::TestImage image;
    image.inkSets.resize(1);
    image.items.resize(1);
    image.cfg.groupCount[3] = static_cast<std::uint16_t>(settings);
    image.cfg.groupCount[4] = static_cast<std::uint16_t>(papers);

    cfg::CfgPaperRecord a4{};
    a4.Id = 9;
    a4.Word2 = 77;
    a4.Flags16 = 0x3F;
    cfg::CfgPaperRecord custom{};
    custom.Id = 256;
    custom.Word2 = kCustomWord2;
    custom.Size = {2976, 4209};
    custom.Flags16 = kCustomAvailability;
    custom.Flags20 = kCustomFlags20;
    custom.Word28 = kCustomWord28;
    custom.Byte46 = kCustomByte46;
    image.papers = {a4, custom};

    // Limits in 0.1 mm: width then length.
    cfg::PaperSourceRecord feeder{};
    feeder.MinCustomSize = {1000, 1000};
    feeder.MaxCustomSize = {3300, 4800};
    cfg::PaperSourceRecord borderless{};
    borderless.Flags8 = static_cast<std::int32_t>(cfg::SourceFlags8::kBorderless);
    borderless.MinCustomSize = {890, 1270};
    borderless.MaxCustomSize = {2159, 3556};
    cfg::PaperSourceRecord manual = feeder;
    image.sources = {feeder, borderless, manual};

    cfg::MediaTypeRecord typeA{};
    typeA.Id = kTypeA;
    typeA.Flags4 = 0x3F;
    typeA.Flags8 = static_cast<std::int32_t>(cfg::MediaTypeFlags8::kItemFlag20000);
    cfg::MediaTypeRecord typeB{};
    typeB.Id = kTypeB;
    typeB.Flags4 = 0x0C;
    image.mediaTypes = {typeA, typeB};

    cfg::MediaRecord hidden{};
    hidden.Id = kMediaOfB;
    hidden.MediaTypeId = kTypeB;
    hidden.Flags16 = 0xFF;
    hidden.Flags24 = static_cast<std::int32_t>(cfg::MediaFlags24::kHidden);
    cfg::MediaRecord ofB{};
    ofB.Id = kMediaOfB;
    ofB.MediaTypeId = kTypeB;
    ofB.Flags16 = 0x3C;
    cfg::MediaRecord ofA{};
    ofA.Id = kMediaOfA;
    ofA.MediaTypeId = kTypeA;
    ofA.Flags16 = 0x33;
    image.media = {hidden, ofB, ofA};
    return image;
}

// Both stores of the test printer.
class Stores : public CUserDataFiles {
  public:
    Stores() { InitNames("PRN1", "Model X"); }
};

// A copy of a packed field, which the test macros could not bind a reference to.
template <typename T>
T Value(T field) {
    return field;
}

// Values at byte offsets of a file's contents.
template <typename T>
T LoadAt(const std::string& bytes, std::size_t offset) {
    T value{};
    if (offset + sizeof value <= bytes.size())
        std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

template <typename T>
void PutAt(std::string& bytes, std::size_t offset, const T& value) {
    if (bytes.size() < offset + sizeof value) bytes.resize(offset + sizeof value);
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

inline std::string FileBytes(const char* path) {
    return platform::sim::FileContents(path).value_or(std::string());
}

}  // namespace udtest

class UserDataTest : public CfgDatTest {
  protected:
    void SetUp() override {
        CfgDatTest::SetUp();
        PutCfgFile(0, udtest::Image().Build());
    }
    // A fresh machine with another configuration.
    static void UseImage(const cfgtest::TestImage& image) {
        platform::sim::Reset();
        SetUpPrinter();
        PutCfgFile(0, image.Build());
    }
};
