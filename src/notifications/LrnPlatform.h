#pragma once
// What the reminder module needs from the device: replacing the series of pending reminders, cancelling it,
// and whether this start came from a reminder. One implementation a platform (LrnMediatorDesktop here).
#include "notifications/LrnNotificationConfiguration.h"

class ILrnPlatformSpecifics {
  public:
    virtual ~ILrnPlatformSpecifics() = default;

    // Whether the current start came from a reminder; found out once and kept for the process.
    virtual bool WasLaunchedByNotification() = 0;
    // Cancels the pending series (at least the ids 0 ... RepeatCount - 1), clears the shown reminders (a
    // start that finds shown ones counts as a start from a reminder), then schedules the configuration's
    // series from now.
    virtual void Reschedule(const LrnNotificationConfiguration& configuration) = 0;
    // Cancels the reminders with ids 0 ... count - 1 and clears the shown ones.
    virtual void Unschedule(int count) = 0;
};
