/*
 * Assembles the game scene's interface under one canvas and returns pointers to its main parts.
 * Creation order decides what covers what: the HUD comes first, then the menu, the dialogs and
 * last the loading screen. Each dialog is stored in its UIController field, and the controller's
 * object stays inactive until all twenty are set, because waking it copies them into the list that
 * HideAllDialogs uses.
 */
#include "ui/UiScene.h"

#include "daily/DailyChallengeDialogController.h"
#include "daily/DailyDialogBuilder.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "texts/Texts.h"
#include "ui/ChallengeFirndsDialogController.h"
#include "ui/ChallengeGameFailedDialogController.h"
#include "ui/ChallengeWonDialogController.h"
#include "ui/ContinueDialogController.h"
#include "ui/CookiesConsentDialogController.h"
#include "ui/DialogLook.h"
#include "ui/EndOfRunDialogs.h"
#include "ui/EnoughCoinsForUpgrateInfoDialog.h"
#include "ui/ExitDialogController.h"
#include "ui/HUDController.h"
#include "ui/HudBuilder.h"
#include "ui/MenuBuilder.h"
#include "ui/MissionDialogController.h"
#include "ui/NewChallengeInfoDialogController.h"
#include "ui/NoEnoughGemsToBuyCinsDialogController.h"
#include "ui/OtherDialogs.h"
#include "ui/ReengagementBonusDialog.h"
#include "ui/RunFinishedDialogController.h"
#include "ui/SettingsDialogController.h"
#include "ui/SocialDialogs.h"
#include "ui/StoreBuilder.h"
#include "ui/StoreDialogController.h"
#include "ui/UIController.h"
#include "ui/UiServices.h"

namespace {

// A dialog that so far is its title, an optional line of text and a close cross.
DialogController* Plain(Scene& scene, Transform& canvas, const char* name, Texts::Property title,
                        Texts::Property body = nullptr) {
    // MakeDialog fills in `frame`, whose window becomes the parent of the body text. With a null
    // body the dialog has only its title and cross.
    DialogLook::Frame frame;
    auto* dialog = DialogLook::MakeDialog<DialogController>(scene, canvas, name, title, true, &frame);
    if (body)
        DialogLook::Text(scene, *frame.window, "Body", body, DialogLook::BODY_SIZE, DialogLook::SECONDARY,
                         240);
    return dialog;
}

}  // namespace

UiSceneObjects UiScene::Build(Scene& scene, bool withLoadingScreen) {
    UiSceneObjects out;
    GameObject* canvasObject = scene.CreateObject("UiCanvas");
    out.canvas = canvasObject->AddComponent<Canvas>();
    out.canvas->sortingOrder = CANVAS_ORDER;
    Transform& c = canvasObject->transform;

    // The HUD first: the dialogs draw over it.
    out.hud = HudBuilder::Build(scene, c);
    // The menu buttons at the edges, under the dialogs.
    out.menu = MenuBuilder::BuildMenu(scene, c);
    out.dropDown = MenuBuilder::BuildDropDown(scene, c);

    GameObject* uiObject = scene.CreateObject("UIController");
    // Switched off before the component is added, so that Awake waits. Run now, it would build its
    // hide list from null fields, and HideAllDialogs would close nothing.
    uiObject->SetActive(false);
    auto* ui = uiObject->AddComponent<UIController>();
    StoreDialogController* store = StoreBuilder::Build(scene, c);
    ui->shopDialog = store;
    // Shop and boosts are two tabs of the same dialog, so the opener picks one through this
    // function. It holds a plain pointer to the store and must not be called once that dialog is
    // destroyed.
    ui->switchShopTab = [store](bool shopTab) { shopTab ? store->ShowShopTab() : store->ShowBoostsTab(); };
    ui->gameFinished = EndOfRunDialogs::BuildRunFinished(scene, c);
    ui->infoDialog = Plain(scene, c, "infoDialog", &Texts::InfoDialogTitle);
    ui->settingsDialog = OtherDialogs::BuildSettings(scene, c);
    ui->exitDialog = OtherDialogs::BuildExit(scene, c);
    ui->cookiesConsentDialog = OtherDialogs::BuildCookiesConsent(scene, c);
    ui->notEnoughGemsInfoDialog = OtherDialogs::BuildNotEnoughGems(scene, c);
    ui->dailyChallengeDialog = DailyDialogBuilder::Build(scene, c);
    ui->continueGameDialog = EndOfRunDialogs::BuildContinue(scene, c);
    ui->boostUpgradeAvailableDialog = OtherDialogs::BuildBoostHint(scene, c);
    // This hook goes on the shared services object rather than on the controller, so it has to be
    // set again if that object is replaced.
    UiServices::Get().shouldShowUpgradeAvailableHint =
        &EnoughCoinsForUpgrateInfoDialog::ShouldShowUpgradeAvailableHint;
    ui->reengagementBonusDialog = OtherDialogs::BuildReengagement(scene, c);
    ui->challengeDialog = SocialDialogs::BuildChallengeDialog(scene, c);
    ui->goodGameChallengeDialog = Plain(scene, c, "goodGameChallengeDialog", &Texts::GreatRun);
    ui->challengeInfoDialog = Plain(scene, c, "challengeInfoDialog", &Texts::ChallengeInfoDialogTitle);
    ui->newChallengeInfoDialog = EndOfRunDialogs::BuildNewChallengeInfo(scene, c);
    ui->challengeGameFailedDialog = EndOfRunDialogs::BuildChallengeFailed(scene, c);
    ui->challengeWonDialog = EndOfRunDialogs::BuildChallengeWon(scene, c);
    ui->ownChallengeDialog =
        Plain(scene, c, "ownChallengeDialog", &Texts::ChallengeSelfTitle, &Texts::ChallengeSelfDesc);
    ui->challengeBeatenDialog = Plain(scene, c, "challengeBeatenDialog", &Texts::ChallengeAlreadyBeatenTitle,
                                      &Texts::ChallengeAlreadyBeatenDesc);
    ui->missionDialog = OtherDialogs::BuildMissions(scene, c);
    // The leaderboard has no field in UIController, so HideAllDialogs does not reach it.
    SocialDialogs::BuildLeaderboard(scene, c);
    // Wakes the controller, which now registers itself and lists the dialogs. A field changed
    // after this needs another BuildDialogList.
    uiObject->SetActive(true);
    out.ui = ui;
    // Over everything: the loading screen, which sets up the first run when it ends.
    if (withLoadingScreen) out.loading = MenuBuilder::BuildLoading(scene, c);
    return out;
}
