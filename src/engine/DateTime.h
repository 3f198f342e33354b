#pragma once
// A calendar date-time as 100-nanosecond ticks since 0001-01-01T00:00:00 plus a kind, with the 64-bit binary
// form the stored records use. This is the only place that reads the system clock and the local UTC offset;
// tests fix both with SetClockForTests, and the game clock (StartGameClock) replaces the system clock with a
// chosen start that advances with the frames.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
  public:
    static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;
    static constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999;  // 9999-12-31T23:59:59.9999999
    static constexpr std::int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

    constexpr DateTime() = default;  // 0001-01-01T00:00:00, unspecified
    // Ticks outside 0..MAX_TICKS are clamped into it.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Fields past their range roll over (day 32 is the 1st of the next month); the result is clamped to
    // the years 1..9999.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime Now();     // local
    static DateTime UtcNow();  // UTC
    static DateTime Today();   // local midnight

    std::int64_t Ticks() const { return ticks; }
    DateTimeKind Kind() const { return kind; }
    DateTime WithKind(DateTimeKind newKind) const { return DateTime(ticks, newKind); }  // same ticks

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfYear() const;  // 1..366
    int DayOfWeek() const;  // 0 = Sunday .. 6 = Saturday
    DateTime Date() const;  // midnight of the same day, same kind
    std::int64_t TimeOfDayTicks() const;

    // Like the platform the records come from, AddDays and AddSeconds round the amount to whole
    // milliseconds. Results beyond the representable range are clamped.
    DateTime AddDays(double days) const;
    DateTime AddHours(double hours) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddTicks(std::int64_t delta) const;

    // Utc and Local convert; an Unspecified value counts as local for ToUniversalTime and as UTC for
    // ToLocalTime.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    // Ticks from `from` to `to`, and the whole days of that span truncated toward zero. Kinds are ignored.
    static std::int64_t TicksBetween(DateTime from, DateTime to) { return to.ticks - from.ticks; }
    static int WholeDaysBetween(DateTime from, DateTime to);

    // Ticks in bits 0-61, kind in bits 62-63. A local value stores its UTC ticks (ticks minus the UTC offset
    // in effect at that time, wrapped into 62 bits when negative), so its binary form is a negative number.
    std::int64_t ToBinary() const;
    // Reverses ToBinary; a local value comes back in the reader's local time. None for ticks out of range.
    static std::optional<DateTime> FromBinary(std::int64_t data);

    std::string ToBinaryText() const;  // the decimal text of ToBinary()
    // Parses a signed decimal 64-bit number (surrounding ASCII blanks allowed) and decodes it.
    static std::optional<DateTime> FromBinaryText(std::string_view text);
    static std::optional<std::int64_t> ParseInt64(std::string_view text);

    std::string ToIsoText() const;  // "2019-01-01T00:00:00.0000000", for logs and test messages

    // Comparisons look at the ticks only, not the kind.
    friend bool operator==(DateTime a, DateTime b) { return a.ticks == b.ticks; }
    friend std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks <=> b.ticks; }

    // UTC offset in ticks of the local zone at a UTC instant, or for a local wall-clock time.
    static std::int64_t UtcOffsetTicksAtUtc(std::int64_t utcTicks);
    static std::int64_t UtcOffsetTicksAtLocal(std::int64_t localTicks);

    // Fixes "now" (as UTC ticks) and a constant UTC offset until ResetClock(); AdvanceClockForTests moves
    // the fixed now forward.
    static void SetClockForTests(std::int64_t utcTicks, int utcOffsetSeconds = 0);
    static void AdvanceClockForTests(std::int64_t ticks);
    static void ResetClock();

    // From now on "now" is `localStart` (a local wall-clock time, converted with the zone's offset at that
    // time) plus the unscaled game time elapsed since this call: the clock advances with the frames only.
    // The UTC offset still comes from the system's zone (TZ).
    static void StartGameClock(DateTime localStart);
    // "YYYY-MM-DDTHH:MM:SS" exactly, every field in its calendar range (February 29 only in leap years); the
    // result is a local time. None otherwise.
    static std::optional<DateTime> ParseLocalIso(std::string_view text);

  private:
    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};
