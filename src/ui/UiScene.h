#pragma once
// Builds the interface of the game scene: a screen canvas above the world with the HUD and the twenty
// dialogs (all switched off), and the UIController that opens them. Dialogs other parts fill are built by
// their own functions, called from here with one line each.
class Canvas;
class DropDown;
class HUDController;
class LoadingDialogController;
class MainMenuButtonsControl;
class Scene;
class UIController;

struct UiSceneObjects {
    Canvas* canvas = nullptr;
    UIController* ui = nullptr;
    HUDController* hud = nullptr;
    MainMenuButtonsControl* menu = nullptr;
    DropDown* dropDown = nullptr;
    LoadingDialogController* loading = nullptr;  // only when asked for
};

class UiScene {
  public:
    // Draws above the world canvas (the border flash) and the power-up column.
    static constexpr int CANVAS_ORDER = 10;

    // With the loading screen, the first run is set up when it ends (1 s); without it, by the caller.
    static UiSceneObjects Build(Scene& scene, bool withLoadingScreen = false);
};
