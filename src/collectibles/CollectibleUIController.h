#pragma once
// The power-up column: owns the five power-up items, starts them with the durations of the player's
// upgrades, stacks the active ones at the left edge of the view in order of first activation, and stops
// them between runs. One panel per scene, reached through CollectibleUIController::c.
#include <array>
#include <string>
#include <vector>

#include "collectibles/PowerUps.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SingleInstance.h"

class CollectibleProgressController;
class HasteCollectibleProgressController;
class SnailCollectibleProgressController;
class UpgradesManager;

struct ActivePowerUp {
    std::string tag;  // the pickup's tag, "SHIELD" ... "SLOWER"
    float timeLeft = 0;
};

class CollectibleUIController : public Component {
  public:
    // The one power-up panel: set when it wakes, cleared when it is destroyed (engine/SingleInstance.h).
    static SingleInstance<CollectibleUIController> c;

    // The five items; children of the panel, so that their local positions place them in the column.
    CollectibleProgressController* shield = nullptr;
    CollectibleProgressController* wings = nullptr;
    HasteCollectibleProgressController* haste = nullptr;
    CollectibleProgressController* scoreX2 = nullptr;
    SnailCollectibleProgressController* snail = nullptr;
    UpgradesManager* um = nullptr;  // the one on the same object; without one, UpgradesManager::um

    Vector3 initialPoint;  // local position of the top item
    Vector3 current;       // running position while laying out
    float dy = 1.7f;       // distance between stacked items
    bool isVisibleCountChanged = false;
    std::vector<CollectibleProgressController*> visible;  // shown items, in order of first activation

    // A negative time stands for the full duration of the player's upgrade level.
    void Activate(PowerUpKind kind, float time);
    void ActivateShield(float time) { Activate(PowerUpKind::SHIELD, time); }
    void ActivateWings(float time) { Activate(PowerUpKind::WINGS, time); }
    void ActivateHaste(float time) { Activate(PowerUpKind::HASTE, time); }
    void ActivateScore(float time) { Activate(PowerUpKind::SCORE_X2, time); }
    void ActivateSnail(float time) { Activate(PowerUpKind::SNAIL, time); }
    // The power-up's item, nullptr when the panel has none.
    CollectibleProgressController* Item(PowerUpKind kind) const { return PowerUps::Of(kind).item(*this); }
    // Starts or restarts one item; an item that is still shown keeps its place in the column.
    void ActivateItem(CollectibleProgressController* cpc, float time, float duration);

    // Stops all five; the column closes up on the next frame.
    void NewGame();
    void ResetAll() { NewGame(); }

    // The active power-ups in the order shield, wings, haste, snail, score doubler.
    std::vector<ActivePowerUp> ActivePowerUps() const;

    // Half the visible width of the view in world units; the column sits one unit right of the left edge.
    static float ViewHalfWidth();

  protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

  private:
    void LayOut();
    const UpgradesManager* Upgrades() const;
};
