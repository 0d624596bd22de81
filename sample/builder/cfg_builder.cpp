/*
 * Turns a CfgModel into one contiguous byte image and offers small helpers that prepare the
 * records and masks put into the model. BuildCfgImage writes front to back through ImageWriter, so
 * the buffer's current size is the offset of whatever is appended next. Counts and offsets go
 * through Checked before they are narrowed to their fields. The leading offset block is written
 * twice: first as a placeholder, and last with the offsets gathered on the way. The helpers share
 * no state with the writer.
 */
#include "sample/builder/cfg_builder.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace sample {
namespace {

// Byte buffer that lays records end to end; padding appears only where AlignTo4 is called. Records
// are copied as raw memory, so each Record type must be trivially copyable and its layout in
// memory is the layout in the image.
class ImageWriter {
  public:
    std::size_t Size() const { return bytes_.size(); }

    // Pads with zeros up to the next multiple of 4: a size of 13 grows to 16, while 16 stays. It
    // must run before Size() is taken as a part's offset, or the offset would point at the
    // padding.
    void AlignTo4() {
        while (bytes_.size() % 4 != 0)
            bytes_.push_back(0);
    }

    template <typename Record>
    std::size_t Append(const Record& record) {
        const std::size_t at = bytes_.size();
        bytes_.resize(at + sizeof(Record));
        // The target address is taken after the resize, which may have moved the buffer.
        std::memcpy(bytes_.data() + at, &record, sizeof(Record));
        return at;
    }

    template <typename Record>
    void AppendAll(const std::vector<Record>& records) {
        for (const Record& record : records)
            Append(record);
    }

    // Replaces bytes already written and never grows the buffer, so at + sizeof(Record) must not
    // exceed Size().
    template <typename Record>
    void Overwrite(std::size_t at, const Record& record) {
        std::memcpy(bytes_.data() + at, &record, sizeof(Record));
    }

    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

  private:
    std::vector<std::uint8_t> bytes_;
};

// Narrows a size without silent truncation: for a 16-bit field 65535 passes, while 65536 throws
// with the given text instead of being stored as 0.
template <typename Field>
Field Checked(std::size_t value, const char* what) {
    if (!std::in_range<Field>(value)) throw std::length_error(what);
    return static_cast<Field>(value);
}

}  // namespace

std::vector<std::uint8_t> BuildCfgImage(const CfgModel& model) {
    ImageWriter out;
    cfg::CfgDatImage top{};
    // Reserves the block at offset 0 while its offsets are still unknown; the filled copy replaces
    // it at the end.
    out.Append(top);

    out.AlignTo4();
    top.cfgOffset = Checked<std::uint32_t>(out.Size(), "cfg offset");
    cfg::CfgHeader cfgHeader{};
    cfgHeader.version = model.cfgVersion;
    for (std::size_t group = 0; group < model.itemGroups.size(); ++group) {
        cfgHeader.groupCount[group] =
            Checked<std::uint16_t>(model.itemGroups[group].size(), "item group count");
    }
    // These two counts come straight from the model, and no items are appended for them.
    cfgHeader.groupCount[3] = model.group3Count;
    cfgHeader.groupCount[4] = model.group4Count;
    out.Append(cfgHeader);
    for (const auto& group : model.itemGroups)
        out.AppendAll(group);

    out.AlignTo4();
    top.datOffset = Checked<std::uint32_t>(out.Size(), "dat offset");
    // Works on a copy, so the caller's model stays unchanged when the version and counts are
    // replaced.
    cfg::CfgDatHeader datHeader = model.header;
    datHeader.version = model.datVersion;
    datHeader.InkSetCount = Checked<std::uint16_t>(model.inkSets.size(), "ink-set count");
    // The order here decides which tableCount entry describes which table, so it must match the
    // order of the AppendAll calls below. Swapping two entries in one place only would make the
    // counts describe the wrong tables.
    const std::size_t counts[cfg::kTableCount] = {
        model.papers.size(), model.margins.size(),    model.sources.size(), model.table3.size(),
        model.table4.size(), model.mediaTypes.size(), model.table6.size(),  model.media.size(),
    };
    for (int table = 0; table < cfg::kTableCount; ++table) {
        datHeader.tableCount[table] = Checked<std::uint16_t>(counts[table], "table count");
    }
    out.Append(datHeader);
    out.AppendAll(model.inkSets);
    out.AppendAll(model.papers);
    out.AppendAll(model.margins);
    out.AppendAll(model.sources);
    out.AppendAll(model.table3);
    out.AppendAll(model.table4);
    out.AppendAll(model.mediaTypes);
    out.AppendAll(model.table6);
    out.AppendAll(model.media);

    // Without this part lfpOffset keeps the 0 from initialisation; the extension's offset behaves
    // the same way.
    if (model.lfp) {
        out.AlignTo4();
        top.lfpOffset = Checked<std::uint32_t>(out.Size(), "LFP offset");
        cfg::LfpHeader header{};
        // Counted from the start of this part, unlike the offsets in top, which count from the
        // start of the image. The records follow the header directly.
        header.recordOffset = sizeof(cfg::LfpHeader);
        header.version = model.lfp->version;
        header.flags = model.lfp->flags;
        header.count = Checked<std::uint16_t>(model.lfp->records.size(), "LFP record count");
        out.Append(header);
        out.AppendAll(model.lfp->records);
    }

    if (model.extension) {
        out.AlignTo4();
        top.extOffset = Checked<std::uint32_t>(out.Size(), "extension offset");
        cfg::CfgDatExtHeader header{};
        header.recordOffset = sizeof(cfg::CfgDatExtHeader);
        header.version = model.extension->version;
        header.count =
            Checked<std::uint16_t>(model.extension->records.size(), "extension record count");
        out.Append(header);
        out.AppendAll(model.extension->records);
    }

    // Must come after the last part, when all offsets are known, and before Take, which moves the
    // buffer out.
    out.Overwrite(0, top);
    return out.Take();
}

