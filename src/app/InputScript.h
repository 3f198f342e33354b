#pragma once
// A scripted run's input: one event per line, "FRAME down X Y", "FRAME move X Y", "FRAME up [X Y]",
// "FRAME key NAME" (back, space, return, a ... z, 0 ... 9); '#' starts a comment. X and Y are window
// pixels from the window's top-left corner, y down, as a person sees the window (its --size); they are
// converted to the engine's screen, which is the letter-boxed portrait area with y up. FRAME counts from
// 1, the first frame (what Time::frameCount() reads during it); an event is applied at the start of its
// frame, in the order of the lines. A key is pressed and released within its frame.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"

struct ScriptEvent {
    enum class Kind { Down, Move, Up, Key } kind = Kind::Down;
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
    void Apply(long long frame, float windowToPixels = 1) const;
    const std::vector<ScriptEvent>& events() const { return events_; }
    long long lastFrame() const { return events_.empty() ? 0 : events_.back().frame; }

  private:
    std::vector<ScriptEvent> events_;  // ordered by frame, then by line
};
