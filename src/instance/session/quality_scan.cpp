// The print qualities of item 10, found by scanning the configuration items of groups 0 and 1:
// the list the current settings offer (or every item's), and the text id of one quality.
#include <algorithm>
#include <vector>

#include "foundation/config/cfg_flags.h"
#include "instance/session/session.h"
#include "model/settings/settings_model.h"

namespace {

// What an item's kind (word 124) says about where its quality comes from.
constexpr int kKindByWord2 = 0;
constexpr int kKindByWord2Too = 6;
constexpr int kKindById = 1;

// The qualities and the string ids of their display texts; quality 1 has none.
constexpr int kNoText = -1;
struct QualityText {
    int quality;
    int textId;
};
constexpr QualityText kWord2Low{3, 1922};  // word 2 of 0 or 1
constexpr QualityText kWord2Two{2, 1921};
constexpr QualityText kWord2Three{1, kNoText};
constexpr QualityText kItemId6{4, 2004};
constexpr QualityText kItemId15{5, 1414};

}  // namespace

int CPicSession::GetQualityList(std::vector<int>& list, bool all) {
    return GuardSessionCall([&] {
        list.clear();
        if (!model_) return sessionstatus::kNoModel;
        PrepareScan(all);
        messageMode_ = false;
        values_.clear();
        RaiseIfSessionFailed(ScanItems());
        std::sort(values_.begin(), values_.end());
        values_.erase(std::unique(values_.begin(), values_.end()), values_.end());
        list.swap(values_);
        values_.clear();
        return sessionstatus::kOk;
    });
}

int CPicSession::GetQualityTextId(int value, int* id) {
    PrepareScan(false);
    messageMode_ = true;
    values_.clear();
    targetValue_ = value;
    messageId_ = -1;
    const int status = ScanItems();
    messageMode_ = false;
    if (status != sessionstatus::kOk) return status;
    if (messageId_ == -1) return sessionstatus::kBadArgument;
    *id = messageId_;
    return sessionstatus::kOk;
}

void CPicSession::PrepareScan(bool all) {
    allValues_ = all;
    scanKey_ = ScanKey{};
    if (all) return;
    scanKey_.colorMode = model_->GetColorMode();
    scanKey_.mediaType = model_->GetMediaType();
    scanKey_.sourceMask = model_->GetSourceMask();
}

int CPicSession::ScanItems() {
    int count = 0;
    if (!model_->GetItemGroup01Count(&count)) return sessionstatus::kQueryFailed;
    for (int i = 0; i < count; ++i) {
        int mediaType = 0;
        int colorMode = 0;
        if (!model_->GetItemMediaTypeId(i, &mediaType) ||
            !model_->GetItemColorMode(i, &colorMode)) {
            return sessionstatus::kQueryFailed;
        }
        if (const int status = ScanItem(i, mediaType, colorMode)) return status;
    }
    return sessionstatus::kOk;
}

int CPicSession::ScanItem(int itemIndex, int itemMediaType, int itemColorMode) {
    scanKey_.itemMediaType = itemMediaType;
    scanKey_.itemColorMode = itemColorMode;
    if (!ItemMatches(itemIndex, itemMediaType, itemColorMode)) return sessionstatus::kOk;
    int kind = 0;
    if (!model_->GetItemWord124(itemIndex, &kind)) return sessionstatus::kQueryFailed;
    switch (kind) {
        case kKindByWord2:
        case kKindByWord2Too:
            return QualityFromWord2(itemIndex);
        case kKindById:
            return QualityFromItemId(itemIndex);
        default:
            return sessionstatus::kOk;
    }
}

bool CPicSession::ItemMatches(int itemIndex, int itemMediaType, int itemColorMode) {
    if (allValues_) return true;
    return itemMediaType == scanKey_.mediaType && itemColorMode == scanKey_.colorMode &&
           model_->TestItemFlags96(itemIndex, scanKey_.sourceMask) != 0;
}

int CPicSession::QualityFromWord2(int itemIndex) {
    int word = 0;
    if (!model_->GetItemWord2(itemIndex, &word)) return sessionstatus::kQueryFailed;
    switch (word) {
        case 0:
        case 1:
            AddScannedQuality(kWord2Low.quality, kWord2Low.textId);
            break;
        case 2:
            AddScannedQuality(kWord2Two.quality, kWord2Two.textId);
            break;
        case 3:
            AddScannedQuality(kWord2Three.quality, kWord2Three.textId);
            break;
        default:
            break;  // no quality
    }
    return sessionstatus::kOk;
}

int CPicSession::QualityFromItemId(int itemIndex) {
    if (!model_->TestItemFlags112(itemIndex, cfg::ItemFlags112::kSearchCandidate)) {
        return sessionstatus::kOk;
    }
    int id = 0;
    if (!model_->GetItemId(itemIndex, &id)) return sessionstatus::kQueryFailed;
    if (id == 6) AddScannedQuality(kItemId6.quality, kItemId6.textId);
    if (id == 15) AddScannedQuality(kItemId15.quality, kItemId15.textId);
    return sessionstatus::kOk;
}

void CPicSession::AddScannedQuality(int quality, int textId) {
    if (std::find(values_.begin(), values_.end(), quality) == values_.end()) {
        values_.push_back(quality);
    }
    if (messageMode_ && quality == targetValue_) messageId_ = textId;
}
