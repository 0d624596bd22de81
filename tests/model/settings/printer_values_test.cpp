// The per-printer values of the settings model: calibration blocks and their defaults, platen,
// dialog values, the maintenance response values under the serial number, the ink-set choice
// and the reset to the defaults.
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/config/cfg_flags.h"
#include "foundation/simulated_machine.h"
#include "model/settings/settings_model.h"
#include "platform/simulated/simulation.h"
#include "sample/builder/cfg_builder.h"
#include "sample/simulated/install_simulated.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using platform::RegRoot;
namespace sim = platform::sim;

// The two names of a printer are not interchangeable: the driver-data key is built from the
// printer name alone, the software keys from the model name first.
constexpr char kDeskPrinter[] = "MV Desk 100 Office";
constexpr char kDeskModel[] = "MV Desk 100";
constexpr char kLargePrinter[] = "MV Large 9000 Plotter";
constexpr char kLargeModel[] = "MV Large 9000";

// Spelled out here instead of asked from the model, so that a value stored under a wrong key fails
// the test. The model name plays no part in this path.
std::string DriverDataKey(const std::string& printer) {
    return "System\\CurrentControlSet\\control\\Print\\Printers\\" + printer +
           "\\PrinterDriverData";
}
std::string PrinterKey(const std::string& model, const std::string& printer) {
    return "SOFTWARE\\MIRVO\\PRINTER\\" + model + "\\" + printer;
}
// A serial key is a sibling of the printer's key under the same model key; just the last component
// differs.
std::string SerialKey(const std::string& model, const std::string& serial) {
    return "SOFTWARE\\MIRVO\\PRINTER\\" + model + "\\" + serial;
}

// Lays the number out low byte first, whatever the byte order of the host; each cast keeps the low
// eight bits. For example 12 gives {12, 0, 0, 0} and 0x0102 gives {2, 1, 0, 0}.
Bytes DwordBytes(std::uint32_t value) {
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

// Reads the simulated registry without going through the model, so a test can tell "not stored"
// (nullopt) from "stored as zero". Only the data bytes come back; a comparison with them says
// nothing about the registry type.
std::optional<Bytes> Value(const std::string& key, const std::string& name) {
    auto value = sim::ReadRegistryValue(RegRoot::kLocalMachine, key, name);
    if (!value) return std::nullopt;
    return value->data;
}

// A desk model with both calibration values, three IWF entries and an HT count of 2.
sample::CfgModel CalibratedModel() {
    sample::CfgModel model;
    // The two bits declare the calibration capabilities; the two counts below come back as the
    // first byte of the default blocks, 3 for IWF and 2 for HT.
    model.header.Flags40 = cfg::DatFlags40::kIwfInfo | cfg::DatFlags40::kHtInfo;
    model.header.Byte77 = 3;
    model.header.Byte78 = 2;
    model.header.InkConfig = sample::InkConfig(4, 4, false);
    model.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));
    // This is the only source, so the paper, the media type, the medium and the item below name it
    // as SourceBit(0). Id 257 likewise has to agree in the media type, the medium and the item.
    model.sources.push_back(sample::Source(7, 1));
    model.margins.push_back(sample::Margins(42, 42, 42, 42));
    model.papers.push_back(sample::Paper(9, 2976, 4209, cfg::SourceBit(0)));
    model.mediaTypes.push_back(sample::MediaType(257, 1, cfg::SourceBit(0)));
    model.media.push_back(sample::Media(1, 257, cfg::SourceBit(0), cfg::MediaColorModes::kMode1));
    model.itemGroups[1].push_back(sample::Item(1, 257, 1, 1, cfg::SourceBit(0)));
    return model;
}

class PrinterValuesTest : public SimulatedMachine {
  protected:
    void SetUp() override {
        // The base set-up runs first, and the sample is then installed into the machine it has
        // prepared.
        SimulatedMachine::SetUp();
        sample::InstallIntoSimulation();
    }
    void TearDown() override {
        // The fixture's members outlive TearDown, so the model is released by hand while the
        // simulated machine is still up.
        model_.reset();
        SimulatedMachine::TearDown();
    }

