#pragma once
// Sets up the first run once the scene has started.
// LATER(ui): the loading screen sets up the first run instead.
#include "engine/Component.h"

class FirstGameStarter : public Component {
  protected:
    void Start() override;
};
