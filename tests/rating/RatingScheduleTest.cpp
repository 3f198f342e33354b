// The rating prompt's schedule over program starts: the real-time clock that counts closed days too, the
// rules before the first show and between shows, the stored form of the last show, stored values that were
// edited or damaged, and a clock set backwards or forwards.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <string>

#include "FreshGlobals.h"
#include "engine/DateTime.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "rating/RatingScene.h"
#include "rating/RatingScheduler.h"
#include "rating/RealTime.h"

namespace {

// A fixed start, so that expected clock values can be written as START plus or minus whole days.
const std::int64_t START = DateTime(2027, 1, 4, 12, 0, 0).Ticks();
constexpr std::int64_t DAY = DateTime::TICKS_PER_DAY;

class RatingScheduleTest : public ::testing::Test {
  protected:
    RatingScheduleTest() { Fresh(); }

    // Called by the constructor and again for every table row, so that no row sees the stored
    // values, log lines or show count of the row before it.
    void Fresh() {
        PlayerPrefs::Reset();
        RealTime::Reset();
        Debug::Reset();
        Debug::Capture();
        DateTime::SetClockForTests(START);
        shows = 0;
    }
    // A start of the program.
    static void Launch() { RatingScene::StartOfProgram(); }
    // Takes fractions, rounded to whole ticks. With 2.99 and 3.01 days a case stands about a
    // quarter of an hour on either side of a three-day limit.
    static void PassDays(double days) { DateTime::AdvanceClockForTests(std::llround(days * DAY)); }
    // The callback opens nothing and only counts. It holds a pointer to the fixture, so the
    // scheduler must not outlive the test case.
    RatingScheduler Scheduler(Configuration configuration = {}) {
        return RatingScheduler(configuration, [this] { ++shows; });
    }
    static void Events(RatingScheduler& scheduler, int n) {
        for (int i = 0; i < n; ++i) scheduler.IncrementCustomEventCount();
    }
    // Adds the flag itself, so every error line counts as one and ordinary lines as zero.
    static int ErrorLines() {
        int n = 0;
        for (const LogLine& line : Debug::Lines()) n += line.error;
        return n;
    }

