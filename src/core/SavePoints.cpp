#include "core/SavePoints.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "analytics/TalvikAnalytics.h"
#include "core/Controller.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/SingleInstance.h"
#include "progression/CurrencyController.h"
#include "progression/MissionController.h"
#include "progression/TrackingEngine.h"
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
    if (saved) {
        // Written into a fixed buffer: a save point inside a run (a crash) takes no memory for its line.
        char line[160];
        const int n = std::snprintf(line, sizeof line, "save point (%.*s): coins %d gems %d",
                                    static_cast<int>(std::min<std::size_t>(why.size(), 100)), why.data(),
                                    wallet.Coins(), wallet.Gems());
        Debug::Log(std::string_view(line, static_cast<std::size_t>(std::clamp(n, 0, int(sizeof line) - 1))));
    }
    return saved;
}

void SavePoints::Install() {
    if (ListenerId() != 0) return;
    ListenerId() = Application::AddLifecycleListener([](AppEvent event) {
        // When the player leaves a run that has moved, the counters and the mission set go with the wallet:
        // otherwise a set completed in it is paid (the wallet is saved) but neither kept nor counted at the
        // next start. A run that never moved is not kept as a game played (starting and leaving the program
        // must not count games). Within the game they are saved when a run ends.
        Controller* gc = Controller::c;
        if (gc && gc->GetDistance() > 0) {
            TrackingEngine::te().Save();
            if (gc->missionController) gc->missionController->Save();
        }
        Flush(NameOf(event));
    });
}

void SavePoints::Reset() {
    if (ListenerId() != 0) Application::RemoveLifecycleListener(ListenerId());
    ListenerId() = 0;
}
