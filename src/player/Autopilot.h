#pragma once
// Plays the game as a careful player would, for soaks, benchmarks and tests: presses the character, steers
// it along the middle of the line (read from the tile layouts), and near hazards watches them (HazardWatch)
// and plans its way up on their forecast with the safe-passage search the hazard tiles are checked with:
// each frame it moves on when that reaches the stretch ahead sooner than waiting, and otherwise lifts the
// finger and waits. It continues when the gems pay for it and otherwise starts the next run, pressing the
// dialogs' buttons where a finger would. Feed() goes before every frame, as a finger's events would; the
// same seed and game give the same play.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <random>

#include "engine/Math.h"
#include "hazards/SafePassage.h"
#include "player/HazardWatch.h"
#include "track/TileLayout.h"

class Controller;
class TileProp;
class TileLibrary;

class Autopilot {
  public:
    // How long a crash is looked at before continuing (the continue offer waits one second) or, when the
    // gems do not pay, before the next run starts; frames of the game.
    static constexpr int CONTINUE_AFTER_FRAMES = 75;
    static constexpr int NEXT_RUN_AFTER_FRAMES = 150;
    static constexpr int MENU_WAIT_FRAMES = 30;
    // With the dialogs in the scene: frames between presses, and how long a crash may stay unanswered by
    // them (a dialog missing or closed by the game) before the run controller's own paths are taken.
    static constexpr int FRAMES_BETWEEN_PRESSES = 30;
    static constexpr int DIALOG_FALLBACK_FRAMES = 900;
    static constexpr int BACK_KEY_AFTER_FRAMES = 300;
    // Near hazards: the stretch of line planned through, the frames looked ahead, the shortest stretch tried
    // when no way through the whole one shows, and the longest wait without any way showing before it goes
    // on regardless for GIVE_UP_FRAMES (a hazard that never clears the line's centre).
    static constexpr float LOOK = 5.0f;
    static constexpr int PLAN_FRAMES = 240;
    static constexpr float MIN_LOOK = 0.6f;
    static constexpr int MAX_WAIT_FRAMES = 600;
    static constexpr int GIVE_UP_FRAMES = 30;
    // A run's speed changes over at most SLOWING_FRAMES frames (a power-up easing in or out); a plan slows
    // to no less than MIN_PLAN_SPEED of the speed it starts from.
    static constexpr int SLOWING_FRAMES = 60;
    static constexpr double MIN_PLAN_SPEED = 0.4;
    static constexpr double SLOWING_NOTICED = 1e-3;  // cells a frame, above the rounding of the frame time

    Autopilot(std::shared_ptr<const TileLibrary> library, std::uint64_t seed);
    ~Autopilot();
    Autopilot(const Autopilot&) = delete;
    Autopilot& operator=(const Autopilot&) = delete;

    // Feeds the engine's input for the coming frame.
    void Feed();

    // The line across the track at world height y, from the tiles of the strip: its centre in world x and
    // its width; none when no tile covers y.
    static std::optional<PathNode> LineAt(const Controller& gc, const TileLibrary& library, float y);
    static std::optional<float> LineCentreAt(const Controller& gc, const TileLibrary& library, float y);

    int runs() const { return runs_; }
    int deaths() const { return deaths_; }
    int continues() const { return continues_; }
    int waits() const { return waits_; }  // times the finger was lifted for a hazard
    float bestDistance() const { return bestDistance_; }
    // The run's distance at the first crash; negative before one.
    float firstCrashDistance() const { return firstCrashDistance_; }

    // The centre of the pressable button of that object name, in screen pixels; none when no press
    // would reach it now.
    static std::optional<Vector2> PressableButton(const char* name);

  private:
    void Steer(Controller& gc);
    // True when moving on from world height y, `fall` a frame, is the better choice now (in the lane it
    // leaves in lane_); false: wait where the character is.
    bool Plan(float y, float fall);
    void AfterCrash(Controller& gc);
    // Presses the first pressable of the named buttons (down now, up in the next frame); false when none.
    bool PressOneOf(std::initializer_list<const char*> names, int& counter);

    std::shared_ptr<const TileLibrary> library_;
    std::mt19937_64 random_;
    float wobble_ = 0;        // world units off the centre, drifting slowly
    float wobbleTarget_ = 0;  // where the wobble drifts to
    int deadFrames_ = 0;
    bool continueAffordable_ = false;
    bool wasDead_ = false;
    int menuFrames_ = 0;
    int blockedFrames_ = 0;  // running, but a dialog keeps the character from moving
    std::optional<Vector2> pendingRelease_;
    HazardWatch watch_;
    HarmGrid waitGrid_, moveGrid_;  // the forecasts of the two choices, kept from frame to frame
    float lastDistance_ = 0;        // a shorter distance means a new run
    int waits_ = 0;
    int waitedFrames_ = 0;
    int goingOn_ = 0;     // frames left of going on regardless
    int lane_ = 0;        // the lane of HazardWatch::LANES the character keeps to near hazards
    float lastFall_ = 0;  // the run's travel a frame as it was one frame ago
    int runs_ = 1, deaths_ = 0, continues_ = 0;  // the game starts the first run itself
    float bestDistance_ = 0;
    float firstCrashDistance_ = -1;
};