    // Being a member, it is constructed before the constructor's body calls Fresh().
    FreshGlobals fresh;
    int shows = 0;
};

TEST_F(RatingScheduleTest, TheFirstShowNeedsThreeDaysMoreThanThreeLaunchesAndThreeRuns) {
    struct Case {
        const char* what;
        int launches;
        double days;
        bool closed;  // the days pass before the last start, while the game is closed
        int events;
        bool shown;
    };
    // All three conditions must hold at once. In the last row the third run brings the prompt and
    // restarts the count; the other four runs reach three again, but no days have passed since
    // that show, so the total stays at one.
    const Case cases[] = {
        {"three days not yet passed while playing", 4, 2.99, false, 3, false},
        {"three days passed while playing", 4, 3.01, false, 3, true},
        {"three days not yet passed while closed", 4, 2.99, true, 3, false},
        {"three days passed while closed", 4, 3.01, true, 3, true},
        {"three launches are not more than three", 3, 10, true, 3, false},
        {"two runs are too few", 4, 10, true, 2, false},
        {"more runs than needed show it once", 4, 10, false, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        // One start is held back for after the waiting time. In the closed rows the days then lie
        // between two starts, and the clock has to pick them up from its stored system time.
        for (int i = 0; i < c.launches - 1; ++i) Launch();
        if (c.closed) PassDays(c.days);
        Launch();
        if (!c.closed) PassDays(c.days);
        RatingScheduler scheduler = Scheduler();
        Events(scheduler, c.events);
        EXPECT_EQ(shows, c.shown ? 1 : 0);
        EXPECT_EQ(RatingScheduler::DidFirstShowHappen(), c.shown);
        EXPECT_EQ(ErrorLines(), 0);
    }
}

TEST_F(RatingScheduleTest, AfterAShowTheCountRestartsAndTheNextNeedsTheDaysBetween) {
    struct Case {
        double daysAfter;
        int events;
        bool showAfterEachEvent;
        bool shown;
    };
    // With ShowAfterEachEvent a single run is enough once the days have passed, where otherwise
    // two are too few. It does not lift the wait, as 4.99 days show, and time alone brings
    // nothing: after 30 days without a run there is still no second show.
    const Case cases[] = {
        {5.01, 3, false, true}, {4.99, 3, false, false}, {5.01, 2, false, false},
        {5.01, 1, true, true},  {4.99, 5, true, false},  {30, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.daysAfter) + " days, " + std::to_string(c.events) + " runs" +
                     (c.showAfterEachEvent ? ", after each run" : ""));
        Fresh();
        // Four starts, 3.01 days and three runs bring the first show in every row, so the rows
        // differ only in what follows it.
        for (int i = 0; i < 4; ++i) Launch();
        PassDays(3.01);
        Configuration configuration;
        configuration.ShowAfterEachEvent = c.showAfterEachEvent;
        RatingScheduler scheduler = Scheduler(configuration);
        Events(scheduler, 3);
        ASSERT_EQ(shows, 1);
        EXPECT_EQ(RatingScheduler::CustomEventCount(), 0);
        EXPECT_EQ(RatingScheduler::LastShowTime(), RealTime::elapsedTicks());
        PassDays(c.daysAfter);
        Events(scheduler, c.events);
        EXPECT_EQ(shows, c.shown ? 2 : 1);
        // A run that brings no show is still kept in the count: five runs at 4.99 days leave 5
        // stored.
        EXPECT_EQ(RatingScheduler::CustomEventCount(), c.shown ? 0 : c.events);
    }
}

TEST_F(RatingScheduleTest, TheLastShowTimeIsStoredAsPlainTicks) {
    // Limits low enough for one start, one day and one run: one start is more than zero, and 24
    // hours are more than half a day.
    Configuration soon;
    soon.DaysBefore = 0.5f;
    soon.GameLaunchesBefore = 0;
    soon.CustomEventsBefore = 1;
    Launch();
    DateTime::AdvanceClockForTests(24 * DateTime::TICKS_PER_HOUR);
    RatingScheduler scheduler = Scheduler(soon);
    scheduler.IncrementCustomEventCount();
    ASSERT_EQ(shows, 1);
    EXPECT_EQ(PlayerPrefs::GetString(RatingScheduler::LastShowTimeKey), "864000000000");
    // Both entries hold the same elapsed time, one day or 864000000000 ticks, while SystemTime is
    // the calendar moment at which it was reached.
    EXPECT_EQ(PlayerPrefs::GetString(RealTime::key),
              "{\"SystemTime\":" + std::to_string(START + DAY) + ",\"Elapsed\":864000000000}");
}

TEST_F(RatingScheduleTest, EditedOrDamagedValuesFallBackWithOneErrorLine) {
    const auto clock = [](std::int64_t systemTime, std::int64_t elapsed) {
        return "{\"SystemTime\":" + std::to_string(systemTime) + ",\"Elapsed\":" + std::to_string(elapsed) +
               "}";
    };
    // The defaults describe a player after a fallback: no runs, the one start just made, no
    // elapsed time and no show. Rows name only what differs.
    struct Case {
        const char* what;
        std::function<void()> store;
        const char* error;  // a piece of the one error line, or none
        int events = 0;
        int launches = 1;
        std::int64_t elapsed = 0;
        bool shownBefore = false;
    };
    using P = PlayerPrefs;
    const std::string_view events = RatingScheduler::CustomEventCountKey;
    const std::string_view launches = RatingScheduler::GameLaunchedCountKey;
    const std::string_view last = RatingScheduler::LastShowTimeKey;
    // The expected values are those after one start. A launch count of 2.5 falls back to 0 and
    // becomes 1, while INT_MAX stays where it is instead of overflowing. A last show of "0" is
    // sound but does not count as a show. For the clock saved ahead, five days elapsed less the
    // two days it was set back gives three.
    const Case cases[] = {
        {"negative run count", [&] { P::SetInt(events, -5); }, "RatingSchedulerCustomEventCount was -5"},
        {"run count as text", [&] { P::SetString(events, "3"); }, "CustomEventCount is not a whole number"},
        {"launch count as a fraction", [&] { P::SetFloat(launches, 2.5f); }, "GameLaunchedCount is not"},
        {"launch count at its largest", [&] { P::SetInt(launches, INT_MAX); }, nullptr, 0, INT_MAX},
        {"sound values", [&] { P::SetInt(events, 2), P::SetString(last, "0"); }, nullptr, 2},
        {"last show with letters", [&] { P::SetString(last, "12ab"); }, "\"12ab\" is not a tick count"},
        {"negative last show", [&] { P::SetString(last, "-864000000000"); }, "is not a tick count"},
        {"last show beyond the calendar", [&] { P::SetString(last, "99999999999999999999"); }, "tick count"},
        {"empty last show", [&] { P::SetString(last, ""); }, "tick count"},
        {"last show as a number entry", [&] { P::SetInt(last, 5); }, "tick count"},
        {"a last show far ahead is kept", [&] { P::SetString(last, "3155378975999999999"); }, nullptr, 0, 1,
         0, true},
        {"clock that does not parse", [] { P::SetString("TimeData", "{SystemTime:"); },
         "TimeData \"{SystemTime:"},
        {"clock that is no object", [] { P::SetString("TimeData", "[1,2]"); }, "not a JSON object"},
        {"clock without its elapsed time", [] { P::SetString("TimeData", "{\"SystemTime\":5}"); },
         "whole numbers"},
        {"clock before the calendar", [&] { P::SetString("TimeData", clock(-1, 0)); },
         "SystemTime is not a date"},
        {"elapsed beyond the calendar",
         [&] { P::SetString("TimeData", clock(START, 9'000'000'000'000'000'000)); },
         "Elapsed is out of range"},
        {"clock as a number entry", [] { P::SetInt("TimeData", 3); }, "TimeData is not a text entry"},
        {"empty clock starts at zero", [] { P::SetString("TimeData", ""); }, nullptr},
        {"clock saved two days ahead: set back, it shrinks",
         [&] { P::SetString("TimeData", clock(START + 2 * DAY, 5 * DAY)); }, nullptr, 0, 1, 3 * DAY},
        {"a negative elapsed time is kept", [&] { P::SetString("TimeData", clock(START, -2 * DAY)); },
         nullptr, 0, 1, -2 * DAY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        // The damage must be in the store before the start, since that is when the values are read
        // and repaired.
        c.store();
        Launch();
        EXPECT_EQ(ErrorLines(), c.error ? 1 : 0);
        if (c.error) {
            EXPECT_TRUE(Debug::Contains(c.error));
        }
        EXPECT_EQ(RatingScheduler::CustomEventCount(), c.events);
        EXPECT_EQ(RatingScheduler::GameLaunchedCount(), c.launches);
        EXPECT_EQ(RatingScheduler::DidFirstShowHappen(), c.shownBefore);
        EXPECT_EQ(RealTime::elapsedTicks(), c.elapsed);
        // Put back for good: the next start finds nothing to say, and runs never bring a prompt each.
        Launch();
        // Ten runs bring nothing in any row: most have only two starts, the row with INT_MAX
        // starts has no elapsed days, and the far-ahead last show leaves the days between shows
        // unfulfilled.
        RatingScheduler scheduler = Scheduler();
        Events(scheduler, 10);
        EXPECT_EQ(ErrorLines(), c.error ? 1 : 0);
        EXPECT_EQ(shows, 0);
    }
}

TEST_F(RatingScheduleTest, AClockSetBackOrForwardDelaysOrBringsThePromptButNeverRepeatsIt) {
    for (int i = 0; i < 4; ++i) Launch();
    RatingScheduler scheduler = Scheduler();
    PassDays(10);
    Events(scheduler, 3);
    ASSERT_EQ(shows, 1);
    // Back by thirty days: the elapsed time shrinks below the last show, and nothing comes.
    DateTime::SetClockForTests(START - 20 * DAY);
    Launch();
    // The last stored clock said ten days elapsed at START plus ten days. Moving to START minus
    // twenty days takes off thirty, and 10 - 30 = -20; the value may go below zero.
    EXPECT_EQ(RealTime::elapsedTicks(), -20 * DAY);
    Events(scheduler, 10);
    EXPECT_EQ(shows, 1);
    // To the end of the calendar and back to its start: no overflow, the stored clock stays readable.
    DateTime::SetClockForTests(DateTime::MAX_TICKS);
    // The ten runs refused above are still counted, so the first of these three brings the show.
    // The other two start a new count, which is why only one show is added.
    Events(scheduler, 3);
    EXPECT_EQ(shows, 2);
    DateTime::SetClockForTests(0);
    Launch();
    // The last show is now stored at the far end of the calendar, so the time since it is negative
    // and no number of runs is enough.
    Events(scheduler, 10);
    EXPECT_EQ(shows, 2);
    EXPECT_EQ(ErrorLines(), 0);
    // Back to today: the show at the calendar's end lies far ahead of the clock, so nothing comes (nothing
    // clamps a clock set backwards; the prompt only comes later).
    DateTime::SetClockForTests(START + 400 * DAY);
    Launch();
    Events(scheduler, 3);
    EXPECT_EQ(shows, 2);
    EXPECT_EQ(ErrorLines(), 0);
}

}  // namespace
