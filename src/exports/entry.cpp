// The library's entry point. Loading keeps no state and starts nothing: every export builds
// what it needs from its arguments.

extern "C" int __stdcall DllMain(void* /*module*/, unsigned long /*reason*/, void* /*reserved*/) {
    return 1;
}
