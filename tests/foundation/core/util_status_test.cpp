/*
 * Checks how exceptions become numeric utility codes and how a heap buffer replaces its block.
 */
#include "foundation/core/util_status.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "foundation/core/heap_buffer.h"

namespace {

// Returned codes pass through unchanged; anything thrown that has no code of its own, even a plain
// int, becomes 12.
TEST(CatchUtilCode, TurnsEachKindOfExceptionIntoItsCode) {
    EXPECT_EQ(CatchUtilCode([] { return 0; }), 0);
    EXPECT_EQ(CatchUtilCode([] { return 4; }), 4);
    EXPECT_EQ(CatchUtilCode([]() -> int { throw MvUtilException(7); }), 7);
    EXPECT_EQ(CatchUtilCode([]() -> int { throw std::bad_alloc(); }), 1);
    EXPECT_EQ(CatchUtilCode([]() -> int { throw std::runtime_error("x"); }), 12);
    EXPECT_EQ(CatchUtilCode([]() -> int { throw 5; }), 12);
}

TEST(CHeapBuffer, AllocateReplacesTheBlock) {
    CHeapBuffer buffer;
    EXPECT_EQ(buffer.Data(), nullptr);
    void* first = buffer.Allocate(16);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(buffer.Data(), first);
    void* empty = buffer.Allocate(0);  // a block of 0 bytes is still a block
    // Not compared with first, because the allocator may hand out the same address again.
    EXPECT_NE(empty, nullptr);
    EXPECT_EQ(buffer.Data(), empty);
}

}  // namespace
