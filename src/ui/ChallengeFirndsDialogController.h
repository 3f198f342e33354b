#pragma once
// The challenge dialog: sends the latest finished run to friends, as a copied link or as an e-mail, and
// shows the reward while the first challenge of this launch has not been sent. The back key and the close
// cross go back to the end-of-run dialog without counting it again.
#include <string>

#include "ui/DialogController.h"

class GameObject;
class TextLabel;

class ChallengeFirndsDialogController : public DialogController {
  public:
    ChallengeFirndsDialogController() { isCloseOnEsc = true; }

    GameObject* rewardRow = nullptr;  // shown while sending still pays
    TextLabel* statusText = nullptr;  // what became of the last send

    void Show() override;
    void HideAndShowGameOverDialog();
    // A channel button: sends the run through "clipboard" or "email".
    void Send(const std::string& channelId);

  protected:
    void Step() override;

  private:
    void Refresh();
};
