#include "track/TileProp.h"

#include "core/Cache.h"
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
    if (collectibles.size() >= 2) selectedColl = Random::Range(0, static_cast<int>(collectibles.size()));
}

void TileProp::OnEnable() {
    for (GameObject* slot : collectibles) EmptySlot(slot);
    for (GameObject* slot : commonCollectibles) EmptySlot(slot);
    selectedCollectible.reset();
    isTileNotReached = true;
    areCoinsEnabled = false;
}

void TileProp::Update() {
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
    if (position >= 0) selectedColl = position;
    selectedCollectible = tag;
    if (!collectibles.empty()) PutIntoSlot(collectibles[static_cast<size_t>(selectedColl)], tag);
}

void TileProp::EnableChar(char) {
    // The letter's label comes with the letter component of the collectibles; until then the slot shows
    // a plain letter object.
    if (!collectibles.empty()) PutIntoSlot(collectibles[static_cast<size_t>(selectedColl)], Tags::CHAR);
}

void TileProp::EnableAllCommonCollectibles(const std::string& tag) {
    areCoinsEnabled = true;
    for (GameObject* slot : commonCollectibles) PutIntoSlot(slot, tag);
}

void TileProp::InitCommonCollectibles() {
    commonCollectibles.clear();
    if (gameObject()->children().empty()) return;
    for (const auto& child : gameObject()->children().front()->children())
        commonCollectibles.push_back(child.get());
}

void TileProp::PutIntoSlot(GameObject* slot, const std::string& tag) {
    if (!Cache::c) return;
    EmptySlot(slot);
    GameObject* item = Cache::c->GetObject(tag);
    if (!item) return;
    item->transform.SetParent(&slot->transform, false);
    item->transform.localPosition = {0, 0, 0};
}

void TileProp::EmptySlot(GameObject* slot) {
    if (!Cache::c) return;
    while (!slot->children().empty()) Cache::c->PutObject(slot->children().back().get());
}
