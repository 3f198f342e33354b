#pragma once
// The game's one clock: frame time (scaled and unscaled), smoothed frame time, frame count, target rate.
// Advanced only by Scene::Step; a forced fixed step makes every run with the same input reproducible.
#include <array>
#include <cstdint>

class Time {
  public:
    static float deltaTime() { return s().deltaTime; }
    static float unscaledDeltaTime() { return s().unscaledDeltaTime; }
    // Running average of the last SMOOTH_FRAMES unscaled frame times, times the time scale.
    static float smoothDeltaTime() { return s().smoothDeltaTime; }
    static double time() { return s().time; }
    static double unscaledTime() { return s().unscaledTime; }
    static std::int64_t frameCount() { return s().frameCount; }
    static float timeScale() { return s().timeScale; }
    static void SetTimeScale(float scale) { s().timeScale = scale < 0 ? 0 : scale; }
    static int targetFrameRate() { return s().targetFrameRate; }
    static void SetTargetFrameRate(int fps) { s().targetFrameRate = fps; }
    // With a fixed step > 0 every frame lasts exactly that long, whatever the wall clock measured.
    static void SetFixedStep(float seconds) { s().fixedStep = seconds; }
    static float fixedStep() { return s().fixedStep; }

    // Starts a new frame that lasted `measuredSeconds` of wall time (ignored under a fixed step).
    static void BeginFrame(float measuredSeconds);
    static void Reset() { s() = State{}; }

    static constexpr int SMOOTH_FRAMES = 8;
    // A frame longer than this (a debugger stop, a suspended window) counts as this long.
    static constexpr float MAX_FRAME = 0.25f;

  private:
    struct State {
        float deltaTime = 0, unscaledDeltaTime = 0, smoothDeltaTime = 0;
        double time = 0, unscaledTime = 0;
        std::int64_t frameCount = 0;
        float timeScale = 1;
        int targetFrameRate = 60;
        float fixedStep = 0;
        std::array<float, SMOOTH_FRAMES> recent{};
        int recentCount = 0, recentNext = 0;
    };
    static State& s();
};
