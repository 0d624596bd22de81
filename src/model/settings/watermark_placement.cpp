// Watermark placement: the selected watermark's rectangle on the printable area of the logical
// page, in 1/100 % so that it holds at any resolution, keeping a bitmap's aspect ratio as its
// own header gives it. A bitmap that cannot be read switches the watermark off; the placement
// still stores a rectangle.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "foundation/drivernames/driver_file_names.h"
#include "foundation/files/file_handle.h"
#include "foundation/text/safe_string.h"
#include "model/settings/layout_values.h"
#include "model/settings/settings_model.h"
#include "model/userdata/wat_format.h"
#include "platform/modules.h"

namespace {

using namespace settings::LayoutValues;

// The printable area runs from 0 to kWholeArea in each direction; sizes are in percent.
constexpr std::int64_t kWholeArea = 10000;
constexpr std::int64_t kPercent = 100;

// WatermarkPosition codes; any other code centres the watermark on the page.
constexpr int kTopLeft = 1;
constexpr int kTopCentre = 2;
constexpr int kTopRight = 3;
constexpr int kMiddleLeft = 4;
constexpr int kMiddleRight = 5;
constexpr int kBottomLeft = 6;
constexpr int kBottomCentre = 7;
constexpr int kBottomRight = 8;
constexpr int kKeepCentre = 9;  // keep the centre of the current rectangle

#pragma pack(push, 1)
// The head of a Windows bitmap, in a file or a bitmap resource of the watermark DLL.
struct BitmapFileHeader {
    std::uint16_t Type;  // kBitmapMark
    std::uint32_t FileSize;
    std::uint16_t Reserved6;
    std::uint16_t Reserved8;
    std::uint32_t BitsOffset;
};
// The info header as far as it is read; its first field tells the long form from the short.
struct BitmapInfoHeader {
    std::uint32_t Size;
    std::int32_t Width;
    std::int32_t Height;  // negative for a top-down bitmap
    std::uint8_t Rest12[28];
};
// The short form of the info header.
struct BitmapCoreHeader {
    std::uint32_t Size;  // kCoreHeaderSize
    std::uint16_t Width;
    std::uint16_t Height;
    std::uint16_t Planes;
    std::uint16_t BitCount;
};
#pragma pack(pop)
static_assert(sizeof(BitmapFileHeader) == 14);
static_assert(sizeof(BitmapInfoHeader) == 40);
static_assert(offsetof(BitmapInfoHeader, Height) == 8);
static_assert(sizeof(BitmapCoreHeader) == 12);
static_assert(offsetof(BitmapCoreHeader, Height) == 6);

constexpr std::uint16_t kBitmapMark = 0x4D42;  // "BM"
constexpr std::uint16_t kCoreHeaderSize = 12;

struct BitmapHead {
    BitmapFileHeader file;
    std::uint8_t info[sizeof(BitmapInfoHeader)];
};
static_assert(sizeof(BitmapHead) == 54);

bool HasBitmapMark(const BitmapFileHeader& header) {
    return cfg::LoadField(header, &BitmapFileHeader::Type) == kBitmapMark;
}

// Resource kWatBitmapFirstId + entry of the driver's bitmap DLL, loaded as a data file and
// released before the answer. False when the DLL, the resource or its mark is missing, or the
// resource is too short to hold the headers.
bool ReadBitmapResource(CSettingsModel& model, int entry, BitmapHead* out) {
    char path[CSettingsModel::kPathChars];
    char baseName[CSettingsModel::kPathChars];
    if (model.FileNames().GetSystemDir(path, sizeof path) == 0 ||
        model.GetDriverFileName(driver_file::kBitmapDll, baseName, sizeof baseName) == 0 ||
        SafeAppend(path, sizeof path, baseName) == 0 ||
        SafeAppend(path, sizeof path, ".DLL") == 0) {
        return false;
    }
    platform::UniqueModule dll(platform::LoadModuleEx(path, platform::loadflags::kAsDataFile));
    if (dll.Get() == platform::kNoModule) return false;
    const auto id =
        static_cast<std::uint16_t>(static_cast<int>(userdata::kWatBitmapFirstId) + entry);
    const void* data = nullptr;
    std::size_t size = 0;
    if (!platform::FindResourceBytes(dll.Get(), userdata::kWatBitmapResourceType, id, &data,
                                     &size) ||
        data == nullptr || size < sizeof(BitmapFileHeader)) {
        return false;
    }
    std::memcpy(&out->file, data, sizeof out->file);
    if (!HasBitmapMark(out->file) || size < sizeof(BitmapHead)) return false;
    std::memcpy(out->info, static_cast<const std::uint8_t*>(data) + sizeof out->file,
                sizeof out->info);
    return true;
}

// The bitmap file the store names for the entry; false when it does not open, has no mark or
// is shorter than the two headers.
bool ReadBitmapFile(CSettingsModel& model, int entry, BitmapHead* out) {
    char path[CSettingsModel::kPathChars] = {};
    if (model.GetWatermarkBitmapPath(entry, path, sizeof path) == 0) return false;
    CFileHandle file(path);
    if (file.Open(0) == 0) return false;
    if (file.Read(&out->file, sizeof out->file) != static_cast<std::int32_t>(sizeof out->file) ||
        !HasBitmapMark(out->file)) {
        return false;
    }
    return file.Read(out->info, sizeof out->info) == static_cast<std::int32_t>(sizeof out->info);
}

// Width * 100 / |height| as the stored aspect; false for a height of 0.
bool AspectOf(const BitmapHead& head, int* aspectOut) {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    BitmapCoreHeader core;
    std::memcpy(&core, head.info, sizeof core);
    if (static_cast<std::uint16_t>(cfg::LoadField(core, &BitmapCoreHeader::Size)) ==
        kCoreHeaderSize) {
        width = cfg::LoadField(core, &BitmapCoreHeader::Width);
        height = cfg::LoadField(core, &BitmapCoreHeader::Height);
    } else {
        BitmapInfoHeader info;
        std::memcpy(&info, head.info, sizeof info);
        width = static_cast<std::uint32_t>(cfg::LoadField(info, &BitmapInfoHeader::Width));
        const std::int32_t signedHeight = cfg::LoadField(info, &BitmapInfoHeader::Height);
        height = signedHeight < 0 ? 0u - static_cast<std::uint32_t>(signedHeight)
                                  : static_cast<std::uint32_t>(signedHeight);
    }
    if (height == 0) return false;
    *aspectOut = static_cast<std::int16_t>(width * 100u / height);
    return true;
}

std::int32_t ToInt32(std::int64_t value) { return static_cast<std::int32_t>(value); }

}  // namespace

