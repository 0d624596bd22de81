// The job layout record's sub-blocks: when each exists and what it holds. Shared by the
// record's source files only. Every block is one of the builder's locked blocks; the fillers
// write within the block's size and skip a sub-block whose pointer is 0.
#pragma once

#include <cstddef>
#include <cstdint>

#include "mvuict/jobstruct.h"

class CSettingsModel;
struct JobStructContext;

namespace joblayout {

inline constexpr std::size_t kTextChars = 259;  // what a 260-byte text block holds
inline constexpr std::size_t kHtBytes = 8;      // the count byte and up to 7 values

// What the fill reads once and several fields use.
struct LayoutState {
    CSettingsModel& model;
    bool roll;  // the roll configuration
    int code;   // the layout code
    int source;
    std::int32_t x;  // device resolution
    std::int32_t y;
    std::int32_t ox;  // the unprintable offset
    std::int32_t oy;
    std::int32_t m[4];      // the selected margin set, model units
    std::int32_t mDots[4];  // the same in dots (x resolution)
};

// Each frees the block and the blocks it points to; null is accepted.
void FreeInkBlock(JobInkBlock* ink);
void FreeHtBlock(JobHtBlock* ht);
void FreeResponseBlock(JobResponseBlock* response);

// Clears the 260-byte block and copies at most count (and never more than kTextChars)
// characters of text into it, stopping at the text's terminator.
void CopyText(char* block, const char* text, std::size_t count);

// Band kind, start and length of the layout; false when it has no band.
bool BandOf(const LayoutState& s, std::int32_t paperLength, JobBandBlock* band);

bool HasMarginBlock(const LayoutState& s);
// The sizes and offsets from the record's filled sizes; the version is the caller's.
void FillMarginBlock(JobMarginBlock* block, const JobLayoutRecord* record, const LayoutState& s);
void FillPrintBlock(JobPrintBlock* block, std::uint16_t version, CSettingsModel& model);
void FillInkBlock(JobInkBlock* block, std::uint16_t version, CSettingsModel& model,
                  const JobStructContext& context);
// False when the configuration has no halftone bytes for the block to hold.
bool FillHtBlock(JobHtBlock* block, std::uint16_t version, CSettingsModel& model);

}  // namespace joblayout
