#include "ui/UiScene.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "texts/Texts.h"
#include "ui/ChallengeFirndsDialogController.h"
#include "ui/ChallengeGameFailedDialogController.h"
#include "ui/ChallengeWonDialogController.h"
#include "ui/ContinueDialogController.h"
#include "ui/DialogLook.h"
#include "ui/EndOfRunDialogs.h"
#include "ui/HUDController.h"
#include "ui/HudBuilder.h"
#include "ui/NewChallengeInfoDialogController.h"
#include "ui/RunFinishedDialogController.h"
#include "ui/SocialDialogs.h"
#include "ui/UIController.h"

namespace {

// A dialog that so far is its title, an optional line of text and a close cross.
DialogController* Plain(Scene& scene, Transform& canvas, const char* name, Texts::Property title,
                        Texts::Property body = nullptr) {
    DialogLook::Frame frame;
    auto* dialog = DialogLook::MakeDialog<DialogController>(scene, canvas, name, title, true, &frame);
    if (body)
        DialogLook::Text(scene, *frame.window, "Body", body, DialogLook::BODY_SIZE, DialogLook::SECONDARY,
                         240);
    return dialog;
}

}  // namespace

UiSceneObjects UiScene::Build(Scene& scene) {
    UiSceneObjects out;
    GameObject* canvasObject = scene.CreateObject("UiCanvas");
    out.canvas = canvasObject->AddComponent<Canvas>();
    out.canvas->sortingOrder = CANVAS_ORDER;
    Transform& c = canvasObject->transform;

    // The HUD first: the dialogs draw over it.
    out.hud = HudBuilder::Build(scene, c);

    GameObject* uiObject = scene.CreateObject("UIController");
    uiObject->SetActive(false);
    auto* ui = uiObject->AddComponent<UIController>();
    ui->shopDialog = Plain(scene, c, "shopDialog", &Texts::Store);
    ui->gameFinished = EndOfRunDialogs::BuildRunFinished(scene, c);
    ui->infoDialog = Plain(scene, c, "infoDialog", &Texts::InfoDialogTitle);
    ui->settingsDialog = Plain(scene, c, "settingsDialog", &Texts::Settings);
    ui->exitDialog = Plain(scene, c, "exitDialog", &Texts::ExitGame, &Texts::ExitWindowText);
    ui->cookiesConsentDialog = Plain(scene, c, "cookiesConsentDialog", &Texts::CookieConsentTitle);
    ui->notEnoughGemsInfoDialog =
        Plain(scene, c, "notEnoughGemsInfoDialog", &Texts::NotEnoughGemsTitle, &Texts::NotEnoughGemsText);
    ui->dailyChallengeDialog = Plain(scene, c, "dailyChallengeDialog", &Texts::DailyChallenge);
    ui->continueGameDialog = EndOfRunDialogs::BuildContinue(scene, c);
    ui->boostUpgradeAvailableDialog = Plain(scene, c, "boostUpgradeAvailableDialog",
                                            &Texts::UpgradeInfoDialogTitle, &Texts::UpgradeInfoText);
    ui->reengagementBonusDialog =
        Plain(scene, c, "reengagementBonusDialog", &Texts::ReengagementTitle, &Texts::ReengagementMsg);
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
    ui->missionDialog = Plain(scene, c, "missionDialog", &Texts::Missions);
    SocialDialogs::BuildLeaderboard(scene, c);
    uiObject->SetActive(true);
    out.ui = ui;
    return out;
}
