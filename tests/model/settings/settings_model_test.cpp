// The settings model as an object: construction over a caller's block, the message-dialog flags
// it reads, a construction that fails on a null argument, the setting-source tests and setters,
// and the selection of a watermark from the watermark store.
#include "model/settings/settings_model.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "foundation/config/cfg_dat_fixture.h"
#include "model/devmode/devmode_layout.h"
#include "model/userdata/wat_format.h"
#include "platform/memory.h"
#include "platform/simulated/simulation.h"

namespace {

// Each test prepares a simulated machine, builds a CSettingsModel over a DEVMODE block that the
// test itself owns, and then judges the model mostly by that block: single fields are read back,
// or the whole block is compared byte for byte with an earlier snapshot. The block has to outlive
// the model, so it is declared first. Files and registry values are put in place before the model
// is built. The watermark tests add a generated store whose records are recomputed later as the
// expected values.
constexpr char kWatPath[] = "C:\\WINDOWS\\USERD.wat";  // the fixture's user-data base name

// A field of a packed record as a value: the checks never bind a reference to it.
template <typename T>
T Copy(T value) {
    // Passing by value is the point: EXPECT_EQ takes its arguments by const reference, and a
    // packed field may not be aligned for one.
    return value;
}

// A caller's DEVMODE in a locked movable block, so that a test can see whether it was freed.
class CallerBlock {
  public:
    // The block stays locked for the object's whole life, so the pointer from get() remains valid
    // until the destructor runs.
    CallerBlock() : handle_(platform::AllocateMovable(devmode::kBlockSize)) {
        devMode_ = static_cast<DriverDevMode*>(platform::LockBlock(handle_));
    }
    // Unlocks before freeing. The test remains the owner even after a model has worked on the
    // block.
    ~CallerBlock() {
        platform::UnlockBlock(handle_);
        platform::FreeBlock(handle_);
    }
    // A copy would hold the same handle and free the block a second time.
    CallerBlock(const CallerBlock&) = delete;
    CallerBlock& operator=(const CallerBlock&) = delete;

    DriverDevMode* get() const { return devMode_; }
    // Asks by handle instead of reading through the pointer, which would be undefined if the block
    // had been freed.
    bool IsLive() const { return platform::BlockSize(handle_) == devmode::kBlockSize; }
    // Returns a copy, so a snapshot taken before a call does not follow later writes to the block.
    std::vector<std::uint8_t> Bytes() const {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(devMode_);
        return {bytes, bytes + devmode::kBlockSize};
    }

  private:
    platform::GlobalHandle handle_;
    DriverDevMode* devMode_ = nullptr;
};

class SettingsModelTest : public CfgDatTest {
  protected:
    // Puts a configuration image with one ink set and one item in place before any test body can
    // build a model.
    void SetUp() override {
        CfgDatTest::SetUp();
        cfgtest::TestImage image;
        image.inkSets.resize(1);
        image.items.resize(1);
        PutCfgFile(0, image.Build());
    }

