/*
 * Tracks whether a dialog is logically open separately from its panel being active, so it can fade
 * out after it stops responding. Show and Hide only set state and frame stamps; Update then moves
 * animation_ towards 1 or 0, switches the panel off at the end of closing and calls Step while
 * open. Subclasses that override Show or Hide still have to call these versions to keep that state
 * right.
 */
#include "ui/DialogController.h"

#include <algorithm>

#include "core/Controller.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void DialogController::Show() {
    // Showing an open dialog again keeps its first frame stamp, so its step is not held back
    // another frame.
    if (!open_) shownFrame_ = Time::frameCount();
    open_ = true;
    closing_ = false;
    // Reopening during the fade finds the panel still on, so the animation turns round from its
    // current value instead of jumping to 0.
    if (!gameObject()->activeSelf()) {
        animation_ = 0;
        Animate(0);
        gameObject()->SetActive(true);
    }
}

void DialogController::Hide() {
    SetRunDialogFlag(false);
    const bool wasOpen = open_;
    if (wasOpen) hiddenFrame_ = Time::frameCount();
    open_ = false;
    if (!gameObject()->activeSelf()) return;
    // A dialog hidden while it was already closing keeps closing; one that never was open goes at once.
    if (wasOpen || closing_)
        closing_ = true;
    else
        HideAtOnce();
}

bool DialogController::IsVisible() const { return open_ && gameObject()->activeInHierarchy(); }

bool DialogController::HoldsTheBackKey() const { return IsVisible() || hiddenFrame_ == Time::frameCount(); }

std::function<void()> DialogController::WhileOpen(std::function<void()> operation) {
    // Visibility is checked at the press, not when the wrapper is made; the wrapper holds this, so
    // the dialog must outlive it.
    return [this, operation = std::move(operation)] {
        if (IsVisible()) operation();
    };
}

void DialogController::Update() {
    const float dt = Time::deltaTime();
    if (closing_) {
        // Closing starts from the current amount: a half-open dialog at 0.5 is gone after 0.05
        // seconds.
        animation_ = std::max(0.0f, animation_ - dt / CLOSE_SECONDS);
        Animate(animation_);
        if (animation_ <= 0) {
            HideAtOnce();
            return;
        }
    } else if (animation_ < 1) {
        animation_ = std::min(1.0f, animation_ + dt / OPEN_SECONDS);
        Animate(animation_);
    }
    if (open_ && Time::frameCount() != shownFrame_) Step();
}

void DialogController::Step() {
    if (above && above->HoldsTheBackKey()) return;
    if (isCloseOnEsc && Input::GetKeyDown(KeyCode::Escape)) Hide();
}

void DialogController::HideAtOnce() {
    closing_ = false;
    open_ = false;
    animation_ = 0;
    gameObject()->SetActive(false);
}

void DialogController::SetFitScale(float scale) {
    if (scale == fitScale_) return;
    fitScale_ = scale;
    Animate(animation_);
}

void DialogController::SetRunDialogFlag(bool visible) {
    if (Controller::c) Controller::c->IsDialogVisible = visible;
}

void DialogController::Animate(float amount) {
    // Ease out: fast at first, settling on the final size.
    const float eased = 1 - (1 - amount) * (1 - amount);
    // Halfway, at 0.5, eased is 0.75, which gives a window scale of 0.98 before the fit scale and
    // a dim alpha of about 0.41.
    if (window) {
        const float s = (START_SCALE + (1 - START_SCALE) * eased) * fitScale_;
        window->localScale = {s, s, 1};
    }
    if (dim) dim->color.a = DIM_ALPHA * eased;
}
