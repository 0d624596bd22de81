// The layout of the driver DEVMODE (include/mvuict/devmode.h) as the stored format fixes it,
// and the ranges of it that are copied and compared as whole blocks.
#pragma once

#include <cstddef>

#include "mvuict/devmode.h"

namespace devmode {

// A run of bytes of the block, by offset from its start.
struct BlockRange {
    // Counted from the start of the whole DEVMODE, not of its private part. A private field's own
    // offsetof therefore needs kPrivateStart added first: PrivateWord224 sits 76 bytes into
    // DriverPrivateData, and 148 + 76 = 224.
    std::size_t offset;
    // In bytes. The range is half open: offset + size is the first byte that no longer belongs to
    // it, which is what the end checks further down compare with the next field.
    std::size_t size;
};

// The three sizes come from the macros of the public header. The static_asserts below tie them to
// the real structs, so a macro and a struct cannot drift apart unnoticed.
inline constexpr std::size_t kBlockSize = MVUICT_DEVMODE_SIZE;
inline constexpr std::size_t kPublicSize = MVUICT_DEVMODE_PUBLIC_SIZE;
inline constexpr std::size_t kPrivateSize = MVUICT_DEVMODE_PRIVATE_SIZE;
// Derived from the struct instead of written as a number, so the ranges below follow the Private
// member. The literal offsets in the checks then stop the build if that member ever moves.
inline constexpr std::size_t kPrivateStart = offsetof(DriverDevMode, Private);
// In bytes. The offsets checked below leave exactly this much room for dmDeviceName (0 to 32),
// dmFormName (70 to 102) and ModelName (152 to 184).
inline constexpr std::size_t kNameSize = 32;  // every name array of the block

inline constexpr BlockRange kWholeBlock{0, kBlockSize};
// Bytes 0 to 147, ending where Private begins. Copying this range leaves every private field as it
// was.
inline constexpr BlockRange kPublicPart{0, kPublicSize};
// A copy of one item record of the configuration data.
inline constexpr BlockRange ItemRecord{kPrivateStart + offsetof(DriverPrivateData, PrivateWord224),
                                       128};
// Bytes 376 to 655. Although it starts at a reserved field, the range also holds the six
// PrivateString fields, the dwords from 632 to 640, PrivateFlags644 and PrivateDword648, so a copy
// of the block replaces all of those too.
inline constexpr BlockRange PrivateBlock376{
    kPrivateStart + offsetof(DriverPrivateData, Reserved376), 280};
// Bytes 800 to 839, from WatermarkIndex up to MesDlgFlags. WatermarkFlags at 804 is inside, so the
// on bit travels with the position, colour and size.
inline constexpr BlockRange WatermarkSettings{
    kPrivateStart + offsetof(DriverPrivateData, WatermarkIndex), 40};
// Width then length, as two s32.
inline constexpr BlockRange kPhysicalPageSize{
    kPrivateStart + offsetof(DriverPrivateData, PhysicalPageWidth), 8};
// Same shape as the physical size: width at 744, length at 748. The margins start at 752 and stay
// outside, so they have to be handled separately.
inline constexpr BlockRange kLogicalPageSize{
    kPrivateStart + offsetof(DriverPrivateData, LogicalPageWidth), 8};

// Being constexpr, it can be used in the static_asserts below, where a bad range stops the build
// instead of causing an access past the block at run time.
constexpr bool FitsBlock(BlockRange range) {
    // The size is tested first because the subtraction is unsigned: with a size above kBlockSize
    // it would wrap to a huge number and accept almost any offset. Comparing with the difference
    // also avoids offset + size, which could itself wrap. A range that ends exactly at the block's
    // end passes, and so does an empty one placed there.
    return range.size <= kBlockSize && range.offset <= kBlockSize - range.size;
}

// Catches padding or a changed field type that alters the total. It cannot notice two fields of
// equal width changing places; the offset list below does that.
static_assert(sizeof(DriverDevMode) == kBlockSize);
static_assert(sizeof(DriverPrivateData) == kPrivateSize);
// No padding may lie between the public part and Private, otherwise kPublicPart would stop short
// of the first private byte.
static_assert(kPrivateStart == kPublicSize);
// The literal is an offset from the start of the DEVMODE. It pins the range independently of the
// field name from which the range was built.
static_assert(ItemRecord.offset == 224 && FitsBlock(ItemRecord));
static_assert(PrivateBlock376.offset == 376 && FitsBlock(PrivateBlock376));
static_assert(WatermarkSettings.offset == 800 && FitsBlock(WatermarkSettings));
// Only start and fit are checked here. The end follows from the field list: length at 708 and
// margins at 712, which makes 704 + 8 the end of the pair.
static_assert(kPhysicalPageSize.offset == 704 && FitsBlock(kPhysicalPageSize));
static_assert(kLogicalPageSize.offset == 744 && FitsBlock(kLogicalPageSize));
// The blocks end where the next field begins.
static_assert(ItemRecord.offset + ItemRecord.size ==
              kPrivateStart + offsetof(DriverPrivateData, PrivateFlags352));
// 376 + 280 = 656. A field added inside the block without a new size would break this sum, instead
// of silently leaving the tail out of copies and comparisons.
static_assert(PrivateBlock376.offset + PrivateBlock376.size ==
              kPrivateStart + offsetof(DriverPrivateData, PrivateWord656));
// 800 + 40 = 840, so the six bytes from Reserved834 on count as part of the watermark settings.
static_assert(WatermarkSettings.offset + WatermarkSettings.size ==
              kPrivateStart + offsetof(DriverPrivateData, MesDlgFlags));

// Every field where the format puts it.
static_assert(offsetof(DriverDevMode, dmDeviceName) == 0);
static_assert(offsetof(DriverDevMode, dmSpecVersion) == 32);
static_assert(offsetof(DriverDevMode, dmDriverVersion) == 34);
static_assert(offsetof(DriverDevMode, dmSize) == 36);
static_assert(offsetof(DriverDevMode, dmDriverExtra) == 38);
// The next field starts at 44, which leaves four bytes here. The high bits of DmFields, such as
// kDitherType = 0x4000000, need that full width.
static_assert(offsetof(DriverDevMode, dmFields) == 40);
static_assert(offsetof(DriverDevMode, dmOrientation) == 44);
static_assert(offsetof(DriverDevMode, dmPaperSize) == 46);
static_assert(offsetof(DriverDevMode, dmPaperLength) == 48);
static_assert(offsetof(DriverDevMode, dmPaperWidth) == 50);
static_assert(offsetof(DriverDevMode, dmScale) == 52);
static_assert(offsetof(DriverDevMode, dmCopies) == 54);
static_assert(offsetof(DriverDevMode, dmDefaultSource) == 56);
static_assert(offsetof(DriverDevMode, dmPrintQuality) == 58);
static_assert(offsetof(DriverDevMode, dmColor) == 60);
static_assert(offsetof(DriverDevMode, dmDuplex) == 62);
static_assert(offsetof(DriverDevMode, dmYResolution) == 64);
static_assert(offsetof(DriverDevMode, dmTTOption) == 66);
static_assert(offsetof(DriverDevMode, dmCollate) == 68);
static_assert(offsetof(DriverDevMode, dmFormName) == 70);
static_assert(offsetof(DriverDevMode, dmLogPixels) == 102);
static_assert(offsetof(DriverDevMode, dmBitsPerPel) == 104);
static_assert(offsetof(DriverDevMode, dmPelsWidth) == 108);
static_assert(offsetof(DriverDevMode, dmPelsHeight) == 112);
static_assert(offsetof(DriverDevMode, dmDisplayFlags) == 116);
static_assert(offsetof(DriverDevMode, dmDisplayFrequency) == 120);
static_assert(offsetof(DriverDevMode, dmICMMethod) == 124);
static_assert(offsetof(DriverDevMode, dmICMIntent) == 128);
static_assert(offsetof(DriverDevMode, dmMediaType) == 132);
static_assert(offsetof(DriverDevMode, dmDitherType) == 136);
static_assert(offsetof(DriverDevMode, dmReserved1) == 140);
static_assert(offsetof(DriverDevMode, dmReserved2) == 144);
// The earlier check compares two names that could move together. This literal fixes the public
// part at 148 bytes.
static_assert(offsetof(DriverDevMode, Private) == 148);
// From here on each sum gives an offset in the whole block. Where a field name carries a number,
// the number is this offset and not the one inside DriverPrivateData: PrivateFlags184 is at 184,
// but 36 bytes into the private part.
static_assert(kPrivateStart + offsetof(DriverPrivateData, StartMarker) == 148);
static_assert(kPrivateStart + offsetof(DriverPrivateData, ResourceLanguage) == 150);
static_assert(kPrivateStart + offsetof(DriverPrivateData, ModelName) == 152);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateFlags184) == 184);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateFlags188) == 188);
static_assert(kPrivateStart + offsetof(DriverPrivateData, Reserved192) == 192);
static_assert(kPrivateStart + offsetof(DriverPrivateData, InkSetKey) == 200);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateWord216) == 216);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PaperIndex) == 218);
static_assert(kPrivateStart + offsetof(DriverPrivateData, SourceIndex) == 220);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateWord222) == 222);
// First byte of ItemRecord. Fields from here up to 351 are overwritten when that range is copied
// whole.
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateWord224) == 224);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateWord226) == 226);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateWord228) == 228);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateWord230) == 230);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateDword232) == 232);
static_assert(kPrivateStart + offsetof(DriverPrivateData, ColorMode) == 236);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateWord238) == 238);
static_assert(kPrivateStart + offsetof(DriverPrivateData, ColorManagementMode) == 240);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateWord242) == 242);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateWord244) == 244);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateWord246) == 246);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateDword248) == 248);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateDword252) == 252);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateDword256) == 256);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateDword260) == 260);
// PrivateFlags266 follows two bytes later, so this word has 16 bits at most, although the flag
// constants are declared as 32-bit values.
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateFlags264) == 264);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateFlags266) == 266);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateWord268) == 268);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateWord270) == 270);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateWord272) == 272);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateWord274) == 274);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateWord276) == 276);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateWord278) == 278);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateWord280) == 280);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateWord282) == 282);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateWord284) == 284);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateWord286) == 286);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateWord288) == 288);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateWord290) == 290);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateWord292) == 292);
static_assert(kPrivateStart + offsetof(DriverPrivateData, Reserved294) == 294);
// Start of a run of eleven single-byte fields, 304 to 314. Swapping two of them would leave every
// size unchanged, so only these lines would show it.
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateByte304) == 304);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateByte305) == 305);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateByte306) == 306);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateByte307) == 307);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateByte308) == 308);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateByte309) == 309);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateByte310) == 310);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateByte311) == 311);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateByte312) == 312);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateByte313) == 313);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateByte314) == 314);
static_assert(kPrivateStart + offsetof(DriverPrivateData, Reserved315) == 315);
// Four bytes up to 324. With two bits per paper source the mask has room for 16 sources.
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateFlags320) == 320);
// Item flag word +100 is counted from the start of the item record: 224 + 100 = 324. In the same
// way +104 gives 328 and +108 gives 332.
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateFlags324) == 324);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateFlags328) == 328);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateFlags332) == 332);
static_assert(kPrivateStart + offsetof(DriverPrivateData, Reserved336) == 336);
// Still inside ItemRecord, which ends at 352. A whole copy of an item record therefore replaces
// SettingSource as well.
static_assert(kPrivateStart + offsetof(DriverPrivateData, SettingSource) == 348);
static_assert(kPrivateStart + offsetof(DriverPrivateData, Reserved350) == 350);
// First field after the item record, so the page flags keep their value when an item is copied in.
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateFlags352) == 352);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateFlags356) == 356);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateFlags360) == 360);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateFlags364) == 364);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateFlags368) == 368);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateWord372) == 372);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateWord374) == 374);
static_assert(kPrivateStart + offsetof(DriverPrivateData, Reserved376) == 376);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateString440) == 440);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateString472) == 472);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateString504) == 504);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateString536) == 536);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateString568) == 568);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateString600) == 600);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateDword632) == 632);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateDword636) == 636);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateDword640) == 640);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateFlags644) == 644);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateDword648) == 648);
static_assert(kPrivateStart + offsetof(DriverPrivateData, Reserved652) == 652);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateWord656) == 656);
static_assert(kPrivateStart + offsetof(DriverPrivateData, RollPaperIndex) == 658);
static_assert(kPrivateStart + offsetof(DriverPrivateData, Reserved660) == 660);
static_assert(kPrivateStart + offsetof(DriverPrivateData, CustomPaperWidth) == 664);
static_assert(kPrivateStart + offsetof(DriverPrivateData, CustomPaperLength) == 668);
static_assert(kPrivateStart + offsetof(DriverPrivateData, CustomPaperUnit) == 672);
static_assert(kPrivateStart + offsetof(DriverPrivateData, OutputPaperSize) == 674);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateDword676) == 676);
static_assert(kPrivateStart + offsetof(DriverPrivateData, DeviceResolution) == 680);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrintableWidth) == 688);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrintableLength) == 692);
static_assert(kPrivateStart + offsetof(DriverPrivateData, LogicalResolution) == 696);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PhysicalPageWidth) == 704);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PhysicalPageLength) == 708);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PhysicalPageMargins) == 712);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateRect728) == 728);
static_assert(kPrivateStart + offsetof(DriverPrivateData, LogicalPageWidth) == 744);
static_assert(kPrivateStart + offsetof(DriverPrivateData, LogicalPageLength) == 748);
static_assert(kPrivateStart + offsetof(DriverPrivateData, LogicalPageMargins) == 752);
static_assert(kPrivateStart + offsetof(DriverPrivateData, MultiPage) == 768);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PageOrder) == 770);
// MultiPage and PageOrder take two bytes each before it. The mask itself ends at 776, which limits
// it to 32 bits.
static_assert(kPrivateStart + offsetof(DriverPrivateData, PosterSkipMask) == 772);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PosterFlags) == 776);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateFlags780) == 780);
static_assert(kPrivateStart + offsetof(DriverPrivateData, ScalingMode) == 784);
static_assert(kPrivateStart + offsetof(DriverPrivateData, ScalePercent) == 788);
static_assert(kPrivateStart + offsetof(DriverPrivateData, Reserved790) == 790);
static_assert(kPrivateStart + offsetof(DriverPrivateData, DuplexOptions) == 792);
static_assert(kPrivateStart + offsetof(DriverPrivateData, DuplexStyle) == 796);
// The unit of this value depends on DuplexOptions::kGutterMetric, so the two fields must be
// changed together: 100 means 10 mm with the bit set and 1 inch without it.
static_assert(kPrivateStart + offsetof(DriverPrivateData, DuplexMargin) == 798);
static_assert(kPrivateStart + offsetof(DriverPrivateData, WatermarkIndex) == 800);
static_assert(kPrivateStart + offsetof(DriverPrivateData, WatermarkPosition) == 802);
static_assert(kPrivateStart + offsetof(DriverPrivateData, WatermarkFlags) == 804);
static_assert(kPrivateStart + offsetof(DriverPrivateData, WatermarkRect) == 808);
static_assert(kPrivateStart + offsetof(DriverPrivateData, WatermarkColor) == 824);
static_assert(kPrivateStart + offsetof(DriverPrivateData, WatermarkSize) == 828);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateWord830) == 830);
static_assert(kPrivateStart + offsetof(DriverPrivateData, WatermarkAspect) == 832);
static_assert(kPrivateStart + offsetof(DriverPrivateData, Reserved834) == 834);
static_assert(kPrivateStart + offsetof(DriverPrivateData, MesDlgFlags) == 840);
static_assert(kPrivateStart + offsetof(DriverPrivateData, Reserved844) == 844);
static_assert(kPrivateStart + offsetof(DriverPrivateData, PrivateCode848) == 848);
static_assert(kPrivateStart + offsetof(DriverPrivateData, UserSettingId) == 852);
static_assert(kPrivateStart + offsetof(DriverPrivateData, Reserved856) == 856);
// Last offset in the list, 54 bytes after Reserved856 begins. A field inserted or resized earlier
// in the private part without adjusting a reserved area shifts this one and stops the build.
static_assert(kPrivateStart + offsetof(DriverPrivateData, EndMarker) == 910);

}  // namespace devmode
