#pragma once
// The single-player mode: runs on a generated track at the profile's level.
#include "core/GameManager.h"

class SinglePlayerGameManager : public GameManager {
  public:
    int RunLevel() const override;
    void StartNewGame() override;
};
