// The comparison of the printer's status with the job of a print-properties record: each rule
// sets one MVPP_STATUS_ bit (or one of a pair), the tray check last. Then the answer of
// Get_ReplayOption type 27, which adds the platen bit at query time.
#include <cstdint>

#include "driverdata/job/job_geometry.h"
#include "foundation/config/cfg_flags.h"
#include "foundation/registry/printer_value_records.h"
#include "foundation/registry/reg_value_id.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/settings_model.h"
#include "model/userdata/ucf_format.h"
#include "platform/registry.h"
#include "printprops/replay/replay_parts.h"
#include "printprops/replay/status_checks.h"
#include "status/reader/printer_status.h"

namespace {

constexpr int Id(RegValueId id) { return static_cast<int>(id); }

// "ModeControl": with bit 0 set the printer accepts the mode-control media, so the conflict is
// not reported.
constexpr std::uint32_t kModeControlAccepted = 0x1;

// "STMSetting" value with which the platen is not checked.
constexpr std::uint32_t kStatusMonitorOff = 1;
// Platen information bit that reports the platen rule.
constexpr std::uint32_t kPlatenReported = 0x2;

constexpr const char kVifSection[] = "User Mode Printer Driver Information";
constexpr const char kInkWarningKey[] = "MKIWT";

// ---- The tray view of the status and the job.

// Path codes: first paper-path byte x 256 + second byte. 0x101 and 0x102 are also the numbers
// of the two trays the status reports.
constexpr int kPathCode1 = 0x1;
constexpr int kTrayA = 0x101;
constexpr int kTrayB = 0x102;
constexpr int kPathCode201 = 0x201;
constexpr int kAutomatic = 0;  // the job's automatic source
constexpr int kNoPath = -1;    // a source the table does not hold

struct SourceEntry {
    int pathCode;
    int source;  // dmDefaultSource
};
constexpr SourceEntry kSourceTable[] = {
    {kPathCode1, 8},     {kTrayA, 1},     {kTrayB, 2},    {kPathCode201, 4},
    {kPathCode201, 256}, {kAutomatic, 7}, {kNoPath, 255},
};

struct PaperEntry {
    std::uint16_t code;   // the status size code
    std::uint32_t paper;  // dmPaperSize
};
constexpr PaperEntry kPaperTable[] = {
    {0x0300, 9}, {0x0100, 8}, {0x2000, 0x102}, {0x0200, 12},     {0x2D00, 0x106},
    {0x0A00, 5}, {0x0800, 1}, {0xFFFF, 256},   {0x0000, 0xFFFF},
};
constexpr std::uint16_t kUnknownPaper = 0xFFFD;
constexpr std::uint16_t kNoSize = 0x0000;
constexpr std::uint16_t kAnySize = 0xFFFF;

struct MediaEntry {
    std::uint8_t code;    // the status media code
    std::uint32_t media;  // dmMediaType
};
constexpr MediaEntry kMediaTable[] = {
    {0x01, 1}, {0x0B, 0x112}, {0x0C, 0x11A}, {0x0D, 0x113}, {0x10, 0x11C}, {0x00, 0xFF},
};
constexpr std::uint8_t kUnknownMedia = 0xFD;
constexpr std::uint8_t kNoMedia = 0x00;
constexpr std::uint8_t kMediaCode7 = 0x07;  // never compared

// A status byte that marks a tray as not reported.
constexpr std::uint8_t kTrayAbsent = 255;

int SourcePathCode(int source) {
    for (const SourceEntry& entry : kSourceTable) {
        if (entry.source == source) return entry.pathCode;
    }
    return kNoPath;
}

std::uint16_t PaperCode(std::uint32_t paper) {
    for (const PaperEntry& entry : kPaperTable) {
        if (entry.paper == paper) return entry.code;
    }
    return kUnknownPaper;
}
bool IsKnownPaperCode(std::uint16_t code) {
    for (const PaperEntry& entry : kPaperTable) {
        if (entry.code == code) return true;
    }
    return false;
}

std::uint8_t MediaCode(std::uint32_t media) {
    for (const MediaEntry& entry : kMediaTable) {
        if (entry.media == media) return entry.code;
    }
    return kUnknownMedia;
}
bool IsKnownMediaCode(std::uint8_t code) {
    for (const MediaEntry& entry : kMediaTable) {
        if (entry.code == code) return true;
    }
    return false;
}

struct Tray {
    int number = 0;
    std::uint16_t size = 0;
    std::uint8_t media = 0;
    bool present = false;
};

struct TrayView {
    int pathCode = 0;
    Tray trays[2];
    int trayCount = 3;  // 4 when the second tray is reported

