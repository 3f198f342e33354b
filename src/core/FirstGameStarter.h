#pragma once
// Sets up the first run once the scene has started, for scenes without the loading screen (which does it
// when it ends).
#include "engine/Component.h"

class FirstGameStarter : public Component {
  protected:
    void Start() override;
};
