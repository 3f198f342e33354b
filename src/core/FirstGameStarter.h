#pragma once
// Sets up the first run once the scene has started, in place of the loading screen that will do it.
#include "engine/Component.h"

class FirstGameStarter : public Component {
  protected:
    void Start() override;
};
