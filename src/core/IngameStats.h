#pragma once
// The tally of the current run: coins and gems picked up, the final score and the multiplier applied to
// them; turns the run's score into progress toward the next player level and keeps the best score. One
// tally for the process, made on first request and reset at the start of every run; its values stay
// readable after the run until the next one starts.
#include <memory>

#include "engine/SingleInstance.h"

class Game;

class IngameStats {
  public:
    // Exponent of the level score formula beyond the table's first three levels.
    static constexpr double magic = 3.0;

    static IngameStats& GetIGS();
    // Drops the tally; the next GetIGS() makes a fresh one. For tests.
    static void ResetIGS();

    int Score = 0;  // the whole score of a finished single-player run; 0 during a run
    int Coins = 0;
    int Gems = 0;
    int Factor = 1;  // nothing in the game changes it; the end-of-run dialog shows it

    void NewGame(std::shared_ptr<Game> game);
    // The tile source of the run, kept alive for the end-of-run dialogs.
    const std::shared_ptr<Game>& game() const { return game_; }
    bool isNotSaved() const { return notSaved; }

    void AddCoins(int amount) { Coins += amount; }
    void AddGems(int amount) { Gems += amount; }
    int GetTotalScore() const { return Score * Factor; }
    int GetTotalCoins() const { return Coins * Factor; }
    int GetTotalGems() const { return Gems * Factor; }

    // This run's share of the profile's current level: 1 means the run alone completes it.
    float GetCurrentProgress() const;
    // The score that completes player level lvl (internal level - 5).
    static float GetNextLevelAtScore(float lvl);

    // Only the first call after a reset acts: raises the profile's best score to this run's total when it
    // is higher, then saves the profile.
    void Save();

  private:
    // The tally's slot, which owns it (engine/SingleInstance.h).
    static SingleInstance<IngameStats> igs;

    std::shared_ptr<Game> game_;
    bool notSaved = true;
};
