// The accessor against the layout: every field read and written at its offset with its width
// and signedness, the block ranges, and the whole block passing through unchanged.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <set>
#include <string_view>
#include <vector>

#include "model/devmode/devmode_accessor.h"

namespace {

using A = CDevModeAccessor;

struct ScalarField {
    const char* name;
    std::size_t offset;
    std::size_t size;
    bool isSigned;
    int (A::*get)() const;
    void (A::*set)(int);
};

// Offsets, widths and signedness as the stored format gives them. The rule-checking public
// setters are represented by their raw forms.
const ScalarField kScalarFields[] = {
    {"dmSpecVersion", 32, 2, false, &A::GetSpecVersion, &A::SetSpecVersion},
    {"dmDriverVersion", 34, 2, false, &A::GetDriverVersion, &A::SetDriverVersion},
    {"dmSize", 36, 2, false, &A::GetSize, &A::SetSize},
    {"dmDriverExtra", 38, 2, false, &A::GetDriverExtra, &A::SetDriverExtra},
    {"dmFields", 40, 4, false, &A::GetFields, &A::SetFields},
    {"dmOrientation", 44, 2, true, &A::GetOrientation, &A::SetOrientationRaw},
    {"dmPaperSize", 46, 2, true, &A::GetPaperSize, &A::SetPaperSize},
    {"dmPaperLength", 48, 2, true, &A::GetPaperLength, &A::SetPaperLength},
    {"dmPaperWidth", 50, 2, true, &A::GetPaperWidth, &A::SetPaperWidth},
    {"dmScale", 52, 2, true, &A::GetScale, &A::SetScale},
    {"dmCopies", 54, 2, true, &A::GetCopies, &A::SetCopiesRaw},
    {"dmDefaultSource", 56, 2, true, &A::GetDefaultSource, &A::SetDefaultSource},
    {"dmPrintQuality", 58, 2, true, &A::GetPrintQuality, &A::SetPrintQuality},
    {"dmColor", 60, 2, true, &A::GetColor, &A::SetColorRaw},
    {"dmDuplex", 62, 2, true, &A::GetDuplex, &A::SetDuplexRaw},
    {"dmYResolution", 64, 2, true, &A::GetYResolution, &A::SetYResolution},
    {"dmTTOption", 66, 2, true, &A::GetTTOption, &A::SetTTOption},
    {"dmCollate", 68, 2, true, &A::GetCollate, &A::SetCollateRaw},
    {"dmLogPixels", 102, 2, false, &A::GetLogPixels, &A::SetLogPixels},
    {"dmBitsPerPel", 104, 4, false, &A::GetBitsPerPel, &A::SetBitsPerPel},
    {"dmPelsWidth", 108, 4, false, &A::GetPelsWidth, &A::SetPelsWidth},
    {"dmPelsHeight", 112, 4, false, &A::GetPelsHeight, &A::SetPelsHeight},
    {"dmDisplayFlags", 116, 4, false, &A::GetDisplayFlags, &A::SetDisplayFlags},
    {"dmDisplayFrequency", 120, 4, false, &A::GetDisplayFrequency, &A::SetDisplayFrequency},
    {"dmICMMethod", 124, 4, false, &A::GetICMMethod, &A::SetICMMethod},
    {"dmICMIntent", 128, 4, false, &A::GetICMIntent, &A::SetICMIntent},
    {"dmMediaType", 132, 4, false, &A::GetMediaType, &A::SetMediaType},
    {"dmDitherType", 136, 4, false, &A::GetDitherType, &A::SetDitherType},
    {"StartMarker", 148, 2, false, &A::GetStartMarker, &A::SetStartMarker},
    {"ResourceLanguage", 150, 2, false, &A::GetResourceLanguage, &A::SetResourceLanguage},
    {"PrivateFlags188", 188, 4, false, &A::GetPrivateFlags188, &A::SetPrivateFlags188},
    {"PrivateWord216", 216, 2, false, &A::GetPrivateWord216, &A::SetPrivateWord216},
    {"PaperIndex", 218, 2, true, &A::GetPaperIndex, &A::SetPaperIndex},
    {"SourceIndex", 220, 2, true, &A::GetSourceIndex, &A::SetSourceIndex},
    {"PrivateWord222", 222, 2, false, &A::GetPrivateWord222, &A::SetPrivateWord222},
    {"PrivateWord224", 224, 2, true, &A::GetPrivateWord224, &A::SetPrivateWord224},
    {"PrivateWord226", 226, 2, true, &A::GetPrivateWord226, &A::SetPrivateWord226},
    {"PrivateWord228", 228, 2, true, &A::GetPrivateWord228, nullptr},
    {"PrivateWord230", 230, 2, true, &A::GetPrivateWord230, &A::SetPrivateWord230},
    {"PrivateDword232", 232, 4, false, &A::GetPrivateDword232, &A::SetPrivateDword232},
    {"ColorMode", 236, 2, true, &A::GetColorMode, &A::SetColorMode},
    {"PrivateWord238", 238, 2, false, &A::GetPrivateWord238, &A::SetPrivateWord238},
    {"ColorManagementMode", 240, 2, false, &A::GetColorManagementMode, &A::SetColorManagementMode},
    {"PrivateWord242", 242, 2, false, &A::GetPrivateWord242, &A::SetPrivateWord242},
    {"PrivateWord244", 244, 2, false, &A::GetPrivateWord244, nullptr},
    {"PrivateWord246", 246, 2, false, &A::GetPrivateWord246, &A::SetPrivateWord246},
    {"PrivateDword248", 248, 4, false, &A::GetPrivateDword248, &A::SetPrivateDword248},
    {"PrivateDword252", 252, 4, false, &A::GetPrivateDword252, &A::SetPrivateDword252},
    {"PrivateDword256", 256, 4, false, &A::GetPrivateDword256, &A::SetPrivateDword256},
    {"PrivateDword260", 260, 4, false, &A::GetPrivateDword260, &A::SetPrivateDword260},
    {"PrivateFlags264", 264, 2, false, &A::GetPrivateFlags264, &A::SetPrivateFlags264},
    {"PrivateFlags266", 266, 2, false, &A::GetPrivateFlags266, &A::SetPrivateFlags266},
    {"PrivateWord268", 268, 2, true, &A::GetPrivateWord268, &A::SetPrivateWord268},
    {"PrivateWord270", 270, 2, true, &A::GetPrivateWord270, &A::SetPrivateWord270},
    {"PrivateWord272", 272, 2, true, &A::GetPrivateWord272, &A::SetPrivateWord272},
    {"PrivateWord274", 274, 2, true, &A::GetPrivateWord274, &A::SetPrivateWord274},
    {"PrivateWord276", 276, 2, true, &A::GetPrivateWord276, &A::SetPrivateWord276},
    {"PrivateWord278", 278, 2, true, &A::GetPrivateWord278, &A::SetPrivateWord278},
    {"PrivateWord280", 280, 2, true, &A::GetPrivateWord280, &A::SetPrivateWord280},
    {"PrivateWord282", 282, 2, true, &A::GetPrivateWord282, &A::SetPrivateWord282},
    {"PrivateWord284", 284, 2, true, &A::GetPrivateWord284, &A::SetPrivateWord284},
    {"PrivateWord286", 286, 2, true, &A::GetPrivateWord286, &A::SetPrivateWord286},
    {"PrivateWord288", 288, 2, true, &A::GetPrivateWord288, &A::SetPrivateWord288},
    {"PrivateWord290", 290, 2, true, &A::GetPrivateWord290, &A::SetPrivateWord290},
    {"PrivateWord292", 292, 2, true, &A::GetPrivateWord292, &A::SetPrivateWord292},
    {"PrivateByte304", 304, 1, true, &A::GetPrivateByte304, &A::SetPrivateByte304},
    {"PrivateByte305", 305, 1, true, &A::GetPrivateByte305, &A::SetPrivateByte305},
    {"PrivateByte306", 306, 1, false, &A::GetPrivateByte306, &A::SetPrivateByte306},
    {"PrivateByte307", 307, 1, false, &A::GetPrivateByte307, &A::SetPrivateByte307},
    {"PrivateByte308", 308, 1, false, &A::GetPrivateByte308, &A::SetPrivateByte308},
    {"PrivateByte309", 309, 1, false, &A::GetPrivateByte309, &A::SetPrivateByte309},
    {"PrivateByte310", 310, 1, false, &A::GetPrivateByte310, &A::SetPrivateByte310},
    {"PrivateByte311", 311, 1, false, &A::GetPrivateByte311, &A::SetPrivateByte311},
    {"PrivateByte312", 312, 1, false, &A::GetPrivateByte312, &A::SetPrivateByte312},
    {"PrivateByte313", 313, 1, false, &A::GetPrivateByte313, &A::SetPrivateByte313},
    {"PrivateByte314", 314, 1, false, &A::GetPrivateByte314, &A::SetPrivateByte314},
    {"PrivateFlags320", 320, 4, false, &A::GetPrivateFlags320, &A::SetPrivateFlags320},
    {"PrivateFlags324", 324, 4, false, &A::GetPrivateFlags324, &A::SetPrivateFlags324},
    {"PrivateFlags328", 328, 4, false, &A::GetPrivateFlags328, &A::SetPrivateFlags328},
    {"PrivateFlags332", 332, 4, false, &A::GetPrivateFlags332, &A::SetPrivateFlags332},
    {"SettingSource", 348, 2, true, &A::GetSettingSource, &A::SetSettingSource},
    {"PrivateFlags352", 352, 4, false, &A::GetPrivateFlags352, &A::SetPrivateFlags352},
    {"PrivateFlags356", 356, 4, false, &A::GetPrivateFlags356, &A::SetPrivateFlags356},
    {"PrivateFlags360", 360, 4, false, &A::GetPrivateFlags360, &A::SetPrivateFlags360},
    {"PrivateFlags364", 364, 4, false, &A::GetPrivateFlags364, &A::SetPrivateFlags364},
    {"PrivateFlags368", 368, 4, false, &A::GetPrivateFlags368, &A::SetPrivateFlags368},
    {"PrivateWord372", 372, 2, false, &A::GetPrivateWord372, &A::SetPrivateWord372},
    {"PrivateWord374", 374, 2, false, &A::GetPrivateWord374, &A::SetPrivateWord374},
    {"PrivateDword632", 632, 4, false, &A::GetPrivateDword632, &A::SetPrivateDword632},
    {"PrivateDword636", 636, 4, false, &A::GetPrivateDword636, &A::SetPrivateDword636},
    {"PrivateDword640", 640, 4, false, &A::GetPrivateDword640, &A::SetPrivateDword640},
    {"PrivateFlags644", 644, 4, false, &A::GetPrivateFlags644, &A::SetPrivateFlags644},
    {"PrivateDword648", 648, 4, false, &A::GetPrivateDword648, &A::SetPrivateDword648},
    {"PrivateWord656", 656, 2, false, &A::GetPrivateWord656, &A::SetPrivateWord656},
    {"RollPaperIndex", 658, 2, true, &A::GetRollPaperIndex, &A::SetRollPaperIndex},
    {"CustomPaperWidth", 664, 4, true, &A::GetCustomPaperWidth, &A::SetCustomPaperWidth},
    {"CustomPaperLength", 668, 4, true, &A::GetCustomPaperLength, &A::SetCustomPaperLength},
    {"CustomPaperUnit", 672, 2, false, &A::GetCustomPaperUnit, &A::SetCustomPaperUnit},
    {"OutputPaperSize", 674, 2, false, &A::GetOutputPaperSize, &A::SetOutputPaperSize},
    {"PrivateDword676", 676, 4, false, &A::GetPrivateDword676, &A::SetPrivateDword676},
    {"PrintableWidth", 688, 4, true, &A::GetPrintableWidth, &A::SetPrintableWidth},
    {"PrintableLength", 692, 4, true, &A::GetPrintableLength, &A::SetPrintableLength},
    {"PhysicalPageWidth", 704, 4, true, &A::GetPhysicalPageWidth, &A::SetPhysicalPageWidth},
    {"PhysicalPageLength", 708, 4, true, &A::GetPhysicalPageLength, &A::SetPhysicalPageLength},
    {"LogicalPageWidth", 744, 4, true, &A::GetLogicalPageWidth, &A::SetLogicalPageWidth},
    {"LogicalPageLength", 748, 4, true, &A::GetLogicalPageLength, &A::SetLogicalPageLength},
    {"MultiPage", 768, 2, true, &A::GetMultiPage, &A::SetMultiPage},
    {"PageOrder", 770, 2, false, &A::GetPageOrder, &A::SetPageOrder},
    {"PosterSkipMask", 772, 4, false, &A::GetPosterSkipMask, &A::SetPosterSkipMask},
    {"PosterFlags", 776, 4, false, &A::GetPosterFlags, &A::SetPosterFlags},
    {"PrivateFlags780", 780, 4, false, &A::GetPrivateFlags780, &A::SetPrivateFlags780},
    {"ScalingMode", 784, 4, false, &A::GetScalingMode, &A::SetScalingMode},
    {"ScalePercent", 788, 2, false, &A::GetScalePercent, &A::SetScalePercent},
    {"DuplexOptions", 792, 4, false, &A::GetDuplexOptions, &A::SetDuplexOptions},
    {"DuplexStyle", 796, 2, false, &A::GetDuplexStyle, &A::SetDuplexStyle},
    {"DuplexMargin", 798, 2, false, &A::GetDuplexMargin, &A::SetDuplexMargin},
    {"WatermarkIndex", 800, 2, true, &A::GetWatermarkIndex, &A::SetWatermarkIndex},
    {"WatermarkPosition", 802, 2, true, &A::GetWatermarkPosition, &A::SetWatermarkPosition},
    {"WatermarkFlags", 804, 4, false, &A::GetWatermarkFlags, &A::SetWatermarkFlags},
    {"WatermarkSize", 828, 2, true, &A::GetWatermarkSize, &A::SetWatermarkSize},
    {"PrivateWord830", 830, 2, true, &A::GetPrivateWord830, &A::SetPrivateWord830},
    {"WatermarkAspect", 832, 2, true, &A::GetWatermarkAspect, &A::SetWatermarkAspect},
    {"MesDlgFlags", 840, 4, false, &A::GetMesDlgFlags, &A::SetMesDlgFlags},
    {"PrivateCode848", 848, 4, false, &A::GetPrivateCode848, &A::SetPrivateCode848},
    {"UserSettingId", 852, 4, false, &A::GetUserSettingId, &A::SetUserSettingId},
    {"EndMarker", 910, 2, false, &A::GetEndMarker, &A::SetEndMarker},
};

// A block whose every byte differs from its neighbours and has the high bit set in places.
DriverDevMode PatternBlock() {
    DriverDevMode block;
    auto* bytes = reinterpret_cast<std::uint8_t*>(&block);
    for (std::size_t i = 0; i < sizeof block; ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 37 + 11);
    }
    return block;
}

