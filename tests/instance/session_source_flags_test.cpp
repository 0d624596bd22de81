// What the session tells about paper sources, papers and media types, and where their ids lie
// in the configuration data.
#include <cstdint>

#include "foundation/config/cfg_flags.h"
#include "session_items_fixture.h"

namespace {

namespace f8 = cfg::SourceFlags8;
namespace f12 = cfg::SourceFlags12;
namespace status = sessionstatus;

// Checks how an open session answers questions about the sources, papers and media types of a
// small configuration, both as flag words and as positions in the model's lists. FlagsModel builds
// that configuration, OnFirstSource makes source 7 current, and Open or Reopen from the fixture
// brings them together before a test queries session_. Paper answers depend on the current source,
// because one paper id may have several records; source and media type answers go by the id given.
constexpr std::uint32_t kAll = 0xFFFFFFFFu;

// Sources 7 and 10 of kind 1 (10 a 0x40000 roll), 8 and 9 rolls of kind 8 (8 with roll options
// and second flag 0x400, 9 borderless), 11 alone of kind 2. Paper 9 on sources 8, 7 and 9 in
// that order, paper 10 on 9 and 10.
sample::CfgModel FlagsModel(bool rollConfiguration) {
    sample::CfgModel model;
    model.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));
    if (rollConfiguration) model.header.Flags28 = cfg::DatFlags28::kRollConfiguration;
    // Positions matter here: SourceBit and SetSourceIndex count from 0 in this list, so source 7
    // is 0 and source 11 is 4, and a reordering would move the papers to other sources.
    model.sources = {
        sample::Source(7, 1, 0, f12::kKind1),
        sample::Source(8, 2, f8::kRollFeed | f8::kRollOptions, f12::kKind8 | f12::kSourceFlag400),
        sample::Source(9, 3, f8::kRollFeed | f8::kBorderless, f12::kKind8),
        sample::Source(10, 4, f8::kRollKind40000, f12::kKind1),
        sample::Source(11, 5, 0, f12::kKind2),
    };
    model.papers = {
        sample::Paper(9, 2976, 4209, cfg::SourceBit(1)),
        sample::Paper(9, 2976, 4209, cfg::SourceBit(0)),
        sample::Paper(9, 2976, 4209, cfg::SourceBit(2)),
        sample::Paper(10, 2976, 4209, cfg::SourceBit(2)),
        sample::Paper(10, 2976, 4209, cfg::SourceBit(3)),
    };
    // The flag sits on single records, not on a paper id: index 1 is paper 9 on source 7, and
    // index 3 is paper 10 on source 9.
    model.papers[1].Flags20 = sample::Mask32(cfg::PaperFlags20::kSessionPaperFlag);
    model.papers[3].Flags20 = sample::Mask32(cfg::PaperFlags20::kSessionPaperFlag);
    model.mediaTypes = {
        sample::MediaType(257, 1, kAll),
        sample::MediaType(258, 2, kAll, cfg::MediaTypeFlags8::kSessionMediaTypeFlag),
    };
    model.media = {sample::Media(1, 257, kAll, cfg::MediaColorModes::kMode1)};
    return model;
}

SessionItemsTest::Edit OnFirstSource() {
    return [](CDevModeAccessor& b) {
        b.SetDefaultSource(7);
        b.SetSourceIndex(0);
    };
}

class SessionSourceFlagsTest : public SessionItemsTest {
  protected:
    struct Flags {
        int counterpart;
        int flags;
    };
    Flags SourceFlags(int sourceId) {
        // Zeroed first, so that a failed query still returns defined numbers. EXPECT is used
        // because googletest's ASSERT macros cannot return from a function that has a result.
        Flags got{};
        EXPECT_EQ(session_->GetSourceFlags(sourceId, &got.counterpart, &got.flags), status::kOk)
            << sourceId;
        return got;
    }
};

