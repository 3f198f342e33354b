#pragma once
// Fixed texts of the lobby panel, put into its labels when the panel is created.
#include "engine/Component.h"

class TextLabel;

class LobbyTextSetter : public Component {
  public:
    TextLabel* nickname = nullptr;
    TextLabel* level = nullptr;
    TextLabel* playerLevel = nullptr;
    TextLabel* gameLevel = nullptr;

  protected:
    void Awake() override;
};
