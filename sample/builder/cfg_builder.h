// Builds a model's configuration-data image (".cfg") from a readable description.
// Every field of the description starts at 0 except the version words, which are the ones the
// readers require; the builder fills in the counts and offsets itself.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "foundation/config/cfg_flags.h"
#include "foundation/config/cfg_image.h"

namespace sample {

struct LfpPart {
    std::uint16_t version = cfg::kVersion;
    std::uint32_t flags = 0;
    std::vector<cfg::LfpRecord> records;
};

struct ExtensionPart {
    std::uint16_t version = cfg::kVersion;
    std::vector<cfg::CfgDatExtRecord> records;
};

struct CfgModel {
    std::uint16_t cfgVersion = cfg::kVersion;
    std::uint16_t datVersion = cfg::kVersion;
    // The dat header's own fields. Its version, ink-set count and table counts are written from
    // the rest of the description, whatever this copy holds.
    cfg::CfgDatHeader header{};
    // Item groups 0 to 2; the counts of groups 3 and 4 are only written into the cfg header.
    std::array<std::vector<cfg::CfgItemRecord>, 3> itemGroups;
    std::uint16_t group3Count = 0;
    std::uint16_t group4Count = 0;
    std::vector<cfg::InkSetRecord> inkSets;
    std::vector<cfg::CfgPaperRecord> papers;
    std::vector<cfg::PaperMarginRecord> margins;
    std::vector<cfg::PaperSourceRecord> sources;
    std::vector<cfg::CfgTable3Record> table3;
    std::vector<cfg::CfgTable4Record> table4;
    std::vector<cfg::MediaTypeRecord> mediaTypes;
    std::vector<cfg::CfgTable6Record> table6;
    std::vector<cfg::MediaRecord> media;
    std::optional<LfpPart> lfp;
    std::optional<ExtensionPart> extension;
};

// The image: CfgDatImage, the cfg part (header and the items of groups 0 to 2), the dat part
// (header, ink sets, the eight tables), then the large-format part and the extension when
// present, each part starting on a 4-byte boundary. Throws std::length_error when a count or
// an offset does not fit its field.
std::vector<std::uint8_t> BuildCfgImage(const CfgModel& model);

// ---- Records with their usual fields set; every other field is 0.

// A flag mask as the signed 32-bit field that holds it.
inline constexpr std::int32_t Mask32(std::uint32_t mask) { return static_cast<std::int32_t>(mask); }

// Size in 1/360 inch; the string id is the paper id; margins from margin record 0.
cfg::CfgPaperRecord Paper(std::int16_t id, std::int32_t width, std::int32_t length,
                          std::uint32_t sourceMask);

// Margins in 1/360 inch.
cfg::PaperMarginRecord Margins(std::int32_t left, std::int32_t top, std::int32_t right,
                               std::int32_t bottom);

// The display name is string nameId + 1530.
cfg::PaperSourceRecord Source(std::int16_t id, std::int16_t nameId, std::uint32_t flags8 = 0,
                              std::uint32_t flags12 = 0);

// The display name is string nameId + 1100.
cfg::MediaTypeRecord MediaType(std::int32_t id, std::int16_t nameId, std::uint32_t sourceMask,
                               std::uint32_t flags8 = 0);

// A medium of a media type for the colour modes in colorModes (MediaColorModes), linked to
// itself in each colour mode.
cfg::MediaRecord Media(std::int16_t id, std::int32_t mediaTypeId, std::uint32_t sourceMask,
                       std::uint16_t colorModes);

cfg::CfgItemRecord Item(std::int16_t id, std::int32_t mediaTypeId, std::int16_t mediaId,
                        std::int16_t colorMode, std::uint32_t sourceMask);

// The availability mask of the sources at these indices: the plain and the scaled bit of each.
std::uint32_t SourceMask(std::initializer_list<int> sourceIndices);

// A print mode of a medium that allows the PrivateWord238 values (ModeFlags18), the
// colour-management modes (ModeFlags22) and the print modes (ModeFlags28) given.
cfg::MediaModeBlock ModeBlock(std::uint16_t word238Values, std::uint16_t colorManagementModes,
                              std::uint16_t printModes);

// The medium's resolution in dots per inch, the same across and along, in both of its
// resolution fields.
void SetMediaResolution(cfg::MediaRecord& media, std::uint16_t dpi);

// At most kInkKeySize bytes of key; the rest stays 0.
cfg::InkSetRecord InkSet(std::initializer_list<std::uint8_t> key);

// The header's ink configuration: ink count in the low byte, a key length other than the
// count in the top byte (kInkConfigLongKey), kInkConfigTwoRows when the inks stand in two rows.
std::uint32_t InkConfig(std::uint8_t inkCount, std::uint8_t keyLength, bool twoRows);

}  // namespace sample
