// Layouts of printer values that the status reader derives and the registry store keeps whole.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// "MVCNF3Data" (RegValueId::kCnf3Data): per-ink values, the CD value and whether the printer
// reported a paper path. A row holds at most kMaxInksPerRow inks; InkValueCount says how many
// were stored.
struct Cnf3DataRecord {
    static constexpr std::size_t kMaxInksPerRow = 10;
    std::int32_t InkValuesPresent;
    std::int32_t InkValueCount;
    std::int32_t Row1Values[kMaxInksPerRow];
    std::int32_t CdValuePresent;
    std::int32_t CdValue;
    std::int32_t PaperPathReported;
    std::int32_t PaperPathReported2;
    std::int32_t Reserved[2];
    std::int32_t Row2Values[kMaxInksPerRow];
};

// "INKINF" (RegValueId::kInkInfo): the colour byte of each ink, in the reply's order; bytes
// after the last ink are 0. InkCount is the number stored, at most kMaxInks.
struct InkInfoRecord {
    static constexpr std::size_t kMaxInks = 24;
    std::int32_t Present;
    std::int32_t InkCount;
    std::uint8_t ColorBytes[kMaxInks];
};
#pragma pack(pop)

static_assert(sizeof(Cnf3DataRecord) == 112);
static_assert(offsetof(Cnf3DataRecord, Row1Values) == 8);
static_assert(offsetof(Cnf3DataRecord, CdValuePresent) == 48);
static_assert(offsetof(Cnf3DataRecord, PaperPathReported) == 56);
static_assert(offsetof(Cnf3DataRecord, Reserved) == 64);
static_assert(offsetof(Cnf3DataRecord, Row2Values) == 72);
static_assert(sizeof(InkInfoRecord) == 32);
static_assert(offsetof(InkInfoRecord, ColorBytes) == 8);
