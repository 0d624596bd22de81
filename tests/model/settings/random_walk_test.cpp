// Seeded random walks over the rule operations of the settings model, on each sample model.
// From the defaults, every walk applies a few hundred rule operations with random but plausible
// arguments and checks after each one what the rules promise whatever the order:
// - the paper index names the paper whose id is dmPaperSize, the source index the source whose
//   id is dmDefaultSource, the output paper is a paper of the list, and both papers are
//   available on the source;
// - two-sided printing and scaling only on sources that offer them, with the binding edge that
//   goes with the kind of two-sided printing;
// - the current media and media type exist and agree with each other, the colour mode is one of
//   the three, the current item is a group-1 item of the current choice (or 0), an item change
//   ends with dmMediaType and the colour setting with dmColor following;
// - the derived page geometry equals a fresh computation over a copy of the block whenever the
//   operation ends by recomputing it, and stays equal across operations that change none of its
//   inputs;
// - every call returns (a rule that never stops shows as a stack overflow), and leaves no handle
//   open.
// A failure prints the model, the seed, the step and the calls so far, to be replayed as code.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/config/cfg_flags.h"
#include "model/settings/settings_model.h"
#include "mvuict/devmode.h"
#include "platform/profile.h"
#include "platform/simulated/simulation.h"
#include "sample/simulated/install_simulated.h"

namespace {

namespace sim = platform::sim;
using cfg::SourceFlags8::kDuplex;
using cfg::SourceFlags8::kNoScaling;

constexpr char kWinIni[] = "C:\\WINDOWS\\WIN.INI";
constexpr int kUnknownId = 999;  // no paper, source or medium of the sample models has it

constexpr int kFirstSeed = 1;
constexpr int kLastSeed = 20;
constexpr int kStepsPerWalk = 500;

struct SampleModel {
    const char* printer;
    const char* model;
};
constexpr SampleModel kSampleModels[] = {
    {"MV Desk 100 Office", "MV Desk 100"},
    {"MV Roll 200 Studio", "MV Roll 200"},
    {"MV Large 9000 Plotter", "MV Large 9000"},
};

// What the rules promise of the derived page geometry once an operation has returned.
enum class Geometry {
    kRecomputed,  // the operation ends by recomputing it
    kKept,        // the operation changes none of its inputs
    kStale,       // the operation may change an input after its last recomputation
};

// The fields the page metrics derive, in the order the block holds them.
struct DerivedGeometry {
    std::int16_t printQuality;
    std::int16_t yResolution;
    std::uint32_t marginDifference;
    std::int32_t deviceResolution[2];
    std::int32_t printable[2];
    std::int32_t logicalResolution[2];
    std::int32_t physicalSize[2];
    std::int32_t physicalMargins[4];
    std::int32_t gutterExtension[4];
    std::int32_t logicalSize[2];
    std::int32_t logicalMargins[4];
    std::uint16_t scalePercent;

