// The calling convention of functions that other modules export to this library.
#pragma once

#if defined(_WIN32)
#define PLATFORM_STDCALL __stdcall
#else
#define PLATFORM_STDCALL
#endif
