#pragma once
// The daily challenge dialog: today's word with the collected letters, the reward of the next completion,
// the five-day streak and the countdown to midnight. It reads the daily challenge state each time it opens.
#include "ui/DialogController.h"

class DailyChallengeCurrentImageController;
class DailyChallengeDialogWordController;
class DCCurrentController;

class DailyChallengeDialogController : public DialogController {
  public:
    DailyChallengeDialogWordController* dcdwc = nullptr;
    DailyChallengeCurrentImageController* dccic = nullptr;
    DCCurrentController* dccc = nullptr;

    void Show() override;
};
