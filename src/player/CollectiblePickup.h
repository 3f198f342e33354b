#pragma once
// What a collectible's detector reports a pickup to: the slot that holds the collectible. The slot records
// the pickup and takes the object back, which ends its tests.
class CollectiblePickup {
  public:
    virtual ~CollectiblePickup() = default;
    virtual void ItemCollected() = 0;
};