const std::uint8_t* BytesOf(const DriverDevMode& block) {
    return reinterpret_cast<const std::uint8_t*>(&block);
}

// The little-endian value at offset, extended to int as the field's type says.
int Decode(const DriverDevMode& block, std::size_t offset, std::size_t size, bool isSigned) {
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;)
        value = (value << 8) | BytesOf(block)[offset + i];
    if (isSigned && size < 4 && (value & (1u << (8 * size - 1))) != 0) {
        value |= ~((1u << (8 * size)) - 1);
    }
    return static_cast<int>(value);
}

TEST(DevModeFields, EveryGetterReadsItsOwnBytes) {
    DriverDevMode block = PatternBlock();
    A view(&block);
    for (const ScalarField& field : kScalarFields) {
        EXPECT_EQ((view.*field.get)(), Decode(block, field.offset, field.size, field.isSigned))
            << field.name;
    }
}

TEST(DevModeFields, EverySetterWritesTheLowBytesOfItsValueAndNothingElse) {
    constexpr int kValue = 0x1E2D3C4B;  // positive, so that the custom-size setters take it
    for (const ScalarField& field : kScalarFields) {
        if (field.set == nullptr) continue;
        DriverDevMode block{};
        A view(&block);
        (view.*field.set)(kValue);
        for (std::size_t i = 0; i < sizeof block; ++i) {
            std::uint8_t expected = 0;
            if (i >= field.offset && i < field.offset + field.size) {
                expected = static_cast<std::uint8_t>(kValue >> (8 * (i - field.offset)));
            }
            ASSERT_EQ(BytesOf(block)[i], expected) << field.name << " byte " << i;
        }
    }
}

