#include "collectibles/ChallengeCollectiblesSetter.h"

#include "core/Tags.h"
#include "engine/Debug.h"
#include "engine/Json.h"
#include "social/TileDTO.h"
#include "track/TileProp.h"

namespace {
bool IsPowerUp(const std::string& tag) {
    for (const char* p : {Tags::SHIELD, Tags::WINGS, Tags::HASTE, Tags::SNAIL, Tags::SCORE_X2})
        if (tag == p) return true;
    return false;
}
}  // namespace

void ChallengeCollectiblesSetter::SetTileCollectibles(TileProp& tile, const TileDTO& tdto) {
    if (tdto.CollType && *tdto.CollType != Tags::GEM) {
        if (IsPowerUp(*tdto.CollType))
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
