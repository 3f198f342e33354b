#pragma once
// Decides which main-menu buttons are out: all of them are in while a dialog is up; the move group goes
// while the character moves and comes back when the finger lifts; the start group goes for good once the
// run has moved. There is no separate menu screen: the buttons sit at the edges over the waiting run.
#include <vector>

#include "engine/Component.h"
#include "engine/SingleInstance.h"

class RetractableButton;
class Transform;

class MainMenuButtonsControl : public Component {
  public:
    static SingleInstance<MainMenuButtonsControl> mm;

    std::vector<RetractableButton*> buttonsToHideOnMove;
    // The group of the round buttons at the top edges, which a banner pushes down (the bottom button
    // stays where it is).
    Transform* topButtons = nullptr;
    std::vector<RetractableButton*> buttonsToHideOnStart;
    bool isMovingNotStarted = true;
    bool isGameStarted = false;
    bool isMoving = false;
    bool shouldHideAll = true;

    // A run starts or is played again: the run has not moved, everything that may comes out.
    void ShowMainMenu();
    // Hides everything and keeps it hidden.
    void HideAllForPreview();
    void HideAll();
    void ShowLeaderboard();
    static void ShowButtons(const std::vector<RetractableButton*>& buttons);
    static void HideButtons(const std::vector<RetractableButton*>& buttons);
    void ForceUncloseButtons();

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void ShowSome();
};
