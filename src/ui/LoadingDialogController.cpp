/*
 * Counts timeLeft down in Update, mirrors it in the bar and hands over to the game in StartGame,
 * which the timer or a call of Loaded may reach first; started_ lets the hand-over happen once.
 * Awake sets the countdown and Start measures the bar, so both have to run before the first
 * Update. Greet comes last in the hand-over, when the first run exists and the dialogs are down.
 */
#include "ui/LoadingDialogController.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ChallengeGameManager.h"
#include "core/Controller.h"
#include "engine/DateTime.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/TextLabel.h"
#include "engine/Time.h"
#include "social/SocialGaming.h"
#include "texts/Texts.h"
#include "ui/UIController.h"
#include "ui/UiServices.h"

SingleInstance<LoadingDialogController> LoadingDialogController::ldc{"loading screen"};

std::string LoadingDialogController::TipOrFallback() {
    // The tip is drawn from the clock, not from the shared generator: the seeded sequence that lays out the
    // track stays the same with or without a loading screen.
    try {
        const std::vector<std::string>& tips = Texts::Tips();
        if (!tips.empty()) {
            const auto seconds =
                static_cast<std::uint64_t>(DateTime::UtcNow().Ticks() / DateTime::TICKS_PER_SECOND);
            // The product wraps in 64 bits and its upper half picks the tip, so neighbouring
            // seconds land on scattered entries. Two screens opened within the same second show
            // the same tip.
            const std::string& tip = tips[(seconds * 0x9E3779B97F4A7C15ULL >> 32) % tips.size()];
            if (!tip.empty()) return tip;
        }
    } catch (const std::exception& e) {
        Debug::LogError(std::string("No tip for the loading screen: ") + e.what());
    }
    try {
        return Texts::PressAndHoldToMove();
    } catch (const std::exception&) {
        return "Press and hold to move";
    }
}

void LoadingDialogController::Awake() {
    ldc.Set(this);
    if (tipText) tipText->text = TipOrFallback();
    timeLeft = maxTimeToWait;
}

void LoadingDialogController::Start() {
    if (!gameObject()->children().empty()) gameObject()->children().front()->SetActive(true);
    // Has to be read before SetProgress(0) shrinks the bar; while fullWidth_ is 0, SetProgress
    // leaves the bar's size alone.
    if (progressbar) fullWidth_ = progressbar->size.x;
    SetProgress(0);
}

void LoadingDialogController::OnDestroy() { ldc.Clear(this); }

void LoadingDialogController::Update() {
    if (started_) return;
    timeLeft -= Time::deltaTime();
    // A small margin keeps the rounding of sixty frame steps from ending the screen a frame early.
    if (timeLeft < -END_MARGIN) StartGame();
    UpdateProgress();
}

void LoadingDialogController::UpdateProgress() {
    // With a wait of 2 seconds and 0.5 left this gives 0.75. A wait of zero counts as full, which
    // avoids dividing by zero.
    SetProgress(maxTimeToWait > 0 ? (maxTimeToWait - timeLeft) / maxTimeToWait : 1.0f);
}

void LoadingDialogController::SetProgress(float progress) {
    progress_ = std::clamp(progress, 0.0f, 1.0f);
    if (progressbar && fullWidth_ > 0) progressbar->size.x = fullWidth_ * progress_;
}

void LoadingDialogController::StartGame() {
    if (started_) return;
    // Set before the calls below, so that a call back into StartGame from any of them returns at
    // once.
    started_ = true;
    UIController* ui = UIController::uic;
    if (ui) ui->HideAllDialogs();
    if (Controller::c) Controller::c->InitFirstGame();
    // Repeated because setting up the first run may open a dialog, which would otherwise stay up
    // together with the greeting.
    if (ui) ui->HideAllDialogs();
    Greet();
    ldc.Clear(this);
    if (Scene* scene = gameObject()->scene()) scene->Destroy(gameObject());
}

void LoadingDialogController::Greet() {
    UIController* ui = UIController::uic;
    if (!ui) return;
    // At most one greeting opens, and a launch from a notification wins over a challenge link.
    if (UiServices::Get().launchedFromNotification()) {
        ui->ShowReengagementDialog();
        return;
    }
    const SocialGaming* social = SocialGaming::sg;
    if (!social || !social->IsLaunchedByChallengeLink()) return;
    if (social->isOwnChallenge)
        ui->ShowOwnChallengeDialog();
    else if (social->IsChallengeAlreadyMastered())
        ui->ShowChallengeBeatenDialog();
    else if (Controller::c && Controller::c->cgm)
        Controller::c->cgm->ShowNewChallengeInfoDialog();
}