    const Tray* Find(int number) const {
        for (const Tray& tray : trays) {
            if (tray.present && tray.number == number) return &tray;
        }
        return nullptr;
    }
};

TrayView BuildTrayView(const status::PrinterStatusRecord& s) {
    TrayView view;
    view.pathCode = s.PaperPath[0] * 256 + s.PaperPath[1];
    view.trays[0] = {kTrayA, s.CdWordA, s.CdByteA1, s.CdByteA2 != kTrayAbsent};
    view.trays[1] = {kTrayB, s.CdWordB, s.CdByteB1, s.CdByteB2 != kTrayAbsent};
    if (view.trays[1].present) view.trayCount = 4;
    return view;
}

// The job's source, paper and media as the status codes them.
struct JobCodes {
    int source;
    std::uint16_t size;
    std::uint8_t media;
};

bool SizeDiffers(const Tray& tray, const JobCodes& job) {
    return IsKnownPaperCode(tray.size) && tray.size != kNoSize && tray.size != kAnySize &&
           job.size != kNoSize && job.size != kAnySize && tray.size != job.size;
}
bool MediaDiffers(const Tray& tray, const JobCodes& job) {
    return IsKnownMediaCode(tray.media) && tray.media != kNoMedia && tray.media != kMediaCode7 &&
           job.media != kNoMedia && tray.media != job.media;
}

bool SourceFitsPath(int source, int path, int trayCount) {
    if ((path == kTrayA || path == kTrayB) && source == kAutomatic) return true;
    if (path == kTrayA && source == kTrayA) return true;
    if (path == kTrayB && source == kTrayB) return true;
    // With both trays reported a tray source is taken as fitting either tray.
    if (trayCount == 4 && (source == kTrayA || source == kTrayB)) return path != kPathCode201;
    return false;
}

std::uint32_t TrayCheckFlags(CSettingsModel& model, const CPrinterStatus& status) {
    // dmPaperSize is a 16-bit field: the table's 0xFFFF is its value -1.
    const JobCodes job{SourcePathCode(model.GetDefaultSource()),
                       PaperCode(static_cast<std::uint16_t>(model.GetPaperSize())),
                       MediaCode(static_cast<std::uint32_t>(model.GetMediaType()))};
    const TrayView view = BuildTrayView(status.StatusRecord);
    const Tray* current = view.Find(view.pathCode);
    if (current == nullptr) return 0;
    const int defaultSource = model.GetDefaultSource();
    if ((view.pathCode == kPathCode1 && defaultSource == 1) ||
        (view.pathCode == kPathCode201 && defaultSource == kPathCode201)) {
        return 0;
    }

    std::uint32_t flags = 0;
    if (job.source != kNoPath && !SourceFitsPath(job.source, view.pathCode, view.trayCount)) {
        flags |= MVPP_STATUS_SOURCE;
    }

    if (job.source != kAutomatic) {
        if (SizeDiffers(*current, job)) flags |= MVPP_STATUS_PAPER_SIZE;
        if (MediaDiffers(*current, job)) flags |= MVPP_STATUS_MEDIA;
        return flags;
    }
    // The automatic source may feed from either tray: only a difference in every tray it could
    // take counts. A tray the status does not report is not one of them.
    const Tray* first = nullptr;
    const Tray* second = nullptr;
    if (view.pathCode == kTrayA) {
        first = view.Find(kTrayA);
        if (view.trayCount == 4) second = view.Find(kTrayB);
    } else if (view.pathCode == kTrayB && view.trayCount == 4) {
        first = view.Find(kTrayB);
        second = view.Find(kTrayA);
    }
    if (first == nullptr) return flags;
    const bool size = SizeDiffers(*first, job) && (second == nullptr || SizeDiffers(*second, job));
    const bool media =
        MediaDiffers(*first, job) && (second == nullptr || MediaDiffers(*second, job));
    if (size) flags |= MVPP_STATUS_PAPER_SIZE;
    if (media) flags |= MVPP_STATUS_MEDIA;
    return flags;
}

// ---- The other rules.

bool PaperPathIs(const CPrinterStatus& status, std::uint8_t first, std::uint8_t second) {
    return status.StatusRecord.HasPaperPath == 1 && status.StatusRecord.PaperPath[0] == first &&
           status.StatusRecord.PaperPath[1] == second;
}

bool InkWarningRule(CSettingsModel& model, const CPrinterStatus& status) {
    if (!model.TestInkConfig(cfg::InkConfigFlags::kInkWarningRule)) return false;
    if (model.ReadVifInt(kVifSection, kInkWarningKey, 0, nullptr) != 1) {
        return status.GetRcValues() != nullptr;
    }
    const bool allZero =
        status::IsReported(status.StatusRecord.HasType24, status.StatusRecord.Type24Values) &&
        status.HasNonzeroType24() == 0;
    return !allZero;
}

bool InksDiffer(CSettingsModel& model, const CPrinterStatus& status) {
    int keyMask = 0;
    model.GetInkKeyMask(&keyMask);
    if (keyMask == 0) return false;
    InkInfoRecord reported{};
    status.BuildInkInfo(&reported);
    if (reported.Present == 0) return false;
    InkInfoRecord stored{};
    std::uint32_t size = sizeof stored;
    if (model.GetPrinterData(nullptr, nullptr, Id(RegValueId::kInkInfo), &stored, &size, 0) !=
            platform::kSuccess ||
        stored.Present == 0 || stored.InkCount != reported.InkCount) {
        return false;
    }
    // The stored count is the printer's: it may claim more inks than the record holds.
    const std::int32_t count = stored.InkCount < static_cast<std::int32_t>(InkInfoRecord::kMaxInks)
                                   ? stored.InkCount
                                   : static_cast<std::int32_t>(InkInfoRecord::kMaxInks);
    for (std::int32_t i = 0; i < count; ++i) {
        if (stored.ColorBytes[i] != reported.ColorBytes[i]) return true;
    }
    return false;
}

bool ModeControlConflict(PrintPropertiesRecord& record, CSettingsModel& model,
                         const CPrinterStatus& status) {
    if (!model.TestDatFlags20(cfg::DatFlags20::kModeControl) ||
        !model.TestMediaFlags20(model.GetCurrentMediaIndex(), cfg::MediaFlags20::kModeControl)) {
        return false;
    }
    const std::uint32_t warnings = status.GetInkSlotWarnings();
    const bool current = (warnings & 0xFFFFu) == 1;
    const bool other = (warnings >> 16) == 1;
    record.ModeControlFlag = current && !other ? 1 : 0;

    std::uint32_t modeControl = 0;
    std::uint32_t size = sizeof modeControl;
    if (model.GetPrinterData(nullptr, nullptr, Id(RegValueId::kModeControl), &modeControl, &size,
                             0) != platform::kSuccess) {
        modeControl = 0;
    }
    if (!current) {
        modeControl &= ~kModeControlAccepted;
        model.CreateRegistryKey(nullptr, static_cast<int>(RegKeyKind::kPrinter), 0,
                                platform::regaccess::kAll, nullptr, nullptr);
        model.SetPrinterData(nullptr, nullptr, Id(RegValueId::kModeControl),
                             platform::RegType::kDword, &modeControl, sizeof modeControl, 0);
    }
    if (record.ModeControlFlag != 1) return false;
    if ((modeControl & kModeControlAccepted) != 0) {
        record.ModeControlFlag = 0;
        return false;
    }
    return true;
}

// The attribute word of the paper the job prints on.
std::uint32_t PrintedPaperAttributes(CSettingsModel& model) {
    if (!model.TestScalingModeBits(devmode::ScalingMode::kOtherPaper)) {
        return jobgeometry::GetCurrentPaperAttributes(model);
    }
    int count = 0;
    model.GetPaperCount(&count);
    const int output = model.GetOutputPaperSize();
    int flags = 0;
    if (output >= userdata::kUserIdBase) {
        model.GetPaperFlags20(count - 1, &flags);
        return static_cast<std::uint32_t>(flags);
    }
    for (int index = 0; index < count; ++index) {
        int id = 0;
        if (model.GetPaperId(index, &id) == 1 && id == output) {
            model.GetPaperFlags20(index, &flags);
            return static_cast<std::uint32_t>(flags);
        }
    }
    return cfg::PaperFlags20::kAttributeStatus;
}

std::uint32_t PaperAttributeFlags(CSettingsModel& model, const CPrinterStatus& status) {
    namespace f24 = cfg::DatFlags24;
    if (!model.TestDatFlags24(f24::kPaperAttributeStatus | f24::kPaperAttributeStatusB |
                              f24::kPaperAttributeMediaType)) {
        return 0;
    }
    const bool attribute =
        (PrintedPaperAttributes(model) & cfg::PaperFlags20::kAttributeStatus) != 0;
    bool ok = !attribute;
    if (model.TestDatFlags24(f24::kPaperAttributeMediaType)) {
        ok = !(attribute && model.TestMediaTypeFlags8(model.GetCurrentMediaTypeIndex(),
                                                      cfg::MediaTypeFlags8::kAttributeCheck));
    }
    const std::uint8_t value = status.StatusRecord.Type18Value;
    if (!model.TestDatFlags24(f24::kPaperAttributeStatus) && value == 4) {
        return ok ? MVPP_STATUS_PAPER_ATTRIBUTE_OK : 0;
    }
    return value == 5 && !ok ? MVPP_STATUS_PAPER_ATTRIBUTE : 0;
}

std::uint32_t PaperPathFlags(CSettingsModel& model, const CPrinterStatus& status) {
    if (!model.TestDatFlags24(cfg::DatFlags24::kPaperPathStatus) ||
        status.StatusRecord.HasPaperPath != 1) {
        return 0;
    }
    namespace f12 = cfg::SourceFlags12;
    const bool kind = model.TestSourceFlags12(model.GetSourceIndex(), f12::kKind2 | f12::kKind4);
    const bool path2 = status.StatusRecord.PaperPath[0] == 2;
    if (kind && !path2) return MVPP_STATUS_PATH_RULE2;
    if (path2 && !kind) return MVPP_STATUS_PATH_RULE1;
    return 0;
}

// "STMSetting" other than 1 and the platen information's bit.
bool PlatenRule(CSettingsModel& model) {
    if (!model.HasDatFlags24Bit32Or64()) return false;
    std::uint32_t setting = 0;
    std::uint32_t size = sizeof setting;
    if (model.GetPrinterData(nullptr, nullptr, Id(RegValueId::kStatusMonitorSetting), &setting,
                             &size, 0) != platform::kSuccess ||
        setting == kStatusMonitorOff) {
        return false;
    }
    std::uint32_t platen = 0;
    model.GetPlatenInfo(&platen);
    return (platen & kPlatenReported) != 0;
}

}  // namespace

