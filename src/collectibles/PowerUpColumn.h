#pragma once
// Builds the power-up column: the panel object carrying the upgrades manager and the CollectibleUIController,
// and under it the five items, each an icon on a dark track with its draining ring. Everything is in world
// units; parent the column to the main camera's object so that it stays at the left edge of the view while
// the camera pans.
class CollectibleUIController;
class Scene;
class Transform;

class PowerUpColumn {
  public:
    static constexpr float ICON_SIZE = 1.05f;  // world units
    static constexpr float RING_SIZE = 1.45f;
    // Drawn on top of the track; a layer the scene does not list is drawn after all listed ones.
    static constexpr const char* SORTING_LAYER = "PowerUps";

    static CollectibleUIController* Build(Scene& scene, Transform* parent = nullptr);
};
