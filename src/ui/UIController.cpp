/*
 * Opens and closes the game's dialogs for the rest of the game. Most openers raise the run
 * controller's dialog flag and then call the dialog's own Show. Those that clear the screen call
 * HideAllDialogs first, and since that lowers the same flag, the flag has to be raised after it.
 * The three result dialogs also start a delayed save. The dialog pointers and the run controller
 * may be null, and the step that needs them is then skipped.
 */
#include "ui/UIController.h"

#include <string_view>

#include "analytics/TalvikAnalytics.h"
#include "core/ChallengeGameManager.h"
#include "core/Controller.h"
#include "core/GameManager.h"
#include "core/IngameStats.h"
#include "engine/Debug.h"
#include "progression/CurrencyController.h"
#include "social/SocialCache.h"
#include "storage/SecurePrefs.h"
#include "ui/ChallengeGameFailedDialogController.h"
#include "ui/ChallengeWonDialogController.h"
#include "ui/ContinueDialogController.h"
#include "ui/DialogController.h"
#include "ui/NewChallengeInfoDialogController.h"
#include "ui/RunFinishedDialogController.h"
#include "ui/UiServices.h"

SingleInstance<UIController> UIController::uic{"UI controller"};

// Passes itself, so destroying a duplicate that was never registered leaves the registered
// instance in place.
UIController::~UIController() { uic.Clear(this); }

// Copies the dialog fields as they stand now, so they have to be set before this runs;
// UiScene::Build keeps the object inactive until then.
void UIController::Awake() {
    uic.Set(this);
    BuildDialogList();
}

void UIController::BuildDialogList() {
    // Every field in declaration order but the re-engagement bonus dialog, which HideAllDialogs leaves open.
    size_t next = 0;
    // Twenty fields less the one skipped by name fill the nineteen slots exactly. Nothing checks
    // `next`, so a new field needs a larger HIDDEN_BY_HIDE_ALL, and the name compared here has to
    // match its entry in FIELD_NAMES. A null field still takes its slot.
    for (const Named& field : Fields())
        if (std::string_view(field.name) != "reengagementBonusDialog") dialogs[next++] = field.dialog;
}

// The specialised dialog pointers convert to DialogController* here, which needs their full class
// definitions and so their headers.
std::array<UIController::Named, 20> UIController::Fields() const {
    const std::array<DialogController*, 20> fields = {shopDialog,
                                                      gameFinished,
                                                      infoDialog,
                                                      settingsDialog,
                                                      exitDialog,
                                                      cookiesConsentDialog,
                                                      notEnoughGemsInfoDialog,
                                                      dailyChallengeDialog,
                                                      continueGameDialog,
                                                      boostUpgradeAvailableDialog,
                                                      reengagementBonusDialog,
                                                      challengeDialog,
                                                      goodGameChallengeDialog,
                                                      challengeInfoDialog,
                                                      newChallengeInfoDialog,
                                                      challengeGameFailedDialog,
                                                      challengeWonDialog,
                                                      ownChallengeDialog,
                                                      challengeBeatenDialog,
                                                      missionDialog};
    std::array<Named, 20> out{};
    // Names and pointers are paired by position alone, so both lists must keep the same order:
    // index 10, for example, is the re-engagement bonus in each.
    for (size_t i = 0; i < fields.size(); ++i) out[i] = {FIELD_NAMES[i], fields[i]};
    return out;
}

// Does nothing while there is no run controller. Within this class only HideAllDialogs lowers the
// flag again.
void UIController::Flag() {
    if (Controller::c) Controller::c->IsDialogVisible = true;
}

void UIController::ShowIfAny(DialogController* dialog) {
    if (dialog) dialog->Show();
}

void UIController::ShowNewChallengeInfoDialog(const std::string& chname,
                                              std::shared_ptr<const SocialCache> sc) {
    HideAllDialogs();
    Flag();
    // This Show takes arguments of its own, so ShowIfAny, which calls the plain Show, cannot be
    // used.
    if (newChallengeInfoDialog) newChallengeInfoDialog->Show(chname, std::move(sc));
}

void UIController::ShowGreatGameChallengeDialog() {
    TalvikAnalytics::LogEvent("ChallengeGameGGD", "GreatGameDialog", "Show");
    HideAllDialogs();
    Flag();
    ShowIfAny(goodGameChallengeDialog);
}

void UIController::ShowChallengeDialog() {
    HideAllDialogs();
    Flag();
    ShowIfAny(challengeDialog);
}

// HideAllDialogs closes the other dialogs but never this one, so if it is already open it is
// simply shown again.
void UIController::ShowReengagementDialog() {
    HideAllDialogs();
    Flag();
    ShowIfAny(reengagementBonusDialog);
}

void UIController::ShowBoostsAvailableInfoDialog() {
    TalvikAnalytics::LogEvent("BoostsSBNPD", "ShowBoostsNowPossibleDialog", CurrencyController::cc().Coins());
    HideAllDialogs();
    Flag();
    ShowIfAny(boostUpgradeAvailableDialog);
}

