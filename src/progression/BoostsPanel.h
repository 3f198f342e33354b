#pragma once
// Builds the store's boosts panel inside an interface parent (a canvas or an object below one, measured in
// canvas units): four rows for the shield, the wings, the snail and the score doubler, each with the
// power-up's icon, name and description, six level pips, the upgrade button showing the next price, and the
// maximum marker. The button of each row is bound to its upgrade operation.
class BoostsController;
class Scene;
class Transform;

class BoostsPanel {
  public:
    static constexpr float ROW_WIDTH = 960;
    static constexpr float ROW_HEIGHT = 280;
    static constexpr float ROW_GAP = 30;
    static constexpr int PIPS = 6;

    static BoostsController* Build(Scene& scene, Transform& parent);
};
