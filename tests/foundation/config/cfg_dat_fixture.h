// A printer "PRN1" of model "Model X" whose lookup data names three configuration files, and
// the test's own view of the model's cache in the registry.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "foundation/config/cfg_dat.h"
#include "foundation/config/test_image.h"
#include "foundation/simulated_machine.h"
#include "platform/registry.h"

class CfgDatTest : public SimulatedMachine {
  protected:
    static constexpr char kPrinter[] = "PRN1";
    static constexpr char kModel[] = "Model X";
    static constexpr char kCacheKey[] = "Software\\MIRVO\\9XPrinterDriver\\CFG_DAT\\Model X";
    static constexpr char kDriverDataKey[] =
        "System\\CurrentControlSet\\control\\Print\\Printers\\PRN1\\PrinterDriverData";
    static constexpr std::uint32_t kChunk = 16300;

    void SetUp() override {
        SimulatedMachine::SetUp();
        SetUpPrinter();
    }

    // Also after a Reset of the machine within a test.
    static void SetUpPrinter() { platform::sim::RegisterLookup(kPrinter, kModel, PrinterLookup()); }
    // What SetUpPrinter registers, for a test that names more files.
    static platform::sim::LookupData PrinterLookup() {
        platform::sim::LookupData lookup;
        // Six bytes a name and three more: the span the lookup library's list has.
        lookup.lists[3] = {3, std::string("CFGA0\0CFGA1\0CFGA2\0\0\0\0", 21)};
        lookup.names[28] = "USERD";
        return lookup;
    }

    static std::string CfgPath(int index) {
        return "C:\\WINDOWS\\system32\\CFGA" + std::to_string(index) + ".cfg";
    }
    static void PutCfgFile(int index, const cfgtest::Bytes& image, std::int64_t time = 1000000) {
        platform::sim::PutFile(CfgPath(index), std::span<const std::uint8_t>(image));
        platform::sim::SetModifiedTime(CfgPath(index), time);
    }

    // What the cache holds: a value of the model key (sub empty) or of a subkey.
    static std::optional<cfgtest::Bytes> CacheValue(const std::string& sub,
                                                    const std::string& name) {
        const std::string key = sub.empty() ? kCacheKey : std::string(kCacheKey) + "\\" + sub;
        auto value = platform::sim::ReadRegistryValue(platform::RegRoot::kLocalMachine, key, name);
        if (!value) return std::nullopt;
        return value->data;
    }
    static std::optional<std::int32_t> CacheInt(const std::string& sub, const std::string& name) {
        auto value = CacheValue(sub, name);
        if (!value || value->size() != 4) return std::nullopt;
        return static_cast<std::int32_t>((*value)[0] | (*value)[1] << 8 | (*value)[2] << 16 |
                                         (*value)[3] << 24);
    }
    static void PutCacheValue(const std::string& sub, const std::string& name,
                              const cfgtest::Bytes& data) {
        const std::string key = sub.empty() ? kCacheKey : std::string(kCacheKey) + "\\" + sub;
        platform::sim::SetRegistryValue(platform::RegRoot::kLocalMachine, key, name,
                                        platform::RegType::kBinary, data);
    }
    static cfgtest::Bytes IntBytes(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
    }
    // A complete cache of one image, written the way the cache format lays it out.
    static void PutCache(const std::string& base, const cfgtest::Bytes& image) {
        const std::uint32_t chunks = static_cast<std::uint32_t>(image.size()) / kChunk;
        PutCacheValue(base, base + "NUM", IntBytes(static_cast<std::int32_t>(chunks)));
        for (std::uint32_t chunk = 0; chunk <= chunks; ++chunk) {
            const std::size_t from = std::size_t{chunk} * kChunk;
            const std::size_t to = chunk < chunks ? from + kChunk : image.size();
            PutCacheValue(base, chunk == 0 ? base : base + std::to_string(chunk + 1),
                          cfgtest::Bytes(image.begin() + static_cast<std::ptrdiff_t>(from),
                                         image.begin() + static_cast<std::ptrdiff_t>(to)));
        }
        PutCacheValue("", "UIDAT_FLAG", IntBytes(1));
    }

    static std::vector<std::string> MessageTexts() {
        std::vector<std::string> texts;
        for (const auto& box : platform::sim::MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }

    static int Count(int (CCfgDat::*count)(int*), CCfgDat& data) {
        int value = -1;
        EXPECT_EQ((data.*count)(&value), 1);
        return value;
    }
};

// An object for the test printer.
class PrinterCfgDat : public CCfgDat {
  public:
    PrinterCfgDat() { InitNames("PRN1", "Model X"); }
};
