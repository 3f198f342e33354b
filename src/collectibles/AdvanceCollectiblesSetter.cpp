/*
 * Asks the generators about one tile at a time and turns each yes into a call on that tile.
 */
#include "collectibles/AdvanceCollectiblesSetter.h"

#include "core/Tags.h"
#include "daily/CharsConroller.h"
#include "track/TileProp.h"

AdvanceCollectiblesSetter::AdvanceCollectiblesSetter(CharsConroller* chars) : chars_(chars) {}

// The else-if chain gives a tile at most one of gem, letter and power-up.
void AdvanceCollectiblesSetter::SetTileCollectibles(TileProp& tile, float distance) {
    if (tile.CanHaveCollectables()) {
        if (gemController.GenerateGem(distance)) {
            tile.EnableCollectible(Tags::GEM, -1);
        } else if (chars_ && chars_->GenerateChar(distance)) {
            tile.EnableChar(chars_->GetNextChar());
        } else if (auto tag = collectibleGenerator.GenerateCollectible(distance)) {
            tile.EnableCollectible(*tag, -1);
        }
    }
    // Outside the check above, so a tile that refuses collectibles can still get coins, and the
    // row's distance is recorded.
    if (auto coin = coinsController.GenerateCoin(distance)) tile.EnableAllCommonCollectibles(*coin);
}

void AdvanceCollectiblesSetter::NewGame() {
    gemController.NewGame();
    if (chars_) chars_->NewGame();
    collectibleGenerator.NewGame();
    coinsController.NewGame();
}
