/*
 * Routes requests to the platform when there is one, and keeps the state that the game and the
 * backend share.
 */
#include "engine/Application.h"

#include "engine/Debug.h"
#include "engine/SingleInstance.h"

// Built on first use, so it is ready even for code that runs during static initialisation.
Application::State& Application::s() {
    static State state;
    return state;
}

namespace {
// Addresses can be long (an e-mail carries a whole challenge link): the log gets their start.
std::string Shortened(const std::string& url) { return url.size() > 120 ? url.substr(0, 120) + "..." : url; }
}  // namespace

bool Application::OpenURL(const std::string& url) {
    if (!s().platform) {
        Debug::Log("OpenURL " + Shortened(url));
        return true;
    }
    if (s().platform->OpenURL(url)) return true;
    Debug::LogError("Could not open " + Shortened(url));
    return false;
}

bool Application::SetClipboardText(const std::string& text) {
    // A refusal leaves the remembered text as it was; without a platform the text is simply kept.
    if (s().platform && !s().platform->SetClipboardText(text)) {
        Debug::LogError("The clipboard did not take the text");
        return false;
    }
    s().clipboard = text;
    return true;
}

std::string Application::systemLanguageCode() {
    const std::string& l = s().locale;
    std::string code;
    for (char c : l) {
        // Stops at the first separator, so "de_DE.UTF-8" gives "de".
        if (c == '-' || c == '_' || c == '.' || c == '@') break;
        code += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return code;
}

int Application::AddLifecycleListener(std::function<void(AppEvent)> listener) {
    const int id = s().nextListener++;
    // Ids only grow until a Reset, and the map is sorted by id, which keeps listeners in the order
    // they were added.
    s().listeners.emplace(id, std::move(listener));
    return id;
}

void Application::RemoveLifecycleListener(int id) { s().listeners.erase(id); }

void Application::NotifyLifecycle(AppEvent event) {
    // A copy: a listener may remove itself.
    const auto listeners = s().listeners;
    // A listener removed during the round is still called if its turn has not come; one added
    // waits for the next event.
    for (const auto& [id, listener] : listeners) listener(event);
}
namespace {
// Part of ResetGlobals.
[[maybe_unused]] const bool resetWithGlobals = Globals::AtReset(&Application::Reset);
}  // namespace
