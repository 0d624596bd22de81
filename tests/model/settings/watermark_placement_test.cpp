// Watermark placement on the sample desk model: the rectangle of each position code, the size
// from the printable area and the bitmap's aspect, and the aspect read from the bitmap DLL's
// resources and from bitmap files, with the failures that switch the watermark off.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "model/settings/settings_model.h"
#include "model/userdata/wat_format.h"
#include "platform/simulated/simulation.h"
#include "sample/simulated/install_simulated.h"

namespace {

namespace sim = platform::sim;

using Rect = std::array<std::int32_t, 4>;

constexpr char kPrinter[] = "MV Desk 100 Office";
constexpr char kModel[] = "MV Desk 100";
constexpr char kWatPath[] = "C:\\WINDOWS\\MVD100.wat";
constexpr char kBitmapDll[] = "C:\\WINDOWS\\system32\\MVSAMPRC.DLL";

void Append(std::string& out, const void* data, std::size_t size) {
    out.append(static_cast<const char*>(data), size);
}
template <typename T>
void AppendValue(std::string& out, T value) {
    Append(out, &value, sizeof value);
}

// A bitmap file: the 14-byte file header, then an info header of 40 bytes (or the 12-byte short
// form), then pixel bytes.
std::string Bitmap(std::int32_t width, std::int32_t height, bool shortForm = false,
                   std::uint16_t mark = 0x4D42) {
    std::string out;
    AppendValue<std::uint16_t>(out, mark);
    AppendValue<std::uint32_t>(out, 0);
    AppendValue<std::uint32_t>(out, 0);
    AppendValue<std::uint32_t>(out, 54);
    if (shortForm) {
        AppendValue<std::uint32_t>(out, 12);
        AppendValue<std::uint16_t>(out, static_cast<std::uint16_t>(width));
        AppendValue<std::uint16_t>(out, static_cast<std::uint16_t>(height));
        AppendValue<std::uint16_t>(out, 1);
        AppendValue<std::uint16_t>(out, 24);
    } else {
        AppendValue<std::uint32_t>(out, 40);
        AppendValue<std::int32_t>(out, width);
        AppendValue<std::int32_t>(out, height);
        AppendValue<std::uint16_t>(out, 1);
        AppendValue<std::uint16_t>(out, 24);
        out.append(24, '\0');
    }
    out.append(64, '\x7f');
    return out;
}

// The watermark list: entries 0 to 2 draw resources 16001 to 16003 of the bitmap DLL (the last
// one is missing), the others the bitmap files named here (an empty name: no file).
struct Entry {
    const char* file;
    std::string bytes;
};

class WatermarkPlacementTest : public testing::Test {
  protected:
    void SetUp() override {
        sim::Reset();
        sample::InstallIntoSimulation();
        const Entry files[] = {
            {"C:\\WM\\square.bmp", Bitmap(64, 64)},                  // 3: aspect 100
            {"C:\\WM\\narrow.bmp", Bitmap(32, 64)},                  // 4: 50
            {"C:\\WM\\short-form.bmp", Bitmap(30, 20, true)},        // 5: 150
            {"C:\\WM\\top-down.bmp", Bitmap(48, -16)},               // 6: 300
            {"C:\\WM\\no-mark.bmp", Bitmap(64, 64, false, 0x4D43)},  // 7
            {"C:\\WM\\cut.bmp", Bitmap(64, 64).substr(0, 20)},       // 8
            {"C:\\WM\\missing.bmp", ""},                             // 9
            {"C:\\WM\\no-height.bmp", Bitmap(64, 0)},                // 10
        };
        constexpr std::uint32_t kResources = 3;
        constexpr std::uint32_t kCount = kResources + std::size(files);
        userdata::WatHeader header{};
        header.Version = userdata::kWatVersion;
        header.FixedCount = kCount;
        std::string wat;
        Append(wat, &header, sizeof header);
        for (std::uint32_t n = 0; n < kCount; ++n) {
            userdata::WatermarkRecord record{};
            record.Number = static_cast<std::uint16_t>(n);
            if (n < kResources) {
                record.Type = userdata::kWatBitmapResource;
            } else {
                const Entry& entry = files[n - kResources];
                record.Type = 1;
                std::strcpy(record.BitmapPath, entry.file);
                if (!entry.bytes.empty()) sim::PutFile(entry.file, entry.bytes);
            }
            Append(wat, &record, sizeof record);
        }
        sim::PutFile(kWatPath, wat);

        block_ = std::make_unique<DriverDevMode>();
        model_ = std::make_unique<CSettingsModel>(block_.get(), kPrinter, kModel);
        // A printable area of 8000 x 10000 dots on the logical page.
        model_->SetOrientation(1);
        model_->SetLogicalPageWidth(8200);
        model_->SetLogicalPageLength(10300);
        const std::int32_t margins[4] = {100, 100, 100, 200};
        model_->SetLogicalPageMargins(margins);
    }
    void TearDown() override {
        model_.reset();
        EXPECT_TRUE(sim::OpenHandles().empty());
        sim::Reset();
    }

    void Choose(int entry, int aspect) {
        model_->SetWatermarkIndex(entry);
        model_->SetWatermarkEnabled(1);
        model_->SetWatermarkAspect(aspect);
    }
    Rect StoredRect() const {
        Rect rect{};
        model_->GetWatermarkRect(rect.data());
        return rect;
    }

