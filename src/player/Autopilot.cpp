#include "player/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "core/Controller.h"
#include "core/GameManager.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/UiLayout.h"
#include "engine/UiSystem.h"
#include "hazards/HazardProbe.h"
#include "hazards/LineSampler.h"
#include "player/PlayerController.h"
#include "track/GameTiles.h"
#include "track/TileLibrary.h"
#include "track/TileProp.h"
#include "ui/DialogController.h"
#include "ui/UIController.h"

namespace {
// The wobble stays well inside the narrowest line (1.3 units wide) and changes course now and then.
constexpr float WOBBLE = 0.12f;
constexpr float WOBBLE_STEP = 0.01f;
}  // namespace

Autopilot::Autopilot(std::shared_ptr<const TileLibrary> library, std::uint64_t seed)
    : library_(std::move(library)), random_(seed) {}

Autopilot::~Autopilot() = default;

bool Autopilot::LineClear(const Controller& gc, float fromY, float toY) {
    if (!gc.gameTiles) return true;
    for (const TileProp* tile : gc.gameTiles->tiles()) {
        const float base = tile->transform().position().y;
        if (base + tile->TileHeight < fromY || base > toY) continue;
        const TileLayout* layout =
            library_->content().Find(tile->isAdaptor ? tile->adaptorTag : tile->gameObject()->tag);
        if (!layout) continue;
        std::unique_ptr<HazardProbe>& probe = probes_[tile->gameObject()];
        if (!probe) probe = std::make_unique<HazardProbe>(*tile->gameObject());
        if (probe->Empty()) continue;
        // The character is a disc: its centre and both sides along the line's centre, every 1/24 unit.
        const float x0 = tile->transform().position().x;
        const float radius = gc.playerController ? gc.playerController->playerRadius : 0.4f;
        for (float y = std::max(fromY, base); y <= std::min(toY, base + tile->TileHeight); y += 1.0f / 24) {
            const float cx = x0 + layout->At(y - base).x;
            for (float dx : {0.0f, -SIDE * radius, SIDE * radius})
                if (probe->IsHarmful({cx + dx, y, 0})) return false;
        }
    }
    return true;
}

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

std::optional<Vector2> Autopilot::PressableButton(const char* name) {
    Scene* scene = Scene::Active();
    if (!scene) return std::nullopt;
    UiSystem& system = scene->GetSystem<UiSystem>();
    std::vector<const Canvas*> canvases;
    UiLayout::Canvases(*scene, canvases);
    std::optional<Vector2> found;
    for (const Canvas* canvas : canvases)
        UiLayout::Walk(*canvas, [&](const GameObject& o, const UiNode& node) {
            if (found || o.name != name) return;
            const auto* button = o.GetComponent<Button>();
            if (!button || !button->interactable || !button->isActiveAndEnabled()) return;
            for (const GameObject* up = &o; up; up = up->parent())
                if (const auto* dialog = up->GetComponent<DialogController>(); dialog && !dialog->IsVisible())
                    return;
            const Rect r = node.ScreenBounds();
            const Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
            // A press there must reach this button, not something drawn over it.
            for (const GameObject* hit = system.Raycast(centre); hit; hit = hit->parent())
                if (const auto* b = hit->GetComponent<Button>()) {
                    if (b == button) found = centre;
                    return;
                }
        });
    return found;
}

bool Autopilot::PressOneOf(std::initializer_list<const char*> names, int& counter) {
    for (const char* name : names)
        if (std::optional<Vector2> centre = PressableButton(name)) {
            Input::PointerDown(*centre);
            pendingRelease_ = centre;
            ++counter;
            return true;
        }
    return false;
}

