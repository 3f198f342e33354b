#pragma once
// The HUD's numbers: each updater polls one value of the active game mode and rewrites its label only
// when the value changed. The score and the score difference refresh every `updateEveryXFrames` frames,
// the others every frame.
#include "engine/Component.h"

class GameManager;
class TextLabel;

class HUDUpdater : public Component {
  public:
    // The label; by default the one on the same object.
    TextLabel* label = nullptr;

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    // The value shown now; nothing when there is no game mode.
    virtual bool Read(int& value) const = 0;
    virtual void Set(int value);
    // Polls every frame by default.
    virtual bool Due() { return true; }
    static GameManager* Mode();

    int last = 0;
    bool started_ = false;
};

class EveryNFramesUpdater : public HUDUpdater {
  public:
    int updateEveryXFrames = 10;
    int cframe = 0;

  protected:
    bool Due() override;
};

class ScoreHUDUpdater : public EveryNFramesUpdater {
  public:
    void SetScore(int score) { Set(score); }

  protected:
    bool Read(int& value) const override;
};

class ScoreMultiplierHUDUpdater : public HUDUpdater {
  public:
    void SetScoreMultiplier(int factor) { Set(factor); }

  protected:
    bool Read(int& value) const override;
};

class CoinsHUDUpdater : public HUDUpdater {
  public:
    void SetCoins(int coins) { Set(coins); }

  protected:
    bool Read(int& value) const override;
};

class GemsHUDUpdater : public HUDUpdater {
  public:
    void SetGems(int gems) { Set(gems); }

  protected:
    bool Read(int& value) const override;
};

// Whole score minus the friend's: shown without its sign, red while behind, green from level on.
class ScoreDiffHUDUpdater : public EveryNFramesUpdater {
  public:
    bool isNegative = true;
    void SetScore(int score) { Set(score); }

  protected:
    bool Read(int& value) const override;
    void Set(int value) override;
};