    bool operator==(const DerivedGeometry&) const = default;
};

DerivedGeometry ReadGeometry(const DriverDevMode& block) {
    const DriverPrivateData& p = block.Private;
    DerivedGeometry g{};
    g.printQuality = block.dmPrintQuality;
    g.yResolution = block.dmYResolution;
    g.marginDifference = p.PrivateDword676;
    std::memcpy(g.deviceResolution, p.DeviceResolution, sizeof g.deviceResolution);
    g.printable[0] = p.PrintableWidth;
    g.printable[1] = p.PrintableLength;
    std::memcpy(g.logicalResolution, p.LogicalResolution, sizeof g.logicalResolution);
    g.physicalSize[0] = p.PhysicalPageWidth;
    g.physicalSize[1] = p.PhysicalPageLength;
    std::memcpy(g.physicalMargins, p.PhysicalPageMargins, sizeof g.physicalMargins);
    std::memcpy(g.gutterExtension, p.PrivateRect728, sizeof g.gutterExtension);
    g.logicalSize[0] = p.LogicalPageWidth;
    g.logicalSize[1] = p.LogicalPageLength;
    std::memcpy(g.logicalMargins, p.LogicalPageMargins, sizeof g.logicalMargins);
    g.scalePercent = p.ScalePercent;
    return g;
}

std::string Describe(const DerivedGeometry& g) {
    std::ostringstream out;
    const auto list = [&out](const std::int32_t* values, int count) {
        for (int i = 0; i < count; ++i)
            out << (i ? "," : "") << values[i];
    };
    out << "quality " << g.printQuality << "x" << g.yResolution << " device ";
    list(g.deviceResolution, 2);
    out << " logical res ";
    list(g.logicalResolution, 2);
    out << " physical ";
    list(g.physicalSize, 2);
    out << " margins ";
    list(g.physicalMargins, 4);
    out << " gutter ";
    list(g.gutterExtension, 4);
    out << " difference " << g.marginDifference << " logical ";
    list(g.logicalSize, 2);
    out << " margins ";
    list(g.logicalMargins, 4);
    out << " printable ";
    list(g.printable, 2);
    out << " scale " << g.scalePercent;
    return out.str();
}

int Count(int (CCfgDat::*getter)(int*), CCfgDat& data) {
    int count = 0;
    (data.*getter)(&count);
    return count;
}

// One walk: a model with its defaults, a probe model over a second block that recomputes the
// geometry of a copy, and the calls made so far.
class Walk {
  public:
    Walk(const SampleModel& sample, unsigned seed)
        : sample_(sample),
          seed_(seed),
          rng_(seed),
          block_(std::make_unique<DriverDevMode>()),
          probeBlock_(std::make_unique<DriverDevMode>()) {
        model_ = std::make_unique<CSettingsModel>(block_.get(), sample.printer, sample.model);
        probe_ = std::make_unique<CSettingsModel>(probeBlock_.get(), sample.printer, sample.model);
        model_->SetDefaultSettings(sample.model);
        RecordCall("model.SetDefaultSettings(\"" + std::string(sample.model) + "\")");
        CSettingsModel& m = *model_;
        paperCount_ = Count(&CCfgDat::GetPaperCount, m);
        sourceCount_ = Count(&CCfgDat::GetSourceCount, m);
        mediaCount_ = Count(&CCfgDat::GetMediaCount, m);
        mediaTypeCount_ = Count(&CCfgDat::GetMediaTypeCount, m);
        itemCount_ = Count(&CCfgDat::GetItemCount, m);
        group0Count_ = Count(&CCfgDat::GetItemGroup0Count, m);
        group1Count_ = Count(&CCfgDat::GetItemGroup1Count, m);
        m.GetUserPaperCount(&userPaperCount_);
        for (int i = 0; i < paperCount_; ++i) {
            int id = 0;
            m.GetPaperId(i, &id);
            paperIds_.push_back(id);
        }
        for (int i = 0; i < sourceCount_; ++i) {
            int id = 0;
            m.GetSourceId(i, &id);
            sourceIds_.push_back(id);
        }
    }

    // Stops at the first broken promise, which it reports.
    void Run(int steps) {
        if (!CheckIndexes(0)) return;
        for (int step = 1; step <= steps; ++step) {
            colorSetThisStep_ = false;
            itemChangedThisStep_ = false;
            const Geometry geometry = ApplyRandomOperation();
            if (!CheckIndexes(step)) return;
            if (geometry == Geometry::kStale) {
                geometryFresh_ = false;
            } else if (geometry == Geometry::kRecomputed || geometryFresh_) {
                if (!CheckGeometry(step, geometry)) return;
                geometryFresh_ = true;
            }
        }
    }

  private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    template <typename T, std::size_t N>
    T PickOf(const T (&values)[N]) {
        return values[Pick(0, static_cast<int>(N) - 1)];
    }
    bool Chance() { return Pick(0, 1) == 1; }

    void RecordCall(const std::string& call) { calls_.push_back(call + ";"); }

    template <typename... Args>
    void Record(const char* name, Args... args) {
        std::ostringstream out;
        out << "model." << name << "(";
        int n = 0;
        ((out << (n++ ? ", " : "") << args), ...);
        out << ")";
        RecordCall(out.str());
    }

    int CurrentSourceHas(std::uint32_t mask) {
        return model_->TestSourceFlags8(model_->GetSourceIndex(), mask);
    }