void UIController::ShowGreenContinueGameDialog() {
    HideAllDialogs();
    Flag();
    if (continueGameDialog) continueGameDialog->ShowGreen();
}

void UIController::ShowBlueContinueGameDialog() {
    HideAllDialogs();
    Flag();
    if (continueGameDialog) continueGameDialog->ShowBlue();
}

void UIController::ShowSingleplayerGameFinishedDialog() {
    // The score is stored before the dialog opens. Without a run controller or its game manager,
    // the score stored earlier stays.
    if (Controller::c && Controller::c->gm) IngameStats::GetIGS().Score = Controller::c->gm->GetScore();
    Flag();
    ShowIfAny(gameFinished);
    UiServices::Get().countRatingEvent();
    SavePrefs();
}

// Leaves out what the full opener does around the dialog: no score copy, flag, rating event or
// save.
void UIController::JustShowTheSinglePlayerGameFinishedDialog() {
    if (gameFinished) gameFinished->JustShow();
}

void UIController::ShowChallengeWonDialog(int score, int scoreDiff, int coins, bool isCoinsReward) {
    // A null anywhere along this chain counts as a normal game, so the event is still logged.
    const bool good = Controller::c && Controller::c->cgm && Controller::c->cgm->sc &&
                      Controller::c->cgm->sc->IsGoodChallengeGame;
    TalvikAnalytics::LogEvent("ChallengeGameWon", good ? "GoodGame" : "NormalGame", "Won");
    if (challengeWonDialog) challengeWonDialog->Show(score, scoreDiff, coins, isCoinsReward);
    Flag();
    SavePrefs();
}

void UIController::ShowChallengeGameFailedDialog(int score, int scoreDiff, int coins) {
    const bool good = Controller::c && Controller::c->cgm && Controller::c->cgm->sc &&
                      Controller::c->cgm->sc->IsGoodChallengeGame;
    TalvikAnalytics::LogEvent("ChallengeGameFailed", good ? "GoodGame" : "NormalGame", "Failed");
    if (challengeGameFailedDialog) challengeGameFailedDialog->Show(score, scoreDiff, coins);
    Flag();
    SavePrefs();
}

void UIController::ShowOwnChallengeDialog() {
    Flag();
    ShowIfAny(ownChallengeDialog);
}

void UIController::ShowChallengeBeatenDialog() {
    Debug::Log("SHOW CHALLENGE BEATEN DIALOG");
    Flag();
    ShowIfAny(challengeBeatenDialog);
}

void UIController::ShowMissionDialog() {
    Flag();
    ShowIfAny(missionDialog);
}

void UIController::ShowShopDialog() {
    Flag();
    ShowIfAny(shopDialog);
    // Runs after Show, so the tab asked for here is the one left open whatever Show selects. The
    // test is needed because calling an empty std::function throws.
    if (switchShopTab) switchShopTab(true);
}

void UIController::ShowBoostsDialog() {
    Flag();
    ShowIfAny(shopDialog);
    if (switchShopTab) switchShopTab(false);
}

void UIController::ShowInfoDialog() {
    Flag();
    ShowIfAny(infoDialog);
}

void UIController::ShowSettingsDialog() {
    Flag();
    ShowIfAny(settingsDialog);
}

void UIController::ShowExitDialog() {
    Flag();
    ShowIfAny(exitDialog);
}

void UIController::ShowCookiesConsentDialog() {
    Flag();
    ShowIfAny(cookiesConsentDialog);
}

void UIController::ShowNotEnoughGemsInfoDialog() {
    Flag();
    ShowIfAny(notEnoughGemsInfoDialog);
}

void UIController::ShowDailyChallengeDialog() {
    Flag();
    ShowIfAny(dailyChallengeDialog);
}

// Leaves the dialog flag as it was, unlike the openers above that call Flag.
void UIController::ShowChallengeInfoDialog() { ShowIfAny(challengeInfoDialog); }

void UIController::HideShowNotEnoughGemsInfoDialog() {
    if (notEnoughGemsInfoDialog) notEnoughGemsInfoDialog->Hide();
}

void UIController::ShowRandomMultiplayerLobby() {
    HideAllDialogs();
    Flag();
}

// Lowers the flag before closing anything, so an opener that calls this has to call Flag
// afterwards. Hide is called on each listed dialog, whether or not it is open.
void UIController::HideAllDialogs() {
    if (Controller::c) Controller::c->IsDialogVisible = false;
    for (DialogController* dialog : dialogs)
        if (dialog) dialog->Hide();
}

// Returns at once. Each call starts its own wait, so two results in quick succession save twice.
void UIController::SavePrefs() { StartCoroutine(SavePrefsLater()); }

Routine UIController::SavePrefsLater() {
    co_await WaitForSeconds(SAVE_PREFS_DELAY);
    SecurePrefs::Save();
}
