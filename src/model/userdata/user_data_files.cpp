/*
 * Routes a load request by kind to one of three base classes; each call is qualified because both
 * stores and the configuration data declare EnsureLoaded.
 */
#include "model/userdata/user_data_files.h"

int CUserDataFiles::EnsureLoaded(CUserDataFiles* files, int kind) {
    if (files == nullptr) return 0;
    switch (kind) {
        case userdata::kLoadCfgDat:
        case userdata::kLoadCfgDatToo:
            return files->CCfgDat::EnsureLoaded();
        case userdata::kLoadUserSettings:
            return files->CUserSettingsFile::EnsureLoaded();
        case userdata::kLoadWatermarks:
            return files->CWatermarkFile::EnsureLoaded();
        default:
            return 0;
    }
}
