#include "sample/models/sample_models.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <utility>

#include "model/devmode/devmode_flags.h"
#include "sample/builder/cfg_builder.h"
#include "sample/builder/wat_builder.h"

// Units as the image holds them: paper sizes, margins and widths in 1/360 inch, custom-size
// limits in 0.1 mm, resolutions in dots per inch.
namespace sample {
namespace {

using namespace cfg;

// Paper ids: the system's paper numbers, 256 for the custom size, and the roll widths of this
// driver from 300 on. The string of each paper's name has the paper's id.
enum PaperId : std::int16_t {
    kLetter = 1,
    kTabloid = 3,
    kLegal = 5,
    kExecutive = 7,
    kA3 = 8,
    kA4 = 9,
    kA5 = 11,
    kB5 = 13,
    kEnvelope10 = 20,
    kAnsiC = 24,
    kAnsiD = 25,
    kAnsiE = 26,
    kEnvelopeDL = 27,
    kPostcard = 43,
    kA3Extra = 63,
    kA2 = 66,
    kA6 = 70,
    kCustom = 256,
    kRoll210 = 300,
    kRoll329 = 301,
    kRoll610 = 302,
    kRoll914 = 303,
    kRoll1118 = 304,
};

// Source ids (paper bins); 4 is the manual feed, 257, 259 and 530 have rules of their own.
enum SourceId : std::int16_t {
    kManualFeed = 4,
    kSheetFeeder = 7,
    kRollPaper = 257,
    kPosterBoard = 259,
    kBorderlessFeeder = 270,
    kLargeRoll = 530,
};

// Source name ids: the name is string id + 1530.
enum SourceName : std::int16_t {
    kNameSheetFeeder = 1,
    kNameManualFeed = 2,
    kNameBorderlessFeeder = 3,
    kNameRollPaper = 4,
    kNameBorderlessRoll = 5,
    kNamePosterBoard = 6,
};

// Media types: the id is the DEVMODE's media type, the name is string name id + 1100.
struct MediaTypeInfo {
    std::int32_t id;
    std::int16_t nameId;
};
inline constexpr MediaTypeInfo kPlain{257, 1};
inline constexpr MediaTypeInfo kGlossy{258, 2};
inline constexpr MediaTypeInfo kMatte{259, 3};
inline constexpr MediaTypeInfo kEnvelope{260, 4};
inline constexpr MediaTypeInfo kInkjetPaper{261, 5};
inline constexpr MediaTypeInfo kSemigloss{262, 6};
inline constexpr MediaTypeInfo kLuster{263, 7};
inline constexpr MediaTypeInfo kFineArt{264, 8};
inline constexpr MediaTypeInfo kCanvas{265, 9};
inline constexpr MediaTypeInfo kProofing{266, 10};
inline constexpr MediaTypeInfo kBacklit{267, 11};
inline constexpr MediaTypeInfo kPosterBoardType{268, 12};
inline constexpr MediaTypeInfo kSynthetic{269, 13};

// Item ids name the print quality: word 2 of the item gives the quality level; the photo
// qualities 6 and 15 are told by their id.
struct Quality {
    std::int16_t id;
    std::int16_t level;  // item word 2
    bool photo;          // ItemFlags112 set
};
inline constexpr Quality kNormal{1, 1, false};
inline constexpr Quality kFine{2, 2, false};
inline constexpr Quality kDraft{3, 3, false};
inline constexpr Quality kPhoto{6, 0, true};
inline constexpr Quality kBestPhoto{15, 0, true};

std::uint32_t Both(int sourceIndex) {
    return SourceBit(sourceIndex) | ScaledSourceBit(sourceIndex);
}

cfg::CfgPaperRecord MetricPaper(PaperId id, std::int32_t width, std::int32_t length,
                                std::uint32_t mask) {
    cfg::CfgPaperRecord paper = Paper(id, width, length, mask);
    paper.Flags4 = PaperFlags4::kMetric;
    paper.Flags24 = 1;  // default margin kind 0
    return paper;
}

cfg::CfgPaperRecord InchPaper(PaperId id, std::int32_t width, std::int32_t length,
                              std::uint32_t mask) {
    cfg::CfgPaperRecord paper = Paper(id, width, length, mask);
    paper.Flags4 = PaperFlags4::kInch;
    paper.Flags24 = 1;
    return paper;
}

// The margin records every model has: 0 standard, 1 borderless, 2 envelopes.
void AddCommonMargins(CfgModel& model) {
    model.margins.push_back(Margins(42, 42, 42, 42));
    model.margins.push_back(Margins(0, 0, 0, 0));
    model.margins.push_back(Margins(42, 85, 42, 85));
}

void UseMargins(cfg::CfgPaperRecord& paper, std::int16_t standard, std::int16_t borderless) {
    paper.Word32 = standard;
    paper.Word34 = borderless;
    paper.Word44 = borderless;
    paper.Word48 = borderless;
}

cfg::MediaModeBlock ColorBlock() {
    return ModeBlock(ModeFlags18::kWord238Value0 | ModeFlags18::kWord238Value1,
                     ModeFlags22::kColorManagementMode0 | ModeFlags22::kColorManagementMode2 |
                         ModeFlags22::kMode1Word238Value0,
                     ModeFlags28::kPrintMode0 | 0x2 | 0x8);
}

cfg::MediaModeBlock MonoBlock() {
    return ModeBlock(ModeFlags18::kWord238Value0, ModeFlags22::kColorManagementMode0,
                     ModeFlags28::kPrintMode0);
}

cfg::MediaRecord MakeMedia(std::int16_t id, const MediaTypeInfo& type, std::uint32_t mask,
                           std::uint16_t colorModes, std::uint16_t dpi) {
    cfg::MediaRecord media = Media(id, type.id, mask, colorModes);
    SetMediaResolution(media, dpi);
    if (colorModes & MediaColorModes::kMode1) media.Color = ColorBlock();
    if (colorModes & MediaColorModes::kMode0) media.Mono = MonoBlock();
    if (colorModes & MediaColorModes::kMode2) media.Color2 = ColorBlock();
    return media;
}

// One item per quality and colour mode the medium has, in group 1.
void AddQualityItems(CfgModel& model, const cfg::MediaRecord& media,
                     std::initializer_list<Quality> qualities) {
    const std::uint16_t modes[3] = {MediaColorModes::kMode0, MediaColorModes::kMode1,
                                    MediaColorModes::kMode2};
    for (const Quality& quality : qualities) {
        for (std::int16_t colorMode = 0; colorMode < 3; ++colorMode) {
            if ((media.ColorModes & modes[colorMode]) == 0) continue;
            cfg::CfgItemRecord item = Item(quality.id, media.MediaTypeId, media.Id, colorMode,
                                           static_cast<std::uint32_t>(media.Flags16));
            item.Word2 = quality.level;
            // Loading an item copies its words 16 and 18 into the colour-management mode and
            // the print mode: both 0, which every medium here offers in every colour mode.
            item.Word16 = 0;
            if (quality.photo) item.Flags112 = Mask32(ItemFlags112::kSearchCandidate);
            model.itemGroups[1].push_back(item);
        }
    }
}

// The versions of the job structures and their blocks (configuration bytes 80 to 89): layout,
// command, unused, band, print, ink, margin, halftone, colour, response; 0 leaves one out.
void SetJobVersions(CfgModel& model, std::array<std::uint8_t, 10> versions) {
    for (std::size_t i = 0; i < versions.size(); ++i)
        model.header.Bytes80[i] = versions[i];
}

void MarkDefaultItem(CfgModel& model, std::int32_t mediaTypeId, std::int16_t id) {
    for (cfg::CfgItemRecord& item : model.itemGroups[1]) {
        if (item.MediaTypeId == mediaTypeId && item.Id == id && item.ColorMode == 1) {
            item.Flags108 = Mask32(ItemFlags108::kDefaultItem);
            return;
        }
    }
}

// dmFields the driver fills by default: orientation, paper size, scale, copies, default source,
// print quality, colour, duplex (desk only), y resolution, collate and media type.
inline constexpr std::uint32_t kDeskFields =
    0x1 | 0x2 | 0x10 | 0x100 | 0x200 | 0x400 | 0x800 | 0x1000 | 0x2000 | 0x8000 | 0x2000000;
inline constexpr std::uint32_t kRollFields = kDeskFields & ~std::uint32_t{0x1000};

// ---- MV Desk 100: sheet feeder (also borderless) and manual feed, two-sided, watermarks.
CfgModel DeskModel() {
    CfgModel model;
    model.header.Flags16 = kDeskFields;
    model.header.Flags20 = DatFlags20::kDuplexMode1 | DatFlags20::kMarginKinds;
    model.header.Flags24 = DatFlags24::kConfigMargins;
    model.header.Flags28 = DatFlags28::kBidirectional | DatFlags28::kManualFeed;
    model.header.Flags32 = DatFlags32::kDuplexMode2;
    model.header.InkConfig = InkConfig(4, 4, false);
    model.header.InkKeyMask = 0x0F;
    model.header.Byte121 = 1;  // the instance interface's header byte code
    model.header.Byte76 = 2;
    model.header.Flags72 = 0x3;
    SetJobVersions(model, {2, 2, 0, 1, 1, 0, 1, 0, 0, 0});
    model.inkSets.push_back(InkSet({0x21, 0x22, 0x23, 0x24}));

    // Source indices: 0 feeder, 1 borderless feeder, 2 manual feed.
    cfg::PaperSourceRecord feeder = Source(kSheetFeeder, kNameSheetFeeder, SourceFlags8::kDuplex);
    feeder.MinCustomSize = {890, 1270};
    feeder.MaxCustomSize = {2159, 11176};
    feeder.Dword48 = 3060;
    cfg::PaperSourceRecord borderless =
        Source(kBorderlessFeeder, kNameBorderlessFeeder,
               SourceFlags8::kBorderless | SourceFlags8::kNoLayouts);
    borderless.MinCustomSize = {890, 1270};
    borderless.MaxCustomSize = {2159, 3556};
    borderless.Dword48 = 3060;
    cfg::PaperSourceRecord manual = Source(kManualFeed, kNameManualFeed, 0, SourceFlags12::kKind4);
    manual.MinCustomSize = {890, 1270};
    manual.MaxCustomSize = {2159, 5588};
    manual.Dword48 = 3060;
    model.sources = {feeder, borderless, manual};

    AddCommonMargins(model);
    const std::uint32_t sheets = SourceMask({0, 2});
    const std::uint32_t photo = SourceMask({0, 1, 2});
    model.papers = {
        MetricPaper(kA4, 2976, 4209, photo),        InchPaper(kLetter, 3060, 3960, photo),
        InchPaper(kLegal, 3060, 5040, sheets),      MetricPaper(kA5, 2098, 2976, sheets),
        MetricPaper(kB5, 2580, 3643, sheets),       InchPaper(kExecutive, 2610, 3780, sheets),
        MetricPaper(kA6, 1488, 2098, photo),        MetricPaper(kPostcard, 1417, 2098, photo),
        InchPaper(kEnvelope10, 1485, 3420, sheets), MetricPaper(kEnvelopeDL, 1559, 3118, sheets),
        MetricPaper(kCustom, 2976, 4209, sheets),
    };
    for (cfg::CfgPaperRecord& paper : model.papers) {
        UseMargins(paper, 0, 1);
        if (paper.Id == kEnvelope10 || paper.Id == kEnvelopeDL) {
            paper.Word32 = 2;
            paper.Flags20 = Mask32(PaperFlags20::kNoDuplexMode1 | PaperFlags20::kNoDuplexMode2 |
                                   PaperFlags20::kNoDuplexMode3);
        }
    }

    const std::uint16_t colorAndMono = MediaColorModes::kMode0 | MediaColorModes::kMode1;
    model.mediaTypes = {
        MediaType(kPlain.id, kPlain.nameId, photo, MediaTypeFlags8::kDefaultMediaType),
        MediaType(kGlossy.id, kGlossy.nameId, photo,
                  MediaTypeFlags8::kNoMonochrome | MediaTypeFlags8::kLayoutBit400),
        MediaType(kMatte.id, kMatte.nameId, photo),
        MediaType(kInkjetPaper.id, kInkjetPaper.nameId, sheets),
        MediaType(kEnvelope.id, kEnvelope.nameId, Both(2),
                  MediaTypeFlags8::kLayoutBit400 | MediaTypeFlags8::kNoDuplexMode2),
    };
    model.media = {
        MakeMedia(1, kPlain, photo, colorAndMono, 360),
        MakeMedia(1, kGlossy, photo, MediaColorModes::kMode1, 720),
        MakeMedia(1, kMatte, photo, colorAndMono, 720),
        MakeMedia(1, kInkjetPaper, sheets, colorAndMono, 720),
        MakeMedia(1, kEnvelope, Both(2), colorAndMono, 360),
    };
    AddQualityItems(model, model.media[0], {kDraft, kNormal, kFine});
    AddQualityItems(model, model.media[1], {kFine, kPhoto, kBestPhoto});
    AddQualityItems(model, model.media[2], {kNormal, kFine, kPhoto});
    AddQualityItems(model, model.media[3], {kNormal, kFine});
    AddQualityItems(model, model.media[4], {kNormal});
    MarkDefaultItem(model, kPlain.id, kNormal.id);
    model.itemGroups[0].push_back(Item(kNormal.id, kPlain.id, 1, 1, photo));
    model.itemGroups[2].push_back(Item(kFine.id, kGlossy.id, 1, 1, photo));

    model.table3 = {{1, 1, 0, {}}, {2, 2, 0, {}}};
    return model;
}

// ---- MV Roll 200: an A3+ printer with a roll holder, without the roll configuration.
CfgModel RollModel() {
    CfgModel model;
    model.header.Flags16 = kRollFields;
    model.header.Flags20 = DatFlags20::kSecondSwitch;
    model.header.Flags24 = DatFlags24::kConfigMargins;
    model.header.Flags28 = DatFlags28::kBidirectional | DatFlags28::kManualFeed;
    model.header.InkConfig = InkConfig(6, 6, false);
    model.header.InkKeyMask = 0x3F;
    model.header.Byte121 = 1;  // the instance interface's header byte code
    SetJobVersions(model, {1, 1, 0, 1, 0, 0, 0, 0, 0, 0});
    model.inkSets.push_back(InkSet({0x31, 0x32, 0x33, 0x34, 0x35, 0x36}));

    // Source indices: 0 feeder, 1 borderless feeder, 2 roll, 3 manual feed.
    cfg::PaperSourceRecord feeder = Source(kSheetFeeder, kNameSheetFeeder);
    feeder.MinCustomSize = {890, 1270};
    feeder.MaxCustomSize = {3290, 11176};
    feeder.Dword48 = 4664;
    cfg::PaperSourceRecord borderless =
        Source(kBorderlessFeeder, kNameBorderlessFeeder,
               SourceFlags8::kBorderless | SourceFlags8::kNoLayouts);
    borderless.MinCustomSize = {890, 1270};
    borderless.MaxCustomSize = {3290, 4830};
    borderless.Dword48 = 4664;
    cfg::PaperSourceRecord roll =
        Source(kRollPaper, kNameRollPaper,
               SourceFlags8::kRollFeed | SourceFlags8::kNoLayouts | SourceFlags8::kNoWatermark |
                   SourceFlags8::kSecondSwitchOff | SourceFlags8::kCollateOff);
    roll.MinCustomSize = {890, 1270};
    roll.MaxCustomSize = {3290, 152400};
    roll.Dword48 = 4664;
    cfg::PaperSourceRecord manual = Source(kManualFeed, kNameManualFeed, 0, SourceFlags12::kKind4);
    manual.MinCustomSize = {890, 1270};
    manual.MaxCustomSize = {3290, 4830};
    manual.Dword48 = 4664;
    model.sources = {feeder, borderless, roll, manual};

    AddCommonMargins(model);
    const std::uint32_t sheets = SourceMask({0, 3});
    const std::uint32_t allSheets = SourceMask({0, 1, 3});
    model.papers = {
        MetricPaper(kA4, 2976, 4209, allSheets),
        InchPaper(kLetter, 3060, 3960, allSheets),
        MetricPaper(kA3, 4209, 5953, allSheets),
        MetricPaper(kA3Extra, 4564, 6307, allSheets),
        InchPaper(kTabloid, 3960, 6120, sheets),
        MetricPaper(kA5, 2098, 2976, sheets),
        MetricPaper(kRoll210, 2976, 15840, Both(2)),
        MetricPaper(kRoll329, 4663, 15840, Both(2)),
        MetricPaper(kCustom, 2976, 4209, SourceMask({0, 2, 3})),
    };
    for (cfg::CfgPaperRecord& paper : model.papers)
        UseMargins(paper, 0, 1);

    const std::uint32_t all = SourceMask({0, 1, 2, 3});
    const std::uint16_t colorAndMono = MediaColorModes::kMode0 | MediaColorModes::kMode1;
    model.mediaTypes = {
        MediaType(kPlain.id, kPlain.nameId, sheets, MediaTypeFlags8::kDefaultMediaType),
        MediaType(kGlossy.id, kGlossy.nameId, all, MediaTypeFlags8::kNoMonochrome),
        MediaType(kSemigloss.id, kSemigloss.nameId, all),
        MediaType(kMatte.id, kMatte.nameId, all),
        MediaType(kFineArt.id, kFineArt.nameId, SourceMask({0, 1, 3})),
    };
    model.media = {
        MakeMedia(1, kPlain, sheets, colorAndMono, 360),
        MakeMedia(1, kGlossy, all, MediaColorModes::kMode1, 720),
        MakeMedia(1, kSemigloss, all, colorAndMono, 720),
        MakeMedia(1, kMatte, all, colorAndMono, 720),
        MakeMedia(1, kFineArt, SourceMask({0, 1, 3}), colorAndMono, 720),
    };
    for (const cfg::MediaRecord& media : model.media) {
        AddQualityItems(model, media, {kNormal, kFine, kPhoto, kBestPhoto});
    }
    MarkDefaultItem(model, kPlain.id, kNormal.id);
    model.itemGroups[0].push_back(Item(kNormal.id, kPlain.id, 1, 1, sheets));
    model.itemGroups[2].push_back(Item(kPhoto.id, kGlossy.id, 1, 1, all));
    return model;
}

// ---- MV Large 9000: a 44-inch roll printer with the roll configuration, three colour modes
// and two ink sets (photo black, matte black). Both configuration files describe both sets.
CfgModel LargeModel(int inkSet) {
    CfgModel model;
    model.header.Flags16 = kRollFields;
    model.header.Flags20 =
        DatFlags20::kMarginKinds | DatFlags20::kSecondSwitch | DatFlags20::kInkBlock;
    model.header.Flags24 = DatFlags24::kSecondColorMode | DatFlags24::kMvrtInfo;
    model.header.Flags28 = DatFlags28::kRollConfiguration | DatFlags28::kManualFeed;
    model.header.Flags40 = DatFlags40::kHtInfo;
    model.header.InkConfig = InkConfig(8, 8, true);
    model.header.InkKeyMask = 0xFF;
    model.header.Byte121 = 2;  // the instance interface's header byte code
    model.header.DefaultInkSetIndex = 0;
    model.header.Word112 = static_cast<std::uint16_t>(inkSet);
    model.header.Byte76 = 3;
    model.header.Byte78 = 4;
    model.header.Flags72 = 0xF;
    SetJobVersions(model, {9, 3, 0, 1, 2, 1, 1, 1, 1, 1});
    model.inkSets.push_back(InkSet({0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48}));
    model.inkSets.push_back(InkSet({0x41, 0x42, 0x43, 0x4A, 0x45, 0x46, 0x47, 0x48}));

    // Source indices: 0 roll, 1 borderless roll, 2 manual feed, 3 poster board.
    cfg::PaperSourceRecord roll = Source(kLargeRoll, kNameRollPaper,
                                         SourceFlags8::kRollFeed | SourceFlags8::kRollOptions |
                                             SourceFlags8::kNoWatermark | SourceFlags8::kCollateOff,
                                         SourceFlags12::kKind8);
    roll.Word4 = 0x0F;
    roll.MinCustomSize = {2540, 1270};
    roll.MaxCustomSize = {11176, 180000};
    roll.Dword48 = 15840;
    cfg::PaperSourceRecord borderless =
        Source(kRollPaper, kNameBorderlessRoll,
               SourceFlags8::kRollFeed | SourceFlags8::kRollOptions | SourceFlags8::kRollKind40000 |
                   SourceFlags8::kNoLayouts | SourceFlags8::kCollateOff,
               SourceFlags12::kKind8);
    borderless.Word4 = 0x0F;
    borderless.MinCustomSize = {2540, 1270};
    borderless.MaxCustomSize = {11176, 180000};
    borderless.Dword48 = 15840;
    cfg::PaperSourceRecord manual = Source(kManualFeed, kNameManualFeed, 0, SourceFlags12::kKind4);
    manual.MinCustomSize = {2100, 2794};
    manual.MaxCustomSize = {11176, 16002};
    manual.Dword48 = 15840;
    cfg::PaperSourceRecord board =
        Source(kPosterBoard, kNamePosterBoard, SourceFlags8::kNoScaling | SourceFlags8::kNoLayouts,
               SourceFlags12::kKind1);
    board.MinCustomSize = {2100, 2794};
    board.MaxCustomSize = {11176, 16002};
    board.Dword48 = 15840;
    model.sources = {roll, borderless, manual, board};

    AddCommonMargins(model);
    model.margins.push_back(Margins(42, 0, 42, 0));        // 3: roll, cut without top and bottom
    model.margins.push_back(Margins(42, 42, 42, 42));      // 4: roll, normal cut
    model.margins.push_back(Margins(42, 1080, 42, 1080));  // 5: manual feed leading edge
    const std::uint32_t rolls = SourceMask({0, 1});
    const std::uint32_t sheets = SourceMask({2, 3});
    const std::uint32_t all = rolls | sheets;
    model.papers = {
        MetricPaper(kA4, 2976, 4209, sheets),        InchPaper(kLetter, 3060, 3960, sheets),
        MetricPaper(kA3, 4209, 5953, all),           MetricPaper(kA2, 5953, 8419, all),
        InchPaper(kTabloid, 3960, 6120, all),        InchPaper(kAnsiC, 6120, 7920, all),
        InchPaper(kAnsiD, 7920, 12240, all),         InchPaper(kAnsiE, 12240, 15840, all),
        MetricPaper(kRoll610, 8640, 15840, rolls),   MetricPaper(kRoll914, 12955, 15840, rolls),
        MetricPaper(kRoll1118, 15840, 15840, rolls), MetricPaper(kCustom, 8640, 15840, all),
    };
    for (cfg::CfgPaperRecord& paper : model.papers) {
        UseMargins(paper, 4, 1);
        paper.Word36 = 3;
        paper.Word38 = 5;
        paper.Flags24 = 2;  // default margin kind 1
    }

    model.lfp = LfpPart{};
    model.lfp->records = {{1, 0, 8640, {}}, {2, 0, 12955, {}}, {3, 0, 15840, {}}};

    const MediaTypeInfo types[] = {kPlain,   kGlossy,          kSemigloss, kLuster,
                                   kMatte,   kFineArt,         kCanvas,    kProofing,
                                   kBacklit, kPosterBoardType, kSynthetic, kInkjetPaper};
    const std::uint16_t threeModes =
        MediaColorModes::kMode0 | MediaColorModes::kMode1 | MediaColorModes::kMode2;
    for (const MediaTypeInfo& type : types) {
        const std::uint32_t mask = type.id == kPosterBoardType.id ? Both(3) : all;
        std::uint32_t flags8 = 0;
        if (type.id == kPlain.id) flags8 |= MediaTypeFlags8::kDefaultMediaType;
        if (type.id == kBacklit.id) flags8 |= MediaTypeFlags8::kNoMonochrome;
        model.mediaTypes.push_back(MediaType(type.id, type.nameId, mask, flags8));
        // Three media of each type: standard, high resolution, and a hidden variant.
        const std::uint16_t modes =
            type.id == kBacklit.id
                ? std::uint16_t{MediaColorModes::kMode1 | MediaColorModes::kMode2}
                : threeModes;
        cfg::MediaRecord standard = MakeMedia(1, type, mask, modes, 360);
        cfg::MediaRecord fine = MakeMedia(2, type, mask, modes, 720);
        cfg::MediaRecord variant = MakeMedia(3, type, mask, modes, 720);
        variant.Flags24 = Mask32(MediaFlags24::kHidden);
        model.media.push_back(standard);
        model.media.push_back(fine);
        model.media.push_back(variant);
        AddQualityItems(model, standard, {kDraft, kNormal});
        AddQualityItems(model, fine, {kFine, kPhoto, kBestPhoto});
        model.itemGroups[0].push_back(Item(kNormal.id, type.id, 1, 1, mask));
        model.itemGroups[2].push_back(Item(kFine.id, type.id, 2, 2, mask));
    }
    MarkDefaultItem(model, kPlain.id, kNormal.id);

    model.table3 = {{1, 1, 0, {}}, {2, 2, 0, {}}};
    model.table6 = {{1, 360, 360, {}}, {2, 720, 720, {}}};
    model.extension = ExtensionPart{};
    model.extension->records = {{1, 8640, 0, {}}, {2, 12955, 0, {}}, {3, 15840, 0, {}}};
    return model;
}

// A watermark drawn from bitmap resource 16001 + its number of the bitmap DLL, centred, on when
// selected. aspect is the bitmap's width * 100 / height; rect in 1/100 % of the page.
userdata::WatermarkRecord BitmapWatermark(const char* name, std::int16_t size,
                                          std::array<std::int32_t, 4> rect,
                                          std::array<std::uint8_t, 3> color, std::int16_t aspect) {
    userdata::WatermarkRecord record{};
    record.Type = userdata::kWatBitmapResource;
    std::snprintf(record.Name, sizeof record.Name, "%s", name);
    record.Position = 0;
    record.Flags = static_cast<std::uint16_t>(devmode::WatermarkFlags::kOn);
    for (std::size_t i = 0; i < rect.size(); ++i)
        record.Rect[i] = rect[i];
    record.Size = size;
    for (std::size_t i = 0; i < color.size(); ++i)
        record.Color[i] = color[i];
    record.Aspect = aspect;
    return record;
}

// The desk model's watermark file: the Windows directory + user-data name 28 + ".wat". Its
// entries draw watermark1.bmp (48 x 16) and watermark2.bmp (24 x 32) of the resource script.
DriverFile DeskWatermarkFile() {
    constexpr std::uint32_t kRoomForUserWatermarks = 8;
    return DriverFile{
        "MVD100.wat",
        BuildWatFile(
            {BitmapWatermark("CONFIDENTIAL", 50, {2500, 4167, 7500, 5833}, {200, 40, 40}, 300),
             BitmapWatermark("DRAFT", 40, {3500, 3000, 6500, 7000}, {128, 128, 128}, 75)},
            kRoomForUserWatermarks)};
}

DriverFile CfgFile(const char* baseName, const CfgModel& model) {
    return DriverFile{std::string(baseName) + ".cfg", BuildCfgImage(model)};
}

}  // namespace

std::vector<PrinterModel> SampleModels() {
    std::vector<PrinterModel> models;
    models.push_back({"MV Desk 100",
                      "MV Desk 100 Office",
                      {CfgFile("MVDESK10", DeskModel())},
                      {DeskWatermarkFile()}});
    models.push_back({"MV Roll 200", "MV Roll 200 Studio", {CfgFile("MVROLL20", RollModel())}, {}});
    models.push_back({"MV Large 9000",
                      "MV Large 9000 Plotter",
                      {CfgFile("MVL9000", LargeModel(0)), CfgFile("MVL9PH", LargeModel(1))},
                      {}});
    return models;
}

}  // namespace sample
