/*
 * Counts the launch when the program starts, then builds the dialog and its manager and connects
 * them to the interface. StartOfProgram works on stored values alone and needs no scene. Build
 * wires the three choices to the dialog's methods, and finished runs reach the schedule through
 * the callback it installs.
 */
#include "rating/RatingScene.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "rating/RatingDialog.h"
#include "rating/RatingManager.h"
#include "rating/RatingScheduler.h"
#include "rating/RealTime.h"
#include "ui/DialogLook.h"
#include "ui/UiServices.h"

void RatingScene::StartOfProgram() {
    // Bad values are put back before the launch is counted on top of them.
    RatingScheduler::RepairStoredValues();
    // Counted even when the player has silenced the prompt, because nothing here asks the manager.
    RatingScheduler::IncrementGameLaunchedCount();
    RealTime::InitializeBeforeScene();  // saves the clock and flushes the store, the launch included
}

RatingManager* RatingScene::Build(Scene& scene, Transform& canvas) {
    using namespace DialogLook;
    Frame frame = BuildFrame(scene, canvas, "ratingDialog", &Texts::RateOurApp);
    auto* d = frame.root->AddComponent<RatingDialog>();
    AttachDialog(frame, *d, true, [d] { d->RateLater(); });
    d->titleText = frame.title;
    d->bodyText = Text(scene, *frame.window, "Body", &Texts::RateText, BODY_SIZE, SECONDARY);
    Button* now =
        PrimaryButton(scene, *frame.window, *d, "RateNowButton", &Texts::RateYes, [d] { d->RateNow(); });
    d->nowButtonText = CaptionOf(*now);
    Button* later =
        TextButton(scene, *frame.window, *d, "RateLaterButton", &Texts::RateLater, [d] { d->RateLater(); });
    d->laterButtonText = CaptionOf(*later);
    Button* never =
        TextButton(scene, *frame.window, *d, "RateNeverButton", &Texts::RateNo, [d] { d->RateNever(); });
    d->noButtonText = CaptionOf(*never);

    GameObject* object = scene.CreateObject("RatingManager");
    // The manager's Awake reads dialogUI to give the dialog its way back to the manager, so the
    // object stays inactive until that field is set.
    object->SetActive(false);
    auto* manager = object->AddComponent<RatingManager>();
    manager->dialogUI = d;
    object->SetActive(true);
    // Looks the manager up at each call instead of capturing it, so a run reported after the
    // manager is gone is ignored.
    UiServices::Get().countRatingEvent = [] {
        if (RatingManager::rm) RatingManager::rm->IncrementCustomEventCount();
    };
    return manager;
}
