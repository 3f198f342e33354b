#pragma once
// Plays the game as a careful player would, for soaks, benchmarks and tests: presses the character, steers
// it along the middle of the line (read from the tile layouts), continues when the gems pay for it and
// otherwise starts the next run, pressing the dialogs' buttons where a finger would. Feed() goes before
// every frame, as a finger's events would; the same seed and game give the same play.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <random>

#include "engine/Math.h"

class Controller;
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

    Autopilot(std::shared_ptr<const TileLibrary> library, std::uint64_t seed);

    // Feeds the engine's input for the coming frame.
    void Feed();

    // The line's centre across the track at world height y, from the tiles of the strip; none when no tile
    // covers y.
    static std::optional<float> LineCentreAt(const Controller& gc, const TileLibrary& library, float y);

    int runs() const { return runs_; }
    int deaths() const { return deaths_; }
    int continues() const { return continues_; }
    float bestDistance() const { return bestDistance_; }

    // The centre of the pressable button of that object name, in screen pixels; none when no press
    // would reach it now.
    static std::optional<Vector2> PressableButton(const char* name);

  private:
    void Steer(Controller& gc);
    void AfterCrash(Controller& gc);
    // Presses the first pressable of the named buttons (down now, up in the next frame); false when none.
    bool PressOneOf(std::initializer_list<const char*> names, int& counter);

    std::shared_ptr<const TileLibrary> library_;
    std::mt19937_64 random_;
    float wobble_ = 0;        // world units off the centre, drifting slowly
    float wobbleTarget_ = 0;  // where the wobble drifts to
    float lastStripY_ = 0;    // the lowest tile's y a frame ago, to see how fast the track moves
    bool haveStripY_ = false;
    int deadFrames_ = 0;
    bool continueAffordable_ = false;
    bool wasDead_ = false;
    int menuFrames_ = 0;
    int blockedFrames_ = 0;  // running, but a dialog keeps the character from moving
    std::optional<Vector2> pendingRelease_;
    int runs_ = 1, deaths_ = 0, continues_ = 0;  // the game starts the first run itself
    float bestDistance_ = 0;
};
