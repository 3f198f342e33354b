#pragma once
// The placement of a single-player run: each regular tile gets a gem, else a letter of the daily word, else
// a power-up, in that order of asking (a later generator is asked only when the earlier ones said no), and
// independently a row of coins.
#include "collectibles/CoinsController.h"
#include "collectibles/CollectibleGenerator.h"
#include "collectibles/GemsController.h"
#include "track/CollectiblesSetter.h"

class CharsConroller;

class AdvanceCollectiblesSetter : public CollectiblesSetter {
  public:
    // `chars` places the daily letters; without one no letter is placed.
    explicit AdvanceCollectiblesSetter(CharsConroller* chars);

    void SetTileCollectibles(TileProp& tile, float distance) override;
    void NewGame() override;
    using CollectiblesSetter::SetTileCollectibles;

    GemsController gemController;
    CollectibleGenerator collectibleGenerator;
    CoinsController coinsController;

  private:
    CharsConroller* chars_;
};
