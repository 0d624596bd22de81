// What every command stands on: the model and resource DLL it finds or makes, the record forms
// it refuses, and the rules the command families share. A probe command reaches the base.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "command_fixture.h"
#include "driverdata/commands/command_base.h"
#include "driverdata/driver_data_handle.h"
#include "foundation/config/cfg_flags.h"
#include "model/devmode/devmode_flags.h"
#include "platform/memory.h"
#include "platform/simulated/simulation.h"

namespace {

// Answers what the base offers; its range is a list the test describes.
class ProbeCommand : public CDriverDataCommand {
  public:
    using CDriverDataCommand::ApplyOutputSwitchRules;
    using CDriverDataCommand::CDriverDataCommand;
    using CDriverDataCommand::ColorCodeToMode;
    using CDriverDataCommand::ColorModeToCode;
    using CDriverDataCommand::CountBits;
    using CDriverDataCommand::EnsureModel;
    using CDriverDataCommand::EnsureResourceDll;
    using CDriverDataCommand::FetchValueList;
    using CDriverDataCommand::LimitScaleToLogicalPage;
    using CDriverDataCommand::LookupModelFileName;
    using CDriverDataCommand::Model;
    using CDriverDataCommand::ResourceDll;
    using CDriverDataCommand::StateBlock;

    std::vector<std::uint16_t> list;
    int rangeResult = MVDD_OK;
    int ranges = 0;

  protected:
    int DoSet(void*) override { return 11; }
    int DoGet(void*) override { return 12; }
    int DoRange(void* data) override {
        ++ranges;
        auto* record = static_cast<ValueListRecord*>(data);
        record->Count = static_cast<std::uint16_t>(list.size());
        record->ElementSize = 2;
        if (record->Values) std::memcpy(record->Values, list.data(), list.size() * 2);
        return rangeResult;
    }
};

sample::CfgModel SmallModel(std::uint32_t sourceFlags8 = 0) {
    sample::CfgModel model;
    model.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));
    model.sources = {sample::Source(7, 1, sourceFlags8)};
    model.papers = {sample::Paper(9, 2976, 4209, 0xFFFFFFFFu)};
    model.mediaTypes = {sample::MediaType(257, 1, 0xFFFFFFFFu)};
    model.media = {sample::Media(1, 257, 0xFFFFFFFFu, cfg::MediaColorModes::kMode1)};
    return model;
}

class CommandBaseTest : public DriverCommandTest {};

TEST_F(CommandBaseTest, CommandsOfAStatefulRecordShareOneModel) {
    Start(SmallModel(), true);
    CSettingsModel* first = nullptr;
    {
        ProbeCommand command(record());
        ASSERT_NE(command.StateBlock(), nullptr);
        ASSERT_EQ(command.EnsureModel(), 1);
        first = command.Model();
        EXPECT_EQ(command.StateBlock()->Model, first);
        // Asking again keeps the model it holds.
        ASSERT_EQ(command.EnsureModel(), 1);
        EXPECT_EQ(command.Model(), first);
    }
    ProbeCommand second(record());
    ASSERT_EQ(second.EnsureModel(), 1);
    EXPECT_EQ(second.Model(), first);
}

TEST_F(CommandBaseTest, ARecordWithoutABlockMakesAModelPerCommand) {
    Start(SmallModel(), false);
    ProbeCommand command(record());
    EXPECT_EQ(command.StateBlock(), nullptr);
    ASSERT_EQ(command.EnsureModel(), 1);
    EXPECT_NE(command.Model(), nullptr);
    // The operations reach the command's own once the model exists.
    EXPECT_EQ(command.SetData(nullptr), 11);
    EXPECT_EQ(command.GetData(nullptr), 12);
}

TEST_F(CommandBaseTest, EachCommandOfARecordWithoutABlockHasItsOwnModel) {
    Start(SmallModel(), false);
    ProbeCommand first(record());
    ProbeCommand second(record());
    ASSERT_EQ(first.EnsureModel(), 1);
    ASSERT_EQ(second.EnsureModel(), 1);
    EXPECT_NE(first.Model(), second.Model());
}

