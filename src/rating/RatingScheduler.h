#pragma once
// The rating prompt's schedule: the stored counters of finished runs and launches, the real-time reading of
// the last show, and the decision, taken at each counted run, whether the prompt is due.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "rating/Configuration.h"

class RatingScheduler {
  public:
    static constexpr std::string_view _prefix = "RatingScheduler";
    static constexpr std::string_view CustomEventCountKey = "RatingSchedulerCustomEventCount";
    static constexpr std::string_view GameLaunchedCountKey = "RatingSchedulerGameLaunchedCount";
    static constexpr std::string_view LastShowTimeKey = "RatingSchedulerLastShowTime";

    RatingScheduler(Configuration configuration, std::function<void()> showCallback);

    // One more custom event (a finished run), then the evaluation step.
    void IncrementCustomEventCount();
    // Reads the real-time clock (and saves it) and shows the prompt when the schedule allows.
    void Evaluate();
    // One more counted launch.
    static void IncrementGameLaunchedCount();

    // The stored values as the schedule reads them: a counter that is not a whole number of zero or more
    // reads 0; a last show time that is not plain digits of a tick count reads 0, never shown.
    static int CustomEventCount();
    static int GameLaunchedCount();
    static bool DidFirstShowHappen() { return LastShowTime() != 0; }
    static std::int64_t LastShowTime();
    static void SetLastShowTime(std::int64_t ticks);

    // Puts every stored value that does not read as the schedule writes it back to its fallback, with one
    // error line naming them all; nothing when all are sound. Returns whether something was repaired.
    static bool RepairStoredValues();
    // Deletes the three keys.
    static void DeleteStoredValues();

    Configuration configuration;
    std::function<void()> showCallback;

  private:
    void Show(std::int64_t now);
};
