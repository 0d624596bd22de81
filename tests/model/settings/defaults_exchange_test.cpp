// The model's defaults, the printer's stored settings and the DEVMODE exchange, on the sample
// driver installed on the simulated machine.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/config/cfg_dat.h"
#include "model/settings/settings_model.h"
#include "platform/profile.h"
#include "platform/simulated/simulation.h"
#include "sample/simulated/install_simulated.h"

namespace {

using platform::RegRoot;
namespace sim = platform::sim;

constexpr char kWinIni[] = "C:\\WINDOWS\\WIN.INI";
constexpr char kDeskPrinter[] = "MV Desk 100 Office";
constexpr char kDeskModel[] = "MV Desk 100";
// The stored block lies under the printer's name, not the model's, so two printers of one model
// can hold different settings.
constexpr char kDeskPrinterKey[] =
    "System\\CurrentControlSet\\control\\Print\\Printers\\"
    "MV Desk 100 Office";
constexpr char kStoredName[] = "Default DevMode";
// The value expected in both the start and the end marker of a valid block. The last test clears
// the end marker to make two blocks count as different models.
constexpr int kMarker = 0x1000;

// A COLORREF is laid out as 0x00bbggrr, so 0xFF in the third byte is full blue.
constexpr std::uint32_t kBlue = 0x00FF0000;  // what the sample's colour letter "R" names

// dmFields of the sample models' configuration data.
constexpr int kDeskFields =
    0x1 | 0x2 | 0x10 | 0x100 | 0x200 | 0x400 | 0x800 | 0x1000 | 0x2000 | 0x8000 | 0x2000000;
// Without 0x1000, which is DM_DUPLEX: the roll and large format models do not offer two-sided
// printing as a DEVMODE field.
constexpr int kRollFields = kDeskFields & ~0x1000;

// dmFields bits.
constexpr int kFieldOrientation = 0x1;
constexpr int kFieldCopies = 0x100;

// Holds only what differs between the sample models, so one loop can check them together. Defaults
// they share are written out in the test itself.
struct SampleModel {
    const char* printer;
    const char* model;
    int fields;
    std::uint8_t keyByte0;  // first byte of the default ink set's key
    int flags188;           // 1 with bidirectional communication, else 0
};
constexpr SampleModel kDesk{kDeskPrinter, kDeskModel, kDeskFields, 0x21, 1};
constexpr SampleModel kRoll{"MV Roll 200 Studio", "MV Roll 200", kRollFields, 0x31, 1};
constexpr SampleModel kLarge{"MV Large 9000 Plotter", "MV Large 9000", kRollFields, 0x41, 0};

// Each test starts on a newly reset machine with the sample installed, and may keep several models
// open side by side, which the locale and comparison tests rely on.
class DefaultsExchangeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sim::Reset();
        sample::InstallIntoSimulation();
    }
    // Every file, key, module and block the model opened is closed again.
    void TearDown() override {
        // The models have to be destroyed before the handles are counted, since a live model may
        // still hold some open. Models that a test declares locally are gone by then, as the test
        // body has ended.
        models_.clear();
        EXPECT_THAT(sim::OpenHandles(), ::testing::IsEmpty());
    }

    // "0" selects metric and "1" inch measures. It must be called before DefaultModel, because the
    // defaults are worked out there; a model that already has its defaults keeps them.
    static void SetMeasure(const char* value) {
        ASSERT_TRUE(platform::WriteProfileString("intl", "iMeasure", value, kWinIni));
    }

    // A model with its defaults over a block of its own, kept as long as the fixture.
    CSettingsModel& DefaultModel(const SampleModel& sample = kDesk) {
        // Block and model are each allocated on their own, so growth of the vectors moves only the
        // pointers. The model's pointer to its block, and references returned earlier, stay valid
        // when a test asks for another model.
        blocks_.push_back(std::make_unique<DriverDevMode>());
        models_.push_back(
            std::make_unique<CSettingsModel>(blocks_.back().get(), sample.printer, sample.model));
        CSettingsModel& model = *models_.back();
        EXPECT_EQ(model.SetDefaultSettings(sample.model), 1);
        return model;
    }

    // Returns the raw bytes, so a test can check the stored length before it reads fields, and
    // nullopt tells a missing value from an empty one.
    static std::optional<std::vector<std::uint8_t>> StoredDevMode() {
        auto value = sim::ReadRegistryValue(RegRoot::kLocalMachine, kDeskPrinterKey, kStoredName);
        if (!value) return std::nullopt;
        return value->data;
    }

    // Declared before models_ and so destroyed after it: a model must not outlive the block it
    // works on.
    std::vector<std::unique_ptr<DriverDevMode>> blocks_;
    std::vector<std::unique_ptr<CSettingsModel>> models_;
};