    // Over this fixture's block, which starts all zero.
    CSettingsModel& Open(const char* printer, const char* modelName) {
        // The block is handed over by address and is not cleared here: a second Open in one test
        // starts from what the first model left in it. The assignment also destroys the earlier
        // model, which ends the references returned for it.
        model_ = std::make_unique<CSettingsModel>(&block_, printer, modelName);
        EXPECT_EQ(model_->IsConstructed(), 1);
        return *model_;
    }
    CSettingsModel& OpenDesk() { return Open(kDeskPrinter, kDeskModel); }
    CSettingsModel& OpenLarge() { return Open(kLargePrinter, kLargeModel); }
    // The desk printer with its configuration file replaced before anything reads it.
    CSettingsModel& OpenDeskAs(const sample::CfgModel& description) {
        sim::PutFile("C:\\WINDOWS\\system32\\MVDESK10.cfg", sample::BuildCfgImage(description));
        return OpenDesk();
    }

    // Declared before model_, so that it is destroyed after the model that points to it.
    DriverDevMode block_{};
    std::unique_ptr<CSettingsModel> model_;
};

// ---- Calibration values.

TEST_F(PrinterValuesTest, MissingCalibrationValuesGiveTheModelsDefaultsWithoutStoringThem) {
    CSettingsModel& model = OpenDeskAs(CalibratedModel());
    std::uint8_t iwf[8];
    // The filler differs from the expected bytes, so the zeros at the end show that the whole
    // block of eight is written, not just the count and its entries.
    std::memset(iwf, 0xEE, sizeof iwf);
    // The answer 0 says that no value was stored, yet the buffer is filled: 3 for the count, 50
    // for each of the three entries, then zeros.
    EXPECT_EQ(model.GetIwfInfo(iwf), 0);
    EXPECT_THAT(iwf, testing::ElementsAre(3, 50, 50, 50, 0, 0, 0, 0));

    std::uint8_t ht[8];
    std::memset(ht, 0xEE, sizeof ht);
    EXPECT_EQ(model.GetHtInfo(ht), 0);
    EXPECT_THAT(ht, testing::ElementsAre(2, 0, 0, 0, 0, 0, 0, 0));

    EXPECT_FALSE(Value(DriverDataKey(kDeskPrinter), "MVIWF_INFO"));
    EXPECT_FALSE(Value(DriverDataKey(kDeskPrinter), "MVHT_INFO"));
}

TEST_F(PrinterValuesTest, CalibrationValuesAreStoredOnlyWhereTheModelHasThem) {
    // Same layout as the defaults: a count of 2, its two entries 40 and 60, and zeros up to eight
    // bytes.
    const std::uint8_t block[8] = {2, 40, 60, 0, 0, 0, 0, 0};
    {
        // The scope ends the use of this reference before OpenLarge replaces the model behind it.
        CSettingsModel& desk = OpenDesk();  // neither calibration value nor MVRT
        EXPECT_EQ(desk.SetIwfInfo(block), 0);
        EXPECT_EQ(desk.SetHtInfo(block), 0);
        EXPECT_EQ(desk.SetMvrtInfo(7), 0);
        EXPECT_EQ(desk.GetMvrtInfo(), 0u);
        std::uint8_t out[8] = {9, 9, 9, 9, 9, 9, 9, 9};
        EXPECT_EQ(desk.GetHtInfo(out), 0);
        EXPECT_THAT(out, testing::Each(9));  // no defaults without the capability
        EXPECT_FALSE(Value(DriverDataKey(kDeskPrinter), "MVHT_INFO"));
    }
    CSettingsModel& large = OpenLarge();  // HT and MVRT, no IWF
    EXPECT_EQ(large.SetIwfInfo(block), 0);
    EXPECT_EQ(large.SetHtInfo(block), 1);
    EXPECT_EQ(large.SetMvrtInfo(7), 1);
    // Stored as the eight bytes that were passed in, with no conversion.
    EXPECT_EQ(Value(DriverDataKey(kLargePrinter), "MVHT_INFO"), Bytes(block, block + 8));
    std::uint8_t out[8] = {};
    EXPECT_EQ(large.GetHtInfo(out), 1);
    EXPECT_THAT(out, testing::ElementsAreArray(block));
    EXPECT_EQ(large.GetMvrtInfo(), 7u);
}

