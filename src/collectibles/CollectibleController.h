#pragma once
// A collectible slot of a tile: holds at most one pooled collectible (coin, gem, power-up or daily letter)
// as its child, and when the collectible's detector reports the player touching it, logs the pickup, hands
// it to the run controller and gives the object back to the pool at once.
#include <optional>
#include <string>

#include "engine/Component.h"
#include "player/CollectiblePickup.h"

class Cache;
class CollectibleCharactersController;
class Controller;
class GameObject;

class CollectibleController : public Component, public CollectiblePickup {
  public:
    GameObject* collectable = nullptr;               // the object in the slot, or none
    Controller* gc = nullptr;                        // found on creation; the scene's controller when none
    Cache* cache = nullptr;                          // likewise the pool
    CollectibleCharactersController* ccc = nullptr;  // the letter component while the slot holds a letter

    // Takes a `tag` object from the pool into the slot; the slot then receives its detector's reports.
    void AddGenericCollectable(const std::string& tag);
    // Takes a "CHAR" object from the pool into the slot, showing `c`.
    void AddChar(char c);
    // Gives the object in the slot back to the pool; nothing when the slot is empty.
    void ClearCollectable();
    void ItemCollected() override;

    // The pool tag of the object in the slot, or none.
    std::optional<std::string> Tag() const;
    // The letter in the slot, or none.
    std::optional<char> Letter() const;

  protected:
    void Awake() override;

  private:
    Cache* Pool() const;
    Controller* RunController() const;
    // Takes the object and hangs it under the slot; nullptr when the pool has none.
    GameObject* Take(const std::string& tag);
};