// Six models result, three samples in two locales, and what names the failing one in a message.
// The locale shows in the custom paper unit and in bit 0x10 of the duplex options; the other
// values checked here do not depend on it.
TEST_F(DefaultsExchangeTest, EachSampleModelGetsItsDefaultsInBothLocales) {
    for (const SampleModel& sample : {kDesk, kRoll, kLarge}) {
        for (bool metric : {true, false}) {
            SetMeasure(metric ? "0" : "1");
            CSettingsModel& model = DefaultModel(sample);
            const std::string what = std::string(sample.model) + (metric ? " metric" : " inch");
            // The public part of 148 bytes and the private part of 764 make up the 912 bytes that
            // the other tests copy and compare.
            EXPECT_EQ(model.GetSize(), 148) << what;
            EXPECT_EQ(model.GetDriverExtra(), 764) << what;
            EXPECT_STREQ(model.GetModelName(), sample.model) << what;
            EXPECT_EQ(model.GetStartMarker(), kMarker) << what;
            EXPECT_EQ(model.GetEndMarker(), kMarker) << what;
            EXPECT_EQ(model.GetFields(), sample.fields) << what;
            EXPECT_EQ(model.GetOrientation(), 1) << what;
            EXPECT_EQ(model.GetCopies(), 1) << what;
            EXPECT_EQ(model.GetCollate(), 0) << what;
            EXPECT_EQ(model.GetScale(), 100) << what;
            EXPECT_EQ(model.GetDitherType(), 5) << what;
            EXPECT_EQ(model.GetMediaType(), 257) << what;  // plain paper
            EXPECT_EQ(model.GetCustomPaperUnit(), metric ? 1 : 2) << what;
            EXPECT_EQ(model.TestDuplexOptionsBits(0x10), metric ? 1 : 0) << what;
            // The qualified name calls the accessor's own function and so reads the block itself,
            // whatever a derived class declares under the same name.
            EXPECT_EQ(model.CDevModeAccessor::GetWatermarkSize(), 50) << what;
            EXPECT_EQ(model.GetPrivateWord830(), 20) << what;
            std::uint32_t color = 0;
            model.GetWatermarkColor(&color);
            EXPECT_EQ(color, kBlue) << what;
            EXPECT_EQ(model.GetResourceLanguage(), 1033) << what;
            EXPECT_EQ(model.GetPrivateFlags188(), sample.flags188) << what;
            EXPECT_EQ(model.TestPrivateFlags356Bits(0x40), 1) << what;
            EXPECT_EQ(model.TestPrivateFlags356Bits(0x100), 0) << what;
            std::uint8_t key[16] = {};
            model.GetInkSetKey(key, sizeof key);
            EXPECT_EQ(key[0], sample.keyByte0) << what;
        }
    }
}

TEST_F(DefaultsExchangeTest, DeskPaperFollowsTheLocale) {
    SetMeasure("0");
    CSettingsModel& metric = DefaultModel();
    EXPECT_EQ(metric.GetPaperSize(), 9);  // A4, the first metric paper
    EXPECT_EQ(metric.GetPaperIndex(), 0);
    EXPECT_EQ(metric.GetPaperWidth(), 2100);
    EXPECT_EQ(metric.GetPaperLength(), 2970);
    // In the metric unit the custom size has the same figures as the paper, in 0.1 mm. With inches
    // the figures are divided by 2.54: 2159 becomes 850 and 2794 becomes 1100.
    EXPECT_EQ(metric.GetCustomPaperWidth(), 2100);
    EXPECT_EQ(metric.GetCustomPaperLength(), 2970);

    SetMeasure("1");
    // The first model is still open here, with its metric defaults; only the new one sees the
    // changed setting.
    CSettingsModel& inch = DefaultModel();
    EXPECT_EQ(inch.GetPaperSize(), 1);  // Letter, the first inch paper
    EXPECT_EQ(inch.GetPaperIndex(), 1);
    EXPECT_EQ(inch.GetPaperWidth(), 2159);
    EXPECT_EQ(inch.GetPaperLength(), 2794);
    // 0.1 mm to 0.01 inch, rounded.
    EXPECT_EQ(inch.GetCustomPaperWidth(), 850);
    EXPECT_EQ(inch.GetCustomPaperLength(), 1100);
}

