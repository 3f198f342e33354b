#pragma once
// A game mode: turns distance into score and starts the runs of its mode. The run controller switches on
// the mode in use and keeps it as its active mode.
#include "engine/Component.h"

class GameManager : public Component {
  public:
    float score = 0;
    float lastScoreDistance = 0;

    float Score() const { return score; }
    // The whole score: the score truncated towards zero.
    int GetScore() const { return static_cast<int>(score); }

    // The level of this mode's runs: the profile's in single player, the record's in a replay.
    virtual int RunLevel() const = 0;
    // Points per unit of distance: level - 5.
    virtual int GetScoreFactor() const { return RunLevel() - 5; }
    // Adds the distance since the last update times the score factor.
    virtual void UpdateScore(float distance);
    // Sets up and starts a new run of this mode.
    virtual void StartNewGame() = 0;
    // The player controller calls this when the death begins: offers a continue or ends the run.
    virtual void PlayerCrashed() {}
};
