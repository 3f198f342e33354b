#pragma once
// A dark copy of a label drawn just below and right of it, so HUD numbers stay readable over the bright
// line. Follows the label's text after every frame.
#include "engine/Component.h"

class TextLabel;

class LabelShadow : public Component {
  public:
    TextLabel* source = nullptr;

  protected:
    void LateUpdate() override;
};
