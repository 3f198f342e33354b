#pragma once
// The first-run hint overlay: removed for good once the first run starts moving.
#include "engine/Component.h"

class GameObject;

class HintsController : public Component {
  public:
    GameObject* hints = nullptr;  // the overlay
    bool areHintsEnabled = true;

  protected:
    void Update() override;
};
