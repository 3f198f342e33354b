#pragma once
// The tile source of one run: names the next tile ("TILE_0" first, then the generator's draws), takes it
// from the pool and lets the run's placement strategy fill it. A new one is made for every run.
#include <memory>
#include <string>

#include "track/CollectiblesSetter.h"
#include "track/NewTileController.h"

class TileProp;

class Game {
  public:
    Game(int level, std::unique_ptr<CollectiblesSetter> setter);
    virtual ~Game() = default;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The next tile, switched on at the origin with its collectibles placed; called once per appended tile
    // with the strip's length so far. nullptr only when the pool cannot hand the tile out.
    virtual TileProp* GetNextTileProp(float distance);

    int Level() const { return level_; }

    int currentTile = 0;  // tiles handed out so far in this run

  protected:
    std::string GetNextTile();
    // The tile of that tag from the pool, or nullptr.
    static TileProp* TakeTile(const std::string& tag);

    int level_;
    std::unique_ptr<CollectiblesSetter> collectiblesSetter;
    NewTileController ntc;
};