    // The model keeps working in the block passed here, so a test declares its CallerBlock before
    // the model, and destruction then runs in the right order.
    std::unique_ptr<CSettingsModel> ModelOver(CallerBlock& block) {
        return std::make_unique<CSettingsModel>(block.get(), kPrinter, kModel);
    }
};

TEST_F(SettingsModelTest, WorksOnTheCallersBlockInPlaceAndLeavesItToTheCaller) {
    CallerBlock block;
    // A non-zero fill exposes defaults written as zero, which a cleared block would hide.
    std::memset(block.get(), 0x5A, devmode::kBlockSize);
    const std::vector<std::uint8_t> before = block.Bytes();

    auto model = ModelOver(block);
    ASSERT_EQ(model->IsConstructed(), 1);
    EXPECT_EQ(model->GetDevMode(), block.get());
    EXPECT_STREQ(model->GetPrinterName(), kPrinter);
    // Every byte of the block was 0x5A, so a word taken from it would read 0x5A5A; 0 shows that
    // this one is not.
    EXPECT_EQ(model->GetClientWord(), 0);
    EXPECT_STREQ(block.get()->Private.ModelName, kModel);
    // Nothing but the model name is written: no defaults, and no message-dialog flags while
    // the printer has none stored.
    const std::size_t nameStart = devmode::kPrivateStart + offsetof(DriverPrivateData, ModelName);
    const std::vector<std::uint8_t> after = block.Bytes();
    for (std::size_t k = 0; k < devmode::kBlockSize; ++k) {
        // Skips the whole name field, including the bytes after the terminator, so their content
        // is not pinned down here.
        if (k >= nameStart && k < nameStart + devmode::kNameSize) continue;
        ASSERT_EQ(after[k], before[k]) << "byte " << k;
    }

    // The setters write straight into the caller's block; the new values are visible there without
    // any commit step.
    model->SetCopies(7);
    model->SetSettingSource5();
    EXPECT_EQ(Copy(block.get()->dmCopies), 7);
    EXPECT_EQ(Copy(block.get()->Private.SettingSource), 5);

    // Destroys the model while the block is still held, to show that the destructor neither frees
    // the block nor undoes the changes.
    model.reset();
    ASSERT_TRUE(block.IsLive());
    EXPECT_EQ(Copy(block.get()->dmCopies), 7);
}

TEST_F(SettingsModelTest, TakesTheStoredMessageDialogFlags) {
    // Little-endian bytes: 09 00 01 80 read as a 32-bit value give 0x80010009.
    const std::uint8_t stored[4] = {0x09, 0x00, 0x01, 0x80};
    platform::sim::SetRegistryValue(platform::RegRoot::kLocalMachine, kDriverDataKey, "MESDLG_FLAG",
                                    platform::RegType::kBinary, stored);
    CallerBlock block;
    // An old value with other bits tells replacing from combining: 0x80010009 | 0x77 would leave
    // 0x8001007F.
    block.get()->Private.MesDlgFlags = 0x77;

    auto model = ModelOver(block);
    ASSERT_EQ(model->IsConstructed(), 1);
    EXPECT_EQ(Copy(block.get()->Private.MesDlgFlags), 0x80010009u);
}

TEST_F(SettingsModelTest, NullArgumentLeavesTheModelUnconstructed) {
    struct Case {
        bool withBlock;
        const char* printer;
        const char* model;
    };
    // Each row nulls exactly one argument, so each check has to work by itself.
    const Case cases[] = {
        {false, kPrinter, kModel}, {true, nullptr, kModel}, {true, kPrinter, nullptr}};
    for (const Case& c : cases) {
        CallerBlock block;
        const std::vector<std::uint8_t> before = block.Bytes();
        // Failure is reported through IsConstructed(), not by an exception, so the object still
        // exists and can be asked for its state.
        CSettingsModel model(c.withBlock ? block.get() : nullptr, c.printer, c.model);
        EXPECT_EQ(model.IsConstructed(), 0);
        // The name is empty even in the rows that pass a valid printer, so a failed construction
        // keeps none of its arguments here.
        EXPECT_STREQ(model.GetPrinterName(), "");
        EXPECT_EQ(block.Bytes(), before);
    }
}

TEST_F(SettingsModelTest, SettingSourceTestsAndSetters) {
    CallerBlock block;
    auto model = ModelOver(block);

    struct Tests {
        int source, is0Or6, is1Or4, is5, fromUserSetting;
    };
    // Source 3 satisfies none of the four tests, 6 is grouped with 0, 4 with 1, and only 2 counts
    // as coming from the user setting.
    const Tests tests[] = {{0, 1, 0, 0, 0}, {1, 0, 1, 0, 0}, {2, 0, 0, 0, 1}, {3, 0, 0, 0, 0},
                           {4, 0, 1, 0, 0}, {5, 0, 0, 1, 0}, {6, 1, 0, 0, 0}};
    for (const Tests& t : tests) {
        // Written directly into the block, so the tests are checked independently of the setters
        // below.
        block.get()->Private.SettingSource = static_cast<std::int16_t>(t.source);
        EXPECT_EQ(model->IsSettingSource0Or6(), t.is0Or6) << "source " << t.source;
        EXPECT_EQ(model->IsSettingSource1Or4(), t.is1Or4) << "source " << t.source;
        EXPECT_EQ(model->IsSettingSource5(), t.is5) << "source " << t.source;
        EXPECT_EQ(model->IsSettingFromUserSetting(), t.fromUserSetting) << "source " << t.source;
    }

    // The position in this table is the value the setter must store, so the order matters.
    void (CSettingsModel::*const setters[])() = {
        &CSettingsModel::SetSettingSource0, &CSettingsModel::SetSettingSource1,
        &CSettingsModel::SetSettingSource2, &CSettingsModel::SetSettingSource3,
        &CSettingsModel::SetSettingSource4, &CSettingsModel::SetSettingSource5};
    for (int k = 0; k < 6; ++k) {
        // No setter stores -1, so one that did nothing would be noticed, even the setter for 0.
        block.get()->Private.SettingSource = -1;
        ((*model).*setters[k])();
        EXPECT_EQ(Copy(block.get()->Private.SettingSource), k);
    }

    struct Cmm {
        int source, mode, expected;
    };
    // Both conditions must hold: source 1 or 6, and a mode that counts as no colour management.
    // Here 0 and 3 do, 1 and 2 do not; source 0 fails even with mode 0.
    const Cmm cmm[] = {{1, 0, 1}, {6, 3, 1}, {1, 1, 0}, {6, 2, 0}, {0, 0, 0}, {4, 7, 0}};
    for (const Cmm& c : cmm) {
        block.get()->Private.SettingSource = static_cast<std::int16_t>(c.source);
        block.get()->Private.ColorManagementMode = static_cast<std::uint16_t>(c.mode);
        EXPECT_EQ(model->IsSettingSource1Or6WithoutCmm(), c.expected)
            << "source " << c.source << ", mode " << c.mode;
    }
}

// A watermark file of two fixed and one added watermark, with room for two added ones.
class WatermarkSelectionTest : public SettingsModelTest {
  protected:
    static constexpr std::uint32_t kFixed = 2;
    static constexpr std::uint32_t kAdded = 1;
    // Capacity counts added watermarks only. With 3 stored and 2 + 2 = 4 places, index 3 is a free
    // place: not a watermark, yet not outside the list.
    static constexpr std::uint32_t kCapacity = 2;

