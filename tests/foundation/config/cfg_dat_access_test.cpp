/*
 * Checks the accessors of CCfgDat against a configuration image whose records hold a known byte
 * pattern. AccessImage builds the image, the fixture stores it as two files, and a PrinterCfgDat
 * created in the test reads it. The expected value is computed from table, row, offset, width and
 * sign, so a getter that reads the wrong place or widens wrongly fails. Tables of member pointers
 * drive the getters, mask tests, copies and setters through the same checks. Later tests reset the
 * simulation and store other images to cover missing, differently versioned or absent data.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "foundation/config/cfg_dat_fixture.h"

namespace {

using cfgtest::Bytes;
using cfgtest::PatternByte;
using cfgtest::TestImage;
using testing::IsEmpty;

// The pattern tables of cfgtest::PatternImage, and this test's headers.
constexpr int kPapers = 0, kMargins = 1, kSources = 2, kTable3 = 3, kTable4 = 4, kMediaTypes = 5,
              kTable6 = 6, kMedia = 7, kItems = 10, kInkSets = 11, kLfp = 12, kExt = 13,
              kDatHeader = 14, kLfpHeader = 15;

// The 4 item rows are the first three group counts of AccessImage, 1 + 2 + 1. The loops below
// treat this result as the first index that must be refused, so it has to change together with the
// image.
int RowsOf(int table) { return table == kItems ? 4 : 2; }

// The little-endian value of width bytes at offset in a pattern record, as int: sign-extended
// when isSigned, else zero-extended (4-byte fields keep their bits).
int Expected(int table, int row, int offset, int width, bool isSigned) {
    // The value is gathered unsigned, so that shifting the fourth byte up by 24 cannot overflow a
    // signed int. Bytes 0x34, 0x12 give 0x34 | 0x12 << 8 = 0x1234.
    std::uint32_t value = 0;
    for (int b = 0; b < width; ++b) {
        value |= std::uint32_t{PatternByte(table, row, static_cast<std::size_t>(offset + b))}
                 << (8 * b);
    }
    // Only narrow fields need the sign step: the 16-bit value 0xFFFE becomes -2 when signed and
    // stays 65,534 when not. A 4-byte field already fills the int, so its isSigned entry changes
    // nothing.
    if (isSigned && width == 2) return static_cast<std::int16_t>(value);
    if (isSigned && width == 1) return static_cast<std::int8_t>(value);
    return static_cast<int>(value);
}

// Gives the raw bytes of part of a record, for the copying functions, where Expected would give
// them as a number. The order is that of the file, with no conversion.
Bytes PatternBytes(int table, int row, int offset, int size) {
    Bytes bytes;
    for (int k = 0; k < size; ++k) {
        bytes.push_back(PatternByte(table, row, static_cast<std::size_t>(offset + k)));
    }
    return bytes;
}

// Starts from the shared pattern image and gives the two headers a pattern as well, so that header
// getters can be checked like record getters. The fields the tests need at a fixed value are set
// last, because filling a header overwrites the whole of it.
TestImage AccessImage() {
    TestImage image = cfgtest::PatternImage();
    image.dat = cfgtest::PatternRecord<cfg::CfgDatHeader>(kDatHeader, 0);
    // The pattern has just replaced the version too, so the real one goes back in. The same holds
    // for the record offset of the lfp header below.
    image.dat.version = cfg::kVersion;
    image.lfp = cfgtest::PatternRecord<cfg::LfpHeader>(kLfpHeader, 0);
    image.lfp.recordOffset = 32;
    // The group counts differ enough to tell the sums apart: groups 0 and 1 give 3, groups 0 to 2
    // give 4, groups 0 to 3 give 6. The 7 of group 4 would stand out if it slipped into one of
    // these sums.
    image.cfg.groupCount[0] = 1;
    image.cfg.groupCount[1] = 2;
    image.cfg.groupCount[2] = 1;
    image.cfg.groupCount[3] = 2;
    image.cfg.groupCount[4] = 7;
    return image;
}

// Puts the same image in place for both ink sets before a test body runs. A test that resets the
// simulation loses these files and has to call SetUpPrinter and store its own again.
class CfgDatAccessTest : public CfgDatTest {
  protected:
    void SetUp() override {
        // The base class sets up first; the files are stored on top of what it prepares.
        CfgDatTest::SetUp();
        // Two ink sets: each is cached from its own file.
        PutCfgFile(0, AccessImage().Build());
        PutCfgFile(1, AccessImage().Build());
    }
};

using IndexGetter = int (CCfgDat::*)(int, int*);
// Describes one getter by the place of its field, independent of the record structs. A field that
// moves in a struct therefore fails here instead of moving the expectation along with it.
struct FieldRow {
    const char* name;
    IndexGetter get;
    int table;
    // Counted in bytes from the start of the record, also for fields inside a mode block, where
    // the block's own offset is already added.
    int offset;
    int width;
    // Tells how a 1- or 2-byte field widens to int. It has to match the getter and not the field's
    // use: GetItemWord16 is unsigned while GetItemWord44 is signed.
    bool isSigned;
};

// Every indexed getter with the offset, width and signedness of its field.
const std::vector<FieldRow>& FieldRows() {
    // The lambda runs once, on the first call, and later calls return the same vector. It is
    // needed because the mode block rows are computed and appended after the fixed ones.
    static const std::vector<FieldRow> rows = [] {
        std::vector<FieldRow> r = {
            {"GetItemId", &CCfgDat::GetItemId, kItems, 0, 2, true},
            {"GetItemWord2", &CCfgDat::GetItemWord2, kItems, 2, 2, true},
            {"GetItemWord4", &CCfgDat::GetItemWord4, kItems, 4, 2, true},
            {"GetItemMediaId", &CCfgDat::GetItemMediaId, kItems, 6, 2, true},
            {"GetItemMediaTypeId", &CCfgDat::GetItemMediaTypeId, kItems, 8, 4, true},
            {"GetItemColorMode", &CCfgDat::GetItemColorMode, kItems, 12, 2, true},
            {"GetItemWord16", &CCfgDat::GetItemWord16, kItems, 16, 2, false},
            {"GetItemWord18", &CCfgDat::GetItemWord18, kItems, 18, 2, false},
            {"GetItemWord20", &CCfgDat::GetItemWord20, kItems, 20, 2, false},
            {"GetItemWord22", &CCfgDat::GetItemWord22, kItems, 22, 2, false},
            {"GetItemDword24", &CCfgDat::GetItemDword24, kItems, 24, 4, true},
            {"GetItemDword36", &CCfgDat::GetItemDword36, kItems, 36, 4, true},
            {"GetItemWord44", &CCfgDat::GetItemWord44, kItems, 44, 2, true},
            {"GetItemWord46", &CCfgDat::GetItemWord46, kItems, 46, 2, true},
            {"GetItemWord48", &CCfgDat::GetItemWord48, kItems, 48, 2, true},
            {"GetItemWord50", &CCfgDat::GetItemWord50, kItems, 50, 2, true},
            {"GetItemWord52", &CCfgDat::GetItemWord52, kItems, 52, 2, true},
            {"GetItemWord54", &CCfgDat::GetItemWord54, kItems, 54, 2, true},
            {"GetItemWord56", &CCfgDat::GetItemWord56, kItems, 56, 2, true},
            {"GetItemWord58", &CCfgDat::GetItemWord58, kItems, 58, 2, true},
            {"GetItemWord60", &CCfgDat::GetItemWord60, kItems, 60, 2, true},
            {"GetItemWord62", &CCfgDat::GetItemWord62, kItems, 62, 2, true},
            {"GetItemWord64", &CCfgDat::GetItemWord64, kItems, 64, 2, true},
            {"GetItemWord66", &CCfgDat::GetItemWord66, kItems, 66, 2, true},
            {"GetItemWord68", &CCfgDat::GetItemWord68, kItems, 68, 2, true},
            {"GetItemFlags96", &CCfgDat::GetItemFlags96, kItems, 96, 4, true},
            {"GetItemFlags100", &CCfgDat::GetItemFlags100, kItems, 100, 4, true},
            {"GetItemFlags108", &CCfgDat::GetItemFlags108, kItems, 108, 4, true},
            {"GetItemWord124", &CCfgDat::GetItemWord124, kItems, 124, 2, true},

            {"GetPaperId", &CCfgDat::GetPaperId, kPapers, 0, 2, true},
            {"GetPaperWord2", &CCfgDat::GetPaperWord2, kPapers, 2, 2, true},
            {"GetPaperFlags4", &CCfgDat::GetPaperFlags4, kPapers, 4, 2, true},
            {"GetPaperWord6", &CCfgDat::GetPaperWord6, kPapers, 6, 2, false},
            {"GetPaperFlags16", &CCfgDat::GetPaperFlags16, kPapers, 16, 4, true},
            {"GetPaperFlags20", &CCfgDat::GetPaperFlags20, kPapers, 20, 4, true},
            {"GetPaperFlags24", &CCfgDat::GetPaperFlags24, kPapers, 24, 4, true},
            {"GetPaperWord28", &CCfgDat::GetPaperWord28, kPapers, 28, 2, true},
            {"GetPaperWord30", &CCfgDat::GetPaperWord30, kPapers, 30, 2, true},
            {"GetPaperWord32", &CCfgDat::GetPaperWord32, kPapers, 32, 2, true},
            {"GetPaperWord34", &CCfgDat::GetPaperWord34, kPapers, 34, 2, true},
            {"GetPaperWord36", &CCfgDat::GetPaperWord36, kPapers, 36, 2, true},
            {"GetPaperWord38", &CCfgDat::GetPaperWord38, kPapers, 38, 2, true},
            {"GetPaperWord40", &CCfgDat::GetPaperWord40, kPapers, 40, 2, true},
            {"GetPaperWord42", &CCfgDat::GetPaperWord42, kPapers, 42, 2, true},
            {"GetPaperWord44", &CCfgDat::GetPaperWord44, kPapers, 44, 2, true},
            {"GetPaperByte46", &CCfgDat::GetPaperByte46, kPapers, 46, 1, false},

            {"GetSourceId", &CCfgDat::GetSourceId, kSources, 0, 2, true},
            {"GetSourceNameId", &CCfgDat::GetSourceNameId, kSources, 2, 2, true},
            {"GetSourceWord4", &CCfgDat::GetSourceWord4, kSources, 4, 2, false},
            {"GetSourceWord6", &CCfgDat::GetSourceWord6, kSources, 6, 2, false},
            {"GetSourceFlags8", &CCfgDat::GetSourceFlags8, kSources, 8, 4, true},
            {"GetSourceFlags12", &CCfgDat::GetSourceFlags12, kSources, 12, 4, true},
            {"GetSourceDword48", &CCfgDat::GetSourceDword48, kSources, 48, 4, true},
            {"GetSourceWord52", &CCfgDat::GetSourceWord52, kSources, 52, 2, false},

            {"GetTable3Word0", &CCfgDat::GetTable3Word0, kTable3, 0, 2, true},
            {"GetTable3Word2", &CCfgDat::GetTable3Word2, kTable3, 2, 2, true},
            {"GetTable3Flags4", &CCfgDat::GetTable3Flags4, kTable3, 4, 4, true},
            {"GetTable4Word0", &CCfgDat::GetTable4Word0, kTable4, 0, 2, true},
            {"GetTable6Word0", &CCfgDat::GetTable6Word0, kTable6, 0, 2, true},
            {"GetTable6Word2", &CCfgDat::GetTable6Word2, kTable6, 2, 2, true},
            {"GetTable6Word4", &CCfgDat::GetTable6Word4, kTable6, 4, 2, true},

            {"GetMediaTypeId", &CCfgDat::GetMediaTypeId, kMediaTypes, 0, 4, true},
            {"GetMediaTypeFlags4", &CCfgDat::GetMediaTypeFlags4, kMediaTypes, 4, 4, true},
            {"GetMediaTypeFlags8", &CCfgDat::GetMediaTypeFlags8, kMediaTypes, 8, 4, true},
            {"GetMediaTypeFlags12", &CCfgDat::GetMediaTypeFlags12, kMediaTypes, 12, 4, true},
            {"GetMediaTypeNameId", &CCfgDat::GetMediaTypeNameId, kMediaTypes, 16, 2, true},
            {"GetMediaTypeByte18", &CCfgDat::GetMediaTypeByte18, kMediaTypes, 18, 1, false},
            {"GetMediaTypeByte19", &CCfgDat::GetMediaTypeByte19, kMediaTypes, 19, 1, false},
            {"GetMediaTypeByte20", &CCfgDat::GetMediaTypeByte20, kMediaTypes, 20, 1, false},
            {"GetMediaTypeByte21", &CCfgDat::GetMediaTypeByte21, kMediaTypes, 21, 1, false},
            {"GetMediaTypeByte22", &CCfgDat::GetMediaTypeByte22, kMediaTypes, 22, 1, false},
            {"GetMediaTypeWord24", &CCfgDat::GetMediaTypeWord24, kMediaTypes, 24, 2, true},
            {"GetMediaTypeWord26", &CCfgDat::GetMediaTypeWord26, kMediaTypes, 26, 2, true},
            {"GetMediaTypeWord30", &CCfgDat::GetMediaTypeWord30, kMediaTypes, 30, 2, true},
            {"GetMediaTypeWord32", &CCfgDat::GetMediaTypeWord32, kMediaTypes, 32, 2, true},
            {"GetMediaTypeWord34", &CCfgDat::GetMediaTypeWord34, kMediaTypes, 34, 2, true},
            {"GetMediaTypeWord36", &CCfgDat::GetMediaTypeWord36, kMediaTypes, 36, 2, true},
            {"GetMediaTypeWord40", &CCfgDat::GetMediaTypeWord40, kMediaTypes, 40, 2, true},
            {"GetMediaTypeWord42", &CCfgDat::GetMediaTypeWord42, kMediaTypes, 42, 2, true},

            {"GetMediaId", &CCfgDat::GetMediaId, kMedia, 0, 2, true},
            {"GetMediaWord2", &CCfgDat::GetMediaWord2, kMedia, 2, 2, true},
            {"GetMediaWord4", &CCfgDat::GetMediaWord4, kMedia, 4, 2, true},
            {"GetMediaWord6", &CCfgDat::GetMediaWord6, kMedia, 6, 2, true},
            {"GetMediaMediaTypeId", &CCfgDat::GetMediaMediaTypeId, kMedia, 12, 4, true},
            {"GetMediaFlags16", &CCfgDat::GetMediaFlags16, kMedia, 16, 4, true},
            {"GetMediaFlags20", &CCfgDat::GetMediaFlags20, kMedia, 20, 4, true},
            {"GetMediaFlags24", &CCfgDat::GetMediaFlags24, kMedia, 24, 4, true},
            {"GetMediaWord30", &CCfgDat::GetMediaWord30, kMedia, 30, 2, true},
            {"GetMediaColorModes", &CCfgDat::GetMediaColorModes, kMedia, 40, 2, false},
            {"GetMediaWord42", &CCfgDat::GetMediaWord42, kMedia, 42, 2, true},
            {"GetMediaWord44", &CCfgDat::GetMediaWord44, kMedia, 44, 2, true},
            {"GetMediaWord46", &CCfgDat::GetMediaWord46, kMedia, 46, 2, true},

            {"GetLfpWord0", &CCfgDat::GetLfpWord0, kLfp, 0, 2, false},
            {"GetLfpWord2", &CCfgDat::GetLfpWord2, kLfp, 2, 2, false},
            {"GetLfpDword4", &CCfgDat::GetLfpDword4, kLfp, 4, 4, true},
            {"GetInkSetWord0", &CCfgDat::GetInkSetWord0, kInkSets, 0, 2, false},
            {"GetInkSetWord2", &CCfgDat::GetInkSetWord2, kInkSets, 2, 2, true},
            {"GetInkSetDword4", &CCfgDat::GetInkSetDword4, kInkSets, 4, 4, true},
            {"GetInkSetWord24", &CCfgDat::GetInkSetWord24, kInkSets, 24, 2, false},
            {"GetInkSetWord26", &CCfgDat::GetInkSetWord26, kInkSets, 26, 2, false},
            {"GetExtDword0", &CCfgDat::GetExtDword0, kExt, 0, 4, false},
            {"GetExtDword4", &CCfgDat::GetExtDword4, kExt, 4, 4, false},
            {"GetExtDword8", &CCfgDat::GetExtDword8, kExt, 8, 4, false},
        };
        // The fields of a mode block, at its offset in the media record.
        struct ModeField {
            // The three blocks share one layout, so one entry serves three getters. The offset
            // below counts from the start of the block, not from the start of the media record.
            IndexGetter color, mono, color2;
            int offset, width;
            bool isSigned;
        };
        // The last field starts at 56 and is 4 bytes wide, so a block uses 60 bytes and stays
        // inside the 64 that separate one block start from the next.
        const ModeField modes[] = {
            {&CCfgDat::GetMediaColorDword0, &CCfgDat::GetMediaMonoDword0,
             &CCfgDat::GetMediaColor2Dword0, 0, 4, true},
            {&CCfgDat::GetMediaColorDword4, &CCfgDat::GetMediaMonoDword4,
             &CCfgDat::GetMediaColor2Dword4, 4, 4, true},
            {&CCfgDat::GetMediaColorWord8, &CCfgDat::GetMediaMonoWord8,
             &CCfgDat::GetMediaColor2Word8, 8, 2, true},
            {&CCfgDat::GetMediaColorWord10, &CCfgDat::GetMediaMonoWord10,
             &CCfgDat::GetMediaColor2Word10, 10, 2, true},
            {&CCfgDat::GetMediaColorWord12, &CCfgDat::GetMediaMonoWord12,
             &CCfgDat::GetMediaColor2Word12, 12, 2, true},
            {&CCfgDat::GetMediaColorWord14, &CCfgDat::GetMediaMonoWord14,
             &CCfgDat::GetMediaColor2Word14, 14, 2, true},
            {&CCfgDat::GetMediaColorWord16, &CCfgDat::GetMediaMonoWord16,
             &CCfgDat::GetMediaColor2Word16, 16, 2, true},
            {&CCfgDat::GetMediaColorFlags18, &CCfgDat::GetMediaMonoFlags18,
             &CCfgDat::GetMediaColor2Flags18, 18, 2, false},
            {&CCfgDat::GetMediaColorWord20, &CCfgDat::GetMediaMonoWord20,
             &CCfgDat::GetMediaColor2Word20, 20, 2, false},
            {&CCfgDat::GetMediaColorFlags22, &CCfgDat::GetMediaMonoFlags22,
             &CCfgDat::GetMediaColor2Flags22, 22, 2, false},
            {&CCfgDat::GetMediaColorWord24, &CCfgDat::GetMediaMonoWord24,
             &CCfgDat::GetMediaColor2Word24, 24, 2, false},
            {&CCfgDat::GetMediaColorWord26, &CCfgDat::GetMediaMonoWord26,
             &CCfgDat::GetMediaColor2Word26, 26, 2, true},
            {&CCfgDat::GetMediaColorFlags28, &CCfgDat::GetMediaMonoFlags28,
             &CCfgDat::GetMediaColor2Flags28, 28, 2, true},
            {&CCfgDat::GetMediaColorWord30, &CCfgDat::GetMediaMonoWord30,
             &CCfgDat::GetMediaColor2Word30, 30, 2, true},
            {&CCfgDat::GetMediaColorWord32, &CCfgDat::GetMediaMonoWord32,
             &CCfgDat::GetMediaColor2Word32, 32, 2, true},
            {&CCfgDat::GetMediaColorWord34, &CCfgDat::GetMediaMonoWord34,
             &CCfgDat::GetMediaColor2Word34, 34, 2, true},
            {&CCfgDat::GetMediaColorWord36, &CCfgDat::GetMediaMonoWord36,
             &CCfgDat::GetMediaColor2Word36, 36, 2, true},
            {&CCfgDat::GetMediaColorWord38, &CCfgDat::GetMediaMonoWord38,
             &CCfgDat::GetMediaColor2Word38, 38, 2, true},
            {&CCfgDat::GetMediaColorWord40, &CCfgDat::GetMediaMonoWord40,
             &CCfgDat::GetMediaColor2Word40, 40, 2, true},
            {&CCfgDat::GetMediaColorWord42, &CCfgDat::GetMediaMonoWord42,
             &CCfgDat::GetMediaColor2Word42, 42, 2, true},
            {&CCfgDat::GetMediaColorWord44, &CCfgDat::GetMediaMonoWord44,
             &CCfgDat::GetMediaColor2Word44, 44, 2, true},
            {&CCfgDat::GetMediaColorFlags46, &CCfgDat::GetMediaMonoFlags46,
             &CCfgDat::GetMediaColor2Flags46, 46, 2, false},
            {&CCfgDat::GetMediaColorWord48, &CCfgDat::GetMediaMonoWord48,
             &CCfgDat::GetMediaColor2Word48, 48, 2, false},
            {&CCfgDat::GetMediaColorWord50, &CCfgDat::GetMediaMonoWord50,
             &CCfgDat::GetMediaColor2Word50, 50, 2, true},
            {&CCfgDat::GetMediaColorFlags52, &CCfgDat::GetMediaMonoFlags52,
             &CCfgDat::GetMediaColor2Flags52, 52, 4, true},
            {&CCfgDat::GetMediaColorDword56, &CCfgDat::GetMediaMonoDword56,
             &CCfgDat::GetMediaColor2Dword56, 56, 4, true},
        };
        // Turns a block offset into three record offsets. Offset 20, for example, becomes 48 + 20
        // = 68 for colour, 112 + 20 = 132 for mono and 176 + 20 = 196 for colour 2.
        for (const ModeField& m : modes) {
            // These rows share a name per block, which is why the checks below also print the
            // offset: name and offset together identify the getter that failed.
            r.push_back({"colour block", m.color, kMedia, 48 + m.offset, m.width, m.isSigned});
            r.push_back({"mono block", m.mono, kMedia, 112 + m.offset, m.width, m.isSigned});
            r.push_back({"colour 2 block", m.color2, kMedia, 176 + m.offset, m.width, m.isSigned});
        }
        return r;
    }();
    return rows;
}

// Runs the whole table through the same contract: 1 and the value for a good row, 0 with the
// output left alone for a bad one, and 0 for a null output.
TEST_F(CfgDatAccessTest, EveryGetterReadsItsField) {
    PrinterCfgDat data;
    // The member pointers belong to CCfgDat but are called on a PrinterCfgDat. The parentheses
    // around data.*f.get are required, since a call binds tighter than the .* operator.
    for (const FieldRow& f : FieldRows()) {
        const int rows = RowsOf(f.table);
        for (int row = 0; row < rows; ++row) {
            int value = 0;
            EXPECT_EQ((data.*f.get)(row, &value), 1) << f.name << " " << f.offset;
            EXPECT_EQ(value, Expected(f.table, row, f.offset, f.width, f.isSigned))
                << f.name << " " << f.offset << " row " << row;
        }
        // Indexes are 16 bits: 65,536 + 1 reads row 1.
        int value = 0;
        // 65,537 is 0x10001; its low 16 bits are 1. A range check on the full int, made before the
        // cut, would refuse this index and fail here.
        EXPECT_EQ((data.*f.get)(65536 + 1, &value), 1) << f.name;
        EXPECT_EQ(value, Expected(f.table, 1, f.offset, f.width, f.isSigned)) << f.name;
        int untouched = 12345;
        // The first index past the table. For items this is 4, although the file's group counts
        // add up to a capacity of 6, so the limit is the item count and not the capacity.
        EXPECT_EQ((data.*f.get)(rows, &untouched), 0) << f.name << " " << f.offset;
        // Cut to 16 bits, -1 is 65,535, which is far past the last row, so it is refused like
        // other large indexes.
        EXPECT_EQ((data.*f.get)(-1, &untouched), 0) << f.name << " " << f.offset;
        // One check covers both refused calls above: neither may write a zero or a partial value
        // to the output.
        EXPECT_EQ(untouched, 12345) << f.name;
        EXPECT_EQ((data.*f.get)(0, nullptr), 0) << f.name;
    }
    int id = 0;
    // Row 1 exists in all tables, but only items have a row 2, so the 16-bit cut is checked once
    // more with 65,538.
    EXPECT_EQ(data.GetItemId(65536 + 2, &id), 1);
    EXPECT_EQ(id, Expected(kItems, 2, 0, 2, true));
    // This getter returns the field itself instead of a success code. A row out of range gives 0,
    // which a caller cannot tell from a stored 0.
    EXPECT_EQ(data.GetPaperWord48(1), Expected(kPapers, 1, 48, 2, false));
    EXPECT_EQ(data.GetPaperWord48(2), 0);
    // Refused indexes and null outputs are silent. Messages belong to a failed load, which the
    // last test counts.
    EXPECT_THAT(MessageTexts(), IsEmpty());
}

// Covers the getters that take no index: fields of the two headers, and counts. Header fields sit
// in a single record, so Expected is asked for row 0 of the pattern.
TEST_F(CfgDatAccessTest, HeaderGettersAndCounts) {
    PrinterCfgDat data;
    const struct {
        const char* name;
        int (CCfgDat::*get)(int*);
        int table, offset, width;
        // Most header words widen without a sign. GetDatWord64 and GetDatWord66 are the two signed
        // ones, and mixing them up shows as soon as the pattern sets bit 15.
        bool isSigned;
    } headerRows[] = {
        {"GetDatFlags16", &CCfgDat::GetDatFlags16, kDatHeader, 16, 4, false},
        {"GetDatDword68", &CCfgDat::GetDatDword68, kDatHeader, 68, 4, false},
        {"GetDatFlags72", &CCfgDat::GetDatFlags72, kDatHeader, 72, 4, false},
        {"GetDatByte76", &CCfgDat::GetDatByte76, kDatHeader, 76, 1, false},
        {"GetDatByte77", &CCfgDat::GetDatByte77, kDatHeader, 77, 1, false},
        {"GetDatByte78", &CCfgDat::GetDatByte78, kDatHeader, 78, 1, false},
        {"GetDatWord62", &CCfgDat::GetDatWord62, kDatHeader, 62, 2, false},
        {"GetDatWord64", &CCfgDat::GetDatWord64, kDatHeader, 64, 2, true},
        {"GetDatWord66", &CCfgDat::GetDatWord66, kDatHeader, 66, 2, true},
        {"GetDatByte80", &CCfgDat::GetDatByte80, kDatHeader, 80, 1, false},
        {"GetDatByte81", &CCfgDat::GetDatByte81, kDatHeader, 81, 1, false},
        {"GetDatByte82", &CCfgDat::GetDatByte82, kDatHeader, 82, 1, false},
        {"GetDatByte83", &CCfgDat::GetDatByte83, kDatHeader, 83, 1, false},
        {"GetDatByte84", &CCfgDat::GetDatByte84, kDatHeader, 84, 1, false},
        {"GetDatByte85", &CCfgDat::GetDatByte85, kDatHeader, 85, 1, false},
        {"GetDatByte86", &CCfgDat::GetDatByte86, kDatHeader, 86, 1, false},
        {"GetDatByte87", &CCfgDat::GetDatByte87, kDatHeader, 87, 1, false},
        {"GetDatByte88", &CCfgDat::GetDatByte88, kDatHeader, 88, 1, false},
        {"GetDatByte89", &CCfgDat::GetDatByte89, kDatHeader, 89, 1, false},
        {"GetDatWord112", &CCfgDat::GetDatWord112, kDatHeader, 112, 2, false},
        {"GetDefaultInkSetIndex", &CCfgDat::GetDefaultInkSetIndex, kDatHeader, 114, 2, false},
        {"GetInkKeyMask", &CCfgDat::GetInkKeyMask, kDatHeader, 116, 4, false},
        {"GetDatByte120", &CCfgDat::GetDatByte120, kDatHeader, 120, 1, false},
        {"GetDatByte121", &CCfgDat::GetDatByte121, kDatHeader, 121, 1, false},
        {"GetDatWord124", &CCfgDat::GetDatWord124, kDatHeader, 124, 2, false},
        {"GetLfpVersion", &CCfgDat::GetLfpVersion, kLfpHeader, 2, 2, false},
        {"GetLfpFlags", &CCfgDat::GetLfpFlags, kLfpHeader, 4, 4, false},
    };
    for (const auto& h : headerRows) {
        int value = 0;
        EXPECT_EQ((data.*h.get)(&value), 1) << h.name;
        EXPECT_EQ(value, Expected(h.table, 0, h.offset, h.width, h.isSigned)) << h.name;
        // A null output answers 0 even though the data is loaded and the field exists.
        EXPECT_EQ((data.*h.get)(nullptr), 0) << h.name;
    }

    // The expected numbers follow from the image. Capacity is 1 + 2 + 1 + 2 = 6, the item count is
    // 1 + 2 + 1 = 4, and both forms of the groups 0 and 1 sum give 3. The other tables hold 2
    // rows.
    const struct {
        const char* name;
        int (CCfgDat::*get)(int*);
        int expected;
    } counts[] = {
        {"GetCfgVersion", &CCfgDat::GetCfgVersion, 0x710},
        {"GetItemGroup0Count", &CCfgDat::GetItemGroup0Count, 1},
        {"GetItemGroup1Count", &CCfgDat::GetItemGroup1Count, 2},
        {"GetItemGroup2Count", &CCfgDat::GetItemGroup2Count, 1},
        {"GetItemGroup3Count", &CCfgDat::GetItemGroup3Count, 2},
        {"GetItemGroup4Count", &CCfgDat::GetItemGroup4Count, 7},
        {"GetItemCapacity", &CCfgDat::GetItemCapacity, 6},
        {"GetItemCount", &CCfgDat::GetItemCount, 4},
        {"GetItemGroup01Count", &CCfgDat::GetItemGroup01Count, 3},
        {"CountItemGroups01", &CCfgDat::CountItemGroups01, 3},
        {"CountItemGroups012", &CCfgDat::CountItemGroups012, 4},
        {"GetPaperCount", &CCfgDat::GetPaperCount, 2},
        {"GetSourceCount", &CCfgDat::GetSourceCount, 2},
        {"GetTable3Count", &CCfgDat::GetTable3Count, 2},
        {"GetTable4Count", &CCfgDat::GetTable4Count, 2},
        {"GetMediaTypeCount", &CCfgDat::GetMediaTypeCount, 2},
        {"GetTable6Count", &CCfgDat::GetTable6Count, 2},
        {"GetMediaCount", &CCfgDat::GetMediaCount, 2},
        {"GetLfpCount", &CCfgDat::GetLfpCount, 2},
        {"GetLfpRecordOffset", &CCfgDat::GetLfpRecordOffset, 32},
        {"GetInkSetCount", &CCfgDat::GetInkSetCount, 2},
        {"GetExtCount", &CCfgDat::GetExtCount, 2},
    };
    for (const auto& c : counts) {
        // Starting at -1 proves that the getter stored its result, since no expected count is
        // negative.
        int value = -1;
        EXPECT_EQ((data.*c.get)(&value), 1) << c.name;
        EXPECT_EQ(value, c.expected) << c.name;
        EXPECT_EQ((data.*c.get)(nullptr), 0) << c.name;
    }
}

// A tester answers 1 when the field and the mask share a bit, and 0 otherwise. It does not return
// the shared bits, so the checks compare with exactly 1.
TEST_F(CfgDatAccessTest, TestsAreTheFieldAndedWithTheMask) {
    PrinterCfgDat data;
    using Tester = int (CCfgDat::*)(int, std::uint32_t);
    const struct {
        const char* name;
        Tester test;
        // The width matters more than it seems: it decides what the high half of the mask must do.
        // A 2-byte field listed as 4 would expect bits that the record does not have.
        int table, offset, width;
    } rows[] = {
        {"TestItemFlags40", &CCfgDat::TestItemFlags40, kItems, 40, 2},
        {"TestItemFlags42", &CCfgDat::TestItemFlags42, kItems, 42, 2},
        {"TestItemFlags96", &CCfgDat::TestItemFlags96, kItems, 96, 4},
        {"TestItemFlags100", &CCfgDat::TestItemFlags100, kItems, 100, 4},
        {"TestItemFlags104", &CCfgDat::TestItemFlags104, kItems, 104, 4},
        {"TestItemFlags108", &CCfgDat::TestItemFlags108, kItems, 108, 4},
        {"TestItemFlags112", &CCfgDat::TestItemFlags112, kItems, 112, 4},
        {"TestPaperFlags4", &CCfgDat::TestPaperFlags4, kPapers, 4, 2},
        {"TestPaperFlags16", &CCfgDat::TestPaperFlags16, kPapers, 16, 4},
        {"TestPaperFlags20", &CCfgDat::TestPaperFlags20, kPapers, 20, 4},
        {"TestPaperFlags24", &CCfgDat::TestPaperFlags24, kPapers, 24, 4},
        {"TestSourceFlags8", &CCfgDat::TestSourceFlags8, kSources, 8, 4},
        {"TestSourceFlags12", &CCfgDat::TestSourceFlags12, kSources, 12, 4},
        {"TestTable3Flags4", &CCfgDat::TestTable3Flags4, kTable3, 4, 4},
        {"TestMediaTypeFlags4", &CCfgDat::TestMediaTypeFlags4, kMediaTypes, 4, 4},
        {"TestMediaTypeFlags8", &CCfgDat::TestMediaTypeFlags8, kMediaTypes, 8, 4},
        {"TestMediaTypeFlags12", &CCfgDat::TestMediaTypeFlags12, kMediaTypes, 12, 4},
        {"TestMediaTypeFlags38", &CCfgDat::TestMediaTypeFlags38, kMediaTypes, 38, 2},
        {"TestMediaFlags16", &CCfgDat::TestMediaFlags16, kMedia, 16, 4},
        {"TestMediaFlags20", &CCfgDat::TestMediaFlags20, kMedia, 20, 4},
        {"TestMediaFlags24", &CCfgDat::TestMediaFlags24, kMedia, 24, 4},
        {"TestMediaColorModes", &CCfgDat::TestMediaColorModes, kMedia, 40, 2},
        {"TestMediaColorFlags18", &CCfgDat::TestMediaColorFlags18, kMedia, 48 + 18, 2},
        {"TestMediaColorFlags22", &CCfgDat::TestMediaColorFlags22, kMedia, 48 + 22, 2},
        {"TestMediaColorFlags28", &CCfgDat::TestMediaColorFlags28, kMedia, 48 + 28, 2},
        {"TestMediaColorFlags46", &CCfgDat::TestMediaColorFlags46, kMedia, 48 + 46, 2},
        {"TestMediaColorFlags52", &CCfgDat::TestMediaColorFlags52, kMedia, 48 + 52, 4},
        {"TestMediaMonoFlags18", &CCfgDat::TestMediaMonoFlags18, kMedia, 112 + 18, 2},
        {"TestMediaMonoFlags22", &CCfgDat::TestMediaMonoFlags22, kMedia, 112 + 22, 2},
        {"TestMediaMonoFlags28", &CCfgDat::TestMediaMonoFlags28, kMedia, 112 + 28, 2},
        {"TestMediaMonoFlags46", &CCfgDat::TestMediaMonoFlags46, kMedia, 112 + 46, 2},
        {"TestMediaMonoFlags52", &CCfgDat::TestMediaMonoFlags52, kMedia, 112 + 52, 4},
        {"TestMediaColor2Flags18", &CCfgDat::TestMediaColor2Flags18, kMedia, 176 + 18, 2},
        {"TestMediaColor2Flags22", &CCfgDat::TestMediaColor2Flags22, kMedia, 176 + 22, 2},
        {"TestMediaColor2Flags28", &CCfgDat::TestMediaColor2Flags28, kMedia, 176 + 28, 2},
        {"TestMediaColor2Flags46", &CCfgDat::TestMediaColor2Flags46, kMedia, 176 + 46, 2},
        {"TestMediaColor2Flags52", &CCfgDat::TestMediaColor2Flags52, kMedia, 176 + 52, 4},
    };
    for (const auto& t : rows) {
        for (int row = 0; row < RowsOf(t.table); ++row) {
            // Read without a sign on purpose. With sign extension, a 16-bit field such as 0x8001
            // would appear as 0xFFFF8001 and the masks built from it would be wrong.
            const auto bits =
                static_cast<std::uint32_t>(Expected(t.table, row, t.offset, t.width, false));
            // Adding 1 to the inverted bits carries up to the lowest set bit, so the AND keeps
            // that bit alone: 0x0C gives 0x04. The check needs a pattern field that is not zero,
            // since a zero mask could not match.
            const std::uint32_t lowest = bits & (~bits + 1);
            EXPECT_EQ((data.*t.test)(row, lowest), 1) << t.name << " row " << row;
            // The inverted field holds just the bits that are clear in it. For a 2-byte field that
            // includes the 16 high bits, so this also catches a tester that sign-extends before
            // the AND.
            EXPECT_EQ((data.*t.test)(row, ~bits), 0) << t.name << " row " << row;
            // A 16-bit field has no bits above 15, though its getter may sign-extend it.
            EXPECT_EQ((data.*t.test)(row, 0xFFFF0000u), t.width == 4 ? 1 : 0) << t.name;
        }
        // With all mask bits set, a valid nonzero field would answer 1, so the 0 can only come
        // from the row being out of range.
        EXPECT_EQ((data.*t.test)(RowsOf(t.table), 0xFFFFFFFFu), 0) << t.name;
    }

    // The header testers take only a mask. The fields in this table are 4 bytes wide, so the width
    // is fixed in the call to Expected.
    const struct {
        const char* name;
        int (CCfgDat::*test)(std::uint32_t);
        int table, offset;
    } headerRows[] = {
        {"TestDatFlags16", &CCfgDat::TestDatFlags16, kDatHeader, 16},
        {"TestDatFlags20", &CCfgDat::TestDatFlags20, kDatHeader, 20},
        {"TestDatFlags24", &CCfgDat::TestDatFlags24, kDatHeader, 24},
        {"TestDatFlags28", &CCfgDat::TestDatFlags28, kDatHeader, 28},
        {"TestDatFlags32", &CCfgDat::TestDatFlags32, kDatHeader, 32},
        {"TestInkConfig", &CCfgDat::TestInkConfig, kDatHeader, 36},
        {"TestDatFlags40", &CCfgDat::TestDatFlags40, kDatHeader, 40},
        {"TestDatFlags72", &CCfgDat::TestDatFlags72, kDatHeader, 72},
        {"TestLfpFlags", &CCfgDat::TestLfpFlags, kLfpHeader, 4},
    };
    for (const auto& t : headerRows) {
        const auto bits = static_cast<std::uint32_t>(Expected(t.table, 0, t.offset, 4, false));
        EXPECT_EQ((data.*t.test)(bits & (~bits + 1)), 1) << t.name;
        EXPECT_EQ((data.*t.test)(~bits), 0) << t.name;
    }
    // The 16-bit header field is checked apart from the 4-byte ones. The first mask is nonzero
    // only because the pattern sets bit 15 here, and it shows that the top bit of the field can be
    // tested.
    const auto flags122 = static_cast<std::uint32_t>(Expected(kDatHeader, 0, 122, 2, false));
    EXPECT_EQ(data.TestDatFlags122(flags122 & 0x8000u), 1);
    // Combines the 16 high bits with the clear bits of the field. The answer stays 0 only if the
    // field is zero-extended: with bit 15 set, sign extension would make the high half match.
    EXPECT_EQ(data.TestDatFlags122(0xFFFF0000u | (~flags122 & 0xFFFFu)), 0);
}

// The caller passes the size of its buffer, and the copy goes ahead only when it equals the size
// of the field. A larger buffer is refused as well, so the size acts as a check on the type and
// not as an upper limit.
TEST_F(CfgDatAccessTest, CopiesNeedTheExactSize) {
    PrinterCfgDat data;
    using Copier = int (CCfgDat::*)(int, void*, std::size_t);
    const struct {
        const char* name;
        Copier copy;
        // Offset and size give the slice of the record that must arrive. GetPaperRecordSize, for
        // example, copies bytes 8 to 15 of a paper, while GetPaperRecord copies all 56.
        int table, offset, size;
    } rows[] = {
        {"CopyCfgItemRecord", &CCfgDat::CopyCfgItemRecord, kItems, 0, 128},
        {"GetPaperRecord", &CCfgDat::GetPaperRecord, kPapers, 0, 56},
        {"GetPaperRecordSize", &CCfgDat::GetPaperRecordSize, kPapers, 8, 8},
        {"GetPaperMarginRecord", &CCfgDat::GetPaperMarginRecord, kMargins, 0, 16},
        {"GetSourceMaxCustomSize", &CCfgDat::GetSourceMaxCustomSize, kSources, 16, 8},
        {"GetSourceMinCustomSize", &CCfgDat::GetSourceMinCustomSize, kSources, 24, 8},
        {"GetSourceBytes56", &CCfgDat::GetSourceBytes56, kSources, 56, 8},
        {"GetMediaBytes32", &CCfgDat::GetMediaBytes32, kMedia, 32, 4},
        {"GetMediaBytes36", &CCfgDat::GetMediaBytes36, kMedia, 36, 4},
        {"GetInkSetRecordKey", &CCfgDat::GetInkSetRecordKey, kInkSets, 8, 16},
    };
    for (const auto& c : rows) {
        const auto size = static_cast<std::size_t>(c.size);
        // One byte more than the copy needs. The extra 0xEE at the end must survive, which catches
        // a copy that writes past the size it was given.
        Bytes buffer(size + 1, 0xEE);
        EXPECT_EQ((data.*c.copy)(1, buffer.data(), size), 1) << c.name;
        EXPECT_EQ(Bytes(buffer.begin(), buffer.end() - 1),
                  PatternBytes(c.table, 1, c.offset, c.size))
            << c.name;
        EXPECT_EQ(buffer.back(), 0xEE) << c.name;
        const Bytes untouched(size + 1, 0xEE);
        // One byte short and one byte long. The buffer has size + 1 bytes, so even a function that
        // wrongly accepted the longer size would stay inside it and fail the comparison instead of
        // damaging memory.
        for (std::size_t wrong : {size - 1, size + 1}) {
            // Refilled for both sizes, because the good copy above has changed the buffer. The
            // checks after this loop also rely on it still holding only 0xEE.
            buffer = untouched;
            EXPECT_EQ((data.*c.copy)(1, buffer.data(), wrong), 0) << c.name << " " << wrong;
            EXPECT_EQ(buffer, untouched) << c.name;
        }
        // The size is right here, so only the row can cause the refusal; in the next call only the
        // null buffer can.
        EXPECT_EQ((data.*c.copy)(RowsOf(c.table), buffer.data(), size), 0) << c.name;
        EXPECT_EQ((data.*c.copy)(0, nullptr, size), 0) << c.name;
        EXPECT_EQ(buffer, untouched) << c.name;
    }
    // The two header copies have no index and therefore another signature, so they cannot join the
    // table. They cover bytes 80 to 95 and 96 to 111 of the header.
    for (auto copy : {&CCfgDat::GetDatBytes80, &CCfgDat::GetDatBytes96}) {
        Bytes buffer(16, 0);
        EXPECT_EQ((data.*copy)(buffer.data(), 16), 1);
        // The member pointer is compared to find out which of the two functions this pass is
        // testing, and with it the offset to expect.
        const int offset = copy == &CCfgDat::GetDatBytes80 ? 80 : 96;
        EXPECT_EQ(buffer, PatternBytes(kDatHeader, 0, offset, 16));
        EXPECT_EQ((data.*copy)(buffer.data(), 15), 0);
    }

    // The comparison answers 1 only for the right length, a row in range and equal bytes. A wrong
    // length is not compared as a prefix: 127 matching bytes still answer 0.
    Bytes item = PatternBytes(kItems, 2, 0, 128);
    EXPECT_EQ(data.CompareCfgItemRecord(2, item.data(), 128), 1);
    EXPECT_EQ(data.CompareCfgItemRecord(2, item.data(), 127), 0);
    EXPECT_EQ(data.CompareCfgItemRecord(4, item.data(), 128), 0);
    // Flips one bit in the last byte, so a comparison that stopped early would still call the
    // records equal.
    item[127] ^= 1;
    EXPECT_EQ(data.CompareCfgItemRecord(2, item.data(), 128), 0);
}

// Setters take an int by pointer, keep the low bits that fit the field, and change only the loaded
// copy. The test writes and reads back through one object, then checks that a second object and
// the cache still have the original data.
TEST_F(CfgDatAccessTest, SettersCutToTheFieldAndStayInTheObject) {
    using Setter = int (CCfgDat::*)(int, const int*);
    const struct {
        const char* name;
        Setter set;
        IndexGetter get;
        // The stored value is the input cut to the field, then widened by the getter. 65,538
        // becomes 2, 65,536 becomes 0, 70,000 becomes 70,000 - 65,536 = 4,464, and 0x18001 becomes
        // 0x8001, which reads back as -32,767 because that getter is signed.
        int in, out;
    } rows[] = {
        {"SetItemWord18", &CCfgDat::SetItemWord18, &CCfgDat::GetItemWord18, 65538, 2},
        {"SetItemDword36", &CCfgDat::SetItemDword36, &CCfgDat::GetItemDword36, -5, -5},
        {"SetItemFlags108", &CCfgDat::SetItemFlags108, &CCfgDat::GetItemFlags108, 0x12345678,
         0x12345678},
        {"SetItemWord56", &CCfgDat::SetItemWord56, &CCfgDat::GetItemWord56, 0x18001, -32767},
        {"SetItemWord58", &CCfgDat::SetItemWord58, &CCfgDat::GetItemWord58, 7, 7},
        {"SetItemWord60", &CCfgDat::SetItemWord60, &CCfgDat::GetItemWord60, -2, -2},
        {"SetItemWord62", &CCfgDat::SetItemWord62, &CCfgDat::GetItemWord62, 0x7FFF, 0x7FFF},
        {"SetItemWord64", &CCfgDat::SetItemWord64, &CCfgDat::GetItemWord64, 65536, 0},
        {"SetItemWord66", &CCfgDat::SetItemWord66, &CCfgDat::GetItemWord66, 0x8000, -32768},
        {"SetItemWord68", &CCfgDat::SetItemWord68, &CCfgDat::GetItemWord68, 1, 1},
        {"SetMediaWord6", &CCfgDat::SetMediaWord6, &CCfgDat::GetMediaWord6, 70000, 4464},
    };
    {
        // The inner scope ends the life of the changed object before the second one is created, so
        // that anything written back on destruction would show in the checks after it.
        PrinterCfgDat data;
        for (const auto& s : rows) {
            // The last row of the table in question: media has two rows, items have four. The
            // refusal check below uses the index right after it, 2 or 4.
            const int index = s.set == &CCfgDat::SetMediaWord6 ? 1 : 3;
            EXPECT_EQ((data.*s.set)(index, &s.in), 1) << s.name;
            int value = 0;
            EXPECT_EQ((data.*s.get)(index, &value), 1) << s.name;
            EXPECT_EQ(value, s.out) << s.name;
            // A null input is refused on a valid row, so the value stored just before stays in
            // place.
            EXPECT_EQ((data.*s.set)(index, nullptr), 0) << s.name;
            EXPECT_EQ((data.*s.set)(index == 3 ? 4 : 2, &s.in), 0) << s.name;
        }
        // The stored word shows in the whole item.
        Bytes item(128, 0);
        // Copies the whole record to show that setter and copy work on the same bytes. The value 2
        // stored from 65,538 lies little-endian at offset 18, low byte first.
        EXPECT_EQ(data.CopyCfgItemRecord(3, item.data(), 128), 1);
        EXPECT_EQ(item[18], 2);
        EXPECT_EQ(item[19], 0);

        // The size pair goes through a setter of its own that takes a buffer and its exact size,
        // like the copies: 8 bytes are accepted, 7 are not, and paper row 2 does not exist.
        const cfg::SizePair size{2100, 2970};
        EXPECT_EQ(data.SetPaperRecordSize(1, &size, 8), 1);
        cfg::SizePair back{};
        EXPECT_EQ(data.GetPaperRecordSize(1, &back, 8), 1);
        // The unary plus turns the field into a plain value, so the check macro does not bind a
        // reference to a struct member.
        EXPECT_EQ(+back.width, 2100);
        EXPECT_EQ(+back.length, 2970);
        EXPECT_EQ(data.SetPaperRecordSize(1, &size, 7), 0);
        EXPECT_EQ(data.SetPaperRecordSize(2, &size, 8), 0);

        // Returns a pointer into the object's own data and not to a copy: the 99 written through
        // it comes back from the getter. The pointer must not be used after the object is gone. A
        // row out of range gives null.
        std::uint16_t* word16 = data.GetItemWord16Address(2);
        ASSERT_NE(word16, nullptr);
        EXPECT_EQ(*word16, Expected(kItems, 2, 16, 2, false));
        *word16 = 99;
        int value = 0;
        data.GetItemWord16(2, &value);
        EXPECT_EQ(value, 99);
        EXPECT_EQ(data.GetItemWord16Address(4), nullptr);
    }
    // A new object reads row 3 as it is in the file, although the first one stored 2 there.
    PrinterCfgDat fresh;
    int value = 0;
    fresh.GetItemWord18(3, &value);
    EXPECT_EQ(value, Expected(kItems, 3, 18, 2, false));
    // The cached bytes are compared with a newly built image, so a setter that wrote through to
    // the cache would fail here whichever field it touched.
    EXPECT_EQ(CacheValue("CFGDAT_DATA_A", "CFGDAT_DATA_A"), AccessImage().Build());
}

// The same 16 bits are seen in two ways: the tester works on the raw bits, the getter on the
// signed value. Two papers, one with bit 15 set and one with all the other bits set, tell the two
// apart.
TEST_F(CfgDatAccessTest, PaperFlags4Bit15IsTheSignBit) {
    TestImage image;
    for (std::uint16_t flags : std::initializer_list<std::uint16_t>{0x8001, 0x7FFF}) {
        cfg::CfgPaperRecord paper{};
        paper.Flags4 = flags;
        image.papers.push_back(paper);
    }
    // With a single ink set, storing file 0 is enough. It replaces the image from SetUp before the
    // object is created.
    image.inkSets.resize(1);
    PutCfgFile(0, image.Build());
    PrinterCfgDat data;
    int flags = 0;
    EXPECT_EQ(data.TestPaperFlags4(0, 0x8000), 1);
    EXPECT_EQ(data.GetPaperFlags4(0, &flags), 1);
    // 0x8001 is 32,769 without a sign, and 32,769 - 65,536 = -32,767.
    EXPECT_EQ(flags, -32767);
    EXPECT_EQ(data.TestPaperFlags4(1, 0x8000), 0);
    EXPECT_EQ(data.GetPaperFlags4(1, &flags), 1);
    EXPECT_EQ(flags, 0x7FFF);
}

// The ink configuration is one 32-bit value that yields three results. In these cases the low byte
// gives the ink count, and the flag 0x8000 or 0x4000 decides where the key length comes from and
// how many rows there are.
TEST_F(CfgDatAccessTest, InkConfigurationGivesKeyLengthCountAndRows) {
    const struct {
        // Shifts bind tighter than the OR, so the two values are 0x0C00800B and 0x0C00400B. With
        // 0x8000 the key length is the top byte, 12, in 1 row; with 0x4000 the 12 is ignored, the
        // key length equals the count, 11, and there are 2 rows.
        std::uint32_t config;
        int keyLength, inkCount;
        std::uint16_t rows;
    } cases[] = {
        {0x8000u | 12u << 24 | 11u, 12, 11, 1},
        {0x4000u | 12u << 24 | 11u, 11, 11, 2},
    };
    for (const auto& c : cases) {
        // Both cases store a file of the same name in the same place. The reset makes sure that
        // nothing kept from the first case can answer for the second.
        platform::sim::Reset();
        SetUpPrinter();
        TestImage image;
        image.inkSets.resize(1);
        image.dat.InkConfig = c.config;
        PutCfgFile(0, image.Build());
        PrinterCfgDat data;
        EXPECT_EQ(data.GetInkKeyLength(), c.keyLength);
        EXPECT_EQ(data.GetInkCount(), c.inkCount);
        InkLayoutRecord layout{};
        // A value other than zero, so that the check below proves GetInkLayout clears the field
        // instead of leaving it as the caller had it.
        layout.Reserved = 7;
        EXPECT_EQ(data.GetInkLayout(&layout), 1);
        const InkLayoutRecord got = layout;
        EXPECT_EQ(+got.InkKeyLength, c.keyLength);
        EXPECT_EQ(+got.InkCount, c.inkCount);
        EXPECT_EQ(+got.Rows, c.rows);
        EXPECT_EQ(+got.Reserved, 0u);
        EXPECT_EQ(data.GetInkLayout(nullptr), 0);
    }
}

// The extension table can be unusable in two ways, by a version that is not accepted or by not
// being in the file at all. Callers see the same in both: the call answers 0 and the count is 0.
TEST_F(CfgDatAccessTest, TheExtensionAnswersOnlyWithItsVersion) {
    platform::sim::Reset();
    SetUpPrinter();
    TestImage image = AccessImage();
    // Only the version of the extension changes. Its rows are still in the image, so the answers
    // below come from the version check and not from an empty table.
    image.ext.version = 0x700;
    PutCfgFile(0, image.Build());
    PutCfgFile(1, image.Build());
    PrinterCfgDat data;
    int value = -1;
    // Unlike a refused index, a refused count does write its output: the -1 becomes 0. A caller
    // that ignores the return code then loops over no rows.
    EXPECT_EQ(data.GetExtCount(&value), 0);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(data.GetExtDword0(0, &value), 0);

    platform::sim::Reset();
    SetUpPrinter();
    // Leaves both optional parts out of the file. The rest of the image stays the same, and the
    // reset keeps data loaded from the previous image out of the result.
    image.hasExt = false;
    image.hasLfp = false;
    PutCfgFile(0, image.Build());
    PutCfgFile(1, image.Build());
    PrinterCfgDat none;
    // Set back to -1, since the first half left a 0 that would hide a count that is never written.
    value = -1;
    EXPECT_EQ(none.GetExtCount(&value), 0);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(none.GetExtDword8(0, &value), 0);
    EXPECT_EQ(Count(&CCfgDat::GetLfpCount, none), 0);
    EXPECT_EQ(none.GetLfpWord0(0, &value), 0);
    // The mask has all bits set, so a 0 means that no flags were found at all, not that the wrong
    // ones were asked for.
    EXPECT_EQ(none.TestLfpFlags(0xFFFFFFFFu), 0);
}

// Without data, each operation tries the load again and shows its message once.
TEST_F(CfgDatAccessTest, WithoutDataHeaderReadsAnswerZeroAndCopiesAnswerOne) {
    // The reset removes the files that SetUp stored, and none are put back, so the object finds no
    // configuration to load.
    platform::sim::Reset();
    SetUpPrinter();
    PrinterCfgDat data;
    // Counts the operations that try a load, for the message check at the end. A call added to
    // this test has to be counted too, or the totals drift apart.
    int calls = 0;
    for (auto get :
         {&CCfgDat::GetDatFlags16, &CCfgDat::GetDatWord112, &CCfgDat::GetDatByte80,
          &CCfgDat::GetDatByte89, &CCfgDat::GetDatByte120, &CCfgDat::GetDatByte121,
          &CCfgDat::GetDatWord124, &CCfgDat::GetDefaultInkSetIndex, &CCfgDat::GetInkKeyMask}) {
        int value = -1;
        // This group of getters reports the missing data: it answers 0 and leaves the output at
        // -1.
        EXPECT_EQ((data.*get)(&value), 0);
        EXPECT_EQ(value, -1);
        ++calls;
    }
    for (auto get : {&CCfgDat::GetDatDword68, &CCfgDat::GetDatFlags72, &CCfgDat::GetDatByte76,
                     &CCfgDat::GetDatByte77, &CCfgDat::GetDatByte78, &CCfgDat::GetDatWord62,
                     &CCfgDat::GetDatWord64, &CCfgDat::GetDatWord66, &CCfgDat::GetCfgVersion,
                     &CCfgDat::GetLfpVersion, &CCfgDat::GetItemCount}) {
        int value = -1;
        // This group answers 1 and stores 0, so their return code alone does not show that data
        // was loaded. The two groups differ getter by getter, not by field width: GetDatByte76 is
        // here, GetDatByte80 is above.
        EXPECT_EQ((data.*get)(&value), 1);
        EXPECT_EQ(value, 0);
        ++calls;
    }
    for (auto test : {&CCfgDat::TestDatFlags16, &CCfgDat::TestDatFlags40, &CCfgDat::TestInkConfig,
                      &CCfgDat::TestLfpFlags, &CCfgDat::TestDatFlags122}) {
        // A full mask still answers 0, so a caller sees missing data as all flags being clear.
        EXPECT_EQ((data.*test)(0xFFFFFFFFu), 0);
        ++calls;
    }
    Bytes buffer(16, 0xEE);
    // The size is the right one, so the 0 comes from the missing data.
    EXPECT_EQ(data.GetDatBytes80(buffer.data(), 16), 0);
    InkLayoutRecord layout{};
    // The layout is still filled in and answers 1, with a single row. A caller therefore gets a
    // usable row count even when there is no configuration.
    EXPECT_EQ(data.GetInkLayout(&layout), 1);
    EXPECT_EQ(+layout.Rows, 1);
    calls += 2;
    // 9 + 11 + 5 + 2 = 27 messages, one for each call made. The failed load is not remembered, and
    // an operation that fills several fields, such as GetInkLayout, still shows just one.
    EXPECT_EQ(MessageTexts().size(), static_cast<std::size_t>(calls));
}

}  // namespace
