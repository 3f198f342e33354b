#include "core/SavePoints.h"

#include <string>

#include "analytics/TalvikAnalytics.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/SingleInstance.h"
#include "progression/CurrencyController.h"
#include "storage/SecurePrefs.h"

namespace {

int& ListenerId() {
    static int id = 0;
    return id;
}

// Part of ResetGlobals: the listener went with the Application state.
[[maybe_unused]] const bool resetWithGlobals = Globals::AtReset(&SavePoints::Reset);

const char* NameOf(AppEvent event) {
    switch (event) {
        case AppEvent::FocusLost:
            return "focus lost";
        case AppEvent::Background:
            return "background";
        case AppEvent::Terminate:
            return "terminate";
        case AppEvent::Quit:
            return "quit";
    }
    return "lifecycle";
}

}  // namespace

bool SavePoints::Flush(std::string_view why) {
    TalvikAnalytics::Flush();
    CurrencyController& wallet = CurrencyController::cc();
    wallet.Save();
    const bool saved = SecurePrefs::Save();
    if (saved)
        Debug::Log("save point (" + std::string(why) + "): coins " + std::to_string(wallet.Coins()) +
                   " gems " + std::to_string(wallet.Gems()));
    return saved;
}

void SavePoints::Install() {
    if (ListenerId() != 0) return;
    ListenerId() = Application::AddLifecycleListener([](AppEvent event) { Flush(NameOf(event)); });
}

void SavePoints::Reset() {
    if (ListenerId() != 0) Application::RemoveLifecycleListener(ListenerId());
    ListenerId() = 0;
}
