#pragma once
// Opens one dialog by its UIController field name a few frames after the start (--dialog NAME), with
// sample figures where the dialog needs some, so that each dialog can be looked at and screenshot alone.
#include <string>

#include "engine/Component.h"

class DialogPreview : public Component {
  public:
    static constexpr int OPEN_AT_FRAME = 3;  // and not before the loading screen has gone
    std::string dialog;

    // A UIController field name; or continueGameDialog.blue (of a replay), continueGameDialog.video (with
    // a video on offer), gameFinished.offers (with the double-reward and challenge buttons), ratingDialog
    // (the rating prompt, which is no UIController field).
    static bool Knows(const std::string& name);

  protected:
    void Update() override;

  private:
    bool opened_ = false;
};
