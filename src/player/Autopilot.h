#pragma once
// Plays the game as a careful player would, for soaks, benchmarks and tests: presses the character, steers
// it along the middle of the line (read from the tile layouts), lifts the finger while a hazard blocks the
// line just ahead (the same look at the hazards' solid texels the passability check makes), continues when
// the gems pay for it and
// otherwise starts the next run, pressing the dialogs' buttons where a finger would. Feed() goes before
// every frame, as a finger's events would; the same seed and game give the same play.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <random>

#include "engine/Math.h"

class Controller;
class GameObject;
class HazardProbe;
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
    // The stretch of line looked at for hazards: around the character, and ahead of it by a fixed length
    // plus the track's travel in LOOK_FRAMES frames at the current speed.
    static constexpr float HERE = 0.5f;
    static constexpr float AHEAD = 0.9f;
    static constexpr int LOOK_FRAMES = 14;
    // The points across the character looked at, as a fraction of its radius each side of its centre, and
    // the longest wait: a hazard that stays (a fixed obstacle grazing the line) is passed after it.
    static constexpr float SIDE = 0.5f;
    static constexpr int MAX_WAIT_FRAMES = 120;

    Autopilot(std::shared_ptr<const TileLibrary> library, std::uint64_t seed);
    ~Autopilot();
    Autopilot(const Autopilot&) = delete;
    Autopilot& operator=(const Autopilot&) = delete;

    // Feeds the engine's input for the coming frame.
    void Feed();

    // The line's centre across the track at world height y, from the tiles of the strip; none when no tile
    // covers y.
    static std::optional<float> LineCentreAt(const Controller& gc, const TileLibrary& library, float y);

    int runs() const { return runs_; }
    int deaths() const { return deaths_; }
    int continues() const { return continues_; }
    int waits() const { return waits_; }  // times the finger was lifted for a hazard
    float bestDistance() const { return bestDistance_; }

    // The centre of the pressable button of that object name, in screen pixels; none when no press
    // would reach it now.
    static std::optional<Vector2> PressableButton(const char* name);

  private:
    void Steer(Controller& gc);
    void AfterCrash(Controller& gc);
    // True when no hazard's solid texel covers the line's centre between world heights fromY and toY now.
    bool LineClear(const Controller& gc, float fromY, float toY);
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
    std::map<const GameObject*, std::unique_ptr<HazardProbe>> probes_;  // per tile object; tiles are pooled
    float fall_ = 0;  // how far the track moved in the last frame
    int waits_ = 0;
    int waitedFrames_ = 0;
    int runs_ = 1, deaths_ = 0, continues_ = 0;  // the game starts the first run itself
    float bestDistance_ = 0;
};