TEST_F(CommandBaseTest, AStatefulSizeWithoutAHandleKeepsNoState) {
    Start(SmallModel(), false);
    record()->HeaderSize = MVDD_MIN_STATEFUL_SIZE;
    // The DEVMODE moves with the header: give it the defaults where it now lies.
    ASSERT_EQ(MVDD_GetOrgDevMode(record(), devMode()), 1);
    record()->Handle = nullptr;
    ProbeCommand command(record());
    EXPECT_EQ(command.StateBlock(), nullptr);
    EXPECT_EQ(command.GetData(nullptr), 12);
}

TEST_F(CommandBaseTest, ARecordTooSmallForItsFieldsHasNoModel) {
    Start(SmallModel(), false);
    for (const int headerSize : {-4, 0, 127}) {
        record()->HeaderSize = static_cast<std::int16_t>(headerSize);
        ProbeCommand command(record());
        EXPECT_EQ(command.GetData(nullptr), MVDD_E_NO_MODEL) << headerSize;
        EXPECT_EQ(command.SetData(nullptr), MVDD_E_NO_MODEL) << headerSize;
        EXPECT_EQ(command.GetRange(nullptr), MVDD_E_NO_MODEL) << headerSize;
    }
    ProbeCommand none(nullptr);
    EXPECT_EQ(none.GetData(nullptr), MVDD_E_NO_MODEL);
}

TEST(CommandBaseRules, ColourCodesAndModesMapOntoEachOther) {
    EXPECT_EQ(ProbeCommand::ColorModeToCode(0), 1);
    EXPECT_EQ(ProbeCommand::ColorModeToCode(1), 2);
    EXPECT_EQ(ProbeCommand::ColorModeToCode(2), 256);
    EXPECT_EQ(ProbeCommand::ColorModeToCode(7), 2);
    EXPECT_EQ(ProbeCommand::ColorCodeToMode(1), 0);
    EXPECT_EQ(ProbeCommand::ColorCodeToMode(2), 1);
    EXPECT_EQ(ProbeCommand::ColorCodeToMode(256), 2);
    EXPECT_EQ(ProbeCommand::ColorCodeToMode(3), 1);
    EXPECT_EQ(ProbeCommand::CountBits(0), 0);
    EXPECT_EQ(ProbeCommand::CountBits(0x80000101u), 3);
}

TEST_F(CommandBaseTest, TheScaleKeepsTheLogicalPageWithinSixteenBits) {
    Start(SmallModel(), false);
    ProbeCommand command(record());
    ASSERT_EQ(command.EnsureModel(), 1);
    CSettingsModel& model = *command.Model();
    model.SetScalingModeBits(devmode::ScalingMode::kScaling, 1);
    model.SetScalePercent(100);
    model.SetLogicalPageWidth(3000);
    model.SetLogicalPageLength(40000);
    command.LimitScaleToLogicalPage();
    // 100 x 32767 / 40000 = 81 is smaller than 100 x 32767 / 3000 = 1092.
    EXPECT_EQ(model.GetScalePercent(), 81);

    // A length of 0 leaves the width alone to decide: 100 x 32767 / 40000 = 81.
    model.SetScalePercent(100);
    model.SetLogicalPageWidth(40000);
    model.SetLogicalPageLength(0);
    command.LimitScaleToLogicalPage();
    EXPECT_EQ(model.GetScalePercent(), 81);

    // Without scaling nothing changes.
    model.SetScalingModeBits(devmode::ScalingMode::kScaling, 0);
    model.SetScalePercent(100);
    model.SetLogicalPageLength(40000);
    command.LimitScaleToLogicalPage();
    EXPECT_EQ(model.GetScalePercent(), 100);
}