TEST_F(PrinterValuesTest, WritesThatFailAnswerZero) {
    CSettingsModel& model = OpenLarge();
    int sources = 0;
    model.GetSourceCount(&sources);  // loads the configuration data while the registry works
    const std::uint8_t block[8] = {1, 5, 0, 0, 0, 0, 0, 0};
    // From the first registry call on, access is denied until ClearFailures.
    sim::FailCallsFrom(sim::Service::kRegistry, 1, platform::kErrorAccessDenied);
    EXPECT_EQ(model.SetHtInfo(block), 0);
    EXPECT_EQ(model.SetMvrtInfo(3), 0);
    EXPECT_EQ(model.SetBrsInfo(2), 0);
    // Set 1 exists on this model and is not the current one, so the 0 stems from the failed write
    // and not from an unknown or unchanged set.
    EXPECT_EQ(model.SelectInkSet(1), 0);
    sim::ClearFailures();
    // A selection that failed must not leave the change mark behind, or a later ApplyInkSetChange
    // would act on it.
    EXPECT_FALSE(Value(DriverDataKey(kLargePrinter), "INKSET_CHG"));
}

// ---- Platen, message dialog, dialog position.

TEST_F(PrinterValuesTest, MissingPlatenValueIsCreatedAsZero) {
    CSettingsModel& model = OpenDesk();
    std::uint32_t platen = 99;
    // Here 0 means success, the reverse of the calibration calls. The missing value gives a
    // non-zero status, but the output is still set to 0.
    EXPECT_NE(model.GetPlatenInfo(&platen), 0u);
    EXPECT_EQ(platen, 0u);
    // Unlike the calibration reads, this read creates the value it did not find.
    EXPECT_EQ(Value(DriverDataKey(kDeskPrinter), "PLATENINF"), DwordBytes(0));

    EXPECT_EQ(model.SetPlatenInfo(6), 0u);
    EXPECT_EQ(model.GetPlatenInfo(&platen), 0u);
    EXPECT_EQ(platen, 6u);
}

TEST_F(PrinterValuesTest, DialogValuesReadBackAndStartFromZero) {
    CSettingsModel& model = OpenDesk();
    std::uint32_t flag = 5;
    // The getter answers 1 for a value found and 0 for a missing one, while its setter below
    // answers 0 for success. The dialog position uses 0 for success both ways.
    EXPECT_EQ(model.GetMessageDialogFlag(&flag), 0);
    EXPECT_EQ(flag, 0u);
    EXPECT_EQ(model.SetMessageDialogFlag(3), 0u);
    EXPECT_EQ(model.GetMessageDialogFlag(&flag), 1);
    EXPECT_EQ(flag, 3u);

    std::array<std::uint8_t, 16> position;
    position.fill(0xAA);
    EXPECT_NE(model.GetDialogPosition(position.data()), 0u);
    EXPECT_THAT(position, testing::Each(0));
    const std::array<std::uint8_t, 16> stored = {1, 2,  3,  4,  5,  6,  7,  8,
                                                 9, 10, 11, 12, 13, 14, 15, 16};
    EXPECT_EQ(model.SetDialogPosition(stored.data()), 0u);
    EXPECT_EQ(model.GetDialogPosition(position.data()), 0u);
    EXPECT_EQ(position, stored);
}

// ---- Maintenance response values.

TEST_F(PrinterValuesTest, ResponseValuesNeedASerialNumber) {
    CSettingsModel& model = OpenDesk();
    // Both outputs start with recognisable contents, because a call refused for want of a serial
    // number must leave them as they are.
    std::uint32_t result = 77;
    char name[260] = "untouched";
    EXPECT_EQ(model.SetBrsResult(1), 0);
    EXPECT_EQ(model.GetBrsResult(&result), 0);
    EXPECT_EQ(model.SetBrsFileName("C:\\A.BRS", 260), 0);
    EXPECT_EQ(model.GetBrsFileName(name, sizeof name), 0);
    EXPECT_EQ(model.SetBrsExtractFileName("C:\\B", 260), 0);
    EXPECT_EQ(result, 77u);
    EXPECT_STREQ(name, "untouched");
    // Nothing may land in the model's own key, the parent of the serial keys.
    EXPECT_FALSE(Value("SOFTWARE\\MIRVO\\PRINTER\\MV Desk 100", "BRSResult"));

    // This value does not depend on the serial number, so it works on the same printer.
    EXPECT_EQ(model.SetBrsInfo(12), 1);
    std::uint32_t info = 0;
    EXPECT_EQ(model.GetBrsInfo(&info), 1);
    EXPECT_EQ(info, 12u);
}