TEST(DevModeFields, NarrowValuesAreCutAndExtendedByTheFieldsType) {
    DriverDevMode block{};
    A view(&block);
    view.SetPaperIndex(0x18000);  // s16
    EXPECT_EQ(view.GetPaperIndex(), -32768);
    view.SetPrivateWord216(-1);  // u16
    EXPECT_EQ(view.GetPrivateWord216(), 0xFFFF);
    view.SetPrivateByte304(0x180);  // s8
    EXPECT_EQ(view.GetPrivateByte304(), -128);
    view.SetPrivateByte306(-1);  // u8
    EXPECT_EQ(view.GetPrivateByte306(), 255);
    view.SetPosterSkipMask(-1);  // u32: all bits
    EXPECT_EQ(block.Private.PosterSkipMask, 0xFFFFFFFFu);
}

// Array fields and whole blocks: each copies exactly its bytes.
struct RangeField {
    const char* name;
    std::size_t offset;
    std::size_t size;
    std::function<void(const A&, void*)> get;
    std::function<void(A&, const void*)> set;
};

std::int32_t* Ints(void* p) { return static_cast<std::int32_t*>(p); }
const std::int32_t* Ints(const void* p) { return static_cast<const std::int32_t*>(p); }

const std::vector<RangeField>& RangeFields() {
    static const std::vector<RangeField> fields = {
        {"ItemRecord", 224, 128, [](const A& a, void* o) { a.GetItemRecord(o); },
         [](A& a, const void* i) { a.SetItemRecord(i); }},
        {"PrivateBlock376", 376, 280, [](const A& a, void* o) { a.GetPrivateBlock376(o); },
         [](A& a, const void* i) { a.SetPrivateBlock376(i); }},
        {"WatermarkSettings", 800, 40, [](const A& a, void* o) { a.GetWatermarkSettings(o); },
         [](A& a, const void* i) { a.SetWatermarkSettings(i); }},
        {"InkSetKey", 200, 16, [](const A& a, void* o) { EXPECT_EQ(a.GetInkSetKey(o, 16), 1); },
         [](A& a, const void* i) { EXPECT_EQ(a.SetInkSetKey(i, 16), 1); }},
        {"DeviceResolution", 680, 8, [](const A& a, void* o) { a.GetDeviceResolution(Ints(o)); },
         [](A& a, const void* i) { a.SetDeviceResolution(Ints(i)[0], Ints(i)[1]); }},
        {"LogicalResolution", 696, 8, [](const A& a, void* o) { a.GetLogicalResolution(Ints(o)); },
         [](A& a, const void* i) { a.SetLogicalResolution(Ints(i)); }},
        {"PhysicalPageSize", 704, 8, [](const A& a, void* o) { a.GetPhysicalPageSize(Ints(o)); },
         [](A& a, const void* i) { a.SetPhysicalPageSize(Ints(i)); }},
        {"PhysicalPageMargins", 712, 16,
         [](const A& a, void* o) { a.GetPhysicalPageMargins(Ints(o)); },
         [](A& a, const void* i) { a.SetPhysicalPageMargins(Ints(i)); }},
        {"PrivateRect728", 728, 16, [](const A& a, void* o) { a.GetPrivateRect728(Ints(o)); },
         [](A& a, const void* i) { a.SetPrivateRect728(Ints(i)); }},
        {"LogicalPageSize", 744, 8, [](const A& a, void* o) { a.GetLogicalPageSize(Ints(o)); },
         [](A& a, const void* i) { a.SetLogicalPageSize(Ints(i)); }},
        {"LogicalPageMargins", 752, 16,
         [](const A& a, void* o) { a.GetLogicalPageMargins(Ints(o)); },
         [](A& a, const void* i) { a.SetLogicalPageMargins(Ints(i)); }},
        {"WatermarkRect", 808, 16, [](const A& a, void* o) { a.GetWatermarkRect(Ints(o)); },
         [](A& a, const void* i) { a.SetWatermarkRect(Ints(i)); }},
        {"CustomPaperSize", 664, 8,
         [](const A& a, void* o) { a.GetCustomPaperSize(static_cast<int*>(o)); },
         [](A& a, const void* i) { a.SetCustomPaperSize(static_cast<const int*>(i)); }},
        {"WatermarkColor", 824, 4,
         [](const A& a, void* o) { EXPECT_EQ(a.GetWatermarkColor(o), o); },
         [](A& a, const void* i) {
             std::int32_t color;
             std::memcpy(&color, i, sizeof color);
             a.SetWatermarkColor(color);
         }},
        {"PublicPart", 0, 148,
         [](const A& a, void* o) { std::memcpy(o, a.GetPublicDevMode(), 148); },
         [](A& a, const void* i) { a.SetPublicDevMode(i); }},
    };
    return fields;
}

