#pragma once
// The placement of a friend-challenge replay: the recorded tiles get back their recorded power-up in its
// recorded slot and their coins (always gold); gems and letters are not reproduced. Tiles past the record's
// end are placed as in a single-player run without gems and letters.
#include "collectibles/CoinsController.h"
#include "collectibles/CollectibleGenerator.h"
#include "track/CollectiblesSetter.h"

class ChallengeCollectiblesSetter : public CollectiblesSetter {
  public:
    void SetTileCollectibles(TileProp& tile, float distance) override;
    // A recorded tag that is not one of the five power-ups (a gem, a letter, anything a received record
    // may carry) leaves the slot empty.
    void SetTileCollectibles(TileProp& tile, const TileDTO& tdto) override;
    void NewGame() override;

    CollectibleGenerator collectibleGenerator;
    CoinsController coinsController;
};
