#pragma once
// Keeps a label's text fitting its width whenever the text changes (a title or line written after the
// dialog was built, in either language): DialogLook::FitText from the label's own font size each time.
#include <string>

#include "engine/Component.h"

class FitLabel : public Component {
  public:
    float baseSize = 0;  // the font size the text starts from; 0: the label's size when first fitted
    float baseHeight = 0;
    float minSize = 40;

    // Fits the text now if it changed since the last fit.
    void Refit();

  protected:
    void LateUpdate() override { Refit(); }

  private:
    std::string fitted_;
    bool done_ = false;
};
