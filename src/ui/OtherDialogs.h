#pragma once
// Builds the contents of the dialogs around the run on the house look: settings, exit, cookie consent,
// re-engagement bonus, not enough gems, the boost-upgrade hint and the missions dialog.
class CookiesConsentDialogController;
class EnoughCoinsForUpgrateInfoDialog;
class ExitDialogController;
class MissionDialogController;
class NoEnoughGemsToBuyCinsDialogController;
class ReengagementBonusDialog;
class Scene;
class SettingsDialogController;
class Transform;

namespace OtherDialogs {

SettingsDialogController* BuildSettings(Scene& scene, Transform& canvas);
ExitDialogController* BuildExit(Scene& scene, Transform& canvas);
CookiesConsentDialogController* BuildCookiesConsent(Scene& scene, Transform& canvas);
ReengagementBonusDialog* BuildReengagement(Scene& scene, Transform& canvas);
NoEnoughGemsToBuyCinsDialogController* BuildNotEnoughGems(Scene& scene, Transform& canvas);
EnoughCoinsForUpgrateInfoDialog* BuildBoostHint(Scene& scene, Transform& canvas);
MissionDialogController* BuildMissions(Scene& scene, Transform& canvas);

}  // namespace OtherDialogs