TEST(DevModeFields, ArraysAndBlocksCopyExactlyTheirBytes) {
    const DriverDevMode pattern = PatternBlock();
    for (const RangeField& field : RangeFields()) {
        DriverDevMode block = pattern;
        A view(&block);
        std::array<std::uint8_t, 300> out{};
        field.get(view, out.data());
        EXPECT_EQ(std::memcmp(out.data(), BytesOf(pattern) + field.offset, field.size), 0)
            << field.name;

        // Positive ints, so that the custom size is taken.
        std::array<std::uint8_t, 300> in;
        for (std::size_t i = 0; i < in.size(); ++i)
            in[i] = static_cast<std::uint8_t>(i % 100 + 1);
        DriverDevMode target{};
        A targetView(&target);
        field.set(targetView, in.data());
        for (std::size_t i = 0; i < sizeof target; ++i) {
            bool inside = i >= field.offset && i < field.offset + field.size;
            ASSERT_EQ(BytesOf(target)[i], inside ? in[i - field.offset] : 0)
                << field.name << " byte " << i;
        }
    }
}

TEST(DevModeFields, NullPointersCopyNothing) {
    DriverDevMode block = PatternBlock();
    const DriverDevMode before = block;
    A view(&block);
    // The other rows are lambdas that read their input themselves.
    const std::set<std::string_view> pointerRows = {
        "ItemRecord",         "PrivateBlock376",     "WatermarkSettings", "LogicalResolution",
        "PhysicalPageSize",   "PhysicalPageMargins", "PrivateRect728",    "LogicalPageSize",
        "LogicalPageMargins", "WatermarkRect",       "CustomPaperSize"};
    for (const RangeField& field : RangeFields()) {
        if (pointerRows.count(field.name) == 0) continue;
        field.get(view, nullptr);
        field.set(view, nullptr);
    }
    view.SetDevModeBuffer(nullptr);
    EXPECT_EQ(view.GetInkSetKey(nullptr, 0), 0);
    EXPECT_EQ(view.SetInkSetKey(nullptr, 16), 0);
    EXPECT_EQ(view.CompareItemRecord(nullptr), 0);
    EXPECT_EQ(std::memcmp(&block, &before, sizeof block), 0);
}

