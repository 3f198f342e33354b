#include "collectibles/CollectibleUIController.h"

#include <algorithm>

#include "collectibles/CollectibleProgressController.h"
#include "collectibles/HasteCollectibleProgressController.h"
#include "collectibles/SnailCollectibleProgressController.h"
#include "core/Tags.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "progression/UpgradesManager.h"

CollectibleUIController* CollectibleUIController::c = nullptr;

namespace {
// Without an upgrades manager in the scene the power-ups last as long as at level 0.
constexpr int BASE = 0;
}  // namespace

void CollectibleUIController::Awake() {
    c = this;
    Vector3 p = transform().localPosition;
    transform().localPosition = {0, 1.5f, p.z};
    initialPoint.x = 1 - ViewHalfWidth();
    um = gameObject()->GetComponent<UpgradesManager>();
    for (CollectibleProgressController* item : Items())
        if (item) item->RemoveItem();
}

void CollectibleUIController::OnDestroy() {
    if (c == this) c = nullptr;
}

float CollectibleUIController::ViewHalfWidth() {
    const Camera* camera = Camera::main();
    // Without a camera (a scene built for a test) the designed view: size 8 on a 9:16 screen.
    const float halfHeight = camera ? camera->orthographicSize : 8.0f;
    return halfHeight * static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

void CollectibleUIController::ActivateShield(float time) {
    const UpgradesManager* m = Upgrades();
    Activate(shield, time, m ? m->GetShieldDurationInSeconds() : UpgradesManager::shieldDurations[BASE]);
}

void CollectibleUIController::ActivateWings(float time) {
    const UpgradesManager* m = Upgrades();
    Activate(wings, time, m ? m->GetWingsDurationInSeconds() : UpgradesManager::wingsDurations[BASE]);
}

void CollectibleUIController::ActivateHaste(float time) {
    const UpgradesManager* m = Upgrades();
    Activate(haste, time, m ? m->GetHasteDurationInSeconds() : UpgradesManager::hasteDurations[BASE]);
}

void CollectibleUIController::ActivateScore(float time) {
    const UpgradesManager* m = Upgrades();
    Activate(scoreX2, time, m ? m->GetScoreDurationInSeconds() : UpgradesManager::scoreDurations[BASE]);
}

void CollectibleUIController::ActivateSnail(float time) {
    const UpgradesManager* m = Upgrades();
    Activate(snail, time, m ? m->GetSnailDurationInSeconds() : UpgradesManager::snailDurations[BASE]);
}

const UpgradesManager* CollectibleUIController::Upgrades() const { return um ? um : UpgradesManager::um; }

void CollectibleUIController::Activate(CollectibleProgressController* cpc, float time, int fullSeconds) {
    float full = static_cast<float>(fullSeconds);
    ActivateItem(cpc, time < 0 ? full : time, full);
}

void CollectibleUIController::ActivateItem(CollectibleProgressController* cpc, float time, float duration) {
    cpc->ActivateItem(time, duration);
    if (std::find(visible.begin(), visible.end(), cpc) == visible.end()) {
        visible.push_back(cpc);
        isVisibleCountChanged = true;
    }
    LayOut();
}

void CollectibleUIController::NewGame() {
    for (CollectibleProgressController* item : Items())
        if (item) item->NewGame();
}

std::vector<ActivePowerUp> CollectibleUIController::ActivePowerUps() const {
    std::vector<ActivePowerUp> out;
    auto add = [&out](const CollectibleProgressController* item, const char* tag) {
        if (item && item->ItemActive()) out.push_back({tag, item->TimeLeft});
    };
    add(shield, Tags::SHIELD);
    add(wings, Tags::WINGS);
    add(haste, Tags::HASTE);
    add(snail, Tags::SNAIL);
    add(scoreX2, Tags::SCORE_X2);
    return out;
}

void CollectibleUIController::Update() {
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
        current.y -= dy;
    }
    isVisibleCountChanged = false;
}

std::array<CollectibleProgressController*, 5> CollectibleUIController::Items() const {
    return {shield, wings, haste, scoreX2, snail};
}