void Autopilot::Feed() {
    if (pendingRelease_) {
        // The second half of a tap on a button.
        Input::PointerUp(*pendingRelease_);
        pendingRelease_.reset();
        return;
    }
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
            // A dialog over the run (a note to confirm): its button, or the back key, as a player would.
            if (gc->IsDialogVisible) {
                int ignored = 0;
                if (++blockedFrames_ % FRAMES_BETWEEN_PRESSES == 0 &&
                    !PressOneOf({"StartChallenge"}, ignored)) {
                    Input::KeyDown(KeyCode::Escape);
                    Input::KeyUp(KeyCode::Escape);
                }
                return;
            }
            blockedFrames_ = 0;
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
    if (fall > 0) fall_ = fall;
    // Hazards: wait (finger lifted, the track stands) while one blocks the line just ahead; go on when it
    // is clear, and also when one is about to reach the character where it stands.
    const bool hereClear = LineClear(gc, at.y - HERE, at.y + HERE);
    const bool aheadClear = hereClear && LineClear(gc, at.y - HERE, at.y + AHEAD + fall_ * LOOK_FRAMES);
    if (std::abs(wobble_ - wobbleTarget_) < WOBBLE_STEP)
        wobbleTarget_ = std::uniform_real_distribution<float>(-WOBBLE, WOBBLE)(random_);
    wobble_ += std::clamp(wobbleTarget_ - wobble_, -WOBBLE_STEP, WOBBLE_STEP);
    const std::optional<float> centre = LineCentreAt(gc, *library_, at.y + fall);
    const float x = centre ? *centre + wobble_ : at.x;
    const Vector3 screen = cam->WorldToScreenPoint({x, at.y, at.z});
    const Vector3 press = cam->WorldToScreenPoint(at);
    if (!player.isMoving()) {
        // A press on the character starts (or resumes) the run; the next frames steer.
        if (aheadClear || !hereClear || waitedFrames_ >= MAX_WAIT_FRAMES) {
            Input::PointerDown({press.x, press.y});
        } else {
            ++waitedFrames_;
        }
        return;
    }
    if (!aheadClear && hereClear && waitedFrames_ < MAX_WAIT_FRAMES) {
        if (waitedFrames_++ == 0) ++waits_;
        Input::PointerUp();
        return;
    }
    if (aheadClear) waitedFrames_ = 0;
    Input::PointerMove({screen.x, screen.y});
}

void Autopilot::AfterCrash(Controller& gc) {
    if (!wasDead_) {
        wasDead_ = true;
        deadFrames_ = 0;
        ++deaths_;
        Input::PointerUp();
        const Vector3 at = gc.playerController->transform().position();
        const std::optional<float> centre = LineCentreAt(gc, *library_, at.y);
        std::string tag = "?";
        for (const TileProp* tile : gc.gameTiles ? gc.gameTiles->tiles() : std::vector<TileProp*>{})
            if (at.y >= tile->transform().position().y &&
                at.y < tile->transform().position().y + tile->TileHeight)
                tag = tile->isAdaptor ? tile->adaptorTag : tile->gameObject()->tag;
        Debug::Log(
            "autopilot: crash at distance " + std::to_string(gc.GetDistance()) + " in " + tag + ", x " +
            std::to_string(at.x) + ", line centre " + (centre ? std::to_string(*centre) : "none") +
            (LineClear(gc, at.y - HERE, at.y + HERE) ? ", no hazard on the line here" : ", hazard here"));
        continueAffordable_ = gc.gm && gc.gm->GetCurrentGems() >= gc.GetGemsForContinue();
    }
    ++deadFrames_;
    if (UIController::uic) {
        // The dialogs decide: continue with gems where offered, otherwise play again.
        if (deadFrames_ < CONTINUE_AFTER_FRAMES) return;
        if ((deadFrames_ - CONTINUE_AFTER_FRAMES) % FRAMES_BETWEEN_PRESSES != 0) return;
        if (PressOneOf({"ContinueWithGemsAndVideo", "ContinueWithGems"}, continues_)) return;
        if (PressOneOf({"PlayAgain", "ChallengePlayAgain", "ChallengeFailedNewGame", "ChallengeWonNewGame"},
                       runs_))
            return;
        if (deadFrames_ < DIALOG_FALLBACK_FRAMES) {
            // Some other dialog on top (a new level, a mission set): the back key closes it, once the
            // continue offer has had its time (the back key would give it up).
            if (deadFrames_ >= BACK_KEY_AFTER_FRAMES) {
                Input::KeyDown(KeyCode::Escape);
                Input::KeyUp(KeyCode::Escape);
            }
            return;
        }
    }
    // Without the dialogs (or when none answered): the run controller's own continue, or the next run.
    if (continueAffordable_ && deadFrames_ >= CONTINUE_AFTER_FRAMES) {
        continueAffordable_ = false;
        if (gc.gm && gc.gm->SpendGems(gc.GetGemsForContinue())) {
            gc.Reborn();
            ++continues_;
            return;
        }
        deadFrames_ = 0;
    }
    if (deadFrames_ >= NEXT_RUN_AFTER_FRAMES && gc.gm) {
        deadFrames_ = 0;
        gc.gm->PlayAgain();
        ++runs_;
    }
}
