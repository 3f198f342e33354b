#pragma once
// The quit question: opened by the back key when no dialog is up; its quit button saves the whole profile,
// reports "Exit" and ends the game (the settings store is flushed on the way out).
#include "ui/DialogController.h"

class GameObject;

class ExitDialogController : public DialogController {
  public:
    GameObject* exitDialogNoAds = nullptr;  // the panel's content

    void Show() override;
    void Exit();
};
