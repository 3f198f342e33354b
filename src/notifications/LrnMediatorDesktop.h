#pragma once
// The reminders on a desktop: the pending series lives in reminders.json in the data folder, replaced at
// every start; a reminder whose due time has passed counts as shown (nothing stays running to pop it up, so
// the player sees it as having come due). A start through holdline://reminder?id=N counts as a return through
// a reminder only when reminder N had come due.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "notifications/LrnPlatform.h"
#include "notifications/ReminderFile.h"

class LrnMediatorDesktop : public ILrnPlatformSpecifics {
  public:
    // folder: where reminders.json lives; "" keeps the series in memory only. launchLink: the reminder link
    // this start came with, if any (an unreadable one is logged here, in one line, and ignored).
    LrnMediatorDesktop(std::filesystem::path folder, std::optional<std::string> launchLink);

    bool WasLaunchedByNotification() override;
    void Reschedule(const LrnNotificationConfiguration& configuration) override;
    void Unschedule(int count) override;

    // The reminders pending now, by due time.
    const std::vector<PendingReminder>& Pending();
    // The ids of the reminders cleared as shown at this start, in the order found.
    const std::vector<int>& ShownAtThisStart() const { return shown_; }

  private:
    void Load();
    int CancelAndCollect(int count);
    void Save();
    std::filesystem::path File() const { return folder_ / ReminderFile::FILE_NAME; }

    std::filesystem::path folder_;
    std::optional<int> linkedId_;  // the id a readable launch link names
    bool loaded_ = false;
    ReminderSeries series_;
    std::vector<int> shown_;
    // The launch flag: set once a start is known to come from a reminder or not.
    std::optional<bool> wasLaunchedFromNotification_;
};
