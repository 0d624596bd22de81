// The one place where the driver-data family turns exceptions into its result codes.
#pragma once

#include <new>

#include "mvuict/mvdd.h"

// Runs body and answers its result. Out of memory answers MVDD_E_NO_MEMORY; any other
// exception answers failure, which each export names (its own "not done" result).
template <typename Body>
int GuardDriverDataCall(int failure, Body&& body) noexcept {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return MVDD_E_NO_MEMORY;
    } catch (...) {
        return failure;
    }
}
