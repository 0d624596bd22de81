// Finding sources and papers by id. Ids are 16-bit values passed as int: two ids are the same
// when their low 16 bits are, whatever the bits above hold.
#pragma once

#include <cstdint>

#include "foundation/config/cfg_dat.h"
#include "model/userdata/user_settings_file.h"

inline bool SameId(int a, int b) {
    return static_cast<std::int16_t>(a) == static_cast<std::int16_t>(b);
}

// The first source with the id; -1 when none has it.
inline int FindSourceOfId(CCfgDat& data, int sourceId) {
    const int count = CountOf(data, &CCfgDat::GetSourceCount);
    for (int i = 0; i < count; ++i) {
        int id = 0;
        if (data.GetSourceId(i, &id) == 1 && SameId(id, sourceId)) return i;
    }
    return -1;
}

// The first model paper with the id, whatever its sources; -1 when none has it.
inline int FindModelPaperOfId(CCfgDat& data, int paperId) {
    const int count = CountOf(data, &CCfgDat::GetPaperCount);
    for (int i = 0; i < count; ++i) {
        int id = 0;
        if (data.GetPaperId(i, &id) == 1 && SameId(id, paperId)) return i;
    }
    return -1;
}

// The number of user papers in use; what the getter leaves in a 0.
inline int UserPaperCount(CUserSettingsFile& store) {
    int count = 0;
    store.GetUserPaperCount(&count);
    return count;
}

// The first user paper with the id, whatever its sources; -1 when none has it.
inline int FindUserPaperOfId(CUserSettingsFile& store, int paperId) {
    const int count = UserPaperCount(store);
    for (int i = 0; i < count; ++i) {
        int id = 0;
        if (store.GetUserPaperId(i, &id) == 1 && SameId(id, paperId)) return i;
    }
    return -1;
}
