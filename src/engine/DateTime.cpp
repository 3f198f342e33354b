/*
 * Does calendar and clock arithmetic on one count of 100-nanosecond ticks, which the constructors
 * and AddTicks keep within 0..MAX_TICKS. Dates pass through day numbers relative to 1970, while
 * time-of-day fields are plain divisions of the ticks. Now and Today build on UtcNow, which picks
 * a fixed, game or system clock from one shared ClockState and leaves the zone offset to be added
 * afterwards. ToBinary and FromBinary use the same offset lookups, so the record of a local value
 * depends on the zone in effect when it is written and when it is read.
 */
#include "engine/DateTime.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/SingleInstance.h"
#include "engine/Time.h"

namespace {

constexpr std::uint64_t LOCAL_MASK = 0x8000'0000'0000'0000ULL;
constexpr std::uint64_t TICKS_MASK = 0x3FFF'FFFF'FFFF'FFFFULL;
// 2^62, one more than the 62 tick bits can hold; ToBinary adds it to a negative count and
// FromBinary subtracts it again.
constexpr std::int64_t TICKS_CEILING = 0x4000'0000'0000'0000LL;
constexpr std::int64_t DAYS_FROM_YEAR_1_TO_1970 = 719'162;
constexpr double MAX_MILLISECONDS = 315'537'897'600'000.0;  // the span 0001-01-01 .. 10000-01-01

// Selects the source of "now": fixed wins over game, and with neither set the system clock is
// read. utcTicks and offsetTicks count only while fixed is set.
struct ClockState {
    bool fixed = false;
    std::int64_t utcTicks = 0;
    std::int64_t offsetTicks = 0;
    // The game clock: UTC ticks at its start and the unscaled game time it started at.
    bool game = false;
    std::int64_t gameStartUtcTicks = 0;
    double gameStartTime = 0;
};

// A function-local static is built on first use, so the state is ready even for a caller that runs
// during static initialization.
ClockState& Clock() {
    static ClockState state;
    return state;
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm); month 1..12.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from March, which puts the leap day at the end of the year; January and
    // February therefore belong to the year before.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted by 399 to land in the 400-year
    // era below.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // (153 * months since March + 2) / 5 gives the days before that month: 0 for March, 31 for
    // April, 61 for May.
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era has 146097 days. For 1970-01-01, y is 1969, era 4, yoe 369 and doy 306, so doe is
    // 135080 and 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

struct Civil {
    int year;
    int month;
    int day;
};

// Inverse of DaysFromCivil, using the same March-based years and 400-year eras; z is days since
// 1970-01-01 and may be negative.
Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes the leap days out of the day of the era before dividing by 365; without that the year
    // would come out too high late in the era.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

// Ticks are never negative in a DateTime, so the truncating division yields the day the instant
// falls in.
Civil CivilOf(std::int64_t ticks) {
    return CivilFromDays(ticks / DateTime::TICKS_PER_DAY - DAYS_FROM_YEAR_1_TO_1970);
}

std::int64_t Clamp(std::int64_t ticks) {
    if (ticks < 0) return 0;
    if (ticks > DateTime::MAX_TICKS) return DateTime::MAX_TICKS;
    return ticks;
}

// Asks the C library for the zone's offset at this instant, positive east of UTC. If the
// conversion fails, the offset counts as zero.
std::int64_t SystemOffsetAtUtc(std::int64_t utcTicks) {
    std::int64_t seconds = (utcTicks - DateTime::UNIX_EPOCH_TICKS) / DateTime::TICKS_PER_SECOND;
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) return 0;
    return static_cast<std::int64_t>(local.tm_gmtoff) * DateTime::TICKS_PER_SECOND;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks_, DateTimeKind kind_) : ticks(Clamp(ticks_)), kind(kind_) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind_)
    : kind(kind_) {
    // Every step is 64-bit arithmetic on values far inside its range, whatever the int fields hold.
    std::int64_t months = static_cast<std::int64_t>(year) * 12 + (static_cast<std::int64_t>(month) - 1);
    // Floors toward the earlier year so that m stays in 1..12: year 2020 with month 0 gives months
    // 24239, hence y 2019 and m 12.
    std::int64_t y = months >= 0 ? months / 12 : (months - 11) / 12;
    int m = static_cast<int>(months - y * 12) + 1;
    // Years 0 and 10000 lie just outside the range, so with ordinary day and time fields the
    // checks on days below turn them into the lowest or highest tick.
    if (y < 0) y = 0;
    if (y > 10000) y = 10000;
    // The time of day rolls over into days first: at most a few 10^12 seconds.
    const std::int64_t seconds = static_cast<std::int64_t>(hour) * 3600 +
                                 static_cast<std::int64_t>(minute) * 60 + static_cast<std::int64_t>(second);
    const std::int64_t secondsPerDay = TICKS_PER_DAY / TICKS_PER_SECOND;
    std::int64_t dayCarry = seconds / secondsPerDay;
    std::int64_t secondOfDay = seconds % secondsPerDay;
    // The remainder has the sign of seconds, so a negative one borrows a day: hour -1 gives -3600,
    // which becomes 82800 with a carry of -1, or 23:00 the day before.
    if (secondOfDay < 0) {
        secondOfDay += secondsPerDay;
        dayCarry -= 1;
    }
    const std::int64_t days =
        DaysFromCivil(y, m, 1) + DAYS_FROM_YEAR_1_TO_1970 + (static_cast<std::int64_t>(day) - 1) + dayCarry;
    // Compares days before multiplying, because an extreme day field times TICKS_PER_DAY would
    // overflow 64 bits.
    if (days < 0)
        ticks = 0;
    else if (days > MAX_TICKS / TICKS_PER_DAY)
        ticks = MAX_TICKS;
    else
        ticks = Clamp(days * TICKS_PER_DAY + secondOfDay * TICKS_PER_SECOND);
}

