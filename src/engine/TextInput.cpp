/*
 * Queues typing events in one shared state: the feeding calls append only between Start and Stop,
 * and TakeEvents hands the queue over and leaves it empty.
 */
#include "engine/TextInput.h"

#include "engine/SingleInstance.h"

TextInput::State& TextInput::s() {
    static State state;
    return state;
}

void TextInput::Start(const Rect& area) {
    s().active = true;
    // Events not yet taken from an earlier field must not reach the new one.
    s().events.clear();
    if (s().service) s().service->Start(area);
}

void TextInput::Stop() {
    // Repeated calls end here, so the service is not stopped twice in a row.
    if (!s().active) return;
    s().active = false;
    s().events.clear();
    if (s().service) s().service->Stop();
}

void TextInput::Type(std::string_view utf8) {
    if (s().active && !utf8.empty()) s().events.push_back({Event::Kind::Text, std::string(utf8)});
}

void TextInput::Backspace() {
    if (s().active) s().events.push_back({Event::Kind::Backspace, {}});
}

void TextInput::Submit() {
    if (s().active) s().events.push_back({Event::Kind::Submit, {}});
}

std::vector<TextInput::Event> TextInput::TakeEvents() {
    std::vector<Event> out;
    out.swap(s().events);
    return out;
}

namespace {
// Part of ResetGlobals.
[[maybe_unused]] const bool resetWithGlobals = Globals::AtReset(&TextInput::Reset);
}  // namespace
