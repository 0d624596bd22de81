// A caller's DEVMODE, in either form, brought into a whole block of the driver's layout without
// reading past what the caller's block covers.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "instance/session/session_status.h"
#include "mvuict/devmode.h"

// Block is DriverDevMode or WideDevMode. The caller's block is dmSize bytes of public fields
// followed by dmDriverExtra private bytes, and nothing past that is read: the public fields it
// covers (at most the form's own public part) and its private part, which must have the
// driver's size. Fields it does not cover stay 0, and dmSize tells how far it went. 5 for a
// block that does not cover its own size fields or has another private size.
template <typename Block>
int CopyCallerDevMode(const Block& caller, Block* out) {
    constexpr std::size_t kPublicSize = offsetof(Block, Private);
    constexpr std::size_t kPrivateSize = MVUICT_DEVMODE_PRIVATE_SIZE;
    static_assert(sizeof(Block) == kPublicSize + kPrivateSize);
    const std::size_t publicSize = caller.dmSize;
    if (publicSize < offsetof(Block, dmFields)) return sessionstatus::kBadArgument;
    if (caller.dmDriverExtra != kPrivateSize) return sessionstatus::kBadArgument;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&caller);
    *out = Block{};
    std::memcpy(out, bytes, std::min(publicSize, kPublicSize));
    std::memcpy(&out->Private, bytes + publicSize, kPrivateSize);
    // Public fields past the form's are not kept.
    if (publicSize > kPublicSize) out->dmSize = kPublicSize;
    return sessionstatus::kOk;
}
