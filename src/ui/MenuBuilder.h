#pragma once
// Builds the main menu on the interface canvas (round buttons at the screen edges for the missions, the
// daily challenge, the store, the settings and the leaderboard, and the free-stuff button at the bottom,
// with the MainMenuButtonsControl and the back key's exit question), and the loading screen over all.
class DropDown;
class LoadingDialogController;
class MainMenuButtonsControl;
class Scene;
class Transform;

namespace MenuBuilder {

MainMenuButtonsControl* BuildMenu(Scene& scene, Transform& canvas);
LoadingDialogController* BuildLoading(Scene& scene, Transform& canvas);
// The progress drop-down, resting just above the top edge.
DropDown* BuildDropDown(Scene& scene, Transform& canvas);

}  // namespace MenuBuilder
