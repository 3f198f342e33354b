/*
 * Replays recorded tiles with currentTile as the cursor into the record, and hands over to the
 * base class when there is no record or it is used up. The level is clamped before the base is
 * built, so the generator starts within its bounds.
 */
#include "track/ChallengeGame.h"

#include <algorithm>

#include "core/Cache.h"
#include "core/Tags.h"
#include "engine/Debug.h"
#include "track/TileProp.h"

namespace {
bool IsTileKind(const std::string& type) {
    for (const char* tag : Tags::TILE_TAGS)
        if (type == tag) return true;
    return false;
}
}  // namespace

int ChallengeGame::ReplayLevel(int recordedLevel) {
    int level = std::clamp(recordedLevel, NewTileController::MIN_LEVEL, NewTileController::MAX_LEVEL);
    if (level != recordedLevel)
        Debug::Log("Challenge level " + std::to_string(recordedLevel) + " is outside " +
                   std::to_string(NewTileController::MIN_LEVEL) + " to " +
                   std::to_string(NewTileController::MAX_LEVEL) + "; the replay uses level " +
                   std::to_string(level));
    return level;
}

// The base is initialised before sc, so the record's level is read before the pointer is moved
// away.
ChallengeGame::ChallengeGame(std::shared_ptr<const SocialCache> record,
                             std::unique_ptr<CollectiblesSetter> setter)
    : Game(ReplayLevel(record ? record->GameLevel : NewTileController::FIRST), std::move(setter)),
      sc(std::move(record)) {}

TileProp* ChallengeGame::GetNextTileProp(float distance) {
    // Without entries currentTile is still 0 and the base opens with TILE_0; after a used-up
    // record it goes straight to generated tiles.
    if (!sc || currentTile >= sc->Count()) return Game::GetNextTileProp(distance);
    const TileDTO& entry = sc->Item(currentTile);
    const bool known = IsTileKind(entry.Type) && Cache::c && Cache::c->HasObject(entry.Type);
    if (!known) {
        Debug::Log("Challenge tile " + std::to_string(currentTile) + " has the unknown type \"" +
                   entry.Type.substr(0, 40) + "\"; a generated tile takes its place");
        ++currentTile;
        // The generator is asked directly because Game::GetNextTile would advance currentTile a
        // second time.
        TileProp* tile = TakeTile(ntc.GetNextTile());
        if (tile) collectiblesSetter->SetTileCollectibles(*tile, distance);
        return tile;
    }
    TileProp* tile = TakeTile(entry.Type);
    if (tile) collectiblesSetter->SetTileCollectibles(*tile, entry);
    ++currentTile;
    return tile;
}
