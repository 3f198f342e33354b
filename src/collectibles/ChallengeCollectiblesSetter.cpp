/*
 * Fills tiles either from a recorded description or, by distance, from the two generators. The
 * recorded path never touches the generators, so the coin gap still counts from the last row that
 * coinsController itself granted.
 */
#include "collectibles/ChallengeCollectiblesSetter.h"

#include "collectibles/PowerUps.h"
#include "core/Tags.h"
#include "engine/Debug.h"
#include "engine/Json.h"
#include "social/TileDTO.h"
#include "track/TileProp.h"

void ChallengeCollectiblesSetter::SetTileCollectibles(TileProp& tile, const TileDTO& tdto) {
    // A recorded gem is skipped silently, while any other tag without a power-up is logged, cut to
    // 40 characters so that a long one can't flood the log.
    if (tdto.CollType && *tdto.CollType != Tags::GEM) {
        if (PowerUps::WithTag(*tdto.CollType))
            tile.EnableCollectible(*tdto.CollType, tdto.CollInd);
        else
            Debug::Log("A recorded tile carries the unknown item " +
                       JsonQuoted(tdto.CollType->substr(0, 40)) + "; its slot stays empty");
    }
    if (tdto.HasCoins) tile.EnableAllCommonCollectibles(Tags::GOLD_COIN);
}

void ChallengeCollectiblesSetter::SetTileCollectibles(TileProp& tile, float distance) {
    if (tile.CanHaveCollectables())
        if (auto tag = collectibleGenerator.GenerateCollectible(distance)) tile.EnableCollectible(*tag, -1);
    if (auto coin = coinsController.GenerateCoin(distance)) tile.EnableAllCommonCollectibles(*coin);
}

void ChallengeCollectiblesSetter::NewGame() {
    collectibleGenerator.NewGame();
    coinsController.NewGame();
}
