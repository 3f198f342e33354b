/*
 * Runs the reminder work of a start from Awake: fill in the texts, replace the series, keep the
 * launch answer and hand it to the interface. The answer is static, so it outlives the component
 * and lasts until Reset.
 */
#include "notifications/LrnManager.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "notifications/LocalRetentionNotifications.h"
#include "texts/Texts.h"
#include "ui/ReengagementBonusDialog.h"
#include "ui/UiServices.h"

std::optional<bool> LrnManager::WasLaunchedByNotification;

LrnManager* LrnManager::Create(Scene& scene, const LrnNotificationConfiguration& settings) {
    GameObject* object = scene.CreateObject("LrnManager");
    // Kept off while the component is added, so that Awake runs only once Settings hold the
    // caller's values.
    object->SetActive(false);
    auto* manager = object->AddComponent<LrnManager>();
    manager->Settings = settings;
    object->SetActive(true);
    return manager;
}

void LrnManager::Awake() {
    Settings.Title = Texts::ReengagementTitle();
    Settings.Message = Texts::ReengagementMsg();
    ProcessRetentionNotifications();
    Debug::Log(std::string("STARTED FROM NOTIFICATION: ") +
               (WasLaunchedByNotification.value_or(false) ? "True" : "False"));
    // The greeting stays owed until the player closes it: a start killed or quit before then greets again.
    if (WasLaunchedByNotification.value_or(false)) ReengagementBonusDialog::Owe();
    // Captures nothing and reads the statics at each call, so it stays valid after this manager is
    // gone and notices when the greeting is no longer owed.
    UiServices::Get().launchedFromNotification = [] {
        return LrnManager::WasLaunchedByNotification.value_or(false) || ReengagementBonusDialog::Owed();
    };
}

// Reschedule must come first: the desktop mediator raises its launch flag while clearing overdue
// reminders. Asked before that, and without a link, it would answer false even with a reminder
// overdue.
void LrnManager::ProcessRetentionNotifications() {
    LocalRetentionNotifications::Reschedule(Settings);
    WasLaunchedByNotification = LocalRetentionNotifications::WasLaunchedByNotification();
}

void LrnManager::Unschedule() { LocalRetentionNotifications::Unschedule(Settings.RepeatCount); }

void LrnManager::Reset() { WasLaunchedByNotification.reset(); }

namespace {
// Part of ResetGlobals.
[[maybe_unused]] const bool resetWithGlobals = Globals::AtReset(&LrnManager::Reset);
}  // namespace
