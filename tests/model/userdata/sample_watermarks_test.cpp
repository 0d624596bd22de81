// The sample desk printer's watermark file, as the installer puts it, through the store.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "model/userdata/user_data_files.h"
#include "platform/modules.h"
#include "platform/simulated/simulation.h"
#include "sample/simulated/install_simulated.h"

namespace {

namespace sim = platform::sim;

// Loads the installed watermark file through a DeskStores object and checks its counts and entries
// against the bitmaps they draw. The fixture resets the simulation and installs the sample before
// the test body, so the stores find their file by the printer and model names set on construction.
// Each entry's stored aspect is then compared with one worked out from the headers in the bitmap
// DLL.
class DeskStores : public CUserDataFiles {
  public:
    DeskStores() { InitNames("MV Desk 100 Office", "MV Desk 100"); }
};

class SampleWatermarks : public testing::Test {
  protected:
    void SetUp() override {
        sim::Reset();
        sample::InstallIntoSimulation();
    }
    void TearDown() override {
        // The test's stores and module are locals, already destroyed here, so a handle still open
        // is a leak.
        EXPECT_THAT(sim::OpenHandles(), testing::IsEmpty());
        sim::Reset();
    }
};

// Copies the bytes because the header fields sit at offsets 18 and 22, which are not multiples of
// four.
std::int32_t Int32At(const std::uint8_t* bytes) {
    std::int32_t value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

TEST_F(SampleWatermarks, TheDeskModelListsTwoBitmapWatermarks) {
    DeskStores stores;
    char path[260] = {};
    ASSERT_EQ(stores.FileNames().GetWatermarkFilePath(path, sizeof path, 0), 1);
    EXPECT_STREQ(path, "C:\\WINDOWS\\MVD100.wat");
    EXPECT_TRUE(sim::FileExists(path));

    ASSERT_EQ(stores.EnsureLoaded(3), 1);
    std::uint32_t count = 0;
    // count is reused, so each return value is asserted first; otherwise a failed call could pass
    // on the previous number.
    ASSERT_EQ(stores.GetWatermarkCount(&count), 1);
    EXPECT_EQ(count, 2u);
    ASSERT_EQ(stores.GetFixedCount(&count), 1);
    EXPECT_EQ(count, 2u);
    ASSERT_EQ(stores.GetAddedCount(&count), 1);
    EXPECT_EQ(count, 0u);
    ASSERT_EQ(stores.GetAddedCapacity(&count), 1);
    EXPECT_GT(count, 0u);

    const platform::UniqueModule bitmaps(platform::LoadModuleEx(
        "C:\\WINDOWS\\system32\\MVSAMPRC.DLL", platform::loadflags::kAsDataFile));
    ASSERT_TRUE(bitmaps.IsValid());
    const char* names[] = {"CONFIDENTIAL", "DRAFT"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        char name[32] = {};
        ASSERT_EQ(stores.GetWatermarkName(i, name, sizeof name), 1);
        EXPECT_STREQ(name, names[i]);
        userdata::WatermarkRecord record{};
        ASSERT_EQ(stores.GetWatermarkRecord(i, &record, sizeof record), 1);
        EXPECT_EQ(int{record.Number}, i);
        int value = 0;
        ASSERT_EQ(stores.GetWatermarkType(i, &value), 1);
        EXPECT_EQ(value, 2);
        ASSERT_EQ(stores.GetWatermarkFlags(i, &value), 1);
        EXPECT_EQ(value, 1);
        ASSERT_EQ(stores.GetWatermarkSize(i, &value), 1);
        EXPECT_GT(value, 0);

        // The bitmap the entry names exists, and the aspect is its width * 100 / height.
        const void* data = nullptr;
        std::size_t size = 0;
        // Entry 0 maps to resource 16001 and entry 1 to 16002.
        ASSERT_TRUE(platform::FindResourceBytes(
            bitmaps.Get(), 16000, 16001 + static_cast<std::uint32_t>(i), &data, &size));
        // 54 bytes cover both headers, so the reads below stay in bounds.
        ASSERT_GE(size, 14u + 40u);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        EXPECT_EQ(bytes[0], 'B');
        EXPECT_EQ(bytes[1], 'M');
        const std::int32_t width = Int32At(bytes + 14 + 4);
        const std::int32_t height = Int32At(bytes + 14 + 8);
        ASSERT_EQ(stores.GetWatermarkAspect(i, &value), 1);
        // Height is negative in a top-down bitmap, hence the absolute value. The division
        // truncates: 24 x 32 gives 2400 / 32 = 75.
        EXPECT_EQ(value, width * 100 / std::abs(height));
    }
    EXPECT_THAT(sim::MessageBoxes(), testing::IsEmpty());
}

}  // namespace
