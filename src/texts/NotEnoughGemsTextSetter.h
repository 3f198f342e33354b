#pragma once
// Fixed texts of the "not enough gems" dialog, set the first time the dialog is switched on.
#include "engine/Component.h"

class TextLabel;

class NotEnoughGemsTextSetter : public Component {
  public:
    TextLabel* titleText = nullptr;
    TextLabel* infoText = nullptr;
    TextLabel* exitButtonText = nullptr;
    TextLabel* openShopButtonText = nullptr;

  protected:
    void OnEnable() override;

  private:
    bool textsSet = false;
};