// The stored length must be exactly 912 bytes. The test tries 148, which is just the public part,
// then 913, one byte too many, and then the right size. A new model is made each time because the
// stored block is read during construction.
TEST_F(DefaultsExchangeTest, StoredSettingsCountOnlyWhenWhole) {
    // Without a stored block the model starts from its defaults.
    CSettingsModel plain(kDeskPrinter, kDeskModel);
    ASSERT_EQ(plain.IsConstructed(), 1);
    std::vector<std::uint8_t> defaults(912);
    // Copied out, because GetDevMode gives a pointer into a living model, and the later models are
    // to be compared with this state.
    std::memcpy(defaults.data(), plain.GetDevMode(), 912);

    // A short block is not laid over the working one.
    const std::vector<std::uint8_t> shortBlock(148, 0xA5);
    sim::SetRegistryValue(RegRoot::kLocalMachine, kDeskPrinterKey, kStoredName,
                          platform::RegType::kBinary, shortBlock);
    CSettingsModel fromShort(kDeskPrinter, kDeskModel);
    ASSERT_EQ(fromShort.IsConstructed(), 1);
    EXPECT_EQ(std::memcmp(fromShort.GetDevMode(), defaults.data(), 912), 0);

    // A longer one neither.
    const std::vector<std::uint8_t> longBlock(913, 0xA5);
    sim::SetRegistryValue(RegRoot::kLocalMachine, kDeskPrinterKey, kStoredName,
                          platform::RegType::kBinary, longBlock);
    CSettingsModel fromLong(kDeskPrinter, kDeskModel);
    EXPECT_EQ(std::memcmp(fromLong.GetDevMode(), defaults.data(), 912), 0);

    // A whole block is taken as it is.
    std::vector<std::uint8_t> whole = defaults;
    // Offset 54 is the low byte of dmCopies. The default of 1 leaves the high byte at zero, so
    // changing this single byte gives 7 copies and a block that differs from the defaults in one
    // place.
    whole[54] = 7;  // dmCopies
    sim::SetRegistryValue(RegRoot::kLocalMachine, kDeskPrinterKey, kStoredName,
                          platform::RegType::kBinary, whole);
    CSettingsModel fromWhole(kDeskPrinter, kDeskModel);
    EXPECT_EQ(std::memcmp(fromWhole.GetDevMode(), whole.data(), 912), 0);
    EXPECT_EQ(fromWhole.GetCopies(), 7);
}