    void SetUp() override {
        SettingsModelTest::SetUp();
        userdata::WatHeader header{};
        header.Version = userdata::kWatVersion;
        header.FixedCount = kFixed;
        header.AddedCount = kAdded;
        header.AddedCapacity = kCapacity;
        // The explicit length keeps the zero bytes of the binary header, which a C string would
        // end at.
        std::string file(reinterpret_cast<const char*>(&header), sizeof header);
        // Fixed records come first and the added one follows. The free place gets no record in the
        // file.
        for (std::uint32_t n = 0; n < kFixed + kAdded; ++n) {
            const userdata::WatermarkRecord record = Record(static_cast<int>(n));
            file.append(reinterpret_cast<const char*>(&record), sizeof record);
        }
        platform::sim::PutFile(kWatPath, file);
    }

    // Builds record n from its number alone, so the file and the expected values come from one
    // source. Record 1 has position 2, flags 0x8002, rectangle 101 to 104, size 31 and aspect 151;
    // a neighbour's record would differ in each of these.
    static userdata::WatermarkRecord Record(int n) {
        userdata::WatermarkRecord record{};
        record.Number = static_cast<std::uint16_t>(n);
        record.Position = static_cast<std::int16_t>(1 + n);
        record.Flags = static_cast<std::uint16_t>(0x8001 + n);
        record.Rect[0] = 100 * n + 1;
        record.Rect[1] = 100 * n + 2;
        record.Rect[2] = 100 * n + 3;
        record.Rect[3] = 100 * n + 4;
        record.Size = static_cast<std::int16_t>(30 + n);
        record.Color[0] = static_cast<std::uint8_t>(0x10 + n);
        record.Color[1] = 0x20;
        record.Color[2] = 0x30;
        record.Color[3] = 0x40;
        record.Word280 = static_cast<std::int16_t>(-7 - n);
        record.Aspect = static_cast<std::int16_t>(150 + n);
        return record;
    }

