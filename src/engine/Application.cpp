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
