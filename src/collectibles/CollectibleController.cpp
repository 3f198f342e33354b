/*
 * Moves one pooled object through the slot: Take empties the slot and hangs the new object in it,
 * the Add methods connect its detector back here, and ItemCollected reports the pickup before
 * returning the object.
 */
#include "collectibles/CollectibleController.h"

#include "analytics/TalvikAnalytics.h"
#include "collectibles/CollectibleCharactersController.h"
#include "core/Cache.h"
#include "core/Controller.h"
#include "core/Tags.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "player/CollectibleColorPerPixelDetection.h"

void CollectibleController::Awake() {
    // Tile templates are built before the central object exists; their copies find it.
    if (GameObject* central = scene().FindWithTag(Tags::GAME_CONTROLLER)) {
        cache = central->GetComponent<Cache>();
        gc = central->GetComponent<Controller>();
    }
}

// Falls back to the static instance at each call, so a slot whose Awake found no central object
// can still reach a pool.
Cache* CollectibleController::Pool() const { return cache ? cache : Cache::c; }

Controller* CollectibleController::RunController() const { return gc ? gc : Controller::c; }

// The old object goes back before the new one is requested, so the slot ends up empty when the
// pool has nothing to give.
GameObject* CollectibleController::Take(const std::string& tag) {
    ClearCollectable();
    Cache* pool = Pool();
    GameObject* object = pool ? pool->GetObject(tag) : nullptr;
    if (!object) return nullptr;
    object->transform.SetParent(&transform(), false);
    object->transform.localPosition = {0, 0, 0};
    collectable = object;
    return object;
}

// Leaves ccc null even for a letter object, so Letter() reports none; AddChar is the way to place
// a letter.
void CollectibleController::AddGenericCollectable(const std::string& tag) {
    GameObject* object = Take(tag);
    if (!object) return;
    auto* detector = object->GetComponent<CollectibleColorPerPixelDetection>();
    // A letter object carries its detector on its first child.
    if (!detector)
        if (auto* letter = object->GetComponent<CollectibleCharactersController>())
            detector = letter->GetCCPPD();
    if (detector) detector->SetCollectableController(this);
}

void CollectibleController::AddChar(char c) {
    GameObject* object = Take(Tags::CHAR);
    if (!object) return;
    ccc = object->GetComponent<CollectibleCharactersController>();
    if (!ccc) return;
    if (CollectibleColorPerPixelDetection* detector = ccc->GetCCPPD())
        detector->SetCollectableController(this);
    ccc->SetChar(c);
}

// The fields are emptied before the object is handed over, so a nested call finds an empty slot
// and can't return it twice.
void CollectibleController::ClearCollectable() {
    if (!collectable) return;
    GameObject* object = collectable;
    collectable = nullptr;
    ccc = nullptr;
    if (Cache* pool = Pool()) pool->PutObject(object);
}

// The tag is copied because the slot may change during the calls below. Clearing comes last, as
// the letter is read through ccc; a repeated report then finds the slot empty and counts nothing.
void CollectibleController::ItemCollected() {
    if (!collectable) return;
    const std::string tag = collectable->tag;
    thread_local std::string parameter;  // kept: a pickup's event builds no new string
    parameter.assign("collected_").append(tag);
    TalvikAnalytics::LogEvent("Collectible", parameter, tag);
    if (Controller* controller = RunController()) {
        if (tag == Tags::CHAR) {
            controller->DCCharCollected(ccc ? ccc->GetChar() : '\0');
        } else {
            controller->GenericItemCollected(tag);
        }
    }
    ClearCollectable();
}

std::optional<std::string> CollectibleController::Tag() const {
    if (!collectable) return std::nullopt;
    return collectable->tag;
}

std::optional<char> CollectibleController::Letter() const {
    if (!collectable || !ccc) return std::nullopt;
    return ccc->GetChar();
}
