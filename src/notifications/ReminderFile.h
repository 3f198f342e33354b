#pragma once
// The text of the reminder file (reminders.json in the data folder): when the series was scheduled and the
// reminders still pending, each with its id, due time (local, for reading, and UTC, which counts), title,
// message and colour. Read checks everything, since the file is editable, and reports all faults at once.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DateTime.h"
#include "notifications/LrnNotificationConfiguration.h"

struct PendingReminder {
    int id = 0;
    DateTime dueUtc;  // kind Utc
    std::string title, message;
    LrnColour colour;
};

struct ReminderSeries {
    DateTime scheduledAtUtc;  // the start that scheduled it; kind Utc
    std::vector<PendingReminder> reminders;
};

struct ReminderFileResult {
    enum class Status {
        Read,          // series holds the file's content
        Damaged,       // not readable as a series: error says every fault
        WrittenLater,  // sound, but scheduled after `now`: the clock was set back since
    };
    Status status = Status::Damaged;
    ReminderSeries series;
    std::string error;  // one line for Damaged and WrittenLater
};

class ReminderFile {
  public:
    static constexpr const char* FILE_NAME = "reminders.json";
    // A series never holds more; ids run from 0 to MAX_REMINDERS - 1.
    static constexpr int MAX_REMINDERS = 64;
    // Far above a full series of long texts; a larger file is damaged and is not read.
    static constexpr std::size_t MAX_BYTES = 256 * 1024;
    static constexpr std::size_t MAX_TEXT_BYTES = 1024;  // of a title or a message

    static std::string Compose(const ReminderSeries& series);
    // nowUtc: the clock's UTC now; a series scheduled after it is reported as WrittenLater.
    static ReminderFileResult Read(std::string_view text, DateTime nowUtc);

    // "2027-01-02T10:00:00" (local) and "2027-01-02T09:00:00Z" (UTC), whole seconds.
    static std::string LocalText(DateTime utc);
    static std::string UtcText(DateTime utc);
};
