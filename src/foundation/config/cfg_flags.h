// Named bits of the flag words of the configuration-data image (cfg_image.h), grouped by record
// in the order of that header. A name says what the bit means; where its meaning is not known,
// it says what the bit does in the rule that tests it. Value fields (a few bits read as a number)
// carry the field's mask and its values.
#pragma once

#include <cstdint>

#include "foundation/core/bits.h"

namespace cfg {

// Source availability masks (paper Flags16, media type Flags4, media Flags16, item Flags96) hold
// two bits per paper source: the plain availability and the availability while scaling is on.
// A source index outside 0 to 15 has no bits.
inline constexpr std::uint32_t SourceBit(int sourceIndex) { return BitAt(2 * sourceIndex); }
inline constexpr std::uint32_t ScaledSourceBit(int sourceIndex) {
    return BitAt(2 * sourceIndex + 1);
}

// ---- CfgItemRecord
namespace ItemFlags108 {
inline constexpr std::uint32_t kDefaultItem = 0x80;  // the first such group-1 item is the default
inline constexpr std::uint32_t kOutputSwitch3 = 0x200;  // the defaults then set output switch 3
inline constexpr std::uint32_t kNotNearest = 0x10000;   // excluded from the nearest-item search
// In a stored user setting: MediaTypeFlags8::kItemFlag20000 of its media type.
inline constexpr std::uint32_t kFromMediaType = 0x20000;
}  // namespace ItemFlags108

namespace ItemFlags112 {
// Needed by the word-124 passes of the item search; ids 6 and 15 then name their quality.
inline constexpr std::uint32_t kSearchCandidate = 0x1;
}  // namespace ItemFlags112

// ---- CfgDatHeader
namespace DatFlags20 {
// Sources flagged optional are offered only when the printer reports the options installed.
inline constexpr std::uint32_t kOptionalSourcesByPrinter = 0x2;
inline constexpr std::uint32_t kSecondSwitch = 0x10;  // the second output switch is offered
inline constexpr std::uint32_t kNoWatermarkFile = 0x80;
inline constexpr std::uint32_t kDuplexMode1 = 0x400;     // two-sided mode 1 is supported
inline constexpr std::uint32_t kLayoutFlag200 = 0x1000;  // sets job layout flag 0x200
inline constexpr std::uint32_t kTwoInkEntries = 0x2000;  // the ink command has two entries
inline constexpr std::uint32_t kInkBlock = 0x4000;       // jobs carry the ink-key block
inline constexpr std::uint32_t kMarginKinds = 0x8000;    // roll margin kinds can be chosen
inline constexpr std::uint32_t kExtraLength = 0x40000;   // borderless layouts add extra length
inline constexpr std::uint32_t kDefaultPageFlag16 = 0x200000;  // default of PrivateFlags352 bit 16
inline constexpr std::uint32_t kSecondSwitchFixed = 0x800000;  // second switch on, output code 3
// With kSilentB: the silent flag sets the job layout bit 0x200000.
inline constexpr std::uint32_t kSilentA = 0x1000000;
inline constexpr std::uint32_t kSilentB = 0x2000000;
inline constexpr std::uint32_t kModeControl = 0x10000000;  // the "ModeControl" option exists
}  // namespace DatFlags20

namespace DatFlags24 {
inline constexpr std::uint32_t kStatusType18 = 0x2;  // status flag 0x100 from Type18Value 2
// Borderless layouts take the margin record of paper word 44.
inline constexpr std::uint32_t kConfigMargins = 0x4;
inline constexpr std::uint32_t kPlatenA = 0x8;  // with kPlatenB: the platen value sets a layout bit
inline constexpr std::uint32_t kPlatenB = 0x10;
// With kPlatenPrintB: print block +26 and status bit 0x400 from the platen value.
inline constexpr std::uint32_t kPlatenPrintA = 0x20;
inline constexpr std::uint32_t kPlatenPrintB = 0x40;
// The paper-attribute status rule, and Type18Value 4 is not checked.
inline constexpr std::uint32_t kPaperAttributeStatus = 0x100;
// Without it, item code 18 refuses an item whose word 16 is 2.
inline constexpr std::uint32_t kItem18Word16Value2 = 0x200;
// The media-mode columns and options (PrivateFlags324 bits 0x200, 0x400, 0x800).
inline constexpr std::uint32_t kMediaModeOptions = 0x400;
inline constexpr std::uint32_t kNoMonochrome = 0x800;            // colour mode 0 is not offered
inline constexpr std::uint32_t kStatusType1C = 0x1000;           // status flag 0x1000
inline constexpr std::uint32_t kPaperAttributeStatusB = 0x2000;  // the paper-attribute rule
inline constexpr std::uint32_t kMvrtInfo = 0x4000;            // the "MVRT_INFO" calibration value
inline constexpr std::uint32_t kSecondColorMode = 0x8000;     // colour mode 2 (second colour table)
inline constexpr std::uint32_t kHighPrecision = 0x10000;      // jobs carry the high-precision block
inline constexpr std::uint32_t kStatusWarningZero = 0x80000;  // status flag 0x8000
inline constexpr std::uint32_t kResponseFile = 0x200000;      // the printer response file is used
// The paper-attribute rule, which then also checks MediaTypeFlags8::kAttributeCheck.
inline constexpr std::uint32_t kPaperAttributeMediaType = 0x1000000;
inline constexpr std::uint32_t kPaperPathStatus = 0x4000000;  // status flags 0x10000, 0x20000
}  // namespace DatFlags24

namespace DatFlags28 {
inline constexpr std::uint32_t kBidirectional = 0x1;    // default PrivateFlags188 1
inline constexpr std::uint32_t kPaperPathStatus = 0x4;  // status flag 0x40 on paper path (3, 1)
// Without it a stored user setting loses the scaled bit of the first kBorderless source.
inline constexpr std::uint32_t kKeepRollScaledBit = 0x8;
inline constexpr std::uint32_t kRollOptionA = 0x10;  // with kRollOptionB: the roll layout option
inline constexpr std::uint32_t kRollOptionB = 0x20;
inline constexpr std::uint32_t kNoRollOptionText = 0x40;  // with kRollOptionA: no note string 4174
inline constexpr std::uint32_t kManualFeed = 0x80;        // the model has a manual feed
// Roll paper without the source roll rules; source 530 takes the roll width of its record.
inline constexpr std::uint32_t kRollWithoutRules = 0x100;
inline constexpr std::uint32_t kRollConfiguration = 0x200;
}  // namespace DatFlags28

namespace DatFlags32 {
inline constexpr std::uint32_t kDuplexMode2 = 0x4;  // two-sided mode 2 is supported
inline constexpr std::uint32_t kDuplexMode3 = 0x8;  // two-sided mode 3 is supported
}  // namespace DatFlags32

// The ink configuration word (CfgDatHeader.InkConfig) has its layout bits in cfg_image.h.
namespace InkConfigFlags {
inline constexpr std::uint32_t kInkCommand = 0x100;       // jobs carry the "CW:" ink command block
inline constexpr std::uint32_t kReplayStatus = 0x400;     // the replay checks read the status
inline constexpr std::uint32_t kInkWarningRule = 0x1000;  // status flag 0x10 by the "MKIWT" rule
}  // namespace InkConfigFlags

namespace DatFlags40 {
inline constexpr std::uint32_t kIwfInfo = 0x1;  // the "MVIWF_INFO" calibration value
inline constexpr std::uint32_t kHtInfo = 0x2;   // the "MVHT_INFO" calibration value
}  // namespace DatFlags40

namespace DatFlags72 {
// Cleared from the job print flags unless bit 0 of PrivateByte311 is set.
inline constexpr std::uint32_t kByte311Gated = 0x8;
}  // namespace DatFlags72

namespace DatFlags122 {
inline constexpr std::uint16_t kHeaderFlag1 = 0x1;        // answered by IsHeaderFlag122Set
inline constexpr std::uint16_t kBorderlessWarning = 0x2;  // warning 8211
inline constexpr std::uint16_t kRollCutWarning = 0x4;     // warning 4174
inline constexpr std::uint16_t kSwitchWarning = 0x8;      // warning 8055
inline constexpr std::uint16_t kMedia335Warning = 0x10;   // warning 3544 for media type 335
inline constexpr std::uint16_t kMedia355Warning = 0x40;   // warning 3544 for media type 355
}  // namespace DatFlags122

// ---- CfgPaperRecord
namespace PaperFlags4 {
inline constexpr std::uint16_t kMetric = 0x1;  // measure class of metric papers
inline constexpr std::uint16_t kInch = 0x2;    // measure class of inch papers
}  // namespace PaperFlags4

namespace PaperFlags20 {
inline constexpr std::uint32_t kPrintFlag8 = 0x1;  // sets print flag 8
inline constexpr std::uint32_t kMediaFlag1 = 0x8;  // sets job media flag 1
inline constexpr std::uint32_t kNoDuplexMode2 = 0x10;
inline constexpr std::uint32_t kNoWord656Value2 = 0x20;     // PrivateWord656 2 becomes 1
inline constexpr std::uint32_t kNoMediaTypeValue = 0x40;    // PrivateByte312 1 becomes 0
inline constexpr std::uint32_t kAttributeStatus = 0x200;    // the paper-attribute status rule
inline constexpr std::uint32_t kOutputByte = 0x400;         // Byte46 chooses the output switches
inline constexpr std::uint32_t kNoMediaFlag4 = 0x800;       // clears job media flag 4
inline constexpr std::uint32_t kResponseFile = 0x2000;      // the printer response file applies
inline constexpr std::uint32_t kSessionPaperFlag = 0x4000;  // the session's paper flag 0x100
inline constexpr std::uint32_t kOutputPaperBits = 0x8000;  // as output paper: PrivateFlags352 0x800
inline constexpr std::uint32_t kNoDuplexMode1 = 0x10000;
inline constexpr std::uint32_t kNoDuplexMode3 = 0x20000;
}  // namespace PaperFlags20

namespace PaperFlags24 {
// Default margin kind + 1; 0 means kind 0.
inline constexpr std::uint32_t kDefaultMarginKindField = 0xF;
}  // namespace PaperFlags24

// ---- PaperSourceRecord
namespace SourceWord4 {
// After an item change on a roll model, roll layout flag 1 alone becomes flags 1 and 2 with it,
// and all of 1, 2 and 8 clear without it.
inline constexpr std::uint32_t kKeepsRollLayoutFlags = 0x2;
}  // namespace SourceWord4

namespace SourceFlags8 {
inline constexpr std::uint32_t kCollateField = 0xF;
inline constexpr std::uint32_t kCollateOnWhenForced = 0x1;
inline constexpr std::uint32_t kCollateOffWhenForced = 0x2;
inline constexpr std::uint32_t kCollateOn = 0x3;
inline constexpr std::uint32_t kCollateOff = 0x4;
// The rule of PrivateFlags352 bit 0x80; data id 210 tells these kinds apart.
inline constexpr std::uint32_t kPageFlag128Field = 0xF0;
inline constexpr std::uint32_t kPageFlag128OnWhenForced = 0x10;
inline constexpr std::uint32_t kPageFlag128OffWhenForced = 0x20;
inline constexpr std::uint32_t kPageFlag128On = 0x30;
inline constexpr std::uint32_t kPageFlag128Off = 0x40;
// The rule of the first output switch (PrivateFlags780 bit 1).
inline constexpr std::uint32_t kFirstSwitchField = 0xF00;
inline constexpr std::uint32_t kFirstSwitchOnWhenForced = 0x100;
inline constexpr std::uint32_t kFirstSwitchOffWhenForced = 0x200;
inline constexpr std::uint32_t kFirstSwitchOn = 0x300;
inline constexpr std::uint32_t kFirstSwitchOff = 0x400;
inline constexpr std::uint32_t kNoLayouts = 0x1000;  // no pages per sheet or posters
inline constexpr std::uint32_t kNoScaling = 0x2000;  // also: plain availability bit only
inline constexpr std::uint32_t kRollFeed = 0x4000;
inline constexpr std::uint32_t kOptional = 0x8000;  // an optional source
inline constexpr std::uint32_t kNoWatermark = 0x10000;
inline constexpr std::uint32_t kSecondSwitchOff = 0x20000;
// A roll kind that counts as extended only in the roll configuration.
inline constexpr std::uint32_t kRollKind40000 = 0x40000;
inline constexpr std::uint32_t kRollOptions = 0x80000;  // roll options offered; roll bit 0x100 off
inline constexpr std::uint32_t kDuplex = 0x100000;      // two-sided printing possible
// Margin kinds and the borderless margin block; counted as a roll kind.
inline constexpr std::uint32_t kBorderless = 0x400000;
inline constexpr std::uint32_t kResetPageRotation = 0x800000;
// The roll layout option bits of PrivateFlags368 stay clear.
inline constexpr std::uint32_t kNoLayoutOptionDefault = 0x2000000;
inline constexpr std::uint32_t kNoDuplexMode2 = 0x4000000;  // two-sided modes 2 and 3 normalised
inline constexpr std::uint32_t kNoDuplexMode1 = 0x8000000;
inline constexpr std::uint32_t kNoWord656Value2 = 0x10000000;  // PrivateWord656 2 becomes 1
}  // namespace SourceFlags8

namespace SourceFlags12 {
// Bits 0x1 to 0x80 sort sources into kinds (same-kind test, source kind bits, capability tests).
inline constexpr std::uint32_t kKind1 = 0x1;  // also: layout flag 0x4000000
inline constexpr std::uint32_t kKind2 = 0x2;
inline constexpr std::uint32_t kKind4 = 0x4;  // also: the collate rule runs when two-sided
inline constexpr std::uint32_t kKind8 = 0x8;
inline constexpr std::uint32_t kKind10 = 0x10;
inline constexpr std::uint32_t kMediaFlag1 = 0x20;  // sets job media flag 1 unless mode flag 1
inline constexpr std::uint32_t kKind40 = 0x40;
inline constexpr std::uint32_t kKind80 = 0x80;
// With DatFlags20::kSecondSwitchFixed: the first switch stays and the second goes off.
inline constexpr std::uint32_t kFirstSwitchKept = 0x100;
inline constexpr std::uint32_t kNoFlag324Bit4 = 0x200;  // item option bit 4 not offered
inline constexpr std::uint32_t kSourceFlag400 = 0x400;  // reported by the session's source flags
inline constexpr std::uint32_t kLayoutExempt = 0x800;   // without kBorderless: layouts allowed
inline constexpr std::uint32_t kNoDuplexMode3 = 0x1000;
}  // namespace SourceFlags12

// ---- MediaTypeRecord
namespace MediaTypeFlags8 {
inline constexpr std::uint32_t kLayoutBit1 = 0x1;  // with kLayoutBit400: layout flag 0x200/0x800
inline constexpr std::uint32_t kNoRollLayoutOption = 0x4;  // clears PrivateFlags368 bits 1, 2, 8
inline constexpr std::uint32_t kNoMonochrome = 0x80;       // no colour mode 0
inline constexpr std::uint32_t kColorPair = 0x100;  // without it ids 1, 6, 15 in colour map to 2, 8
inline constexpr std::uint32_t kNoDuplexMode2 = 0x200;
inline constexpr std::uint32_t kLayoutBit400 = 0x400;     // also: no two-sided mode 1
inline constexpr std::uint32_t kNoWord656Value2 = 0x800;  // PrivateWord656 2 becomes 1
inline constexpr std::uint32_t kNotOnSource2 = 0x2000;
inline constexpr std::uint32_t kNoMonoOnBorderless = 0x10000;
// On roll models: the second output switch goes off; borderless length grows by 156.
inline constexpr std::uint32_t kRollSecondSwitchOff = 0x200000;
inline constexpr std::uint32_t kItemFlag20000 = 0x400000;      // copied to item Flags108 0x20000
inline constexpr std::uint32_t kRollLayoutOption = 0x2000000;  // roll layout option bit 2 rule
inline constexpr std::uint32_t kAttributeCheck = 0x8000000;    // fails the paper-attribute rule
inline constexpr std::uint32_t kSessionMediaTypeFlag = 0x10000000;  // the session's flag 0x100
inline constexpr std::uint32_t kDefaultMediaType = 0x20000000;      // the defaults take the first
}  // namespace MediaTypeFlags8

namespace MediaTypeFlags12 {
inline constexpr std::uint32_t kNoDuplexSub1 = 0x1;  // no two-sided mode 3 with sub-mode 1
inline constexpr std::uint32_t kNoDuplexSub2 = 0x2;  // no two-sided mode 3 with sub-mode 2
inline constexpr std::uint32_t kDefaultSub1 = 0x4;   // default media type of sub-mode 1
inline constexpr std::uint32_t kDefaultSub2 = 0x8;   // default media type of sub-mode 2
}  // namespace MediaTypeFlags12

// ---- MediaModeBlock
namespace ModeFlags18 {
// The values of PrivateWord238 that the mode allows.
inline constexpr std::uint16_t kWord238Value3 = 0x1;
inline constexpr std::uint16_t kWord238Value1 = 0x2;
inline constexpr std::uint16_t kWord238Value2 = 0x4;
inline constexpr std::uint16_t kWord238Value0 = 0x8;
}  // namespace ModeFlags18

namespace ModeFlags22 {
inline constexpr std::uint16_t kColorManagementMode0 = 0x1;  // offered by data id 234
inline constexpr std::uint16_t kColorManagementMode2 = 0x2;
// Colour-management mode 1 stays with PrivateWord238 0, 3, 1 or 2 respectively.
inline constexpr std::uint16_t kMode1Word238Value0 = 0x4;
inline constexpr std::uint16_t kMode1Word238Value3 = 0x8;
inline constexpr std::uint16_t kMode1Word238Value1 = 0x10;
inline constexpr std::uint16_t kMode1Word238Value2 = 0x20;
inline constexpr std::uint16_t kColorManagementMode6 = 0x200;
inline constexpr std::uint16_t kColorManagementMode7 = 0x400;
}  // namespace ModeFlags22

namespace ModeFlags28 {
// Bit i offers print mode i; these two have rules of their own.
inline constexpr std::uint16_t kPrintMode0 = 0x1;
inline constexpr std::uint16_t kPrintMode6 = 0x40;   // the special print mode
inline constexpr std::uint16_t kPrintMode9 = 0x200;  // lists the media of mode 9 (data id 233)
}  // namespace ModeFlags28

namespace ModeFlags52 {
inline constexpr std::uint32_t kNoSourceMediaFlag1 = 0x1;  // blocks SourceFlags12::kMediaFlag1
}  // namespace ModeFlags52

// ---- MediaRecord
namespace MediaFlags20 {
inline constexpr std::uint32_t kFlag324Bit4On = 0x1;  // required 1 of media search kind 15
inline constexpr std::uint32_t kFlag324Bit4Off = 0x2;
inline constexpr std::uint32_t kFlag324Bit2On = 0x10;
inline constexpr std::uint32_t kFlag324Bit2Off = 0x20;
inline constexpr std::uint32_t kFlag324Bit1On = 0x40;
inline constexpr std::uint32_t kFlag324Bit1Off = 0x80;
inline constexpr std::uint32_t kPrintFlag8 = 0x200;    // sets print flag 8
inline constexpr std::uint32_t kSetsWord6 = 0x400;     // option kind 16 sets word 6 to 1
inline constexpr std::uint32_t kMediaFlag2On = 0x800;  // job media flag 2
inline constexpr std::uint32_t kMediaFlag2Off = 0x1000;
inline constexpr std::uint32_t kMediaClass2 = 0x4000;  // job media class 2
inline constexpr std::uint32_t kMediaFlag2ByFlag4 = 0x10000;
inline constexpr std::uint32_t kOnRollSource = 0x80000;        // IsMediaFlag80000OnSource
inline constexpr std::uint32_t kInkRow2 = 0x400000;            // the ink entry takes the second row
inline constexpr std::uint32_t kMediaFeature = 0x2000000;      // IsMediaFeature2000000Active
inline constexpr std::uint32_t kLayoutFlag200000 = 0x4000000;  // without the silent-flag bits
inline constexpr std::uint32_t kNoteText = 0x8000000;          // note string 3544 exists
inline constexpr std::uint32_t kModeControl = 0x10000000;      // with DatFlags20::kModeControl
}  // namespace MediaFlags20

namespace MediaFlags24 {
inline constexpr std::uint32_t kLayoutFlag1000000 = 0x1;  // sets job layout flag 0x1000000
inline constexpr std::uint32_t kNoMonochrome = 0x20;      // no colour mode 0
inline constexpr std::uint32_t kResponseFile = 0x40;      // the printer response file applies
inline constexpr std::uint32_t kHidden = 0x80;            // a variant, found only once applied
inline constexpr std::uint32_t kCommandMedia = 0x200;     // with SourceFlags12 2 or 4: media = 1
inline constexpr std::uint32_t kFlaggedVariant = 0x400;   // taken by SelectFlaggedMediaVariant
inline constexpr std::uint32_t kMediaFlag400 = 0x1000;    // sets job media flag 0x400
}  // namespace MediaFlags24

namespace MediaColorModes {
inline constexpr std::uint16_t kMode0 = 0x1;       // colour mode 0 (monochrome)
inline constexpr std::uint16_t kMode1 = 0x2;       // colour mode 1 (colour)
inline constexpr std::uint16_t kMonoOutput = 0x4;  // monochrome jobs print as monochrome output
inline constexpr std::uint16_t kMode2 = 0x8;       // colour mode 2 (second colour table)

// The bit that offers colour mode 0, 1 or 2 (DriverPrivateData.ColorMode); 0 for any other mode.
inline constexpr std::uint32_t ForColorMode(int colorMode) {
    switch (colorMode) {
        case 0:
            return kMode0;
        case 1:
            return kMode1;
        case 2:
            return kMode2;
        default:
            return 0;
    }
}
}  // namespace MediaColorModes

}  // namespace cfg
