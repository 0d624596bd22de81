#include "foundation/config/image_layout.h"

#include <cstring>

namespace cfg {
namespace {

// Whether bytes at offset lie inside an image of size bytes. Offsets come from the image and
// may be anything up to 2^32 + 2^16; 64 bits hold every sum formed here.
bool Inside(std::uint64_t offset, std::uint64_t bytes, std::uint64_t size) {
    return offset <= size && bytes <= size - offset;
}

template <typename T>
bool ReadAt(const std::uint8_t* image, std::size_t size, std::uint64_t offset, T* out) {
    if (!Inside(offset, sizeof(T), size)) return false;
    std::memcpy(out, image + offset, sizeof(T));
    return true;
}

}  // namespace

ImageCheck CheckInkSetPart(const std::uint8_t* image, std::size_t size, ImageLayout* out) {
    if (image == nullptr || !ReadAt(image, size, 0, &out->top)) return ImageCheck::kDamaged;
    if (!ReadAt(image, size, out->top.datOffset, &out->dat)) return ImageCheck::kDamaged;
    if (out->dat.version != kVersion) return ImageCheck::kDatVersion;
    out->inkSetsOffset = std::uint64_t{out->top.datOffset} + sizeof(CfgDatHeader);
    const std::uint64_t inkSetBytes = std::uint64_t{out->dat.InkSetCount} * sizeof(InkSetRecord);
    if (!Inside(out->inkSetsOffset, inkSetBytes, size)) return ImageCheck::kDamaged;
    return ImageCheck::kSound;
}

ImageCheck CheckImage(const std::uint8_t* image, std::size_t size, ImageLayout* out) {
    if (image == nullptr || !ReadAt(image, size, 0, &out->top)) return ImageCheck::kDamaged;
    const CfgDatImage& top = out->top;
    if (!ReadAt(image, size, top.cfgOffset, &out->cfg)) return ImageCheck::kDamaged;
    if (out->cfg.version != kVersion) return ImageCheck::kCfgVersion;
    const ImageCheck inkSets = CheckInkSetPart(image, size, out);
    if (inkSets != ImageCheck::kSound) return inkSets;

    const CfgHeader& cfgHeader = out->cfg;
    const std::uint32_t itemCount =
        std::uint32_t{cfgHeader.groupCount[0]} + cfgHeader.groupCount[1] + cfgHeader.groupCount[2];
    const std::uint32_t capacity = itemCount + cfgHeader.groupCount[3];
    if (capacity > 0xFFFF) return ImageCheck::kDamaged;
    out->itemCapacity = static_cast<std::uint16_t>(capacity);
    out->itemCount = static_cast<std::uint16_t>(itemCount);
    out->itemsOffset = std::uint64_t{top.cfgOffset} + sizeof(CfgHeader);
    if (!Inside(out->itemsOffset, std::uint64_t{itemCount} * sizeof(CfgItemRecord), size)) {
        return ImageCheck::kDamaged;
    }

    // The tables follow the image's own ink-set records.
    out->tablesOffset =
        out->inkSetsOffset + std::uint64_t{out->dat.InkSetCount} * sizeof(InkSetRecord);
    std::uint64_t tablesSize = 0;
    for (int t = 0; t < kTableCount; ++t) {
        out->tableOffset[t] = tablesSize;
        tablesSize += std::uint64_t{out->dat.tableCount[t]} * kTableRecordSize[t];
    }
    out->tablesSize = tablesSize;
    if (!Inside(out->tablesOffset, tablesSize, size)) return ImageCheck::kDamaged;

    if (top.lfpOffset != 0) {
        if (!ReadAt(image, size, top.lfpOffset, &out->lfp)) return ImageCheck::kDamaged;
        out->lfpRecordsOffset = std::uint64_t{top.lfpOffset} + out->lfp.recordOffset;
        if (!Inside(out->lfpRecordsOffset, std::uint64_t{out->lfp.count} * sizeof(LfpRecord),
                    size)) {
            return ImageCheck::kDamaged;
        }
    }
    if (top.extOffset != 0) {
        if (!ReadAt(image, size, top.extOffset, &out->ext)) return ImageCheck::kDamaged;
        out->extRecordsOffset = std::uint64_t{top.extOffset} + out->ext.recordOffset;
        if (!Inside(out->extRecordsOffset, std::uint64_t{out->ext.count} * sizeof(CfgDatExtRecord),
                    size)) {
            return ImageCheck::kDamaged;
        }
    }
    return ImageCheck::kSound;
}

}  // namespace cfg
