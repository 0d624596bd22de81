/*
 * MVUICT32: job settings of the printer drivers, read and changed without the driver's dialogs.
 *
 * Conventions of every header in this folder:
 * - Plain C99 (also valid C++); every record is byte-packed and little-endian, with the offsets
 *   given in its comment. Records that hold pointers are laid out for 32-bit Windows.
 * - Every export uses the Windows standard calling convention (the callee removes its
 *   arguments), except DoAutoRotate, which uses the C convention.
 * - No export lets an exception reach the caller: each family answers with its own result
 *   codes, a NULL handle or 0, as its header says.
 * - Text is ANSI in the system code page unless a name ends in W (UTF-16). Paths and names
 *   are NUL-terminated; fixed arrays are filled with a terminator inside their size.
 * - Lengths exchanged with callers are in 0.1 mm or 0.01 inch, as the DEVMODE's private unit
 *   word says; the public paper width and length are always in 0.1 mm.
 * - Memory that a call hands out is released by the call that ends its handle's life.
 */
#ifndef MVUICT_MVUICT_H
#define MVUICT_MVUICT_H

#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)
#define MVUICT_API __stdcall
#define MVUICT_CDECL __cdecl
#else
#define MVUICT_API
#define MVUICT_CDECL
#endif

#ifdef __cplusplus
#define MVUICT_EXTERN_C_BEGIN extern "C" {
#define MVUICT_EXTERN_C_END }
#else
#define MVUICT_EXTERN_C_BEGIN
#define MVUICT_EXTERN_C_END
#endif

/* The library's file, for callers that load it themselves. */
#define MVUICT_MODULE_NAME "MVUICT32.dll"

/* A movable global-memory block handle, as the system hands it out. */
typedef void* MVUICT_HGLOBAL;

/* Where the export table puts each family. */
#define MVUICT_FIRST_ORDINAL 200
#define MVUICT_LAST_ORDINAL 307
#define MVUICT_FIRST_EMPTY_ORDINAL 243 /* 243 to 299 hold no function */
#define MVUICT_LAST_EMPTY_ORDINAL 299

#endif
