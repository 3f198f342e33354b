#pragma once
// Builders of the four dialogs that end a run (continue, end of a single-player run, challenge won and
// challenge lost) and of the new-challenge note, each under the interface canvas, switched off.
class ChallengeGameFailedDialogController;
class ChallengeWonDialogController;
class ContinueDialogController;
class NewChallengeInfoDialogController;
class RunFinishedDialogController;
class Scene;
class Transform;

namespace EndOfRunDialogs {
ContinueDialogController* BuildContinue(Scene& scene, Transform& canvas);
RunFinishedDialogController* BuildRunFinished(Scene& scene, Transform& canvas);
ChallengeWonDialogController* BuildChallengeWon(Scene& scene, Transform& canvas);
ChallengeGameFailedDialogController* BuildChallengeFailed(Scene& scene, Transform& canvas);
NewChallengeInfoDialogController* BuildNewChallengeInfo(Scene& scene, Transform& canvas);
}  // namespace EndOfRunDialogs
