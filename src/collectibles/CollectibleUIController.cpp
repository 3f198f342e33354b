/*
 * Keeps the power-up items in a column and passes activations on to them. Activate works out the
 * times, ActivateItem starts the item and adds it to `visible`, and LayOut places the list from
 * the top down. Items hide themselves when their time ends; Update notices that and closes the
 * gap. Positions are rewritten only while isVisibleCountChanged is set, so code that alters
 * `visible` must set it.
 */
#include "collectibles/CollectibleUIController.h"

#include <algorithm>

#include "collectibles/CollectibleProgressController.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "progression/UpgradesManager.h"

SingleInstance<CollectibleUIController> CollectibleUIController::c{"power-up panel"};

namespace {
// Without an upgrades manager in the scene the power-ups last as long as at level 0.
constexpr int BASE = 0;
}  // namespace

void CollectibleUIController::Awake() {
    c.Set(this);
    // Only the depth set in the scene is kept; x and y are fixed here.
    Vector3 p = transform().localPosition;
    transform().localPosition = {0, 1.5f, p.z};
    initialPoint.x = 1 - ViewHalfWidth();
    um = gameObject()->GetComponent<UpgradesManager>();
    for (const PowerUp& powerUp : PowerUps::All())
        if (CollectibleProgressController* item = powerUp.item(*this)) item->RemoveItem();
}

void CollectibleUIController::OnDestroy() { c.Clear(this); }

float CollectibleUIController::ViewHalfWidth() {
    const Camera* camera = Camera::main();
    // Without a camera (a scene built for a test) the designed view: size 8 on a 9:16 screen.
    const float halfHeight = camera ? camera->orthographicSize : 8.0f;
    // The designed view gives 8 * 9 / 16 = 4.5, which puts the column at x = 1 - 4.5 = -3.5.
    return halfHeight * static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

const UpgradesManager* CollectibleUIController::Upgrades() const { return um ? um : UpgradesManager::um; }

void CollectibleUIController::Activate(PowerUpKind kind, float time) {
    const UpgradesManager* m = Upgrades();
    const float full =
        static_cast<float>(m ? m->GetDurationInSeconds(kind) : (*PowerUps::Of(kind).durations)[BASE]);
    // The full duration goes along even with a shorter time, so 5 s left of 10 starts the bar at
    // half.
    ActivateItem(Item(kind), time < 0 ? full : time, full);
}

void CollectibleUIController::ActivateItem(CollectibleProgressController* cpc, float time, float duration) {
    cpc->ActivateItem(time, duration);
    // An item can be activated again while it is still listed; a second entry would take up two
    // places in the column.
    if (std::find(visible.begin(), visible.end(), cpc) == visible.end()) {
        visible.push_back(cpc);
        isVisibleCountChanged = true;
    }
    // Placed at once rather than at the next Update, so a new item does not show at its old
    // position.
    LayOut();
}

void CollectibleUIController::NewGame() {
    // The items are only hidden here; they stay in `visible` until Update removes them.
    for (const PowerUp& p : PowerUps::All())
        if (CollectibleProgressController* item = p.item(*this)) item->NewGame();
}

std::vector<ActivePowerUp> CollectibleUIController::ActivePowerUps() const {
    std::vector<ActivePowerUp> out;
    for (const PowerUp& p : PowerUps::All())
        if (const CollectibleProgressController* item = p.item(*this); item && item->ItemActive())
            out.push_back({p.tag, item->TimeLeft});
    return out;
}

void CollectibleUIController::Update() {
    // Runs from the back, so erasing an entry does not shift those still to be checked.
    for (size_t i = visible.size(); i-- > 0;)
        if (visible[i]->HiddenBeforeThisFrame()) {
            visible.erase(visible.begin() + static_cast<std::ptrdiff_t>(i));
            isVisibleCountChanged = true;
        }
    LayOut();
}

void CollectibleUIController::LayOut() {
    if (!isVisibleCountChanged) return;
    current = initialPoint;
    for (CollectibleProgressController* item : visible) {
        item->transform().localPosition = current;
        // Each item goes 1.7 lower than the one before: 0, -1.7, -3.4 from the top.
        current.y -= dy;
    }
    isVisibleCountChanged = false;
}