TEST_F(SessionSourceFlagsTest, SourceFlagsNameTheCapabilitiesAndTheCounterpartOfTheSameKind) {
    namespace sf = sourceflags;
    Open(FlagsModel(true), OnFirstSource());
    struct Row {
        int id;
        int counterpart;
        int flags;
    };
    // Sources 7 and 10 share kind 1 and sources 8 and 9 share kind 8, so the members of a pair
    // point at each other, while 11 is alone in kind 2. Source 8 differs from 9 by the roll
    // options, which bring kKindBits600, and by its second flag; the borderless bit of 9 brings
    // kCapability22.
    const Row rows[] = {
        {7, 10, sf::kWithoutCapability14},
        {8, 9, sf::kCapability14 | sf::kKindBitsC | sf::kKindBits600 | sf::kSecondFlag400},
        {9, 8, sf::kCapability14 | sf::kCapability22 | sf::kKindBitsC},
        {10, 7, sf::kWithoutCapability14 | sf::kCapability18},
        {11, PIC_VALUE_NONE, sf::kWithoutCapability14},
    };
    for (const Row& row : rows) {
        const Flags got = SourceFlags(row.id);
        EXPECT_EQ(got.counterpart, row.counterpart) << row.id;
        EXPECT_EQ(got.flags, row.flags) << row.id;
    }
    int counterpart = 0;
    int flags = 0;
    EXPECT_EQ(session_->GetSourceFlags(99, &counterpart, &flags), status::kBadArgument);

    // The kind bits count only in the roll configuration.
    Open(FlagsModel(false), OnFirstSource());
    EXPECT_EQ(SourceFlags(8).flags, sf::kCapability14 | sf::kSecondFlag400);
    EXPECT_EQ(SourceFlags(9).flags, sf::kCapability14 | sf::kCapability22);
}

TEST_F(SessionSourceFlagsTest, IndexesOfIdsAndThePaperFirstOnTheCurrentSource) {
    Open(FlagsModel(true), OnFirstSource());
    int index = -1;
    ASSERT_EQ(session_->FindSourceIndex(8, &index), status::kOk);
    EXPECT_EQ(index, 1);
    ASSERT_EQ(session_->FindSourceIndex(8 + 0x10000, &index), status::kOk);  // 16-bit ids
    EXPECT_EQ(index, 1);
    EXPECT_EQ(session_->FindSourceIndex(99, &index), status::kBadArgument);
    ASSERT_EQ(session_->FindMediaTypeIndex(258, &index), status::kOk);
    EXPECT_EQ(index, 1);
    // Media type ids are not cut to 16 bits: 65794 stays unlike 258, whereas the source lookup
    // above took 65544 for 8.
    EXPECT_EQ(session_->FindMediaTypeIndex(258 + 0x10000, &index), status::kBadArgument);

    // Paper 9 is on the current source at index 1; paper 10 is not on it at all.
    for (bool strict : {true, false}) {
        // Paper 9 has records at 0, 1 and 2, so even the search that is not strict prefers the
        // current source's record to the first or the last one.
        ASSERT_EQ(session_->FindPaperIndex(9, strict, &index), status::kOk) << strict;
        EXPECT_EQ(index, 1) << strict;
    }
    EXPECT_EQ(session_->FindPaperIndex(10, true, &index), status::kBadArgument);
    // Records 3 and 4 hold paper 10, neither of them on source 7; without strict the search falls
    // back to a record on another source.
    ASSERT_EQ(session_->FindPaperIndex(10, false, &index), status::kOk);
    EXPECT_EQ(index, 4);  // the last paper of that id
    EXPECT_EQ(session_->FindPaperIndex(12, false, &index), status::kBadArgument);
}

TEST_F(SessionSourceFlagsTest, PaperAndMediaTypeFlagsReadTheSessionFlags) {
    Open(FlagsModel(true), OnFirstSource());
    int flags = -1;
    ASSERT_EQ(session_->GetPaperFlags(9, &flags), status::kOk);
    EXPECT_EQ(flags, kPaperFlag4000);
    EXPECT_EQ(session_->GetPaperFlags(10, &flags), status::kBadArgument);  // not on source 7
    ASSERT_EQ(session_->GetMediaTypeFlags(258, &flags), status::kOk);
    EXPECT_EQ(flags, kMediaTypeFlag10000000);
    ASSERT_EQ(session_->GetMediaTypeFlags(257, &flags), status::kOk);
    EXPECT_EQ(flags, 0);
    EXPECT_EQ(session_->GetMediaTypeFlags(300, &flags), status::kBadArgument);

    // On source 9 paper 9 is the unflagged record at index 2.
    Reopen([](CDevModeAccessor& b) {
        b.SetDefaultSource(9);
        b.SetSourceIndex(2);
    });
    ASSERT_EQ(session_->GetPaperFlags(9, &flags), status::kOk);
    EXPECT_EQ(flags, 0);
    // Paper 10 was refused while source 7 was current; its record at index 3 belongs to source 9
    // and carries the flag.
    ASSERT_EQ(session_->GetPaperFlags(10, &flags), status::kOk);
    EXPECT_EQ(flags, kPaperFlag4000);
}

}  // namespace
