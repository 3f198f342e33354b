/*
 * Turns a script into a list of events ordered by frame and feeds them to the engine's input one
 * frame at a time. Parse builds the list, DeferFirstFramePointerEvents may then shift the earliest
 * presses, and Apply finds a frame's events by binary search, which is why the other two must
 * leave the list sorted. Apply remembers no position: the events of a frame that is skipped are
 * not made up for, and calling it twice for a frame applies them twice.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/Screen.h"

namespace {

// Accepts the text only if strtof used all of it and the result is finite and in range: "12.5"
// passes, while "", "12px", "nan" and "1e99" fail. errno is cleared first because strtof sets it
// only on an error. `out` is written even on failure.
bool Number(const std::string& s, float& out) {
    char* end = nullptr;
    errno = 0;
    out = std::strtof(s.c_str(), &end);
    return !s.empty() && end == s.c_str() + s.size() && errno != ERANGE && std::isfinite(out);
}

}  // namespace

InputScript InputScript::Parse(std::string_view text, std::string* error) {
    InputScript script;
    std::string err;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (err.empty() && std::getline(lines, line)) {
        // Blank and comment lines count too, so the number in an error matches the line in the
        // script.
        ++number;
        // Cuts from the first '#' on, so a comment may also follow an event on its line.
        if (size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;
        auto fail = [&](const std::string& why) { err = "line " + std::to_string(number) + ": " + why; };
        ScriptEvent e;
        e.line = number;
        char* end = nullptr;
        errno = 0;
        long long frame = std::strtoll(w[0].c_str(), &end, 10);
        // "12x" fails because the parse stops before the end of the word. A sign is refused
        // although strtoll would take it, so "-3" is reported as no frame number, while "0" passes
        // here and fails the next check.
        if (end != w[0].c_str() + w[0].size() || errno == ERANGE || w[0][0] == '-' || w[0][0] == '+') {
            fail("expected a frame number, got \"" + w[0] + "\"");
            break;
        }
        if (frame < 1) {
            fail("frames count from 1");
            break;
        }
        e.frame = frame;
        if (w.size() < 2) {
            fail("expected down, move, up, key or app after the frame");
            break;
        }
        const std::string& verb = w[1];
        if (verb == "down" || verb == "move" || verb == "up") {
            e.kind = verb == "down"   ? ScriptEvent::Kind::Down
                     : verb == "move" ? ScriptEvent::Kind::Move
                                      : ScriptEvent::Kind::Up;
            // A bare "up" is stored right away with hasPosition still false. "up 5" has three
            // words and falls through to the error below.
            if (verb == "up" && w.size() == 2) {
                script.events_.push_back(e);
                continue;
            }
            if (w.size() != 4 || !Number(w[2], e.window.x) || !Number(w[3], e.window.y)) {
                fail(verb == "up" ? "expected \"up\" alone or \"up X Y\""
                                  : "expected \"" + verb + " X Y\" in window pixels");
                break;
            }
            e.hasPosition = true;
        } else if (verb == "key") {
            if (w.size() != 3) {
                fail("expected \"key NAME\"");
                break;
            }
            e.kind = ScriptEvent::Kind::Key;
            e.key = Input::KeyFromName(w[2].c_str());
            if (e.key == KeyCode::None) {
                fail("unknown key \"" + w[2] + "\" (back, space, return, a-z, 0-9)");
                break;
            }
        } else if (verb == "app") {
            static const std::pair<const char*, ScriptEvent::AppKind> APP_EVENTS[] = {
                {"focus-lost", ScriptEvent::AppKind::FocusLost},
                {"minimised", ScriptEvent::AppKind::Minimised},
                {"background", ScriptEvent::AppKind::Background},
                {"terminate", ScriptEvent::AppKind::Terminate}};
            e.kind = ScriptEvent::Kind::App;
            bool known = false;
            for (const auto& [name, kind] : APP_EVENTS)
                if (w.size() == 3 && w[2] == name) {
                    e.app = kind;
                    known = true;
                }
            // The word count is tested together with the name, so "app" alone, an unknown name and
            // a surplus word all end in this one error.
            if (!known) {
                fail(
                    "expected \"app focus-lost\", \"app minimised\", \"app background\" or \"app "
                    "terminate\"");
                break;
            }
        } else {
            fail("unknown event \"" + verb + "\" (down, move, up, key, app)");
            break;
        }
        script.events_.push_back(e);
    }
    // Written on success as well, which empties whatever the caller's string held before.
    if (error) *error = err;
    // One bad line discards the whole script, so a run never plays just the part before the
    // mistake.
    if (!err.empty()) script.events_.clear();
    // Lines may come in any frame order. The sort must be stable, or a "down" and an "up" in the
    // same frame could change places.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return script;
}

// Key and app events stay in frame 1, so a key written after a press in that frame is now applied
// before it. With "1 down 10 10" and "2 up", both end up in frame 2, the press first.
void InputScript::DeferFirstFramePointerEvents() {
    for (ScriptEvent& e : events_)
        if (e.frame == 1 && e.kind != ScriptEvent::Kind::Key && e.kind != ScriptEvent::Kind::App) e.frame = 2;
    // Frame 1's events come first in the list, so a stable sort keeps them ahead of frame 2's own.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
}

void InputScript::Apply(long long frame, float windowToPixels,
                        const std::function<void(ScriptEvent::AppKind)>& onApp) const {
    // Finds the first event that is not before the frame. If that one belongs to a later frame,
    // the loop below ends at once.
    auto first = std::lower_bound(events_.begin(), events_.end(), frame,
                                  [](const ScriptEvent& e, long long f) { return e.frame < f; });
    for (auto it = first; it != events_.end() && it->frame == frame; ++it) {
        // The scale comes first, because the screen is measured in drawable pixels: at a factor of
        // 2, window point (100, 50) becomes (200, 100) before the conversion.
        Vector2 screen = Screen::WindowToScreen(it->window * windowToPixels);
        switch (it->kind) {
            case ScriptEvent::Kind::Down:
                Input::PointerDown(screen);
                break;
            case ScriptEvent::Kind::Move:
                Input::PointerMove(screen);
                break;
            case ScriptEvent::Kind::Up:
                // For a bare "up", `screen` comes from a point the script never gave, so it must
                // not be passed on.
                if (it->hasPosition)
                    Input::PointerUp(screen);
                else
                    Input::PointerUp();
                break;
            case ScriptEvent::Kind::Key:
                Input::KeyDown(it->key);
                Input::KeyUp(it->key);
                break;
            case ScriptEvent::Kind::App:
                if (onApp) onApp(it->app);
                break;
        }
    }
}
