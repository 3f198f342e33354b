/*
 * Forwards the static reminder calls to a single implementation that is shared by the whole
 * process. PlatformSpecifics builds the desktop mediator the first time it is needed, unless
 * SetPlatformSpecifics has already decided otherwise. A replacement destroys the implementation
 * held before, so pointers obtained earlier must not be kept across SetPlatformSpecifics or Reset.
 */
#include "notifications/LocalRetentionNotifications.h"

#include "engine/SingleInstance.h"
#include "notifications/LrnMediatorDesktop.h"

namespace {

struct Platform {
    bool chosen = false;  // false: the default is made on first use
    // Null here with chosen true means deliberately none; testing the pointer alone would bring
    // the default back.
    std::unique_ptr<ILrnPlatformSpecifics> specifics;
};

// Built on the first call, so it does not depend on the order of static initialisation.
Platform& S() {
    static Platform platform;
    return platform;
}

}  // namespace

ILrnPlatformSpecifics* LocalRetentionNotifications::PlatformSpecifics() {
    Platform& p = S();
    if (!p.chosen) {
        p.chosen = true;
        p.specifics = std::make_unique<LrnMediatorDesktop>("", std::nullopt);
    }
    return p.specifics.get();
}

void LocalRetentionNotifications::SetPlatformSpecifics(std::unique_ptr<ILrnPlatformSpecifics> platform) {
    S().chosen = true;
    S().specifics = std::move(platform);
}

void LocalRetentionNotifications::Reset() {
    S().chosen = false;
    S().specifics.reset();
}

std::optional<bool> LocalRetentionNotifications::WasLaunchedByNotification() {
    ILrnPlatformSpecifics* platform = PlatformSpecifics();
    if (!platform) return std::nullopt;
    return platform->WasLaunchedByNotification();
}

void LocalRetentionNotifications::Reschedule(const LrnNotificationConfiguration& configuration) {
    if (ILrnPlatformSpecifics* platform = PlatformSpecifics()) platform->Reschedule(configuration);
}

void LocalRetentionNotifications::Unschedule(int count) {
    if (ILrnPlatformSpecifics* platform = PlatformSpecifics()) platform->Unschedule(count);
}

namespace {
// Part of ResetGlobals.
[[maybe_unused]] const bool resetWithGlobals = Globals::AtReset(&LocalRetentionNotifications::Reset);
}  // namespace
