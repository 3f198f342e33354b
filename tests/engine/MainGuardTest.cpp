/*
 * Runs small bodies through MainGuard::Run with a string stream for the messages, and checks both
 * status and text when the body returns, throws a standard exception or throws something else.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "engine/MainGuard.h"

namespace {

TEST(MainGuardTest, PassesTheStatusOnAndTurnsWhatEscapesIntoAMessageAndStatusOne) {
    std::ostringstream err;
    EXPECT_EQ(MainGuard::Run(
                  "prog", [] { return 2; }, err),
              2);
    EXPECT_EQ(err.str(), "");

    EXPECT_EQ(MainGuard::Run(
                  "prog", []() -> int { throw std::runtime_error("disk on fire"); }, err),
              1);
    EXPECT_EQ(err.str(), "prog: unexpected error: disk on fire\n");

    // The stream still holds the message just checked, and the next comparison is against the
    // whole text.
    err.str("");
    EXPECT_EQ(MainGuard::Run(
                  "prog", []() -> int { throw 42; }, err),
              1);
    EXPECT_EQ(err.str(), "prog: unexpected error of an unknown kind\n");
}

}  // namespace
