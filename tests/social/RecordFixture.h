#pragma once
// Fixes the clock and captures the log for challenge-record tests, and puts both back afterwards.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/DateTime.h"
#include "engine/Debug.h"
#include "engine/SingleInstance.h"

// The example record's finish time: 2019-01-01T00:00:00Z.
inline constexpr std::int64_t NEW_YEAR_2019_UTC_TICKS = 636'818'976'000'000'000;
inline constexpr const char* EXAMPLE_RECORD =
    R"({"UN":"","UID":"","GID":"c9f2d4e6-8a1b-4e3f-9d2c-6b5a4f3e2d1c","TIME":"-8586553060854775808",)"
    R"("L":8,"S":412,"UG":0,"D":230.5,"GG":false,"T":[{"T":"TILE_0","HC":true},)"
    R"({"T":"TILE_4","CI":1,"CT":"SHIELD"},{"T":"TILE_2"}]})";

class RecordTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetGlobals();
        // One hour east of UTC, so that the local-to-UTC conversion is really exercised.
        DateTime::SetClockForTests(NEW_YEAR_2019_UTC_TICKS, 3600);
        Debug::Capture();
    }
    void TearDown() override {
        ResetGlobals();
        Debug::Capture(false);
    }
};
