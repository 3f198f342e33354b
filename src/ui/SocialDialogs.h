#pragma once
// The interface of friend challenges: the challenge dialog's contents (replacing the plain panel of the
// UI controller), the leaderboard screen with the nickname panel, and the UI services the end-of-run
// dialog asks about challenges and the leaderboard.
class ChallengeFirndsDialogController;
class LeaderboardDialogController;
class Scene;
class Transform;

namespace SocialDialogs {

// The UI controller's challengeDialog.
ChallengeFirndsDialogController* BuildChallengeDialog(Scene& scene, Transform& canvas);
// The leaderboard screen, made the games service's screen; also fills the UiServices slots of the
// leaderboard and the challenge offer.
LeaderboardDialogController* BuildLeaderboard(Scene& scene, Transform& canvas);
// Fills the UiServices slots of the leaderboard post and the challenge offer (BuildLeaderboard does).
void FillServices();
// The screen built last (null before and after its scene); for the report.
LeaderboardDialogController* Screen();

}  // namespace SocialDialogs
