// The driver DEVMODE in the system's wide-character form: the same fields with the two names in
// UTF-16, a 212-byte public part and the same private part. The session converts to it to
// compare names; no caller of the library exchanges it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "mvuict/devmode.h"

#pragma pack(push, 1)
struct WideDevMode {
    char16_t dmDeviceName[32];
    std::uint16_t dmSpecVersion;  // +64: from here through dmCollate as in DriverDevMode
    std::uint16_t dmDriverVersion;
    std::uint16_t dmSize;  // kWideDevModePublicSize
    std::uint16_t dmDriverExtra;
    std::uint32_t dmFields;
    std::int16_t dmOrientation;
    std::int16_t dmPaperSize;
    std::int16_t dmPaperLength;
    std::int16_t dmPaperWidth;
    std::int16_t dmScale;
    std::int16_t dmCopies;
    std::int16_t dmDefaultSource;
    std::int16_t dmPrintQuality;
    std::int16_t dmColor;
    std::int16_t dmDuplex;
    std::int16_t dmYResolution;
    std::int16_t dmTTOption;
    std::int16_t dmCollate;
    char16_t dmFormName[32];    // +102
    std::uint16_t dmLogPixels;  // +166: from here through dmReserved2 as in DriverDevMode
    std::uint32_t dmBitsPerPel;
    std::uint32_t dmPelsWidth;
    std::uint32_t dmPelsHeight;
    std::uint32_t dmDisplayFlags;
    std::uint32_t dmDisplayFrequency;
    std::uint32_t dmICMMethod;
    std::uint32_t dmICMIntent;
    std::uint32_t dmMediaType;
    std::uint32_t dmDitherType;
    std::uint32_t dmReserved1;
    std::uint32_t dmReserved2;
    DriverPrivateData Private;  // +212
};
#pragma pack(pop)

inline constexpr std::size_t kWideDevModePublicSize = offsetof(WideDevMode, Private);
static_assert(kWideDevModePublicSize == 212);
static_assert(sizeof(WideDevMode) == 212 + MVUICT_DEVMODE_PRIVATE_SIZE);
static_assert(offsetof(WideDevMode, dmSpecVersion) == 64);
static_assert(offsetof(WideDevMode, dmFormName) == 102);
static_assert(offsetof(WideDevMode, dmLogPixels) == 166);
// The runs that the conversions copy unchanged have the same length in both forms.
static_assert(offsetof(WideDevMode, dmFormName) - offsetof(WideDevMode, dmSpecVersion) ==
              offsetof(DriverDevMode, dmFormName) - offsetof(DriverDevMode, dmSpecVersion));
static_assert(kWideDevModePublicSize - offsetof(WideDevMode, dmLogPixels) ==
              offsetof(DriverDevMode, Private) - offsetof(DriverDevMode, dmLogPixels));

// The conversions between the two forms: the names through the system code page (at most 32
// characters each), the runs between them and the private part as they are, dmSize set to the
// form's public size. 5 for a null pointer, 10 when a name cannot be converted.
int ConvertDevModeAToW(WideDevMode* out, const DriverDevMode* in);
int ConvertDevModeWToA(DriverDevMode* out, const WideDevMode* in);
