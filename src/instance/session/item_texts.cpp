// The display texts of paper sources, paper sizes, media types and qualities: their string ids
// in the driver's string DLL, and the texts.
#include <string>

#include "instance/session/resource_strings.h"
#include "instance/session/session.h"
#include "model/settings/settings_model.h"
#include "model/settings/string_ids.h"

namespace {

// A paper source's display name is string name id + this.
constexpr int kSourceNameBase = 1530;
// A paper's word 2 that names no string: the paper id is its string.
constexpr int kPaperIdIsString = -1;

}  // namespace

int CPicSession::GetMessageId(int* id, int kind, int value) {
    return GuardSessionCall([&] {
        if (!model_) return sessionstatus::kNoModel;
        int index = 0;
        int nameId = 0;
        switch (kind) {
            case textkind::kPaperSource:
                RaiseIfSessionFailed(FindSourceIndex(value, &index));
                if (!model_->GetSourceNameId(index, &nameId)) return sessionstatus::kQueryFailed;
                *id = nameId + kSourceNameBase;
                return sessionstatus::kOk;
            case textkind::kPaperSize:
                RaiseIfSessionFailed(FindPaperIndex(value, false, &index));
                if (!model_->GetPaperWord2(index, &nameId)) return sessionstatus::kQueryFailed;
                *id = nameId == kPaperIdIsString ? value : nameId;
                return sessionstatus::kOk;
            case textkind::kMediaType:
                RaiseIfSessionFailed(FindMediaTypeIndex(value, &index));
                if (!model_->GetMediaTypeNameId(index, &nameId)) return sessionstatus::kQueryFailed;
                *id = StringIdFromIndex(nameId);
                return sessionstatus::kOk;
            case textkind::kQuality:
                return GetQualityTextId(value, id);
            default:
                return sessionstatus::kBadArgument;
        }
    });
}

int CPicSession::GetItemText(int kind, std::string& out, int value) {
    return GuardSessionCall([&] {
        out.clear();
        if (!model_ || !strings_) return sessionstatus::kNoModel;
        int id = 0;
        RaiseIfSessionFailed(GetMessageId(&id, kind, value));
        return strings_->LoadText(out, id);
    });
}
