/*
 * Converts in two passes: the first call, without a buffer, asks for the size, and the second
 * fills a block of that size. The caller owns the block, and the deleters in the header release it
 * through the free functions here.
 */
#include "foundation/text/conversions.h"

#include <cstddef>

#include "platform/memory.h"
#include "platform/text.h"

char16_t* AnsiToWideAlloc(const char* text) {
    if (!text) return nullptr;
    const int count = platform::AnsiToWide(text, nullptr, 0);
    if (count <= 0) return nullptr;
    // The count is in UTF-16 units, hence the multiplication for bytes.
    auto* block = static_cast<char16_t*>(
        platform::AllocateFixed(static_cast<std::size_t>(count) * sizeof(char16_t)));
    if (!block) return nullptr;
    if (platform::AnsiToWide(text, block, count) == 0) {
        // The block has not reached the caller yet, so it must be freed here.
        platform::FreeFixed(block);
        return nullptr;
    }
    return block;
}

void FreeWideAlloc(char16_t* block) {
    if (block) platform::FreeFixed(block);
}

char* WideToAnsiAlloc(const char16_t* text) {
    if (!text) return nullptr;
    const int count = platform::WideToAnsi(text, nullptr, 0);
    if (count <= 0) return nullptr;
    auto* block = static_cast<char*>(platform::AllocateFixed(static_cast<std::size_t>(count)));
    if (!block) return nullptr;
    if (platform::WideToAnsi(text, block, count) == 0) {
        platform::FreeFixed(block);
        return nullptr;
    }
    return block;
}

void FreeAnsiAlloc(char* block) {
    if (block) platform::FreeFixed(block);
}
