#pragma once
// A scripted run's input: one event per line, "FRAME down X Y", "FRAME move X Y", "FRAME up [X Y]",
// "FRAME key NAME" (back, space, return, a ... z, 0 ... 9); '#' starts a comment. X and Y are window
// pixels from the window's top-left corner, y down, as a person sees the window (its --size); they are
// converted to the engine's screen, which is the letter-boxed portrait area with y up. FRAME counts from
// 1, the first frame (what Time::frameCount() reads during it); an event is applied at the start of its
// frame, in the order of the lines. A key is pressed and released within its frame. "FRAME app WHAT"
// (focus-lost, minimised, background, terminate) is what the platform says when the player leaves the game.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"

struct ScriptEvent {
    enum class Kind { Down, Move, Up, Key, App } kind = Kind::Down;
    enum class AppKind { FocusLost, Minimised, Background, Terminate } app = AppKind::FocusLost;
    long long frame = 1;
    Vector2 window;  // Down, Move, and Up when given
    bool hasPosition = false;
    KeyCode key = KeyCode::None;
    int line = 0;
};

class InputScript {
  public:
    // An empty error on success; otherwise "line N: ..." for the first bad line.
    static InputScript Parse(std::string_view text, std::string* error);

    // Feeds the engine's input with the events of `frame`. `windowToPixels` scales window units to the
    // drawable pixels the screen is measured in (1 unless the window is high-DPI).
    // App events go to onApp, which hands them to the platform as its own events would come.
    void Apply(long long frame, float windowToPixels = 1,
               const std::function<void(ScriptEvent::AppKind)>& onApp = {}) const;
    const std::vector<ScriptEvent>& events() const { return events_; }
    // Moves the pointer events of frame 1 to the start of frame 2: the game sets its run up during frame 1
    // and takes presses from frame 2 on, so a press in frame 1 would otherwise be lost.
    void DeferFirstFramePointerEvents();
    long long lastFrame() const { return events_.empty() ? 0 : events_.back().frame; }

  private:
    std::vector<ScriptEvent> events_;  // ordered by frame, then by line
};