TEST_F(PrinterValuesTest, ResponseValuesLieUnderTheSerialNumbersKey) {
    // The serial number is looked up under the model and printer key, not under the driver data.
    sim::SetRegistryString(RegRoot::kLocalMachine, PrinterKey(kDeskModel, kDeskPrinter), "SerialNo",
                           "4D5631303030");
    CSettingsModel& model = OpenDesk();

    char serial[32] = {};
    EXPECT_EQ(model.GetSerialNumber(serial, sizeof serial), 1);
    EXPECT_STREQ(serial, "4D5631303030");
    char shortBuffer[5] = {};
    // Twelve digits and the terminator need 13 bytes: 32 are enough, 5 are not, and the call
    // answers 0 instead of giving a shortened serial number.
    EXPECT_EQ(model.GetSerialNumber(shortBuffer, sizeof shortBuffer), 0);  // would be cut

    EXPECT_EQ(model.SetBrsResult(5), 1);
    EXPECT_EQ(Value(SerialKey(kDeskModel, "4D5631303030"), "BRSResult"), DwordBytes(5));
    std::uint32_t result = 0;
    EXPECT_EQ(model.GetBrsResult(&result), 1);
    EXPECT_EQ(result, 5u);

    // A text shorter than its declared size is stored up to its terminator, not read past it.
    const std::string path = "C:\\WINDOWS\\TEMP\\R.BRS";
    // The buffer holds 21 characters and a terminator, 22 bytes in all, against the 260 declared
    // in the calls.
    std::vector<char> text(path.begin(), path.end());
    text.push_back('\0');
    EXPECT_EQ(model.SetBrsFileName(text.data(), 260), 1);
    EXPECT_EQ(model.SetBrsExtractFileName(text.data(), 260), 1);
    char name[260] = {};
    EXPECT_EQ(model.GetBrsFileName(name, sizeof name), 1);
    EXPECT_EQ(name, path);
    EXPECT_EQ(model.GetBrsExtractFileName(name, sizeof name), 1);
    EXPECT_EQ(name, path);
}

// ---- Ink set.

TEST_F(PrinterValuesTest, SelectingTheCurrentInkSetWritesNothing) {
    CSettingsModel& model = OpenLarge();  // no "INKINF": the default set 0 is the printer's
    EXPECT_EQ(model.SelectInkSet(0), 0);
    EXPECT_FALSE(Value(DriverDataKey(kLargePrinter), "INKINF"));
    EXPECT_FALSE(Value(DriverDataKey(kLargePrinter), "INKSET_CHG"));
}

TEST_F(PrinterValuesTest, SelectingAnotherInkSetStoresItsKeyAndMarksTheChange) {
    // The printer reports set 0 with bytes 24 to 31 of its own.
    Bytes info = DwordBytes(1);
    // Bytes 4 to 7 of the value give the key length: eight of the sixteen key bytes that follow
    // are used.
    const Bytes length = DwordBytes(8);
    info.insert(info.end(), length.begin(), length.end());
    // Fills bytes 8 to 23, padded with zeros behind the eight used bytes. With the eight bytes
    // added below the value is 32 bytes long.
    const Bytes key0 = {0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0, 0, 0, 0, 0, 0, 0, 0};
    info.insert(info.end(), key0.begin(), key0.end());
    for (std::uint8_t b = 1; b <= 8; ++b)
        info.push_back(b);
    sim::SetRegistryValue(RegRoot::kLocalMachine, DriverDataKey(kLargePrinter), "INKINF",
                          platform::RegType::kBinary, info);
    CSettingsModel& model = OpenLarge();

    EXPECT_EQ(model.SelectInkSet(2), 0);  // no such set
    EXPECT_EQ(model.SelectInkSet(1), 1);
    Bytes expected = DwordBytes(1);
    expected.insert(expected.end(), length.begin(), length.end());
    // Differs from the key of set 0 in its fourth byte alone, 0x4A for 0x44. The rest of the
    // expected value repeats the seeded one, so the printer's own bytes 24 to 31 have to survive
    // the switch.
    const Bytes key1 = {0x41, 0x42, 0x43, 0x4A, 0x45, 0x46, 0x47, 0x48, 0, 0, 0, 0, 0, 0, 0, 0};
    expected.insert(expected.end(), key1.begin(), key1.end());
    for (std::uint8_t b = 1; b <= 8; ++b)
        expected.push_back(b);
    EXPECT_EQ(Value(DriverDataKey(kLargePrinter), "INKINF"), expected);
    std::uint32_t changed = 0;
    EXPECT_EQ(model.GetInkSetChanged(&changed), 0u);
    EXPECT_EQ(changed, 1u);

    // Set 1 is now the stored set: handing in the key of set 0 counts as a change, handing in that
    // of set 1 does not.
    model.SetInkSetKey(key0.data(), 16);
    EXPECT_EQ(model.HasInkKeyChanged(), 1);
    model.SetInkSetKey(key1.data(), 16);
    EXPECT_EQ(model.HasInkKeyChanged(), 0);
}

