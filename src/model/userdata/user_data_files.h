// CUserDataFiles: the user-settings store and the watermark store of one printer model over one
// shared configuration data (their virtual base). The settings model derives from it; its
// owner names the printer and the model in the configuration data before the first use.
//
// Both stores have an EnsureLoaded, a Save and guards of the same names; callers that hold the
// whole object name the store they mean (CUserSettingsFile::Save, CWatermarkFile::Save).
#pragma once

#include "model/userdata/user_settings_file.h"
#include "model/userdata/watermark_file.h"

// What CUserDataFiles::EnsureLoaded makes sure of.
namespace userdata {
enum LoadKind : int {
    kLoadCfgDat = 0,  // the configuration data (also kind 1)
    kLoadCfgDatToo = 1,
    kLoadUserSettings = 2,
    kLoadWatermarks = 3,
};
}  // namespace userdata

class CUserDataFiles : public CUserSettingsFile, public CWatermarkFile {
  public:
    CUserDataFiles() = default;
    // The watermark store goes first, then the user-settings store, then the configuration data.
    ~CUserDataFiles() override = default;

    // Kinds 0 and 1: the configuration data's EnsureLoaded; 2: the user-settings store's; 3:
    // the watermark store's. 0 for a null object or any other kind.
    static int EnsureLoaded(CUserDataFiles* files, int kind);
    int EnsureLoaded(int kind) { return EnsureLoaded(this, kind); }
};
