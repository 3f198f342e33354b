/*
 * Measures a tile on creation, resets its collectible state each time it is enabled and reports it
 * once when the player passes its base. Awake takes the height and picks the single-item slot, and
 * OnEnable empties every slot for the new use. The Enable methods then fill slots and store what
 * they placed, and PlayerEnteredTheTile copies those values into the record, so filling has to
 * come before the player arrives.
 */
#include "track/TileProp.h"

#include "collectibles/CollectibleController.h"
#include "core/Controller.h"
#include "core/Tags.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "social/SocialCache.h"
#include "track/LineTileProp.h"

void TileProp::Awake() {
    TileHeight = 0;
    for (const auto& child : gameObject()->children())
        if (child->CompareTag(Tags::PATH))
            if (auto* line = child->GetComponent<LineTileProp>()) TileHeight += line->height;
    // With zero or one slot the index stays 0; the draw happens once per object, not once per use.
    if (collectibles.size() >= 2) selectedColl = Random::Range(0, static_cast<int>(collectibles.size()));
}

void TileProp::OnEnable() {
    for (CollectibleController* slot : collectibles) slot->ClearCollectable();
    for (CollectibleController* slot : commonCollectibles) slot->ClearCollectable();
    selectedCollectible.reset();
    isTileNotReached = true;
    areCoinsEnabled = false;
}

void TileProp::Update() {
    // isTileNotReached is a latch: PlayerEnteredTheTile clears it, so a tile reports once until
    // OnEnable sets it again.
    if (!isTileNotReached || !Controller::c) return;
    Transform* player = Controller::c->PlayerTransform();
    if (player && player->localPosition.y > transform().position().y) PlayerEnteredTheTile();
}

void TileProp::PlayerEnteredTheTile() {
    if (!isAdaptor && Controller::c && Controller::c->socialCache)
        Controller::c->socialCache->AddTileDTO(
            TileDTO(gameObject()->tag, selectedColl, selectedCollectible, areCoinsEnabled));
    isTileNotReached = false;
}

void TileProp::EnableCollectible(const std::string& tag, int position) {
    // A received record may name a slot this tile does not have; the item then goes to the tile's own slot.
    if (position >= static_cast<int>(collectibles.size())) {
        Debug::LogError(gameObject()->tag + " has no collectible slot " + std::to_string(position));
        position = -1;
    }
    // With two slots, position 1 selects slot 1, while position 2 is logged, becomes -1 and leaves
    // the earlier choice standing.
    if (position >= 0) selectedColl = position;
    selectedCollectible = tag;
    if (!collectibles.empty()) collectibles[static_cast<size_t>(selectedColl)]->AddGenericCollectable(tag);
}

void TileProp::EnableChar(char c) {
    if (!collectibles.empty()) collectibles[static_cast<size_t>(selectedColl)]->AddChar(c);
}

void TileProp::EnableAllCommonCollectibles(const std::string& tag) {
    areCoinsEnabled = true;
    for (CollectibleController* slot : commonCollectibles) slot->AddGenericCollectable(tag);
}

void TileProp::InitCommonCollectibles() {
    commonCollectibles.clear();
    // front() needs at least one child, hence the early return.
    if (gameObject()->children().empty()) return;
    for (const auto& child : gameObject()->children().front()->children())
        if (auto* slot = child->GetComponent<CollectibleController>()) commonCollectibles.push_back(slot);
}
