/*
 * Checks the engine's tick-based date type: calendar fields, arithmetic, comparison, conversion
 * between local and universal time, the 64-bit binary form and the reading of text. Known dates
 * are compared with literal tick counts, so the calendar arithmetic is not only checked against
 * itself. Tests that depend on the clock or the zone either fix both with SetClockForTests or run
 * real zone rules under a ScopedTimeZone. Both ways change state shared by the whole process, so
 * the fixture resets the globals before and after each test and ScopedTimeZone puts the old zone
 * back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/SingleInstance.h"
#include "engine/Time.h"

namespace {

constexpr std::int64_t HOUR = DateTime::TICKS_PER_HOUR;
constexpr std::int64_t TICKS_2019 = 636'818'976'000'000'000;  // 2019-01-01T00:00:00
// A local value is stored as its UTC ticks with the top bit set: INT64_MIN +
// 636'818'976'000'000'000 gives this number at offset 0. An offset east of UTC lowers it by the
// same number of ticks.
constexpr std::int64_t LOCAL_2019_AT_UTC_OFFSET_0 = -8'586'553'060'854'775'808;

class DateTimeTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetGlobals(); }
    void TearDown() override { ResetGlobals(); }
};

// Runs the real (not fixed) clock under a POSIX TZ rule, which needs no zone database.
class ScopedTimeZone {
  public:
    explicit ScopedTimeZone(const char* tz) {
        const char* old = std::getenv("TZ");
        hadOld = old != nullptr;
        // Copied before setenv runs, since changing the environment may invalidate the pointer
        // that getenv returned.
        if (hadOld) oldValue = old;
        setenv("TZ", tz, 1);
        // Makes the C library take up the new rule now; localtime_r, for one, need not look at TZ
        // again by itself.
        tzset();
    }
    ~ScopedTimeZone() {
        // An unset TZ means the system's zone and an empty one means UTC, so a variable that did
        // not exist is removed instead of being set to an empty text.
        if (hadOld)
            setenv("TZ", oldValue.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

  private:
    bool hadOld = false;
    std::string oldValue;
};

}  // namespace

TEST_F(DateTimeTest, CalendarFieldsMatchKnownDates) {
    struct Case {
        int y, mo, d, h, mi, s;
        std::int64_t ticks;
        int dayOfYear;
        int dayOfWeek;
    };
    // The day of the week counts from Sunday as 0: 0001-01-01 is a Monday and gives 1. 2000-02-29
    // is day 31 + 29 = 60 and exists because 2000 is divisible by 400. The last row lies 9'999'999
    // ticks below MAX_TICKS, since the range ends with the last tick of that second.
    const std::vector<Case> cases = {
        {1, 1, 1, 0, 0, 0, 0, 1, 1},
        {1970, 1, 1, 0, 0, 0, DateTime::UNIX_EPOCH_TICKS, 1, 4},
        {2000, 2, 29, 12, 30, 15, 630'874'242'150'000'000, 60, 2},
        {2019, 1, 1, 0, 0, 0, TICKS_2019, 1, 2},
        {2019, 12, 31, 23, 59, 59, 637'134'335'990'000'000, 365, 2},
        {2020, 12, 31, 0, 0, 0, 637'449'696'000'000'000, 366, 4},
        {9999, 12, 31, 23, 59, 59, DateTime::MAX_TICKS - 9'999'999, 365, 5},
    };
    for (const Case& c : cases) {
        DateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(t.Ticks(), c.ticks) << c.y << "-" << c.mo << "-" << c.d;
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.mo);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), c.h);
        EXPECT_EQ(t.Minute(), c.mi);
        EXPECT_EQ(t.Second(), c.s);
        EXPECT_EQ(t.DayOfYear(), c.dayOfYear) << t.ToIsoText();
        EXPECT_EQ(t.DayOfWeek(), c.dayOfWeek) << t.ToIsoText();
    }
}

TEST_F(DateTimeTest, OutOfRangeFieldsRollOverAndClamp) {
    // A field outside its range carries into the next larger one: January 32 is February 1, month
    // 0 is the December before, and day 0 of March is the last day of February.
    EXPECT_EQ(DateTime(2019, 1, 32), DateTime(2019, 2, 1));
    EXPECT_EQ(DateTime(2019, 13, 1), DateTime(2020, 1, 1));
    EXPECT_EQ(DateTime(2019, 0, 1), DateTime(2018, 12, 1));
    EXPECT_EQ(DateTime(2019, 3, 0), DateTime(2019, 2, 28));
    EXPECT_EQ(DateTime(2019, 1, 1, 24, 0, 0), DateTime(2019, 1, 2));
    // Results outside the years 1 to 9999 stop at the nearer end, and so do raw ticks: -5 becomes
    // 0.
    EXPECT_EQ(DateTime(0, 6, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(10000, 1, 1).Ticks(), DateTime::MAX_TICKS);
    EXPECT_EQ(DateTime(2019, 1, 2147483647).Ticks(), DateTime::MAX_TICKS);
    EXPECT_EQ(DateTime(-5).Ticks(), 0);
}

// Fields at the ends of int, alone or cancelling each other, roll over or clamp without overflowing.
TEST_F(DateTimeTest, ExtremeFieldsClampWithoutOverflow) {
    constexpr int MAX = INT32_MAX, MIN = INT32_MIN;
    // The day alone lies far below the range and the hours bring it back, so the clamp may come
    // only after all fields are summed.
    EXPECT_EQ(DateTime(2019, 1, 1 - 89'478'485, MAX), DateTime(2019, 1, 1, 7));  // MAX h = 89478485 d 7 h
    // 1'491'309 days are 2'147'484'960 minutes; less the 2'147'483'648 of MIN, 1'312 remain, which
    // is 21:52.
    EXPECT_EQ(DateTime(2019, 1, 1 + 1'491'309, 0, MIN), DateTime(2019, 1, 1, 21, 52));
    EXPECT_EQ(DateTime(2019, MIN, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(2019, 1, MIN).Ticks(), 0);
    EXPECT_EQ(DateTime(MIN, MIN, MIN, MIN, MIN, MIN).Ticks(), 0);
    EXPECT_EQ(DateTime(MAX, MAX, MAX, MAX, MAX, MAX).Ticks(), DateTime::MAX_TICKS);
    EXPECT_EQ(DateTime(2019, MAX, 1).Ticks(), DateTime::MAX_TICKS);
}

TEST_F(DateTimeTest, DateKeepsTheKindAndDropsTheTime) {
    DateTime t(2019, 3, 5, 17, 45, 12, DateTimeKind::Local);
    DateTime d = t.Date();
    EXPECT_EQ(d, DateTime(2019, 3, 5));
    // Equality looks at the ticks alone, so the kind needs a check of its own.
    EXPECT_EQ(d.Kind(), DateTimeKind::Local);
    EXPECT_EQ(t.TimeOfDayTicks(), (17 * 3600 + 45 * 60 + 12) * DateTime::TICKS_PER_SECOND);
}

TEST_F(DateTimeTest, AddingRoundsToMillisecondsAndClampsAtTheEnds) {
    const DateTime base(2019, 12, 31, 12, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(base.AddDays(1), DateTime(2020, 1, 1, 12, 0, 0));
    EXPECT_EQ(base.AddDays(-100).Date(), DateTime(2019, 9, 22));
    EXPECT_EQ(base.AddDays(0.5), DateTime(2020, 1, 1));
    EXPECT_EQ(base.AddDays(1).Kind(), DateTimeKind::Local);
    // Amounts round to whole milliseconds, halves away from zero: 1000.4 ms becomes 1000, 0.5 ms
    // becomes 1 and -0.5 ms becomes -1.
    EXPECT_EQ(base.AddSeconds(1.0004).Ticks() - base.Ticks(), DateTime::TICKS_PER_SECOND);
    EXPECT_EQ(base.AddSeconds(0.0005).Ticks() - base.Ticks(), DateTime::TICKS_PER_MILLISECOND);
    EXPECT_EQ(base.AddSeconds(-0.0005).Ticks() - base.Ticks(), -DateTime::TICKS_PER_MILLISECOND);
    EXPECT_EQ(base.AddHours(-12), DateTime(2019, 12, 31));
    EXPECT_EQ(DateTime(DateTime::MAX_TICKS).AddDays(1).Ticks(), DateTime::MAX_TICKS);
    EXPECT_EQ(DateTime(0).AddSeconds(-1).Ticks(), 0);
    // 1e300 days do not fit a 64-bit tick count, and converting such a double to an integer is
    // undefined, so the limit has to apply before the conversion.
    EXPECT_EQ(base.AddDays(1e300).Ticks(), DateTime::MAX_TICKS);
    EXPECT_EQ(base.AddDays(-1e300).Ticks(), 0);
    EXPECT_EQ(base.AddTicks(INT64_MIN).Ticks(), 0);
    // The plain sum would overflow, so the room left up to MAX_TICKS must be respected without
    // forming it.
    EXPECT_EQ(base.AddTicks(INT64_MAX).Ticks(), DateTime::MAX_TICKS);
}

TEST_F(DateTimeTest, WholeDaysBetweenTruncatesTowardZero) {
    struct Case {
        DateTime from, to;
        int days;
    };
    // The result counts full 24-hour spans, not midnights crossed: 23:59 to the next midnight is 0
    // days, and taking Date() first makes it 1. From January 3 back to noon on January 1 is -1.5
    // days, which gives -1 where rounding down would give -2.
    const std::vector<Case> cases = {
        {DateTime(2019, 1, 1, 23, 59, 0), DateTime(2019, 1, 2), 0},
        {DateTime(2019, 1, 1, 23, 59, 0).Date(), DateTime(2019, 1, 2), 1},
        {DateTime(2019, 1, 1), DateTime(2019, 1, 3, 23, 0, 0), 2},
        {DateTime(2019, 1, 3), DateTime(2019, 1, 1, 12, 0, 0), -1},
        {DateTime(2019, 1, 1), DateTime(2020, 1, 1), 365},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateTime::WholeDaysBetween(c.from, c.to), c.days)
            << c.from.ToIsoText() << " " << c.to.ToIsoText();
}

TEST_F(DateTimeTest, ComparisonsIgnoreTheKind) {
    DateTime utc(2019, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    DateTime local(2019, 1, 1, 0, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(utc, local);
    EXPECT_LT(utc, local.AddSeconds(1));
    EXPECT_GT(utc, local.AddSeconds(-1));
    EXPECT_LE(utc, local);
}

TEST_F(DateTimeTest, TestClockFixesNowAndTheOffset) {
    // The first argument is the UTC time in ticks, the second the local offset in seconds east of
    // UTC: noon plus 2 * 3600 s reads as 14:00 in Now().
    DateTime::SetClockForTests(DateTime(2019, 1, 1, 12, 0, 0).Ticks(), 2 * 3600);
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2019, 1, 1, 12, 0, 0));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(), DateTime(2019, 1, 1, 14, 0, 0));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);

    // Noon less 13 hours is 23:00 on the day before, so Today() must apply the offset before it
    // cuts off the time.
    DateTime::SetClockForTests(DateTime(2019, 1, 1, 12, 0, 0).Ticks(), -13 * 3600);
    EXPECT_EQ(DateTime::Today(), DateTime(2018, 12, 31));
    EXPECT_EQ(DateTime::Today().Kind(), DateTimeKind::Local);

    DateTime::AdvanceClockForTests(DateTime::TICKS_PER_DAY);
    EXPECT_EQ(DateTime::Today(), DateTime(2019, 1, 1));
}

TEST_F(DateTimeTest, ConvertsBetweenLocalAndUniversal) {
    // Only the offset matters here, as no check reads the current time. 03:00 UTC less five hours
    // falls on the previous day and in the previous month.
    DateTime::SetClockForTests(0, -5 * 3600);
    DateTime utc(2019, 6, 1, 3, 0, 0, DateTimeKind::Utc);
    DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local, DateTime(2019, 5, 31, 22, 0, 0));
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    // A value that already has the wanted kind comes back unshifted.
    EXPECT_EQ(local.ToLocalTime(), local);
    // Unspecified counts as UTC going to local and as local going to UTC.
    EXPECT_EQ(DateTime(2019, 6, 1, 3, 0, 0).ToLocalTime(), local);
    EXPECT_EQ(DateTime(2019, 5, 31, 22, 0, 0).ToUniversalTime(), utc);
}

TEST_F(DateTimeTest, BinaryFormMatchesKnownValuesAndRoundTrips) {
    struct Case {
        const char* name;
        DateTime value;
        int offsetSeconds;
        std::int64_t binary;
    };
    // Utc sets bit 62, Local the top bit and Unspecified neither. Local stores UTC ticks, so one
    // hour east lowers the number by HOUR, while the other two kinds ignore the offset. In the
    // last row, 00:30 on the first day is 30 minutes before tick 0 in UTC; the negative count is
    // kept modulo 2^62 and must be read back as negative.
    const std::vector<Case> cases = {
        {"local, offset 0", DateTime(2019, 1, 1, 0, 0, 0, DateTimeKind::Local), 0,
         LOCAL_2019_AT_UTC_OFFSET_0},
        {"local, UTC+1", DateTime(2019, 1, 1, 0, 0, 0, DateTimeKind::Local), 3600,
         LOCAL_2019_AT_UTC_OFFSET_0 - HOUR},
        {"local, UTC-5:30", DateTime(2019, 1, 1, 0, 0, 0, DateTimeKind::Local), -(5 * 3600 + 1800),
         LOCAL_2019_AT_UTC_OFFSET_0 + 5 * HOUR + HOUR / 2},
        {"utc", DateTime(2019, 1, 1, 0, 0, 0, DateTimeKind::Utc), 3600, TICKS_2019 + (std::int64_t{1} << 62)},
        {"unspecified", DateTime(2019, 1, 1), 3600, TICKS_2019},
        {"local just after year 1 east of UTC wraps into 62 bits", DateTime(HOUR / 2, DateTimeKind::Local),
         3600, INT64_MIN + (std::int64_t{1} << 62) - HOUR / 2},
    };
    for (const Case& c : cases) {
        // Set before both conversions: a local value needs the offset for writing and again for
        // reading.
        DateTime::SetClockForTests(TICKS_2019, c.offsetSeconds);
        EXPECT_EQ(c.value.ToBinary(), c.binary) << c.name;
        std::optional<DateTime> back = DateTime::FromBinary(c.binary);
        ASSERT_TRUE(back.has_value()) << c.name;
        EXPECT_EQ(back->Ticks(), c.value.Ticks()) << c.name;
        EXPECT_EQ(back->Kind(), c.value.Kind()) << c.name;
    }
}

TEST_F(DateTimeTest, LocalBinaryIsReadInTheReadersZone) {
    DateTime::SetClockForTests(TICKS_2019, 2 * 3600);
    // 10:00 at UTC+2 is stored as 08:00 UTC and read at UTC-5 as 03:00. The instant survives, not
    // the wall time.
    const std::int64_t written = DateTime(2019, 1, 1, 10, 0, 0, DateTimeKind::Local).ToBinary();
    DateTime::SetClockForTests(TICKS_2019, -5 * 3600);
    std::optional<DateTime> read = DateTime::FromBinary(written);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, DateTime(2019, 1, 1, 3, 0, 0));
    EXPECT_EQ(read->Kind(), DateTimeKind::Local);
}

TEST_F(DateTimeTest, FromBinaryRejectsTicksOutOfRange) {
    // The offset decides the local case: MAX_TICKS as a UTC count lands an hour past the end once
    // shifted, while the same number without a flag is the last valid value.
    DateTime::SetClockForTests(TICKS_2019, 3600);
    const std::int64_t utcFlag = std::int64_t{1} << 62;
    EXPECT_FALSE(DateTime::FromBinary(DateTime::MAX_TICKS + 1).has_value());
    EXPECT_FALSE(DateTime::FromBinary(utcFlag | (DateTime::MAX_TICKS + 1)).has_value());
    EXPECT_FALSE(
        DateTime::FromBinary(INT64_MIN | DateTime::MAX_TICKS).has_value());  // local, past 9999 once shifted
    EXPECT_TRUE(DateTime::FromBinary(DateTime::MAX_TICKS).has_value());
}

TEST_F(DateTimeTest, BinaryTextParsesSignedDecimalsOnly) {
    DateTime::SetClockForTests(TICKS_2019, 0);
    EXPECT_EQ(DateTime(2019, 1, 1, 0, 0, 0, DateTimeKind::Local).ToBinaryText(), "-8586553060854775808");
    // White space around the number is skipped; between digits, as in "1 2" below, it is an error.
    std::optional<DateTime> parsed = DateTime::FromBinaryText(" -8586553060854775808\n");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, DateTime(2019, 1, 1));
    EXPECT_EQ(parsed->Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::ParseInt64("+42"), 42);

    // The two 19-digit numbers lie one step outside the 64-bit range and must be refused, neither
    // wrapped nor held at the limit.
    for (const char* bad : {"", "   ", "abc", "12x", "1.5", "--1", "+-1", "+", "-", "9223372036854775808",
                            "-9223372036854775809", "1 2"})
        EXPECT_FALSE(DateTime::FromBinaryText(bad).has_value()) << '"' << bad << '"';
}

TEST_F(DateTimeTest, RealClockFollowsTheZoneRulesOfEachDate) {
    // POSIX counts offsets westward, so CET-1 is UTC+1. Summer time, one hour further ahead, runs
    // from the last Sunday of March to the last Sunday of October.
    ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    const DateTime winter(2019, 1, 15, 12, 0, 0, DateTimeKind::Local);
    const DateTime summer(2019, 7, 15, 12, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(winter.ToUniversalTime(), DateTime(2019, 1, 15, 11, 0, 0));
    EXPECT_EQ(summer.ToUniversalTime(), DateTime(2019, 7, 15, 10, 0, 0));
    EXPECT_EQ(DateTime(2019, 7, 15, 10, 0, 0, DateTimeKind::Utc).ToLocalTime(), summer);
    // Writing and reading must both use the offset of the date itself; today's offset would be an
    // hour off for one of the two.
    for (DateTime t : {winter, summer}) {
        std::optional<DateTime> back = DateTime::FromBinary(t.ToBinary());
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, t) << t.ToIsoText();
    }
}

TEST_F(DateTimeTest, RealClockIsNearTheSystemClock) {
    // Read first and cut to whole seconds, so the engine's clock should not fall below it. The
    // minute of room below allows for a slow machine.
    const std::int64_t before = DateTime::UNIX_EPOCH_TICKS + std::time(nullptr) * DateTime::TICKS_PER_SECOND;
    const DateTime now = DateTime::UtcNow();
    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
    EXPECT_GE(now.Ticks(), before);
    EXPECT_LT(now.Ticks(), before + 60 * DateTime::TICKS_PER_SECOND);
}

TEST_F(DateTimeTest, GameClockStartsAtTheGivenLocalTimeAndAdvancesWithTheFrames) {
    ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    Time::Reset();
    Time::SetFixedStep(0.5f);
    Time::BeginFrame(0);  // time already run before the clock starts does not count
    // The start is a local time, so the zone has to be in place before this call: 23:59 in winter
    // is 22:59 UTC.
    DateTime::StartGameClock(DateTime(2026, 12, 31, 23, 59, 0, DateTimeKind::Local));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 12, 31, 22, 59, 0)) << "the zone's offset, from TZ";
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 12, 31, 23, 59, 0));
    for (int i = 0; i < 120; ++i) Time::BeginFrame(5.0f);  // the measured time plays no part
    EXPECT_EQ(DateTime::Now(), DateTime(2027, 1, 1, 0, 0, 0)) << "120 frames of 0.5 s";
    EXPECT_EQ(DateTime::Today(), DateTime(2027, 1, 1));
    EXPECT_EQ(DateTime::Today().DayOfYear(), 1);
    Time::Reset();
}

TEST_F(DateTimeTest, LocalIsoTextIsReadStrictly) {
    std::optional<DateTime> good = DateTime::ParseLocalIso("2024-02-29T23:05:09");
    ASSERT_TRUE(good.has_value());
    EXPECT_EQ(*good, DateTime(2024, 2, 29, 23, 5, 9));
    EXPECT_EQ(good->Kind(), DateTimeKind::Local);
    // The DateTime constructor would roll 24:00 or April 31 over, so the reader has to check the
    // ranges itself. 1900 is divisible by 100 but not by 400 and has no February 29.
    // "2024-1-01T00:00:000" has the right length of 19 but misplaced separators, and "+024" puts a
    // sign where a digit belongs.
    for (const char* bad :
         {"", "2024-02-29", "2024-02-29 23:05:09", "2023-02-29T00:00:00", "1900-02-29T00:00:00",
          "2024-13-01T00:00:00", "2024-00-10T00:00:00", "2024-04-31T00:00:00", "2024-01-01T24:00:00",
          "2024-01-01T00:60:00", "2024-01-01T00:00:60", "0000-01-01T00:00:00", "2024-1-01T00:00:000",
          "2024-01-01T00:00:0x", "+024-01-01T00:00:00", "2024-01-01T00:00:00Z"})
        EXPECT_FALSE(DateTime::ParseLocalIso(bad).has_value()) << '"' << bad << '"';
}
