#include "engine/Application.h"

#include "engine/Debug.h"

Application::State& Application::s() {
    static State state;
    return state;
}

void Application::OpenURL(const std::string& url) {
    if (!s().platform) {
        Debug::Log("OpenURL " + url);
        return;
    }
    if (!s().platform->OpenURL(url)) Debug::LogError("Could not open " + url);
}

std::string Application::systemLanguageCode() {
    const std::string& l = s().locale;
    std::string code;
    for (char c : l) {
        if (c == '-' || c == '_' || c == '.' || c == '@') break;
        code += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return code;
}

int Application::AddLifecycleListener(std::function<void(AppEvent)> listener) {
    const int id = s().nextListener++;
    s().listeners.emplace(id, std::move(listener));
    return id;
}

void Application::RemoveLifecycleListener(int id) { s().listeners.erase(id); }

void Application::NotifyLifecycle(AppEvent event) {
    // A copy: a listener may remove itself.
    const auto listeners = s().listeners;
    for (const auto& [id, listener] : listeners) listener(event);
}
