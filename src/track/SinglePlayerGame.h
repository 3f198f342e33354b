#pragma once
// The tile source of a single-player run: a generated track at the player's level.
#include "track/Game.h"

class SinglePlayerGame : public Game {
  public:
    // Without a strategy the tiles carry no collectibles.
    explicit SinglePlayerGame(int level, std::unique_ptr<CollectiblesSetter> setter = nullptr)
        : Game(level, std::move(setter)) {}
};