// The second output switch after ApplyOutputSwitchRules, starting from each state.
struct SwitchCase {
    const char* what;
    std::uint32_t flags20;
    std::uint32_t flags28;
    std::uint32_t sourceFlags8;
    std::uint32_t mediaTypeFlags8;
    std::uint8_t paperByte;  // 0: the paper has no output byte
    int fromOff;             // the switch afterwards when it was off, -1 unchanged
    int fromOn;              // ... when it was on
};

TEST_F(CommandBaseTest, TheFirstOutputSwitchRuleThatAppliesDecides) {
    namespace f8 = cfg::SourceFlags8;
    constexpr std::uint32_t kRoll = cfg::DatFlags28::kRollConfiguration;
    const SwitchCase cases[] = {
        {"fixed on by the configuration", cfg::DatFlags20::kSecondSwitchFixed, 0,
         f8::kSecondSwitchOff, 0, 2, 1, 1},
        {"off on a source that forbids it", 0, kRoll, f8::kSecondSwitchOff, 0, 1, 0, 0},
        {"roll source of either kind", 0, kRoll, f8::kRollFeed, 0, 1, 0, 0},
        {"borderless sheet source on a roll model", 0, kRoll, f8::kBorderless, 0, 2, 1, 1},
        {"roll media type", 0, kRoll, 0, cfg::MediaTypeFlags8::kRollSecondSwitchOff, 1, 0, 0},
        {"roll model: no roll rule applies, the paper byte is not asked", 0, kRoll, 0, 0, 1, 0, 1},
        {"paper byte 1", 0, 0, 0, 0, 1, 1, 1},
        {"paper byte 2", 0, 0, 0, 0, 2, 0, 0},
        {"paper byte 3 changes nothing", 0, 0, 0, 0, 3, 0, 1},
        {"no rule", 0, 0, 0, 0, 0, 0, 1},
    };
    for (const SwitchCase& c : cases) {
        for (const bool on : {false, true}) {
            sample::CfgModel model = SmallModel(c.sourceFlags8);
            model.header.Flags20 = c.flags20;
            model.header.Flags28 = c.flags28;
            model.mediaTypes[0].Flags8 = sample::Mask32(c.mediaTypeFlags8);
            if (c.paperByte != 0) {
                model.papers[0].Flags20 = sample::Mask32(cfg::PaperFlags20::kOutputByte);
                model.papers[0].Byte46 = c.paperByte;
            }
            platform::sim::Reset();
            SetUpPrinter();
            Start(model, false);
            ProbeCommand command(record());
            ASSERT_EQ(command.EnsureModel(), 1);
            if (on) {
                priv().PrivateFlags780 |= devmode::PrivateFlags780::kSecondSwitch;
            } else {
                priv().PrivateFlags780 &= ~devmode::PrivateFlags780::kSecondSwitch;
            }
            command.ApplyOutputSwitchRules();
            const int after =
                (priv().PrivateFlags780 & devmode::PrivateFlags780::kSecondSwitch) ? 1 : 0;
            EXPECT_EQ(after, on ? c.fromOn : c.fromOff)
                << c.what << (on ? ", from on" : ", from off");
        }
    }
}

TEST_F(CommandBaseTest, AValueListIsFetchedInTwoPasses) {
    Start(SmallModel(), false);
    ProbeCommand command(record());
    ASSERT_EQ(command.EnsureModel(), 1);
    driverdata::ValueList list;
    command.list = {4, 9, 12};
    ASSERT_EQ(command.FetchValueList(&list), MVDD_OK);
    EXPECT_EQ(command.ranges, 2);
    EXPECT_EQ(list.Record.Count, 3);
    EXPECT_TRUE(list.Contains16(9));
    EXPECT_FALSE(list.Contains16(5));

    command.list.clear();
    EXPECT_EQ(command.FetchValueList(&list), MVDD_E_BAD_ARGUMENT);
    command.list = {1};
    command.rangeResult = MVDD_E_NOT_SUPPORTED;
    EXPECT_EQ(command.FetchValueList(&list), MVDD_E_BAD_ARGUMENT);
}

