// How the lower layers' codes and the exceptions of an operation become the families' results.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "instance/pic_codes.h"
#include "instance/session/session_status.h"

namespace {

TEST(ResultCodes, UtilityCodesMapOntoResults) {
    const int expected[][2] = {{0, 0},   {1, 4},    {2, 5},    {3, 6},    {4, 7},
                               {5, 1},   {6, 3},    {7, 2},    {8, 9},    {9, 10},
                               {10, 11}, {11, 100}, {12, 100}, {13, 100}, {-1, 100}};
    for (const auto& [code, result] : expected)
        EXPECT_EQ(pic::MapUtilCode(code), result) << code;
}

TEST(ResultCodes, SessionStatusesMapOntoResults) {
    const int expected[][2] = {{0, 0},  {4, 4},   {5, 10},  {6, 10},   {8, 10},
                               {9, 10}, {10, 10}, {11, 10}, {100, 10}, {1, 10}};
    for (const auto& [status, result] : expected)
        EXPECT_EQ(pic::MapSessionCode(status), result) << status;
}

TEST(ResultCodes, AnOperationTurnsWhatItRaisesIntoItsResult) {
    EXPECT_EQ(pic::GuardPicOperation([] { return 12; }), 12);
    EXPECT_EQ(pic::GuardPicOperation([]() -> int { throw CPicException(15); }), 15);
    EXPECT_EQ(pic::GuardPicOperation([]() -> int { throw MvUtilException(5); }), 1);
    EXPECT_EQ(pic::GuardPicOperation([]() -> int { throw std::bad_alloc(); }), 4);
    EXPECT_EQ(pic::GuardPicOperation([]() -> int { throw std::runtime_error("x"); }), 100);
    EXPECT_EQ(pic::GuardPicOperation([] { return pic::RaiseIfFailed(PIC_E_LIST_TOO_LONG); }),
              PIC_E_LIST_TOO_LONG);
    EXPECT_EQ(pic::GuardPicOperation([] { return pic::RaiseIfFailed(PIC_OK) + 3; }), 3);
}

TEST(ResultCodes, AnEntryPointTurnsAnythingThatEscapesIntoBadArgument) {
    EXPECT_EQ(pic::GuardPicExport([] { return 8; }), 8);
    EXPECT_EQ(pic::GuardPicExport([]() -> int { throw CPicException(10); }), 5);
    EXPECT_EQ(pic::GuardPicExport([]() -> int { throw std::bad_alloc(); }), 5);
}

TEST(ResultCodes, ASessionOperationTurnsWhatItRaisesIntoItsStatus) {
    EXPECT_EQ(GuardSessionCall([] { return 0; }), 0);
    EXPECT_EQ(GuardSessionCall([] { return RaiseIfSessionFailed(11); }), 11);
    EXPECT_EQ(GuardSessionCall([]() -> int { throw std::bad_alloc(); }), 4);
    EXPECT_EQ(GuardSessionCall([]() -> int { throw CPicException(5); }), 100);
}

}  // namespace
