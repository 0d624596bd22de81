/*
 * Translates the codes of the two lower layers into PIC_ results through plain switches that keep
 * no state; GuardPicOperation uses the first for a caught MvUtilException, and callers of the
 * session apply the second before RaiseIfFailed.
 */
#include "instance/pic_codes.h"

#include "instance/session/session_status.h"

namespace pic {
namespace {

// Codes the utility layer does not raise itself; the mapping still gives each its result.
constexpr int kUtilCode8 = 8;
constexpr int kUtilCode9 = 9;
constexpr int kUtilCode10 = 10;

}  // namespace

// The numbers do not carry over: utility code 1 becomes 4 and 5 becomes 1, so an unmapped code
// would read as another error.
int MapUtilCode(int utilCode) {
    switch (utilCode) {
        case utilcode::kOk:
            return PIC_OK;
        case utilcode::kOutOfMemory:
            return PIC_E_NO_MEMORY;
        case utilcode::kInvalidArgument:
            return PIC_E_BAD_ARGUMENT;
        case utilcode::kBadData:
            return PIC_E_BAD_DATA;
        case utilcode::kPathTooLong:
            return PIC_E_BUFFER_TOO_SMALL;
        case utilcode::kCannotOpen:
            return PIC_E_FILE_OPEN;
        case utilcode::kFileOperationFailed:
            return PIC_E_FILE_IO;
        case utilcode::kSectionSemantic:
            return PIC_E_TEXT;
        case kUtilCode8:
            return PIC_E_UTILITY;
        case kUtilCode9:
            return PIC_E_SYSTEM;
        case kUtilCode10:
            return PIC_E_NOT_SUPPORTED;
        default:
            return PIC_E_UNEXPECTED;
    }
}

int MapSessionCode(int status) {
    switch (status) {
        case sessionstatus::kOk:
            return PIC_OK;
        case sessionstatus::kNoMemory:
            return PIC_E_NO_MEMORY;
        // Details are lost here: "not available" also ends as PIC_E_SYSTEM.
        default:
            return PIC_E_SYSTEM;
    }
}

}  // namespace pic