TEST_F(DefaultsExchangeTest, StoreWithoutAStoredBlockStartsFromTheDefaults) {
    CSettingsModel& model = DefaultModel();
    // Makes the working block differ from the defaults, so that the stored block shows which of
    // the two it was made from: 3 copies would mean the working one, 1 means the defaults.
    model.SetCopies(3);
    std::vector<std::uint8_t> working(912);
    std::memcpy(working.data(), model.GetDevMode(), 912);

    cfg::PrinterInkInfo inkSet{};
    inkSet.present = 1;
    inkSet.keyLength = 4;
    // The key is the one the model already uses, so the ink set passed to StoreDevMode agrees with
    // the model's own.
    model.GetInkSetKey(inkSet.key, sizeof inkSet.key);
    ASSERT_FALSE(StoredDevMode().has_value());
    model.StoreDevMode(&inkSet);

    const auto stored = StoredDevMode();
    ASSERT_TRUE(stored.has_value());
    ASSERT_EQ(stored->size(), 912u);
    DriverDevMode block{};
    // The registry value is only a byte array; copying it into a DriverDevMode gives the accessor
    // a properly typed and aligned block to read.
    std::memcpy(&block, stored->data(), 912);
    const CDevModeAccessor view(&block);
    EXPECT_EQ(view.GetSize(), 148);
    EXPECT_EQ(view.GetDriverExtra(), 764);
    EXPECT_EQ(view.GetStartMarker(), kMarker);
    EXPECT_EQ(view.GetEndMarker(), kMarker);
    EXPECT_STREQ(view.GetModelName(), kDeskModel);
    EXPECT_EQ(view.GetPaperSize(), model.GetPaperSize());
    // The stored block holds the defaults, not the working copies.
    EXPECT_EQ(view.GetCopies(), 1);
    // The working block is back as it was.
    EXPECT_EQ(std::memcmp(model.GetDevMode(), working.data(), 912), 0);

    // Loaded again, the stored block is valid as it stands.
    CSettingsModel reloaded(kDeskPrinter, kDeskModel);
    // Equality over the full 912 bytes shows that loading does not have to correct anything in
    // what StoreDevMode wrote.
    EXPECT_EQ(std::memcmp(reloaded.GetDevMode(), stored->data(), 912), 0);
}

TEST_F(DefaultsExchangeTest, StoreLeavesABlockSavedByTheCallerAlone) {
    CSettingsModel& model = DefaultModel();
    std::vector<std::uint8_t> working(912);
    std::memcpy(working.data(), model.GetDevMode(), 912);
    DriverDevMode other{};
    std::memcpy(&other, working.data(), 912);
    other.dmCopies = 42;
    // From here the pushed block is the working one, and the original waits to be popped.
    // StoreDevMode must neither write to the registry nor disturb this: 42 copies remain visible,
    // and a single pop brings the original back.
    ASSERT_EQ(model.PushDevMode(&other), 1);

    cfg::PrinterInkInfo inkSet{};
    model.StoreDevMode(&inkSet);
    EXPECT_FALSE(StoredDevMode().has_value());
    EXPECT_EQ(model.GetCopies(), 42);
    ASSERT_EQ(model.PopDevMode(nullptr), 1);
    EXPECT_EQ(std::memcmp(model.GetDevMode(), working.data(), 912), 0);
}

TEST_F(DefaultsExchangeTest, ASameModelBlockWithoutFieldsBringsOnlyItsPrivatePart) {
    CSettingsModel& model = DefaultModel();
    DriverDevMode source{};
    // Starts from the model's own block, so the model name matches and the import treats it as a
    // block of the same model. The edits then change public and private fields alike.
    std::memcpy(&source, model.GetDevMode(), 912);
    CDevModeAccessor edit(&source);
    // With no dmFields bit set, the public values edited below count as absent. Orientation,
    // copies, paper, collation, duplex and source must therefore keep the model's values, while
    // the resolution and the watermark size still come across.
    edit.SetFields(0);
    edit.SetOrientationRaw(2);
    edit.SetCopiesRaw(9);
    edit.SetPaperSize(1);
    edit.SetCollateRaw(1);
    edit.SetDuplexRaw(2);
    edit.SetDefaultSource(4);
    edit.SetDeviceResolution(720, 1440);
    edit.CDevModeAccessor::SetWatermarkSize(77);
    // A stored user setting that no longer exists.
    edit.SetSettingSource(2);
    // No user setting with this id is present, so the import cannot keep setting source 2; the
    // model ends up with 5 instead.
    edit.CDevModeAccessor::SetUserSettingId(0x345);
    // Remembered before the import, as the default paper and source depend on the locale and the
    // configuration.
    const int paper = model.GetPaperSize();
    const int sourceId = model.GetDefaultSource();

    EXPECT_EQ(model.ImportDevMode(&source), 1);
    EXPECT_EQ(model.GetOrientation(), 1);
    EXPECT_EQ(model.GetCopies(), 1);
    EXPECT_EQ(model.GetPaperSize(), paper);
    EXPECT_EQ(model.GetCollate(), 0);
    EXPECT_EQ(model.GetDuplex(), 1);
    EXPECT_EQ(model.GetDefaultSource(), sourceId);
    EXPECT_EQ(model.GetPrintQuality(), 720);
    EXPECT_EQ(model.GetYResolution(), 1440);
    EXPECT_EQ(model.CDevModeAccessor::GetWatermarkSize(), 77);
    EXPECT_EQ(model.GetSettingSource(), 5);
}