    // The derived geometry after a colour change: the media defaults that a change to or from
    // the second colour mode loads run after the recomputation and may bring another medium
    // (and its resolution) with the item they copy.
    Geometry AfterColorChange(int oldColorMode, int colorMode) {
        if (colorMode == oldColorMode) return Geometry::kKept;
        if (colorMode == 2 || oldColorMode == 2) return Geometry::kStale;
        return Geometry::kRecomputed;
    }

    // Two-sided rules recompute before they set the binding edge and the gutter; one-sided ones
    // end with the output switch, which recomputes (no sample source keeps its switch on).
    Geometry AfterDuplexRules() {
        return model_->IsDuplexOn() ? Geometry::kStale : Geometry::kRecomputed;
    }

    Geometry ApplyRandomOperation() {
        CSettingsModel& m = *model_;
        switch (Pick(0, 27)) {
            case 0: {
                const int index = Pick(0, paperCount_ - 1);
                Record("ChangePaperIndex", index);
                const bool booklet = m.IsDuplexBooklet();
                m.ChangePaperIndex(index);
                return AfterPaperChange(booklet);
            }
            case 1: {
                const int id = PickPaperId();
                Record("ChangePaperSize", id);
                const bool booklet = m.IsDuplexBooklet();
                m.ChangePaperSize(id);
                return AfterPaperChange(booklet);
            }
            case 2: {
                const int id = PickPaperId();
                Record("ChangeOutputPaperSize", id);
                const bool booklet = m.IsDuplexBooklet();
                m.ChangeOutputPaperSize(id);
                return AfterPaperChange(booklet);
            }
            case 3: {
                // Now and then an id of no source, as a caller's DEVMODE may carry.
                const int id =
                    Pick(0, 9) == 0
                        ? kUnknownId
                        : sourceIds_[static_cast<std::size_t>(Pick(0, sourceCount_ - 1))];
                const int forced = Pick(0, 1);
                // The source rules recompute after every input they change, but for roll bits
                // that they clear afterwards and that no operation of this walk sets.
                Record("SetPaperSource", id, forced);
                m.SetPaperSource(id, forced);
                return Geometry::kRecomputed;
            }
            case 4: {
                // Now and then the index past the last source.
                const int index = Pick(0, sourceCount_);
                const int forced = Pick(0, 1);
                Record("SetPaperSourceIndex", index, forced);
                const bool same = index == m.GetSourceIndex();
                m.SetPaperSourceIndex(index, forced);
                return same ? Geometry::kKept : Geometry::kRecomputed;
            }
            case 5: {
                const int orientation = Pick(1, 3);
                Record("ChangeOrientation", orientation);
                // The orientation is an input only of the two-sided gutter; the orientation
                // rules recompute nothing.
                const bool duplex = m.IsDuplexOn();
                m.ChangeOrientation(orientation);
                return orientation == 3 || (!duplex && !m.IsDuplexOn()) ? Geometry::kKept
                                                                        : Geometry::kStale;
            }
            case 6: {
                const int duplex = Pick(1, 3);
                Record("ChangeDuplex", duplex);
                const bool same = m.GetDuplex() == duplex;
                m.ChangeDuplex(duplex);
                return same ? Geometry::kKept : AfterDuplexRules();
            }
            case 7: {
                Record("ApplyDuplexRules");
                m.ApplyDuplexRules();
                return AfterDuplexRules();
            }
            case 8: {
                constexpr int kLayouts[] = {1, 2, 3, -1, -2, -3};
                const int value = PickOf(kLayouts);
                Record("ChangeMultiPage", value);
                const int before = m.GetMultiPage();
                const bool scaled = m.TestScalingModeBits(1) != 0;
                m.ChangeMultiPage(value);
                if (before == value) return Geometry::kKept;
                // Pages per sheet end with the source's layout check, after the recomputation:
                // it may give the layout up or switch scaling off.
                if (value == 2 || value == 3) {
                    if (m.GetMultiPage() != value || (scaled && CurrentSourceHas(kNoScaling)))
                        return Geometry::kStale;
                }
                return Geometry::kRecomputed;
            }
            case 9: {
                const std::uint32_t flags = static_cast<std::uint32_t>(Pick(0, 15));
                Record("ChangePosterFlags", flags);
                m.ChangePosterFlags(flags);
                return Geometry::kRecomputed;
            }
            case 10: {
                const std::uint32_t mask = static_cast<std::uint32_t>(Pick(1, 15));
                Record("TogglePosterFlags", mask);
                m.TogglePosterFlags(mask);
                return Geometry::kRecomputed;
            }
            case 11: {
                const std::uint32_t mask = static_cast<std::uint32_t>(Pick(1, 15));
                const int on = Pick(0, 1);
                Record("SetPosterFlagBits", mask, on);
                m.SetPosterFlagBits(mask, on);
                return Geometry::kRecomputed;
            }
            case 12: {
                constexpr int kModes[] = {2, 8, -2};
                const int mode = PickOf(kModes);
                Record("ChangeScalingMode", mode);
                const int before = m.GetMultiPage();
                m.ChangeScalingMode(mode);
                // The layout check after the recomputation may give the layout up or clear the
                // scaling bit on a source without scaling.
                if ((mode != -2 && CurrentSourceHas(kNoScaling)) ||
                    (before != 1 && m.GetMultiPage() == 1))
                    return Geometry::kStale;
                return Geometry::kRecomputed;
            }
            case 13: {
                const int colorMode = Pick(0, 2);
                Record("SetColorSetting", colorMode);
                const int old = m.GetColorMode();
                m.SetColorSetting(colorMode);
                colorSetThisStep_ = true;
                itemChangedThisStep_ = colorMode != old;
                return AfterColorChange(old, colorMode);
            }
            case 14:
            case 15:
            case 16:
                return ApplySettingChange();
            case 17: {
                const int kind = Chance() ? 5 : 6;
                const int value = kind == 5 ? Pick(0, mediaTypeCount_ - 1) : Pick(0, 2);
                Record("SelectBestMedia", kind, value);
                m.SelectBestMedia(kind, value);
                return Geometry::kStale;
            }
            case 18: {
                const int width = Pick(0, 400);
                Record("SetGutterWidth", width);
                const bool duplex = m.IsDuplexOn();
                m.SetGutterWidth(width);
                return duplex ? Geometry::kStale : Geometry::kKept;
            }
            case 19: {
                const int order = Pick(0, 3);
                Record("ChangePageOrder", order, 0);
                m.ChangePageOrder(order, 0);
                return Geometry::kKept;
            }
            case 20: {
                const int mode = Pick(0, 2);
                Record("SetMediaSelectionMode", mode);
                const bool same = m.GetPrivateWord216() == mode;
                m.SetMediaSelectionMode(mode);
                itemChangedThisStep_ = !same;
                return same ? Geometry::kKept : Geometry::kRecomputed;
            }
            case 21: {
                const int on = Pick(0, 1);
                Record("SetPageRotation", on);
                m.SetPageRotation(on);
                return Geometry::kRecomputed;
            }
            case 22: {
                const int code = Pick(0, 3);
                Record("SetOutputSwitch", code);
                m.SetOutputSwitch(code);
                return Geometry::kRecomputed;
            }
            case 23: {
                constexpr std::uint32_t kFlags[] = {0, 1, 3, 9, 11, 2, 8};
                const std::uint32_t flags = PickOf(kFlags);
                Record("SetRollLayoutFlags", flags);
                m.SetRollLayoutFlags(flags);
                return Geometry::kRecomputed;
            }
            case 24: {
                const int item = Pick(0, itemCount_ - 1);
                std::uint8_t record[128] = {};
                m.CopyCfgItemRecord(item, record, sizeof record);
                RecordCall("model.SetMediaSettingsBlock(/* item record */ " + std::to_string(item) +
                           ")");
                m.SetMediaSettingsBlock(record);
                return Geometry::kStale;
            }
            case 25: {
                Record("DefaultCustomPaperByLocale");
                m.DefaultCustomPaperByLocale();
                return Geometry::kStale;
            }
            case 26: {
                // The two-sided modes and the booklet are reached through the two-sided
                // options; what follows them is the two-sided rules.
                const int mode = Pick(0, 3);
                Record("SetDuplexMode", mode);
                m.SetDuplexMode(mode);
                return Geometry::kStale;
            }
            default: {
                // Their callers use them on a job that is two-sided already; on a one-sided job
                // the binding setters would switch two-sided printing on past the source's rules.
                if (!m.IsDuplexOn()) return Geometry::kKept;
                if (Chance()) {
                    Record("SelectDuplexBooklet");
                    m.SelectDuplexBooklet();
                } else {
                    Record("SelectStandardDuplex");
                    m.SelectStandardDuplex();
                }
                return Geometry::kStale;
            }
        }
    }

