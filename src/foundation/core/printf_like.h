// Marks a printf-style function for the compiler's format checks. GCC checks the GNU dialect,
// which the 32-bit build's runtime follows; clang knows only the standard one.
#pragma once

#if defined(__clang__)
#define MV_PRINTF_LIKE(formatIndex, firstArgument) \
    __attribute__((format(printf, formatIndex, firstArgument)))
#else
#define MV_PRINTF_LIKE(formatIndex, firstArgument) \
    __attribute__((format(gnu_printf, formatIndex, firstArgument)))
#endif
