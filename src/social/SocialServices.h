#pragma once
// The two outside services of the social features, one of each for the process: the invite-link service
// and the games service. Until the program installs its own (with the data folder and the launch link),
// both are local ones that keep nothing on disk. Reset() goes back to those.
#include <memory>

#include "social/GamesService.h"
#include "social/InviteLinkService.h"

class SocialServices {
  public:
    static InviteLinkService& invites();
    static GamesService& games();
    static void SetInvites(std::unique_ptr<InviteLinkService> service);
    static void SetGames(std::unique_ptr<GamesService> service);
    static void Reset();
};
