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
#include "engine/Time.h"
#include "engine/UiLayout.h"
#include "engine/UiSystem.h"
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
    : library_(std::move(library)), random_(seed), watch_(library_) {}

Autopilot::~Autopilot() = default;

std::optional<PathNode> Autopilot::LineAt(const Controller& gc, const TileLibrary& library, float y) {
    if (!gc.gameTiles) return std::nullopt;
    for (const TileProp* tile : gc.gameTiles->tiles()) {
        const Vector3 base = tile->transform().position();
        if (y < base.y || y >= base.y + tile->TileHeight) continue;
        const TileLayout* layout =
            library.content().Find(tile->isAdaptor ? tile->adaptorTag : tile->gameObject()->tag);
        if (!layout) return std::nullopt;
        PathNode node = layout->At(y - base.y);
        node.x += base.x;
        node.y = y;
        return node;
    }
    return std::nullopt;
}

std::optional<float> Autopilot::LineCentreAt(const Controller& gc, const TileLibrary& library, float y) {
    const std::optional<PathNode> node = LineAt(gc, library, y);
    return node ? std::optional<float>(node->x) : std::nullopt;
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
    // The hazards are watched every frame, whatever the finger does: their history makes the forecast.
    if (Controller* gc = Controller::c) {
        if (gc->GetDistance() < lastDistance_) watch_.Clear();
        lastDistance_ = gc->GetDistance();
        watch_.Observe(*gc);
    }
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
    // The run's speed a frame ago, for a plan to see it change; none unless the last frame steered.
    const float lastFall = lastFall_;
    lastFall_ = 0;
    switch (gc->currentState) {
        case UpdateState::GameIsRunning:
            wasDead_ = false;
            // A dialog over the run (a note to confirm): its button, or the back key, as a player would.
            if (gc->IsDialogVisible) {
                // A finger that pressed as the dialog (or a full-screen ad) came up lifts, so that the
                // press after it is a new one.
                Input::PointerUp();
                int ignored = 0;
                if (++blockedFrames_ % FRAMES_BETWEEN_PRESSES == 0 &&
                    !PressOneOf({"StartChallenge"}, ignored)) {
                    Input::KeyDown(KeyCode::Escape);
                    Input::KeyUp(KeyCode::Escape);
                }
                return;
            }
            blockedFrames_ = 0;
            lastFall_ = lastFall;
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
    // The track's travel in the coming frame while the character moves: the run's speed over one frame.
    const float dt = Time::smoothDeltaTime() > 0 ? Time::smoothDeltaTime() : 1.0f / 60;
    const float fall = gc.GetCurrentSpeed() * dt;
    const bool hazards = watch_.HazardsBetween(at.y, at.y + LOOK);
    const bool go = !hazards || Plan(at.y, fall);
    lastFall_ = fall;
    // Away from hazards the aim wanders a little about the middle of the line; near them it keeps to the
    // middle, where the forecast looks.
    if (std::abs(wobble_ - wobbleTarget_) < WOBBLE_STEP)
        wobbleTarget_ = std::uniform_real_distribution<float>(-WOBBLE, WOBBLE)(random_);
    wobble_ += std::clamp(wobbleTarget_ - wobble_, -WOBBLE_STEP, WOBBLE_STEP);
    if (!player.isMoving()) {
        // A press on the character starts (or resumes) the run; the next frames steer.
        if (go) {
            const Vector3 press = cam->WorldToScreenPoint(at);
            Input::PointerDown({press.x, press.y});
            waitedFrames_ = 0;
        } else {
            ++waitedFrames_;
        }
        return;
    }
    if (!go) {
        if (waitedFrames_++ == 0) ++waits_;
        Input::PointerUp();
        return;
    }
    waitedFrames_ = 0;
    // The track moves down between this frame's input and the tests: aim where the line will be.
    const std::optional<PathNode> line = LineAt(gc, *library_, at.y + fall);
    if (!hazards) lane_ = 0;
    const float x = !line ? at.x : line->x + (hazards ? HazardWatch::Offset(lane_, line->width) : wobble_);
    const Vector3 screen = cam->WorldToScreenPoint({x, at.y, at.z});
    Input::PointerMove({screen.x, screen.y});
}

bool Autopilot::Plan(float y, float fall) {
    if (goingOn_ > 0) {
        --goingOn_;
        return true;
    }
    constexpr float CELL = HazardWatch::CELL;
    // The run's speed in cells a frame, not rounded: a plan that counts on moving a little faster than the
    // character does passes in front of a hazard that then catches it.
    const double speed = std::max(0.1, static_cast<double>(fall / CELL));
    const int first = std::max(1, static_cast<int>(std::lround(speed)));
    PassageQuery query;
    query.cellsPerFrame = speed;
    query.maxSteps = PLAN_FRAMES;
    // A run that slows down (the snail easing in) is taken to slow on for as long as such a change lasts,
    // down to a floor; one that speeds up is planned at today's speed. Either way the plan is never faster
    // than the character.
    const double before = lastFall_ / CELL;
    if (before > speed + SLOWING_NOTICED) {
        query.cellsPerFrameChange = speed - before;
        query.changeFrames =
            std::min(SLOWING_FRAMES, static_cast<int>((1 - MIN_PLAN_SPEED) * speed / (before - speed)));
    }
    // Waiting this frame where the character is, or moving on in one of the lanes, each followed by the
    // best play in that lane: move when that reaches the end of the stretch sooner. A careful player waits
    // where it is while waiting costs nothing.
    for (float look = LOOK; look >= MIN_LOOK; look /= 2) {
        const int cells = static_cast<int>(look / CELL);
        std::optional<Passage> move;
        int moveLane = lane_;
        // A move in `lane`, looked at only as far as it could still arrive before `bound` (0: any time).
        auto tryMove = [&](int lane, int bound) {
            const int frames = bound > 0 ? std::min(PLAN_FRAMES, bound) : PLAN_FRAMES;
            watch_.Forecast(y + fall, lane, cells - first, frames + 1, moveGrid_);
            query.base = &moveGrid_;
            query.maxSteps = bound > 0 ? bound - 1 : PLAN_FRAMES;
            std::optional<Passage> p = FindSafePassage(query);
            if (p && (!move || p->arrivalStep < move->arrivalStep)) {
                move = std::move(p);
                moveLane = lane;
            }
        };
        // The current lane first (it wins ties); with nothing in its way no choice does better.
        tryMove(lane_, 0);
        if (move && move->arrivalStep <= static_cast<int>(std::ceil((cells - first - 1) / speed)))
            return true;
        watch_.Forecast(y, lane_, cells, PLAN_FRAMES, waitGrid_);
        query.base = &waitGrid_;
        query.maxSteps = PLAN_FRAMES;
        const std::optional<Passage> wait = FindSafePassage(query);
        // Other lanes for the whole stretch only: the shorter ones look for a place to wait nearer.
        for (int k = 1; k < HazardWatch::LANE_COUNT && look == LOOK; ++k) {
            const int best = std::min(wait ? wait->arrivalStep : PLAN_FRAMES + 1,
                                      move ? move->arrivalStep : PLAN_FRAMES + 1);
            if (best <= 1) break;
            tryMove((lane_ + k) % HazardWatch::LANE_COUNT, best);
        }
        if (move && (!wait || move->arrivalStep < wait->arrivalStep)) {
            lane_ = moveLane;
            return true;
        }
        if (wait) return false;
    }
    // No way through even the shortest stretch: stay while the spot is safe, and not for ever.
    if (waitedFrames_ >= MAX_WAIT_FRAMES) {
        Debug::Log("autopilot: no safe way seen for " + std::to_string(waitedFrames_) + " frames; going on");
        waitedFrames_ = 0;
        goingOn_ = GIVE_UP_FRAMES;
        return true;
    }
    return waitGrid_.Get(0, 0) || waitGrid_.Get(1, 0);
}

void Autopilot::AfterCrash(Controller& gc) {
    if (!wasDead_) {
        wasDead_ = true;
        deadFrames_ = 0;
        ++deaths_;
        if (firstCrashDistance_ < 0) firstCrashDistance_ = gc.GetDistance();
        Input::PointerUp();
        const Vector3 at = gc.playerController->transform().position();
        const std::optional<float> centre = LineCentreAt(gc, *library_, at.y);
        std::string tag = "?";
        for (const TileProp* tile : gc.gameTiles ? gc.gameTiles->tiles() : std::vector<TileProp*>{})
            if (at.y >= tile->transform().position().y &&
                at.y < tile->transform().position().y + tile->TileHeight)
                tag = tile->isAdaptor ? tile->adaptorTag : tile->gameObject()->tag;
        Debug::Log("autopilot: crash at distance " + std::to_string(gc.GetDistance()) + " in " + tag +
                   ", x " + std::to_string(at.x) + ", line centre " +
                   (centre ? std::to_string(*centre) : "none") +
                   (watch_.HarmfulNow(at.y, lane_) ? ", hazard here" : ", no hazard on the line here"));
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