void CSettingsModel::PlaceWatermark() {
    std::int32_t margins[4] = {};
    GetLogicalPageMargins(margins);
    const std::int64_t printableWidth =
        std::int64_t{GetLogicalPageWidth()} - margins[0] - margins[2];
    const std::int64_t printableLength =
        std::int64_t{GetLogicalPageLength()} - margins[1] - margins[3];
    const bool landscape = GetOrientation() == kOrientationLandscape;
    const std::int64_t pageWidth = landscape ? printableLength : printableWidth;
    const std::int64_t pageHeight = landscape ? printableWidth : printableLength;

    ReadWatermarkBitmapAspect();
    const std::int64_t aspect = GetWatermarkAspect();
    const std::int64_t size = GetWatermarkSize();

    std::int64_t width = size * kPercent;
    std::int64_t height = size * kPercent;
    if (pageWidth <= 0 || pageHeight <= 0 || aspect <= 0) {
        // No area to place it on, or no usable aspect: the watermark goes off and keeps a
        // square of its size.
        SetWatermarkEnabled(0);
    } else {
        const std::int64_t pageAspect =
            static_cast<std::int16_t>(pageWidth * kPercent / pageHeight);
        if (aspect < pageAspect) {
            width = height * pageHeight / pageWidth * aspect / kPercent;
        } else {
            height = width * pageWidth / pageHeight * kPercent / aspect;
        }
    }
    SetWatermarkPosition(ToInt32(width), ToInt32(height));
}

void CSettingsModel::SetWatermarkPosition(int width, int height) {
    const std::int64_t w = width;
    const std::int64_t h = height;
    const std::int64_t centredLeft = (kWholeArea - w) / 2;
    const std::int64_t centredTop = (kWholeArea - h) / 2;
    // Left, top, right, bottom.
    std::int64_t r[4] = {centredLeft, centredTop, kWholeArea - centredLeft,
                         kWholeArea - centredTop};
    auto place = [&r](std::int64_t left, std::int64_t top, std::int64_t right,
                      std::int64_t bottom) {
        r[0] = left;
        r[1] = top;
        r[2] = right;
        r[3] = bottom;
    };
    switch (GetWatermarkPosition()) {
        case kTopLeft:
            place(0, 0, w, h);
            break;
        case kTopCentre:
            place(centredLeft, 0, kWholeArea - centredLeft, h);
            break;
        case kTopRight:
            place(kWholeArea - w, 0, kWholeArea, h);
            break;
        case kMiddleLeft:
            place(0, centredTop, w, kWholeArea - centredTop);
            break;
        case kMiddleRight:
            place(kWholeArea - w, centredTop, kWholeArea, kWholeArea - centredTop);
            break;
        case kBottomLeft:
            place(0, kWholeArea - h, w, kWholeArea);
            break;
        case kBottomCentre:
            place(centredLeft, kWholeArea - h, kWholeArea - centredLeft, kWholeArea);
            break;
        case kBottomRight:
            place(kWholeArea - w, kWholeArea - h, kWholeArea, kWholeArea);
            break;
        case kKeepCentre: {
            std::int32_t old[4] = {};
            GetWatermarkRect(old);
            const std::int64_t centreX = old[0] + (std::int64_t{old[2]} - old[0]) / 2;
            const std::int64_t centreY = old[1] + (std::int64_t{old[3]} - old[1]) / 2;
            place(centreX - w / 2, centreY - h / 2, centreX - w / 2 + w, centreY - h / 2 + h);
            break;
        }
        default:
            break;
    }
    const std::int32_t rect[4] = {ToInt32(r[0]), ToInt32(r[1]), ToInt32(r[2]), ToInt32(r[3])};
    SetWatermarkRect(rect);
}

void CSettingsModel::ReadWatermarkBitmapAspect() {
    const int entry = GetWatermarkIndex();
    int type = 0;
    if (GetWatermarkType(entry, &type) == 0) return;
    BitmapHead head{};
    const bool read = type == userdata::kWatBitmapResource ? ReadBitmapResource(*this, entry, &head)
                                                           : ReadBitmapFile(*this, entry, &head);
    int aspect = 0;
    if (!read || !AspectOf(head, &aspect)) {
        SetWatermarkEnabled(0);
        return;
    }
    SetWatermarkAspect(aspect);
}