    // The watermark block of a DEVMODE as the selection of watermark n leaves it.
    static void ExpectSelected(const DriverPrivateData& p, int n, std::uint32_t flags) {
        // The flags are a separate argument because the two callers differ: a plain selection
        // keeps the record's flags, validation leaves 1.
        const userdata::WatermarkRecord record = Record(n);
        EXPECT_EQ(Copy(p.WatermarkIndex), n);
        EXPECT_EQ(Copy(p.WatermarkPosition), Copy(record.Position));
        EXPECT_EQ(Copy(p.WatermarkFlags), flags);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(Copy(p.WatermarkRect[k]), Copy(record.Rect[k])) << "side " << k;
        std::uint8_t color[4];
        // Compares the colour as four bytes in stored order, so swapped components are caught.
        std::memcpy(color, &p.WatermarkColor, sizeof color);
        std::uint8_t expectedColor[4];
        std::memcpy(expectedColor, record.Color, sizeof expectedColor);
        EXPECT_THAT(color, testing::ElementsAreArray(expectedColor));
        EXPECT_EQ(Copy(p.WatermarkSize), Copy(record.Size));
        EXPECT_EQ(Copy(p.PrivateWord830), Copy(record.Word280));
        EXPECT_EQ(Copy(p.WatermarkAspect), Copy(record.Aspect));
    }
};

TEST_F(WatermarkSelectionTest, SelectCopiesTheStoredWatermark) {
    CallerBlock block;
    auto model = ModelOver(block);
    model->SelectWatermark(1);
    ExpectSelected(block.get()->Private, 1, 0x8002);

    // An index the store does not have changes only the index.
    std::vector<std::uint8_t> before = block.Bytes();
    model->SelectWatermark(5);
    EXPECT_EQ(Copy(block.get()->Private.WatermarkIndex), 5);
    // Puts back the one field that may change, so that the comparison covers all the rest of the
    // block.
    block.get()->Private.WatermarkIndex = 1;
    EXPECT_EQ(block.Bytes(), before);
}

TEST_F(WatermarkSelectionTest, ValidateKeepsTheSelectionWithinTheList) {
    // Three watermarks, two of them fixed, room for two added ones.
    struct Case {
        int index;
        bool selected;  // watermark index reselected and switched on with flags 1
        bool off;       // switched off, nothing else touched
    };
    // The bounds come from the store: 3 watermarks present, 2 + 2 = 4 places. Index 2 is
    // reselected, 3 is left alone, 4 and -1 are switched off.
    const Case cases[] = {
        {0, true, false},  {1, true, false},  {2, true, false},  // below the count
        {4, false, true},  {-1, false, true},                    // outside the list
        {3, false, false},  // the count itself, within fixed + capacity: left as it is
    };
    for (const Case& c : cases) {
        CallerBlock block;
        auto model = ModelOver(block);
        DriverPrivateData& p = block.get()->Private;
        p.WatermarkIndex = static_cast<std::int16_t>(c.index);
        // Bit 1 is on, so validation acts; the extra 0x0100 shows whether the flags are replaced
        // or only changed in part.
        p.WatermarkFlags = 0x0101;
        // No record has size 99 (they have 30 to 32), so a reselection must overwrite it.
        p.WatermarkSize = 99;
        std::vector<std::uint8_t> before = block.Bytes();

        // The result is 1 in all rows, so it does not tell whether the selection was kept,
        // reselected or switched off.
        EXPECT_EQ(model->ValidateWatermarkSelection(), 1) << "index " << c.index;
        if (c.selected) {
            ExpectSelected(p, c.index, 1);
        } else if (c.off) {
            EXPECT_EQ(Copy(p.WatermarkFlags), 0u) << "index " << c.index;
            // Restores the flags after checking them; equality then proves that index, size and
            // everything else stayed.
            p.WatermarkFlags = 0x0101;
            EXPECT_EQ(block.Bytes(), before) << "index " << c.index;
        } else {
            EXPECT_EQ(block.Bytes(), before) << "index " << c.index;
        }
    }
}

TEST_F(WatermarkSelectionTest, ValidateDoesNothingWhileTheWatermarkIsOff) {
    CallerBlock block;
    auto model = ModelOver(block);
    DriverPrivateData& p = block.get()->Private;
    // Index 9 lies outside the list and would be switched off if the watermark were on.
    p.WatermarkIndex = 9;
    p.WatermarkFlags = 0x0100;  // bit 1 clear
    const std::vector<std::uint8_t> before = block.Bytes();
    EXPECT_EQ(model->ValidateWatermarkSelection(), 0);
    EXPECT_EQ(block.Bytes(), before);
}

}  // namespace