DateTime DateTime::UtcNow() {
    const ClockState& clock = Clock();
    if (clock.fixed) return DateTime(clock.utcTicks, DateTimeKind::Utc);
    if (clock.game) {
        // The clock follows the difference from the recorded start, so it moves only as
        // unscaledTime does and rounding errors do not add up from call to call.
        const double elapsed = (Time::unscaledTime() - clock.gameStartTime) * TICKS_PER_SECOND;
        return DateTime(clock.gameStartUtcTicks, DateTimeKind::Utc).AddTicks(std::llround(elapsed));
    }
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TICKS_PER_SECOND>>;
    auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime(UNIX_EPOCH_TICKS + sinceEpoch.count(), DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::Today() { return Now().Date(); }

int DateTime::Year() const { return CivilOf(ticks).year; }
int DateTime::Month() const { return CivilOf(ticks).month; }
int DateTime::Day() const { return CivilOf(ticks).day; }
int DateTime::Hour() const { return static_cast<int>(ticks / TICKS_PER_HOUR % 24); }
int DateTime::Minute() const { return static_cast<int>(ticks / TICKS_PER_MINUTE % 60); }
int DateTime::Second() const { return static_cast<int>(ticks / TICKS_PER_SECOND % 60); }
int DateTime::Millisecond() const { return static_cast<int>(ticks / TICKS_PER_MILLISECOND % 1000); }

int DateTime::DayOfYear() const {
    const std::int64_t days = ticks / TICKS_PER_DAY;
    // Subtracts the day number of January 1 of the same year; the final + 1 makes January 1 day 1.
    const std::int64_t januaryFirst = DaysFromCivil(Year(), 1, 1) + DAYS_FROM_YEAR_1_TO_1970;
    return static_cast<int>(days - januaryFirst + 1);
}

// Day number 0 maps to 1, Monday. For 1970-01-01, (719162 + 1) % 7 is 4, a Thursday.
int DateTime::DayOfWeek() const {
    return static_cast<int>((ticks / TICKS_PER_DAY + 1) % 7);
}  // 0001-01-01 was a Monday

DateTime DateTime::Date() const { return DateTime(ticks - ticks % TICKS_PER_DAY, kind); }

std::int64_t DateTime::TimeOfDayTicks() const { return ticks % TICKS_PER_DAY; }

namespace {
// Adding half a millisecond away from zero before the truncating cast rounds to the nearest one:
// 0.0006 seconds becomes 1.1 and then 1 ms, and -0.0006 becomes -1 ms. NaN leaves the value as it
// is. The limit checks also catch infinities and must come before the cast, which is undefined for
// values that do not fit.
DateTime AddScaled(DateTime value, double amount, double millisecondsPerUnit) {
    if (std::isnan(amount)) return value;
    const double ms = amount * millisecondsPerUnit + (amount >= 0 ? 0.5 : -0.5);
    if (ms >= MAX_MILLISECONDS) return DateTime(DateTime::MAX_TICKS, value.Kind());
    if (ms <= -MAX_MILLISECONDS) return DateTime(0, value.Kind());
    return value.AddTicks(static_cast<std::int64_t>(ms) * DateTime::TICKS_PER_MILLISECOND);
}
}  // namespace

DateTime DateTime::AddDays(double days) const { return AddScaled(*this, days, 86'400'000.0); }
DateTime DateTime::AddHours(double hours) const { return AddScaled(*this, hours, 3'600'000.0); }
DateTime DateTime::AddMinutes(double minutes) const { return AddScaled(*this, minutes, 60'000.0); }
DateTime DateTime::AddSeconds(double seconds) const { return AddScaled(*this, seconds, 1'000.0); }

DateTime DateTime::AddTicks(std::int64_t delta) const {
    // Compares delta with the room left on each side instead of testing the sum, which could
    // overflow for a large delta.
    if (delta > MAX_TICKS - ticks) return DateTime(MAX_TICKS, kind);
    if (delta < -ticks) return DateTime(0, kind);
    return DateTime(ticks + delta, kind);
}

DateTime DateTime::ToLocalTime() const {
    if (kind == DateTimeKind::Local) return *this;
    return AddTicks(UtcOffsetTicksAtUtc(ticks)).WithKind(DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc) return *this;
    return AddTicks(-UtcOffsetTicksAtLocal(ticks)).WithKind(DateTimeKind::Utc);
}

int DateTime::WholeDaysBetween(DateTime from, DateTime to) {
    return static_cast<int>(TicksBetween(from, to) / TICKS_PER_DAY);
}

std::int64_t DateTime::ToBinary() const {
    if (kind == DateTimeKind::Local) {
        std::int64_t stored = ticks - UtcOffsetTicksAtLocal(ticks);
        // Just after 0001-01-01 in a zone east of UTC the UTC ticks are negative. At UTC+1, tick 0
        // gives -36'000'000'000, and adding 2^62 keeps the sign out of the two kind bits.
        if (stored < 0) stored += TICKS_CEILING;
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(stored) | LOCAL_MASK);
    }
    // Only Unspecified and Utc get here, so bit 63 stays clear and the result is not negative;
    // FromBinary tells local values apart by that bit.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) |
                                     (static_cast<std::uint64_t>(kind) << 62));
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t data) {
    const std::uint64_t bits = static_cast<std::uint64_t>(data);
    std::int64_t t = static_cast<std::int64_t>(bits & TICKS_MASK);
    if ((bits & LOCAL_MASK) == 0) {
        // Rejected here because the constructor would silently clamp the ticks to the maximum.
        if (t > MAX_TICKS) return std::nullopt;
        return DateTime(t, static_cast<DateTimeKind>(bits >> 62));
    }
    // Undo the wrap ToBinary applies to local times just after 0001-01-01 in zones east of UTC.
    if (t > TICKS_CEILING - TICKS_PER_DAY) t -= TICKS_CEILING;
    // After the unwrap t can be negative, so the offset is looked up at the clamped instant while
    // t itself keeps its value.
    const std::int64_t offset = UtcOffsetTicksAtUtc(Clamp(t));
    t += offset;
    // A reader further west than the writer can land before tick 0. Midnight of 0001-01-01 written
    // at UTC+1 and read at UTC gives -1 hour, which becomes 23:00 of that first day.
    if (t < 0) t += TICKS_PER_DAY;
    if (t < 0 || t > MAX_TICKS) return std::nullopt;
    return DateTime(t, DateTimeKind::Local);
}

std::string DateTime::ToBinaryText() const { return std::to_string(ToBinary()); }

std::optional<std::int64_t> DateTime::ParseInt64(std::string_view text) {
    auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // std::from_chars does not accept a leading plus. It is dropped only before a digit, so "+-5"
    // still fails.
    if (text.size() >= 2 && text.front() == '+' && text[1] >= '0' && text[1] <= '9') text.remove_prefix(1);
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Requiring end to reach the end of the text rejects trailing characters such as "12x"; error
    // also covers numbers beyond 64 bits.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<DateTime> DateTime::FromBinaryText(std::string_view text) {
    std::optional<std::int64_t> data = ParseInt64(text);
    if (!data) return std::nullopt;
    return FromBinary(*data);
}

std::string DateTime::ToIsoText() const {
    Civil c = CivilOf(ticks);
    char buffer[96];  // room for any int the compiler cannot bound
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", c.year, c.month, c.day,
                  Hour(), Minute(), Second(), static_cast<long long>(ticks % TICKS_PER_SECOND));
    return buffer;
}

std::int64_t DateTime::UtcOffsetTicksAtUtc(std::int64_t utcTicks) {
    const ClockState& clock = Clock();
    // Only the fixed clock overrides the offset; the game clock keeps the system's zone.
    if (clock.fixed) return clock.offsetTicks;
    return SystemOffsetAtUtc(utcTicks);
}

std::int64_t DateTime::UtcOffsetTicksAtLocal(std::int64_t localTicks) {
    const ClockState& clock = Clock();
    if (clock.fixed) return clock.offsetTicks;
    // The offset depends on the UTC instant, which depends on the offset: two passes settle it except in the
    // hour a clock change skips or repeats, where the first guess is kept.
    const std::int64_t first = SystemOffsetAtUtc(localTicks);
    const std::int64_t second = SystemOffsetAtUtc(localTicks - first);
    // Accepts second only if it reproduces itself. With a change from UTC+1 to UTC+2 at 01:00 UTC,
    // local 01:30 gives first +2, then second +1, which is confirmed. Local 02:30, which is
    // skipped, gives +2, then +1, then +2 again, so first is returned.
    return SystemOffsetAtUtc(localTicks - second) == second ? second : first;
}

void DateTime::SetClockForTests(std::int64_t utcTicks, int utcOffsetSeconds) {
    // Replaces the whole state, so a running game clock stops as well.
    Clock() = {true, Clamp(utcTicks), static_cast<std::int64_t>(utcOffsetSeconds) * TICKS_PER_SECOND};
}

void DateTime::AdvanceClockForTests(std::int64_t delta) {
    ClockState& clock = Clock();
    // Going through AddTicks clamps the moved time to the valid range. UtcNow reads utcTicks only
    // while the clock is fixed, so otherwise this does not change "now".
    clock.utcTicks = DateTime(clock.utcTicks).AddTicks(delta).Ticks();
}

void DateTime::ResetClock() { Clock() = ClockState{}; }

void DateTime::StartGameClock(DateTime localStart) {
    // WithKind comes first so that the ticks are read as local wall-clock time even when the
    // argument is marked Utc, which ToUniversalTime would return unconverted.
    const DateTime utc = localStart.WithKind(DateTimeKind::Local).ToUniversalTime();
    ClockState& clock = Clock();
    clock.fixed = false;
    clock.game = true;
    clock.gameStartUtcTicks = utc.Ticks();
    clock.gameStartTime = Time::unscaledTime();
}

std::optional<DateTime> DateTime::ParseLocalIso(std::string_view text) {
    // Positions of the digits of "YYYY-MM-DDTHH:MM:SS" and of its separators.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    // Gives -1 for a non-digit, which fails the lower bound of every field in the range check
    // below.
    auto number = [&](size_t at, size_t length) -> int {
        int value = 0;
        for (size_t i = at; i < at + length; ++i) {
            if (text[i] < '0' || text[i] > '9') return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    if (year < 1 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month was checked above, so the index stays inside the table. February has 29 days in
    // 2000 but 28 in 1900.
    const int monthDays = DAYS[month - 1] + (month == 2 && leap ? 1 : 0);
    if (day > monthDays) return std::nullopt;
    // Every field is in its calendar range by now, so the constructor's rollover does not come
    // into play.
    return DateTime(year, month, day, hour, minute, second, DateTimeKind::Local);
}

namespace {
// Part of ResetGlobals.
[[maybe_unused]] const bool resetWithGlobals = Globals::AtReset(&DateTime::ResetClock);
}  // namespace