TEST_F(DefaultsExchangeTest, AnotherModelsBlockKeepsThePrivatePart) {
    CSettingsModel& model = DefaultModel();
    DriverDevMode source{};
    std::memcpy(&source, model.GetDevMode(), 912);
    CDevModeAccessor edit(&source);
    // Another model name is what makes the import drop the private part: the watermark stays at
    // the default 50 instead of 77, and the resolution does not become 1440.
    edit.SetModelName("MV Roll 200");
    edit.SetFields(kFieldOrientation | kFieldCopies);
    edit.SetOrientationRaw(2);
    edit.SetCopiesRaw(0);  // merged as 1
    edit.CDevModeAccessor::SetWatermarkSize(77);
    edit.SetDeviceResolution(720, 1440);

    EXPECT_EQ(model.ImportDevMode(&source), 1);
    EXPECT_STREQ(model.GetModelName(), kDeskModel);
    EXPECT_EQ(model.GetOrientation(), 2);
    EXPECT_EQ(model.GetCopies(), 1);
    EXPECT_EQ(model.CDevModeAccessor::GetWatermarkSize(), 50);
    std::int32_t resolution[2] = {};
    model.GetDeviceResolution(resolution);
    EXPECT_NE(resolution[1], 1440);

    // The default is 1 copy already, so the first import alone could not show that the field was
    // merged. 20000 is cut to the upper bound, and 9999 can only have come from this block.
    edit.SetCopiesRaw(20000);
    EXPECT_EQ(model.ImportDevMode(&source), 1);
    EXPECT_EQ(model.GetCopies(), 9999);
}

TEST_F(DefaultsExchangeTest, ImportFailsWithoutASourceOrMemory) {
    CSettingsModel& model = DefaultModel();
    std::vector<std::uint8_t> working(912);
    std::memcpy(working.data(), model.GetDevMode(), 912);
    EXPECT_EQ(model.ImportDevMode(nullptr), 0);
    EXPECT_EQ(model.MergeDevMode(nullptr), 0);

    DriverDevMode source{};
    std::memcpy(&source, working.data(), 912);
    // Differs from the working block, so an import that stopped halfway after the failed
    // allocation would show in the comparison.
    source.dmOrientation = 2;
    // Armed only now, after the model has been built and given its defaults, so that the failure
    // meets the import.
    sim::FailCall(sim::Service::kMemory, 1, platform::kErrorNotEnoughMemory);
    EXPECT_EQ(model.ImportDevMode(&source), 0);
    EXPECT_EQ(std::memcmp(model.GetDevMode(), working.data(), 912), 0);
}

