#include "rating/RealTime.h"

#include <algorithm>
#include <optional>

#include "engine/Debug.h"
#include "engine/Json.h"
#include "engine/PlayerPrefs.h"
#include "engine/SingleInstance.h"

namespace {

[[maybe_unused]] const bool resetWithGlobals = Globals::AtReset(&RealTime::Reset);

struct StoredClock {
    std::int64_t systemTime = 0;
    std::int64_t elapsed = 0;
};

// The stored clock, or why it cannot be used. The elapsed time is the current reading minus the first one,
// so it never lies beyond the calendar's span either way; a value outside it was written by hand.
std::optional<StoredClock> ReadClock(std::string_view text, std::string& why) {
    const JsonParseResult parsed = Json::Parse(text);
    if (!parsed || !parsed.value.IsObject()) {
        why = "not a JSON object";
        return std::nullopt;
    }
    const std::optional<std::int64_t> systemTime = parsed.value["SystemTime"].AsInt64();
    const std::optional<std::int64_t> elapsed = parsed.value["Elapsed"].AsInt64();
    if (!systemTime || !elapsed) {
        why = "SystemTime and Elapsed must be whole numbers";
        return std::nullopt;
    }
    if (*systemTime < 0 || *systemTime > DateTime::MAX_TICKS) {
        why = "SystemTime is not a date";
        return std::nullopt;
    }
    if (*elapsed < -DateTime::MAX_TICKS || *elapsed > DateTime::MAX_TICKS) {
        why = "Elapsed is out of range";
        return std::nullopt;
    }
    return StoredClock{*systemTime, *elapsed};
}

std::string Shortened(const std::string& text) {
    return text.size() > 80 ? text.substr(0, 80) + "..." : text;
}

}  // namespace

void RealTime::InitializeBeforeScene() {
    systemTime = DateTime::UtcNow();
    elapsed = 0;
    // An entry of another type reads as the default, so a marker tells "absent or empty" from "not text".
    const std::string marker(1, '\x01');
    const std::string text = PlayerPrefs::GetString(key, marker);
    if (text == marker && PlayerPrefs::HasKey(key)) {
        Debug::LogError("TimeData is not a text entry; the real-time clock starts at zero");
    } else if (text != marker && !text.empty()) {
        std::string why;
        if (std::optional<StoredClock> stored = ReadClock(text, why)) {
            systemTime = DateTime(stored->systemTime, DateTimeKind::Utc);
            elapsed = stored->elapsed;
        } else {
            Debug::LogError("TimeData \"" + Shortened(text) + "\" cannot be read (" + why +
                            "); the real-time clock starts at zero");
        }
    }
    Refresh();
    Save();
}

void RealTime::Refresh() {
    const DateTime t = DateTime::UtcNow();
    // Both readings lie within the calendar, and so does the elapsed time: the sum cannot overflow.
    elapsed = std::clamp(elapsed + DateTime::TicksBetween(systemTime, t), -DateTime::MAX_TICKS,
                         DateTime::MAX_TICKS);
    systemTime = t;
}

std::int64_t RealTime::Now() {
    Refresh();
    return elapsed;
}

std::string RealTime::ToText() {
    return "{\"SystemTime\":" + std::to_string(systemTime.Ticks()) +
           ",\"Elapsed\":" + std::to_string(elapsed) + "}";
}

void RealTime::Save() {
    PlayerPrefs::SetString(key, ToText());
    PlayerPrefs::Save();
}

void RealTime::Reset() {
    elapsed = 0;
    systemTime = DateTime{};
}
