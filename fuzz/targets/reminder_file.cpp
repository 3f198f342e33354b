// The reminder file reader on any text; a series it reads composes back into a text that reads to the same
// series.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzWorld.h"
#include "notifications/ReminderFile.h"

// Reads the input once, composes the resulting series and reads that text again, aborting when the
// two series differ. The same now serves both reads, so a result that depends on the clock cannot
// make them disagree.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::PrepareWorld();
    const DateTime now = DateTime::UtcNow();
    const ReminderFileResult read = ReminderFile::Read(fuzz::Text(data, size), now);
    if (read.status != ReminderFileResult::Status::Read) {
        // A refusal must explain itself and leave no half-read reminders behind.
        if (read.error.empty() || !read.series.reminders.empty()) std::abort();
        return 0;
    }
    const ReminderFileResult again = ReminderFile::Read(ReminderFile::Compose(read.series), now);
    // The sizes must match before the loop, which indexes both lists by i.
    if (again.status != ReminderFileResult::Status::Read ||
        again.series.scheduledAtUtc != read.series.scheduledAtUtc ||
        again.series.reminders.size() != read.series.reminders.size())
        std::abort();
    for (std::size_t i = 0; i < read.series.reminders.size(); ++i) {
        const PendingReminder &a = read.series.reminders[i], &b = again.series.reminders[i];
        if (a.id != b.id || a.dueUtc != b.dueUtc || a.title != b.title || a.message != b.message ||
            !(a.colour == b.colour))
            std::abort();
    }
    return 0;
}
