#pragma once
// A clock of elapsed real time that survives restarts: it keeps the last UTC reading and the time
// accumulated so far in the settings entry "TimeData", so time spent while the game was closed counts too.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/DateTime.h"

class RealTime {
  public:
    static constexpr std::string_view key = "TimeData";

    // Elapsed real time in 100-nanosecond ticks, after bringing the clock up to date.
    static std::int64_t Now();
    // Writes the clock to "TimeData" and flushes the settings store.
    static void Save();
    // Once at the start of the program: reads the stored clock (or starts one at zero), brings it up to
    // date and saves it. An entry that cannot be read starts the clock at zero with one error line.
    static void InitializeBeforeScene();
    // Adds the time since the last reading. A clock set backwards makes this negative: the elapsed time
    // shrinks (nothing clamps it), so a prompt comes later rather than never.
    static void Refresh();

    // The state as the stored form names it, for the report and tests.
    static std::int64_t elapsedTicks() { return elapsed; }
    static DateTime systemTimeValue() { return systemTime; }
    // The JSON text the clock is stored as.
    static std::string ToText();
    static void Reset();

  private:
    static inline std::int64_t elapsed = 0;
    static inline DateTime systemTime{};
};