    // A paper of the list, now and then an id that no paper has.
    int PickPaperId() {
        if (Pick(0, 9) == 0) return kUnknownId;
        return paperIds_[static_cast<std::size_t>(Pick(0, paperCount_ - 1))];
    }

    // A paper change ends with its recomputation, unless a booklet then realigns its binding.
    Geometry AfterPaperChange(bool bookletBefore) {
        return bookletBefore || model_->IsDuplexBooklet() ? Geometry::kStale
                                                          : Geometry::kRecomputed;
    }

    Geometry ApplySettingChange() {
        CSettingsModel& m = *model_;
        const int kind = Pick(1, 22);
        int value = 0;
        switch (kind) {
            case 1:
            case 21:
            case 11:
            case 20:
                value = Pick(0, 2);
                break;
            case 2:
                value = Pick(1, 3);
                break;
            case 5:
                value = Pick(0, mediaTypeCount_ - 1);
                break;
            case 7:
                value = Pick(0, 6);
                break;
            case 8:
                value = Pick(0, 3);
                break;
            case 12:
                value = Pick(0, 10);
                break;
            case 13:
                value = Pick(0, 2);
                break;
            case 14:
            case 15:
            case 16:
            case 17:
            case 18:
            case 19:
                value = Pick(0, 1);
                break;
            default:
                value = Pick(0, 100);
                break;
        }
        Record("OnSettingChanged", kind, value);
        const int oldColorMode = m.GetColorMode();
        m.OnSettingChanged(kind, value);
        itemChangedThisStep_ =
            kind == 4 || kind == 5 || ((kind == 1 || kind == 21) && value != oldColorMode);
        switch (kind) {
            case 1:
            case 21:
                return AfterColorChange(oldColorMode, value);
            case 2:
            case 4:
            case 5:
            case 7:
            case 17:
                return Geometry::kRecomputed;
            case 14:
            case 15:
            case 16:
                // A media search without a recomputation: the new medium may print at another
                // resolution.
                return Geometry::kStale;
            default:
                return Geometry::kKept;
        }
    }

