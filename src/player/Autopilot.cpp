#include "player/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "core/Controller.h"
#include "core/GameManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "player/PlayerController.h"
#include "track/GameTiles.h"
#include "track/TileLibrary.h"
#include "track/TileProp.h"

namespace {
// The wobble stays well inside the narrowest line (1.3 units wide) and changes course now and then.
constexpr float WOBBLE = 0.12f;
constexpr float WOBBLE_STEP = 0.01f;
}  // namespace

Autopilot::Autopilot(std::shared_ptr<const TileLibrary> library, std::uint64_t seed)
    : library_(std::move(library)), random_(seed) {}

std::optional<float> Autopilot::LineCentreAt(const Controller& gc, const TileLibrary& library, float y) {
    if (!gc.gameTiles) return std::nullopt;
    for (const TileProp* tile : gc.gameTiles->tiles()) {
        const Vector3 base = tile->transform().position();
        if (y < base.y || y >= base.y + tile->TileHeight) continue;
        const TileLayout* layout =
            library.content().Find(tile->isAdaptor ? tile->adaptorTag : tile->gameObject()->tag);
        if (!layout) return std::nullopt;
        return base.x + layout->At(y - base.y).x;
    }
    return std::nullopt;
}

void Autopilot::Feed() {
    Controller* gc = Controller::c;
    if (!gc || !gc->playerController) return;
    bestDistance_ = std::max(bestDistance_, gc->GetDistance());
    if (gc->currentState != UpdateState::InMainMenu) menuFrames_ = 0;
    switch (gc->currentState) {
        case UpdateState::GameIsRunning:
            if (wasDead_) {
                wasDead_ = false;
                haveStripY_ = false;
            }
            Steer(*gc);
            break;
        case UpdateState::PlayerIsDead:
            AfterCrash(*gc);
            break;
        default:
            // Before the first run (or in a menu): a run is started once the game has had its chance to.
            if (++menuFrames_ >= MENU_WAIT_FRAMES && gc->gm) {
                menuFrames_ = 0;
                gc->gm->PlayAgain();
                ++runs_;
            }
            return;
    }
}

void Autopilot::Steer(Controller& gc) {
    const Camera* cam = Camera::main();
    if (!cam) return;
    PlayerController& player = *gc.playerController;
    const Vector3 at = player.transform().position();
    // The track moves down between this frame's input and the player's move: aim where the line will be.
    float fall = 0;
    if (gc.gameTiles && !gc.gameTiles->tiles().empty()) {
        const float stripY = gc.gameTiles->tiles().back()->transform().position().y;
        if (haveStripY_ && player.isMoving()) fall = std::clamp(lastStripY_ - stripY, 0.0f, 1.0f);
        lastStripY_ = stripY;
        haveStripY_ = true;
    }
    if (std::abs(wobble_ - wobbleTarget_) < WOBBLE_STEP)
        wobbleTarget_ = std::uniform_real_distribution<float>(-WOBBLE, WOBBLE)(random_);
    wobble_ += std::clamp(wobbleTarget_ - wobble_, -WOBBLE_STEP, WOBBLE_STEP);
    const std::optional<float> centre = LineCentreAt(gc, *library_, at.y + fall);
    const float x = centre ? *centre + wobble_ : at.x;
    const Vector3 screen = cam->WorldToScreenPoint({x, at.y, at.z});
    const Vector3 press = cam->WorldToScreenPoint(at);
    if (!player.isMoving()) {
        // A press on the character starts (or resumes) the run; the next frames steer.
        Input::PointerDown({press.x, press.y});
        return;
    }
    Input::PointerMove({screen.x, screen.y});
}

void Autopilot::AfterCrash(Controller& gc) {
    if (!wasDead_) {
        wasDead_ = true;
        deadFrames_ = 0;
        ++deaths_;
        Input::PointerUp();
        continueAffordable_ = gc.gm && gc.gm->GetCurrentGems() >= gc.GetGemsForContinue();
    }
    ++deadFrames_;
    if (continueAffordable_ && deadFrames_ == CONTINUE_AFTER_FRAMES) {
        if (gc.gm->SpendGems(gc.GetGemsForContinue())) {
            gc.Reborn();
            ++continues_;
        } else {
            continueAffordable_ = false;
        }
    }
    if (!continueAffordable_ && deadFrames_ >= NEXT_RUN_AFTER_FRAMES && gc.gm) {
        gc.gm->PlayAgain();
        ++runs_;
    }
}
