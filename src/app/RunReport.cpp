/*
 * Builds four separate JSON values by joining strings, reading state that other classes own. The
 * player, power-ups and missions come from the caller, while the camera and the wallet are looked
 * up globally. A missing player or mission controller becomes null and a missing panel an empty
 * object, so the report around them stays valid JSON.
 */
#include "app/RunReport.h"

#include "app/TrackReport.h"
#include "collectibles/CollectibleUIController.h"
#include "core/Controller.h"
#include "engine/Camera.h"
#include "engine/Json.h"
#include "engine/Screen.h"
#include "player/PlayerController.h"
#include "progression/CurrencyController.h"
#include "progression/EnumUtils.h"
#include "progression/MissionController.h"

namespace {
const char* Bool(bool value) { return value ? "true" : "false"; }
}  // namespace

std::string RunReport::PlayerJson(const Controller& controller) {
    const Transform* player = controller.PlayerTransform();
    if (!player) return "null";
    const Vector3 world = player->position();
    // Without a main camera this keeps its default value, and the rest of the player is still
    // reported.
    Vector2 window;
    if (const Camera* camera = Camera::main()) {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        window = Screen::ScreenToWindow({screen.x, screen.y});
    }
    // The player's own component decides isMoving when there is one, else the run controller's
    // flag does. Without the component isDead is false.
    const PlayerController* pc = controller.playerController;
    return "{\"x\":" + TrackReport::Number(world.x) + ",\"y\":" + TrackReport::Number(world.y) +
           ",\"screenX\":" + TrackReport::Number(window.x) + ",\"screenY\":" + TrackReport::Number(window.y) +
           ",\"isMoving\":" + Bool(pc ? pc->isMoving() : controller.IsMoving) +
           ",\"isDead\":" + Bool(pc && pc->isPlayerDeath()) + "}";
}

std::string RunReport::WalletJson() {
    const CurrencyController& wallet = CurrencyController::cc();
    return "{\"coins\":" + std::to_string(wallet.Coins()) + ",\"gems\":" + std::to_string(wallet.Gems()) +
           "}";
}

std::string RunReport::PowerUpsJson(const CollectibleUIController* powerUps) {
    std::string out = "{";
    if (powerUps)
        for (const ActivePowerUp& p : powerUps->ActivePowerUps()) {
            // The text is just the opening brace until the first entry is in, so a size above 1
            // means a comma is due.
            if (out.size() > 1) out += ",";
            out += JsonQuoted(p.tag);
            out += ':';
            out += TrackReport::Number(p.timeLeft);
        }
    return out + "}";
}

std::string RunReport::MissionsJson(const MissionController* missions) {
    if (!missions) return "null";
    std::string out = "{\"set\":" + std::to_string(missions->GetCurrentMissionSet()) + ",\"missions\":[";
    // GetCurrentMission is asked for each index without a check, so it must have a mission for all
    // of them. The kind is written between plain quotes, so its name must need no escaping.
    for (int j = 0; j < MissionController::MISSIONS_PER_SET; ++j) {
        const Mission& m = missions->GetCurrentMission(j);
        if (j > 0) out += ",";
        out += "{\"kind\":\"" + std::string(EnumUtils::Name(m.Type)) +
               "\",\"target\":" + std::to_string(m.Ammount) + ",\"oneRun\":" + Bool(m.IsInOneRun) +
               ",\"progress\":" + std::to_string(m.Progress) + ",\"complete\":" + Bool(m.IsComplete) + "}";
    }
    return out + "]}";
}