TEST_F(PrinterValuesTest, InkSetChangeRunsOnlyWhenMarked) {
    CSettingsModel& model = OpenDesk();
    model.SetDefaultSettings(kDeskModel);
    // A size other than the expected paper 9, so that a rule run by mistake would show in the
    // comparisons of the whole block.
    model.SetPaperSize(769);
    const DriverDevMode before = block_;
    model.ApplyInkSetChange();  // no "INKSET_CHG"
    EXPECT_EQ(std::memcmp(&before, &block_, sizeof block_), 0);
    // A mark that is present but 0 counts the same as no mark.
    model.SetInkSetChanged(0);
    model.ApplyInkSetChange();
    EXPECT_EQ(std::memcmp(&before, &block_, sizeof block_), 0);

    // Marked: the user form gives way to the first paper of the feeder (A4 in a metric locale).
    model.SetInkSetChanged(1);
    model.ApplyInkSetChange();
    EXPECT_EQ(block_.dmPaperSize, 9);
    // The mark is set back to 0, not deleted, so the next call leaves the settings alone again.
    EXPECT_EQ(Value(DriverDataKey(kDeskPrinter), "INKSET_CHG"), DwordBytes(0));
}

// ---- Reset to the defaults.

TEST_F(PrinterValuesTest, DefaultDevModeIsBuiltWithoutTouchingTheWorkingBlock) {
    CSettingsModel& model = OpenDesk();
    model.SetDefaultSettings(kDeskModel);
    // Moves the working block away from the defaults; otherwise a build that merely copied it
    // would also yield one copy.
    model.SetCopies(7);
    const DriverDevMode before = block_;
    EXPECT_EQ(model.BuildDefaultDevMode(nullptr), 0);
    DriverDevMode defaults{};
    EXPECT_EQ(model.BuildDefaultDevMode(&defaults), 1);
    EXPECT_EQ(std::memcmp(&before, &block_, sizeof block_), 0);
    EXPECT_EQ(defaults.dmCopies, 1);
    EXPECT_STREQ(defaults.Private.ModelName, kDeskModel);
}

TEST_F(PrinterValuesTest, ResetKeepsTheDialogFlagsAndTheCalibrationValues) {
    const Bytes ht = {1, 9, 0, 0, 0, 0, 0, 0};
    sim::SetRegistryValue(RegRoot::kLocalMachine, DriverDataKey(kLargePrinter), "MVHT_INFO",
                          platform::RegType::kBinary, ht);
    sim::SetRegistryValue(RegRoot::kLocalMachine, DriverDataKey(kLargePrinter), "MVRT_INFO",
                          platform::RegType::kBinary, DwordBytes(4));
    sim::SetRegistryValue(RegRoot::kLocalMachine, DriverDataKey(kLargePrinter), "MESDLG_FLAG",
                          platform::RegType::kBinary, DwordBytes(3));
    CSettingsModel& model = OpenLarge();
    model.SetDefaultSettings(kLargeModel);
    DriverDevMode defaults{};
    // The reference is taken before the settings are changed. ASSERT stops the test here, since
    // comparing against a block that was not built would mean nothing.
    ASSERT_EQ(model.BuildDefaultDevMode(&defaults), 1);
    model.SetCopies(12);
    // Kept in the block and separate from the registry's MESDLG_FLAG, hence the different numbers:
    // 0x8 must survive here and 3 there, while the 12 copies must go.
    model.SetMesDlgFlags(0x8);

    model.ResetToDefaults();
    EXPECT_EQ(block_.dmCopies, defaults.dmCopies);
    EXPECT_EQ(block_.dmPaperSize, defaults.dmPaperSize);
    EXPECT_EQ(block_.Private.SourceIndex, defaults.Private.SourceIndex);
    EXPECT_EQ(block_.Private.MesDlgFlags, 0x8u);
    EXPECT_EQ(Value(DriverDataKey(kLargePrinter), "MESDLG_FLAG"), DwordBytes(3));
    EXPECT_EQ(Value(DriverDataKey(kLargePrinter), "MVHT_INFO"), ht);
    EXPECT_EQ(Value(DriverDataKey(kLargePrinter), "MVRT_INFO"), DwordBytes(4));
    EXPECT_FALSE(Value(DriverDataKey(kLargePrinter), "MVIWF_INFO"));  // not supported
}

}  // namespace
