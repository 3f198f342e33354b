#pragma once
// The rating prompt's dialog: a title, a line of text and three choices, rate now (opens the store page and
// silences the prompt), later, and never. The back key and the close cross mean later.
#include "ui/DialogController.h"

class RatingManager;
class TextLabel;

class RatingDialog : public DialogController {
  public:
    TextLabel* titleText = nullptr;
    TextLabel* bodyText = nullptr;
    TextLabel* nowButtonText = nullptr;
    TextLabel* laterButtonText = nullptr;
    TextLabel* noButtonText = nullptr;
    RatingManager* Manager = nullptr;

    void RateNow();
    void RateLater();
    void RateNever();
    // Closes the panel at once without an answer and without touching the run's dialog flag: another
    // dialog has come up and owns it now.
    void StepAside() { HideAtOnce(); }

  protected:
    void Start() override;
    void Step() override;
};
