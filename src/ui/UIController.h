#pragma once
// The one opener of dialogs: hides the others first where the flow asks for it, raises the run
// controller's dialog flag (the player cannot move and the back key opens nothing else), and saves the
// settings store shortly after a result dialog. Its twenty fields are the game's dialogs; `dialogs` lists
// the nineteen that HideAllDialogs closes, in that order (the re-engagement bonus stays open).
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/SingleInstance.h"

class ChallengeGameFailedDialogController;
class ChallengeWonDialogController;
class ContinueDialogController;
class DialogController;
class NewChallengeInfoDialogController;
class RunFinishedDialogController;
class SocialCache;

class UIController : public Component {
  public:
    static constexpr float SAVE_PREFS_DELAY = 0.1f;
    static constexpr int HIDDEN_BY_HIDE_ALL = 19;

    // The first instance created; a later one does not replace it (and says so in the log). Cleared when
    // that one is destroyed.
    static SingleInstance<UIController> uic;

    DialogController* shopDialog = nullptr;
    RunFinishedDialogController* gameFinished = nullptr;
    DialogController* infoDialog = nullptr;
    DialogController* settingsDialog = nullptr;
    DialogController* exitDialog = nullptr;
    DialogController* cookiesConsentDialog = nullptr;
    DialogController* notEnoughGemsInfoDialog = nullptr;
    DialogController* dailyChallengeDialog = nullptr;
    ContinueDialogController* continueGameDialog = nullptr;
    DialogController* boostUpgradeAvailableDialog = nullptr;
    DialogController* reengagementBonusDialog = nullptr;
    DialogController* challengeDialog = nullptr;
    DialogController* goodGameChallengeDialog = nullptr;
    DialogController* challengeInfoDialog = nullptr;
    NewChallengeInfoDialogController* newChallengeInfoDialog = nullptr;
    ChallengeGameFailedDialogController* challengeGameFailedDialog = nullptr;
    ChallengeWonDialogController* challengeWonDialog = nullptr;
    DialogController* ownChallengeDialog = nullptr;
    DialogController* challengeBeatenDialog = nullptr;
    DialogController* missionDialog = nullptr;
    std::array<DialogController*, HIDDEN_BY_HIDE_ALL> dialogs{};

    ~UIController() override;

    // Fills `dialogs` from the fields, in HideAllDialogs' order (done on creation; again after the scene
    // builder replaced a field).
    void BuildDialogList();
    // Every dialog field with its name as the fields are called ("shopDialog", ...), in declaration order.
    struct Named {
        const char* name;
        DialogController* dialog;
    };
    std::array<Named, 20> Fields() const;
    static constexpr std::array<const char*, 20> FIELD_NAMES = {"shopDialog",
                                                                "gameFinished",
                                                                "infoDialog",
                                                                "settingsDialog",
                                                                "exitDialog",
                                                                "cookiesConsentDialog",
                                                                "notEnoughGemsInfoDialog",
                                                                "dailyChallengeDialog",
                                                                "continueGameDialog",
                                                                "boostUpgradeAvailableDialog",
                                                                "reengagementBonusDialog",
                                                                "challengeDialog",
                                                                "goodGameChallengeDialog",
                                                                "challengeInfoDialog",
                                                                "newChallengeInfoDialog",
                                                                "challengeGameFailedDialog",
                                                                "challengeWonDialog",
                                                                "ownChallengeDialog",
                                                                "challengeBeatenDialog",
                                                                "missionDialog"};

    void ShowNewChallengeInfoDialog(const std::string& chname, std::shared_ptr<const SocialCache> sc);
    void ShowGreatGameChallengeDialog();
    void ShowChallengeDialog();
    void ShowReengagementDialog();
    void ShowBoostsAvailableInfoDialog();
    void ShowGreenContinueGameDialog();
    void ShowBlueContinueGameDialog();
    void ShowSingleplayerGameFinishedDialog();
    void JustShowTheSinglePlayerGameFinishedDialog();
    void ShowChallengeWonDialog(int score, int scoreDiff, int coins, bool isCoinsReward);
    void ShowChallengeGameFailedDialog(int score, int scoreDiff, int coins);
    void ShowOwnChallengeDialog();
    void ShowChallengeBeatenDialog();
    void ShowMissionDialog();
    void ShowShopDialog();
    void ShowBoostsDialog();
    void ShowInfoDialog();
    void ShowSettingsDialog();
    void ShowExitDialog();
    void ShowCookiesConsentDialog();
    void ShowNotEnoughGemsInfoDialog();
    void ShowDailyChallengeDialog();
    void ShowChallengeInfoDialog();
    void HideShowNotEnoughGemsInfoDialog();
    void ShowRandomMultiplayerLobby();
    void HideAllDialogs();
    // Flushes the settings store 0.1 s (game time) from now; several may be waiting at once.
    void SavePrefs();

    // The shop's tabs: set by whoever builds the shop dialog; called with true for the shop tab, false for
    // the boosts tab.
    std::function<void(bool shopTab)> switchShopTab;

  protected:
    void Awake() override;

  private:
    Routine SavePrefsLater();
    // Sets the run controller's dialog flag.
    static void Flag();
    static void ShowIfAny(DialogController* dialog);
};