    std::unique_ptr<DriverDevMode> block_;
    std::unique_ptr<CSettingsModel> model_;
};

TEST_F(WatermarkPlacementTest, RectangleOfEachPositionCode) {
    struct Case {
        int code, width, height;
        Rect expected;
    };
    const Case cases[] = {
        {1, 4000, 2000, {0, 0, 4000, 2000}},        {2, 4000, 2000, {3000, 0, 7000, 2000}},
        {3, 4000, 2000, {6000, 0, 10000, 2000}},    {4, 4000, 2000, {0, 4000, 4000, 6000}},
        {5, 4000, 2000, {6000, 4000, 10000, 6000}}, {6, 4000, 2000, {0, 8000, 4000, 10000}},
        {7, 4000, 2000, {3000, 8000, 7000, 10000}}, {8, 4000, 2000, {6000, 8000, 10000, 10000}},
        {0, 4000, 2000, {3000, 4000, 7000, 6000}},  {42, 4000, 2000, {3000, 4000, 7000, 6000}},
        {2, 4001, 2001, {2999, 0, 7001, 2001}},  // halves truncate; the right edge mirrors
        {0, 4001, 2001, {2999, 3999, 7001, 6001}},
    };
    for (const Case& c : cases) {
        model_->SetWatermarkPosition(c.code);
        model_->SetWatermarkPosition(c.width, c.height);
        EXPECT_EQ(StoredRect(), c.expected) << "code " << c.code << " width " << c.width;
    }

    // Code 9 keeps the centre of the rectangle before.
    model_->SetWatermarkPosition(9);
    const std::int32_t old[4] = {1000, 1000, 3000, 5000};
    model_->SetWatermarkRect(old);
    model_->SetWatermarkPosition(1000, 2000);
    EXPECT_EQ(StoredRect(), (Rect{1500, 2000, 2500, 4000}));
    model_->SetWatermarkRect(old);
    model_->SetWatermarkPosition(1001, 2001);
    EXPECT_EQ(StoredRect(), (Rect{1500, 2000, 2501, 4001}));
}

TEST_F(WatermarkPlacementTest, SizeFollowsThePrintableAreaAndTheBitmapAspect) {
    struct Case {
        int entry, orientation;
        Rect expected;
        int aspect;
    };
    const Case cases[] = {
        // A square bitmap is not below the page aspect 80: 5000 wide, 4000 high.
        {3, 1, {2500, 3000, 7500, 7000}, 100},
        // In landscape the page is 10000 x 8000 (aspect 125): 5000 high, 4000 wide.
        {3, 2, {3000, 2500, 7000, 7500}, 100},
        // Aspect 50 is below 80: 5000 high, 5000 * 10000 / 8000 * 50 / 100 = 3125 wide.
        {4, 1, {3437, 2500, 6563, 7500}, 50},
    };
    for (const Case& c : cases) {
        Choose(c.entry, 77);
        model_->SetOrientation(c.orientation);
        model_->SetWatermarkPosition(0);
        model_->SetWatermarkSize(50);
        model_->PlaceWatermark();
        EXPECT_EQ(StoredRect(), c.expected) << "entry " << c.entry;
        EXPECT_EQ(model_->GetWatermarkAspect(), c.aspect);
        EXPECT_EQ(model_->IsWatermarkEnabled(), 1);
    }

    // No printable width: the watermark goes off and keeps a square of its size.
    Choose(3, 100);
    model_->SetOrientation(1);
    model_->SetLogicalPageWidth(200);
    model_->PlaceWatermark();
    EXPECT_EQ(model_->GetWatermarkFlags(), 0);
    EXPECT_EQ(StoredRect(), (Rect{2500, 2500, 7500, 7500}));
}

TEST_F(WatermarkPlacementTest, AspectFromTheBitmapHeaders) {
    struct Case {
        int entry;
        int aspect;  // 77: unchanged
        int enabled;
    };
    const Case cases[] = {
        {0, 300, 1},  // resource 16001, 48 x 16
        {1, 75, 1},   // resource 16002, 24 x 32
        {2, 77, 0},   // resource 16003 is missing
        {5, 150, 1},  // the 12-byte short form
        {6, 300, 1},  // a top-down bitmap
        {7, 77, 0},   // not a bitmap
        {8, 77, 0},   // cut before the info header ends
        {9, 77, 0},   // no such file
        {10, 77, 0},  // no height
        {11, 77, 1},  // past the watermark list: nothing changes
        {-1, 77, 1},
    };
    for (const Case& c : cases) {
        Choose(c.entry, 77);
        model_->ReadWatermarkBitmapAspect();
        EXPECT_EQ(model_->GetWatermarkAspect(), c.aspect) << "entry " << c.entry;
        EXPECT_EQ(model_->IsWatermarkEnabled(), c.enabled) << "entry " << c.entry;
    }
}

TEST_F(WatermarkPlacementTest, MissingBitmapDllSwitchesTheWatermarkOffAndKeepsTheOldAspect) {
    ASSERT_TRUE(sim::RemoveFile(kBitmapDll));
    Choose(0, 100);
    model_->SetWatermarkPosition(0);
    model_->SetWatermarkSize(50);
    model_->PlaceWatermark();
    EXPECT_EQ(model_->GetWatermarkFlags(), 0);
    EXPECT_EQ(model_->GetWatermarkAspect(), 100);
    EXPECT_EQ(StoredRect(), (Rect{2500, 3000, 7500, 7000}));
    EXPECT_EQ(model_->GetWatermarkIndex(), 0);
    EXPECT_EQ(model_->GetWatermarkSize(), 50);
}

}  // namespace
