// The operations of the pic_calls target, in the order its input numbers them: an operation
// byte holds the operation (times two) and the handle it works on (bit 0).
#pragma once

namespace fuzzing {

enum PicOperation {
    kCreate,
    kDispose,
    kAttach,
    kSetToDriver,
    kGetDevMode,
    kSetDevMode,
    kGetPrintingInfo,
    kPrintDialog,
    kSetData,
    kGetData,
    kGetRange,
    kGetString,
    kWide,
    kExtension,
    kPresets,
    kPicOperations
};

}  // namespace fuzzing
