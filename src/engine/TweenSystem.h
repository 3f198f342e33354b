#pragma once
// Drives the tweens of one scene (scene.GetSystem<TweenSystem>()): each frame, after the components'
// Update and the routines, every playing tween advances by the scaled frame time, unless its object
// is inactive in the hierarchy (it waits and goes on where it was when the object is switched on
// again). A tween whose object has been destroyed is killed quietly.
#include <cstddef>
#include <vector>

#include "engine/Scene.h"
#include "engine/Tween.h"

class TweenSystem : public SceneSystem {
  public:
    TweenSystem() { tweens_.reserve(256); }

    // Tweens start playing from the next tick; Tweens.h creates them and calls this.
    void Add(TweenPtr tween);
    void Tick(float dt) override;
    // Tweens of their own that are still alive: playing, paused, or kept after completing.
    size_t Count() const;
    void KillAll();

  private:
    // A kept tween stays listed until it is killed or its object is gone, so Restart() needs no
    // registration and the list is the only owner the tween needs.
    std::vector<TweenPtr> tweens_;
};
