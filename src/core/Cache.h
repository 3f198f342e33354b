#pragma once
// The object pool: idle copies of the objects a run keeps taking and dropping (tiles, path adaptors,
// collectibles), addressed by tag. A request hands out the copy returned last or builds a new one from
// the tag's template; nothing is ever destroyed. One per scene, on the object tagged "GameController".
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/SingleInstance.h"

class GameObject;

class Cache : public Component {
  public:
    // The one object pool: set when it wakes, cleared when it is destroyed (engine/SingleInstance.h).
    static SingleInstance<Cache> c;

    // The tags the pool registers itself on creation, each bound to the object carrying that engine tag.
    static const std::vector<std::string>& OwnTags();

    // Registers the object carrying that engine tag; an error line when the scene has none.
    void AddOriginal(const std::string& tag);
    // Registers `original` (built from a scene template) as the tag's template and switches it off.
    void AddOriginal(const std::string& tag, GameObject* original);
    bool HasObject(std::string_view tag) const;
    // An idle copy, or a new one under the pool's object; switched on, at the world origin, unrotated.
    // nullptr (and an error line) for a tag that was never registered.
    GameObject* GetObject(std::string_view tag);
    // Parks the object under its own engine tag.
    void PutObject(GameObject* object);
    // Parks the object under `tag`: detached to the scene root (world position kept), switched off.
    void PutObject(GameObject* object, const std::string& tag);
    void PutObjects(const std::vector<GameObject*>& objects);

    // Idle copies held for the tag (0 for an unknown tag).
    size_t IdleCount(std::string_view tag) const;

    std::map<std::string, std::vector<GameObject*>, std::less<>> cache;  // stacks: the back is the top
    std::map<std::string, GameObject*, std::less<>> originals;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    size_t made_ = 0;  // copies built so far
};
