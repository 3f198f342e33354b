#pragma once
// The class-wide entry to the reminders: each call goes to the platform implementation, and does nothing
// (the launch flag unset) without one. By default it is a desktop mediator that keeps its series in memory;
// the program sets one over the data folder with the launch's reminder link. Reset (part of ResetGlobals)
// goes back to the default.
#include <memory>
#include <optional>

#include "notifications/LrnPlatform.h"

class LocalRetentionNotifications {
  public:
    static std::optional<bool> WasLaunchedByNotification();
    static void Reschedule(const LrnNotificationConfiguration& configuration);
    static void Unschedule(int count);

    // The implementation in use, or nullptr when there is none.
    static ILrnPlatformSpecifics* PlatformSpecifics();
    // Replaces the implementation; nullptr leaves the facade without one.
    static void SetPlatformSpecifics(std::unique_ptr<ILrnPlatformSpecifics> platform);
    static void Reset();
};
