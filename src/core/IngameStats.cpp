/*
 * Keeps the counters of one run in a shared instance that GetIGS() creates on demand. NewGame
 * clears them and arms notSaved; Save disarms it, so repeated end-of-run calls write the profile
 * once.
 */
#include "core/IngameStats.h"

#include <cmath>
#include <utility>

#include "storage/GameStats.h"

SingleInstance<IngameStats> IngameStats::igs{"run tally"};

IngameStats& IngameStats::GetIGS() {
    return igs.GetOrCreate([] { return std::make_unique<IngameStats>(); });
}

void IngameStats::ResetIGS() { igs.Reset(); }

void IngameStats::NewGame(std::shared_ptr<Game> game) {
    game_ = std::move(game);
    Score = 0;
    Coins = 0;
    Gems = 0;
    Factor = 1;
    notSaved = true;
}

// The divisor is the target of the profile's current level: a total of 90 at level 2 gives 90 /
// 180 = 0.5.
float IngameStats::GetCurrentProgress() const {
    GameStats& profile = GameStats::GetGameStats(false);
    return static_cast<float>(GetTotalScore()) /
           GetNextLevelAtScore(static_cast<float>(profile.GetPlayerLevel()));
}

float IngameStats::GetNextLevelAtScore(float lvl) {
    // The first three levels come from a table; the lookup rounds halves to even.
    switch (static_cast<int>(std::nearbyint(lvl))) {
        case 1:
            return 80;
        case 2:
            return 180;
        case 3:
            return 372;
        default:
            // Level 4 gives 10 * 4 * 4 * 4 = 640.
            return static_cast<float>(10 * std::pow(static_cast<double>(lvl), magic));
    }
}

void IngameStats::Save() {
    if (!notSaved) return;
    GameStats& profile = GameStats::GetGameStats(false);
    if (profile.Highscore < GetTotalScore()) profile.Highscore = GetTotalScore();
    profile.SaveAll();
    notSaved = false;
}
