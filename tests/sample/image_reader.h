// Reads a configuration-data image back through its packed records, for the sample tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "foundation/config/cfg_image.h"

namespace sampletest {

// Copies one record out of the image. A record that ends exactly at the end of the image is
// accepted; one byte further throws std::out_of_range, which fails the calling test.
template <typename Record>
Record At(const std::vector<std::uint8_t>& image, std::size_t offset) {
    if (offset + sizeof(Record) > image.size()) throw std::out_of_range("record past the image");
    Record record;
    // Copying instead of casting the pointer lets a record start at any offset, whatever its
    // alignment.
    std::memcpy(&record, image.data() + offset, sizeof(Record));
    return record;
}

// Reads count records lying back to back, each checked by At. A count of 0 gives an empty vector
// without looking at the image.
template <typename Record>
std::vector<Record> Table(const std::vector<std::uint8_t>& image, std::size_t offset,
                          std::size_t count) {
    std::vector<Record> records;
    for (std::size_t i = 0; i < count; ++i) {
        records.push_back(At<Record>(image, offset + i * sizeof(Record)));
    }
    return records;
}

// The records of an image, found only through the offsets and counts it holds.
struct ReadImage {
    cfg::CfgDatImage top{};
    cfg::CfgHeader cfgHeader{};
    std::vector<cfg::CfgItemRecord> items;  // groups 0 to 2
    cfg::CfgDatHeader dat{};
    std::vector<cfg::InkSetRecord> inkSets;
    std::vector<cfg::CfgPaperRecord> papers;
    std::vector<cfg::PaperMarginRecord> margins;
    std::vector<cfg::PaperSourceRecord> sources;
    std::vector<cfg::CfgTable3Record> table3;
    std::vector<cfg::CfgTable4Record> table4;
    std::vector<cfg::MediaTypeRecord> mediaTypes;
    std::vector<cfg::CfgTable6Record> table6;
    std::vector<cfg::MediaRecord> media;
    // Offset just past the media table, the last of the eight; parts placed after the tables start
    // here or later.
    std::size_t tablesEnd = 0;
    cfg::LfpHeader lfp{};
    std::vector<cfg::LfpRecord> lfpRecords;
    cfg::CfgDatExtHeader ext{};
    std::vector<cfg::CfgDatExtRecord> extRecords;
};

// Follows the image from the top record down. The order matters: each header must be read before
// the counts it holds are used.
inline ReadImage Read(const std::vector<std::uint8_t>& image) {
    ReadImage r;
    r.top = At<cfg::CfgDatImage>(image, 0);
    r.cfgHeader = At<cfg::CfgHeader>(image, r.top.cfgOffset);
    const std::size_t itemCount = std::size_t{r.cfgHeader.groupCount[0]} +
                                  r.cfgHeader.groupCount[1] + r.cfgHeader.groupCount[2];
    r.items = Table<cfg::CfgItemRecord>(image, r.top.cfgOffset + 16, itemCount);
    r.dat = At<cfg::CfgDatHeader>(image, r.top.datOffset);
    r.inkSets = Table<cfg::InkSetRecord>(image, r.top.datOffset + 128, r.dat.InkSetCount);
    // Ink sets take 32 bytes each, so with two of them the first table starts at 128 + 64 = 192.
    std::size_t at = r.top.datOffset + 128 + std::size_t{r.dat.InkSetCount} * 32;
    // Reads one table at the running offset and moves past it. The calls below must therefore stay
    // in table order, since a wrong size or order would shift each later table.
    auto next = [&](auto& table, int index, std::size_t size) {
        using Record = typename std::decay_t<decltype(table)>::value_type;
        table = Table<Record>(image, at, r.dat.tableCount[index]);
        at += r.dat.tableCount[index] * size;
    };
    next(r.papers, 0, 56);
    next(r.margins, 1, 16);
    next(r.sources, 2, 64);
    next(r.table3, 3, 16);
    next(r.table4, 4, 8);
    next(r.mediaTypes, 5, 48);
    next(r.table6, 6, 8);
    next(r.media, 7, 240);
    r.tablesEnd = at;
    // For an absent part the header stays zeroed and the record list empty. When present,
    // recordOffset counts from the start of the part, not of the image.
    if (r.top.lfpOffset != 0) {
        r.lfp = At<cfg::LfpHeader>(image, r.top.lfpOffset);
        r.lfpRecords =
            Table<cfg::LfpRecord>(image, r.top.lfpOffset + r.lfp.recordOffset, r.lfp.count);
    }
    if (r.top.extOffset != 0) {
        r.ext = At<cfg::CfgDatExtHeader>(image, r.top.extOffset);
        r.extRecords =
            Table<cfg::CfgDatExtRecord>(image, r.top.extOffset + r.ext.recordOffset, r.ext.count);
    }
    return r;
}

}  // namespace sampletest