// dmSize tells how much of the public part is valid and dmDriverExtra how much of the private
// part. What they do not cover is filled from the working block, so the destination is complete
// even when the result is 0.
TEST_F(DefaultsExchangeTest, ConversionTakesWhatTheSizesCover) {
    CSettingsModel& model = DefaultModel();
    const DriverDevMode* working = model.GetDevMode();

    // dmSize 0: nothing is taken.
    DriverDevMode source{};
    std::memset(&source, 0x5A, sizeof source);
    source.dmSize = 0;
    DriverDevMode destination{};
    EXPECT_EQ(model.ConvertDevMode(&source, &destination), 0);
    EXPECT_EQ(std::memcmp(&destination, working, 912), 0);

    // A size that ends inside dmPaperSize takes the fields before it, orientation unchecked.
    std::memset(&source, 0, sizeof source);
    std::strcpy(source.dmDeviceName, "Caller");
    // dmOrientation lies at offsets 44 and 45 and dmPaperSize at 46 and 47. A size of 47 covers
    // the first whole but only one byte of the second, so orientation 7 is taken and paper 66 is
    // not.
    source.dmSize = 47;
    source.dmOrientation = 7;
    source.dmPaperSize = 66;
    EXPECT_EQ(model.ConvertDevMode(&source, &destination), 0);
    EXPECT_STREQ(destination.dmDeviceName, "Caller");
    EXPECT_EQ(destination.dmOrientation, 7);
    EXPECT_EQ(destination.dmPaperSize, working->dmPaperSize);
    EXPECT_EQ(destination.dmDriverExtra, 0);
    EXPECT_EQ(std::memcmp(&destination.Private, &working->Private, 764), 0);

    // More private bytes than the layout has: exactly 764 are taken.
    std::vector<std::uint8_t> large(148 + 900, 0x33);
    std::memcpy(large.data(), working, 148);
    const std::uint16_t extra = 900;
    // Offset 38 is dmDriverExtra. It is written through memcpy because the block is a plain byte
    // buffer here, longer than a DriverDevMode.
    std::memcpy(large.data() + 38, &extra, sizeof extra);
    // The 16 bytes after the 912 are a guard: they must still be 0xEE afterwards, which shows that
    // the copy stops at the layout's size and not at the 900 bytes claimed.
    std::vector<std::uint8_t> out(912 + 16, 0xEE);
    EXPECT_EQ(model.ConvertDevMode(reinterpret_cast<const DriverDevMode*>(large.data()),
                                   reinterpret_cast<DriverDevMode*>(out.data())),
              1);
    for (std::size_t i = 148; i < 912; ++i)
        ASSERT_EQ(out[i], 0x33) << i;
    for (std::size_t i = 912; i < out.size(); ++i)
        ASSERT_EQ(out[i], 0xEE) << i;

    // No private bytes: the working block's stay.
    source = *working;
    source.dmDriverExtra = 0;
    // Filled with a value that must not appear in the destination, since a dmDriverExtra of 0
    // declares these bytes not valid. The result is still 1, because the public part is whole.
    std::memset(&source.Private, 0x44, 764);
    EXPECT_EQ(model.ConvertDevMode(&source, &destination), 1);
    EXPECT_EQ(std::memcmp(&destination.Private, &working->Private, 764), 0);
}

// A result of 1 means equal. The differences are added to b one after another and stay there, so
// later checks also show that a comparison ignores the earlier ones.
TEST_F(DefaultsExchangeTest, ComparisonsLookAtTheirOwnFields) {
    CSettingsModel& a = DefaultModel();
    CSettingsModel& b = DefaultModel();
    EXPECT_EQ(a.CompareModelIdentity(b), 1);
    EXPECT_EQ(a.CompareDevModeFields(b, 0), 1);
    EXPECT_EQ(a.CompareSettings(b, 0), 1);

    // Copies and duplex are not compared; the paper is, except by kind 2.
    b.SetCopiesRaw(5);
    b.SetDuplexRaw(2);
    EXPECT_EQ(a.CompareDevModeFields(b, 0), 1);
    b.SetPaperSize(1);
    EXPECT_EQ(a.CompareDevModeFields(b, 0), 0);
    EXPECT_EQ(a.CompareDevModeFields(b, 2), 1);

    // Kind 2 of the settings compares the physical page only, each at its own resolution.
    b.SetWatermarkIndex(3);
    EXPECT_EQ(a.CompareSettings(b, 0), 0);
    EXPECT_EQ(a.CompareSettings(b, 2), 1);
    std::int32_t resolution[2] = {};
    std::int32_t size[2] = {};
    b.GetDeviceResolution(resolution);
    b.GetPhysicalPageSize(size);
    // Twice the resolution with twice the dots is the same physical page, so kind 2 still finds
    // them equal.
    b.SetDeviceResolution(resolution[0] * 2, resolution[1] * 2);
    const std::int32_t doubled[2] = {size[0] * 2, size[1] * 2};
    b.SetPhysicalPageSize(doubled);
    EXPECT_EQ(a.CompareSettings(b, 2), 1);
    // Four more dots at the doubled resolution, two at the original one, make the page really
    // wider, and kind 2 must see it.
    const std::int32_t wider[2] = {size[0] * 2 + 4, size[1] * 2};
    b.SetPhysicalPageSize(wider);
    EXPECT_EQ(a.CompareSettings(b, 2), 0);

    // The markers belong to the model identity, so one changed marker is enough to make the two
    // count as different.
    b.SetEndMarker(0);
    EXPECT_EQ(a.CompareModelIdentity(b), 0);
}

}  // namespace
