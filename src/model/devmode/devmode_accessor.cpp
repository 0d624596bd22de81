/*
 * Makes, frees, saves and restores the 912-byte block the accessor works on, and holds the field
 * operations that need more than one step or check. AllocDevMode keeps only the block's address,
 * so FreeDevMode finds the handle again from that address. PushDevMode and PopDevMode form a pair
 * one level deep: they share the saved copy's owner and its address, which are set and cleared
 * together. The key, string, paper and resolution operations act directly on the working block.
 */
#include "model/devmode/devmode_accessor.h"

#include <cstring>
#include <utility>

#include "foundation/core/internal_error.h"

namespace {

constexpr int kInkSetKeySize = sizeof(DriverPrivateData::InkSetKey);

// A locked, zero-filled movable block of one DEVMODE; nothing is held when either step fails.
DriverDevMode* AllocateLockedBlock(devmode::OwnedLockedBlock& owner) {
    platform::GlobalHandle handle = platform::AllocateMovable(devmode::kBlockSize);
    if (handle == nullptr) return nullptr;
    void* address = platform::LockBlock(handle);
    if (address == nullptr) {
        // The owner has not taken the handle yet, so a failed lock must free it here, without an
        // unlock.
        platform::FreeBlock(handle);
        return nullptr;
    }
    owner.Reset(handle);
    return static_cast<DriverDevMode*>(address);
}

}  // namespace

int CDevModeAccessor::AllocDevMode() {
    devmode::OwnedLockedBlock block;
    devMode_ = AllocateLockedBlock(block);
    if (devMode_ == nullptr) return 0;
    // From here the block is the owner's, released through FreeDevMode.
    block.Release();
    return 1;
}

int CDevModeAccessor::FreeDevMode() {
    if (devMode_ == nullptr) return 0;
    platform::GlobalHandle handle = platform::BlockFromAddress(devMode_);
    if (handle == nullptr) return 0;
    platform::UnlockBlock(handle);
    if (!platform::FreeBlock(handle)) return 0;
    devMode_ = nullptr;
    return 1;
}

int CDevModeAccessor::PushDevMode(const DriverDevMode* devMode) {
    if (SavedDevMode_ != nullptr || devMode == nullptr || devMode_ == nullptr) return 0;
    devmode::OwnedLockedBlock block;
    DriverDevMode* saved = AllocateLockedBlock(block);
    if (saved == nullptr) return 0;
    std::memcpy(saved, devMode_, devmode::kBlockSize);
    // memmove, as devMode may overlap the working block; the saved copy is fresh memory, so memcpy
    // does for that one.
    std::memmove(devMode_, devMode, devmode::kBlockSize);
    // The line above overwrote ModelName, so the old name comes back from the saved copy.
    SetModelName(saved->Private.ModelName);
    savedBlock_ = std::move(block);
    SavedDevMode_ = saved;
    return 1;
}

int CDevModeAccessor::PopDevMode(DriverDevMode* out) {
    if (SavedDevMode_ == nullptr) return 0;
    if (devMode_ == nullptr) {
        // The working block was freed while a copy was saved: there is nothing to restore.
        savedBlock_.Reset();
        SavedDevMode_ = nullptr;
        return 0;
    }
    if (out != nullptr) std::memmove(out, devMode_, devmode::kBlockSize);
    std::memcpy(devMode_, SavedDevMode_, devmode::kBlockSize);
    savedBlock_.Reset();
    SavedDevMode_ = nullptr;
    return 1;
}

int CDevModeAccessor::GetInkSetKey(void* buffer, int size) const {
    if (buffer == nullptr || (size != 0 && size != kInkSetKeySize)) return 0;
    std::memcpy(buffer, devMode_->Private.InkSetKey, static_cast<std::size_t>(size));
    return 1;
}

int CDevModeAccessor::SetInkSetKey(const void* buffer, int size) {
    if (buffer == nullptr || (size != 0 && size != kInkSetKeySize)) return 0;
    std::memmove(devMode_->Private.InkSetKey, buffer, static_cast<std::size_t>(size));
    return 1;
}

void CDevModeAccessor::SetPrivateString536(const char* source) {
    if (source == nullptr) {
        ReportInternalError();
        return;
    }
    char* field = devMode_->Private.PrivateString536;
    std::size_t length = 0;
    // Stops at 32 even without a terminator, so no byte of source past that is read; "ABC" copies
    // 3 characters and zeroes the other 29.
    while (length < devmode::kNameSize && source[length] != '\0') {
        ++length;
    }
    std::memmove(field, source, length);
    std::memset(field + length, 0, devmode::kNameSize - length);
}

void CDevModeAccessor::GetCustomPaperSize(int* out) const {
    if (out == nullptr) return;
    out[0] = GetCustomPaperWidth();
    out[1] = GetCustomPaperLength();
}

void CDevModeAccessor::SetCustomPaperSize(const int* size) {
    // Both values are checked before either is stored, so {2100, 0} leaves the old pair whole.
    if (size == nullptr || size[0] <= 0 || size[1] <= 0) return;
    Set(&P::CustomPaperWidth, size[0]);
    Set(&P::CustomPaperLength, size[1]);
}

void CDevModeAccessor::SetDeviceResolution(int x, int y) {
    const std::int32_t resolution[2] = {x, y};
    CopyIn(&P::DeviceResolution, resolution);
}
