// What the session tells about a paper source, a paper and a media type, and where their ids
// lie in the configuration data.
#include <cstdint>

#include "foundation/config/cfg_flags.h"
#include "instance/session/items/item_tables.h"
#include "instance/session/session.h"
#include "model/settings/settings_model.h"

namespace {

namespace status = sessionstatus;

// GetSourceKindBits: the bits of the roll-feed kinds (0x4, 0x8) and of the roll-option kinds
// (0x200, 0x400).
constexpr std::uint32_t kRollFeedKinds = 0xC;
constexpr std::uint32_t kRollOptionKinds = 0x600;

// Media-type ids are 32-bit values.
bool SameMediaTypeId(int a, int b) { return a == b; }

// The configuration index of the first record whose id matches; 5 when none does, 10 when the
// count or an id cannot be read.
int FindIndexOfId(CCfgDat& data, int (CCfgDat::*count)(int*), int (CCfgDat::*id)(int, int*),
                  bool (*same)(int, int), int wanted, int* index) {
    int records = 0;
    if ((data.*count)(&records) != 1) return status::kQueryFailed;
    for (int i = 0; i < records; ++i) {
        int value = 0;
        if ((data.*id)(i, &value) != 1) return status::kQueryFailed;
        if (same(value, wanted)) {
            *index = i;
            return status::kOk;
        }
    }
    return status::kBadArgument;
}

}  // namespace

int CPicSession::FindSourceIndex(int sourceId, int* index) {
    return GuardSessionCall([&] {
        if (!model_) return status::kNoModel;
        if (index == nullptr) return status::kBadArgument;
        return FindIndexOfId(*model_, &CCfgDat::GetSourceCount, &CCfgDat::GetSourceId,
                             &sessionitems::SameSourceId, sourceId, index);
    });
}

int CPicSession::FindMediaTypeIndex(int mediaTypeId, int* index) {
    return GuardSessionCall([&] {
        if (!model_) return status::kNoModel;
        if (index == nullptr) return status::kBadArgument;
        return FindIndexOfId(*model_, &CCfgDat::GetMediaTypeCount, &CCfgDat::GetMediaTypeId,
                             &SameMediaTypeId, mediaTypeId, index);
    });
}

int CPicSession::FindPaperIndex(int paperId, bool strict, int* index) {
    return GuardSessionCall([&] {
        if (!model_) return status::kNoModel;
        if (index == nullptr) return status::kBadArgument;
        CSettingsModel& model = *model_;
        int count = 0;
        if (model.GetPaperCount(&count) != 1) return status::kQueryFailed;
        const std::uint32_t sourceMask = model.GetSourceMask();
        int last = -1;
        for (int i = 0; i < count; ++i) {
            if (model.IsPaperIdAtIndex(paperId, i) != 1) continue;
            if (model.TestPaperFlags16(i, sourceMask) != 0) {
                *index = i;
                return status::kOk;
            }
            last = i;
        }
        if (last < 0 || strict) return status::kBadArgument;
        *index = last;
        return status::kOk;
    });
}

int CPicSession::GetSourceFlags(int sourceId, int* counterpart, int* flags) {
    return GuardSessionCall([&] {
        if (!model_) return status::kNoModel;
        if (counterpart == nullptr || flags == nullptr) return status::kBadArgument;
        CSettingsModel& model = *model_;
        int index = 0;
        RaiseIfSessionFailed(FindSourceIndex(sourceId, &index));

        int count = 0;
        if (model.GetSourceCount(&count) != 1) return status::kUnexpected;
        int other = PIC_VALUE_NONE;
        for (int i = 0; i < count; ++i) {
            if (i == index || model.AreSourcesSameKind(index, i) != 1) continue;
            if (model.GetSourceId(i, &other) != 1) return status::kQueryFailed;
            break;
        }

        int bits = model.SourceHasCapabilityBit14(sourceId) != 0
                       ? sourceflags::kCapability14
                       : sourceflags::kWithoutCapability14;
        if (model.SourceHasCapabilityBit22(sourceId) != 0) bits |= sourceflags::kCapability22;
        if (model.SourceHasCapabilityBit18(sourceId) != 0) bits |= sourceflags::kCapability18;
        if (model.TestDatFlags28(cfg::DatFlags28::kRollConfiguration) != 0) {
            const std::uint32_t kinds = model.GetSourceKindBits(index);
            if ((kinds & kRollFeedKinds) != 0) bits |= sourceflags::kKindBitsC;
            if ((kinds & kRollOptionKinds) != 0) bits |= sourceflags::kKindBits600;
        }
        if (model.TestSourceFlags12(index, cfg::SourceFlags12::kSourceFlag400) != 0) {
            bits |= sourceflags::kSecondFlag400;
        }
        *counterpart = other;
        *flags = bits;
        return status::kOk;
    });
}

int CPicSession::GetPaperFlags(int paperId, int* flags) {
    return GuardSessionCall([&] {
        if (!model_) return status::kNoModel;
        if (flags == nullptr) return status::kBadArgument;
        int index = 0;
        RaiseIfSessionFailed(FindPaperIndex(paperId, true, &index));
        *flags = model_->TestPaperFlags20(index, cfg::PaperFlags20::kSessionPaperFlag) != 0
                     ? kPaperFlag4000
                     : 0;
        return status::kOk;
    });
}

int CPicSession::GetMediaTypeFlags(int mediaTypeId, int* flags) {
    return GuardSessionCall([&] {
        if (!model_) return status::kNoModel;
        if (flags == nullptr) return status::kBadArgument;
        int index = 0;
        RaiseIfSessionFailed(FindMediaTypeIndex(mediaTypeId, &index));
        *flags =
            model_->TestMediaTypeFlags8(index, cfg::MediaTypeFlags8::kSessionMediaTypeFlag) != 0
                ? kMediaTypeFlag10000000
                : 0;
        return status::kOk;
    });
}
