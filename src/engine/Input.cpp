/*
 * Turns pointer and key calls into state held in one shared record: held flags last until the
 * release, while edge flags last until EndFrame. A frame feeds its events, lets game code query
 * them, then calls EndFrame; without that call a single press would answer as new again in the
 * next frame.
 */
#include "engine/Input.h"

#include <cctype>
#include <string>

#include "engine/SingleInstance.h"

Input::State& Input::s() {
    static State state;
    return state;
}

void Input::PointerDown(Vector2 screen) {
    State& st = s();
    st.position = screen;
    if (!st.held) st.down = true;
    st.held = true;
}

void Input::PointerMove(Vector2 screen) { s().position = screen; }

void Input::PointerUp() {
    State& st = s();
    if (st.held) st.up = true;
    st.held = false;
}

void Input::PointerUp(Vector2 screen) {
    s().position = screen;
    PointerUp();
}

void Input::KeyDown(KeyCode key) {
    auto i = static_cast<size_t>(key);
    // A repeated down for a key still held, such as keyboard auto-repeat, gives no second edge.
    if (!s().keysHeld.test(i)) s().keysDown.set(i);
    s().keysHeld.set(i);
}

// keysDown is left alone, so a key pressed and released within one frame still answers GetKeyDown.
void Input::KeyUp(KeyCode key) { s().keysHeld.reset(static_cast<size_t>(key)); }

void Input::EndFrame() {
    State& st = s();
    st.down = false;
    st.up = false;
    st.keysDown.reset();
}

KeyCode Input::KeyFromName(const char* name) {
    std::string n;
    for (const char* p = name; *p; ++p) n += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
    if (n == "back" || n == "escape") return KeyCode::Escape;
    if (n == "space") return KeyCode::Space;
    if (n == "return" || n == "enter") return KeyCode::Return;
    // Relies on the letters being consecutive in KeyCode: "c" gives A + 2, which is C.
    if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (n[0] - 'a'));
    if (n.size() == 1 && n[0] >= '0' && n[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (n[0] - '0'));
    return KeyCode::None;
}

namespace {
// Part of ResetGlobals.
[[maybe_unused]] const bool resetWithGlobals = Globals::AtReset(&Input::Reset);
}  // namespace