    void Fail(int step, const std::string& what) {
        std::ostringstream out;
        out << sample_.model << ", seed " << seed_ << ", step " << step << ": " << what
            << "\ncalls:\n";
        for (std::size_t i = 0; i < calls_.size(); ++i)
            out << "  /* " << i << " */ " << calls_[i] << "\n";
        ADD_FAILURE() << out.str();
    }

    bool CheckIndexes(int step) {
        CSettingsModel& m = *model_;
        std::ostringstream what;

        const int paperIndex = m.GetPaperIndex();
        const int paperSize = m.GetPaperSize();
        if (paperIndex < 0 || paperIndex >= paperCount_ + userPaperCount_) {
            what << "PaperIndex " << paperIndex << " outside " << paperCount_ << " papers and "
                 << userPaperCount_ << " user papers";
        } else if (paperIndex < paperCount_) {
            const int id = paperIds_[static_cast<std::size_t>(paperIndex)];
            if (id != paperSize)
                what << "PaperIndex " << paperIndex << " names paper " << id
                     << " but dmPaperSize is " << paperSize;
        } else {
            int id = 0;
            m.GetUserPaperId(paperIndex - paperCount_, &id);
            if (id != paperSize)
                what << "PaperIndex " << paperIndex << " names user paper " << id
                     << " but dmPaperSize is " << paperSize;
        }

        const int outputPaper = m.GetOutputPaperSize();
        const int outputIndex = ListIndexOf(outputPaper);
        if (what.str().empty() && outputIndex < 0)
            what << "OutputPaperSize " << outputPaper << " is no paper of the list";

        const int sourceIndex = m.GetSourceIndex();
        const int source = m.GetDefaultSource();
        if (!what.str().empty()) {
        } else if (sourceIndex < 0 || sourceIndex >= sourceCount_) {
            what << "SourceIndex " << sourceIndex << " outside " << sourceCount_ << " sources";
        } else if (sourceIds_[static_cast<std::size_t>(sourceIndex)] != source) {
            what << "SourceIndex " << sourceIndex << " names source "
                 << sourceIds_[static_cast<std::size_t>(sourceIndex)] << " but dmDefaultSource is "
                 << source;
        }

        // The papers agree with the source: the selected one may use either availability bit
        // of the source, the output paper the plain one (the sample papers have both or none).
        const std::uint32_t plainBit = std::uint32_t{1} << (2 * sourceIndex);
        if (!what.str().empty()) {
        } else if (paperIndex < paperCount_ &&
                   !m.IsPaperAvailableForSource(paperIndex, plainBit | plainBit << 1)) {
            what << "paper " << paperSize << " is not available on source " << source;
        } else if (!m.IsPaperAvailableForSource(outputIndex, plainBit)) {
            what << "output paper " << outputPaper << " is not available on source " << source;
        }

        // The binding edge goes with the kind of two-sided printing.
        const int duplex = m.GetDuplex();
        const int style = m.GetDuplexStyle();
        if (!what.str().empty()) {
        } else if (duplex < 1 || duplex > 3) {
            what << "dmDuplex " << duplex;
        } else if ((duplex == 2 && style != 2) || (duplex == 3 && style == 2)) {
            what << "binding edge " << style << " with dmDuplex " << duplex;
        } else if (duplex != 1 && !CurrentSourceHas(kDuplex)) {
            what << "two-sided printing on source " << source << ", which cannot print it";
        } else if (m.TestScalingModeBits(1) && CurrentSourceHas(kNoScaling)) {
            what << "scaling on source " << source << ", which has none";
        }

        if (what.str().empty()) CheckMediaAndItem(what);
        if (what.str().empty()) return true;
        Fail(step, what.str());
        return false;
    }

