/*
 * Keeps idle game objects in one stack per tag, beside the template that new copies are made from.
 * On waking, the pool registers the scene's objects for its own tags, and other code can register
 * more. GetObject pops a stack or copies the template; PutObject switches the object off and
 * pushes it for the next request.
 */
#include "core/Cache.h"

#include "collectibles/PowerUps.h"
#include "core/Tags.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

SingleInstance<Cache> Cache::c{"object pool"};

// Built once, on the first call. The power-up tags come from the table, so a power-up added there
// is pooled without a change here.
const std::vector<std::string>& Cache::OwnTags() {
    static const std::vector<std::string> tags = [] {
        std::vector<std::string> t = {Tags::GEM, Tags::GOLD_COIN, Tags::CHAR, Tags::PROG_CHAR};
        for (const PowerUp& p : PowerUps::All()) t.emplace_back(p.tag);
        for (const char* tile : Tags::TILE_TAGS) t.emplace_back(tile);
        return t;
    }();
    return tags;
}

void Cache::Awake() {
    c.Set(this);
    for (const std::string& tag : OwnTags()) AddOriginal(tag);
}

void Cache::OnDestroy() { c.Clear(this); }

void Cache::AddOriginal(const std::string& tag) {
    GameObject* original = scene().FindWithTag(tag);
    if (!original) {
        Debug::LogError("Cache: no scene object tagged " + tag + " to register");
        return;
    }
    AddOriginal(tag, original);
}

void Cache::AddOriginal(const std::string& tag, GameObject* original) {
    original->SetActive(false);
    originals[tag] = original;
    // Creates an empty stack for the tag, without which GetObject would report it as unknown. On a
    // second registration the template is replaced, but idle copies of the former one stay in the
    // stack.
    cache[tag];
}

bool Cache::HasObject(std::string_view tag) const { return originals.find(tag) != originals.end(); }

GameObject* Cache::GetObject(std::string_view tag) {
    auto stack = cache.find(tag);
    if (stack == cache.end()) {
        Debug::LogError("Cache: unknown tag " + std::string(tag));
        return nullptr;
    }
    GameObject* object = nullptr;
    if (!stack->second.empty()) {
        object = stack->second.back();
        stack->second.pop_back();
    } else {
        auto original = originals.find(tag);
        if (original == originals.end()) {
            Debug::LogError("Cache: no template for " + std::string(tag));
            return nullptr;
        }
        object = scene().Instantiate(original->second, &transform());
        if (!object) return nullptr;
        // Room in the stack for every object of the tag, so that putting them all back later, in the
        // middle of a run, takes no memory: the pool grows here, in a frame that builds an object anyway.
        stack->second.reserve(stack->second.capacity() + 1);
        // Parked, it goes to the top level of the scene: room there too.
        scene().ReserveRoots(scene().roots().size() + ++made_);
    }
    object->SetActive(true);
    object->transform.SetPosition({0, 0, 0});
    object->transform.SetRotation(Quaternion::identity());
    return object;
}

void Cache::PutObject(GameObject* object) { PutObject(object, object->tag); }

// Put an object back once for each time it is taken: pushed twice, it would be handed out to two
// users.
void Cache::PutObject(GameObject* object, const std::string& tag) {
    object->transform.SetParent(nullptr, true);
    cache[tag].push_back(object);
    object->SetActive(false);
}

void Cache::PutObjects(const std::vector<GameObject*>& objects) {
    for (GameObject* o : objects) PutObject(o);
}

size_t Cache::IdleCount(std::string_view tag) const {
    auto stack = cache.find(tag);
    return stack == cache.end() ? 0 : stack->second.size();
}
