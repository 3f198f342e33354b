/*
 * Draws a tag, takes that object from the pool and passes its tile to the placement strategy,
 * which the constructor resets before the first draw. currentTile counts drawn tags, so it
 * advances even when the pool returns nothing.
 */
#include "track/Game.h"

#include "core/Cache.h"
#include "core/Tags.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "track/TileProp.h"

Game::Game(int level, std::unique_ptr<CollectiblesSetter> setter)
    : level_(level),
      collectiblesSetter(setter ? std::move(setter) : std::make_unique<EmptyCollectiblesSetter>()),
      ntc(level) {
    collectiblesSetter->NewGame();
}

// The opening tile bypasses the generator, whose own names start at TILE_1.
std::string Game::GetNextTile() { return currentTile++ == 0 ? std::string(Tags::TILE_0) : ntc.GetNextTile(); }

TileProp* Game::TakeTile(const std::string& tag) {
    GameObject* object = Cache::c ? Cache::c->GetObject(tag) : nullptr;
    if (!object) return nullptr;
    auto* tile = object->GetComponent<TileProp>();
    if (!tile) Debug::LogError("The pool's " + tag + " is not a tile");
    return tile;
}

TileProp* Game::GetNextTileProp(float distance) {
    TileProp* tile = TakeTile(GetNextTile());
    if (tile) collectiblesSetter->SetTileCollectibles(*tile, distance);
    return tile;
}