    int ListIndexOf(int id) const {
        for (std::size_t i = 0; i < paperIds_.size(); ++i)
            if (paperIds_[i] == id) return static_cast<int>(i);
        return -1;
    }

    void CheckMediaAndItem(std::ostringstream& what) {
        CSettingsModel& m = *model_;
        const int mediaTypeId = static_cast<int>(m.GetPrivateDword232());
        const int mediaId = m.GetPrivateWord230();
        const int colorMode = m.GetColorMode();
        if (colorMode < 0 || colorMode > 2) {
            what << "ColorMode " << colorMode;
            return;
        }

        const int media = m.GetCurrentMediaIndex();
        int foundId = -1;
        int foundType = -1;
        if (media >= 0 && media < mediaCount_) {
            m.GetMediaId(media, &foundId);
            m.GetMediaMediaTypeId(media, &foundType);
        }
        if (foundId != mediaId || foundType != mediaTypeId) {
            what << "current media " << media << " of " << mediaCount_ << " is (type " << foundType
                 << ", id " << foundId << ") but the item names (type " << mediaTypeId << ", id "
                 << mediaId << ")";
            return;
        }
        if (m.GetSelectedMediaIndex() != media) {
            what << "selected media " << m.GetSelectedMediaIndex() << " but current " << media;
            return;
        }

        const int mediaType = m.GetCurrentMediaTypeIndex();
        int typeId = -1;
        if (mediaType >= 0 && mediaType < mediaTypeCount_) m.GetMediaTypeId(mediaType, &typeId);
        if (typeId != mediaTypeId) {
            what << "current media type " << mediaType << " has id " << typeId << ", not "
                 << mediaTypeId;
            return;
        }
        if (m.GetMediaTypeIndexOfMedia(media) != mediaType) {
            what << "media " << media << " belongs to media type "
                 << m.GetMediaTypeIndexOfMedia(media) << ", not the current " << mediaType;
            return;
        }

        // An item change ends by giving Windows the media type; the colour setting keeps
        // dmColor with the colour mode, whatever the item search chose. (Other rules may leave
        // either behind: a media search keeps dmMediaType, a direct colour-mode change dmColor.)
        if (itemChangedThisStep_ && static_cast<int>(m.GetMediaType()) != mediaTypeId) {
            what << "dmMediaType " << m.GetMediaType() << " after an item change to media type "
                 << mediaTypeId;
            return;
        }
        if (colorSetThisStep_ && (colorMode == 0) != (m.GetColor() == 1)) {
            what << "dmColor " << m.GetColor() << " with colour mode " << colorMode;
            return;
        }

        const int item = m.GetCurrentItemIndex();
        if (item == 0) return;
        int itemId = -1;
        int itemColorMode = -1;
        m.GetItemId(item, &itemId);
        m.GetItemColorMode(item, &itemColorMode);
        if (item < group0Count_ || item >= group0Count_ + group1Count_ ||
            itemId != m.GetPrivateWord224() || itemColorMode != colorMode ||
            m.GetMediaTypeIndexOfItem(item) != mediaType) {
            what << "current item " << item << " (id " << itemId << ", colour mode "
                 << itemColorMode << ", media type " << m.GetMediaTypeIndexOfItem(item)
                 << ") does not match id " << m.GetPrivateWord224() << ", colour mode " << colorMode
                 << ", media type " << mediaType;
        }
    }

