// Where the parts of a configuration-data image lie, checked against the image's size before
// anything is copied out of it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/config/cfg_image.h"

namespace cfg {

enum class ImageCheck {
    kSound,
    kDamaged,     // a part or a table that does not lie inside the image, or item totals
                  // that do not fit 16 bits
    kCfgVersion,  // the cfg header's version is not kVersion
    kDatVersion,  // the dat header's version is not kVersion
};

// Byte offsets from the start of the image, and the headers as found there. Offsets and sizes
// of the parts that are absent (no LFP or extension offset) are 0.
struct ImageLayout {
    CfgDatImage top{};
    CfgHeader cfg{};
    CfgDatHeader dat{};
    LfpHeader lfp{};
    CfgDatExtHeader ext{};
    std::uint16_t itemCapacity = 0;  // groups 0 to 3
    std::uint16_t itemCount = 0;     // groups 0 to 2: the records in the image
    std::uint64_t itemsOffset = 0;
    std::uint64_t inkSetsOffset = 0;
    std::uint64_t tablesOffset = 0;
    std::uint64_t tableOffset[kTableCount] = {};  // from the start of the first table
    std::uint64_t tablesSize = 0;
    std::uint64_t lfpRecordsOffset = 0;
    std::uint64_t extRecordsOffset = 0;
};

// Checks the whole image: the top, both headers and their versions (cfg first), the item
// records, the ink-set records, the eight tables and, where present, the LFP and extension
// records. The layout is complete only for kSound.
ImageCheck CheckImage(const std::uint8_t* image, std::size_t size, ImageLayout* out);

// Checks only what the ink-set table needs: the top, the dat header and its version, and the
// ink-set records after it. Fills out->top, out->dat and out->inkSetsOffset.
ImageCheck CheckInkSetPart(const std::uint8_t* image, std::size_t size, ImageLayout* out);

}  // namespace cfg
