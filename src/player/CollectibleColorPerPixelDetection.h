#pragma once
// The pickup test on a collectible: every frame, when the player's circle and the collectible's circle
// overlap (centre distance strictly below the sum of both radii), the owning slot collects it. The
// collectible's radius is recomputed only when its scale changes.
#include <memory>

#include "engine/Component.h"
#include "engine/Texture.h"

class CollectiblePickup;

class CollectibleColorPerPixelDetection : public Component {
  public:
    static constexpr float RADIUS_FACTOR = 0.7f;

    std::shared_ptr<Sprite> sprite;  // from the SpriteRenderer on the same object, taken at creation
    // The slot that holds this collectible; set when it takes the collectible from the pool.
    CollectiblePickup* cc = nullptr;
    float scale = -1;  // the local scale x `r` was computed for; -1 until then
    float r = -1;      // pickup radius in world units; -1 until computed

    void SetCollectableController(CollectiblePickup* owner) { cc = owner; }
    // r = 0.7 × the length of the sprite's scaled half size.
    void Init();
    // Distance in the x-y plane between the player's centre and this object's.
    float CalcDist() const;
    void Collect();

  protected:
    void Awake() override;
    void Update() override;
};