cfg::CfgPaperRecord Paper(std::int16_t id, std::int32_t width, std::int32_t length,
                          std::uint32_t sourceMask) {
    cfg::CfgPaperRecord paper{};
    paper.Id = id;
    paper.Word2 = id;
    paper.Size = {width, length};
    paper.Flags16 = Mask32(sourceMask);
    return paper;
}

cfg::PaperMarginRecord Margins(std::int32_t left, std::int32_t top, std::int32_t right,
                               std::int32_t bottom) {
    return cfg::PaperMarginRecord{{left, top, right, bottom}};
}

cfg::PaperSourceRecord Source(std::int16_t id, std::int16_t nameId, std::uint32_t flags8,
                              std::uint32_t flags12) {
    cfg::PaperSourceRecord source{};
    source.Id = id;
    source.NameId = nameId;
    source.Flags8 = Mask32(flags8);
    source.Flags12 = Mask32(flags12);
    return source;
}

cfg::MediaTypeRecord MediaType(std::int32_t id, std::int16_t nameId, std::uint32_t sourceMask,
                               std::uint32_t flags8) {
    cfg::MediaTypeRecord type{};
    type.Id = id;
    type.NameId = nameId;
    type.Flags4 = Mask32(sourceMask);
    type.Flags8 = Mask32(flags8);
    return type;
}

cfg::MediaRecord Media(std::int16_t id, std::int32_t mediaTypeId, std::uint32_t sourceMask,
                       std::uint16_t colorModes) {
    cfg::MediaRecord media{};
    media.Id = id;
    media.MediaTypeId = mediaTypeId;
    media.Flags16 = Mask32(sourceMask);
    media.ColorModes = colorModes;
    media.Word42 = id;
    media.Word44 = id;
    media.Word46 = id;
    return media;
}

cfg::CfgItemRecord Item(std::int16_t id, std::int32_t mediaTypeId, std::int16_t mediaId,
                        std::int16_t colorMode, std::uint32_t sourceMask) {
    cfg::CfgItemRecord item{};
    item.Id = id;
    item.MediaId = mediaId;
    item.MediaTypeId = mediaTypeId;
    item.ColorMode = colorMode;
    item.Flags96 = Mask32(sourceMask);
    return item;
}

// Bits are combined with OR, so order and repeated indices make no difference, and an empty list
// gives 0.
std::uint32_t SourceMask(std::initializer_list<int> sourceIndices) {
    std::uint32_t mask = 0;
    for (int index : sourceIndices)
        mask |= cfg::SourceBit(index) | cfg::ScaledSourceBit(index);
    return mask;
}

cfg::MediaModeBlock ModeBlock(std::uint16_t word238Values, std::uint16_t colorManagementModes,
                              std::uint16_t printModes) {
    cfg::MediaModeBlock block{};
    block.Flags18 = word238Values;
    block.Flags22 = colorManagementModes;
    block.Flags28 = printModes;
    return block;
}

void SetMediaResolution(cfg::MediaRecord& media, std::uint16_t dpi) {
    // Each field holds x, then y, as little-endian words.
    const auto low = static_cast<std::uint8_t>(dpi & 0xFF);
    const auto high = static_cast<std::uint8_t>(dpi >> 8);
    // For 360 dpi, 0x0168, the bytes are 68 01 68 01 in hexadecimal.
    const std::uint8_t bytes[4] = {low, high, low, high};
    std::copy(std::begin(bytes), std::end(bytes), media.Bytes32);
    std::copy(std::begin(bytes), std::end(bytes), media.Bytes36);
}

cfg::InkSetRecord InkSet(std::initializer_list<std::uint8_t> key) {
    // Checked before the copy, which would otherwise run past the end of Key; a key of exactly
    // kInkKeySize bytes still fits.
    if (key.size() > cfg::kInkKeySize) throw std::length_error("ink key");
    cfg::InkSetRecord inkSet{};
    std::copy(key.begin(), key.end(), inkSet.Key);
    return inkSet;
}

std::uint32_t InkConfig(std::uint8_t inkCount, std::uint8_t keyLength, bool twoRows) {
    std::uint32_t config = inkCount;
    // The key length is widened to 32 bits before the shift, so lengths from 128 up do not reach
    // the sign bit of an int. With 6 inks and a key of 8 the top byte is 8 and the low byte 6;
    // with equal numbers the top byte stays 0.
    if (keyLength != inkCount) config |= cfg::kInkConfigLongKey | (std::uint32_t{keyLength} << 24);
    if (twoRows) config |= cfg::kInkConfigTwoRows;
    return config;
}

}  // namespace sample
