#pragma once
// Fixed texts of the friends lobby (title and the two lines of the invite button), set on creation.
#include "engine/Component.h"

class TextLabel;

class FriendsLobbyTextSetter : public Component {
  public:
    TextLabel* friendsTitle = nullptr;
    TextLabel* inviteFBFriendsButtonTop = nullptr;
    TextLabel* inviteFBFriendsButtonBottom = nullptr;

  protected:
    void Awake() override;
};
