#pragma once
// Builds the HUD under the interface canvas: the score centred at the top with the multiplier under it,
// coins and gems with their icons at the top right; in a challenge replay the distance to the friend's
// score instead. Both panels start hidden.
class HUDController;
class Scene;
class Transform;

namespace HudBuilder {
HUDController* Build(Scene& scene, Transform& canvas);
}
