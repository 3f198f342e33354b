#pragma once
// The "waiting for players" line of the waiting panel, set on creation.
#include "engine/Component.h"

class TextLabel;

class WaitingForPlayersTextSetter : public Component {
  public:
    TextLabel* waitingForPlayers = nullptr;

  protected:
    void Awake() override;
};