namespace printprops {

std::uint32_t ComputeStatusFlags(PrintPropertiesRecord& record, CSettingsModel& model,
                                 const CPrinterStatus& status) {
    namespace f24 = cfg::DatFlags24;
    const int source = model.GetSourceIndex();
    std::uint32_t flags = 0;
    if (InkWarningRule(model, status)) flags |= MVPP_STATUS_MKIWT;
    if (InksDiffer(model, status)) flags |= MVPP_STATUS_INKS;
    if (model.TestDatFlags28(cfg::DatFlags28::kPaperPathStatus) == 1 && PaperPathIs(status, 3, 1) &&
        !model.TestSourceFlags8(source, cfg::SourceFlags8::kRollFeed) &&
        !model.TestSourceFlags12(source, cfg::SourceFlags12::kKind80)) {
        flags |= MVPP_STATUS_PATH_31;
    }
    if (ModeControlConflict(record, model, status)) flags |= MVPP_STATUS_MODE_CONTROL;
    flags |= PaperAttributeFlags(model, status);
    if (model.TestDatFlags24(f24::kStatusType18) && status.TestType18Is2() == 1) {
        flags |= MVPP_STATUS_TYPE18;
    }
    if (PaperPathIs(status, 3, 2) && !model.TestSourceFlags12(source, cfg::SourceFlags12::kKind1)) {
        flags |= MVPP_STATUS_PATH_32;
    }
    if (model.TestDatFlags24(f24::kStatusType1C) && status.TestType1C() == 1) {
        flags |= MVPP_STATUS_TYPE1C;
    }
    if (model.TestDatFlags24(f24::kStatusWarningZero) && status.HasWarningCodeZero() == 1) {
        flags |= MVPP_STATUS_WARNING_ZERO;
    }
    flags |= PaperPathFlags(model, status);

    if (!model.TestPrivateFlags352Bits(devmode::PrivateFlags352::kTrayCheck)) return flags;
    return flags | MVPP_STATUS_TRAY_CHECK | TrayCheckFlags(model, status);
}

int GetStatusCheckFlags(PrintPropertiesRecord& record, CSettingsModel& model, int kind) {
    if (kind >= 2) LoadBidiStatusIntoModel(record, model);
    std::uint32_t flags = static_cast<std::uint32_t>(record.StatusFlags);
    if (PlatenRule(model)) flags |= MVPP_STATUS_PLATEN;
    return static_cast<int>(flags);
}

}  // namespace printprops
