#pragma once
// The single-player mode: runs on a generated track at the profile's level.
#include "core/GameManager.h"

class SinglePlayerGameManager : public GameManager {
  public:
    int RunLevel() const override;
    void StartNewGame() override;
    void PlayAgain() override;
    void GameFinished() override;

  protected:
    // The green continue dialog; the single-player end-of-run dialog.
    void OpenContinueDialog() override;
    void OpenGameOverDialog() override;

  private:
    void StartGeneratedRun(int level);
};