// Every field passed through its getter and setter, every block and name copied out and back:
// the block, reserved bytes included, is unchanged.
TEST(DevModeFields, WholeBlockRoundTripKeepsEveryByte) {
    const DriverDevMode pattern = PatternBlock();
    DriverDevMode block{};
    A view(&block);
    view.SetDevModeBuffer(&pattern);
    ASSERT_EQ(view.GetDevModeBuffer(), &block);
    ASSERT_EQ(std::memcmp(&block, &pattern, sizeof block), 0);

    for (const ScalarField& field : kScalarFields) {
        if (field.set != nullptr) (view.*field.set)((view.*field.get)());
    }
    for (const RangeField& field : RangeFields()) {
        if (std::string_view(field.name) == "CustomPaperSize")
            continue;  // negative values are not stored
        std::array<std::uint8_t, 300> copy{};
        field.get(view, copy.data());
        field.set(view, copy.data());
    }
    view.SetPrivateString536(view.GetPrivateString536());  // a name of 32 characters
    EXPECT_EQ(std::memcmp(&block, &pattern, sizeof block), 0);

    EXPECT_EQ(A(&block).CompareItemRecord(BytesOf(pattern) + 224), 1);
    EXPECT_EQ(A(&block).CompareWatermarkSettings(BytesOf(pattern) + 800), 1);
}

TEST(DevModeFields, ComparesFindADifferenceInTheLastByte) {
    DriverDevMode block = PatternBlock();
    A view(&block);
    std::array<std::uint8_t, 128> item;
    view.GetItemRecord(item.data());
    std::array<std::uint8_t, 40> watermark;
    view.GetWatermarkSettings(watermark.data());
    EXPECT_EQ(view.CompareItemRecord(item.data()), 1);
    EXPECT_EQ(view.CompareWatermarkSettings(watermark.data()), 1);
    item[127] ^= 1;
    watermark[39] ^= 1;
    EXPECT_EQ(view.CompareItemRecord(item.data()), 0);
    EXPECT_EQ(view.CompareWatermarkSettings(watermark.data()), 0);
}

}  // namespace
