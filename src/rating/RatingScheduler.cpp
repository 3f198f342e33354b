/*
 * Keeps the prompt's counters and last show time in the settings and decides from them when the
 * prompt is due. Each finished run is stored first and then evaluated, so the run just ended
 * counts towards its own decision. A due prompt goes through Show, which records the time, calls
 * the callback and restarts the run count. The stored values are static and shared by all
 * schedulers; an instance adds only its configuration and callback.
 */
#include "rating/RatingScheduler.h"

#include <climits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "rating/RealTime.h"

namespace {

// Entries of another type read as the default; two different defaults tell them apart.
bool IsIntEntry(std::string_view key) { return PlayerPrefs::GetInt(key, 0) == PlayerPrefs::GetInt(key, 1); }
bool IsStringEntry(std::string_view key) {
    return PlayerPrefs::GetString(key, "0") == PlayerPrefs::GetString(key, "1");
}

int ReadCount(std::string_view key) {
    const int value = PlayerPrefs::GetInt(key, 0);
    return value > 0 ? value : 0;
}

void StoreCount(std::string_view key, int value) { PlayerPrefs::SetInt(key, value); }

// The stored form: plain decimal digits of a tick count within the calendar.
std::optional<std::int64_t> ParseTicks(std::string_view text) {
    // Empty text is refused here, since the loop would otherwise return 0 for it; a 64-bit signed
    // number has at most 19 digits.
    if (text.empty() || text.size() > 19) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const int digit = c - '0';
        // Tests before multiplying, so the value can neither overflow nor pass the limit. Were the
        // limit 100, a value of 10 followed by 1 would fail (10 > 99 / 10 = 9), while 10 followed
        // by 0 would pass.
        if (value > (DateTime::MAX_TICKS - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

double Days(double ticks) { return ticks / static_cast<double>(DateTime::TICKS_PER_DAY); }

}  // namespace

RatingScheduler::RatingScheduler(Configuration configuration, std::function<void()> showCallback)
    : configuration(configuration), showCallback(std::move(showCallback)) {}

void RatingScheduler::IncrementCustomEventCount() {
    const int count = CustomEventCount();
    // At INT_MAX the count stays where it is, because adding one would overflow a signed int.
    StoreCount(CustomEventCountKey, count < INT_MAX ? count + 1 : count);
    Evaluate();
}

void RatingScheduler::IncrementGameLaunchedCount() {
    const int count = GameLaunchedCount();
    StoreCount(GameLaunchedCountKey, count < INT_MAX ? count + 1 : count);
}

void RatingScheduler::Evaluate() {
    const std::int64_t now = RealTime::Now();
    // This flush also writes out the run count stored just before; what Show stores afterwards
    // waits for a later flush.
    RealTime::Save();
    const int events = CustomEventCount();
    bool due = false;
    if (DidFirstShowHappen()) {
        // In doubles: a last show time far ahead of the clock must not overflow the difference.
        const double sinceLast = static_cast<double>(now) - static_cast<double>(LastShowTime());
        const float needed = configuration.ShowAfterEachEvent ? 1.0f : configuration.CustomEventsBetween;
        // The days must be exceeded, the runs only reached. With the default settings and a last
        // show at day 10, a run ending at exactly day 15 is not due; one just after it is, if
        // three runs have been counted since that show.
        due = Days(sinceLast) > configuration.DaysBetween && static_cast<float>(events) >= needed;
    } else {
        due = Days(static_cast<double>(now)) > configuration.DaysBefore &&
              GameLaunchedCount() > configuration.GameLaunchesBefore &&
              events >= configuration.CustomEventsBefore;
    }
    if (due) Show(now);
}

void RatingScheduler::Show(std::int64_t now) {
    // Records the moment of the decision, not of the dialog's opening: the manager's callback only
    // marks the prompt as waiting. The days until the next show are measured from here.
    SetLastShowTime(now);
    if (showCallback) showCallback();
    StoreCount(CustomEventCountKey, 0);
}

int RatingScheduler::CustomEventCount() { return ReadCount(CustomEventCountKey); }
int RatingScheduler::GameLaunchedCount() { return ReadCount(GameLaunchedCountKey); }

std::int64_t RatingScheduler::LastShowTime() {
    return ParseTicks(PlayerPrefs::GetString(LastShowTimeKey)).value_or(0);
}

void RatingScheduler::SetLastShowTime(std::int64_t ticks) {
    PlayerPrefs::SetString(LastShowTimeKey, std::to_string(ticks));
}

bool RatingScheduler::RepairStoredValues() {
    std::vector<std::string> faults;
    for (std::string_view key : {CustomEventCountKey, GameLaunchedCountKey}) {
        if (!PlayerPrefs::HasKey(key)) continue;
        if (!IsIntEntry(key)) {
            faults.push_back(std::string(key) + " is not a whole number (now 0)");
        } else if (const int value = PlayerPrefs::GetInt(key); value < 0) {
            faults.push_back(std::string(key) + " was " + std::to_string(value) + " (now 0)");
        } else {
            continue;
        }
        // Only a faulty counter gets this far, since a valid one has already moved on to the next
        // key.
        StoreCount(key, 0);
    }
    if (PlayerPrefs::HasKey(LastShowTimeKey)) {
        const std::string text =
            IsStringEntry(LastShowTimeKey) ? PlayerPrefs::GetString(LastShowTimeKey) : "";
        if (!IsStringEntry(LastShowTimeKey) || !ParseTicks(text)) {
            const std::string shown = text.size() > 40 ? text.substr(0, 40) + "..." : text;
            faults.push_back(std::string(LastShowTimeKey) + " \"" + shown +
                             "\" is not a tick count (now never shown)");
            // Without the entry the last show time reads 0, so the conditions for a first show
            // apply again.
            PlayerPrefs::DeleteKey(LastShowTimeKey);
        }
    }
    if (faults.empty()) return false;
    std::string line = "Rating prompt: stored values put back: ";
    for (size_t i = 0; i < faults.size(); ++i) line += (i ? "; " : "") + faults[i];
    Debug::LogError(line);
    return true;
}

void RatingScheduler::DeleteStoredValues() {
    for (std::string_view key : {CustomEventCountKey, GameLaunchedCountKey, LastShowTimeKey})
        PlayerPrefs::DeleteKey(key);
}
