#include "notifications/LrnMediatorDesktop.h"

#include <algorithm>
#include <cstdint>

#include "engine/Debug.h"
#include "engine/Files.h"
#include "notifications/ReminderLink.h"

namespace {

DateTime UtcNowWholeSeconds() {
    const std::int64_t ticks = DateTime::UtcNow().Ticks();
    return DateTime(ticks - ticks % DateTime::TICKS_PER_SECOND, DateTimeKind::Utc);
}

std::string IdList(const std::vector<int>& ids) {
    std::string out;
    for (int id : ids) out += (out.empty() ? "" : ", ") + std::to_string(id);
    return out;
}

}  // namespace

LrnMediatorDesktop::LrnMediatorDesktop(std::filesystem::path folder, std::optional<std::string> launchLink)
    : folder_(std::move(folder)) {
    if (!launchLink) return;
    const ReminderLinkResult read = ReminderLink::Read(*launchLink);
    if (read.ok)
        linkedId_ = read.id;
    else
        Debug::LogError("The reminder link was not read (" + read.error + "); the game starts normally");
}

void LrnMediatorDesktop::Load() {
    if (loaded_) return;
    loaded_ = true;
    if (folder_.empty()) return;
    Files::ReadFailure why = Files::ReadFailure::None;
    const std::optional<std::string> text = Files::ReadAllText(File(), ReminderFile::MAX_BYTES, &why);
    if (!text) {
        if (why == Files::ReadFailure::Missing) return;  // a first start
        // Files has said why in its error line.
        Debug::Log(std::string("The reminder file ") + ReminderFile::FILE_NAME +
                   " could not be read; moved aside, a new series is made");
        Files::KeepDamagedAside(File());
        return;
    }
    ReminderFileResult read = ReminderFile::Read(*text, DateTime::UtcNow());
    switch (read.status) {
        case ReminderFileResult::Status::Read:
            series_ = std::move(read.series);
            break;
        case ReminderFileResult::Status::Damaged:
            Debug::LogError(std::string("The reminder file ") + ReminderFile::FILE_NAME + " is damaged (" +
                            read.error + "); moved aside, a new series is made");
            Files::KeepDamagedAside(File());
            break;
        case ReminderFileResult::Status::WrittenLater:
            // A sound file from a clock that ran ahead: none of its reminders counts, the next series
            // replaces it.
            Debug::LogError(std::string("The reminder file ") + ReminderFile::FILE_NAME + " was " +
                            read.error + "; its reminders are dropped and a new series is made");
            break;
    }
}

const std::vector<PendingReminder>& LrnMediatorDesktop::Pending() {
    Load();
    return series_.reminders;
}

int LrnMediatorDesktop::CancelAndCollect(int count) {
    Load();
    const DateTime now = DateTime::UtcNow();
    std::vector<int> shownNow;
    std::erase_if(series_.reminders, [&](const PendingReminder& r) {
        if (r.dueUtc <= now) {
            shownNow.push_back(r.id);
            return true;
        }
        return r.id < count;
    });
    shown_.insert(shown_.end(), shownNow.begin(), shownNow.end());
    if (!shownNow.empty()) {
        Debug::Log(std::to_string(shownNow.size()) + " reminder(s) had come due since the last start (id " +
                   IdList(shownNow) + ")");
        wasLaunchedFromNotification_ = true;
    }
    return static_cast<int>(shownNow.size());
}

void LrnMediatorDesktop::Reschedule(const LrnNotificationConfiguration& configuration) {
    // The file names every pending reminder, so a start replaces the whole series: one left from a longer
    // series, or from before the reminders were turned off (RepeatCount 0), is cancelled too.
    CancelAndCollect(ReminderFile::MAX_REMINDERS);
    int count = configuration.RepeatCount;
    if (count > ReminderFile::MAX_REMINDERS) {
        Debug::LogError("A series of " + std::to_string(count) + " reminders was asked for; " +
                        std::to_string(ReminderFile::MAX_REMINDERS) + " are scheduled");
        count = ReminderFile::MAX_REMINDERS;
    }
    const DateTime now = UtcNowWholeSeconds();
    series_.scheduledAtUtc = now;
    for (int id = 0; id < count; ++id) {
        // In 64 bits: a day's seconds times a long series would leave an int.
        const std::int64_t seconds = static_cast<std::int64_t>(configuration.FirstDelay) +
                                     static_cast<std::int64_t>(id) * configuration.RepeatInterval;
        // A reminder the configuration puts before the start is due at the start itself.
        PendingReminder r;
        r.id = id;
        r.dueUtc = now.AddTicks(std::max<std::int64_t>(0, seconds) * DateTime::TICKS_PER_SECOND);
        r.title = configuration.Title;
        r.message = configuration.Message;
        r.colour = configuration.Background;
        series_.reminders.push_back(std::move(r));
    }
    Save();
}

void LrnMediatorDesktop::Unschedule(int count) {
    CancelAndCollect(count);
    Save();
}

void LrnMediatorDesktop::Save() {
    if (folder_.empty()) return;
    Files::WriteAllText(File(), ReminderFile::Compose(series_));
}

bool LrnMediatorDesktop::WasLaunchedByNotification() {
    if (wasLaunchedFromNotification_) return *wasLaunchedFromNotification_;
    bool fromReminder = false;
    if (linkedId_) {
        // The series as found at this start: the reminder must have come due, else the link is only a
        // way to start the game (the desktop entry offers it at any time).
        Load();
        const DateTime now = DateTime::UtcNow();
        fromReminder =
            std::find(shown_.begin(), shown_.end(), *linkedId_) != shown_.end() ||
            std::any_of(series_.reminders.begin(), series_.reminders.end(),
                        [&](const PendingReminder& r) { return r.id == *linkedId_ && r.dueUtc <= now; });
        if (!fromReminder)
            Debug::Log("The reminder link names reminder " + std::to_string(*linkedId_) +
                       ", which has not come due; the game starts normally");
    }
    wasLaunchedFromNotification_ = fromReminder;
    return fromReminder;
}
