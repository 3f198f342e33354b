#pragma once
// Text typed on a keyboard (or an on-screen one) for the focused input field. The model tells the platform
// when typing starts and stops through a TextInputService (the backend starts SDL text input and shows the
// on-screen keyboard); the platform feeds what was typed back as events. Without a service typing still
// works for tests and scripted runs.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Texture.h"

class TextInputService {
  public:
    virtual ~TextInputService() = default;
    // `area` is the field on the screen (screen pixels), so an on-screen keyboard can keep it visible.
    virtual void Start(const Rect& area) = 0;
    virtual void Stop() = 0;
};

class TextInput {
  public:
    struct Event {
        enum class Kind { Text, Backspace, Submit } kind = Kind::Text;
        std::string text;
    };

    static void SetService(TextInputService* service) { s().service = service; }
    static void Start(const Rect& area);
    static void Stop();
    static bool active() { return s().active; }

    // Feeding, by the backend and tests; ignored while no field is being edited.
    static void Type(std::string_view utf8);
    static void Backspace();
    static void Submit();
    // The events since the last call.
    static std::vector<Event> TakeEvents();
    static void Reset() { s() = State{}; }

  private:
    struct State {
        TextInputService* service = nullptr;
        bool active = false;
        std::vector<Event> events;
    };
    static State& s();
};