    bool CheckGeometry(int step, Geometry promise) {
        std::memcpy(probeBlock_.get(), block_.get(), sizeof(DriverDevMode));
        probe_->ComputePageMetrics();
        const DerivedGeometry walked = ReadGeometry(*block_);
        const DerivedGeometry fresh = ReadGeometry(*probeBlock_);
        if (walked == fresh) return true;
        Fail(step, std::string(promise == Geometry::kRecomputed
                                   ? "the geometry after the recomputation"
                                   : "the geometry kept across an operation that changes none of "
                                     "its inputs") +
                       " differs from a fresh computation\n  walked: " + Describe(walked) +
                       "\n  fresh:  " + Describe(fresh));
        return false;
    }

    const SampleModel& sample_;
    unsigned seed_;
    std::mt19937 rng_;
    std::unique_ptr<DriverDevMode> block_;
    std::unique_ptr<DriverDevMode> probeBlock_;
    std::unique_ptr<CSettingsModel> model_;
    std::unique_ptr<CSettingsModel> probe_;
    std::vector<std::string> calls_;
    bool colorSetThisStep_ = false;
    bool itemChangedThisStep_ = false;
    bool geometryFresh_ = false;  // the defaults end with steps after their recomputation
    int paperCount_ = 0;
    int userPaperCount_ = 0;
    int sourceCount_ = 0;
    int mediaCount_ = 0;
    int mediaTypeCount_ = 0;
    int itemCount_ = 0;
    int group0Count_ = 0;
    int group1Count_ = 0;
    std::vector<int> paperIds_;
    std::vector<int> sourceIds_;
};

class RandomWalkTest : public ::testing::TestWithParam<SampleModel> {};

TEST_P(RandomWalkTest, RuleOperationsKeepTheSettingsConsistent) {
    const SampleModel& sample = GetParam();
    for (int seed = kFirstSeed; seed <= kLastSeed; ++seed) {
        // A fresh machine for every seed, so that a walk replays alone; odd seeds in an inch
        // locale.
        sim::Reset();
        sample::InstallIntoSimulation();
        ASSERT_TRUE(
            platform::WriteProfileString("intl", "iMeasure", seed % 2 ? "1" : "0", kWinIni));
        {
            Walk walk(sample, static_cast<unsigned>(seed));
            walk.Run(kStepsPerWalk);
        }
        EXPECT_TRUE(sim::OpenHandles().empty()) << sample.model << ", seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(SampleModels, RandomWalkTest, ::testing::ValuesIn(kSampleModels),
                         [](const ::testing::TestParamInfo<SampleModel>& param) {
                             std::string name = param.param.model;
                             std::string out;
                             for (char c : name)
                                 if (c != ' ') out += c;
                             return out;
                         });

}  // namespace
