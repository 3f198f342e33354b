/*
 * Turns a reminder series into JSON text and back. Compose writes the text, and Read takes it
 * through size, syntax, field checks and finally the clock, handing each list item to
 * ReadReminder. Faults from the field checks gather in one line, and a single one rejects the
 * whole series, so callers get either a complete series or an empty one with an error.
 */
#include "notifications/ReminderFile.h"

#include <cstdio>
#include <optional>
#include <set>

#include "engine/Json.h"

namespace {

// Drops fractions of a second and says nothing of the time's kind; callers convert first and add
// the Z themselves.
std::string Fields(DateTime t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", t.Year(), t.Month(), t.Day(), t.Hour(),
                  t.Minute(), t.Second());
    return buf;
}

// The Z is required, then cut off before the zoneless parser sees the text. WithKind afterwards
// marks the result as UTC, so 09:00:00Z stays nine o'clock.
std::optional<DateTime> ParseUtc(std::string_view text) {
    if (text.empty() || text.back() != 'Z') return std::nullopt;
    text.remove_suffix(1);
    std::optional<DateTime> fields = DateTime::ParseLocalIso(text);
    if (!fields) return std::nullopt;
    return fields->WithKind(DateTimeKind::Utc);
}

// Alpha comes last: the default colour 255, 68, 68, 255 gives #FF4444FF.
std::string ColourText(LrnColour c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return buf;
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The length check makes the indexing below valid: pair i sits at 1 + 2i and 2 + 2i, so the last
// one ends at index 8. "44" gives 4 * 16 + 4 = 68.
std::optional<LrnColour> ParseColour(std::string_view text) {
    if (text.size() != 9 || text[0] != '#') return std::nullopt;
    std::uint8_t channels[4];
    for (int i = 0; i < 4; ++i) {
        const int high = Hex(text[1 + 2 * i]), low = Hex(text[2 + 2 * i]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return LrnColour{channels[0], channels[1], channels[2], channels[3]};
}

// Collects the faults of one file into one line.
struct Faults {
    std::string line;
    void Add(const std::string& fault) { line += (line.empty() ? "" : "; ") + fault; }
};

// Carries on after a bad field so that one pass reports them all, and appends the reminder only if
// none failed. The caller passes the series' own list as out; only scheduledAtUtc is read from
// series, so growing the list meanwhile does no harm.
void ReadReminder(const JsonValue& item, std::size_t index, const ReminderSeries& series, std::set<int>& ids,
                  Faults& faults, std::vector<PendingReminder>& out) {
    const std::string where = "reminder " + std::to_string(index);
    if (!item.IsObject()) {
        faults.Add(where + " is not an object");
        return;
    }
    PendingReminder r;
    bool good = true;
    const std::optional<int> id = item["id"].AsInt();
    if (!id || *id < 0 || *id >= ReminderFile::MAX_REMINDERS) {
        faults.Add(where + ": the id is not a number from 0 to " +
                   std::to_string(ReminderFile::MAX_REMINDERS - 1));
        good = false;
    } else if (!ids.insert(*id).second) {
        // An id in range is recorded even if the item's other fields fail, so a later twin is
        // still reported.
        faults.Add(where + ": id " + std::to_string(*id) + " comes twice");
        good = false;
    } else {
        r.id = *id;
    }
    const std::optional<DateTime> due = ParseUtc(item["dueUtc"].Text());
    if (!due) {
        faults.Add(where + ": \"dueUtc\" is not a time like 2027-01-02T09:00:00Z");
        good = false;
    } else if (*due < series.scheduledAtUtc) {
        // Due exactly at the scheduling time is accepted, since the mediator raises a negative
        // delay to zero.
        faults.Add(where + ": due before the series was scheduled");
        good = false;
    } else {
        r.dueUtc = *due;
    }
    // Checked for its form only and not compared with dueUtc, as local time shifts with the
    // computer's time zone.
    if (!DateTime::ParseLocalIso(item["due"].Text())) {
        faults.Add(where + ": \"due\" is not a time like 2027-01-02T10:00:00");
        good = false;
    }
    for (auto [key, field] : {std::pair{"title", &r.title}, std::pair{"message", &r.message}}) {
        const JsonValue& value = item[key];
        // Null passes, and so does a plain scalar such as a number; an object or a list is
        // refused.
        if (!value.IsNull() && !value.IsScalar()) {
            faults.Add(where + ": \"" + key + "\" is not a text");
            good = false;
        } else if (value.Text().size() > ReminderFile::MAX_TEXT_BYTES) {
            faults.Add(where + ": \"" + key + "\" is longer than " +
                       std::to_string(ReminderFile::MAX_TEXT_BYTES) + " bytes");
            good = false;
        } else {
            *field = value.Text();
        }
    }
    if (const std::optional<LrnColour> colour = ParseColour(item["colour"].Text())) {
        r.colour = *colour;
    } else {
        faults.Add(where + ": \"colour\" is not a colour like #FF4444FF");
        good = false;
    }
    if (good) out.push_back(std::move(r));
}

}  // namespace

// Marked as UTC first, so the conversion starts from UTC whatever kind the caller's value carries.
std::string ReminderFile::LocalText(DateTime utc) {
    return Fields(utc.WithKind(DateTimeKind::Utc).ToLocalTime());
}
std::string ReminderFile::UtcText(DateTime utc) { return Fields(utc) + "Z"; }

// Both due texts come from dueUtc, so they agree when written. Each reminder gets a line of its
// own, which keeps the file easy to edit by hand.
std::string ReminderFile::Compose(const ReminderSeries& series) {
    std::string out = "{\"scheduledAt\":" + JsonQuoted(UtcText(series.scheduledAtUtc)) + ",\"reminders\":[";
    bool first = true;
    for (const PendingReminder& r : series.reminders) {
        out += first ? "\n" : ",\n";
        first = false;
        out += "{\"id\":" + std::to_string(r.id) + ",\"due\":" + JsonQuoted(LocalText(r.dueUtc)) +
               ",\"dueUtc\":" + JsonQuoted(UtcText(r.dueUtc)) + ",\"title\":" + JsonQuoted(r.title) +
               ",\"message\":" + JsonQuoted(r.message) + ",\"colour\":" + JsonQuoted(ColourText(r.colour)) +
               "}";
    }
    return out + "]}\n";
}

// The status starts as Damaged, so the early returns only need to fill in the error.
ReminderFileResult ReminderFile::Read(std::string_view text, DateTime nowUtc) {
    ReminderFileResult result;
    if (text.size() > MAX_BYTES) {
        result.error = "larger than " + std::to_string(MAX_BYTES) + " bytes";
        return result;
    }
    const JsonParseResult parsed = Json::Parse(text);
    if (!parsed) {
        result.error = "not JSON (" + parsed.error + ")";
        return result;
    }
    if (!parsed.value.IsObject()) {
        result.error = "not a JSON object";
        return result;
    }
    Faults faults;
    const std::optional<DateTime> scheduledAt = ParseUtc(parsed.value["scheduledAt"].Text());
    if (!scheduledAt)
        faults.Add("\"scheduledAt\" is not a time like 2027-01-01T09:00:00Z");
    else
        result.series.scheduledAtUtc = *scheduledAt;
    const JsonValue& list = parsed.value["reminders"];
    if (!list.IsArray()) {
        faults.Add("\"reminders\" is not a list");
    } else if (list.Items().size() > static_cast<std::size_t>(MAX_REMINDERS)) {
        // An overlong list is not walked at all, and neither is one without a valid scheduledAt,
        // because the due times are compared with it.
        faults.Add("more than " + std::to_string(MAX_REMINDERS) + " reminders");
    } else if (scheduledAt) {
        std::set<int> ids;
        for (std::size_t i = 0; i < list.Items().size(); ++i)
            ReadReminder(list.Items()[i], i, result.series, ids, faults, result.series.reminders);
    }
    // Comes before the clock check, so WrittenLater is reported only for a series without faults.
    // One bad reminder among three drops all three.
    if (!faults.line.empty()) {
        result.error = faults.line;
        result.series = {};
        return result;
    }
    // Equal times pass. The stored time has its fraction cut off, so a series scheduled at
    // 09:00:00.7 reads as 09:00:00 and is not later than a start in that same second.
    if (result.series.scheduledAtUtc > nowUtc) {
        result.status = ReminderFileResult::Status::WrittenLater;
        // Composed before the series is emptied, because it quotes the scheduled time.
        result.error = "scheduled at " + UtcText(result.series.scheduledAtUtc) + ", later than now (" +
                       UtcText(nowUtc) + "): the clock was set back";
        result.series = {};
        return result;
    }
    result.status = ReminderFileResult::Status::Read;
    return result;
}
