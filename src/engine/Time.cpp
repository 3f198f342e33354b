/*
 * Holds the clock in a function-local static, built on first use so that code running during
 * static initialisation can already reach it; each BeginFrame moves that state on by one frame.
 */
#include "engine/Time.h"

#include <algorithm>

#include "engine/SingleInstance.h"

Time::State& Time::s() {
    static State state;
    return state;
}

void Time::BeginFrame(float measuredSeconds) {
    State& t = s();
    float dt = t.fixedStep > 0 ? t.fixedStep : std::clamp(measuredSeconds, 0.0f, MAX_FRAME);
    t.unscaledDeltaTime = dt;
    t.deltaTime = dt * t.timeScale;
    t.recent[t.recentNext] = dt;
    // A ring: after 8 frames the next slot to overwrite holds the oldest time.
    t.recentNext = (t.recentNext + 1) % SMOOTH_FRAMES;
    t.recentCount = std::min(t.recentCount + 1, SMOOTH_FRAMES);
    // Summed in double so that equal frame times average to exactly that time.
    double sum = 0;
    for (int i = 0; i < t.recentCount; ++i) sum += t.recent[i];
    t.smoothDeltaTime = static_cast<float>(sum / t.recentCount) * t.timeScale;
    t.time += t.deltaTime;
    t.unscaledTime += dt;
    ++t.frameCount;
}

namespace {
// Part of ResetGlobals.
[[maybe_unused]] const bool resetWithGlobals = Globals::AtReset(&Time::Reset);
}  // namespace
