#pragma once
// Builds the daily challenge dialog on the house look: the four word layouts (3 to 6 letter slots), the
// streak row of five day markers with ticks, the reward pictures and the countdown.
class DailyChallengeDialogController;
class Scene;
class Transform;

namespace DailyDialogBuilder {

DailyChallengeDialogController* Build(Scene& scene, Transform& canvas);

}  // namespace DailyDialogBuilder
