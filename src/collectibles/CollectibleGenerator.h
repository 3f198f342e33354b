#pragma once
// When a power-up may appear and which: the first of a run past 15 units, later ones more than 40 units
// after the previous one, and never one of the two kinds chosen before it. The last two choices are kept for
// the whole process, across runs.
#include <array>
#include <optional>
#include <string>

class CollectibleGenerator {
  public:
    static constexpr float FIRST_DISTANCE = 15.0f;
    static constexpr float MIN_DISTANCE = 40.0f;
    // The kinds placement chooses from (haste is never placed).
    static const std::array<const char*, 4> collectibles;
    // Indexes into `collectibles` of the last two choices; -1 for none.
    static int lastChosen;
    static int lastLastChosen;

    float lastPos = 0;  // where the last power-up of this run was placed; 0 for none yet

    // A power-up tag when the tile starting at `distance` may carry one (and then it is spent).
    std::optional<std::string> GenerateCollectible(float distance);
    // The same allowance test, changing nothing.
    bool CanGenerateCollectible(float distance) const;
    static std::string GetRandomCollectible();
    // lastPos = 0 and lastChosen = -1; lastLastChosen stays.
    void NewGame();
    // Both class-wide choices back to -1, as at process start. For tests.
    static void ResetChoices();
};
