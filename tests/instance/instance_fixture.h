// Fixtures of the instance tests: a printer of a model built for the case, and the sample
// driver as its installer leaves it. Both dispose the instances they made and check that no
// handle is left open.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/config/cfg_dat_fixture.h"
#include "foundation/drivernames/driver_file_names.h"
#include "foundation/simulated_machine.h"
#include "mvuict/pic.h"
#include "mvuict/picpreset.h"
#include "platform/simulated/simulation.h"
#include "sample/builder/cfg_builder.h"
#include "sample/simulated/install_simulated.h"

// The instances a test made, disposed at its end.
class InstanceHandles {
  public:
    ~InstanceHandles() { DisposeAll(); }
    // A new instance of the family's kind; PIC_OK expected.
    PicHandle* Create(int version = 300, bool preset = false) {
        PicHandle& handle = handles_.emplace_back();
        const int result = preset ? PICPreset_CreateInstance(&handle, version)
                                  : PIC_CreateInstance(&handle, version);
        EXPECT_EQ(result, PIC_OK);
        return &handle;
    }
    void DisposeAll() {
        for (PicHandle& handle : handles_)
            PIC_DisposeInstance(&handle);
        handles_.clear();
    }

  private:
    std::deque<PicHandle> handles_;  // stays where it is as it grows
};

// "PRN1" of "Model X" (CfgDatTest) in the spooler on port "FILE:", with a string DLL (driver
// file name 17) that holds the test's strings, an extension DLL name (36) and a ".VIF" file
// name (29). Start puts the model's configuration data onto the machine.
class InstanceModelTest : public CfgDatTest {
  protected:
    static constexpr char kStringDllName[] = "MVXSTR";
    static constexpr char kStringDllPath[] = "C:\\WINDOWS\\system32\\MVXSTR.dll";
    static constexpr char kExtensionDllName[] = "MVXEXT";
    static constexpr char kExtensionDllPath[] = "C:\\WINDOWS\\system32\\MVXEXT.dll";
    static constexpr char kVifPath[] = "C:\\WINDOWS\\system32\\MVX.VIF";

    void SetUp() override {
        CfgDatTest::SetUp();
        AddModelPrinter(kPrinter);
        PutStrings({});
    }
    void TearDown() override {
        handles_.DisposeAll();
        CfgDatTest::TearDown();
    }

    // A printer of the model on "FILE:" whose driver names the fixture's files.
    static void AddModelPrinter(std::string_view name) {
        platform::sim::LookupData lookup = PrinterLookup();
        lookup.names[driver_file::kStringDll] = kStringDllName;
        lookup.names[driver_file::kExtensionDll] = kExtensionDllName;
        lookup.names[driver_file::kVif] = "MVX";
        platform::sim::RegisterLookup(name, kModel, lookup);
        platform::sim::AddPrinter(name, kModel, "FILE:");
    }
    // The model's configuration data onto the machine.
    void Start(const sample::CfgModel& model) { PutCfgFile(0, sample::BuildCfgImage(model)); }
    // The string DLL's strings by id (replacing those put before).
    static void PutStrings(std::map<std::uint32_t, std::string> strings) {
        platform::sim::ModuleImage image;
        image.strings = std::move(strings);
        platform::sim::RegisterModule(kStringDllPath, std::move(image));
    }
    static void PutVif(std::string_view text) { platform::sim::PutFile(kVifPath, text); }

    // One source, one paper, one media type and its medium for colour mode 1; an instance
    // attaches to it (header byte 121 is 1).
    static sample::CfgModel SmallModel() {
        sample::CfgModel model;
        model.header.Byte121 = 1;
        model.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));
        model.sources = {sample::Source(7, 1)};
        model.papers = {sample::Paper(9, 2976, 4209, 0xFFFFFFFFu)};
        model.mediaTypes = {sample::MediaType(257, 1, 0xFFFFFFFFu)};
        model.media = {sample::Media(1, 257, 0xFFFFFFFFu, cfg::MediaColorModes::kMode1)};
        return model;
    }

    PicHandle* Create(int version = 300, bool preset = false) {
        return handles_.Create(version, preset);
    }

  private:
    InstanceHandles handles_;
};

// The sample driver installed on a fresh machine: a printer per model, the desk printer the
// default.
class SampleInstanceTest : public SimulatedMachine {
  protected:
    static constexpr char kDeskPrinter[] = "MV Desk 100 Office";
    static constexpr char kRollPrinter[] = "MV Roll 200 Studio";
    static constexpr char kLargePrinter[] = "MV Large 9000 Plotter";

    void SetUp() override {
        SimulatedMachine::SetUp();
        sample::InstallIntoSimulation();
    }
    void TearDown() override {
        handles_.DisposeAll();
        SimulatedMachine::TearDown();
    }

    PicHandle* Create(int version = 300, bool preset = false) {
        return handles_.Create(version, preset);
    }

  private:
    InstanceHandles handles_;
};
