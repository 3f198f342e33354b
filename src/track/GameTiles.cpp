/*
 * Grows the strip at the top and trims it at the bottom. A new tile comes from game, the adaptors
 * that join it to the previous end go in first, and Append stacks each piece on the one below
 * while distance sums the heights. The strip borrows its entries and gives them back through
 * ReturnToPool. CreateInitialLine restarts distance without emptying the strip, so DestroyTiles
 * belongs before it on a new run.
 */
#include "track/GameTiles.h"

#include "core/Cache.h"
#include "core/Tags.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "track/Game.h"
#include "track/TileAdaptor.h"
#include "track/TileProp.h"

GameTiles::GameTiles(Scene& scene, int count, Transform* container)
    : initialCount(count), scene_(scene), cache(scene.FindObjectOfType<Cache>(true)) {
    // Room for the most the strip can hold: initialCount - 1 entries, then two adaptors and a tile.
    tiles_.reserve(static_cast<size_t>(count > 0 ? count + 2 : 0));
    SetParent(container);
}

void GameTiles::SetParent(Transform* container) {
    if (!container) {
        GameObject* tagged = scene_.FindWithTag(Tags::TILES);
        if (!tagged) Debug::LogError("GameTiles: no object tagged TILES");
        container = tagged ? &tagged->transform : nullptr;
    }
    parent_ = container;
}

Vector3 GameTiles::position() const { return parent_ ? parent_->position() : Vector3{}; }

void GameTiles::SetPosition(Vector3 world) {
    if (parent_) parent_->SetPosition(world);
}

void GameTiles::AddNewTile() {
    // The limit is tested once, before any adaptors: with initialCount 8 and 7 entries, two
    // adaptors and a tile bring the strip to 10.
    if (static_cast<int>(tiles_.size()) >= initialCount || !game) return;
    TileProp* tile = game->GetNextTileProp(distance);
    if (!tile) return;
    if (!tiles_.empty() && TileAdaptor::ta) {
        // The range expression is evaluated once, so back() means the previous tile even while the
        // loop appends.
        for (GameObject* adaptor :
             TileAdaptor::ta->GetAdaptor(tiles_.back()->endConnection, tile->startConnection))
            if (auto* piece = adaptor->GetComponent<TileProp>()) Append(piece);
    }
    Append(tile);
}

void GameTiles::Append(TileProp* entry) {
    const size_t k = tiles_.size();
    tiles_.push_back(entry);
    // Stored before the height is added, so it marks the lower edge: heights 10 and 5 start at 0
    // and 10 and leave distance at 15.
    entry->StartsAtDistance = distance;
    distance += entry->TileHeight;
    Transform& t = entry->transform();
    t.SetParent(parent_, true);
    // Later entries take their y from the one below in world coordinates, so they fit however far
    // the container has moved.
    if (k >= 1) {
        const TileProp* below = tiles_[k - 1];
        Vector3 p = t.position();
        t.SetPosition({p.x, below->transform().position().y + below->TileHeight, p.z});
    }
}

void GameTiles::RemoveOldTiles() {
    if (tiles_.empty()) return;
    TileProp* bottom = tiles_.front();
    // A tile of height 10 goes once its y is under -20, when its top edge is a full height below
    // 0.
    if (bottom->transform().position().y + 2 * bottom->TileHeight < 0) {
        tiles_.erase(tiles_.begin());
        ReturnToPool(bottom);
    }
}

void GameTiles::UpdateTiles() {
    // Removing first frees a place that AddNewTile can fill in the same update.
    RemoveOldTiles();
    AddNewTile();
}

void GameTiles::CreateInitialLine() {
    distance = 0;
    for (int i = 0; i < initialCount; ++i) AddNewTile();
}

void GameTiles::ShiftTileProps(float dy) {
    for (TileProp* entry : tiles_) entry->transform().localPosition.y += dy;
}

void GameTiles::DestroyTiles() {
    while (!tiles_.empty()) {
        TileProp* last = tiles_.back();
        tiles_.pop_back();
        ReturnToPool(last);
    }
}

void GameTiles::ReturnToPool(TileProp* entry) {
    if (!Cache::c) return;
    if (entry->isAdaptor)
        Cache::c->PutObject(entry->gameObject(), entry->adaptorTag);
    else
        Cache::c->PutObject(entry->gameObject());
}
