#pragma once
// A switchable end-of-game panel: showing it marks a dialog as visible to the run controller, so the
// player cannot move behind it.
#include "engine/Component.h"

class Controller;

class GameFinishedController : public Component {
  public:
    // When not set with the scene, found on first use on the object tagged "GameController".
    Controller* gc = nullptr;

    void ShowGameFinishedDialog();
    void HidGameFinishedDialog();

  private:
    Controller* RunController();
};
