/*
 * Builds configuration images from a CfgModel and checks the bytes that BuildCfgImage lays down.
 * The smallest model is read with At at offsets worked out by hand, so that test does not depend
 * on the table walk in Read. The full model goes through Read, which finds its records by the
 * offsets and counts in the image itself. The remaining tests cover chosen versions, counts that
 * are refused with an exception, and the packing of the ink configuration word.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "image_reader.h"
#include "sample/builder/cfg_builder.h"

namespace {

using sampletest::At;
using sampletest::Read;

TEST(CfgBuilder, SmallestModelIsAFewLines) {
    sample::CfgModel model;
    model.papers.push_back(sample::Paper(9, 2976, 4209, cfg::SourceBit(0)));
    model.sources.push_back(sample::Source(7, 1, cfg::SourceFlags8::kDuplex));
    const std::vector<std::uint8_t> image = sample::BuildCfgImage(model);

    // The top record sits at offset 0 and holds the offsets of the other parts. An offset of 0
    // stands for an absent part, which Read relies on too.
    const auto top = At<cfg::CfgDatImage>(image, 0);
    EXPECT_EQ(top.lfpOffset, 0u);
    EXPECT_EQ(top.extOffset, 0u);
    const auto cfgHeader = At<cfg::CfgHeader>(image, top.cfgOffset);
    EXPECT_EQ(cfgHeader.version, 0x710);
    for (int group = 0; group < cfg::kItemGroups; ++group) {
        EXPECT_EQ(cfgHeader.groupCount[group], 0) << group;
    }
    const auto dat = At<cfg::CfgDatHeader>(image, top.datOffset);
    EXPECT_EQ(dat.version, 0x710);
    EXPECT_EQ(dat.InkSetCount, 0);
    // Index 0 counts the papers and index 2 the paper sources, the same numbering that Read walks.
    EXPECT_EQ(dat.tableCount[0], 1);
    EXPECT_EQ(dat.tableCount[2], 1);
    // No ink sets: the paper follows the header, the source follows the paper.
    const auto paper = At<cfg::CfgPaperRecord>(image, top.datOffset + 128);
    EXPECT_EQ(paper.Id, 9);
    // The Paper helper was given only the id 9, and it fills Word2 with it as well as Id.
    EXPECT_EQ(paper.Word2, 9);
    EXPECT_EQ(paper.Size.width, 2976);
    EXPECT_EQ(paper.Size.length, 4209);
    EXPECT_EQ(paper.Flags16, 1);
    // The 128-byte header and one 56-byte paper put the source 184 bytes into the part. The empty
    // margins table between them takes no space.
    const auto source = At<cfg::PaperSourceRecord>(image, top.datOffset + 128 + 56);
    EXPECT_EQ(source.Id, 7);
    EXPECT_EQ(source.NameId, 1);
    EXPECT_EQ(source.Flags8, 0x100000);
    // The source is the last thing in the image: 128 + 56 + 64 = 248 bytes after datOffset, with
    // no padding behind it.
    EXPECT_EQ(image.size(), top.datOffset + 128u + 56u + 64u);
}

// Every part at the offset the top names, every table after the one before it, every count
// from the description, whatever the header copy held.
TEST(CfgBuilder, WritesEveryPartWhereTheOffsetsSay) {
    sample::CfgModel model;
    model.header.Flags28 = cfg::DatFlags28::kRollConfiguration;
    model.header.tableCount[0] = 77;  // overwritten by the builder
    model.header.InkKeyMask = 0x3F;
    model.header.InkConfig = sample::InkConfig(6, 8, true);
    // The ids run 1 to 4 across the three groups, so reading the items as one list shows whether
    // the groups were written in order.
    model.itemGroups[0] = {sample::Item(1, 257, 1, 0, 3)};
    model.itemGroups[1] = {sample::Item(2, 257, 1, 1, 3), sample::Item(3, 258, 2, 1, 3)};
    model.itemGroups[2] = {sample::Item(4, 258, 2, 2, 3)};
    // Groups 3 and 4 are given as bare counts, with no item records of their own. Read leaves them
    // out of its item total for that reason.
    model.group3Count = 5;
    model.group4Count = 6;
    model.inkSets = {sample::InkSet({1, 2, 3}), sample::InkSet({4, 5, 6})};
    model.papers = {sample::Paper(9, 1, 2, 3), sample::Paper(1, 4, 5, 6)};
    model.margins = {sample::Margins(10, 20, 30, 40)};
    model.sources = {sample::Source(7, 1), sample::Source(4, 2), sample::Source(257, 3)};
    model.table3 = {{11, 12, 13, {}}};
    model.table4 = {{21, {}}, {22, {}}};
    model.mediaTypes = {sample::MediaType(257, 1, 3)};
    model.table6 = {{31, 32, 33, {}}};
    model.media = {sample::Media(1, 257, 3, cfg::MediaColorModes::kMode1),
                   sample::Media(2, 258, 3, cfg::MediaColorModes::kMode2)};
    model.lfp = sample::LfpPart{};
    model.lfp->flags = 0x42;
    model.lfp->records = {{1, 2, 8640, {}}, {3, 4, 12960, {}}};
    model.extension = sample::ExtensionPart{};
    model.extension->records = {{7, 8, 9, {}}};
    const std::vector<std::uint8_t> image = sample::BuildCfgImage(model);

    const auto r = Read(image);
    EXPECT_EQ(r.cfgHeader.version, 0x710);
    EXPECT_EQ(r.cfgHeader.groupCount[0], 1);
    EXPECT_EQ(r.cfgHeader.groupCount[1], 2);
    EXPECT_EQ(r.cfgHeader.groupCount[2], 1);
    EXPECT_EQ(r.cfgHeader.groupCount[3], 5);
    EXPECT_EQ(r.cfgHeader.groupCount[4], 6);
    // This has to stop the test on a mismatch, because the lines below index up to items[3].
    ASSERT_EQ(r.items.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(r.items[i].Id, i + 1) << "groups 0, 1, 2 in order";
    EXPECT_EQ(r.items[3].ColorMode, 2);
    EXPECT_EQ(r.items[2].MediaTypeId, 258);
    EXPECT_EQ(r.items[2].MediaId, 2);

    EXPECT_EQ(r.dat.version, 0x710);
    EXPECT_EQ(r.dat.Flags28, 0x200u);
    EXPECT_EQ(r.dat.InkKeyMask, 0x3Fu);
    // InkConfig(6, 8, true) keeps 6 in the low bits. The second number differs from the first, so
    // 0x8000 is set and 8 goes into bits 24 and up; the true argument adds 0x4000.
    EXPECT_EQ(r.dat.InkConfig, 6u | 0x8000u | 0x4000u | (8u << 24));
    EXPECT_EQ(r.dat.InkSetCount, 2);
    // In table order: papers, margins, sources, table3, table4, media types, table6, media. The
    // first entry being 2 shows that the 77 put in the header was replaced.
    const std::uint16_t counts[cfg::kTableCount] = {2, 1, 3, 1, 2, 1, 1, 2};
    for (int table = 0; table < cfg::kTableCount; ++table) {
        EXPECT_EQ(r.dat.tableCount[table], counts[table]) << table;
    }
    EXPECT_EQ(r.inkSets[1].Key[0], 4);
    EXPECT_EQ(r.inkSets[1].Key[2], 6);
    // InkSet was given three keys, and the entries after them read as zero.
    EXPECT_EQ(r.inkSets[1].Key[3], 0);
    // With two ink sets the papers start 64 bytes after the dat header.
    EXPECT_EQ(At<cfg::CfgPaperRecord>(image, r.top.datOffset + 128 + 64).Id, 9);
    EXPECT_EQ(r.papers[1].Size.length, 5);
    EXPECT_EQ(r.margins[0].margin[3], 40);
    EXPECT_EQ(r.sources[2].Id, 257);
    EXPECT_EQ(r.table3[0].Flags4, 13);
    EXPECT_EQ(r.table4[1].Word0, 22);
    EXPECT_EQ(r.mediaTypes[0].Id, 257);
    EXPECT_EQ(r.table6[0].Word4, 33);
    EXPECT_EQ(r.media[1].Id, 2);
    EXPECT_EQ(r.media[1].ColorModes, 8);
    EXPECT_EQ(r.media[1].Word42, 2);
    EXPECT_EQ(r.media[1].Word44, 2);
    EXPECT_EQ(r.media[1].Word46, 2);

    ASSERT_NE(r.top.lfpOffset, 0u);
    // Only a lower bound is checked, so padding between the last table and this part is allowed.
    EXPECT_GE(r.top.lfpOffset, r.tablesEnd);
    EXPECT_EQ(r.lfp.version, 0x710);
    EXPECT_EQ(r.lfp.flags, 0x42u);
    ASSERT_EQ(r.lfpRecords.size(), 2u);
    EXPECT_EQ(r.lfpRecords[1].Dword4, 12960);
    ASSERT_NE(r.top.extOffset, 0u);
    EXPECT_EQ(r.ext.version, 0x710);
    ASSERT_EQ(r.extRecords.size(), 1u);
    EXPECT_EQ(r.extRecords[0].Dword8, 9u);
    // The extension closes the image: a 16-byte header and its single 16-byte record.
    EXPECT_EQ(image.size(), r.top.extOffset + 16u + 16u);
}

TEST(CfgBuilder, KeepsChosenVersionsAndRefusesCountsThatDoNotFit) {
    sample::CfgModel model;
    model.cfgVersion = 0x700;
    model.datVersion = 0x701;
    auto r = Read(sample::BuildCfgImage(model));
    EXPECT_EQ(r.cfgHeader.version, 0x700);
    EXPECT_EQ(r.dat.version, 0x701);

    // 0x10000 is one more than a 16-bit count can hold; cut to 16 bits it would read as 0 papers,
    // so the builder has to throw.
    model.papers.resize(0x10000);
    EXPECT_THROW(sample::BuildCfgImage(model), std::length_error);
    // InkSet throws on its own here, before any image is built.
    EXPECT_THROW(sample::InkSet({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}),
                 std::length_error);
}

TEST(CfgBuilder, InkConfigCarriesTheKeyLengthOnlyWhenItDiffers) {
    EXPECT_EQ(sample::InkConfig(4, 4, false), 4u);
    EXPECT_EQ(sample::InkConfig(8, 8, true), 8u | 0x4000u);
    // 10 differs from 6, so the result is 6 | 0x8000 | 0x0A000000 = 0x0A008006. With equal
    // numbers, as in the two cases above, neither 0x8000 nor the high byte appears.
    EXPECT_EQ(sample::InkConfig(6, 10, false), 6u | 0x8000u | (10u << 24));
}

}  // namespace
