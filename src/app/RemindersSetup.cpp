/*
 * Sets up the reminders for the desktop and reports which are pending and whether one of them
 * launched the program.
 */
#include "app/RemindersSetup.h"

#include <memory>

#include "app/AppContext.h"
#include "app/Report.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "notifications/LocalRetentionNotifications.h"
#include "notifications/LrnManager.h"
#include "notifications/LrnMediatorDesktop.h"

namespace {

// The pending series: id, due (local time), title and message of each reminder.
std::string RemindersJson() {
    std::string out = "[";
    if (auto* desktop = dynamic_cast<LrnMediatorDesktop*>(LocalRetentionNotifications::PlatformSpecifics()))
        for (const PendingReminder& r : desktop->Pending()) {
            // The first entry follows the bare bracket and gets no comma. If the platform object
            // is missing or of another type, the cast gives null and the list stays empty.
            out += out.size() > 1 ? "," : "";
            out += "{\"id\":" + std::to_string(r.id) +
                   ",\"due\":" + JsonQuoted(ReminderFile::LocalText(r.dueUtc)) +
                   ",\"title\":" + JsonQuoted(r.title) + ",\"message\":" + JsonQuoted(r.message) + "}";
        }
    return out + "]";
}

}  // namespace

void AddReminders(Scene& scene, AppContext& context) {
    // Installed before the manager is created, so that the manager finds it in place from the
    // start. Ownership passes over with the unique_ptr.
    LocalRetentionNotifications::SetPlatformSpecifics(
        std::make_unique<LrnMediatorDesktop>(Files::DataPath(), context.options.reminderLink));
    LrnManager::Create(scene, LrnNotificationConfiguration::ForDesktop());
    context.report.AddProvider([](Report& r) {
        r.SetJson("reminders", RemindersJson());
        // Has three states: an empty optional is reported as null, which keeps "not known" apart
        // from false.
        const std::optional<bool> launched = LrnManager::WasLaunchedByNotification;
        r.SetJson("launchedFromNotification", launched ? (*launched ? "true" : "false") : "null");
    });
}
