/*
 * Checks cfg::CheckImage against byte images that TestImage assembles from its vectors. Build
 * turns the vectors into bytes, Check hands those bytes to the code under test, and the resulting
 * status and layout are compared with offsets worked out by hand. Sound images prove the
 * arithmetic; damaged ones are made by changing a field in a copy of the bytes, which the builder
 * could not express because it derives offsets and most counts itself. The last test shortens a
 * sound image byte by byte.
 */
#include "foundation/config/image_layout.h"

#include <gtest/gtest.h>

#include <cstring>

#include "foundation/config/test_image.h"

namespace {

using cfg::ImageCheck;
using cfgtest::Bytes;
using cfgtest::TestImage;

ImageCheck Check(const Bytes& image, cfg::ImageLayout* layout) {
    return cfg::CheckImage(image.data(), image.size(), layout);
}

// The type of value decides how many bytes are overwritten, so callers pass exactly the width of
// the field. memcpy is used because the offset need not be aligned for T. There is no bounds
// check: offset plus the size of T must lie within the image.
template <typename T>
void Poke(Bytes& image, std::size_t offset, T value) {
    std::memcpy(image.data() + offset, &value, sizeof value);
}

std::uint32_t Peek32(const Bytes& image, std::size_t offset) {
    std::uint32_t value = 0;
    std::memcpy(&value, image.data() + offset, sizeof value);
    return value;
}

// Both images have the same empty cfg part, so the dat header starts at the same place in each and
// only the ink sets move the tables: 2 records of 32 bytes give the 64. Table offsets count from
// tablesOffset, which is why the media table starts at 56, right behind the single paper record.
TEST(ImageLayoutTest, TablesFollowTheInkSets) {
    TestImage image;
    image.papers.resize(1);
    image.media.resize(2);
    cfg::ImageLayout none;
    ASSERT_EQ(Check(image.Build(), &none), ImageCheck::kSound);
    image.inkSets.resize(2);
    const Bytes bytes = image.Build();
    cfg::ImageLayout two;
    ASSERT_EQ(Check(bytes, &two), ImageCheck::kSound);
    EXPECT_EQ(two.tablesOffset, none.tablesOffset + 64);
    EXPECT_EQ(two.tablesOffset, Peek32(bytes, 4) + 128 + 64);
    // Papers 56, no margins or sources or tables 3 to 6, then the media.
    EXPECT_EQ(two.tableOffset[7], 56u);
    EXPECT_EQ(two.tablesSize, 56u + 2 * 240);
}

// The six items fill groups 0 to 2 (1 + 2 + 3). Group 3 adds its 4 to the capacity only, making
// 10, and the 5 of the last group counts in neither total. Build keeps these counts because the
// first three are not all zero.
TEST(ImageLayoutTest, GroupThreeHasRoomButNoRecords) {
    TestImage image;
    image.items.resize(6);
    image.cfg.groupCount[0] = 1;
    image.cfg.groupCount[1] = 2;
    image.cfg.groupCount[2] = 3;
    image.cfg.groupCount[3] = 4;
    image.cfg.groupCount[4] = 5;
    cfg::ImageLayout layout;
    ASSERT_EQ(Check(image.Build(), &layout), ImageCheck::kSound);
    EXPECT_EQ(layout.itemCount, 6);
    EXPECT_EQ(layout.itemCapacity, 10);
}

TEST(ImageLayoutTest, AbsentPartsHaveNoRecords) {
    TestImage image;
    image.hasLfp = false;
    cfg::ImageLayout layout;
    ASSERT_EQ(Check(image.Build(), &layout), ImageCheck::kSound);
    EXPECT_EQ(layout.lfp.count, 0);
    EXPECT_EQ(layout.ext.count, 0);
}

TEST(ImageLayoutTest, VersionsAreCheckedCfgFirst) {
    TestImage image;
    image.cfg.version = 0x700;
    cfg::ImageLayout layout;
    EXPECT_EQ(Check(image.Build(), &layout), ImageCheck::kCfgVersion);
    image.dat.version = 0x700;
    EXPECT_EQ(Check(image.Build(), &layout), ImageCheck::kCfgVersion);
    image.cfg.version = cfg::kVersion;
    EXPECT_EQ(Check(image.Build(), &layout), ImageCheck::kDatVersion);
    // The two Build results are separate temporaries, but both live until the whole call has ended
    // and have equal sizes, so pointer and length match.
    EXPECT_EQ(cfg::CheckInkSetPart(image.Build().data(), image.Build().size(), &layout),
              ImageCheck::kDatVersion);
}

// Offsets and counts that point past the image, including ones whose 32-bit sums wrap.
TEST(ImageLayoutTest, RangesPastTheImageAreDamage) {
    const Bytes sound = cfgtest::PatternImage().Build();
    cfg::ImageLayout layout;
    ASSERT_EQ(Check(sound, &layout), ImageCheck::kSound);
    const std::size_t dat = Peek32(sound, 4);
    const std::size_t cfgAt = Peek32(sound, 8);
    const std::size_t lfp = Peek32(sound, 12);
    const std::size_t ext = Peek32(sound, 16);
    // One field to overwrite: value is written at offset with a width of 4 or 2 bytes. The first
    // row shows the wrapping: 0xFFFFFFF0 plus the 128-byte dat header is 112 in 32 bits, which
    // would look like a valid offset.
    struct Damage {
        const char* what;
        std::size_t offset;
        std::uint32_t value;
        int bytes;
    } damages[] = {
        {"dat offset", 4, 0xFFFFFFF0u, 4},
        {"cfg offset", 8, static_cast<std::uint32_t>(sound.size() - 8), 4},
        {"lfp offset", 12, 0xFFFFFFFFu, 4},
        {"ext offset", 16, static_cast<std::uint32_t>(sound.size()), 4},
        {"item count", cfgAt + 2, 0xFFFF, 2},
        {"item totals above 16 bits", cfgAt + 8, 0xFFFF, 2},
        {"ink-set count", dat + 44, 0xFFFF, 2},
        {"media count", dat + 60, 3, 2},
        {"paper count", dat + 46, 0xFFFF, 2},
        {"lfp record offset", lfp, 0xFFFF, 2},
        {"lfp count", lfp + 8, 6, 2},  // five fit: the extension follows
        {"ext record offset", ext, 0xFFF0, 2},
        {"ext count", ext + 8, 3, 2},
    };
    for (const Damage& damage : damages) {
        // Starting from a new copy keeps each case down to a single damaged field.
        Bytes image = sound;
        if (damage.bytes == 4) {
            Poke(image, damage.offset, damage.value);
        } else {
            Poke(image, damage.offset, static_cast<std::uint16_t>(damage.value));
        }
        EXPECT_EQ(Check(image, &layout), ImageCheck::kDamaged) << damage.what;
    }
}

TEST(ImageLayoutTest, EveryCutIsRefused) {
    const Bytes sound = cfgtest::PatternImage().Build();
    // The full size is left out because that image is sound. The extension records end exactly at
    // the last byte, so even a cut of one byte loses part of a record.
    for (std::size_t size = 0; size < sound.size(); ++size) {
        // An exact copy, so that the sanitizer sees any read past the cut.
        const Bytes cut(sound.begin(), sound.begin() + static_cast<std::ptrdiff_t>(size));
        cfg::ImageLayout layout;
        EXPECT_EQ(cfg::CheckImage(cut.data(), cut.size(), &layout), ImageCheck::kDamaged) << size;
    }
}

}  // namespace