TEST_F(CommandBaseTest, TheLookupListWalkStopsAtTheListsCount) {
    platform::sim::LookupData lookup;
    lookup.names[17] = "MVRES";
    lookup.lists[1] = {2, std::string("ONE\0TWO\0THREE\0", 14)};
    platform::sim::RegisterLookup(kPrinter, kModel, lookup);
    Start(SmallModel(), false);
    ProbeCommand command(record());
    ASSERT_EQ(command.EnsureModel(), 1);
    char name[20] = "untouched";
    EXPECT_EQ(command.LookupModelFileName(17, 0, name, sizeof name), 1);
    EXPECT_STREQ(name, "MVRES");
    EXPECT_EQ(command.LookupModelFileName(1, 2, name, sizeof name), 1);
    EXPECT_STREQ(name, "TWO");
    // The block holds a third text, but the list counts two.
    EXPECT_EQ(command.LookupModelFileName(1, 3, name, sizeof name), 0);
    EXPECT_EQ(command.LookupModelFileName(5, 0, name, sizeof name), 0);
    // The name does not fit: cut, and reported as not found.
    char small[3];
    EXPECT_EQ(command.LookupModelFileName(17, 0, small, sizeof small), 0);
}

TEST_F(CommandBaseTest, TheResourceDllIsKeptInTheBlockOnceLoaded) {
    platform::sim::LookupData lookup;
    lookup.names[17] = "MVRES";
    platform::sim::RegisterLookup(kPrinter, kModel, lookup);
    Start(SmallModel(), true);
    {
        ProbeCommand command(record());
        ASSERT_EQ(command.EnsureModel(), 1);
        // Not there yet: the handle stays 0, and the next command tries again.
        EXPECT_EQ(command.EnsureResourceDll(), 1);
        EXPECT_EQ(command.ResourceDll(), platform::kNoModule);
    }
    platform::sim::ModuleImage image;
    image.strings[1] = "text";
    platform::sim::RegisterModule("C:\\WINDOWS\\system32\\MVRES.DLL", image);
    platform::Module loaded = platform::kNoModule;
    {
        ProbeCommand command(record());
        ASSERT_EQ(command.EnsureModel(), 1);
        EXPECT_EQ(command.EnsureResourceDll(), 1);
        loaded = command.ResourceDll();
        EXPECT_NE(loaded, platform::kNoModule);
        EXPECT_EQ(command.StateBlock()->ResourceDll, loaded);
    }
    ProbeCommand command(record());
    ASSERT_EQ(command.EnsureModel(), 1);
    command.EnsureResourceDll();
    EXPECT_EQ(command.ResourceDll(), loaded);
}

// Only the whole name in the System directory is loaded, never a file that the system's search
// order or a cut name would find instead.
TEST_F(CommandBaseTest, TheResourceDllIsNeverLoadedByAnotherPath) {
    struct Case {
        const char* name;       // lookup name 17
        const char* elsewhere;  // the only file of a similar name
        bool systemFails;       // the System directory cannot be read
    };
    const Case cases[] = {
        {"MVRES", "C:\\WINDOWS\\MVRES.DLL", true},
        {"ABCDEFGHIJKLMNOPQRSTUV", "C:\\WINDOWS\\system32\\ABCDEFGHIJKLMNOPQRS.DLL", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::sim::LookupData lookup;
        lookup.names[17] = c.name;
        platform::sim::RegisterLookup(kPrinter, kModel, lookup);
        Start(SmallModel());
        platform::sim::ModuleImage image;
        image.strings[1] = "other";
        platform::sim::RegisterModule(c.elsewhere, image);
        ProbeCommand command(record());
        ASSERT_EQ(command.EnsureModel(), 1);
        if (c.systemFails) platform::sim::FailCall(platform::sim::Service::kModules, 1, 5);
        EXPECT_EQ(command.EnsureResourceDll(), 1);
        EXPECT_FALSE(platform::sim::FailurePending(platform::sim::Service::kModules));
        EXPECT_EQ(command.ResourceDll(), platform::kNoModule);
    }
}

}  // namespace
