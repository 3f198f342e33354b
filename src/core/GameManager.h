#pragma once
// A game mode: turns distance into score, counts the run's coins and gems, decides after a crash between
// the continue and the end of the run, and starts the runs of its mode. The run controller switches on the
// mode in use and keeps it as its active mode; the mode's waiting routines end when it is switched off.
#include <string>

#include "engine/Component.h"

class GameManager : public Component {
  public:
    static constexpr float DIALOG_DELAY = 1.0f;         // seconds from the crash to a dialog
    static constexpr float MISSIONS_SAVE_DELAY = 2.0f;  // seconds from the end of a run to the missions save

    float score = 0;
    float lastScoreDistance = 0;

    float Score() const { return score; }
    // The whole score: the score truncated towards zero.
    int GetScore() const { return static_cast<int>(score); }

    // The level of this mode's runs: the profile's in single player, the record's in a replay.
    virtual int RunLevel() const = 0;
    // Gems a continue can be paid with: the wallet's in single player.
    virtual int GetCurrentGems() const;
    // Points per unit of distance: level - 5, twice that while the score doubler runs.
    virtual int GetScoreFactor() const;
    // Adds the distance since the last update times the score factor and reports the whole points gained.
    virtual void UpdateScore(float distance);
    virtual void GemPickedUp();
    // Any tag other than the three coin kinds earns nothing but is still heard and reported.
    virtual void CoinPickedUp(const std::string& tag);
    // Sets up and starts a new run of this mode.
    virtual void StartNewGame() = 0;
    // The end-of-run dialog's "play again": destroys the run and starts the next one.
    virtual void PlayAgain() = 0;
    // The player controller calls this when the death begins: offers a continue or ends the run.
    virtual void PlayerCrashed();
    // The run is over for good: tracking counters now, missions re-evaluated and saved 2 s later.
    virtual void GameFinished() = 0;
    virtual Routine ShowContinueDialog();
    virtual Routine ShowGameOverDialog();
    // Stops a continue or end-of-run dialog still waiting for its second: a new run has started, and the
    // previous run's dialog must not open over it.
    void CancelPendingDialog();
    // Pays a continue; false, with nothing changed, when the gems do not suffice.
    virtual bool SpendGems(int amount);

    // The run's coins once it has moved, otherwise the wallet's.
    int GetCurrentCoins() const;
    // Writes the score and distance into the run's record and closes it, so it can be sent as a challenge.
    void PrepareChallenge();
    // Whole points: round to nearest, halves to even.
    static int RoundHalfToEven(float value);

  protected:
    // The rewarded video that pays the first continue (UiServices: none until the ads are set up).
    virtual bool IsRewardedVideoAvailable() const;
    // The dialogs the waiting routines open after their second.
    virtual void OpenContinueDialog() {}
    virtual void OpenGameOverDialog() {}
    // Switches this mode's own object on and brings the main menu out over the waiting run; the modes show
    // their HUD.
    void ShowModeObjects();

    Routine MissionsRoutine();

  private:
    RoutineId pendingDialog_ = 0;
};
