// ANSI (the system's code page) to UTF-16 and back, into fixed global-memory blocks that the
// caller frees with the matching function.
#pragma once

#include <memory>

// Null for null text, when there is no memory or when the text cannot be converted; else the
// UTF-16 text with its terminator.
char16_t* AnsiToWideAlloc(const char* text);
// Frees a block of AnsiToWideAlloc; null is ignored.
void FreeWideAlloc(char16_t* block);

// Null for null text, when there is no memory or when the text cannot be converted.
char* WideToAnsiAlloc(const char16_t* text);
// Frees a block of WideToAnsiAlloc; null is ignored.
void FreeAnsiAlloc(char* block);

// Owners of the two kinds of block.
struct WideAllocDeleter {
    void operator()(char16_t* block) const { FreeWideAlloc(block); }
};
struct AnsiAllocDeleter {
    void operator()(char* block) const { FreeAnsiAlloc(block); }
};
using WideAllocText = std::unique_ptr<char16_t, WideAllocDeleter>;
using AnsiAllocText = std::unique_ptr<char, AnsiAllocDeleter>;
