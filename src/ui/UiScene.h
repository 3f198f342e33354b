#pragma once
// Builds the interface of the game scene: a screen canvas above the world with the HUD and the twenty
// dialogs (all switched off), and the UIController that opens them. Dialogs other parts fill are built by
// their own functions, called from here with one line each.
class Canvas;
class HUDController;
class Scene;
class UIController;

struct UiSceneObjects {
    Canvas* canvas = nullptr;
    UIController* ui = nullptr;
    HUDController* hud = nullptr;
};

class UiScene {
  public:
    // Draws above the world canvas (the border flash) and the power-up column.
    static constexpr int CANVAS_ORDER = 10;

    static UiSceneObjects Build(Scene& scene);
};
