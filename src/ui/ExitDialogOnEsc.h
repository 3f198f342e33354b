#pragma once
// Opens the exit dialog when the back key goes down on the main screen: no dialog up, none closing in this
// very frame (the key that closed it must not also ask to quit), and the loading screen gone. A moving run
// pauses under it.
#include "engine/Component.h"

class ExitDialogOnEsc : public Component {
  protected:
    void Update() override;
};
