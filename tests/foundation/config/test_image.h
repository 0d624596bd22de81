// Small configuration-data images for the tests, laid out part after part: the top, the cfg
// header and its items, the dat header, its ink sets and its eight tables, then the optional
// large-format and extension parts. The counts in the headers come from the vectors.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "foundation/config/cfg_image.h"

namespace cfgtest {

using Bytes = std::vector<std::uint8_t>;

// Byte k of record row of a table in the pattern images: every byte has its top bit set, so
// signed fields read negative and unsigned ones positive.
inline std::uint8_t PatternByte(int table, int row, std::size_t k) {
    return static_cast<std::uint8_t>(
        0x80 | ((k * 5 + static_cast<std::size_t>(row) * 7 + static_cast<std::size_t>(table) * 11) &
                0x7F));
}

template <typename Record>
Record PatternRecord(int table, int row) {
    Record record;
    auto* bytes = reinterpret_cast<std::uint8_t*>(&record);
    for (std::size_t k = 0; k < sizeof record; ++k)
        bytes[k] = PatternByte(table, row, k);
    return record;
}

struct TestImage {
    cfg::CfgHeader cfg{};
    cfg::CfgDatHeader dat{};
    std::vector<cfg::CfgItemRecord> items;  // groups 0 to 2, one after the other
    std::vector<cfg::InkSetRecord> inkSets;
    std::vector<cfg::CfgPaperRecord> papers;
    std::vector<cfg::PaperMarginRecord> margins;
    std::vector<cfg::PaperSourceRecord> sources;
    std::vector<cfg::CfgTable3Record> table3;
    std::vector<cfg::CfgTable4Record> table4;
    std::vector<cfg::MediaTypeRecord> mediaTypes;
    std::vector<cfg::CfgTable6Record> table6;
    std::vector<cfg::MediaRecord> media;
    bool hasLfp = false;
    cfg::LfpHeader lfp{};  // recordOffset 0 places the records right after the header
    std::vector<cfg::LfpRecord> lfpRecords;
    bool hasExt = false;
    cfg::CfgDatExtHeader ext{};
    std::vector<cfg::CfgDatExtRecord> extRecords;

    TestImage() {
        cfg.version = cfg::kVersion;
        dat.version = cfg::kVersion;
        ext.version = cfg::kVersion;
    }

    // Puts all items in group 0 unless the groups were set.
    Bytes Build() const {
        Bytes out(sizeof(cfg::CfgDatImage));
        cfg::CfgDatImage top{};
        cfg::CfgHeader cfgHeader = cfg;
        if (cfgHeader.groupCount[0] + cfgHeader.groupCount[1] + cfgHeader.groupCount[2] == 0) {
            cfgHeader.groupCount[0] = static_cast<std::uint16_t>(items.size());
        }
        top.cfgOffset = Here(out);
        Append(out, cfgHeader);
        for (const auto& item : items)
            Append(out, item);

        cfg::CfgDatHeader datHeader = dat;
        datHeader.InkSetCount = static_cast<std::uint16_t>(inkSets.size());
        const std::size_t counts[cfg::kTableCount] = {
            papers.size(), margins.size(),    sources.size(), table3.size(),
            table4.size(), mediaTypes.size(), table6.size(),  media.size()};
        for (int t = 0; t < cfg::kTableCount; ++t) {
            datHeader.tableCount[t] = static_cast<std::uint16_t>(counts[t]);
        }
        top.datOffset = Here(out);
        Append(out, datHeader);
        for (const auto& set : inkSets)
            Append(out, set);
        AppendAll(out, papers);
        AppendAll(out, margins);
        AppendAll(out, sources);
        AppendAll(out, table3);
        AppendAll(out, table4);
        AppendAll(out, mediaTypes);
        AppendAll(out, table6);
        AppendAll(out, media);

        if (hasLfp) {
            cfg::LfpHeader header = lfp;
            header.count = static_cast<std::uint16_t>(lfpRecords.size());
            if (header.recordOffset == 0) header.recordOffset = sizeof(cfg::LfpHeader);
            top.lfpOffset = Here(out);
            Append(out, header);
            out.resize(top.lfpOffset + header.recordOffset);
            AppendAll(out, lfpRecords);
        }
        if (hasExt) {
            cfg::CfgDatExtHeader header = ext;
            header.count = static_cast<std::uint16_t>(extRecords.size());
            header.recordOffset = sizeof(cfg::CfgDatExtHeader);
            top.extOffset = Here(out);
            Append(out, header);
            AppendAll(out, extRecords);
        }
        std::memcpy(out.data(), &top, sizeof top);
        return out;
    }

  private:
    static std::uint32_t Here(const Bytes& out) { return static_cast<std::uint32_t>(out.size()); }
    template <typename T>
    static void Append(Bytes& out, const T& value) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&value);
        out.insert(out.end(), bytes, bytes + sizeof value);
    }
    template <typename T>
    static void AppendAll(Bytes& out, const std::vector<T>& values) {
        for (const auto& value : values)
            Append(out, value);
    }
};

// A complete image whose records are all filled with the pattern: four items, two ink sets,
// two records in every table, an LFP part and an extension.
inline TestImage PatternImage() {
    TestImage image;
    for (int row = 0; row < 4; ++row) {
        image.items.push_back(PatternRecord<cfg::CfgItemRecord>(10, row));
    }
    for (int row = 0; row < 2; ++row) {
        image.inkSets.push_back(PatternRecord<cfg::InkSetRecord>(11, row));
        image.papers.push_back(PatternRecord<cfg::CfgPaperRecord>(0, row));
        image.margins.push_back(PatternRecord<cfg::PaperMarginRecord>(1, row));
        image.sources.push_back(PatternRecord<cfg::PaperSourceRecord>(2, row));
        image.table3.push_back(PatternRecord<cfg::CfgTable3Record>(3, row));
        image.table4.push_back(PatternRecord<cfg::CfgTable4Record>(4, row));
        image.mediaTypes.push_back(PatternRecord<cfg::MediaTypeRecord>(5, row));
        image.table6.push_back(PatternRecord<cfg::CfgTable6Record>(6, row));
        image.media.push_back(PatternRecord<cfg::MediaRecord>(7, row));
        image.lfpRecords.push_back(PatternRecord<cfg::LfpRecord>(12, row));
        image.extRecords.push_back(PatternRecord<cfg::CfgDatExtRecord>(13, row));
    }
    image.hasLfp = true;
    image.hasExt = true;
    return image;
}

}  // namespace cfgtest
