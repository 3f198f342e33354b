#pragma once
// The scene component of the reminders: when it is created it replaces the pending series with a fresh one
// (Settings, titled from the text table) and finds out whether this start came from a reminder, the answer
// the loading screen greets with.
#include <optional>

#include "engine/Component.h"
#include "notifications/LrnNotificationConfiguration.h"

class Scene;

class LrnManager : public Component {
  public:
    // Adds the manager to the scene on an object of its own, with these settings; it does its work at once.
    static LrnManager* Create(Scene& scene, const LrnNotificationConfiguration& settings);

    LrnNotificationConfiguration Settings;  // set before the object is switched on

    // The answer for this start; unset until a manager has asked (and without a platform). Reset by
    // ResetGlobals.
    static std::optional<bool> WasLaunchedByNotification;

    void ProcessRetentionNotifications();
    // Cancels the series of Settings.
    void Unschedule();

    static void Reset();

  protected:
    void Awake() override;
};
